/*
 * Forwards the game's events, purchases, invitations and sign-in to the social network in use.
 * Sign-in is the one with work of its own: it copies the player and the friends into GAMESTATE,
 * then the reward is tried, and the caller's callback comes last.
 */
#include "online/FBManager.h"

#include "core/DialogConfirm.h"
#include "online/SocialNetwork.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"

#include "engine/Log.h"

void FBManager::PutEventFB(const std::string& appevent, float value, const std::map<std::string, std::string>& des) {
    SocialNetwork::Current().AppEvent(appevent, value, des);
}

void FBManager::AppsFlyerTrackEvent(const std::string& name) { SocialNetwork::Current().AttributionEvent(name); }

void FBManager::PushPurchaseEventFB(float price, const std::string& currencyCode, const std::string& sku, const std::string& des) {
    SocialNetwork::Current().PurchaseEvent(price, currencyCode, sku, des);
}

void FBManager::OnLoginClick(std::function<void(bool)> callback) {
    SocialNetwork::Current().LogIn([callback = std::move(callback)](bool success) {
        SocialUser me = success ? SocialNetwork::Current().Me() : SocialUser{};
        // An empty user_id reads as signed out elsewhere, for instance in the leaderboard's own
        // row, so a sign-in without an id cannot count as one.
        if (success && me.id.empty()) {
            engine::Log::Error("social: the network signed the player in without an id; taken as a failed sign-in");
            success = false;
        }
        if (success) {
            GAMESTATE::name = me.name;
            GAMESTATE::user_id = me.id;
            GAMESTATE::avatar = me.picture;
            // Cleared first so that signing in again does not list the friends twice.
            GAMESTATE::friend_.clear();
            for (const SocialUser& f : SocialNetwork::Current().Friends()) {
                User u;
                u.n = f.name;
                u.k = f.id;
                u.c = f.level;
                u.d = f.stars;
                u.b = f.bestWave;
                GAMESTATE::friend_.push_back(std::move(u));
            }
            // The reward checks its own key, so a second sign-in pays nothing. Without the wallet
            // bar in the scene it waits for a sign-in where there is one.
            if (GoldInapp* bar = GoldInapp::Bar()) bar->ReceiveGoldLogin();
        } else {
            DialogConfirm::Instance()->Show(Localized("msg_login_failed"), nullptr, nullptr, "");
        }
        // Comes after GAMESTATE is filled because callers read it from here: the leaderboard row
        // takes its new name and id from it. An empty callback is skipped.
        if (callback) callback(success);
    });
}

void FBManager::Invitefriend() { SocialNetwork::Current().InviteFriends(); }
