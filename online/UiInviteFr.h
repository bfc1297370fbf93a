#pragma once
// The invite popup: the signed-in player's social friends ranked with the player, every one of them
// up to the 50 rows it has, and the button that sends the network's invitation.
#include "core/SingletonPopup.h"
#include "state/SharedRecords.h"

#include "engine/ui/EventHandlers.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// One row of the invite popup: a friend, or the player, whose row wears its own border and, while
// nobody is signed in, the sign-in button.
class UserFrFacebook : public engine::Component, public engine::PointerUpHandler {
public:
    engine::Ref<engine::Button> btnShowProfile;
    engine::Ref<engine::Button> btnLogin;
    int top = 1;
    std::string ava;
    engine::Ref<engine::Image> border;
    engine::Ref<engine::Text> name, Level, Star, EndLess, txtVip, txtTop;
    engine::Ref<engine::Image> avatar;
    User user;
    std::vector<engine::Ref<engine::Image>> star;
    engine::Ref<engine::Image> medal;
    std::string activeStar, unActiveStar;
    std::string UserBorder;
    std::vector<std::string> typeMedal;

    // Puts a user in the row at its 1-based rank and draws it.
    void Show(const User& u, int rank);
    void ShowFunction();
    void showFunctionUser();
    void ClickShowProFile();
    void ClickLoginFB();
    void Setimagewithid(const std::string& id);
    void load() {}
    void OnPointerUp(engine::PointerEvent& e) override;

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowMark();
    bool started_ = false;
    // The border the row had before it showed the player.
    std::string plainBorder_;
};

class UiInviteFr : public LumoraAPI::SingletonPopup<UiInviteFr> {
public:
    static constexpr int ROWS = 50;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnInvite;
    std::vector<engine::Ref<engine::SceneObject>> listtop;
    engine::Ref<engine::Text> txtInvited;

    static void Show();
    // The friends and the player ranked by campaign level, then best wave.
    static std::vector<User> Ranked();
    // Shows one row for each of them, up to ROWS.
    void ShowListtop();
    void InvitedFr();
    void ClickClose();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};
