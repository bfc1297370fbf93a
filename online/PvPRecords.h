#pragma once
// The vocabulary of versus play: the fixed constants, the keys under which a match's state travels
// between the players' devices, the room request, one player's match record, the numeric room
// code that carries a bet, the rank badge and the recent-opponent list. Plain data and arithmetic;
// the room and the match read and write them.
#include "online/PvPRankUser.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class BetType { Gold = 0, Crystal = 1 };
// 6 and 8 have no name and no stake.
enum class BetTypeAmount { Nothing = 0, Gold1000 = 1, Gold3000 = 2, Gold5000 = 3, Gold10000 = 4, Crystal5 = 5, Crystal7 = 7, Gold20K = 9 };
enum class WinReason { None = 0, WinOnCountdown = 1, WinOnReachTarget = 2 };
// Where a change of player records arrives: in the match or in the waiting room.
enum class DataIn { Game = 0, Room = 1 };
enum class PvPGameFlowEvent {
    Disconnected = 0,
    MatchEndedWhileInBackground = 1,
    LoadGamePlayFaildCauseTimeOut = 2,
    StartLoadingGameScene = 3,
    StartGame = 4,
    WaitOptLoadingTimeOut = 5,
    WaitOptReplayTimeOut = 6,
    AllPlayerJoinedRoomDone = 7,
    LoseGame = 8,
    ReplayRequest = 9,
    ReplayFailedSomePlayerLeavedRoom = 10,
    JoinRoomFailed = 11,
    StartGameFailed = 12,
    LoadingWaitingRoom = 13,
    WinGame = 14,
};

std::string_view ToString(BetType type);
std::string_view ToString(DataIn place);
std::string_view ToString(PvPGameFlowEvent event);
std::string_view ToString(PvPBadge badge);

struct PvPConst {
    static constexpr const char* version = "1.21";
    static constexpr int intVersion = 21;
    static constexpr int SUPER_LEAGUE_ROOM_CODE = 10000;
    static constexpr int COUNT_DOWN_ON_DEATH = 45;
    static constexpr int OPPONENT_WAIT_LOADING_TIME_OUT = 15;
    static constexpr int OPPONENT_WAIT_REPLAY_TIME_OUT = 30;
    static constexpr int DELAY_BEFORE_START_LOADING_GAME = 3;
    static constexpr int TOTAL_MATCH_TIME_IN_MINUTES = 5;
    static constexpr int ABOVE_WAVE_TO_WIN = 6;

    // Room keys.
    static constexpr const char* KEY_ROOM_FILTER = "a";
    static constexpr const char* KEY_ROOM_PASSWORD = "b";
    static constexpr const char* KEY_EVENT_CODE = "c";
    static constexpr const char* KEY_LOAD_COMPLETED = "d";
    static constexpr const char* KEY_PLAYER_DEATH = "f";
    static constexpr const char* KEY_PLAYER_DATA = "g";
    static constexpr const char* KEY_DEATH_PLAYER_DATA = "h";
    static constexpr const char* KEY_HIGHEST_DEATH_PLAYER_DATA = "i";
    static constexpr const char* KEY_REPLAY_REQUEST = "j";
    static constexpr const char* KEY_ROOM_PLAYING = "k";
    static constexpr const char* KEY_START_COUNTDOWN = "l";
    static constexpr const char* KEY_STOP_COUNTDOWN = "m";
    static constexpr const char* KEY_WIN_PLAYER_DATA = "n";
    // A player record's fields.
    static constexpr const char* USER_ID_KEY = "o";
    static constexpr const char* VIP_KEY = "p";
    static constexpr const char* DEFEATED_KEY = "q";
    static constexpr const char* MATCH_TIME_KEY = "r";
    static constexpr const char* WIN_REASON_KEY = "s";
    static constexpr const char* NAME_KEY = "t";
    static constexpr const char* PVP_POIN_KEY = "u";
    static constexpr const char* CP_KEY = "v";
    static constexpr const char* WIN_PERCENTAGE_KEY = "w";
    static constexpr const char* OWNER_SHIP_KEY = "x";
    static constexpr const char* SHIP_SKILL_KEY = "y";
    static constexpr const char* COUNTRY_CODE_KEY = "z";
    static constexpr const char* WAVE_KEY = "aa";
    static constexpr const char* WAVE_TIME_KEY = "ab";
    static constexpr const char* LIFE_KEY = "ac";
    static constexpr const char* ID_KEY = "ad";
    static constexpr const char* KEY_CHAT_CODE = "ae";
    static constexpr const char* KEY_CHAT_AFTER_MATCH = "af";
    static constexpr const char* KEY_REPLAY_AFTER_MATCH = "ag";
    static constexpr const char* KEY_CHAT_SENDER_ID = "ah";
    static constexpr const char* KEY_ARENA_WIN = "ai";
    static constexpr const char* KEY_ARENA_REMAIN_HEART = "ak";

    // The league names of the combat-power ranges 1 .. 6.
    static constexpr std::array<const char*, 6> LEAGUE_NAMES{"Fly League", "Owl League", "Hawk League",
                                                             "Phoenix League", "Dragon League", "Super League"};
    // The name of a range; ranges outside 1 .. 6 read as the nearest.
    static const char* LeagueName(int cpRange);
};

// One player of a match; the local one is PvPGameManager::playerData.
struct PvPPlayerData {
    bool isLocalPlayer = false;
    std::string userId;
    bool isDefeat = false;
    float matchTime = 0;
    WinReason winReason = WinReason::None;
    std::string name;
    int pvpPoint = 0;
    int cp = 0;
    int winPercent = 0;
    int ownedShip = 0;
    int shipSkill = 0;
    std::string countryCode;
    std::string id;
    int wave = 0;
    int life = 0;
    int waveTime = 0;
    int vip = 0;
    int chatCode = -1;
    bool chatAfterMacth = false;
    bool replayAfterMath = false;
    std::string chatSenderID;
    int arenaWin = -1;
    int arenaRemainHeart = -1;

    // The record as room properties, one key a field (isLocalPlayer stays on the device).
    std::string ToProperties() const;
    // A record a peer sent. Text that is not an object of these keys, or a figure no player can
    // have (negative points, combat power, wave or lives; a ship outside 1 .. 10; an unknown win
    // reason), is refused with the reason in `error`; absent keys keep their defaults.
    static std::optional<PvPPlayerData> FromProperties(const std::string& text, std::string& error);
};

// The request for a room.
struct PvPGameConfig {
    int bet = 0;
    BetType betType = BetType::Gold;
    std::vector<int> roomFilters;
    int roomFilterIndex = 0;
    std::string password; // the room code in decimal for a room made for friends
    int maxPlayer = 2;
};

struct PvPBadgeInfo {
    PvPBadge badge = PvPBadge::Bronze;
    int stars = 0;
    int mBadge = 0;

    PvPBadgeInfo() = default;
    PvPBadgeInfo(int badge_, int stars_) : badge(ToPvPBadgeEnum(badge_)), stars(stars_), mBadge(badge_) {}
    // The badge and stars of a rank level 0 .. 15: three stars a badge, level 0 Bronze without one.
    static PvPBadgeInfo Parse(int pvpLevel);
    // 2 .. 5 stay; any other number is Bronze.
    static PvPBadge ToPvPBadgeEnum(int badge);
    // The badge's name ("Silver" .. "Diamond"); "Copper", "Bronze", an empty or any other text is Bronze.
    static PvPBadge ToPvPBadgeEnum(std::string_view badge);
};

// The recent opponents, oldest first.
struct LastOpponentId {
    std::vector<std::string> opponents;
};

// A room code is six digits: the bet type, then five random ones.
class RoomCodeFactory {
public:
    static BetTypeAmount CoinToBetTypeAmount(int gold);
    // The stake of a bet type; 0 for types without one and outside 1 .. 9.
    static int BetTypeToCoin(BetTypeAmount betType);
    static int CoinToRoomCode(int coin);
    // The bet type a code carries; 0 for anything that is not a six-digit code (negative, shorter,
    // seven digits or more) and for the types 6 and 8, which no room has.
    static int ConvertRoomCodeToBetType(int code);
    static int RoomCodeToCoin(int roomCode);
    // Bet types 5 and 7 are crystals.
    static BetType CurrencyOf(int betType) { return betType == 5 || betType == 7 ? BetType::Crystal : BetType::Gold; }
};

// A player of a match as the match's player list keeps it.
class PlayerPvP {
public:
    enum class Status { Disconnect = -1, Connect = 0, Loading = 1, LoadDone = 2, Die = 3, Lose = 4 };
    static constexpr size_t NAME_LENGTH = 11;

    std::string id;
    Status status = Status::Connect;
    int wave = 0;
    int timeInwave = 0;
    int nowSpaceship = 0;
    int nowSpaceshipSkill = 0;
    std::string name;

    PlayerPvP() = default;
    explicit PlayerPvP(std::string id_) : id(std::move(id_)) {}
    // A stored name longer than 11 characters is cut (and kept cut) when read.
    const std::string& Name();
    void SetName(std::string value) { name = std::move(value); }
};

// The least hit points of an enemy in a versus wave, by league (1 .. 6) and wave.
struct PVPHPCustomize {
    static constexpr std::array<float, 6> minHPs{5, 6, 7, 8, 9, 10};
    static constexpr std::array<float, 6> hpStep{1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
    static float GetMinHP(int leagueType, int waveIndex);
};

// The avatar of a ship (1 .. 10) in one of its four skins (0 .. 3): "pvp_avatar_<ship>_<skin>".
// Its picture number is (ship - 1) x 4 + skin, 0 .. 39; numbers and ships outside are clamped.
inline constexpr int AVATAR_SHIPS = 10;
inline constexpr int AVATAR_SKINS = 4;
std::string PvPAvatarSprite(int ship, int skin);
std::string PvPAvatarSpriteByIndex(int pictureIndex);

// The first `count` characters of a text (whole UTF-8 characters); shorter texts stay as they are.
std::string FirstCharacters(const std::string& text, size_t count);
// A peer's text made safe to put inside rich text: a '<' can no longer open a tag.
std::string EscapeRichText(const std::string& text);
