#pragma once
// The invite popup: the signed-in player's social friends ranked, every one of them up to the 50
// rows it has, and the button that sends the network's invitation.
#include "core/SingletonPopup.h"
#include "state/SharedRecords.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// One friend of the invite popup.
class UserFrFacebook : public engine::Component {
public:
    int top = 1;
    engine::Ref<engine::Text> name, Level, Star, EndLess, txtVip, txtTop;
    engine::Ref<engine::Image> avatar;
    User user;

    void Show(const User& u, int rank);
    bool WantsUpdate() const override { return false; }
};

class UiInviteFr : public LumoraAPI::SingletonPopup<UiInviteFr> {
public:
    static constexpr int ROWS = 50;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnInvite;
    std::vector<engine::Ref<engine::SceneObject>> listtop;
    engine::Ref<engine::Text> txtInvited;

    static void Show();
    // Shows one row for each friend, up to ROWS.
    void ShowListtop();
    void InvitedFr();
    void ClickClose();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};
