#pragma once
// The chat panel's friends tab: a row for each friend (presence, chat, unfriend) and for each
// friend request (accept, deny), newest on top, over a note when there are none. The rows come from
// the chat service; the player's answers go back to it, and its answers come back as events of the
// scene's bus.
#include "online/ChatData.h"
#include "online/ChatRows.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <any>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
class Toggle;
} // namespace engine

// A friend's row: the picture, the name, the presence.
class UIFriendItem : public UIChatUser {
public:
    engine::Ref<engine::Image> avarta;
    engine::Ref<engine::Text> nickNameText;
    engine::Ref<engine::RectTransform> rectTransform;
    std::string nickname;

    void SetData(const ChatUserData& user);
    void MovetToTop();
    void OnUnfriendClick();
    void OnChatClick();
    void OnPlayWithMeClick() {}

    void OnEnable() override;
    void OnDisable() override;
};

// A friend request's row: the asker's picture and name, accept and deny.
class UIFriendRequestItem : public UIChatUser {
public:
    engine::Ref<engine::Image> avarta;
    engine::Ref<engine::Text> nickNameText;
    engine::Ref<engine::RectTransform> rectTransform;

    void SetData(const ChatUserData& user);
    void MovetToTop();
    void OAddFriendClick();
    void OnRemoveFriendClick();
};

class UIFriendManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> friendText;
    engine::TemplateRef friendItemTemplate;
    engine::TemplateRef friendRequestTemplate;
    engine::Ref<engine::RectTransform> friendListContent;
    // The tab that brings the friends in front of the channels.
    engine::Ref<engine::Toggle> tabToggle;
    std::vector<engine::Ref<UIFriendItem>> friendList;
    std::vector<engine::Ref<UIFriendRequestItem>> friendRequestList;
    int friendRequestCount = 0;

    // The tab made last.
    static UIFriendManager* Existing() { return instance_.Get(); }

    void InstanceAllFriendList(const std::vector<ChatUserData>& list);
    UIFriendItem* InstanceFriendItem(const ChatUserData& newFriend);
    void OnFriendRequestEvent(const ChatUserData& friend_);
    void OnDenyFriendEvent(const std::any& user);
    void RemoveFriendRequest(const std::any& user);
    void OnUnfriendEvent(const std::any& itemObj);
    void OnFriendStatusUpdate(const StatusData& data);
    void CheckHideFriendStatus();
    void OnAddFriendEvent(const std::any&) {}
    void OnAcceptFriendEvent(const std::any&) {}

    // Fills the tab from the chat service the first time, and tells the badges the open requests.
    void Load();
    // A FriendRequest or UnFriends post: a request, the answer to the player's own, or a friend who left.
    void OnFriendMessage(const ChatUserData& sender, const MessageData& message);

    void OnCreate() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DelayCheckHideFriendStatus();
    UIFriendItem* FriendRow(const std::string& id) const;
    UIFriendRequestItem* RequestRow(const std::string& id) const;
    // A new friend's row, with the presence the service knows.
    void AddFriend(const ChatUserData& user);
    void Answer(bool accept, const std::any& user);
    void TellRequestCount();

    bool loaded_ = false;
    engine::RoutineHandle check_;
    static inline engine::Ref<UIFriendManager> instance_;
    static inline engine::StaticReset statics_{instance_};
};
