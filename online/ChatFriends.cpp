/*
 * Runs the friend tab: it builds rows for friends and for pending requests, and keeps them in step
 * with the chat service. A click on a row raises an event; the manager listens, tells the service,
 * then updates its lists and rows. In the other direction, the service's presence updates are
 * passed on as an event that enabled friend rows listen to, and OnFriendMessage applies what other
 * players did. Load has to run while the service is connected before those messages have any
 * effect. Whether the empty-list note shows is decided a moment after each change.
 */
#include "online/ChatFriends.h"

#include "online/ChatChannel.h"
#include "online/ChatService.h"
#include "online/EventManager.h"
#include "online/FBAvatarDownloader.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(UIFriendItem) {
    type.Base<UIChatUser>()
        .Field("avarta", &UIFriendItem::avarta)
        .Field("nickNameText", &UIFriendItem::nickNameText)
        .Field("rectTransform", &UIFriendItem::rectTransform)
        .Method("OnUnfriendClick", &UIFriendItem::OnUnfriendClick)
        .Method("OnChatClick", &UIFriendItem::OnChatClick)
        .Method("OnPlayWithMeClick", &UIFriendItem::OnPlayWithMeClick);
}

NR_COMPONENT(UIFriendRequestItem) {
    type.Base<UIChatUser>()
        .Field("avarta", &UIFriendRequestItem::avarta)
        .Field("nickNameText", &UIFriendRequestItem::nickNameText)
        .Field("rectTransform", &UIFriendRequestItem::rectTransform)
        .Method("OAddFriendClick", &UIFriendRequestItem::OAddFriendClick)
        .Method("OnRemoveFriendClick", &UIFriendRequestItem::OnRemoveFriendClick);
}

NR_COMPONENT(UIFriendManager) {
    type.Field("friendText", &UIFriendManager::friendText)
        .Field("friendItemTemplate", &UIFriendManager::friendItemTemplate)
        .Field("friendRequestTemplate", &UIFriendManager::friendRequestTemplate)
        .Field("friendListContent", &UIFriendManager::friendListContent)
        .Field("tabToggle", &UIFriendManager::tabToggle);
}

namespace {

// The pointer form of any_cast gives null for a payload of another type instead of throwing. The
// result points into the any, so it is valid only as long as that any lives.
const ChatUserData* UserOf(const std::any& user) { return std::any_cast<ChatUserData>(&user); }

void ShowAvatar(Image* picture, const ChatUserData& user) {
    if (picture && user.IsHaveAvatar()) FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(picture, user.fbId);
}

} // namespace

// ---------------------------------------------------------------------------------- the rows

void UIFriendItem::OnEnable() {
    // Registered with this as the key, which OnDisable uses to remove it. A disabled row therefore
    // misses presence changes, and UIFriendManager::Load sends them again.
    EventManager::AddListener(EventName::FriendStatusUpdateEvent, [this](const std::any& a) { OnFriendStatusUpdate(a); }, this);
}

void UIFriendItem::OnDisable() { EventManager::RemoveListener(EventName::FriendStatusUpdateEvent, this); }

void UIFriendItem::SetData(const ChatUserData& user) {
    // The whole record is kept because later clicks and the manager's lookups go by info.id.
    info = user;
    nickname = user.name;
    // Another player's name: the row's text reads no markup.
    if (Text* t = nickNameText.Get()) t->SetText(nickname);
    ShowAvatar(avarta.Get(), user);
}

void UIFriendItem::MovetToTop() { transform()->SetAsFirstSibling(); }

void UIFriendItem::OnUnfriendClick() {
    // The event must go out before the row is destroyed: it carries a raw pointer to this row, and
    // the manager reads info.id through it.
    EventManager::TriggerEvent(EventName::UnfriendEvent, this);
    World::Instance().DestroyImmediate(object());
}

void UIFriendItem::OnChatClick() {
    // The private channel takes the friend's id as its own, so the same friend leads to the same
    // channel id.
    if (UIChannelManager* channels = UIChannelManager::Existing()) channels->ShowOrCreatePrivateChannel(ChannelData::Parse(info));
}

void UIFriendRequestItem::SetData(const ChatUserData& user) {
    info = user;
    if (Text* t = nickNameText.Get()) t->SetText(user.name);
    ShowAvatar(avarta.Get(), user);
}

void UIFriendRequestItem::MovetToTop() {
    if (RectTransform* r = rectTransform.Get()) r->SetAnchoredPosition({0, 0});
    transform()->SetAsFirstSibling();
}

// Neither answer button removes the row itself; the manager's Answer does that once it has told
// the service.
void UIFriendRequestItem::OAddFriendClick() { EventManager::TriggerEvent(EventName::AcceptFriendRequestEvent, info); }

void UIFriendRequestItem::OnRemoveFriendClick() { EventManager::TriggerEvent(EventName::DenyFriendRequestEvent, info); }

// ----------------------------------------------------------------------------------- the tab

void UIFriendManager::OnCreate() {
    instance_ = this;
    // The player's answers go to the chat service; what it says back changes the rows.
    EventManager::AddListener(EventName::AcceptFriendRequestEvent, [this](const std::any& u) { Answer(true, u); }, this);
    EventManager::AddListener(EventName::DenyFriendRequestEvent, [this](const std::any& u) { Answer(false, u); }, this);
    EventManager::AddListener(EventName::UnfriendEvent, [this](const std::any& item) {
        // The service is told first, while the row is still alive to give its id; OnUnfriendEvent
        // after it only compares pointers.
        if (UIFriendItem* const* row = std::any_cast<UIFriendItem*>(&item); row && *row) ChatService::Current().Unfriend((*row)->info.id);
        OnUnfriendEvent(item);
    }, this);
    EventManager::AddListener(EventName::AddFriendEvent, [](const std::any& u) {
        if (const ChatUserData* user = UserOf(u)) ChatService::Current().SendFriendRequest(user->id);
    }, this);
    ChatService::Current().ListenStatus([this](const StatusData& data) { OnFriendStatusUpdate(data); }, this);
    if (Toggle* t = tabToggle.Get()) t->onValueChanged.AddListener([this](bool on) {
        if (on) transform()->SetAsLastSibling();
    }, this);
}

void UIFriendManager::OnDestroy() {
    ChatService::Current().StopListening(this);
    // Cleared only if it still points here, so a manager created later keeps its place.
    if (instance_.Get() == this) instance_ = nullptr;
}

void UIFriendManager::Load() {
    IChatService& service = ChatService::Current();
    // The lists are built once. If the service isn't connected yet, loaded_ stays false and a
    // later call tries again.
    if (!loaded_ && service.IsConnected()) {
        loaded_ = true;
        InstanceAllFriendList(service.Friends());
        for (const ChatUserData& asker : service.FriendRequests()) OnFriendRequestEvent(asker);
    }
    // Rows were away while the panel was hidden: the presence and the count as they are now.
    for (const ChatUserData& f : service.Friends()) OnFriendStatusUpdate(StatusData(f.SenderID(), f.status, false, {}));
    TellRequestCount();
}

void UIFriendManager::TellRequestCount() { EventManager::TriggerEvent(EventName::RemainFriendRequestEvent, friendRequestCount); }

UIFriendItem* UIFriendManager::InstanceFriendItem(const ChatUserData& newFriend) {
    SceneObject* go = MakeChatRow(friendItemTemplate, friendListContent.Get());
    UIFriendItem* row = go ? go->GetComponent<UIFriendItem>() : nullptr;
    // A template that yields no row, or one without the component, gives null, and nothing is
    // added to the list. Duplicates aren't checked here; AddFriend does that.
    if (!row) return nullptr;
    friendList.emplace_back(row);
    row->SetData(newFriend);
    row->MovetToTop();
    return row;
}

// Each row goes in at the top, so the list shows in reverse: friends A, B, C appear as C, B, A,
// with the objects named "2", "1", "0".
void UIFriendManager::InstanceAllFriendList(const std::vector<ChatUserData>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (UIFriendItem* row = InstanceFriendItem(list[i])) row->object()->SetName(std::to_string(i));
    CheckHideFriendStatus();
}

void UIFriendManager::OnFriendRequestEvent(const ChatUserData& friend_) {
    SceneObject* go = MakeChatRow(friendRequestTemplate, friendListContent.Get());
    UIFriendRequestItem* row = go ? go->GetComponent<UIFriendRequestItem>() : nullptr;
    if (!row) return;
    row->SetData(friend_);
    row->MovetToTop();
    friendRequestList.emplace_back(row);
    // Raised only once the row exists, so the count told to listeners matches the rows made.
    // Repeated requests are filtered by OnFriendMessage before they get here.
    ++friendRequestCount;
    CheckHideFriendStatus();
    TellRequestCount();
}

void UIFriendManager::OnDenyFriendEvent(const std::any& user) { RemoveFriendRequest(user); }

// Looks the row up by user id and does nothing if there is none, so a second removal for the same
// user doesn't lower the count again.
void UIFriendManager::RemoveFriendRequest(const std::any& user) {
    const ChatUserData* u = UserOf(user);
    if (!u) return;
    auto it = std::find_if(friendRequestList.begin(), friendRequestList.end(),
                           [u](const Ref<UIFriendRequestItem>& r) { return r && r->info.IsSameUser(*u); });
    if (it == friendRequestList.end()) return;
    // Destroyed before the erase, since the object is reached through the list entry.
    World::Instance().DestroyImmediate((*it)->object());
    friendRequestList.erase(it);
    friendRequestCount = std::max(0, friendRequestCount - 1);
    TellRequestCount();
    CheckHideFriendStatus();
}

void UIFriendManager::OnUnfriendEvent(const std::any& itemObj) {
    UIFriendItem* const* item = std::any_cast<UIFriendItem*>(&itemObj);
    if (!item) return;
    // Takes out the given row and also entries whose row is already gone. The row isn't destroyed
    // here; OnUnfriendClick does that after its event.
    std::erase_if(friendList, [item](const Ref<UIFriendItem>& r) { return !r || r.Get() == *item; });
    CheckHideFriendStatus();
}

void UIFriendManager::OnFriendStatusUpdate(const StatusData& data) { EventManager::TriggerEvent(EventName::FriendStatusUpdateEvent, data); }

void UIFriendManager::CheckHideFriendStatus() {
    // Restarting the one routine folds a burst of changes into a single check: changes at 0 s and
    // 0.1 s lead to one check at about 0.3 s.
    StopRoutine(check_);
    check_ = StartRoutine(DelayCheckHideFriendStatus());
}

Routine UIFriendManager::DelayCheckHideFriendStatus() {
    // The wait matters for unfriending: the check is requested while the clicked row still exists,
    // so counting at once would find 1 child for the last friend instead of 0.
    co_await WaitRealtime(0.2f);
    RectTransform* content = friendListContent.Get();
    // Friend rows and request rows share this parent, so a pending request alone is enough to hide
    // the note.
    if (SceneObject* note = friendText.Get()) note->SetActive(!content || content->transform()->childCount() == 0);
}

UIFriendItem* UIFriendManager::FriendRow(const std::string& id) const {
    for (const auto& r : friendList)
        if (r && r->info.id == id) return r.Get();
    return nullptr;
}

UIFriendRequestItem* UIFriendManager::RequestRow(const std::string& id) const {
    for (const auto& r : friendRequestList)
        if (r && r->info.id == id) return r.Get();
    return nullptr;
}

void UIFriendManager::AddFriend(const ChatUserData& user) {
    // A friend can be reported more than once, for instance by an accepted request and then by a
    // message; the second report changes nothing.
    if (FriendRow(user.id)) return;
    InstanceFriendItem(user);
    // A new row has heard no presence event yet, so the status the service holds now is sent out
    // once.
    for (const ChatUserData& f : ChatService::Current().Friends())
        if (f.IsSameUser(user)) OnFriendStatusUpdate(StatusData(f.SenderID(), f.status, false, {}));
    CheckHideFriendStatus();
}

void UIFriendManager::Answer(bool accept, const std::any& user) {
    const ChatUserData* u = UserOf(user);
    if (!u) {
        Log::Error("friends: an answer to a friend request without its asker");
        return;
    }
    // Copied because u points into the event's payload, while the record is still needed after the
    // request row is destroyed.
    ChatUserData asker = *u;
    IChatService& service = ChatService::Current();
    bool answered = accept ? service.AcceptFriendRequest(asker.id) : service.DenyFriendRequest(asker.id);
    if (!answered) Log::Warn("friends: the chat service holds no request from {}; the row goes", asker.id);
    // The row goes whatever the service said, so a stale request can't linger. Only an acceptance
    // the service confirmed goes on to add a friend and announce it.
    RemoveFriendRequest(asker);
    if (!accept || !answered) return;
    AddFriend(asker);
    EventManager::TriggerEvent(EventName::AcceptFriendRequestSucessEvent, asker);
}

void UIFriendManager::OnFriendMessage(const ChatUserData& sender, const MessageData& message) {
    // Ignored until Load has built the rows, which it does from the service's own lists.
    if (!loaded_) return;
    ChatUserData who = sender;
    // The sender record may lack the fbId the avatar is loaded by; the one in the message fills
    // the gap.
    if (who.fbId.empty()) who.fbId = message.fbId.value_or("");
    if (message.cmd == MessageCmd::UnFriends) {
        if (UIFriendItem* row = FriendRow(who.id)) {
            // The other player ended the friendship, so no click destroys this row: it is dropped
            // from the list and destroyed here.
            std::erase_if(friendList, [row](const Ref<UIFriendItem>& r) { return !r || r.Get() == row; });
            World::Instance().DestroyImmediate(row->object());
            CheckHideFriendStatus();
        }
        return;
    }
    if (message.cmd != MessageCmd::FriendRequest) return;
    // The same command carries both a new request and the answer to one; being a friend already in
    // the service tells them apart.
    if (ChatService::Current().IsFriend(who.id)) {
        // The answer to the player's own request.
        RemoveFriendRequest(who);
        AddFriend(who);
        EventManager::TriggerEvent(EventName::AddFriendSuccessEvent, who);
    } else if (!RequestRow(who.id)) {
        OnFriendRequestEvent(who);
    }
}
