/*
 * Fills the invite popup with ranked rows and runs the sign-in and invitation buttons. The popup
 * builds its ranking from GAMESTATE's friends plus the player's own record, then gives each
 * available row a copy of its user and a 1-based rank. A row draws itself through the BoardRows
 * helpers and, after a successful sign-in, asks the popup to rebuild the list. Both components
 * guard Start with a flag, so their listeners are added once.
 */
#include "online/UiInviteFr.h"

#include "online/FBManager.h"
#include "online/FriendViews.h"
#include "online/LeaderboardScreen.h"
#include "online/SocialBoards.h"
#include "online/SocialLogin.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(UserFrFacebook) {
    type.Field("btnShowProfile", &UserFrFacebook::btnShowProfile)
        .Field("btnLogin", &UserFrFacebook::btnLogin)
        .Field("top", &UserFrFacebook::top)
        .Field("ava", &UserFrFacebook::ava)
        .Field("border", &UserFrFacebook::border)
        .Field("name", &UserFrFacebook::name)
        .Field("Level", &UserFrFacebook::Level)
        .Field("Star", &UserFrFacebook::Star)
        .Field("EndLess", &UserFrFacebook::EndLess)
        .Field("txtVip", &UserFrFacebook::txtVip)
        .Field("txtTop", &UserFrFacebook::txtTop)
        .Field("avatar", &UserFrFacebook::avatar)
        .Field("star", &UserFrFacebook::star)
        .Field("medal", &UserFrFacebook::medal)
        .Field("activeStar", &UserFrFacebook::activeStar)
        .Field("unActiveStar", &UserFrFacebook::unActiveStar)
        .Field("UserBorder", &UserFrFacebook::UserBorder)
        .Field("typeMedal", &UserFrFacebook::typeMedal)
        .Method("ClickShowProFile", &UserFrFacebook::ClickShowProFile)
        .Method("ClickLoginFB", &UserFrFacebook::ClickLoginFB);
}

NR_COMPONENT(UiInviteFr) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnClose", &UiInviteFr::btnClose)
        .Field("btnInvite", &UiInviteFr::btnInvite)
        .Field("listtop", &UiInviteFr::listtop)
        .Field("txtInvited", &UiInviteFr::txtInvited)
        .Method("InvitedFr", &UiInviteFr::InvitedFr)
        .Method("ClickClose", &UiInviteFr::ClickClose);
}

// Show calls this too, because a row can be filled before the engine starts it. The flag makes the
// second call do nothing, which prevents doubled click listeners.
void UserFrFacebook::Start() {
    if (started_) return;
    started_ = true;
    if (!border) border = object()->GetComponent<Image>();
    // Must be read before ShowFunction first changes the sprite, since this is the look a row
    // returns to when it later holds a friend.
    if (Image* b = border.Get()) plainBorder_ = b->sprite;
    if (Button* b = btnShowProfile.Get()) b->onClick.AddListener([this] { ClickShowProFile(); }, this);
    if (Button* b = btnLogin.Get()) b->onClick.AddListener([this] { ClickLoginFB(); }, this);
}

void UserFrFacebook::Show(const User& u, int rank) {
    Start();
    user = u;
    top = rank;
    if (txtTop) txtTop->SetText(std::to_string(rank));
    ShowFunction();
}

void UserFrFacebook::ShowFunction() {
    // While nobody is signed in, user_id is empty, so a row counts as the player's own when its
    // key is empty as well.
    bool own = user.k == GAMESTATE::user_id;
    if (Image* b = border.Get()) b->sprite = own && !UserBorder.empty() ? UserBorder : plainBorder_;
    BoardRows::ShowFigures({name.Get(), Level.Get(), Star.Get(), EndLess.Get(), txtVip.Get()}, user, false, false);
    ShowMark();
    // Only the player's own row signs in, and only while nobody is signed in.
    if (Button* b = btnLogin.Get()) b->object()->SetActive(own && GAMESTATE::user_id.empty());
    Setimagewithid(user.k);
}

void UserFrFacebook::showFunctionUser() {
    BoardRows::ShowFigures({name.Get(), Level.Get(), Star.Get(), EndLess.Get(), txtVip.Get()}, user, true, false);
    if (!user.k.empty()) Setimagewithid(user.k);
}

void UserFrFacebook::ShowMark() { BoardRows::ShowMark(user.pvpPoint, medal.Get(), star, typeMedal, activeStar, unActiveStar); }

void UserFrFacebook::Setimagewithid(const std::string& id) { BoardRows::ShowAvatar(avatar.Get(), id); }

void UserFrFacebook::ClickShowProFile() {
    PlayClickSound();
    UIFriendLeaderboard::Show(user, avatar ? avatar->sprite : std::string(), false, "--", "--");
}

void UserFrFacebook::ClickLoginFB() {
    PlayClickSound();
    // The sign-in answer may arrive after the row is gone. The callback therefore holds a Ref and
    // looks the row up again instead of using this.
    Ref<UserFrFacebook> self(this);
    FBManager::OnLoginClick([self](bool success) {
        UserFrFacebook* row = self.Get();
        if (!row || !success) return;
        row->user.n = GAMESTATE::name;
        row->user.k = GAMESTATE::user_id;
        // Draws the new name and key at once; the popup's ShowListtop then ranks all entries
        // afresh and may put a different user in this row.
        row->showFunctionUser();
        // Signed in, the player's friends join the list.
        if (UiInviteFr* popup = UiInviteFr::Existing()) popup->ShowListtop();
    });
}

void UserFrFacebook::OnPointerUp(PointerEvent&) {
    Log::Info("userProfile");
    PlayClickSound();
}

void UiInviteFr::Show() {
    // The base class must be named here, because the static Show of this class hides the inherited
    // one.
    if (UiInviteFr* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

void UiInviteFr::Start() {
    if (started_) return;
    started_ = true;
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { ClickClose(); }, this);
    if (Button* b = btnInvite.Get()) b->onClick.AddListener([this] { InvitedFr(); }, this);
    // First fill of the list; a sign-in and the invite button call ShowListtop again.
    ShowListtop();
}

std::vector<User> UiInviteFr::Ranked() {
    // Works on a copy, so neither the added player nor the sorting touches GAMESTATE::friend_.
    std::vector<User> ranked = GAMESTATE::friend_;
    ranked.push_back(SocialBoards::OwnRecord());
    std::stable_sort(ranked.begin(), ranked.end(), [](const User& x, const User& y) {
        // Level and wave are joined in one key: level 12 with wave 30 gives 12030 and ranks before
        // level 11 with wave 999, which gives 11999. Level decides first as long as waves stay
        // below 1000. The 64-bit type keeps the product from overflowing. Equal keys keep their
        // order, so the player, added last, comes after tied friends.
        return static_cast<int64_t>(x.c) * 1000 + x.b > static_cast<int64_t>(y.c) * 1000 + y.b;
    });
    return ranked;
}

void UiInviteFr::ShowListtop() {
    std::vector<User> ranked = Ranked();
    // Every entry has its row, up to the rows there are.
    int shown = std::min<int>(static_cast<int>(ranked.size()), ROWS);
    // Walks all the row objects, not just the ones needed, so rows left from a longer list are
    // hidden. With three friends there are four entries: rows 0 to 3 show ranks 1 to 4 and the
    // rest are switched off.
    for (int i = 0; i < static_cast<int>(listtop.size()); ++i) {
        SceneObject* row = listtop[static_cast<size_t>(i)].Get();
        if (!row) continue;
        row->SetActive(i < shown);
        if (i < shown)
            if (UserFrFacebook* view = row->GetComponent<UserFrFacebook>()) view->Show(ranked[static_cast<size_t>(i)], i + 1);
    }
    if (Text* t = txtInvited.Get()) t->SetText(std::to_string(InviteTiers::Invited()));
}

void UiInviteFr::InvitedFr() {
    PlayClickSound();
    FBManager::Invitefriend();
    // Besides the rows, this writes the invited count again.
    ShowListtop();
}

void UiInviteFr::ClickClose() {
    PlayClickSound();
    Hide();
}
