#pragma once
// What the tournaments exchange with the realtime database and hand to their screens: a day's
// configuration and its windows, the running tournament's detail with its players, the prize of a
// rank and the snapshot the screens receive, with the database's node names and keys and the
// readers of its maps.
#include "online/PlayerInfo.h"
#include "online/TopPlayerInfo.h"

#include "engine/DataCheck.h"
#include "engine/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class EventState { Ended = 0, OnGoing = 1, OnRewarding = 2, Coming = 3 };
enum class EventFireState { StartTournament = 0, StartReward = 1, EndTournament = 2 };
// The currency of the fee and of the prize pool.
enum class BonusType { Gold = 0, Crystal = 1 };
// The extra prize of a rank.
enum class RewardType { NormalChess = 0, EpicChess = 1, Crystal = 2 };
// The combat-power brackets 1 .. 5 under their tournament names.
enum class LeagueType { Fly = 1, Owl = 2, Hawk = 3, Phoenix = 4, Dragon = 5 };

const char* EventStateName(EventState state);

struct TourConst {
    static constexpr int TOUR_CONFIG_START_HOURS = 1;
    static constexpr int TOUR_CONFIG_START_MINUTES = 0;
    static constexpr int TOUR_CONFIG_MAX_DATE = 360;
    static constexpr int TOUR_CONFIG_NUMBER_TOUR_PER_DAY = 10;
    static constexpr int TOUR_CONFIG_TOUR_DURATION = 60;
    static constexpr int TOUR_CONFIG_TOUR_REWARD_DURATION = 15;
    static constexpr int TOUR_CONFIG_NEXT_TOUR_WAIT_DURATION = 105;
    static constexpr int TOUR_CONFIG_REQUIRED_GOLD = 1000;
    static constexpr int TOUR_CONFIG_REQUIRED_CRYSTAL = 2;
    static engine::DateTime TOUR_CONFIG_START_CREATE_DATA_DATE() { return engine::DateTime(2017, 10, 28, 0, 0, 0, engine::DateTimeKind::Utc); }
    static constexpr int MAX_TOUR_TOP_USER = 10;
    static constexpr int MAX_TOUR_TOP_ALL_USER = 30;
    static constexpr const char* NODE_TOURNAMENT_TOP_ALL = "AllTournamentLeaderboard";
    static constexpr const char* NODE_TOURNAMENT_INFO = "TournamentInfo";
    static constexpr const char* NODE_TOURNAMENT_DETAIL = "TournamentDetail";
    static constexpr const char* NODE_PLAYER_INFOS = "PlayerInfo";
    static constexpr const char* KEY_SCORE = "score";
    static constexpr const char* KEY_TOTAL_MATCHS = "totalMatchs";
    static constexpr const char* KEY_DATE = "date";
    static constexpr const char* KEY_LEVEL = "level";
    static constexpr const char* KEY_REWARD_PERCENTAGES = "rePercent";
    static constexpr const char* KEY_REWARD_SCORES = "reScore";
    // The prize table's chest counts and kinds travel beside the percentages and scores.
    static constexpr const char* KEY_REWARD_CHESTS = "reChest";
    static constexpr const char* KEY_REWARD_CHEST_TYPES = "reChestType";
    static constexpr const char* KEY_REQUIRE = "req";
    static constexpr const char* KEY_BONUS_TYPE = "bonusType";
    static constexpr const char* KEY_START_TIME = "startTime";
    static constexpr const char* KEY_NUM_TOUR = "numTour";
    static constexpr const char* KEY_PLAY_DURATION = "playDur";
    static constexpr const char* KEY_REWARD_DURATION = "rewardDur";
    static constexpr const char* KEY_WAIT_NEXT_DURATION = "waitDur";
    static constexpr const char* KEY_TOTAL_PLAYERS = "players";
    static constexpr const char* KEY_TOTAL_REWARDS = "rewards";
    static constexpr const char* KEY_PLAYER_INFOS = "playerInfos";
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_NICKNAME = "nickname";
    static constexpr const char* KEY_WAVE = "wave";
    static constexpr const char* KEY_MATCH_TIME = "maTime";
};

// Readers of a database map: a missing key reads as the empty text, 0, false or nothing.
class TourUtil {
public:
    static std::string TryGetDictString(const engine::Json& map, const std::string& key);
    static int TryGetDictInt(const engine::Json& map, const std::string& key);
    static float TryGetDictFloat(const engine::Json& map, const std::string& key);
    static bool TryGetDictBool(const engine::Json& map, const std::string& key);
    // Nothing when absent or not a sequence; an element that is no number refuses the whole
    // sequence (logged), so a broken table is never half read.
    static std::optional<std::vector<float>> TryGetDictFloats(const engine::Json& map, const std::string& key);
    // The same with every element a byte, 0 .. 255.
    static std::optional<std::vector<uint8_t>> TryGetDictBytes(const engine::Json& map, const std::string& key);
    // The value when it is a map, else nothing.
    static const engine::Json* TryGetDictByDict(const engine::Json& map, const std::string& key);
};

// One day's configuration (node "TournamentInfo") with its prize table by rank, index 0 for rank 1.
struct TournamentConfig {
    std::vector<uint8_t> level;
    int req = 0;
    std::string bonusType;
    std::string date;      // year/month/day
    int numTour = 0;
    std::string startTime; // hour:minute:second
    int playDur = 0, rewardDur = 0, waitDur = 0;
    std::vector<float> rePercent, reScore;
    std::vector<int> reChest;
    std::vector<RewardType> reChestType;

    // Nothing when a sequence of the map is broken.
    static std::optional<TournamentConfig> Parse(const engine::Json& map);
    engine::Json ToDictionary() const;
};

// One window of a day: times of day, HH:MM:SS, on the configuration's date, UTC.
struct TournamentTimeInfo {
    std::string start, reward, end;

    static TournamentTimeInfo Parse(std::string start, std::string reward, std::string end);
    // The day's windows; none for no windows or a date or start time that is not three numbers.
    static std::vector<TournamentTimeInfo> ParseList(const TournamentConfig& config);
    // Seconds as HH:MM:SS, hours of a day.
    static std::string ConvertTimeToString(long totalSecs);
    // hours:minutes:seconds -> seconds; 0 for a text that is not three numbers.
    static long ConvertStringTimeToLong(const std::string& time);
    bool operator==(const TournamentTimeInfo&) const = default;
};

// The running tournament of a league (node "TournamentDetail"): its first player is rank 1.
struct TournamentDetail {
    int players = 0;
    int rewards = 0;
    std::vector<PlayerInfo> playerInfos;

    static TournamentDetail Parse(const engine::Json& map);
    // One player per entry of the map, in its order; the entries' keys are not read.
    static std::vector<PlayerInfo> ParsePlayerInfoList(const engine::Json& map);
};

// The prize of one rank.
struct RewardInfo {
    int topIndex = 0; // rank from 1
    int rewardGoldOrCrystal = 0;
    int rewardScore = 0;
    BonusType rewardType = BonusType::Gold;
    RewardType chessType = RewardType::NormalChess;
    int rewardChess = 0; // chests, or crystals for RewardType::Crystal
};

// What the screens get with each state event. The prize list is the handler's own.
struct UITourInfo {
    std::vector<uint8_t> levelDatas;
    int totalRewards = 0;
    int totalUsers = 0;
    BonusType bonusType = BonusType::Gold;
    int requiredQuality = 0;
    std::vector<PlayerInfo> players;
    const std::vector<RewardInfo>* playerRewardInfos = nullptr;

    UITourInfo(int totalUsers_, int totalReward_, int requiredQuality_, BonusType bonusType_, std::vector<uint8_t> levelDatas_,
               std::vector<PlayerInfo> players_, const std::vector<RewardInfo>* playerRewardInfos_)
        : levelDatas(std::move(levelDatas_)), totalRewards(totalReward_), totalUsers(totalUsers_), bonusType(bonusType_),
          requiredQuality(requiredQuality_), players(std::move(players_)), playerRewardInfos(playerRewardInfos_) {}
};
