#pragma once
// The cloud-save record: the player's progress as one value, built from the preferences store and
// written back into it by SyncDataUtil. Field names, types, order and the keys they mirror are a
// format shared by every device, so they never change.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SyncData {
    SyncData();

    std::string deviceId;
    int32_t syncCounter = 0;
    int32_t reinstallSyncCounter = 0;
    int32_t level = 0;
    int32_t gold = 0;
    int32_t crystals = 0;
    int32_t firstTutorialPass = 0;
    int32_t eventCoins = 0;
    int32_t eventLevel = 0;
    int32_t seeBossLevel = 0;
    std::vector<int32_t> highScores;
    std::vector<int32_t> litmitPowers;
    std::vector<int32_t> numSpaceships;
    std::vector<int32_t> powerUpSpaceships;
    std::vector<int32_t> x2Inapps;
    std::vector<int32_t> skills;
    std::vector<int32_t> ownedShips;
    std::vector<int32_t> indexSkins;
    int32_t vipPoint = 0;
    std::vector<int32_t> passCampains;
    int32_t superTimeCard = 0;
    int32_t damageCard = 0;
    int32_t powerCard = 0;
    int32_t slowBulletCard = 0;
    int32_t slowEnemyCard = 0;
    int32_t sheildTimeCard = 0;
    int32_t bomdamageCard = 0;
    int32_t luckyShipCard = 0;
    std::string userName;
    std::string currentID;
    std::string currentVRs;
    int32_t activeCard = 0;
    int32_t activeDay = 0;
    int32_t activeBoomItem = 0;
    int32_t activeInviItem = 0;
    int32_t activeLife = 0;
    int32_t allDayReturn = 0;
    std::vector<int32_t> archiverment;
    int32_t begin = 0;
    int32_t clickFour = 0;
    int32_t clickOne = 0;
    int32_t clickThree = 0;
    int32_t clickTwo = 0;
    int32_t combatPower = 0;
    int32_t coutBoosterUse = 0;
    int32_t coutChickenKill = 0;
    int32_t coutMake = 0;
    int32_t crystalDrop14 = 0;
    int32_t day = 0;
    int32_t dayReturn = 0;
    int32_t DTBoss = 0;
    int32_t DTCampaign = 0;
    int32_t DTEndless = 0;
    int32_t DTPVP = 0;
    int32_t firstLoginFB = 0;
    std::vector<int32_t> goldInvites;
    int32_t mileStoneWave = 0;
    int32_t highestEndlessWave = 0;
    int32_t isBottom = 0;
    int32_t isTouch = 0;
    int32_t itemSale = 0;
    int32_t levelBoss = 0;
    int32_t levelBossCheck = 0;
    int32_t LoseMulti2Player = 0;
    int32_t LoseMulti4Player = 0;
    int32_t maxStagePassEndless = 0;
    int32_t music = 0;
    int32_t newGame = 0;
    int32_t numBoom = 0;
    int32_t numLife = 0;
    int32_t numPower = 0;
    int32_t numShield = 0;
    int32_t numSpin = 0;
    int32_t numSuper = 0;
    int32_t rateGame = 0;
    int32_t removeAdsNew = 0;
    int32_t saveGame = 0;
    int32_t saveLife = 0;
    int32_t saveNumOfWave = 0;
    int32_t savePower = 0;
    int32_t saveScore = 0;
    int32_t saveTime = 0;
    int32_t saveTypeShip = 0;
    int32_t endlessWaveIndex = 0;
    int32_t secFreeSpin = 0;
    int32_t sound = 0;
    std::vector<int32_t> starBoss;
    std::vector<int32_t> startPacks;
    int32_t sumStar = 0;
    int32_t timeSale = 0;
    int32_t timesKillboss = 0;
    int32_t timesPassWaveCampaign = 0;
    int32_t timesPlayEndless = 0;
    int32_t timesPlayPVP = 0;
    int32_t timesRollLuckySpin = 0;
    int32_t timesUpgradeSpaceship = 0;
    int32_t timesVictoryCampaign = 0;
    int32_t zelvoGraphicsQuality = 0;
    int32_t winMulti2Player = 0;
    int32_t winMulti4Player = 0;
    int32_t x2Crystal = 0;
    int32_t x2Gold = 0;
    int32_t year = 0;
    int32_t checkEvent = 0;
    int32_t language = 0;
    int32_t vip = 0;
    std::vector<int32_t> collectVips;
    std::vector<int32_t> crystalDrops;
    int32_t checkupdate_v2 = 0;
    int32_t rankPoint = 0;
    int32_t wave = 0;
    int32_t claimLeague1 = 0;
    int32_t claimLeague2 = 0;
    int32_t claimLeague3 = 0;
    int32_t claimLeague4 = 0;
    int32_t claimLeague5 = 0;
    int32_t tscore = 0;
    int32_t mbscore = 0;
    int32_t playerOnTop = 0;
    int32_t checkAdShowFirstOpen = 0;
    int32_t highWaveTournament = 0;
    int32_t loseMulti4Pvp = 0;
    int32_t winMulti4PvP = 0;
    int32_t levelBossCheck_v2 = 0;
    int32_t rankPvP = 0;
    int32_t claimVideo = 0;
    int32_t checkFree = 0;
    int32_t isCountSpin = 0;
    int32_t highScoreKey = 0;
    int32_t coutSpinS8 = 0;
    int32_t claimDailyQuest1 = 0;
    int32_t claimDailyQuest3 = 0;
    int32_t claimDailyQuest5 = 0;
    std::vector<int32_t> claimItemDailyQuest;
    std::vector<int32_t> progressItemDailyQuest;
    std::vector<int32_t> idItemDailyQuest;
    std::vector<int32_t> listAchievementClaimed;
    int32_t timeJoinTournament = 0;
    int32_t timeJoinEvent = 0;
    int32_t timeWinPVPConsecutive = 0;
    int32_t ownSkinSpaceship = 0;
    int32_t ownDrone = 0;
    int32_t collectQuestItem = 0;
    int32_t playWorldBoss = 0;
    int32_t getFBFriend = 0;
    int32_t getPVPRankLevel = 0;
    int32_t firstSwipShip = 0;
    std::vector<int32_t> claimChestBoss;
    std::string normalChest;
    std::string epicChest;
    std::string wingSuper;
    std::string wingSuperUsing;
    std::string ticketMiniship;
    int32_t bestTimeEndless = 0;
    int32_t gun10StateEndless = 0;
    std::string piece;
    std::string ticket;
    std::vector<int32_t> ownedMiniships;
    std::vector<int32_t> powerMiniships;
    int32_t goldSubscription = 0;
    int32_t totalDayInGoldSubscription = 0;
    std::string timeGetGoldSubscription;
    int32_t crystalSubscription = 0;
    int32_t totalDayInCrystalSubscription = 0;
    std::string timeGetCrystalSubscription;
    int32_t legendarySubscription = 0;
    int32_t totalDayInLegendarySubscription = 0;
    std::string timeGetLegendarySubscription;
    int32_t CheckClaimEndLess = 0;
    std::string FriendListB;
    std::vector<int32_t> passLevelSpecial;
    std::vector<int32_t> passLevelSpecialSkin;
    int32_t cardDroneTime = 0;
    int32_t cardQuestDrop = 0;
    int32_t countViewRewardedVideo = 0;
    int32_t countOpenRewardedVideo = 0;
    int32_t countClickRewardedVideo = 0;
    int32_t secWeekyQuest = 0;
    std::vector<int32_t> rewardPVPRank;
    int32_t rentState = 0;
    std::string rentEnd = "0";
    std::string rentPack;

    // One possible wire form: a JSON object with one member per field, in field order. Reading
    // takes a member that is absent as the empty record's value; a member of the wrong type, or
    // text that is not an object, gives nothing.
    nlohmann::ordered_json ToJson() const;
    static std::optional<SyncData> FromJson(const nlohmann::ordered_json& json);

    bool operator==(const SyncData&) const = default;
};

// How a field of the record meets the preferences store. The table (SyncData::Fields) lists every
// field in record order; building, applying, checking and the wire form all walk it.
struct SyncField {
    enum class Kind { Int, Text, Array };
    // How an array is written back when the received array is shorter than the table.
    enum class ShortArray {
        WriteHeld,   // only the elements it holds
        PadZero,     // every key, 0 for the missing elements
        Refuse,      // read by fixed position: a short array makes the record unusable
    };

    const char* name;
    Kind kind;
    int32_t SyncData::*intMember = nullptr;
    std::string SyncData::*textMember = nullptr;
    std::vector<int32_t> SyncData::*arrayMember = nullptr;
    // Ints and texts: the key. Arrays: the key of element i (0-based), from keyOf.
    const char* key = nullptr;
    std::string (*keyOf)(int index) = nullptr;
    int size = 0;            // arrays: elements in the table
    int32_t intDefault = 0;  // read default of an absent key
    const char* textDefault = "";
    ShortArray shortArray = ShortArray::WriteHeld;
    // Valid range of the value (or of every element); a received value outside it is clamped.
    int32_t minValue = INT32_MIN;
    int32_t maxValue = INT32_MAX;
    // Texts that hold the scrambled number text of the player-state store.
    bool scrambled = false;
    // Dates: texts that hold a stored date-time (decimal text of its binary form), or ints that
    // are part of a date. A value that is no possible date makes the record unusable.
    bool timestamp = false;
    // Never written back (this device's identifier), or written by its own rule (super wings).
    bool special = false;

    std::string KeyAt(int index) const { return keyOf(index); }
};

namespace SyncDataFields {
const std::vector<SyncField>& All();
const SyncField* Find(const std::string& name);
} // namespace SyncDataFields
