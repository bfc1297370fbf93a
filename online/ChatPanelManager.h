#pragma once
// The chat panel over the home screen, the versus hub or the clan screen: the channel tabs, the
// strip of chat heads and the channels, shown and hidden with its animation; and the size rules
// that give the channels the room the chat heads leave.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class InputField;
class RectTransform;
class ToggleGroup;
} // namespace engine
class UIChannelManager;
class UIFriendManager;
class UIAutoScaleChannel;

enum class ScreenLocate { Home = 0, Multiplayer = 1, Clan = 2 };
template <> struct engine::EnumNames<ScreenLocate> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names{"Home", "Multiplayer", "Clan"};
        return names;
    }
};

class ChatPanelManager : public engine::Component {
public:
    static constexpr const char* PREF_SHOW_CLAN_TAB = "showClanTab";
    // Seconds of the hide animation, after which the panel's object rests.
    static constexpr float HIDE_SECONDS = 0.25f;

    ScreenLocate screenLocate = ScreenLocate::Home;
    engine::Ref<engine::ToggleGroup> chatToggleGroup;
    engine::Ref<engine::SceneObject> transparent;
    engine::Ref<engine::Button> hideButton;
    engine::Ref<engine::Button> showButton;
    engine::Ref<engine::Animator> animator;
    // The panel itself, which rests while hidden.
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<UIChannelManager> ChannelManager;
    engine::Ref<UIFriendManager> FriendManager;
    bool isFirstRequest = true;
    bool isShowed = false;

    // The panel created last.
    static ChatPanelManager* Instance() { return instance_.Get(); }

    void Show();
    void OnHideClick();
    void OnClickShow();

    void OnCreate() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine RestAfterHide();
    static inline engine::Ref<ChatPanelManager> instance_;
    static inline engine::StaticReset statics_{instance_};
};

class ChatPanelScaleManager : public engine::Component {
public:
    static constexpr std::array<float, 3> chatPanelSizes{816, 695, 630};
    static constexpr std::array<float, 3> chatPanelSizesForIphoneX{970, 861, 800};
    static constexpr std::array<float, 3> chatHeadPositions{0, 80, 117};
    static constexpr std::array<float, 3> emotionPositions{175, 285, 350};

    std::vector<engine::Ref<UIAutoScaleChannel>> chatPanels;
    engine::Ref<UIAutoScaleChannel> chatHead;
    engine::Ref<engine::RectTransform> chatHeadContent;
    bool isPopup = false;

    // The manager of the panel (found in the scene when none is set).
    static ChatPanelScaleManager* Instance();
    // A screen whose height is at least twice its width, in whole numbers.
    static bool IsTallScreen();
    // The chat heads counted for the sizes: 0, 1 or 2 and more.
    int HeadCount() const;

    void UpdateChannelSize();
    void ChangeLayoutForIphoneX();
    void ChangeChatPanelHeight(float height);
    void Register(UIAutoScaleChannel* view);
    void Unregister(UIAutoScaleChannel* view);

    void OnCreate() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ResizeSoon();
    engine::Routine TallLayoutSoon();
    engine::RoutineHandle resize_;
    static inline engine::Ref<ChatPanelScaleManager> instance_;
    static inline engine::StaticReset statics_{instance_};
};

class UIAutoScaleChannel : public engine::Component {
public:
    bool egnordScaleSize = false;
    engine::Ref<engine::RectTransform> rectTransform;

    void OnScaleEvent(float height);
    void OnForceScaleEvent(float height);
    void OnPositionChangeEvent(float yPos);
    float Height() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    float initialWidth_ = 0;
    float initialX_ = 0;
};

// The chat's own name field, filled from the nickname.
class ChatHomeManager : public engine::Component {
public:
    engine::Ref<engine::InputField> userNameField;

    void OnClickConnect();
    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
};
