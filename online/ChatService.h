#pragma once
// The chat service as the game sees it: public channels (world, league, room), private
// conversations, and the posts they carry. Every post, the player's own included, reaches the
// screens the way the service hands it back. The local service (online/LocalChatService) is the
// one in use unless another is installed; a networked one can stand behind the same calls.
#include "online/ChatData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}

// One message as the service carries it. For a private message the channel is the other
// participant's chat id, seen from this player's side.
struct ChatPost {
    std::string channelId;
    ChatUserData sender;
    MessageData message;
};

class IChatService {
public:
    // The most messages a channel's history hands back.
    static constexpr size_t HISTORY = 50;

    virtual ~IChatService() = default;

    // Connects under the participant; connecting again under another name renames the player.
    virtual void Connect(const ChatUserData& me) = 0;
    virtual bool IsConnected() const = 0;
    virtual const ChatUserData& Me() const = 0;
    // The public channels in tab order: world, league, room.
    virtual std::vector<ChannelData> PublicChannels() const = 0;
    // Sends to a public channel or, by a participant's chat id, to that participant. The post comes
    // back to the listeners as the service carries it; a post the service refuses never does.
    virtual bool Publish(const std::string& channelId, const MessageData& message) = 0;
    // What a channel holds, oldest first.
    virtual std::vector<ChatPost> History(const std::string& channelId) const = 0;
    // Hears every post that arrives; the listener belongs to its owner and goes with it.
    virtual void Listen(std::function<void(const ChatPost&)> listener, const engine::Object* owner) = 0;
    // Hears the friends' presence as it changes; the listener belongs to its owner as above.
    virtual void ListenStatus(std::function<void(const StatusData&)> listener, const engine::Object* owner) = 0;
    // Stops both kinds of listener of that owner.
    virtual void StopListening(const engine::Object* owner) = 0;

    // The player's friends with their presence, and who asks to become one, oldest first. A
    // request arrives as a FriendRequest post of the asker's; the answer to the player's own
    // request is such a post too, from someone who is a friend by then.
    virtual std::vector<ChatUserData> Friends() const = 0;
    virtual std::vector<ChatUserData> FriendRequests() const = 0;
    virtual bool IsFriend(const std::string& id) const = 0;
    // Each answers false, changing nothing, when the participant is not in that state.
    virtual bool AcceptFriendRequest(const std::string& id) = 0;
    virtual bool DenyFriendRequest(const std::string& id) = 0;
    virtual bool SendFriendRequest(const std::string& id) = 0;
    virtual bool Unfriend(const std::string& id) = 0;
};

namespace ChatService {
// The service in use: the local one unless another was installed.
IChatService& Current();
// Puts another service in place (null: the local one again).
void Install(std::unique_ptr<IChatService> service);
} // namespace ChatService
