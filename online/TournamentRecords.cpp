/*
 * Turns database maps into tournament records and back, and derives a day's windows from its
 * configuration. The TryGetDict readers go through Member, which treats a missing key and a null
 * value alike; a bad single value falls back to a default, while a broken sequence is reported as
 * nothing. Player rows use field tables shared by Parse and ToDictionary, whereas TournamentConfig
 * names its keys by hand in both directions. A parsed configuration feeds ParseList, which chains
 * the play, reward and wait periods into times of day.
 */
#include "online/TournamentRecords.h"

#include "core/CountDownClock.h"
#include "core/DateTimeUtils.h"
#include "core/RecordFields.h"

#include "engine/Format.h"
#include "engine/Log.h"

#include <cmath>

using engine::Json;

const char* EventStateName(EventState state) {
    switch (state) {
    case EventState::Ended: return "Ended";
    case EventState::OnGoing: return "OnGoing";
    case EventState::OnRewarding: return "OnRewarding";
    case EventState::Coming: return "Coming";
    }
    // Reached by a value outside the four enumerators, such as one cast from a number, so callers
    // get a printable name in that case too.
    return "Ended";
}

// ------------------------------------------------------------------------------------ map readers

namespace {

// The result points into the map itself, so it is good only while the map lives and is not
// changed. Null covers three cases: not an object, no such key, or a null value.
const Json* Member(const Json& map, const std::string& key) {
    if (!map.is_object()) return nullptr;
    auto it = map.find(key);
    if (it == map.end() || it->is_null()) return nullptr;
    return &*it;
}

// dump() would put quotes around a string, so strings are taken out directly; a number 12 becomes
// the text 12.
std::string TextOf(const Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// Numbers stored as text count too. A boolean, an object or an array gives nothing.
std::optional<double> NumberOf(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return engine::ParseDouble(v.get<std::string>());
    return std::nullopt;
}

} // namespace

std::string TourUtil::TryGetDictString(const Json& map, const std::string& key) {
    const Json* v = Member(map, key);
    return v ? TextOf(*v) : "";
}

// An integer is converted directly and gives 0 when NumberAs yields nothing; other values go
// through their text, so a quoted 12 reads as 12.
int TourUtil::TryGetDictInt(const Json& map, const std::string& key) {
    const Json* v = Member(map, key);
    if (!v) return 0;
    if (v->is_number_integer()) return engine::NumberAs<int>(*v).value_or(0);
    return engine::ParseInt32(TextOf(*v)).value_or(0);
}

float TourUtil::TryGetDictFloat(const Json& map, const std::string& key) {
    const Json* v = Member(map, key);
    if (!v) return 0;
    std::optional<double> n = NumberOf(*v);
    // Text can parse to infinity or NaN, and those read as 0 so that they do not spread through
    // later sums.
    return n && std::isfinite(*n) ? static_cast<float>(*n) : 0.0f;
}

// Besides a real boolean, only the texts true and True count. The number 1 becomes the text 1 and
// so reads as false.
bool TourUtil::TryGetDictBool(const Json& map, const std::string& key) {
    const Json* v = Member(map, key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    std::string t = TextOf(*v);
    return t == "true" || t == "True";
}

std::optional<std::vector<float>> TourUtil::TryGetDictFloats(const Json& map, const std::string& key) {
    const Json* v = Member(map, key);
    if (!v || !v->is_array()) return std::nullopt;
    std::vector<float> out;
    // An empty array passes through this loop and gives an empty list, which callers can tell from
    // nothing.
    for (const Json& e : *v) {
        std::optional<double> n = NumberOf(e);
        if (!n || !std::isfinite(*n)) {
            engine::Log::Error("tournament data: '{}' holds {}, which is no number; the list is not read", key, e.dump());
            return std::nullopt;
        }
        out.push_back(static_cast<float>(*n));
    }
    return out;
}

std::optional<std::vector<uint8_t>> TourUtil::TryGetDictBytes(const Json& map, const std::string& key) {
    const Json* v = Member(map, key);
    if (!v || !v->is_array()) return std::nullopt;
    std::vector<uint8_t> out;
    for (const Json& e : *v) {
        std::optional<double> n = NumberOf(e);
        // The range is tested before the cast, because converting an out-of-range double to a byte
        // is undefined. The floor test turns away fractions such as 12.5, and NaN as well, since
        // NaN is unequal to itself.
        if (!n || *n < 0 || *n > 255 || std::floor(*n) != *n) {
            engine::Log::Error("tournament data: '{}' holds {}, which is no byte; the list is not read", key, e.dump());
            return std::nullopt;
        }
        out.push_back(static_cast<uint8_t>(*n));
    }
    return out;
}

// The pointer refers to a part of the map passed in; the caller owns nothing and must keep the map
// alive while using it.
const Json* TourUtil::TryGetDictByDict(const Json& map, const std::string& key) {
    const Json* v = Member(map, key);
    return v && v->is_object() ? v : nullptr;
}

// ------------------------------------------------------------------------------------ the records

namespace {

// A row from the database: a missing field reads empty or 0, whatever the row held before.
struct LenientReader {
    void operator()(const Json& row, const char* key, std::string& value) const { value = TourUtil::TryGetDictString(row, key); }
    void operator()(const Json& row, const char* key, int& value) const { value = TourUtil::TryGetDictInt(row, key); }
};

// One table drives both reading and writing, so a key cannot differ between the two directions. It
// is built on first use and kept. A field of a type other than string or int would need that type
// in the template list and another overload in LenientReader.
const auto& PlayerFields() {
    static const auto fields = RecordFields<PlayerInfo, std::string, int>()
                                   .Field(TourConst::KEY_ID, &PlayerInfo::id)
                                   .Field(TourConst::KEY_NICKNAME, &PlayerInfo::nickname)
                                   .Field(TourConst::KEY_WAVE, &PlayerInfo::wave)
                                   .Field(TourConst::KEY_MATCH_TIME, &PlayerInfo::maTime);
    return fields;
}

// The match count is the board's to keep: read, never sent.
const auto& TopPlayerFields() {
    using Way = RecordFields<TopPlayerInfo, std::string, int>::Way;
    static const auto fields = RecordFields<TopPlayerInfo, std::string, int>()
                                   .Field(TourConst::KEY_ID, &TopPlayerInfo::id)
                                   .Field(TourConst::KEY_NICKNAME, &TopPlayerInfo::nickname)
                                   .Field(TourConst::KEY_SCORE, &TopPlayerInfo::score)
                                   .Field(TourConst::KEY_TOTAL_MATCHS, &TopPlayerInfo::totalMatchs, Way::ReadOnly);
    return fields;
}

// Negative when row ranks before other by the figure, the higher first; 1 against nothing. A row
// of another kind is an error and compares as equal.
template <class Row>
int HigherFirst(const Row& row, const UserBase* other, int Row::*figure, const char* kind) {
    if (!other) return 1;
    const auto* o = dynamic_cast<const Row*>(other);
    if (!o) {
        engine::Log::Error("Object is not a {}", kind);
        return 0;
    }
    // With wave 12 in this row and 9 in the other the result is -1, which puts 12 first in an
    // ascending sort. Comparing instead of subtracting avoids integer overflow.
    return o->*figure < row.*figure ? -1 : (o->*figure > row.*figure ? 1 : 0);
}

} // namespace

int PlayerInfo::CompareTo(const UserBase* other) const { return HigherFirst(*this, other, &PlayerInfo::wave, "PlayerInfo"); }

PlayerInfo& PlayerInfo::Parse(const Json& dictionary) {
    PlayerFields().Read(dictionary, *this, LenientReader{});
    return *this;
}

Json PlayerInfo::ToDictionary() const { return PlayerFields().Write(*this); }

int TopPlayerInfo::CompareTo(const UserBase* other) const { return HigherFirst(*this, other, &TopPlayerInfo::score, "TopPlayerInfo"); }

TopPlayerInfo& TopPlayerInfo::Parse(const Json& dictionary) {
    TopPlayerFields().Read(dictionary, *this, LenientReader{});
    return *this;
}

Json TopPlayerInfo::ToDictionary() const { return TopPlayerFields().Write(*this); }

std::optional<TournamentConfig> TournamentConfig::Parse(const Json& map) {
    TournamentConfig c;
    if (const Json* v = Member(map, TourConst::KEY_LEVEL)) {
        auto bytes = TourUtil::TryGetDictBytes(map, TourConst::KEY_LEVEL);
        // The reader gives nothing both for a broken array and for a value that is no array. Only
        // the broken array refuses the configuration; another kind of value leaves the level
        // empty.
        if (!bytes && v->is_array()) return std::nullopt;
        if (bytes) c.level = std::move(*bytes);
    }
    c.req = TourUtil::TryGetDictInt(map, TourConst::KEY_REQUIRE);
    c.bonusType = TourUtil::TryGetDictString(map, TourConst::KEY_BONUS_TYPE);
    c.date = TourUtil::TryGetDictString(map, TourConst::KEY_DATE);
    c.numTour = TourUtil::TryGetDictInt(map, TourConst::KEY_NUM_TOUR);
    c.startTime = TourUtil::TryGetDictString(map, TourConst::KEY_START_TIME);
    c.playDur = TourUtil::TryGetDictInt(map, TourConst::KEY_PLAY_DURATION);
    c.rewardDur = TourUtil::TryGetDictInt(map, TourConst::KEY_REWARD_DURATION);
    c.waitDur = TourUtil::TryGetDictInt(map, TourConst::KEY_WAIT_NEXT_DURATION);
    // A prize table that cannot be read is refused whole: a rank paid from half a table is worse
    // than a day without the tournament.
    for (auto [key, out] : {std::pair{TourConst::KEY_REWARD_PERCENTAGES, &c.rePercent}, std::pair{TourConst::KEY_REWARD_SCORES, &c.reScore}}) {
        const Json* v = Member(map, key);
        auto values = TourUtil::TryGetDictFloats(map, key);
        // Stricter than the level above: a value that is present but is no array refuses the
        // configuration as well. A missing or null key leaves the list empty.
        if (v && !values) return std::nullopt;
        if (values) *out = std::move(*values);
    }
    if (auto chests = TourUtil::TryGetDictFloats(map, TourConst::KEY_REWARD_CHESTS))
        for (float n : *chests) c.reChest.push_back(std::max(0, static_cast<int>(n)));
    if (auto kinds = TourUtil::TryGetDictFloats(map, TourConst::KEY_REWARD_CHEST_TYPES))
        for (float k : *kinds) {
            int kind = static_cast<int>(k);
            // An unknown kind such as 7 is replaced and not dropped, because the position in the
            // list is the rank: leaving one out would shift the kinds of the ranks behind it.
            if (kind < 0 || kind > static_cast<int>(RewardType::Crystal)) {
                engine::Log::Error("tournament data: no chest kind {}; the rank gets normal chests", kind);
                kind = 0;
            }
            c.reChestType.push_back(static_cast<RewardType>(kind));
        }
    return c;
}

Json TournamentConfig::ToDictionary() const {
    // The kinds are written as plain numbers, which is the form Parse reads back and checks
    // against the range of RewardType.
    Json chestTypes = Json::array();
    for (RewardType t : reChestType) chestTypes.push_back(static_cast<int>(t));
    return Json{{TourConst::KEY_LEVEL, level},
                {TourConst::KEY_REQUIRE, req},
                {TourConst::KEY_BONUS_TYPE, bonusType},
                {TourConst::KEY_DATE, date},
                {TourConst::KEY_NUM_TOUR, numTour},
                {TourConst::KEY_START_TIME, startTime},
                {TourConst::KEY_PLAY_DURATION, playDur},
                {TourConst::KEY_REWARD_DURATION, rewardDur},
                {TourConst::KEY_WAIT_NEXT_DURATION, waitDur},
                {TourConst::KEY_REWARD_PERCENTAGES, rePercent},
                {TourConst::KEY_REWARD_SCORES, reScore},
                {TourConst::KEY_REWARD_CHESTS, reChest},
                {TourConst::KEY_REWARD_CHEST_TYPES, chestTypes}};
}

TournamentTimeInfo TournamentTimeInfo::Parse(std::string start, std::string reward, std::string end) {
    return TournamentTimeInfo{std::move(start), std::move(reward), std::move(end)};
}

// Steps one clock through the day. With a start of 01:00:00, playDur 60, rewardDur 15 and waitDur
// 105, the first window is 01:00:00, 02:00:00 and 02:15:00, and the second starts at 04:00:00.
std::vector<TournamentTimeInfo> TournamentTimeInfo::ParseList(const TournamentConfig& config) {
    std::vector<TournamentTimeInfo> list;
    if (config.numTour <= 0) return list;
    std::optional<engine::DateTime> t = DateTimeUtils::ConvertToFullDateTime(config.date, config.startTime);
    if (!t) return list;
    for (int i = 0; i < config.numTour; ++i) {
        engine::DateTime reward = t->AddMinutes(config.playDur);
        engine::DateTime end = reward.AddMinutes(config.rewardDur);
        list.push_back(Parse(DateTimeUtils::ConvertOnlyTimeToString(*t), DateTimeUtils::ConvertOnlyTimeToString(reward),
                             DateTimeUtils::ConvertOnlyTimeToString(end)));
        // The wait counts from the end of the reward period, not from the start of the window, so
        // the three durations add up to the distance between two starts.
        t = end.AddMinutes(config.waitDur);
    }
    return list;
}

std::string TournamentTimeInfo::ConvertTimeToString(long totalSecs) {
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -1 becomes 86399, shown as 23:59:59, and 90000 becomes 3600, shown as 01:00:00.
    long s = ((totalSecs % 86400) + 86400) % 86400;
    return CountDownClock::FormatTime(static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
}

long TournamentTimeInfo::ConvertStringTimeToLong(const std::string& time) {
    long parts[3] = {0, 0, 0};
    size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        size_t to = time.find(':', from);
        // The first two parts must be followed by a colon and the third must not, so both 1:2 and
        // 1:2:3:4 give 0.
        if ((i < 2) != (to != std::string::npos)) return 0;
        std::optional<int32_t> n = engine::ParseInt32(time.substr(from, i < 2 ? to - from : std::string::npos));
        if (!n) return 0;
        parts[i] = *n;
        from = to + 1;
    }
    // 01:30:05 gives 3600 + 1800 + 5 = 5405. The parts are not held to clock ranges, so 0:90:0
    // gives 5400. A result of 0 can mean midnight as well as unreadable text.
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// The player total is read from its own key and not counted from the list, so the two may differ.
// Without a player map the list stays empty.
TournamentDetail TournamentDetail::Parse(const Json& map) {
    TournamentDetail d;
    d.players = TourUtil::TryGetDictInt(map, TourConst::KEY_TOTAL_PLAYERS);
    d.rewards = TourUtil::TryGetDictInt(map, TourConst::KEY_TOTAL_REWARDS);
    if (const Json* players = TourUtil::TryGetDictByDict(map, TourConst::NODE_PLAYER_INFOS)) d.playerInfos = ParsePlayerInfoList(*players);
    return d;
}

// Nothing is sorted here. The position in the list later serves as the rank, so the map has to
// deliver its entries in rank order.
std::vector<PlayerInfo> TournamentDetail::ParsePlayerInfoList(const Json& map) {
    std::vector<PlayerInfo> list;
    if (!map.is_object()) return list;
    for (auto it = map.begin(); it != map.end(); ++it) list.push_back(PlayerInfo::FromDictionary(it.value()));
    return list;
}
