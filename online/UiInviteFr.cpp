#include "online/UiInviteFr.h"

#include "online/FBAvatarDownloader.h"
#include "online/FBManager.h"
#include "online/SocialLogin.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(UserFrFacebook) {
    type.Field("top", &UserFrFacebook::top)
        .Field("name", &UserFrFacebook::name)
        .Field("Level", &UserFrFacebook::Level)
        .Field("Star", &UserFrFacebook::Star)
        .Field("EndLess", &UserFrFacebook::EndLess)
        .Field("txtVip", &UserFrFacebook::txtVip)
        .Field("txtTop", &UserFrFacebook::txtTop)
        .Field("avatar", &UserFrFacebook::avatar);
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

void UserFrFacebook::Show(const User& u, int rank) {
    user = u;
    top = rank;
    if (name) name->SetText(u.n);
    if (Level) Level->SetText(std::to_string(u.c));
    if (Star) Star->SetText(std::to_string(u.d));
    if (EndLess) EndLess->SetText(std::to_string(u.b));
    if (txtVip) txtVip->SetText(u.vip > 0 ? "Vip " + std::to_string(u.vip) : "");
    if (txtTop) txtTop->SetText(std::to_string(rank));
    if (avatar && !u.k.empty()) FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(avatar.Get(), u.k);
}

void UiInviteFr::Show() {
    if (UiInviteFr* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

void UiInviteFr::Start() {
    if (started_) return;
    started_ = true;
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { ClickClose(); }, this);
    if (Button* b = btnInvite.Get()) b->onClick.AddListener([this] { InvitedFr(); }, this);
    ShowListtop();
}

void UiInviteFr::ShowListtop() {
    // Ranked by campaign level, then best wave, as the friend strip ranks them.
    std::vector<User> ranked = GAMESTATE::friend_;
    std::stable_sort(ranked.begin(), ranked.end(), [](const User& x, const User& y) {
        return static_cast<int64_t>(x.c) * 1000 + x.b > static_cast<int64_t>(y.c) * 1000 + y.b;
    });
    int shown = std::min<int>(static_cast<int>(ranked.size()), ROWS);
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
    ShowListtop();
}

void UiInviteFr::ClickClose() {
    PlayClickSound();
    Hide();
}
