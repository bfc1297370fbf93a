#pragma once
// The game's side of the social network: sign-in, invitations and the app and attribution events,
// all passed to the network in use (SocialNetwork::Current). A sign-in that works stores the
// player's network name, id, picture and friends in GAMESTATE before its callback hears true, and
// pays the first-login reward once; one that fails says so to the player and its callback hears
// false.
#include <functional>
#include <map>
#include <string>

struct Friends;
struct SyncData;

class FBManager {
public:
    static void PutEventFB(const std::string& appevent, float value, const std::map<std::string, std::string>& des);
    static void AppsFlyerTrackEvent(const std::string& name);
    // A purchase: its price, currency, product and description.
    static void PushPurchaseEventFB(float price, const std::string& currencyCode, const std::string& sku, const std::string& des);
    // Signs in; the callback (may be empty) hears once whether it worked.
    static void OnLoginClick(std::function<void(bool)> callback);
    static void Invitefriend();

    // What the network's SDK offers besides; the game does not use them.
    static bool HavePublishActions() { return false; }
    static void SetHavePublishActions(bool) {}
    static int EndCode() { return 0; }
    static void login() {}
    static int Convert2to10(const std::string&) { return 0; }
    static std::string Convert10to2(int, int) { return ""; }
    static void LoginPushlishAction(std::function<void(bool)>) {}
    static void OnCheckSyncCallback(const SyncData&, bool, std::function<void(bool)>) {}
    static void getinfo(std::function<void(bool)>) {}
    static void shareMessage(int, int) {}
    static void addfriend(const Friends&) {}
};
