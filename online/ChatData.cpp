/*
 * Turns the chat's records into the text that travels and back, and paces how fast one channel may
 * send. Sender and channel texts are cut at a fixed id length, while messages are JSON objects
 * whose kind goes by name. Text that can't be read is logged and comes back as an empty optional,
 * so callers must test the result. The rate limiter keeps two counting windows and a minimum gap,
 * and counts a message only after all three have let it through.
 */
#include "online/ChatData.h"

#include "core/StringUtils.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"

#include <array>

using engine::Json;

ChatUserData ChatUserData::Create(const std::string& name) {
    std::string id = engine::Prefs::GetString(PREF_CHAT_ID, "");
    if (id.empty()) {
        // Made at exactly ID_LENGTH characters, because Parse later finds the nickname by cutting
        // the sender text at that length.
        id = StringUtils::RandomString(static_cast<int>(ID_LENGTH));
        engine::Prefs::SetString(PREF_CHAT_ID, id);
    }
    return {id, name, "", 0};
}

// With an id of 10 characters, "0123456789Bob" gives id "0123456789" and name "Bob". A text of
// exactly 10 characters is accepted with an empty name.
std::optional<ChatUserData> ChatUserData::Parse(std::string_view sender) {
    if (sender.size() < ID_LENGTH) {
        engine::Log::Error("chat sender '{}' is shorter than a chat id; ignored", sender);
        return std::nullopt;
    }
    return ChatUserData{std::string(sender.substr(0, ID_LENGTH)), std::string(sender.substr(ID_LENGTH)), "", 0};
}

std::optional<ChannelData> ChannelData::Parse(std::string_view channelInfo) {
    if (channelInfo.size() < ChatUserData::ID_LENGTH) {
        engine::Log::Error("chat channel '{}' is shorter than a channel id; ignored", channelInfo);
        return std::nullopt;
    }
    return ChannelData{std::string(channelInfo.substr(0, ChatUserData::ID_LENGTH)),
                       std::string(channelInfo.substr(ChatUserData::ID_LENGTH)), ""};
}

namespace {
// Indexed by the value of MessageCmd, so the order here must follow the enum. The spellings are
// also what Parse matches in received messages.
constexpr std::array<std::string_view, 6> CMD_NAMES{"FriendRequest", "UnFriends", "RaisePWM", "JointPWM", "CancelPWM", "Chat"};
}

std::string_view ToString(MessageCmd cmd) {
    auto i = static_cast<size_t>(cmd);
    return i < CMD_NAMES.size() ? CMD_NAMES[i] : "Chat";
}

std::optional<MessageCmd> MessageCmdFromName(std::string_view name) {
    for (size_t i = 0; i < CMD_NAMES.size(); ++i)
        if (CMD_NAMES[i] == name) return static_cast<MessageCmd>(i);
    return std::nullopt;
}

std::string MessageData::ToMessage() const {
    Json j{{"cmd", ToString(cmd)}, {"content", content}, {"fbId", nullptr}};
    if (fbId) j["fbId"] = *fbId;
    return j.dump();
}

std::optional<MessageData> MessageData::Parse(const std::string& message) {
    // The last argument turns parse exceptions off: malformed text yields a discarded value, which
    // fails the is_object test below.
    Json j = Json::parse(message, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Error("chat message is not a message record; ignored");
        return std::nullopt;
    }
    try {
        std::string name = engine::data::Require<std::string>(j, "cmd");
        auto cmd = MessageCmdFromName(name);
        if (!cmd) {
            engine::Log::Error("chat message of unknown kind '{}'; ignored", name);
            return std::nullopt;
        }
        MessageData m(*cmd, engine::data::Get<std::string>(j, "content", ""));
        m.fbId = engine::data::Find<std::string>(j, "fbId");
        return m;
    } catch (const engine::DataError& e) {
        engine::Log::Error("chat message: field '{}': {}; ignored", e.key, e.what());
        return std::nullopt;
    }
}

StatusData::StatusData(std::string_view sender, int status_, bool gotMessage_, std::any message_)
    : status(status_), gotMessage(gotMessage_), message(std::move(message_)) {
    // A sender that is too short leaves user at its defaults, with an empty id; the status and
    // message are kept all the same.
    if (auto u = ChatUserData::Parse(sender)) user = *u;
}

std::string StatusData::GetReadableStatus() const {
    switch (status) {
    case 1: return "Invisible";
    case 2: return "Online";
    case 3: return "Away";
    case 4: return "Do not disturb";
    case 5: return "Looking For Game/Group";
    case 6: return "Playing";
    default: return "Offline";
    }
}

bool ChatTimeValidator::IsCanSendNextMsg() { return IsCanSendNextMsg(engine::Time::realTime()); }

bool ChatTimeValidator::IsCanSendNextMsg(float now) {
    // A window restarts at the first check after it ran out, and refuses only once its count is
    // already above its limit.
    auto window = [&](int& count, float& start, float span, int limit) {
        if (now - start >= span) {
            count = 0;
            start = now;
            return true;
        }
        if (count > limit) {
            // The fraction is dropped: a 60 s window begun at 100 and checked at 130.5 leaves
            // 29.5, reported as 29.
            waitingTimeForNextMsg = static_cast<int>(start + span - now);
            return false;
        }
        return true;
    };
    if (!window(tenMinutesSendCount, tenMinutesLastTime, 600, tenMinutesMsgLimit)) return false;
    if (!window(oneMinuteSendCount, oneMinuteLastTime, 60, oneMinuteMsgLimit)) return false;
    if (now - twoTimeLastSend < static_cast<float>(twoMsgsTimeLimit)) {
        waitingTimeForNextMsg = static_cast<int>(twoTimeLastSend + static_cast<float>(twoMsgsTimeLimit) - now);
        return false;
    }
    // Reached only when no check refused, so a refused attempt neither uses up the counts nor
    // pushes back the 5 s gap.
    twoTimeLastSend = now;
    ++oneMinuteSendCount;
    ++tenMinutesSendCount;
    return true;
}

void ChatTimeValidator::Reset() {
    oneMinuteSendCount = 0;
    tenMinutesSendCount = 0;
    oneMinuteLastTime = 0;
    tenMinutesLastTime = 0;
    twoTimeLastSend = 0;
}
