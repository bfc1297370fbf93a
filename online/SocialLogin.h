#pragma once
// The social sign-in's screens: the reward panel for the first sign-in and for inviting friends
// (UILoginFBReward, and FaceBookLoginButton, its older form built of world objects), the small
// sign-in popup, the world sign-in button, and the home screen's entries to them.
//
// An invite tier can be claimed once the signed-in player's accepted invitations reach its count
// (1, 3, 10, 20) and until its key ("GoldInvite" + tier) is 1: each tier pays once.
#include "core/SingletonPopup.h"
#include "core/SoundFollow.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class WorldText;
} // namespace engine
class EventClickButton;
class ImageChange;

namespace InviteTiers {
inline constexpr int COUNT = 4;
// Accepted invitations a tier needs.
inline constexpr std::array<int, COUNT> FRIENDS = {1, 3, 10, 20};
// The preference key of a tier (1-based) that is 1 once it was claimed.
std::string Key(int tier);
// Whether the tier can be claimed now.
bool Claimable(int tier);
// Accepted invitations of the signed-in player (0 when nobody is signed in).
int Invited();
} // namespace InviteTiers

class UILoginFBReward : public LumoraAPI::SingletonPopup<UILoginFBReward> {
public:
    std::vector<engine::Ref<engine::Button>> listBtnClaim;
    std::vector<engine::Ref<engine::Image>> listImgClaim;
    std::vector<engine::Ref<engine::Image>> listImgGold;
    engine::Ref<engine::Button> btnLogin;
    engine::Ref<engine::Text> txtLogin;
    engine::Ref<engine::SceneObject> goldFB;
    std::string sprEnable, sprDisable, sprGoldEnable, sprGoldDisable;
    engine::Ref<engine::Text> txtFriend;
    engine::Ref<engine::Button> btnClose;
    std::array<bool, InviteTiers::COUNT> checkget{};
    bool check = false;

    static void Show();
    void CheckFriendReward();
    void ClickClaim1() { Claim(1); }
    void ClickClaim2() { Claim(2); }
    void ClickClaim3() { Claim(3); }
    void ClickClaim4() { Claim(4); }
    void ClickLogin();
    void ClickClose();
    // The invite popup; the panel looks again when it closes.
    void ClickInvite();
    static std::string GetFBInviteClaimRef(const std::string& userId, int index);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Claim(int tier);
    void BindClaims();
    bool started_ = false;
    bool claimsBound_ = false;
};

class PopupLoginFB : public LumoraAPI::SingletonPopup<PopupLoginFB> {
public:
    engine::Ref<engine::Button> btnLogin;
    engine::Ref<engine::Button> btnClose;

    static void Show();
    void ClickLogin();
    void ClickClose();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};

// The world panel: its own amounts (1,000, 5,000, 20,000, 50,000 gold), no sound, chest or popup.
class FaceBookLoginButton : public engine::Component,
                            public engine::PointerEnterHandler,
                            public engine::PointerExitHandler,
                            public engine::PointerClickHandler {
public:
    static constexpr std::array<int, InviteTiers::COUNT> GOLD = {1000, 5000, 20000, 50000};

    engine::Ref<SoundFollow> soundClick;
    bool check = false;
    engine::Ref<engine::WorldText> coutFriend;
    std::vector<engine::Ref<ImageChange>> listGold;
    std::vector<engine::Ref<EventClickButton>> claimGold;
    std::array<bool, InviteTiers::COUNT> checkget{};
    engine::Ref<engine::SceneObject> goldFB;

    void Claim1() { Claim(1); }
    void Claim2() { Claim(2); }
    void Claim3() { Claim(3); }
    void Claim4() { Claim(4); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;
    bool WantsUpdate() const override { return false; }

private:
    void Claim(int tier);
    std::vector<int> tokens_;
    engine::Vec3 normalScale_{1, 1, 1};
    bool scaled_ = false;
};

// A world button that signs in.
class Loginfacebook : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::SceneObject> manager;
    bool checkFirst = false;

    void OnPointerDown(engine::PointerEvent& e) override;
    bool WantsUpdate() const override { return false; }
};

// The home screen's social entries: the nickname popup, the sign-in reward panel and the boards.
class SocialEntry : public engine::Component {
public:
    void ShowNickname();
    void ShowLoginReward();
    // The boards built of world objects, in their own scene.
    void ShowBoards();
    bool WantsUpdate() const override { return false; }
};

// Plays the click sound of the scene's object "SoundClick", when the scene has one.
void PlaySceneClick();
