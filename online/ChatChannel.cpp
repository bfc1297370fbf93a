/*
 * Routes chat posts from the chat service into conversation views and sends the player's text,
 * emotions and challenges back out. UIChannelManager listens to the service, picks the public view
 * whose channel id matches a post, or else files the post under a private conversation that it
 * creates on demand together with its chat head. UIChatChannel turns a post into a row, a longer
 * bubble or a change to a challenge row, then trims old rows and scrolls down. Outgoing messages
 * pass a rate limit and go to the service; the player's own posts come in by the same route as
 * everyone else's. LoadStart has to run before incoming posts are accepted.
 */
#include "online/ChatChannel.h"

#include "core/DialogConfirm.h"
#include "core/WaitScene.h"
#include "online/ChatEmotions.h"
#include "online/ChatFriends.h"
#include "online/ChatPanelManager.h"
#include "online/ChatRows.h"
#include "online/EventManager.h"
#include "online/PlayWithMe.h"
#include "online/QuickChat.h"
#include "online/RoomManager.h"
#include "online/SocialNetwork.h"
#include "online/UIQuickPlay1vs1.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(UIChannelManager) {
    type.Field("publicChannels", &UIChannelManager::publicChannels)
        .Field("privateChannelTemplate", &UIChannelManager::privateChannelTemplate)
        .Field("chatHeadTemplate", &UIChannelManager::chatHeadTemplate)
        .Field("chatHeadToggleGroup", &UIChannelManager::chatHeadToggleGroup)
        .Field("chatHeadContent", &UIChannelManager::chatHeadContent)
        .Field("privateChannelParent", &UIChannelManager::privateChannelParent)
        .Field("chatTabToggle", &UIChannelManager::chatTabToggle)
        .Field("rectTransform", &UIChannelManager::rectTransform)
        .Method("ShowWorldChannel", &UIChannelManager::ShowWorldChannel)
        .Method("ShowCountryChannel", &UIChannelManager::ShowCountryChannel);
}

NR_COMPONENT(UIChatChannel) {
    type.Field("channelType", &UIChatChannel::channelType)
        .Field("tabToggle", &UIChatChannel::tabToggle)
        .Field("channelNameText", &UIChatChannel::channelNameText)
        .Field("content", &UIChatChannel::content)
        .Field("scroll", &UIChatChannel::scroll)
        .Field("rectTransform", &UIChatChannel::rectTransform)
        .Field("optChatMessage", &UIChatChannel::optChatMessage)
        .Field("myChatMessage", &UIChatChannel::myChatMessage)
        .Field("pwmMessage", &UIChatChannel::pwmMessage)
        .Field("notification", &UIChatChannel::notification)
        .Field("InputFieldChat", &UIChatChannel::InputFieldChat)
        .Field("sendButton", &UIChatChannel::sendButton)
        .Field("emotionButton", &UIChatChannel::emotionButton)
        .Field("pwmButton", &UIChatChannel::pwmButton)
        .Field("goClanButton", &UIChatChannel::goClanButton)
        .Field("clanMsg", &UIChatChannel::clanMsg)
        .Field("waitText", &UIChatChannel::waitText)
        .Method("OnEnterSend", &UIChatChannel::OnEnterSend)
        .Method("OnClickEmotion", &UIChatChannel::OnClickEmotion)
        .Method("ClickRaisePWMEvent", &UIChatChannel::ClickRaisePWMEvent)
        .Method("ClickGoClan", &UIChatChannel::ClickGoClan);
}

namespace {

// The name the player chats under: the nickname, else the chat's own name, else a pilot's call.
std::string ChatName() {
    // A stored nickname of "NoName" counts as no nickname, so it falls through to the chat's own
    // name just as an empty one does.
    std::string name = Prefs::GetString("NameUser", "");
    if (name.empty() || name == "NoName") name = Prefs::GetString("chatUsername", "");
    if (name.empty()) name = Localized("txt_chat_guest");
    return name;
}

// Compares against the identity the chat service holds at that moment. The result picks the row
// template and tells the player's own challenges from other people's.
bool IsMe(const ChatUserData& user) { return user.IsSameUser(ChatService::Current().Me()); }

// Gives a picture only when the whole content equals an emotion code; a code inside a longer
// sentence stays plain text. If the picker exists its answer is final, and the fixed table serves
// only when there is no picker yet. No value means the message is shown as text.
std::optional<std::string> EmotionPicture(const std::string& content) {
    if (EmotionManager* picker = EmotionManager::Existing()) return picker->GetEmotionSprite(content);
    for (size_t i = 0; i < ChatEmotions::CODES.size(); ++i)
        if (ChatEmotions::CODES[i] == content) return std::string(ChatEmotions::PICTURES[i]);
    return std::nullopt;
}

// Null covers both a row that could not be made and a row without the wanted component, so callers
// have one pointer to test.
template <typename T> T* Make(const TemplateRef& tmpl, RectTransform* parent) {
    SceneObject* go = MakeChatRow(tmpl, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

} // namespace

// -------------------------------------------------------------------------------- channel list

void UIChannelManager::OnCreate() {
    // The subscription lasts from creation to OnDestroy, not just while the component is enabled,
    // so posts are still filed while the panel is disabled. The callback holds a raw this, which
    // is why OnDestroy has to drop it.
    instance_ = this;
    ChatService::Current().Listen([this](const ChatPost& post) { OnGetMessages(post); }, this);
}

void UIChannelManager::OnEnable() {
    // Both listeners are registered under this as owner, and OnDisable removes them by the same
    // key. An event to open or close a conversation therefore has no effect here while the
    // component is disabled.
    EventManager::AddListener(EventName::DeleteChatConversationEvent, [this](const std::any& c) { ClosePrivateChannel(c); }, this);
    // The player's pick of a chat head opens its conversation.
    EventManager::AddListener(EventName::ChatClickEvent, [this](const std::any& c) { ShowOrCreatePrivateChannel(c); }, this);
}

void UIChannelManager::OnDisable() {
    EventManager::RemoveListener(EventName::DeleteChatConversationEvent, this);
    EventManager::RemoveListener(EventName::ChatClickEvent, this);
}

void UIChannelManager::OnDestroy() { ChatService::Current().StopListening(this); }

// Connects under the current name on every call, but fills the public channels only on the first.
// Calling it again is thus a way to pass on a changed name or login without adding the history
// twice.
void UIChannelManager::LoadStart() {
    IChatService& service = ChatService::Current();
    ChatUserData me = ChatUserData::Create(ChatName());
    if (SocialNetwork::Current().IsLoggedIn()) me.fbId = SocialNetwork::Current().Me().id;
    service.Connect(me);
    if (loaded_) return;
    loaded_ = true;
    std::vector<ChannelData> channels = service.PublicChannels();
    // Views and channels are paired by position and the shorter list ends the loop: with three
    // views and two channels, the third view is left without a channel and the id match in
    // OnGetMessages passes it over.
    for (size_t i = 0; i < publicChannels.size() && i < channels.size(); ++i) {
        UIChatChannel* view = publicChannels[i].Get();
        if (!view) continue;
        // The channel is assigned before the history is added, because AddNewMessage relies on the
        // row limit and on channelInfo for challenge rows.
        view->AssignChannel(channels[i], publicChannelLimitMesssage);
        for (const ChatPost& post : service.History(channels[i].id)) view->AddNewMessage(post.sender, post.message);
    }
    ShowWorldChannel();
}

void UIChannelManager::OnGetMessages(const ChatPost& post) {
    // Until LoadStart has assigned the public channels, a world post would match none of them and
    // would open a private conversation, so early posts are dropped.
    if (!loaded_) return;
    if (post.sender.id.size() != ChatUserData::ID_LENGTH) {
        Log::Error("chat: a message from '{}', who has no chat id, was ignored", post.sender.id);
        return;
    }
    // Friendship travels as posts but opens no conversation.
    if (post.message.cmd == MessageCmd::FriendRequest || post.message.cmd == MessageCmd::UnFriends) {
        if (UIFriendManager* friends = UIFriendManager::Existing()) friends->OnFriendMessage(post.sender, post.message);
        return;
    }
    // A public view takes the post if its channel id matches, and the return keeps that post from
    // opening a private conversation as well.
    for (auto& ref : publicChannels)
        if (UIChatChannel* view = ref.Get(); view && view->hasChannel && view->channelInfo.id == post.channelId) {
            view->AddNewMessage(post.sender, post.message);
            return;
        }
    // A private conversation is filed under the other person. When someone else writes, the
    // channel is built from the sender. When the player's own post comes back, the sender is no
    // help, so the post's channel id is looked up among the open conversations to recover the
    // other person's name; if none is open, the bare id doubles as the name.
    ChannelData channel{post.channelId, post.channelId, ""};
    if (!IsMe(post.sender)) channel = ChannelData::Parse(post.sender);
    else if (auto it = actIndivChannel.find(post.channelId); it != actIndivChannel.end()) channel = ChannelData::Parse(it->second.userData);
    OnGetPrivateMessages(channel, post.sender, post.message);
}

void UIChannelManager::ShowWorldChannel() {
    if (rectTransform) rectTransform->transform()->SetAsLastSibling();
    // The position in publicChannels is fixed: 0 is the world channel, 1 the country channel, and
    // UpdatePrivateChannel for a single user writes to 2. Reordering the list in the scene would
    // swap the tabs.
    if (!publicChannels.empty())
        if (UIChatChannel* c = publicChannels[0].Get()) c->Show();
}

void UIChannelManager::ShowCountryChannel() {
    if (rectTransform) rectTransform->transform()->SetAsLastSibling();
    if (publicChannels.size() > 1)
        if (UIChatChannel* c = publicChannels[1].Get()) c->Show();
}

void UIChannelManager::UpdateWorldChannel(const std::vector<ChatUserData>& senders, const std::vector<MessageData>& messages) {
    if (!publicChannels.empty())
        if (UIChatChannel* c = publicChannels[0].Get()) c->AddNewMessages(senders, messages);
}

void UIChannelManager::UpdateCountryChangel(const std::vector<ChatUserData>& senders, const std::vector<MessageData>& messages) {
    if (publicChannels.size() > 1)
        if (UIChatChannel* c = publicChannels[1].Get()) c->AddNewMessages(senders, messages);
}

void UIChannelManager::UpdatePrivateChannel(const ChatUserData& user, const MessageData& message) {
    if (publicChannels.size() > 2)
        if (UIChatChannel* c = publicChannels[2].Get()) c->AddNewMessage(user, message);
}

void UIChannelManager::OnGetPrivateMessages(const ChannelData& channelData, const ChatUserData& sender, const MessageData& message) {
    UpdatePrivateChannel(channelData, std::vector<ChatUserData>{sender}, std::vector<MessageData>{message});
}

// Adds messages to a conversation, creating it first if there is none. A new conversation receives
// its messages inside InstantiateNewPrivateChannel, so the else branch must stay exclusive or the
// first messages would show twice.
void UIChannelManager::UpdatePrivateChannel(const ChannelData& channelData, const std::vector<ChatUserData>& senders,
                                            const std::vector<MessageData>& messages) {
    auto it = actIndivChannel.find(channelData.id);
    if (it == actIndivChannel.end()) {
        InstantiateNewPrivateChannel(channelData, senders, messages);
        // Looked up again because creation can fail and leave no entry; the messages are then
        // dropped.
        it = actIndivChannel.find(channelData.id);
        if (it == actIndivChannel.end()) return;
    } else if (UIChatChannel* view = it->second.chatChannel.Get()) {
        view->AddNewMessages(senders, messages);
    }
    UIChatChannel* view = it->second.chatChannel.Get();
    // The flag is true when the conversation is not the one being viewed; a view that is gone
    // counts as not viewed.
    if (UIChatHeadItem* head = it->second.chatHead.Get()) head->MoveToTop(!view || !view->IsTabActive());
}

void UIChannelManager::InstantiateNewPrivateChannel(const ChannelData& channelData, const std::vector<ChatUserData>& senders,
                                                    const std::vector<MessageData>& messages) {
    UIChatChannel* view = Make<UIChatChannel>(privateChannelTemplate, privateChannelParent.Get());
    UIChatHeadItem* head = Make<UIChatHeadItem>(chatHeadTemplate, chatHeadContent.Get());
    // A conversation needs both its view and its head. If one of them could not be made, the other
    // is destroyed so that no half conversation stays on screen, and nothing is entered in the
    // map.
    if (!view || !head) {
        if (view) World::Instance().DestroyImmediate(view->object());
        if (head) World::Instance().DestroyImmediate(head->object());
        return;
    }
    view->channelType = ChannelType::Individual;
    view->AssignChannel(channelData, privateChannelLimitMesssage);
    // A new conversation starts behind the others with its tab off, so an incoming message does
    // not pull the player away from what they are reading. ShowOrCreatePrivateChannel brings it
    // forward afterwards when the player asked for it.
    view->Hide();
    ChatUserData user{channelData.id, channelData.channelName, channelData.fbId, 0};
    head->SetData(user, ChatService::Current().IsFriend(user.id));
    head->SetToggleGroup(chatHeadToggleGroup.Get());
    actIndivChannel[channelData.id] = {user, view, head};
    view->AddNewMessages(senders, messages);
    if (ChatPanelScaleManager* sizes = ChatPanelScaleManager::Instance()) sizes->UpdateChannelSize();
}

// Opens a conversation at the player's request, with no messages if it is new. The pointer form of
// any_cast gives null for a payload of another type instead of throwing, so a wrong event argument
// ends in the log line.
void UIChannelManager::ShowOrCreatePrivateChannel(const std::any& channel) {
    const ChannelData* channelData = std::any_cast<ChannelData>(&channel);
    if (!channelData || channelData->id.size() != ChatUserData::ID_LENGTH) {
        Log::Error("chat: a private conversation was asked for without a channel");
        return;
    }
    // The chat tab is switched on and the panel raised before the conversation is shown, so the
    // view does not open inside a hidden panel.
    if (Toggle* t = chatTabToggle.Get()) t->SetIsOn(true);
    if (rectTransform) rectTransform->transform()->SetAsLastSibling();
    if (!actIndivChannel.contains(channelData->id)) InstantiateNewPrivateChannel(*channelData, {}, {});
    auto it = actIndivChannel.find(channelData->id);
    if (it == actIndivChannel.end()) return;
    if (UIChatChannel* view = it->second.chatChannel.Get()) view->Show();
    if (UIChatHeadItem* head = it->second.chatHead.Get()) {
        // Opening the conversation counts as reading it, so its head is selected and its
        // notification removed.
        head->SetToggleState(true);
        head->HideNotification();
    }
    if (ChatPanelScaleManager* sizes = ChatPanelScaleManager::Instance()) sizes->UpdateChannelSize();
}

void UIChannelManager::ClosePrivateChannel(const std::any& channel) {
    const ChannelData* channelData = std::any_cast<ChannelData>(&channel);
    if (!channelData) return;
    auto it = actIndivChannel.find(channelData->id);
    if (it == actIndivChannel.end()) return;
    // The view and head are reached through the map entry, so both are destroyed before the entry
    // is erased; the panel sizes are updated last, when the head is already gone.
    if (UIChatChannel* view = it->second.chatChannel.Get()) World::Instance().DestroyImmediate(view->object());
    if (UIChatHeadItem* head = it->second.chatHead.Get()) World::Instance().DestroyImmediate(head->object());
    actIndivChannel.erase(it);
    if (ChatPanelScaleManager* sizes = ChatPanelScaleManager::Instance()) sizes->UpdateChannelSize();
}

// --------------------------------------------------------------------------------- one channel

void UIChatChannel::OnCreate() {
    mChatTimeValidator = ChatTimeValidator();
    // Ending the edit and pressing the send button both lead to OnEnterSend. One action that
    // triggers both sends once, because a successful send empties the field and the second call
    // stops at the empty text.
    if (InputField* in = InputFieldChat.Get()) in->onEndEdit.AddListener([this](const std::string&) { OnEnterSend(); }, this);
    if (Button* b = sendButton.Get()) b->onClick.AddListener([this] { OnEnterSend(); }, this);
    if (Button* b = emotionButton.Get()) b->onClick.AddListener([this] { OnClickEmotion(); }, this);
    if (Button* b = pwmButton.Get()) b->onClick.AddListener([this] { ClickRaisePWMEvent(); }, this);
    if (Toggle* t = tabToggle.Get()) t->onValueChanged.AddListener([this](bool on) { OnToggleValueChange(on); }, this);
    if (Text* t = waitText.Get()) t->SetText("");
    CheckClanTabState();
}

void UIChatChannel::Start() { StartRoutine(ActivateClanTabLater()); }

Routine UIChatChannel::ActivateClanTabLater() {
    co_await Wait(0.5f);
    CheckActiveClanTab();
}

void UIChatChannel::OnEnable() {
    EventManager::AddListener(EventName::JointPWMEvent, [this](const std::any& a) { OnPWMEvent(a); }, this);
    EventManager::AddListener(EventName::DeleteChatConversationEvent, [this](const std::any& c) { ClosePrivateChannel(c); }, this);
}

void UIChatChannel::OnDisable() {
    EventManager::RemoveListener(EventName::JointPWMEvent, this);
    EventManager::RemoveListener(EventName::DeleteChatConversationEvent, this);
}

void UIChatChannel::CheckClanTabState() {
    if (Button* b = goClanButton.Get()) b->onClick.AddListener([this] { ClickGoClan(); }, this);
    // A channel without a clan message object is not subject to the clan check, and its input
    // stays as it was. With one, an empty clanId shows that message and turns off typing, emotions
    // and challenges together.
    if (!clanMsg) return;
    bool noClan = Prefs::GetString("clanId", "").empty();
    clanMsg->SetActive(noClan);
    if (InputField* in = InputFieldChat.Get()) in->SetInteractable(!noClan);
    if (Button* b = emotionButton.Get()) b->SetInteractable(!noClan);
    if (Button* b = pwmButton.Get()) b->SetInteractable(!noClan);
}

void UIChatChannel::CheckActiveClanTab() {
    if (Prefs::GetInt(ChatPanelManager::PREF_SHOW_CLAN_TAB, 0) == 1 && channelType == ChannelType::Clan) Show();
}

void UIChatChannel::ClickGoClan() {
    PlayClickSound();
    DialogConfirm* dialog = DialogConfirm::Instance();
    if (!GAMESTATE::isClan) {
        if (dialog) dialog->Show(Localized("msg_coming_soon"), nullptr, nullptr, "");
    } else if (Prefs::GetInt("Level", 1) < 20) {
        if (dialog) dialog->Show(Localized("msg_pass_x_lv_campaign_first", 20), nullptr, nullptr, "");
    }
}

// Every enabled channel hears that a conversation was closed, but just the world channel with a
// tab reacts, coming to the front in place of the view that went away.
void UIChatChannel::ClosePrivateChannel(const std::any&) {
    if (channelType == ChannelType::World && tabToggle) Show();
}

// Binds the view to a channel; hasChannel lets posts reach a public view and lets tab changes
// raise their event. A limit of zero or less means the rows are never trimmed.
void UIChatChannel::AssignChannel(const ChannelData& channelData, int limit) {
    channelInfo = channelData;
    hasChannel = true;
    if (Text* t = channelNameText.Get()) t->SetText(channelData.channelName);
    messageLimit = limit;
    if (ChatPanelManager* panel = ChatPanelManager::Instance(); panel && tabToggle) tabToggle->SetGroup(panel->chatToggleGroup.Get());
}

// Moves the view to the front directly as well as through the tab, so a channel without a tab
// toggle still comes forward.
void UIChatChannel::Show() {
    object()->transform()->SetAsLastSibling();
    if (Toggle* t = tabToggle.Get()) t->SetIsOn(true);
}

void UIChatChannel::Hide() {
    object()->transform()->SetAsFirstSibling();
    // The tab is turned off without notifying, so hiding a view does not raise
    // ActivePrivateChannel through OnToggleValueChange.
    if (Toggle* t = tabToggle.Get()) t->SetIsOnWithoutNotify(false);
}

bool UIChatChannel::IsTabActive() const { return tabToggle && tabToggle->isOn; }

void UIChatChannel::OnToggleValueChange(bool isOn) {
    // Raised when the tab goes off as well as on, and it carries just the channel id, so a
    // listener cannot tell the two apart from the argument.
    if (hasChannel) EventManager::TriggerEvent(EventName::ActivePrivateChannel, channelInfo.id);
    // The tab that is on shows its channel in front of the others.
    if (isOn) object()->transform()->SetAsLastSibling();
    if (isOn && channelType == ChannelType::Clan) CheckHideClanNoti();
}

void UIChatChannel::CheckHideClanNoti() {
    if (channelType != ChannelType::Clan) return;
    if (SceneObject* n = notification.Get()) n->SetActive(false);
}

void UIChatChannel::OnClickEmotion() {
    if (EmotionManager* picker = EmotionManager::Instance()) {
        // The picker can outlast this channel, for example when the conversation is closed while
        // it is open. The Ref is tested when the code arrives, where a raw this could dangle.
        Ref<UIChatChannel> self(this);
        picker->Show([self](const std::string& code) {
            if (self) self->OnEmotionEnter(code);
        });
    }
}

void UIChatChannel::OnEmotionEnter(const std::string& code) { SendOnEnterOrClick(code); }

// Applies to typed text only. Emotion codes skip it, since a shortened code would no longer equal
// an entry in the table and would show as text.
std::string UIChatChannel::GetCutChatMsg(const std::string& originMsg) { return FirstCharacters(originMsg, 100); }

// Removes the oldest rows beyond the limit. With a limit of 50 and 53 rows, extra is 3: rows 0 to
// 2 are deleted and then erased from the list in one go. The limit counts rows, so a bubble
// holding several messages counts once.
void UIChatChannel::TruncateMessages() {
    if (messageLimit <= 0 || static_cast<int>(mMessages.size()) <= messageLimit) return;
    size_t extra = mMessages.size() - static_cast<size_t>(messageLimit);
    for (size_t i = 0; i < extra; ++i)
        if (UIMessageBase* row = mMessages[i].Get()) {
            // If the bubble being continued is among the removed rows it is forgotten, so that the
            // next message starts a new row instead of going into a deleted one.
            if (mLastSenderMessage.Get() == row) mLastSenderMessage = nullptr;
            row->Delete();
        }
    mMessages.erase(mMessages.begin(), mMessages.begin() + static_cast<std::ptrdiff_t>(extra));
}

void UIChatChannel::UpdateLastSenderMsg(const MessageData& msg) {
    if (UIMessageItem* row = mLastSenderMessage.Get()) row->AddChatMessage(msg);
}

PvPGameConfig UIChatChannel::CreateGameConfig(int maxPlayer, int bet, BetType betType, const std::vector<int>& roomFilters,
                                              const std::string& pasword) {
    return UIQuickPlay1vs1::CreateGameConfig(maxPlayer, bet, betType, roomFilters, pasword);
}

void UIChatChannel::ShowLoading() {
    if (WaitScene* ws = WaitScene::Instance()) ws->ShowLoading();
}

void UIChatChannel::HideLoading() {
    if (WaitScene* ws = WaitScene::Instance()) ws->HideLoading();
}

// ------------------------------------------------------------------------------ what arrives

void UIChatChannel::AddNewMessages(const std::vector<ChatUserData>& senders, const std::vector<MessageData>& messages) {
    // Senders and messages are paired by index; entries beyond the shorter list are ignored.
    for (size_t i = 0; i < senders.size() && i < messages.size(); ++i) AddNewMessage(senders[i], messages[i]);
}

UIMessageBase* UIChatChannel::InstanceNewSenderWithMessage(const ChatUserData& sender, const MessageData& message,
                                                           const std::optional<std::string>& emotionPicture) {
    bool mine = IsMe(sender);
    UIMessageItem* row = Make<UIMessageItem>(mine ? myChatMessage : optChatMessage, content.Get());
    if (!row) return nullptr;
    row->SetAdapter(sender, !mine, message, channelType == ChannelType::Individual, emotionPicture);
    mMessages.push_back(Ref<UIMessageBase>(row));
    // An emotion row is never continued: the text that follows it, even from the same sender, gets
    // its own bubble.
    mLastSenderMessage = emotionPicture ? nullptr : row;
    ++messageIndex;
    return row;
}

void UIChatChannel::AddNewMessage(const ChatUserData& sender, const MessageData& message) {
    bool mine = IsMe(sender);
    switch (message.cmd) {
    case MessageCmd::Chat: {
        std::optional<std::string> picture = EmotionPicture(message.content);
        UIMessageItem* last = mLastSenderMessage.Get();
        // Text joins the last bubble only if that bubble is still the newest row and belongs to
        // the same sender. If A writes twice, B once and A again, the result is three rows: A with
        // two messages, B, then A.
        bool sameBubble = !picture && last && !mMessages.empty() && mMessages.back().Get() == last && last->info.IsSameUser(sender);
        if (sameBubble) UpdateLastSenderMsg(message);
        else InstanceNewSenderWithMessage(sender, message, picture);
        break;
    }
    case MessageCmd::RaisePWM: {
        std::optional<PWMData> data = PWMData::Parse(message.content);
        if (!data) return;
        UIPlayWithMeItem* row = Make<UIPlayWithMeItem>(pwmMessage, content.Get());
        if (!row) return;
        ChatUserData poster = sender;
        // The poster's social id is taken from the message, where Post puts it for logged-in
        // players, and is empty when the message has none.
        poster.fbId = message.fbId.value_or("");
        row->SetAdapter(poster, *data, channelInfo, !mine, channelType == ChannelType::Individual);
        mMessages.push_back(Ref<UIMessageBase>(row));
        // The challenge row now stands last, so later text has to start a new bubble below it.
        mLastSenderMessage = nullptr;
        if (mine) mLastPWMData = *data;
        break;
    }
    case MessageCmd::JointPWM: {
        std::optional<PWMData> data = PWMData::Parse(message.content);
        if (!data) return;
        // The challenge is closed for everyone who sees the channel, whoever took it; the check
        // that follows applies only to the player who posted it.
        ClosePWM(data->roomCode);
        // Someone took the player's own challenge: both meet in its room.
        if (!mine && mLastPWMData && mLastPWMData->roomCode == data->roomCode) {
            // Cleared before the match starts, so a second acceptance of the same room does not
            // send the player there again.
            mLastPWMData.reset();
            StartChallengeMatch(*data);
        }
        break;
    }
    case MessageCmd::CancelPWM:
        if (std::optional<PWMData> data = PWMData::Parse(message.content)) ClosePWM(data->roomCode);
        break;
    case MessageCmd::FriendRequest:
    case MessageCmd::UnFriends:
        // Friendship messages add no row, hence the return past the trimming and scrolling.
        if (UIFriendManager* friends = UIFriendManager::Existing()) friends->OnFriendMessage(sender, message);
        return;
    }
    TruncateMessages();
    StartRoutine(ScrollToEnd());
}

Routine UIChatChannel::ScrollToEnd() {
    // The row was added in this frame; waiting for the next one lets the layout take it in, so
    // that position 0, the bottom, is measured with the new row included.
    co_await NextFrame();
    if (ScrollRect* s = scroll.Get()) s->SetVerticalNormalizedPosition(0);
}

// Disables every challenge row with this room code. Text rows and rows already gone both come out
// of the dynamic_cast as null and are skipped.
void UIChatChannel::ClosePWM(const std::string& roomCode) {
    for (auto& ref : mMessages)
        if (auto* row = dynamic_cast<UIPlayWithMeItem*>(ref.Get()); row && row->data.roomCode == roomCode) row->DisablePWM();
}

void UIChatChannel::OnPWMEvent(const std::any&) {}

void UIChatChannel::StartChallengeMatch(const PWMData& data) {
    Log::Info("chat: the challenge {} was accepted; to its room", data.roomCode);
    // The challenge and its origin are left in ItemManager before the room is entered, so they are
    // in place when the room's code runs. The config is for two players, with the room code passed
    // as the password.
    ItemManager::pwmData = std::make_shared<PWMData>(data);
    ItemManager::fromChat = true;
    RoomManager::Enter(CreateGameConfig(2, data.bet, data.betType, {}, data.roomCode));
}

// ------------------------------------------------------------------------------ what is sent

void UIChatChannel::OnEnterSend() { SendOnEnterOrClick(""); }

// The common gate for text, emotions and challenges. The validator belongs to the view, so waiting
// in one channel does not hold up another. On refusal the remaining time is shown, and the next
// accepted send clears it.
bool UIChatChannel::PassRateLimit() {
    Text* wait = waitText.Get();
    if (!mChatTimeValidator.IsCanSendNextMsg()) {
        if (wait) wait->SetText(Localized("msg_chat_wait_x", mChatTimeValidator.WaitingTimeForNextMsg()));
        return false;
    }
    if (wait) wait->SetText("");
    return true;
}

void UIChatChannel::SendOnEnterOrClick(const std::string& emotionCode) {
    InputField* in = InputFieldChat.Get();
    // The empty check comes before the rate limit, so pressing Enter in an empty field does
    // nothing and brings up no waiting message.
    if (emotionCode.empty() && (!in || in->text.empty())) return;
    if (!PassRateLimit()) return;
    if (channelType == ChannelType::Individual) SendPrivateMessage(emotionCode);
    else SendPublishMessage(emotionCode);
    // Reached only after a send, so text refused by the rate limit stays in the field for another
    // try. Sending an emotion leaves half-typed text alone.
    if (emotionCode.empty() && in) in->SetTextWithoutNotify("");
}

// Publishes without adding a row; the player's own line appears when the post comes back through
// OnGetMessages. The social id is added to a copy, and only for a logged-in player.
void UIChatChannel::Post(const MessageData& message) {
    MessageData m = message;
    if (SocialNetwork::Current().IsLoggedIn()) m.fbId = SocialNetwork::Current().Me().id;
    ChatService::Current().Publish(channelInfo.id, m);
}

void UIChatChannel::SendPublishMessage(const std::string& emotionCode) {
    std::string text = emotionCode.empty() ? GetCutChatMsg(InputFieldChat ? InputFieldChat->text : "") : emotionCode;
    Post(MessageData(MessageCmd::Chat, text));
}

void UIChatChannel::SendPrivateMessage(const std::string& emotionCode) { SendPublishMessage(emotionCode); }

void UIChatChannel::ClickRaisePWMEvent() {
    PlayClickSound();
    Ref<UIChatChannel> self(this);
    // Runs when the player confirms a stake, which may be after the channel was destroyed, hence
    // the Ref. The stake is checked before the rate limit, so a player who cannot afford it sees
    // that message and not the waiting one.
    PWMModePopup::Show([self](int bet, BetType betType) {
        UIChatChannel* channel = self.Get();
        if (!channel) return;
        // A challenge offers only a stake the player holds.
        bool enough = betType == BetType::Crystal ? GoldInapp::CheckCrystal(bet) : GoldInapp::CheckGold(bet);
        if (!enough) {
            UIPlayWithMeItem::ShowNotEnough(betType);
            return;
        }
        if (!channel->PassRateLimit()) return;
        PWMData data = PWMData::Create(bet, betType, ItemManager::combatPower, Prefs::GetInt("Level", 1));
        // The challenge travels as JSON in the message content, and PWMData::Parse in
        // AddNewMessage reads it back on arrival.
        channel->SendPWMMessage(MessageData(MessageCmd::RaisePWM, data.ToJson()));
    });
}

void UIChatChannel::SendPWMMessage(const MessageData& message) { Post(message); }
