#pragma once
// The social network's event and login hooks. This version has no social network: each does
// nothing, and a login never answers.
#include <functional>
#include <map>
#include <string>

class FBManager {
public:
    static void PutEventFB(const std::string&, float, const std::map<std::string, std::string>&) {}
    static void AppsFlyerTrackEvent(const std::string&) {}
    // A purchase: its price, currency, product and description.
    static void PushPurchaseEventFB(float, const std::string&, const std::string&, const std::string&) {}
    static void OnLoginClick(std::function<void(bool)>) {}
};
