#pragma once
// The scene's bus of named events through which the chat screens, the friend list and the arena
// tell each other what happened. Listeners are called in the order they were added; an event
// nobody listens to does nothing.
#include "core/Singleton.h"

#include "engine/Event.h"

#include <any>
#include <map>

enum class EventName {
    RemainFriendRequestEvent = 0,
    DeleteChatConversationEvent = 1,
    ChatClickEvent = 2,
    FriendStatusUpdateEvent = 3,
    AcceptFriendRequestEvent = 4,
    AcceptFriendRequestSucessEvent = 5,
    DenyFriendRequestEvent = 6,
    AddFriendEvent = 7,
    AddFriendSuccessEvent = 8,
    JointPWMEvent = 9,
    ActivePrivateChannel = 10,
    UnfriendEvent = 11,
    JoinArena = 12,
};

class EventManager : public Singleton<EventManager> {
public:
    using Listener = std::function<void(const std::any&)>;

    // The listener belongs to its receiver: it is dropped when the receiver dies, and removing
    // the receiver's listener of an event removes it.
    static void AddListener(EventName eventName, Listener listener, const engine::Object* receiver);
    static void RemoveListener(EventName eventName, const engine::Object* receiver);
    static void TriggerEvent(EventName eventName, const std::any& param = {});

    bool WantsUpdate() const override { return false; }

private:
    std::map<EventName, engine::Event<const std::any&>> events_;
};
