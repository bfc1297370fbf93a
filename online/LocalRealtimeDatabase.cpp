/*
 * Keeps one JSON tree in memory, answers reads from it and stores the whole tree in the
 * preferences after a change. A path is split into segments, Find walks them down from root_, and
 * where nothing is found MakeMissing builds the node so that a second Find succeeds. Writes are
 * narrow: the player's own row, or a raise of one of two tournament counters, checked before the
 * tree is touched. MakeMissing does not save, so its callers do. RealtimeDatabase::Current hands
 * out this database unless another was set through Use.
 */
#include "online/LocalRealtimeDatabase.h"

#include "online/LocalBoardRows.h"
#include "online/TournamentRecords.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

#include <fmt/format.h>

#include <array>

using engine::Json;

namespace {

// The prize table by rank: percent of the pool, score points, chests and their kind.
constexpr std::array<float, 10> PRIZE_PERCENT{30, 20, 14, 10, 8, 6, 4, 4, 2, 2};
constexpr std::array<float, 10> PRIZE_SCORE{100, 80, 65, 50, 40, 30, 25, 20, 15, 10};
constexpr std::array<int, 10> PRIZE_CHESTS{3, 2, 2, 5, 1, 1, 0, 0, 0, 0};
// The same index means the same rank in all four arrays: index 3, the fourth rank, takes 10
// percent, 50 points and 5 of kind Crystal. The percents add up to 100, so a change to one needs a
// change to another. Ranks with 0 chests still name a kind, which keeps the lists equally long.
constexpr std::array<RewardType, 10> PRIZE_CHEST_KIND{RewardType::EpicChess,   RewardType::EpicChess,   RewardType::NormalChess,
                                                      RewardType::Crystal,     RewardType::NormalChess, RewardType::NormalChess,
                                                      RewardType::NormalChess, RewardType::NormalChess, RewardType::NormalChess,
                                                      RewardType::NormalChess};

// Empty segments are dropped, so "/a//b/" gives "a" and "b", and an empty path gives no segments,
// which Find answers with the root.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= path.size()) {
        size_t to = path.find('/', from);
        if (to == std::string::npos) to = path.size();
        if (to > from) out.push_back(path.substr(from, to - from));
        from = to + 1;
    }
    return out;
}

// Read afresh on each call; while the id is unset the result is empty and the row writers refuse.
std::string LocalPlayerId() { return engine::Prefs::GetString("id", ""); }

// A fee below zero counts as none, so the prize pool cannot turn negative.
int FeeOf(const Json& config) {
    int req = TourUtil::TryGetDictInt(config, TourConst::KEY_REQUIRE);
    return req > 0 ? req : 0;
}

} // namespace

using LocalBoardRows::ComputerId;
using LocalBoardRows::Seed;

LocalRealtimeDatabase::LocalRealtimeDatabase() {
    std::string text = engine::Prefs::GetString(PREF_KEY, "");
    if (text.empty()) {
        root_ = Json::object();
        return;
    }
    // With exceptions turned off, broken text comes back as a discarded value. The tree must start
    // as an object, so any other kind of JSON is replaced too.
    root_ = Json::parse(text, nullptr, false);
    if (root_.is_discarded() || !root_.is_object()) {
        engine::Log::Error("the local tournament database in the save cannot be read; it starts afresh");
        root_ = Json::object();
    }
}

std::string LocalRealtimeDatabase::DayKey(const engine::DateTime& day) { return day.ToString("yyyyMMdd"); }

std::string LocalRealtimeDatabase::ConfigPath(const std::string& date) { return fmt::format("{}/{}", TourConst::NODE_TOURNAMENT_INFO, date); }

// The colons leave the start time, so "12:30:00" becomes the window "123000". MakeMissing counts
// on the order of day, window and league.
std::string LocalRealtimeDatabase::DetailPath(const std::string& date, const std::string& start, int league) {
    std::string window;
    for (char c : start)
        if (c != ':') window += c;
    return fmt::format("{}/{}/{}/{}", TourConst::NODE_TOURNAMENT_DETAIL, date, window, league);
}

Json LocalRealtimeDatabase::MakeConfig(const engine::DateTime& day) {
    TournamentConfig c;
    c.level = std::vector<uint8_t>(18, 0);
    // The parity is that of the day of the year, not of the month: February 1 is day 32 and costs
    // gold. After a 365-day year, December 31 and January 1 are both odd, so crystals come twice
    // in a row.
    bool gold = day.DayOfYear() % 2 == 0;
    c.req = gold ? TourConst::TOUR_CONFIG_REQUIRED_GOLD : TourConst::TOUR_CONFIG_REQUIRED_CRYSTAL;
    c.bonusType = gold ? "Gold" : "Crystal";
    c.date = day.ToString("yyyy/MM/dd");
    c.numTour = TourConst::TOUR_CONFIG_NUMBER_TOUR_PER_DAY;
    c.startTime = fmt::format("{:02}:{:02}:00", TourConst::TOUR_CONFIG_START_HOURS, TourConst::TOUR_CONFIG_START_MINUTES);
    c.playDur = TourConst::TOUR_CONFIG_TOUR_DURATION;
    c.rewardDur = TourConst::TOUR_CONFIG_TOUR_REWARD_DURATION;
    c.waitDur = TourConst::TOUR_CONFIG_NEXT_TOUR_WAIT_DURATION;
    c.rePercent.assign(PRIZE_PERCENT.begin(), PRIZE_PERCENT.end());
    c.reScore.assign(PRIZE_SCORE.begin(), PRIZE_SCORE.end());
    c.reChest.assign(PRIZE_CHESTS.begin(), PRIZE_CHESTS.end());
    c.reChestType.assign(PRIZE_CHEST_KIND.begin(), PRIZE_CHEST_KIND.end());
    return c.ToDictionary();
}

// The pointer leads into root_ itself, so writing through it changes the tree. With make set, a
// plain value in the middle of the path gives way to an empty object; the last node is returned
// whatever its kind.
Json* LocalRealtimeDatabase::Find(const std::vector<std::string>& segments, bool make) {
    Json* node = &root_;
    for (const std::string& s : segments) {
        if (!node->is_object()) {
            if (!make) return nullptr;
            *node = Json::object();
        }
        auto it = node->find(s);
        if (it == node->end()) {
            if (!make) return nullptr;
            node = &(*node)[s];
            *node = Json::object();
        } else {
            node = &*it;
        }
    }
    return node;
}

// Meant for paths that Find did not reach, since an existing node would be overwritten. A false
// answer means the path has no form the service knows, or a day or league it does not accept.
bool LocalRealtimeDatabase::MakeMissing(const std::vector<std::string>& segments) {
    if (segments.empty()) return false;
    if (std::optional<Json> board = LocalBoardRows::Make(segments)) {
        *Find(segments, true) = std::move(*board);
        return true;
    }
    const std::string& top = segments[0];
    if (top == TourConst::NODE_TOURNAMENT_INFO && segments.size() == 2) {
        auto day = engine::DateTime::ParseExact(segments[1], "yyyyMMdd", engine::DateTimeKind::Utc);
        if (!day) return false;
        *Find(segments, true) = MakeConfig(*day);
        return true;
    }
    if (top == TourConst::NODE_TOURNAMENT_DETAIL && segments.size() == 4) {
        std::optional<int32_t> league = engine::ParseInt32(segments[3]);
        Json* config = Find({TourConst::NODE_TOURNAMENT_INFO, segments[1]}, false);
        if (!config) {
            // The pool needs the day's fee, so the configuration is made first; a date that cannot
            // be parsed ends here.
            if (!MakeMissing({TourConst::NODE_TOURNAMENT_INFO, segments[1]})) return false;
            config = Find({TourConst::NODE_TOURNAMENT_INFO, segments[1]}, false);
        }
        if (!league || *league < 1 || *league > 5 || !config) return false;
        // The seed joins day, window and league, so each tournament draws its own field of
        // players.
        engine::RandomGenerator rng(Seed(segments[1] + segments[2] + segments[3]));
        // The upper end of Range is exclusive, hence the + 1: 6 to 9 players enter.
        int count = rng.Range(MIN_COMPUTER_PLAYERS, MAX_COMPUTER_PLAYERS + 1);
        Json rows = Json::object();
        for (int i = 0; i < count; ++i) {
            // Stronger leagues go further; a wave takes them about twenty seconds.
            int wave = rng.Range(2, 7 + 6 * *league);
            // A wave costs 14 to 26 seconds. League 1 draws 2 to 12 waves, so its longest run is
            // 12 * 26 = 312 seconds, written "05:12".
            int seconds = wave * rng.Range(14, 27);
            PlayerInfo p(ComputerId(rng), "", LocalBoardRows::Name(rng.Range(0, 24)),
                         wave, fmt::format("{:02}:{:02}", seconds / 60 % 100, seconds % 60));
            rows[p.id] = p.ToDictionary();
        }
        // With 8 players and a fee of 100 the pool starts at (8 + 5) * 100 = 1300. A fee of 0
        // gives an empty pool.
        Json detail = {{TourConst::KEY_TOTAL_PLAYERS, count}, {TourConst::KEY_TOTAL_REWARDS, (count + HOUSE_FEES) * FeeOf(*config)}};
        detail[TourConst::NODE_PLAYER_INFOS] = std::move(rows);
        *Find(segments, true) = std::move(detail);
        return true;
    }
    if (top == TourConst::NODE_TOURNAMENT_TOP_ALL && segments.size() == 1) {
        // The seed is the node's name alone, so this board does not depend on the day.
        engine::RandomGenerator rng(Seed(top));
        Json rows = Json::object();
        for (int i = 0; i < BOARD_COMPUTER_PLAYERS; ++i) {
            TopPlayerInfo p(ComputerId(rng), LocalBoardRows::Name(i % 24), "", "");
            p.score = rng.Range(40, 2400);
            p.totalMatchs = rng.Range(1, 60);
            Json row = p.ToDictionary();
            row[TourConst::KEY_TOTAL_MATCHS] = p.totalMatchs;
            rows[p.id] = std::move(row);
        }
        *Find(segments, true) = std::move(rows);
        return true;
    }
    return false;
}

// The answer runs before Read returns. It gets a copy, so a callback that writes to the database
// does not disturb the value it holds. A path that neither exists nor can be made answers with
// JSON null.
void LocalRealtimeDatabase::Read(const std::string& path, Answer answer) {
    std::vector<std::string> segments = Split(path);
    Json* node = Find(segments, false);
    if (!node && MakeMissing(segments)) {
        Save();
        node = Find(segments, false);
    }
    Json value = node ? *node : Json();
    if (answer) answer(value);
}

// Writes by merging: keys in row replace the stored ones and the rest stay. A stored row with a
// name and wave 5, given wave 7, keeps the name. The id must match the local player both as rowId
// and inside the row.
bool LocalRealtimeDatabase::WriteOwnRow(const std::string& path, const std::string& rowId, const Json& row) {
    std::vector<std::string> segments = Split(path);
    std::string own = LocalPlayerId();
    bool rowsNode = (segments.size() == 5 && segments[0] == TourConst::NODE_TOURNAMENT_DETAIL && segments[4] == TourConst::NODE_PLAYER_INFOS) ||
                    (segments.size() == 1 && segments[0] == TourConst::NODE_TOURNAMENT_TOP_ALL) || LocalBoardRows::IsBoard(segments);
    if (!rowsNode) {
        engine::Log::Error("local database: '{}' is no node of players' rows; nothing written", path);
        return false;
    }
    if (own.empty() || rowId != own || TourUtil::TryGetDictString(row, TourConst::KEY_ID) != own) {
        engine::Log::Error("local database: the row '{}' under '{}' is not the player's own; nothing written", rowId, path);
        return false;
    }
    // The node a row goes into exists as the service made it, computer players and all.
    bool tournamentRows = segments.size() == 5 && segments[0] == TourConst::NODE_TOURNAMENT_DETAIL;
    // MakeMissing knows a tournament by its four segments, so the rows' own segment is cut off
    // first; a board is made under its full path.
    std::vector<std::string> parent(segments.begin(), segments.end() - (tournamentRows ? 1 : 0));
    if (!Find(parent, false)) MakeMissing(parent);
    Json* rows = Find(segments, true);
    Json& mine = (*rows)[rowId];
    Json kept = mine.is_object() ? mine : Json::object();
    for (auto it = row.begin(); it != row.end(); ++it) kept[it.key()] = it.value();
    mine = std::move(kept);
    Save();
    return true;
}

// Only board rows can be taken back; a tournament entry stays. False also means there was no row
// to remove, and then nothing is saved.
bool LocalRealtimeDatabase::RemoveOwnRow(const std::string& path, const std::string& rowId) {
    std::vector<std::string> segments = Split(path);
    std::string own = LocalPlayerId();
    if (!LocalBoardRows::IsBoard(segments) || own.empty() || rowId != own) {
        engine::Log::Error("local database: the row '{}' under '{}' is not the player's own on a board; nothing removed", rowId, path);
        return false;
    }
    Json* rows = Find(segments, false);
    if (!rows || !rows->is_object() || rows->erase(rowId) == 0) return false;
    Save();
    return true;
}

// Raises only the number of players or the prize pool, and only upwards. The tournament is made
// first if needed, so the amount is added to the computer players' totals.
bool LocalRealtimeDatabase::Increment(const std::string& path, int amount) {
    std::vector<std::string> segments = Split(path);
    bool counter = segments.size() == 5 && segments[0] == TourConst::NODE_TOURNAMENT_DETAIL &&
                   (segments[4] == TourConst::KEY_TOTAL_PLAYERS || segments[4] == TourConst::KEY_TOTAL_REWARDS);
    if (!counter || amount <= 0) {
        engine::Log::Error("local database: '{}' cannot be raised by {}", path, amount);
        return false;
    }
    std::vector<std::string> parent(segments.begin(), segments.end() - 1);
    if (!Find(parent, false) && !MakeMissing(parent)) return false;
    Json& value = *Find(segments, true);
    // A counter that Find has just created is an empty object, not a number, and counts from 0.
    int64_t now = value.is_number_integer() ? value.get<int64_t>() : 0;
    // The sum is taken in 64 bits and capped, so later reads as a 32-bit integer still fit:
    // 2147483600 + 100 is stored as 2147483647.
    value = std::min<int64_t>(now + amount, INT32_MAX);
    Save();
    return true;
}

void LocalRealtimeDatabase::Save() const { engine::Prefs::SetString(PREF_KEY, root_.dump()); }

RealtimeDatabase& RealtimeDatabase::Current() {
    if (!current_) current_ = std::make_unique<LocalRealtimeDatabase>();
    return *current_;
}

// The previous database is destroyed here, so references taken from Current earlier must not be
// used again. Passing null makes the next Current build a local one from the save.
void RealtimeDatabase::Use(std::unique_ptr<RealtimeDatabase> database) { current_ = std::move(database); }
