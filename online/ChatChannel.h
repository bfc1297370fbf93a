#pragma once
// The channels of the chat panel: the public ones (world, league, room) as tabs, and one view per
// private conversation with its chat head in the strip above. A channel shows what the chat
// service carries, keeps at most its limit of rows, and sends what the player types, an emotion or
// a play-with-me challenge through its rate limit.
#include "online/ChatData.h"
#include "online/ChatService.h"
#include "online/PWMData.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
} // namespace engine
class UIChatChannel;
class UIChatHeadItem;
class UIMessageBase;
class UIMessageItem;
class UIPlayWithMeItem;

enum class ChannelType { World = 0, Clan = 1, Individual = 2 };
template <> struct engine::EnumNames<ChannelType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names{"World", "Clan", "Individual"};
        return names;
    }
};

struct IndividualChannelInfo {
    ChatUserData userData;
    engine::Ref<UIChatChannel> chatChannel;
    engine::Ref<UIChatHeadItem> chatHead;
};

class UIChannelManager : public engine::Component {
public:
    static constexpr int publicChannelLimitMesssage = 30;
    static constexpr int privateChannelLimitMesssage = 20;

    std::vector<engine::Ref<UIChatChannel>> publicChannels;
    engine::TemplateRef privateChannelTemplate;
    engine::TemplateRef chatHeadTemplate;
    engine::Ref<engine::ToggleGroup> chatHeadToggleGroup;
    engine::Ref<engine::RectTransform> chatHeadContent;
    engine::Ref<engine::RectTransform> privateChannelParent;
    engine::Ref<engine::Toggle> chatTabToggle;
    engine::Ref<engine::RectTransform> rectTransform;
    std::map<std::string, IndividualChannelInfo> actIndivChannel;

    static UIChannelManager* Existing() { return instance_.Get(); }

    void ShowWorldChannel();
    void ShowCountryChannel();
    void UpdateWorldChannel(const std::vector<ChatUserData>& senders, const std::vector<MessageData>& messages);
    void UpdateCountryChangel(const std::vector<ChatUserData>& senders, const std::vector<MessageData>& messages);
    void UpdatePrivateChannel(const ChatUserData& user, const MessageData& message);
    void UpdatePrivateChannel(const ChannelData& channelData, const std::vector<ChatUserData>& senders, const std::vector<MessageData>& messages);
    void OnGetPrivateMessages(const ChannelData& channelData, const ChatUserData& sender, const MessageData& message);
    void ShowOrCreatePrivateChannel(const std::any& channel);
    void InstantiateNewPrivateChannel(const ChannelData& channelData, const std::vector<ChatUserData>& senders,
                                      const std::vector<MessageData>& messages);
    void ClosePrivateChannel(const std::any& channel);
    // Connects to the chat service once and fills the public channels with what they hold.
    void LoadStart();
    // A post the service carried, to the channel it belongs to.
    void OnGetMessages(const ChatPost& post);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<UIChannelManager> instance_;
    static inline engine::StaticReset statics_{instance_};
    bool loaded_ = false;
};

class UIChatChannel : public engine::Component {
public:
    ChannelType channelType = ChannelType::World;
    engine::Ref<engine::Toggle> tabToggle;
    engine::Ref<engine::Text> channelNameText;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::TemplateRef optChatMessage;
    engine::TemplateRef myChatMessage;
    engine::TemplateRef pwmMessage;
    engine::Ref<engine::SceneObject> notification;
    engine::Ref<engine::InputField> InputFieldChat;
    engine::Ref<engine::Button> sendButton;
    engine::Ref<engine::Button> emotionButton;
    engine::Ref<engine::Button> pwmButton;
    engine::Ref<engine::Button> goClanButton;
    engine::Ref<engine::SceneObject> clanMsg;
    // Under the input line: how long the rate limit makes the player wait.
    engine::Ref<engine::Text> waitText;

    ChannelData channelInfo;
    bool hasChannel = false;
    int messageLimit = 0;
    std::vector<engine::Ref<UIMessageBase>> mMessages;
    engine::Ref<UIMessageItem> mLastSenderMessage;
    std::optional<PWMData> mLastPWMData;
    int messageIndex = 0;
    ChatTimeValidator mChatTimeValidator;

    void CheckClanTabState();
    void CheckActiveClanTab();
    void ClickGoClan();
    void ClosePrivateChannel(const std::any& channel);
    void AssignChannel(const ChannelData& channelData, int limit);
    void Show();
    void Hide();
    bool IsTabActive() const;
    void OnToggleValueChange(bool isOn);
    void CheckHideClanNoti();
    void CheckShowClanNoti() {}
    void OnClickEmotion();
    void OnEmotionEnter(const std::string& code);
    static std::string GetCutChatMsg(const std::string& originMsg);
    void TruncateMessages();
    void UpdateLastSenderMsg(const MessageData& msg);
    static PvPGameConfig CreateGameConfig(int maxPlayer, int bet, BetType betType, const std::vector<int>& roomFilters,
                                          const std::string& pasword);
    static void ShowLoading();
    static void HideLoading();

    // A message of the channel: a text or an emotion row, a challenge row, or what a challenge's
    // answer changes.
    void AddNewMessage(const ChatUserData& sender, const MessageData& message);
    void AddNewMessages(const std::vector<ChatUserData>& senders, const std::vector<MessageData>& messages);
    void OnPWMEvent(const std::any&);
    // The input line's end of editing and the send button.
    void OnEnterSend();
    // Sends the typed text, or the emotion when a code is given, through the rate limit.
    void SendOnEnterOrClick(const std::string& emotionCode);
    void SendPublishMessage(const std::string& emotionCode);
    void SendPrivateMessage(const std::string& emotionCode);
    // The challenge button: the bet popup, then the challenge posted.
    void ClickRaisePWMEvent();
    void SendPWMMessage(const MessageData& message);
    UIMessageBase* InstanceNewSenderWithMessage(const ChatUserData& sender, const MessageData& message,
                                                const std::optional<std::string>& emotionPicture);

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ActivateClanTabLater();
    engine::Routine ScrollToEnd();
    // The message goes out, when the rate limit lets it; false with the wait shown otherwise.
    bool PassRateLimit();
    void Post(const MessageData& message);
    void StartChallengeMatch(const PWMData& data);
    void ClosePWM(const std::string& roomCode);
};
