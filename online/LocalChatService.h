#pragma once
// The chat service of this machine. Its participants besides the player are computer players like
// the room service's opponents, drawn from the seeded generator: they talk now and then in the
// world, league and room channels (in the player's language), send an emotion or post a
// play-with-me challenge, answer a private message, and one of them accepts a challenge the player
// posts. The player's own posts pass the service's checks and come back a moment later, as a
// networked service would hand them back. A few of them are the player's friends, whose presence
// changes now and then; others ask to become friends now and then, and any of them answers the
// player's own request with yes.
#include "core/Singleton.h"
#include "online/ChatService.h"

#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/StaticReset.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class LocalChatService : public TSingleton<LocalChatService>, public IChatService {
public:
    static constexpr const char* WORLD_CHANNEL = "worldchat0";
    static constexpr const char* LEAGUE_CHANNEL = "leaguechat";
    static constexpr const char* ROOM_CHANNEL = "roomchat00";
    static constexpr int COMPUTER_PLAYERS = 10;
    // The longest message the service carries, in characters.
    static constexpr size_t MAX_CONTENT = 100;
    // Seconds until a post comes back.
    static constexpr float ECHO_SECONDS = 0.25f;
    // Seconds between the computer players' posts.
    static constexpr float MIN_TALK_GAP = 5, MAX_TALK_GAP = 12;
    // Seconds until a computer player accepts the player's challenge, or answers a private message.
    static constexpr float MIN_ANSWER = 2, MAX_ANSWER = 5;
    // Seconds after connecting until a computer player opens a private conversation.
    static constexpr float PRIVATE_HELLO = 20;
    static constexpr int TALK_LINES = 10;
    // The player's friends when connecting, and the requests already waiting.
    static constexpr int FIRST_FRIENDS = 3, FIRST_REQUESTS = 1;
    // Seconds between friend requests (at most MAX_REQUESTS wait at once), and between presence changes.
    static constexpr float MIN_REQUEST_GAP = 40, MAX_REQUEST_GAP = 90;
    static constexpr int MAX_REQUESTS = 3;
    static constexpr float MIN_STATUS_GAP = 15, MAX_STATUS_GAP = 35;

    // Whether the computer players talk by themselves (tests of the player's own posts turn it off).
    static inline bool computerPlayersTalk = true;
    static inline engine::StaticReset statics_{computerPlayersTalk};

    void Connect(const ChatUserData& me) override;
    bool IsConnected() const override { return connected_; }
    const ChatUserData& Me() const override { return me_; }
    std::vector<ChannelData> PublicChannels() const override;
    bool Publish(const std::string& channelId, const MessageData& message) override;
    std::vector<ChatPost> History(const std::string& channelId) const override;
    void Listen(std::function<void(const ChatPost&)> listener, const engine::Object* owner) override;
    void ListenStatus(std::function<void(const StatusData&)> listener, const engine::Object* owner) override;
    void StopListening(const engine::Object* owner) override;
    std::vector<ChatUserData> Friends() const override;
    std::vector<ChatUserData> FriendRequests() const override;
    bool IsFriend(const std::string& id) const override;
    bool AcceptFriendRequest(const std::string& id) override;
    bool DenyFriendRequest(const std::string& id) override;
    bool SendFriendRequest(const std::string& id) override;
    bool Unfriend(const std::string& id) override;

    const std::vector<ChatUserData>& ComputerPlayers() const { return computers_; }
    // One computer player's post on a public channel now (the talk of every few seconds).
    void ComputerTalks();
    // A computer player who is neither a friend nor asking yet asks now; false when none is left.
    bool ComputerAsksFriendship();
    // A friend's presence changes now.
    void FriendChangesStatus();

    void Update() override;

private:
    struct Pending {
        float at = 0;
        ChatPost post;
    };
    bool IsPublic(const std::string& channelId) const;
    const ChatUserData* Computer(const std::string& id) const;
    ChatUserData* Computer(const std::string& id);
    std::vector<ChatUserData> Ids(const std::vector<std::string>& ids) const;
    static bool Has(const std::vector<std::string>& ids, const std::string& id);
    void MakeComputers();
    void Deliver(const ChatPost& post);
    void Later(float seconds, ChatPost post);
    ChatPost ComputerPost(const ChatUserData& who, const std::string& channelId, int kind);

    bool connected_ = false;
    ChatUserData me_;
    std::vector<ChatUserData> computers_;
    std::map<std::string, int> computerLevel_, computerCp_;
    std::map<std::string, std::deque<ChatPost>> history_;
    std::vector<Pending> pending_;
    engine::Event<const ChatPost&> listeners_;
    engine::Event<const StatusData&> statusListeners_;
    // Chat ids, in the order they came.
    std::vector<std::string> friends_, requests_, asked_;
    engine::RandomGenerator random_;
    float clock_ = 0;
    float nextTalk_ = 0;
    float nextRequest_ = 0;
    float nextStatus_ = 0;
    bool helloSent_ = false;
};
