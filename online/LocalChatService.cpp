/*
 * Plays a whole chat inside the game, with computer players who talk, answer, issue challenges and
 * ask for friendship. Connect comes first, as it creates those players and the opening state.
 * Publish and SendFriendRequest only queue posts through Later; Update advances the clock and
 * passes due posts to Deliver, which updates the history or the friend lists and then calls the
 * listeners. The friend, request and asked lists hold ids only, which are looked up among the
 * computer players when needed.
 */
#include "online/LocalChatService.h"

#include "core/LocalizationManager.h"
#include "core/StringUtils.h"
#include "online/ChatEmotions.h"
#include "online/LocalRoomService.h"
#include "online/PWMData.h"
#include "online/PvPRecords.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <utility>

namespace {

std::unique_ptr<IChatService> installed;
// Dropping the installed service makes Current fall back to the local one.
engine::StaticReset installedReset{engine::StaticReset::Custom, [] { installed.reset(); }};

// The stakes computer players offer, as the challenge popup's buttons do.
struct Stake {
    int bet;
    BetType type;
};
// Each entry is equally likely, so one challenge in five is for crystals.
constexpr std::array<Stake, 5> STAKES{{{1000, BetType::Gold}, {3000, BetType::Gold}, {10000, BetType::Gold}, {20000, BetType::Gold}, {4, BetType::Crystal}}};

enum Kind { Line = 0, Emotion = 1, Challenge = 2 };

} // namespace

// The reference lasts only as long as the installed service, so callers should ask again instead
// of keeping it.
IChatService& ChatService::Current() {
    if (installed) return *installed;
    return *LocalChatService::Instance();
}

// Takes ownership and destroys the service installed before. A null pointer brings the local
// service back.
void ChatService::Install(std::unique_ptr<IChatService> service) { installed = std::move(service); }

std::vector<ChannelData> LocalChatService::PublicChannels() const {
    return {{WORLD_CHANNEL, "World", ""}, {LEAGUE_CHANNEL, "League", ""}, {ROOM_CHANNEL, "Room", ""}};
}

bool LocalChatService::IsPublic(const std::string& channelId) const {
    return channelId == WORLD_CHANNEL || channelId == LEAGUE_CHANNEL || channelId == ROOM_CHANNEL;
}

// The pointer leads into computers_ and dies when MakeComputers refills that list; an unknown id
// gives null.
const ChatUserData* LocalChatService::Computer(const std::string& id) const {
    for (const ChatUserData& c : computers_)
        if (c.id == id) return &c;
    return nullptr;
}

ChatUserData* LocalChatService::Computer(const std::string& id) {
    // as_const selects the const overload; without it this method would call itself forever.
    // Casting const away is allowed because this object is not const here.
    return const_cast<ChatUserData*>(std::as_const(*this).Computer(id));
}

bool LocalChatService::Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Returns copies in the order of the ids. An id without a computer player is skipped, so the
// result can be shorter than the list.
std::vector<ChatUserData> LocalChatService::Ids(const std::vector<std::string>& ids) const {
    std::vector<ChatUserData> users;
    for (const std::string& id : ids)
        if (const ChatUserData* c = Computer(id)) users.push_back(*c);
    return users;
}

// Needs me_ to be set already, since the new ids are compared with the player's.
void LocalChatService::MakeComputers() {
    random_.InitState(engine::Random::Shared().NextUInt());
    computers_.clear();
    int baseCp = ItemManager::combatPower > 0 ? ItemManager::combatPower : 40000;
    for (int i = 0; i < COMPUTER_PLAYERS; ++i) {
        ChatUserData c;
        // Every participant has an id of its own, the player's among them.
        while (c.id.empty() || c.id == me_.id || Computer(c.id)) {
            c.id.clear();
            for (size_t k = 0; k < ChatUserData::ID_LENGTH; ++k) c.id += StringUtils::ALPHABET[random_.Range(0, 50)];
        }
        c.name = LocalRoomService::ComputerName(random_);
        // The local social network draws the pictures of its computer players.
        c.fbId = fmt::format("npc{:02}", i + 1);
        c.status = random_.Range(2, 7);
        computerLevel_[c.id] = random_.Range(5, 69);
        // Power is spread around the player's own and cut at zero: a player with 20000 meets
        // opponents from 0 to 50000.
        computerCp_[c.id] = std::max(0, baseCp + random_.Range(-30000, 30001));
        computers_.push_back(std::move(c));
    }
}

void LocalChatService::Connect(const ChatUserData& me) {
    if (me.id.size() != ChatUserData::ID_LENGTH) {
        engine::Log::Error("chat: the id '{}' is no chat id; not connected", me.id);
        return;
    }
    // A repeated Connect gets this far and refreshes the player's data, but keeps the computer
    // players, friends and history.
    me_ = me;
    if (connected_) return;
    connected_ = true;
    MakeComputers();
    clock_ = 0;
    // The first talk and the first request come after half to one minimum gap, sooner than the
    // later ones.
    nextTalk_ = random_.Range(MIN_TALK_GAP * 0.5f, MIN_TALK_GAP);
    nextRequest_ = random_.Range(MIN_REQUEST_GAP * 0.5f, MIN_REQUEST_GAP);
    nextStatus_ = random_.Range(MIN_STATUS_GAP, MAX_STATUS_GAP);
    // The player made friends before, and someone asked while the player was away.
    friends_.clear();
    requests_.clear();
    asked_.clear();
    // The first computers become friends and the next ones open requests, so nobody starts in both
    // lists.
    for (int i = 0; i < FIRST_FRIENDS + FIRST_REQUESTS && i < COMPUTER_PLAYERS; ++i)
        (i < FIRST_FRIENDS ? friends_ : requests_).push_back(computers_[static_cast<size_t>(i)].id);
    // The channels were talking before the player came.
    for (const ChannelData& channel : PublicChannels())
        for (int i = 0, n = random_.Range(3, 6); i < n; ++i) {
            const ChatUserData& who = computers_[static_cast<size_t>(random_.Range(0, COMPUTER_PLAYERS))];
            ChatPost post = ComputerPost(who, channel.id, random_.Range(0, 6) == 0 ? Emotion : Line);
            // The list is looked up before the post is moved away, because the key is read from
            // the post. These posts go straight into the history, and no listener hears them.
            auto& h = history_[post.channelId];
            h.push_back(std::move(post));
        }
}

ChatPost LocalChatService::ComputerPost(const ChatUserData& who, const std::string& channelId, int kind) {
    MessageData m;
    if (kind == Challenge) {
        const Stake& s = STAKES[static_cast<size_t>(random_.Range(0, static_cast<int>(STAKES.size())))];
        m = MessageData(MessageCmd::RaisePWM, PWMData::Create(s.bet, s.type, computerCp_[who.id], computerLevel_[who.id]).ToJson());
    } else if (kind == Emotion) {
        m = MessageData(MessageCmd::Chat, std::string(ChatEmotions::CODES[static_cast<size_t>(random_.Range(0, static_cast<int>(ChatEmotions::CODES.size())))]));
    } else {
        m = MessageData(MessageCmd::Chat, Localized(fmt::format("txt_chat_line_{}", random_.Range(1, TALK_LINES + 1))));
    }
    // Set after the branches, as each of them replaces the whole message.
    m.fbId = who.fbId;
    return {channelId, who, std::move(m)};
}

// True means the message was queued, not that it has been delivered. A channel is either a public
// one or the id of a computer player, which makes the message private.
bool LocalChatService::Publish(const std::string& channelId, const MessageData& message) {
    if (!connected_) {
        engine::Log::Error("chat: a message was sent before connecting; dropped");
        return false;
    }
    const ChatUserData* other = Computer(channelId);
    if (!IsPublic(channelId) && !other) {
        engine::Log::Error("chat: no channel or participant '{}'; the message was dropped", channelId);
        return false;
    }
    if (message.content.empty()) return false;
    ChatPost post{channelId, me_, message};
    post.message.content = FirstCharacters(message.content, MAX_CONTENT);
    // The player's own message also takes the queue, so it reaches the history and the listeners
    // only once Update finds it due.
    Later(ECHO_SECONDS, post);
    // The computer players answer: a private message, or a challenge one of them accepts.
    float answer = random_.Range(MIN_ANSWER, MAX_ANSWER);
    // Plain chat is answered in private channels only; in a public channel it gets no direct
    // reply.
    if (other && message.cmd == MessageCmd::Chat) {
        Later(answer, ComputerPost(*other, channelId, Line));
    } else if (message.cmd == MessageCmd::RaisePWM && PWMData::Parse(message.content)) {
        // A private challenge is taken by the player it was sent to, a public one by a computer
        // player drawn at random.
        const ChatUserData& taker = other ? *other : computers_[static_cast<size_t>(random_.Range(0, COMPUTER_PLAYERS))];
        MessageData join(MessageCmd::JointPWM, post.message.content);
        join.fbId = taker.fbId;
        Later(answer, {channelId, taker, std::move(join)});
    }
    return true;
}

std::vector<ChatPost> LocalChatService::History(const std::string& channelId) const {
    // find is used because operator[] would add an empty history for an unknown channel, which a
    // const method cannot do.
    auto it = history_.find(channelId);
    if (it == history_.end()) return {};
    return {it->second.begin(), it->second.end()};
}

void LocalChatService::Listen(std::function<void(const ChatPost&)> listener, const engine::Object* owner) {
    listeners_.Add(std::move(listener), owner);
}

void LocalChatService::ListenStatus(std::function<void(const StatusData&)> listener, const engine::Object* owner) {
    statusListeners_.Add(std::move(listener), owner);
}

// Removes the owner from both lists, so one call undoes Listen and ListenStatus alike.
void LocalChatService::StopListening(const engine::Object* owner) {
    listeners_.RemoveOwner(owner);
    statusListeners_.RemoveOwner(owner);
}

// ------------------------------------------------------------------------------------ friends

std::vector<ChatUserData> LocalChatService::Friends() const { return Ids(friends_); }

std::vector<ChatUserData> LocalChatService::FriendRequests() const { return Ids(requests_); }

bool LocalChatService::IsFriend(const std::string& id) const { return Has(friends_, id); }

bool LocalChatService::AcceptFriendRequest(const std::string& id) {
    // Only an open request can be accepted, so a second call for the same id returns false and
    // adds no duplicate friend.
    if (!Has(requests_, id)) return false;
    std::erase(requests_, id);
    friends_.push_back(id);
    return true;
}

bool LocalChatService::DenyFriendRequest(const std::string& id) { return std::erase(requests_, id) > 0; }

bool LocalChatService::SendFriendRequest(const std::string& id) {
    const ChatUserData* other = Computer(id);
    if (!connected_ || !other || IsFriend(id) || Has(asked_, id)) return false;
    // The id stays here until the answer is delivered, which blocks a second request meanwhile.
    // The friendship itself starts in Deliver.
    asked_.push_back(id);
    MessageData yes(MessageCmd::FriendRequest, "");
    yes.fbId = other->fbId;
    Later(random_.Range(MIN_ANSWER, MAX_ANSWER), {id, *other, std::move(yes)});
    return true;
}

bool LocalChatService::Unfriend(const std::string& id) { return std::erase(friends_, id) > 0; }

bool LocalChatService::ComputerAsksFriendship() {
    // No new request is made while MAX_REQUESTS are open; accepting or denying one makes room.
    if (!connected_ || requests_.size() >= static_cast<size_t>(MAX_REQUESTS)) return false;
    std::vector<const ChatUserData*> strangers;
    for (const ChatUserData& c : computers_)
        if (!IsFriend(c.id) && !Has(requests_, c.id) && !Has(asked_, c.id)) strangers.push_back(&c);
    if (strangers.empty()) return false;
    const ChatUserData& who = *strangers[static_cast<size_t>(random_.Range(0, static_cast<int>(strangers.size())))];
    MessageData ask(MessageCmd::FriendRequest, "");
    ask.fbId = who.fbId;
    // Delivered at once, without the queue. The id is not in asked_, so Deliver files it as an
    // open request and not as an answer.
    Deliver({who.id, who, std::move(ask)});
    return true;
}

void LocalChatService::FriendChangesStatus() {
    if (friends_.empty()) return;
    ChatUserData* who = Computer(friends_[static_cast<size_t>(random_.Range(0, static_cast<int>(friends_.size())))]);
    if (!who) return;
    // Offline, online, away, busy, looking for a game, playing: never the same twice in a row.
    static constexpr std::array<int, 6> PRESENCE{0, 2, 3, 4, 5, 6};
    // The draw repeats until the status differs; it ends because PRESENCE holds six different
    // values.
    int status = who->status;
    while (status == who->status) status = PRESENCE[static_cast<size_t>(random_.Range(0, static_cast<int>(PRESENCE.size())))];
    // Stored before the listeners run, so a listener that calls Friends sees the new status.
    who->status = status;
    statusListeners_.Invoke(StatusData(who->SenderID(), status, false, {}));
}

// Due times count on clock_, which only Update moves: a delay of 0.5 queued at 12.0 falls due at
// 12.5.
void LocalChatService::Later(float seconds, ChatPost post) { pending_.push_back({clock_ + seconds, std::move(post)}); }

void LocalChatService::Deliver(const ChatPost& post) {
    // A computer player's friend request, or the answer to the player's own.
    if (post.message.cmd == MessageCmd::FriendRequest && Computer(post.sender.id)) {
        const std::string& id = post.sender.id;
        // The same command serves as question and answer, and asked_ tells them apart. The player
        // may have accepted that person's own request while waiting, hence the erase from
        // requests_ and the check against a double friend.
        if (Has(asked_, id)) {
            std::erase(asked_, id);
            std::erase(requests_, id);
            if (!IsFriend(id)) friends_.push_back(id);
        } else if (!IsFriend(id) && !Has(requests_, id)) {
            requests_.push_back(id);
        }
        listeners_.Invoke(post);
        // Friendship posts end here and never enter a channel's history.
        return;
    }
    auto& h = history_[post.channelId];
    // The new post goes in first, then the oldest are dropped until HISTORY remain.
    h.push_back(post);
    while (h.size() > HISTORY) h.pop_front();
    listeners_.Invoke(post);
}

void LocalChatService::ComputerTalks() {
    if (!connected_ || computers_.empty()) return;
    const ChatUserData& who = computers_[static_cast<size_t>(random_.Range(0, COMPUTER_PLAYERS))];
    int roll = random_.Range(0, 100);
    // Out of 100 rolls, 60 go to the world channel, 25 to the league and 15 to the room.
    const char* channel = roll < 60 ? WORLD_CHANNEL : roll < 85 ? LEAGUE_CHANNEL : ROOM_CHANNEL;
    int kind = random_.Range(0, 100);
    // 70 in 100 are lines, 18 emotions and 12 challenges.
    Deliver(ComputerPost(who, channel, kind < 70 ? Line : kind < 88 ? Emotion : Challenge));
}

void LocalChatService::Update() {
    if (!connected_) return;
    // Unscaled time keeps the chat running when the game's time scale is zero.
    clock_ += engine::Time::unscaledDeltaTime();
    // Posts come back in the order they were sent.
    while (!pending_.empty()) {
        // min_element returns the first of equal entries, so posts due at the same moment keep the
        // order in which they were queued.
        auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) { return a.at < b.at; });
        if (next->at > clock_) break;
        ChatPost post = std::move(next->post);
        // Taken out of the queue before delivery, because a listener may publish in turn and grow
        // pending_, which would invalidate the iterator. The loop searches afresh each round for
        // the same reason.
        pending_.erase(next);
        Deliver(post);
    }
    // Switches off unprompted activity only; the answers queued for the player have already been
    // handled above.
    if (!computerPlayersTalk) return;
    if (clock_ >= nextTalk_) {
        // The next time counts from now, not from the missed one: if talk was due at 10 and the
        // clock stands at 30, one post follows instead of a burst.
        nextTalk_ = clock_ + random_.Range(MIN_TALK_GAP, MAX_TALK_GAP);
        ComputerTalks();
    }
    if (clock_ >= nextRequest_) {
        nextRequest_ = clock_ + random_.Range(MIN_REQUEST_GAP, MAX_REQUEST_GAP);
        ComputerAsksFriendship();
    }
    if (clock_ >= nextStatus_) {
        nextStatus_ = clock_ + random_.Range(MIN_STATUS_GAP, MAX_STATUS_GAP);
        FriendChangesStatus();
    }
    if (!helloSent_ && clock_ >= PRIVATE_HELLO && !computers_.empty()) {
        helloSent_ = true;
        const ChatUserData& who = computers_[static_cast<size_t>(random_.Range(0, COMPUTER_PLAYERS))];
        // Using the sender's id as the channel makes this greeting a private message; helloSent_
        // keeps it to one.
        Deliver(ComputerPost(who, who.id, Line));
    }
}
