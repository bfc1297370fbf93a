/*
 * Answers the phone-platform calls with fixed values: false, 0, null or an empty string, while the
 * void calls do nothing. It keeps no state, so calls may come in any order.
 */
#pragma once
// The phone-platform bridge. A desktop has none of these services: neutral answers, no effects.
#include <any>
#include <string>
#include <vector>

// CurrentActivity returns null, so its result must not be dereferenced.
class VexilAPI {
public:
    static bool isGooglePlayServicesAvailable() { return false; }
    static bool isAppInstalled(const std::string&) { return false; }
    static std::string getAccountName() { return ""; }
    static int getVersionCode() { return 0; }
    static std::string getApplicationName() { return ""; }
    static int getLanguage() { return 0; }
    static std::string getDeviceId() { return ""; }
    static void* CurrentActivity() { return nullptr; }
    static void compose(const std::string&, const std::string&) {}
    static void toast(const std::string&) {}
    static void toastLong(const std::string&) {}
    static void CallStatic(const std::string&, const std::vector<std::any>&) {}
};
