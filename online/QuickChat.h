#pragma once
// Quick chat in a versus match: a panel of emotions and mood messages whose code the match shares
// with the opponent for two seconds, and two bubbles, over the player and over the opponent, that
// show each code once. And the chat panel's emotion picker, which reports the chosen code.
#include "core/Singleton.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
} // namespace engine

class ChatMood : public engine::Component {
public:
    static constexpr int MOOD_COUNT = 7;
    // Mood messages from this index on stay shown when the chat setting hides the others.
    static constexpr int FIRST_ALWAYS_SHOWN = 3;
    static constexpr const char* PREF_CHAT_SETTING = "chatSetting";

    engine::Ref<engine::SceneObject> background;
    engine::Ref<engine::SceneObject> msgObj;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::SceneObject> emotionObj;
    engine::Ref<engine::Image> emotion;
    // The number of emotion codes before the mood messages.
    int emotionCount = 6;
    const std::array<std::string, MOOD_COUNT> msg{"Good luck", "Bad player", "Ha ha", "Replay registed", "Replay accepted", "Chat registed", "Chat accepted"};

    // The text key of mood message i, in the player's language.
    static std::string MoodKey(int i);
    void ShowMessage(int chatCode);
    bool WantsUpdate() const override { return false; }
};

class InGameChatManager : public engine::Component {
public:
    static constexpr float SIGNAL_SECONDS = 2;
    static constexpr float COOLDOWN_SECONDS = 6;

    engine::Ref<engine::SceneObject> controlPanel;
    engine::Ref<engine::Button> controlButton;
    std::vector<engine::Ref<engine::Button>> emotionButtons;
    std::vector<engine::Ref<engine::Button>> moodMsgButtons;
    engine::Ref<ChatMood> myChatMood;
    engine::Ref<ChatMood> optChatMood;
    engine::Ref<engine::Toggle> chatSetting;
    int myCurrentChatCode = -1;
    int optCurrentChatCode = -1;
    bool isHiding = true;

    static InGameChatManager* Instance() { return instance_.Get(); }
    int EmotionCount() const { return static_cast<int>(emotionButtons.size()); }

    void OnEmotionClick(int index);
    void OnMoodMsgClick(int index);
    void SendMessageWithCode(int chatCode);
    void ResetState();
    void StartCoolDown();
    void OnCoolDownFinish();
    void ShowControlPanel();
    void HideControlPanel();
    void HideControlButton();
    void OnChatSettingChange(bool value);
    void ShowMyShortChat(int chatCode);
    void ShowOptShortChat(int chatCode);
    void CheckGoldOrCrystal(std::function<void(bool)>) {}

    void OnCreate() override;
    // The bubbles follow the codes the match carries: the player's own and the first opponent's.
    void Update() override;

private:
    static inline engine::Ref<InGameChatManager> instance_;
    static inline engine::StaticReset statics_{instance_};
};

class Emotion : public engine::Component {
public:
    std::string code;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> picture;

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
};

class EmotionManager : public Singleton<EmotionManager> {
public:
    static constexpr size_t MAX_CODE = 4;
    using OnEmotionEnter = std::function<void(const std::string& code)>;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> transparent;
    std::vector<engine::Ref<Emotion>> emontionList;
    std::map<std::string, std::string> emotionCodes;

    void Show(OnEmotionEnter callback);
    void OnEmotionClick(Emotion* emotion);
    void OnCloseClick();
    void ChangePosition(float posY);
    bool IsEmotion(const std::string& content) const { return emotionCodes.contains(content); }
    std::optional<std::string> GetEmotionSprite(const std::string& code) const;

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    OnEmotionEnter callback_;
    float initialX_ = 0;
};
