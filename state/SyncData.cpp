/*
 * Describes each member of the player's save record as one table row, and converts a record to and
 * from JSON by walking that table. Small builder functions make the rows, which pair a JSON name
 * and a pointer to a SyncData member with preference keys, defaults, ranges and restore rules. The
 * table is built once, on first use, and then shared by the constructor, ToJson, FromJson and the
 * lookup by name. A member without a row would be left out of the JSON in both directions, so a
 * new member needs a row as well. The preference keys and rules are only recorded here; the
 * conversions use just the name, kind, member pointer, array size and text default.
 */
#include "state/SyncData.h"

#include "state/SyncDataUtil.h"

#include "hangar/UpgradeWP.h"

#include "engine/Log.h"

#include <unordered_map>

using engine::Log::Warn;
using Json = nlohmann::ordered_json;

namespace {

using Kind = SyncField::Kind;
using Short = SyncField::ShortArray;

// Joins prefix and number with no separator or padding, so Num("HighScore", 1) gives "HighScore1".
// Callers choose whether numbering starts at 0 or 1.
std::string Num(const char* prefix, int n) { return prefix + std::to_string(n); }

// Makes the row of a 32-bit number. The default and the range are stored as data for whoever reads
// or writes the preferences; FromJson doesn't apply them, so a gold of -5 in the JSON comes out of
// it as -5. Without explicit bounds the range is the whole int32_t span, which limits nothing.
SyncField Int(const char* name, int32_t SyncData::*m, const char* key, int32_t def = 0,
              int32_t lo = INT32_MIN, int32_t hi = INT32_MAX) {
    // Fills name and kind by position, so these two must stay the first members of SyncField, in
    // this order. The remaining members keep their declared defaults, which leaves the member
    // pointers of the other kinds null. Kind therefore decides which pointer may be followed.
    SyncField f{name, Kind::Int};
    f.intMember = m;
    f.key = key;
    f.intDefault = def;
    f.minValue = lo;
    f.maxValue = hi;
    return f;
}

// Makes the row of a text. The row keeps the bare pointers for name, key and default, so they must
// outlive the table; string literals do. The default is also what FromJson stores when the record
// lacks the field.
SyncField Text(const char* name, std::string SyncData::*m, const char* key, const char* def = "") {
    SyncField f{name, Kind::Text};
    f.textMember = m;
    f.key = key;
    f.textDefault = def;
    return f;
}

// Stays a Text row and only adds the scrambled flag. The JSON conversions don't look at that flag,
// so the text travels exactly as it is held in the record.
SyncField Scrambled(const char* name, std::string SyncData::*m, const char* key) {
    SyncField f = Text(name, m, key);
    f.scrambled = true;
    return f;
}

// Marks a text as a stored date-time. The flag is for code that judges the value: FromJson checks
// only that it is a string, so an impossible date still passes through there.
SyncField Stamp(const char* name, std::string SyncData::*m, const char* key) {
    SyncField f = Text(name, m, key);
    f.timestamp = true;
    return f;
}

// Makes the row of an integer array, where each element has its own preference key computed by
// keyOf from the 0-based index. keyOf is a plain function pointer, so only lambdas without
// captures can be passed. The single key member stays null for arrays, and the range applies to
// each element rather than to the array's length.
SyncField Array(const char* name, std::vector<int32_t> SyncData::*m, int size, std::string (*keyOf)(int),
                Short shortRule = Short::WriteHeld, int32_t lo = INT32_MIN, int32_t hi = INT32_MAX) {
    SyncField f{name, Kind::Array};
    f.arrayMember = m;
    f.size = size;
    f.keyOf = keyOf;
    f.shortArray = shortRule;
    f.minValue = lo;
    f.maxValue = hi;
    return f;
}

// A lower bound, passed as lo together with MAX as hi. Counters and currencies use the pair, while
// rows that leave it out accept negative numbers too.
constexpr int32_t NON_NEGATIVE = 0;
constexpr int32_t MAX = INT32_MAX;
constexpr int32_t CARD_MAX = 4; // passive card levels: 0 (not owned) to 4

// Expands to two arguments, so F(gold) becomes "gold", &SyncData::gold. The JSON name is thus the
// spelling of the C++ member, and renaming a member, even to correct odd spelling, changes the
// wire format and makes older records look as if they lack the field.
#define F(member) #member, &SyncData::member

// Row order is the order of the JSON output, so rows can't be sorted or regrouped freely. Lambdas
// called on the spot set flags that the builders don't offer. Most array keys count from 1, but
// archiverment, listAchievementClaimed and claimChestBoss use the index itself. The 18 skills pack
// two per number: index 0 gives "Skin11", 1 gives "Skin12" and 17 gives "Skin92". Preference keys
// needn't be unique: ticketMiniship and ticket both name "TicketMiniship".
std::vector<SyncField> BuildTable() {
    const int L = SyncDataUtil::MAX_LEVEL;
    return {
        [] { SyncField f = Text(F(deviceId), ""); f.special = true; return f; }(),
        Int(F(syncCounter), "syncCounter", 0, NON_NEGATIVE, MAX),
        Int(F(reinstallSyncCounter), "reinstallSyncCounter", 0, NON_NEGATIVE, MAX),
        Int(F(level), "Level", 0, 0, SyncDataUtil::MAX_LEVEL + 1),
        Int(F(gold), "Gold", 0, NON_NEGATIVE, MAX),
        Int(F(crystals), "TotalCrystal", 0, NON_NEGATIVE, MAX),
        Int(F(firstTutorialPass), "firstTutorialPass"),
        Int(F(eventCoins), "Ccoin", 0, NON_NEGATIVE, MAX),
        Int(F(eventLevel), "LevelEventC"),
        Int(F(seeBossLevel), "LevelBossSee", 0, NON_NEGATIVE, MAX),
        Array(F(highScores), L, [](int i) { return Num("HighScore", i + 1); }, Short::WriteHeld, NON_NEGATIVE, MAX),
        Array(F(litmitPowers), 10, [](int i) { return Num("LimitPower", i + 1); }, Short::WriteHeld, 0, 3),
        Array(F(numSpaceships), 10, [](int i) { return Num("NumSpaceship", i + 1); }, Short::WriteHeld, NON_NEGATIVE, MAX),
        Array(F(powerUpSpaceships), 10, [](int i) { return Num("PowerUpShip", i + 1); }, Short::WriteHeld, 0, 10),
        Array(F(x2Inapps), 6, [](int i) { return Num("x2Inapp", i + 1); }),
        Array(F(skills), 18, [](int i) { return "Skin" + std::to_string(i / 2 + 1) + std::to_string(i % 2 + 1); },
              Short::Refuse),
        Array(F(ownedShips), 10, [](int i) { return UpgradeWP::GetSpaceShipPrefs(i + 1); }),
        Array(F(indexSkins), 9, [](int i) { return Num("SkinActive", i + 1); }, Short::WriteHeld, NON_NEGATIVE, MAX),
        Int(F(vipPoint), "PointVip", 0, NON_NEGATIVE, MAX),
        Array(F(passCampains), L, [](int i) { return Num("PassCampaign", i + 1); }, Short::WriteHeld, 0, 3),
        Int(F(superTimeCard), "CardTimeSuper", 1, 0, CARD_MAX),
        Int(F(damageCard), "CardDamage", 0, 0, CARD_MAX),
        Int(F(powerCard), "CardPower", 0, 0, CARD_MAX),
        Int(F(slowBulletCard), "CardSnowBullet", 0, 0, CARD_MAX),
        Int(F(slowEnemyCard), "CardSnowEnemy", 0, 0, CARD_MAX),
        Int(F(sheildTimeCard), "CardSheildTime", 0, 0, CARD_MAX),
        Int(F(bomdamageCard), "CardBombDamage", 0, 0, CARD_MAX),
        Int(F(luckyShipCard), "CardLuckyShip", 0, 0, CARD_MAX),
        Text(F(userName), "NameUser", "NoName"),
        Text(F(currentID), "currentID", "empty"),
        Text(F(currentVRs), "currentVRs", "empty"),
        Int(F(activeCard), "ActiveCard"),
        Int(F(activeDay), "ActiveDay"),
        Int(F(activeBoomItem), "ActiveItemBoom"),
        Int(F(activeInviItem), "ActiveItemInvi"),
        Int(F(activeLife), "ActiveLife"),
        Int(F(allDayReturn), "AllDayReturn"),
        Array(F(archiverment), SyncDataUtil::MAX_ACHIVEMENT, [](int i) { return Num("Archiverment", i); },
              Short::WriteHeld, NON_NEGATIVE, MAX),
        Int(F(begin), "Begin"),
        Int(F(clickFour), "ClickFour"),
        Int(F(clickOne), "ClickOne"),
        Int(F(clickThree), "ClickThree"),
        Int(F(clickTwo), "ClickTwo"),
        Int(F(combatPower), "CombatPower", 0, NON_NEGATIVE, MAX),
        Int(F(coutBoosterUse), "coutBoosterUse", 0, NON_NEGATIVE, MAX),
        Int(F(coutChickenKill), "coutChickenKill", 0, NON_NEGATIVE, MAX),
        Int(F(coutMake), "CoutMake"),
        Int(F(crystalDrop14), "CrystalDrop14", 0, NON_NEGATIVE, MAX),
        // Day of the year of the daily gift: anything else is not a date.
        [] { SyncField f = Int(F(day), "Day", 0, 0, 366); f.timestamp = true; return f; }(),
        Int(F(dayReturn), "DayReturn"),
        Int(F(DTBoss), "DTBoss"),
        Int(F(DTCampaign), "DTCampaign"),
        Int(F(DTEndless), "DTEndless"),
        Int(F(DTPVP), "DTPVP"),
        Int(F(firstLoginFB), "FirstLoginFB"),
        Array(F(goldInvites), 4, [](int i) { return Num("GoldInvite", i + 1); }),
        Int(F(mileStoneWave), "mileStoneWave", 0, NON_NEGATIVE, MAX),
        Int(F(highestEndlessWave), "highestEndlessWave", 0, NON_NEGATIVE, MAX),
        Int(F(isBottom), "IsBottom"),
        Int(F(isTouch), "IsTouch"),
        Int(F(itemSale), "ItemSale"),
        Int(F(levelBoss), "LevelBoss", 0, NON_NEGATIVE, MAX),
        Int(F(levelBossCheck), "LevelBossCheck"),
        Int(F(LoseMulti2Player), "LoseMulti2", 0, NON_NEGATIVE, MAX),
        Int(F(LoseMulti4Player), "LoseMulti4", 0, NON_NEGATIVE, MAX),
        Int(F(maxStagePassEndless), "maxStagePassEndless"),
        Int(F(music), "Music"),
        Int(F(newGame), "NewGame"),
        Int(F(numBoom), "NumBoom", 0, NON_NEGATIVE, MAX),
        Int(F(numLife), "NumLife", 0, NON_NEGATIVE, MAX),
        Int(F(numPower), "NumPower", 0, NON_NEGATIVE, MAX),
        Int(F(numShield), "NumShield", 0, NON_NEGATIVE, MAX),
        Int(F(numSpin), "NumSpin", 0, NON_NEGATIVE, MAX),
        Int(F(numSuper), "NumSuper", 0, NON_NEGATIVE, MAX),
        Int(F(rateGame), "RateGame"),
        Int(F(removeAdsNew), "RemoveAdsNew"),
        Int(F(saveGame), "SaveGameNew"),
        Int(F(saveLife), "SaveLife"),
        Int(F(saveNumOfWave), "SaveNumOfWave"),
        Int(F(savePower), "SavePower"),
        Int(F(saveScore), "SaveScore"),
        Int(F(saveTime), "SaveTime"),
        Int(F(saveTypeShip), "SaveTypeShip"),
        Int(F(endlessWaveIndex), "EndlessWaveIndex"),
        Int(F(secFreeSpin), "SecFreeSpinNew", 0, NON_NEGATIVE, MAX),
        Int(F(sound), "Sound"),
        Array(F(starBoss), L, [](int i) { return Num("StarBoss", i + 1); }, Short::WriteHeld, 0, 3),
        Array(F(startPacks), 4, [](int i) { return Num("StartPackNew", i + 1); }),
        Int(F(sumStar), "SumStar", 0, NON_NEGATIVE, MAX),
        Int(F(timeSale), "TimeSale"),
        Int(F(timesKillboss), "timesKillboss", 0, NON_NEGATIVE, MAX),
        Int(F(timesPassWaveCampaign), "timesPassWaveCampaign", 0, NON_NEGATIVE, MAX),
        Int(F(timesPlayEndless), "timesPlayEndless", 0, NON_NEGATIVE, MAX),
        Int(F(timesPlayPVP), "timesPlayPVP", 0, NON_NEGATIVE, MAX),
        Int(F(timesRollLuckySpin), "timesRollLuckySpin", 0, NON_NEGATIVE, MAX),
        Int(F(timesUpgradeSpaceship), "timesUpgradeSpaceship", 0, NON_NEGATIVE, MAX),
        Int(F(timesVictoryCampaign), "timesVictoryCampaign", 0, NON_NEGATIVE, MAX),
        Int(F(zelvoGraphicsQuality), "ZelvoGraphicsQuality"),
        Int(F(winMulti2Player), "WinMulti2", 0, NON_NEGATIVE, MAX),
        Int(F(winMulti4Player), "WinMulti4", 0, NON_NEGATIVE, MAX),
        Int(F(x2Crystal), "x2Crystal"),
        Int(F(x2Gold), "x2Gold"),
        [] { SyncField f = Int(F(year), "Year", 0, 0, 9999); f.timestamp = true; return f; }(),
        Int(F(checkEvent), "CheckEvent"),
        Int(F(language), "Language"),
        Int(F(vip), "Vip", 0, 0, 12),
        Array(F(collectVips), 10, [](int i) { return Num("CollectVip", i + 1); }),
        Array(F(crystalDrops), 3 * L,
              [](int i) {
                  // Three runs of MAX_LEVEL elements lie end to end in one array: the quotient
                  // picks the run, the remainder the level. Index 0 gives "CrystalDrop11" and
                  // index MAX_LEVEL gives "CrystalDrop21". The run is a single digit from 1 to 3,
                  // so the joined numbers can't collide within this array. A different MAX_LEVEL
                  // would shift where the second and third runs start, and so which key an element
                  // of an existing record belongs to.
                  return "CrystalDrop" + std::to_string(i / SyncDataUtil::MAX_LEVEL + 1) +
                         std::to_string(i % SyncDataUtil::MAX_LEVEL + 1);
              },
              Short::PadZero, NON_NEGATIVE, MAX),
        Int(F(checkupdate_v2), "checkupdate_v2"),
        Int(F(rankPoint), "RankPoint"),
        Int(F(wave), "wave"),
        Int(F(claimLeague1), "claim1"),
        Int(F(claimLeague2), "claim2"),
        Int(F(claimLeague3), "claim3"),
        Int(F(claimLeague4), "claim4"),
        Int(F(claimLeague5), "claim5"),
        Int(F(tscore), "ttscore"),
        Int(F(mbscore), "mbscore"),
        Int(F(playerOnTop), "playerOnTop"),
        Int(F(checkAdShowFirstOpen), "checkAdShowFirstOpen"),
        Int(F(highWaveTournament), "HighWaveTournament"),
        Int(F(loseMulti4Pvp), "LoseMulti4Pvp", 0, NON_NEGATIVE, MAX),
        Int(F(winMulti4PvP), "WinMulti4PvP", 0, NON_NEGATIVE, MAX),
        Int(F(levelBossCheck_v2), "LevelBossCheck_v2"),
        Int(F(rankPvP), "RankPvP"),
        Int(F(claimVideo), "ClaimVideo"),
        Int(F(checkFree), "CheckFree"),
        Int(F(isCountSpin), "IsCountSpin"),
        Int(F(highScoreKey), "highScoreKey"),
        Int(F(coutSpinS8), "CoutSpinS8"),
        Int(F(claimDailyQuest1), "ClaimDailyQuest1"),
        Int(F(claimDailyQuest3), "ClaimDailyQuest3"),
        Int(F(claimDailyQuest5), "ClaimDailyQuest5"),
        Array(F(claimItemDailyQuest), 6, [](int i) { return Num("ClaimItemQuest", i + 1); }),
        Array(F(progressItemDailyQuest), 6, [](int i) { return Num("ItemQuestProgress", i + 1); }, Short::Refuse,
              NON_NEGATIVE, MAX),
        Array(F(idItemDailyQuest), 6, [](int i) { return Num("ItemQuestId", i + 1); }, Short::Refuse),
        Array(F(listAchievementClaimed), SyncDataUtil::TOTAL_ACHIEVEMENT, [](int i) { return Num("AchieveClaimed", i); },
              Short::PadZero),
        Int(F(timeJoinTournament), "timeJoinTournament"),
        Int(F(timeJoinEvent), "timeJoinEvent"),
        Int(F(timeWinPVPConsecutive), "timeWinPVPConsecutive"),
        Int(F(ownSkinSpaceship), "ownSkinSpaceship"),
        Int(F(ownDrone), "ownDrone"),
        Int(F(collectQuestItem), "collectQuestItem"),
        Int(F(playWorldBoss), "playWorldBoss"),
        Int(F(getFBFriend), "getFBFriend"),
        Int(F(getPVPRankLevel), "getPVPRankLevel"),
        Int(F(firstSwipShip), "FirstSwipShip"),
        // The claim of boss 29 has always lived under index 1000.
        Array(F(claimChestBoss), SyncDataUtil::TOTAL_BOSS,
              [](int i) { return Num("ClaimChestBoss", i == 29 ? 1000 : i); }),
        Scrambled(F(normalChest), "NormalChest"),
        Scrambled(F(epicChest), "EpicChest"),
        [] { SyncField f = Scrambled(F(wingSuper), ""); f.special = true; return f; }(),
        Scrambled(F(wingSuperUsing), "SuperWingUsing"),
        Scrambled(F(ticketMiniship), "TicketMiniship"),
        Int(F(bestTimeEndless), "BestTimeEndless"),
        Int(F(gun10StateEndless), "StateGun10Endless", 1),
        Scrambled(F(piece), "Piece"),
        Scrambled(F(ticket), "TicketMiniship"),
        Array(F(ownedMiniships), 7, [](int i) { return Num("MiniShip", i + 1); }),
        Array(F(powerMiniships), 7, [](int i) { return Num("PowerMiniShip", i + 1); }, Short::WriteHeld, NON_NEGATIVE,
              MAX),
        Int(F(goldSubscription), "Golden_Subscription"),
        Int(F(totalDayInGoldSubscription), "TotalDayInGoldSubscription", 0, NON_NEGATIVE, MAX),
        Stamp(F(timeGetGoldSubscription), "GoldenSubscription"),
        Int(F(crystalSubscription), "Crystal_Subcription"),
        Int(F(totalDayInCrystalSubscription), "TotalDayInCrystalSubscription", 0, NON_NEGATIVE, MAX),
        Stamp(F(timeGetCrystalSubscription), "CrystalSubcription"),
        Int(F(legendarySubscription), "Legendary_Subscription"),
        Int(F(totalDayInLegendarySubscription), "TotalDayInLegendarySubscription", 0, NON_NEGATIVE, MAX),
        Stamp(F(timeGetLegendarySubscription), "LegendarySubscription"),
        Int(F(CheckClaimEndLess), "CheckClaimEndLess"),
        Text(F(FriendListB), "FriendListB", ""),
        Array(F(passLevelSpecial), SyncDataUtil::MAX_LEVEL_SPECIAL, [](int i) { return Num("PassLevelSpecial", i + 1); },
              Short::Refuse),
        Array(F(passLevelSpecialSkin), SyncDataUtil::MAX_LEVEL_SPECIAL,
              [](int i) { return Num("PassSkinSpecial", i + 1); }, Short::Refuse),
        Int(F(cardDroneTime), "CardDroneTime", 0, 0, CARD_MAX),
        Int(F(cardQuestDrop), "CardQuestDrop", 0, 0, CARD_MAX),
        Int(F(countViewRewardedVideo), "CountViewRewardedVideo", 0, NON_NEGATIVE, MAX),
        Int(F(countOpenRewardedVideo), "CountOpenRewardedVideo", 0, NON_NEGATIVE, MAX),
        Int(F(countClickRewardedVideo), "CountClickRewardedVideo", 0, NON_NEGATIVE, MAX),
        Int(F(secWeekyQuest), "SecWeekyQuest"),
        Array(F(rewardPVPRank), 15, [](int i) { return Num("RewardPVPRank", i + 1); }),
        // A running ship rental travels with the owned flags it set, so a restore ends it on time.
        Int(F(rentState), "IS_RENT"),
        Text(F(rentEnd), "TimeForRent", "0"),
        Text(F(rentPack), "INFOR_RENT_PACK", ""),
    };
}

#undef F

} // namespace

namespace SyncDataFields {

// The local static is built by the first caller, and the language makes that initialisation
// thread-safe. It also lets a SyncData be constructed during static initialisation elsewhere,
// since the table is made on demand. It is never changed afterwards, so references and pointers to
// its rows stay valid.
const std::vector<SyncField>& All() {
    static const std::vector<SyncField> table = BuildTable();
    return table;
}

// Looks up a row by its record name, not by its preference key, and case matters: "gold" finds the
// row, while "Gold", its key, gives null. Callers must handle null for unknown names.
const SyncField* Find(const std::string& name) {
    static const std::unordered_map<std::string, const SyncField*> byName = [] {
        std::unordered_map<std::string, const SyncField*> m;
        // Stores pointers into the shared table instead of copies, which holds only because that
        // vector never grows or moves. If two rows had the same name, the later one would win.
        for (const SyncField& f : All()) m[f.name] = &f;
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

} // namespace SyncDataFields

// Makes the empty record, which is also the starting point of FromJson. Table defaults aren't used
// here: superTimeCard starts at 0 although its row's default is 1, and userName starts empty
// rather than as "NoName".
SyncData::SyncData() {
    // Gives each array its table length in zeros. Equality compares lengths too, so an empty
    // vector and one full of zeros would count as different records.
    for (const SyncField& f : SyncDataFields::All())
        if (f.kind == Kind::Array) (this->*f.arrayMember).assign(f.size, 0);
    // The empty record has always carried six starter-pack slots; a snapshot holds four.
    startPacks.assign(6, 0);
}

// Writes every row, including those flagged special, such as deviceId. The ordered JSON type keeps
// insertion order, so members come out in table order. Arrays are written at their current length,
// not the table's: startPacks of an empty record gives six numbers.
Json SyncData::ToJson() const {
    Json out = Json::object();
    for (const SyncField& f : SyncDataFields::All()) {
        switch (f.kind) {
        case Kind::Int: out[f.name] = this->*f.intMember; break;
        case Kind::Text: out[f.name] = this->*f.textMember; break;
        case Kind::Array: out[f.name] = this->*f.arrayMember; break;
        }
    }
    return out;
}

// All or nothing: the first value of a wrong type logs a warning and discards the whole record, so
// callers never get a half-filled one. Members of the JSON that have no row are ignored. Array
// lengths, ranges and dates aren't checked here, so a returned record has the right types but not
// necessarily usable values.
std::optional<SyncData> SyncData::FromJson(const Json& json) {
    if (!json.is_object()) {
        Warn("a cloud save record must be a JSON object");
        return std::nullopt;
    }
    auto isInt32 = [](const Json& v) {
        // Must come before the signed test, because the JSON library reports unsigned numbers as
        // integers too. Read as int64_t, 18446744073709551615 would turn into -1 and pass. Here it
        // is refused, as is 2147483648, one above the limit.
        if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
        if (v.is_number_integer()) {
            int64_t n = v.get<int64_t>();
            return n >= INT32_MIN && n <= INT32_MAX;
        }
        // Reached by everything that isn't stored as an integer, including booleans and 5.0, which
        // the library holds as a floating-point number.
        return false;
    };
    SyncData data;
    for (const SyncField& f : SyncDataFields::All()) {
        auto it = json.find(f.name);
        // An explicit null counts the same as a missing member. Numbers and arrays then keep what
        // the constructor gave them, so a missing superTimeCard stays 0, not its row's default of
        // 1, and a missing startPacks has six zeros.
        if (it == json.end() || it->is_null()) {
            // A text the record lacks reads as the key's own absent value.
            if (f.kind == Kind::Text) data.*f.textMember = f.textDefault;
            continue;
        }
        const Json& v = *it;
        switch (f.kind) {
        case Kind::Int:
            if (!isInt32(v)) {
                Warn("cloud save record: {} is not a 32-bit integer", f.name);
                return std::nullopt;
            }
            data.*f.intMember = v.get<int32_t>();
            break;
        case Kind::Text:
            if (!v.is_string()) {
                Warn("cloud save record: {} is not a text", f.name);
                return std::nullopt;
            }
            data.*f.textMember = v.get<std::string>();
            break;
        case Kind::Array: {
            if (!v.is_array()) {
                Warn("cloud save record: {} is not an array", f.name);
                return std::nullopt;
            }
            auto& out = data.*f.arrayMember;
            // Drops the zeros from the constructor; otherwise the received elements would be
            // appended after them. The array ends up exactly as long as the one received: [5, 6]
            // for x2Inapps gives two elements, not six, and [] gives none. That keeps a short
            // array recognisable for the row's short-array rule.
            out.clear();
            for (const Json& e : v) {
                // One bad element, even a null, rejects the whole record. Skipping it instead
                // would shift later elements to lower indices and so to other preference keys.
                if (!isInt32(e)) {
                    Warn("cloud save record: {} holds something that is not a 32-bit integer", f.name);
                    return std::nullopt;
                }
                out.push_back(e.get<int32_t>());
            }
            break;
        }
        }
    }
    return data;
}
