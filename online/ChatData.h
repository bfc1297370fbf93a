#pragma once
// The chat's plain records: who speaks (a 10-character chat id followed by the nickname is the
// sender text), the channel, a message as JSON, a presence update, and the rate limiter of one
// channel. The chat service that carries them is not part of this version.
#include <any>
#include <optional>
#include <string>
#include <string_view>

struct ChatUserData {
    static constexpr size_t ID_LENGTH = 10;
    static constexpr const char* PREF_CHAT_ID = "chatId";

    std::string id;
    std::string name;
    std::string fbId;
    int status = 0;

    const std::string& Nickname() const { return name; }
    std::string SenderID() const { return id + name; }
    bool IsSameUser(const ChatUserData& other) const { return id == other.id; }
    bool IsHaveAvatar() const { return !fbId.empty(); }

    // The local participant: the chat id kept under "chatId" (made once), and the nickname.
    static ChatUserData Create(const std::string& name);
    // A sender text: the first ten characters are the id, the rest the nickname. A text shorter
    // than an id is no sender; it is refused in the log.
    static std::optional<ChatUserData> Parse(std::string_view sender);
};

struct ChannelData {
    std::string id;
    std::string channelName;
    std::string fbId;

    std::string ToChannelInfo() const { return id + channelName; }
    bool IsSameChannel(const ChannelData& other) const { return id == other.id; }
    static std::optional<ChannelData> Parse(std::string_view channelInfo);
    // The private channel with that participant.
    static ChannelData Parse(const ChatUserData& userInfo) { return {userInfo.id, userInfo.name, userInfo.fbId}; }
};

enum class MessageCmd { FriendRequest = 0, UnFriends = 1, RaisePWM = 2, JointPWM = 3, CancelPWM = 4, Chat = 5 };

struct MessageData {
    MessageCmd cmd = MessageCmd::Chat;
    std::string content;
    std::optional<std::string> fbId; // written as null when not set

    MessageData() = default;
    MessageData(MessageCmd cmd_, std::string content_) : cmd(cmd_), content(std::move(content_)) {}

    // {"cmd": "JointPWM", "content": ..., "fbId": ...}
    std::string ToMessage() const;
    // Text that is not such a record, or names a kind of message the game does not know, is
    // refused in the log.
    static std::optional<MessageData> Parse(const std::string& message);
};

std::string_view ToString(MessageCmd cmd);
std::optional<MessageCmd> MessageCmdFromName(std::string_view name);

struct StatusData {
    ChatUserData user;
    int status = 0;
    bool gotMessage = false;
    std::any message;

    StatusData(std::string_view sender, int status_, bool gotMessage_, std::any message_);
    // "Online", "Away", ...; "Offline" for 0 and any value the chat does not name.
    std::string GetReadableStatus() const;
};

// A row of a participant list.
struct ChatterItem {
    std::string nickName;
    std::string onlineStatus;
};

// The message rate of one channel: at most 6 messages a minute and 21 in ten minutes, 5 s apart.
// Times are real seconds since the game started, whatever the game's time scale.
class ChatTimeValidator {
public:
    static constexpr int oneMinuteMsgLimit = 5;
    static constexpr int tenMinutesMsgLimit = 20;
    static constexpr int twoMsgsTimeLimit = 5;

    // Allows one message and counts it, or refuses and says how long to wait.
    bool IsCanSendNextMsg();
    bool IsCanSendNextMsg(float now);
    void Reset();
    int WaitingTimeForNextMsg() const { return waitingTimeForNextMsg; }

private:
    int oneMinuteSendCount = 0;
    float oneMinuteLastTime = 0;
    int tenMinutesSendCount = 0;
    float tenMinutesLastTime = 0;
    float twoTimeLastSend = 0;
    int waitingTimeForNextMsg = 0;
};
