#pragma once
// The friend views: the slide-in strip of up to five friends, the friend card and the profile popup
// it opens, the profile card of a Friends record, and the badge that counts open friend requests.
// The friends are GAMESTATE::friend_, filled by the sign-in and given their figures by the boards.
#include "core/Singleton.h"
#include "core/SingletonPopup.h"
#include "online/ChatData.h"
#include "state/SharedRecords.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <any>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class WorldText;
class SpriteRenderer;
} // namespace engine
class EventClickButton;

// One social friend, as the profile card shows it.
struct Friends {
    std::string id;
    std::string name;
    int score = 0;
    int level = 0;
    int bestSpaceship = 0;
    int limit = 0;
    int power = 0;
    int highWaveEndless = 0;
    // In thousands.
    int combatPower = 0;

    void SetData(std::string id_, std::string name_, int score_, int level_, int bestSpaceship_, int limit_, int power_, int highWave_,
                 int combatPower_);
};

// The chat's friends, by their sender ids.
struct FriendListData {
    std::vector<ChatUserData> friendsList;
    std::vector<std::string> FriendListString() const;
};

namespace FriendFigures {
inline constexpr size_t NAME_CHARACTERS = 16;
// The name cut to its first 16 characters (not bytes).
std::string Name(const std::string& name);
// A best ship of 2 or less reads as ship 3.
int Ship(int bestSpaceship);
std::string Limit(int limit);
std::string Power(int power, int ship);
std::string Combat(int combatPowerThousands);
} // namespace FriendFigures

// The friend strip: five slots sliding in from the side.
class GroupFriendsView : public Singleton<GroupFriendsView> {
public:
    static constexpr int SLOTS = 5;
    engine::Ref<EventClickButton> btnClose;
    bool checkShow = false;
    engine::Vec3 savePosition{0, 0, 0};
    std::vector<engine::Ref<EventClickButton>> listFriend;
    std::vector<engine::Ref<engine::Image>> avataList;
    std::vector<engine::Ref<engine::Text>> nameList;
    std::string defaultAvatar;
    std::vector<User> friends;

    // Shows the scene's strip with these friends; a scene without one logs it and shows nothing.
    static void Show(const std::vector<User>& friend_);
    void Open(const std::vector<User>& friend_);
    void Hide();
    void SetDefault();
    void ShowSlot(int n);
    void Show1() { ShowSlot(1); }
    void Show2() { ShowSlot(2); }
    void Show3() { ShowSlot(3); }
    void Show4() { ShowSlot(4); }
    void Show5() { ShowSlot(5); }
    // The social friends ranked, the first five, as the leaderboard screen's friends button shows them.
    void ShowRanked();

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
    std::vector<std::pair<engine::Ref<EventClickButton>, int>> tokens_;
};

// The profile card of a Friends record, rising from below.
class ProfileFriendView : public Singleton<ProfileFriendView> {
public:
    engine::Ref<engine::Image> avata;
    engine::Ref<engine::Text> txtName, txtHighWave, txtLevel, txtLimit, txtPower, txtCombatPower;
    engine::Ref<engine::Image> bestSpaceship;
    std::vector<std::string> listSpaceship;
    engine::Ref<EventClickButton> btnClose;
    bool checkShow = false;
    engine::Vec3 savePosition{0, 0, 0};

    void Show(Friends& friend_);
    void Show(const std::vector<Friends>&) {}
    void Hide();
    void SetDefault() { checkShow = false; }

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};

// The profile popup of a friend.
class UIProfileFriend : public LumoraAPI::SingletonPopup<UIProfileFriend> {
public:
    engine::Ref<engine::Image> imgAvatar, imgSpaceship;
    engine::Ref<engine::Text> txtName, txtCampaign, txtEndless, txtLimit, txtPower, txtCombat;
    engine::Ref<engine::Button> btnClose;
    // Ship n's picture is entry n - 1.
    std::vector<std::string> listSpaceship;

    static void Show(User& friend_);
    void ClickClose();
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Fill(User& friend_);
    bool started_ = false;
};

// The friend card the strip, the invite list and the level map open: it shows the friend's profile.
class UIFriendLeaderboard {
public:
    static void Show(const User& user, const std::string& avatar, bool isUser, const std::string& rankGlobal, const std::string& rankCountry);
    static void ClickClose();
};

// A notice badge: the number of open friend requests, or "!" on a chat head.
class FriendNotification : public engine::Component {
public:
    bool isFriendNotification = true;
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Image> backgroundImg;
    engine::Ref<engine::Animator> animator;

    void OnFriendRequestCountEvent(const std::any& quality);
    void Noti();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void Reveal(bool shown);
};
