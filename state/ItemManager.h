/*
 * Keeps the player's shared state in one class, part in memory and part behind string keys.
 * Screens and battle code read and write the static fields directly, while the counters go through
 * getter and setter pairs that take no key from the caller. The stored values come in several
 * forms: plain integers, scrambled number text and date-time text, and each form has its own read
 * and write helpers, which have to agree with each other. UpdateData brings the state in at
 * start-up, and the life-cycle overrides tie the object to the engine. The static fields are also
 * registered in one list at the end of the field block.
 */
#pragma once
// The player-state store: the state every screen and the battle share (play mode, booster stocks
// and run flags, VIP level, equipped skins, front-end screen flags), typed reads and writes of the
// player's counters in the preferences store, and the one-second countdowns of the free spin and
// the cloud save. Other code reads and writes the static fields directly.
#include "state/PlayModes.h"
#include "state/RewardReasons.h"
#include "core/Singleton.h"

#include "engine/DateTime.h"
#include "engine/StaticReset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough here because a shared_ptr member may point to an incomplete
// type. Code that creates or dereferences one of these objects needs the full definition.
struct ChannelData; // chat channel (online)
struct PWMData;     // play-with-me challenge (online)

// Two kinds of field live side by side. The static ones belong to no object and can be used
// through the class name alone; the others, such as levelsData and secFreeSpin, need the singleton
// instance and begin again with each new object. All are plain variables without locks or atomics,
// so they have to be used from one thread.
class ItemManager : public Singleton<ItemManager> {
public:
    // Which ad network served the last rewarded video.
    enum class TypeAds { NONE = 0, ADMOB = 1, IRONSOURCE = 2 };

    static constexpr const char* BUILD_VERSION = "6.18";
    // 1800 seconds is 30 minutes; secSaveData begins at this value, so a new object starts with a
    // full period ahead of it.
    static constexpr int32_t SAVE_PERIOD_SECONDS = 1800;
    // VIP levels 1..12 need these points.
    static constexpr std::array<int32_t, 12> VIP_THRESHOLDS = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 1500, 2000};

    // Fields, in the order the game has always declared them.
    int32_t testLevel = 0;
    static inline bool createOrJoinRoomWithCode = false;
    // Held apart from PlayMode, and neither field follows from the other: PlayMode has one PVP
    // value, while this one tells the room kinds apart. Code that enters or leaves a room has to
    // keep the two in step.
    static inline PvPMode pvpMode = PvPMode::None;
    bool addGold = false;
    static inline bool powerUp = false;
    static inline GamePlayMode PlayMode = GamePlayMode::Endless;
    static inline bool superPower = false;
    static inline bool activeBoom = false;
    static inline bool activeInvi = false;
    static inline bool life = false;
    static inline bool isDrag = false;
    static inline bool isBottom = false;
    static inline int32_t lvBoss = 0;
    static inline int32_t lvBossSee = 0;
    static inline bool checkDrop = false;
    static inline bool isPause = false;
    static inline bool isHomeKey = false;
    static inline bool isInvi = false;
    static inline int32_t maxPlayer = 0;
    static inline bool loadSuccess = false;
    static inline bool peerLoadSuccess = false;
    static inline int32_t combatPower = 0;
    static inline int32_t wlPercent = 0;
    static inline bool isLoadingMulti = false;
    static inline bool isPeerLoading = false;
    static inline bool statusFirstGame = false;
    static inline int32_t startShip = 0;
    // The level, not the points. With 12 points the thresholds 1, 2, 5 and 10 are reached but 20
    // is not, which gives level 4; 0 points reach no threshold and give 0, and anything from 2000
    // up stays at 12.
    static inline int32_t vip = 0;
    // Eight separate variables rather than an array, so code that has a ship number goes through
    // IndexSkinSpaceship. That function counts ships from 1 and can return null, so check the
    // pointer before use.
    static inline int32_t indexSkinSpaceship1 = 0;
    static inline int32_t indexSkinSpaceship2 = 0;
    static inline int32_t indexSkinSpaceship3 = 0;
    static inline int32_t indexSkinSpaceship4 = 0;
    static inline int32_t indexSkinSpaceship5 = 0;
    static inline int32_t indexSkinSpaceship6 = 0;
    static inline int32_t indexSkinSpaceship7 = 0;
    static inline int32_t indexSkinSpaceship8 = 0;
    static inline int32_t tournamentLeague = 0;
    // The parentheses matter: they make 18 elements of value 0, whereas braces around the same two
    // numbers would make a vector of two elements, 18 and 0.
    std::vector<uint8_t> levelsData = std::vector<uint8_t>(18, 0);
    int32_t secFreeSpin = 0;
    int32_t secSaveData = SAVE_PERIOD_SECONDS;
    // Static, unlike secFreeSpin and secSaveData, so creating a new ItemManager does not set it
    // back to 0.
    static inline int32_t secDoubleGold = 0;
    float sec = 1.0f;
    static inline int32_t levelDiff = 0;
    static inline bool isLoginFBInvite = false;
    int32_t levelBullet = 0;
    static inline int32_t shipRecommend = 0;
    static inline bool isBackSelectLV = false;
    static inline int32_t levelShowRecommend = 0;
    // The skin being tried, plus one (0: no skin trial), so that trying skin 0 is seen.
    static inline int32_t skinTryNow = 0;
    static inline int32_t shipTryNow = 0;
    static inline int32_t miniShipTryNow = 0;
    static inline bool isAnimGoldReceive = false;
    static inline bool isInUpgrade = false;
    static inline bool isShowDailyGift = false;
    static inline bool isCheckRentGun = false;
    static inline bool isSaleInappShow = false;
    static inline bool isSubcriptionShow = false;
    static inline bool isStarterPackShow = false;
    static inline bool isDialogInappShow = false;
    static inline bool isBackBoss = false;
    static inline int32_t typeInappShow = 0;
    static inline bool isPassCampaign = false;
    static inline bool isHome = false;
    static inline bool isSpinChest = false;
    static inline bool isVipShow = false;
    static inline bool isBestSaleShow = false;
    static inline bool isBestSaleShowed = false;
    static inline bool isShowedSub = false;
    static inline int32_t idPackSub = 0;
    static inline int32_t packBestSaling = 0;
    static inline bool isSpecialMode = false;
    static inline bool isSpecialSkin = false;
    static inline int32_t levelSpecial = 0;
    static inline bool fromChat = false;
    static inline bool isQuestAvaiable = false;
    static inline int32_t countAvaiableMini = 0;
    // Starts as true, unlike the other flags here, so clearing every flag to false would not bring
    // back the starting state.
    static inline bool isRecommendShowFirst = true;
    static inline bool isShowNotiUpgradeHome = false;
    static inline bool isShowNotiUpgradeGame = false;
    static inline bool isPvpFullSkill = false;
    static inline bool pausAudioListener = false;
    static inline engine::TimeSpan countDownWeekyQuest;
    static inline engine::DateTime timeRemainQuest;
    // Twelve entries, valid indexes 0 to 11. The first three steps are 600 each (0 to 1800) and
    // the later ones 1200 each (1800 to 11400). The array is not constant, so a write to an entry
    // is seen by every reader.
    static inline std::array<int32_t, 12> timeCooldownQuest = {0,    600,  1200, 1800, 3000,  4200,
                                                               5400, 6600, 7800, 9000, 10200, 11400};
    static inline bool isAllowQuest = false;
    // 7 days of 86400 seconds make 604800.
    int32_t timeResetWeek = 604800;
    static inline int32_t dropRateQuest = 0;
    static inline bool isHalloween = false;
    static inline float sizeYCamera = 6.4f;
    static inline TypeAds typeAds = TypeAds::NONE;
    static inline bool superPVP = false;
    static inline int32_t countGoHome = 0;
    static inline bool isIphoneX = false;
    static inline float totalDameInTurn = 0;
    static inline float totalDameBossWorld = 0;
    static inline int32_t numPower = 0;
    static inline int32_t numSuper = 0;
    static inline int32_t numLife = 0;
    static inline int32_t numBoom = 0;
    static inline int32_t numShield = 0;
    // Null until assigned. Being static, the pointer keeps its object alive until it is replaced
    // or cleared, whatever happens to the screen that set it.
    static inline std::shared_ptr<ChannelData> pwmChannelInfo;
    static inline bool pwmPublicChannel = false;
    static inline bool isChatScene = false;
    // CPRange has no enumerator for 0, so the start value has to be named; a zero-initialised
    // field would match none of the brackets.
    static inline CPRange activeTourCP = CPRange::Range_1;
    static inline std::shared_ptr<PWMData> pwmData;
    // Takes every mutable static field above, listed by hand, so a new static has to be added here
    // as well; forgetting it gives no compile error. It must stay below the fields it names,
    // because the initialiser of a static member sees only names already declared. Instance fields
    // are left out.
    static inline engine::StaticReset statics_{createOrJoinRoomWithCode, pvpMode, powerUp, PlayMode, superPower,
            activeBoom, activeInvi, life, isDrag, isBottom, lvBoss, lvBossSee, checkDrop, isPause, isHomeKey, isInvi,
            maxPlayer, loadSuccess, peerLoadSuccess, combatPower, wlPercent, isLoadingMulti, isPeerLoading,
            statusFirstGame, startShip, vip, indexSkinSpaceship1, indexSkinSpaceship2, indexSkinSpaceship3,
            indexSkinSpaceship4, indexSkinSpaceship5, indexSkinSpaceship6, indexSkinSpaceship7, indexSkinSpaceship8,
            tournamentLeague, secDoubleGold, levelDiff, isLoginFBInvite, shipRecommend, isBackSelectLV,
            levelShowRecommend, skinTryNow, shipTryNow, miniShipTryNow, isAnimGoldReceive, isInUpgrade, isShowDailyGift,
            isCheckRentGun, isSaleInappShow, isSubcriptionShow, isStarterPackShow, isDialogInappShow, isBackBoss,
            typeInappShow, isPassCampaign, isHome, isSpinChest, isVipShow, isBestSaleShow, isBestSaleShowed,
            isShowedSub, idPackSub, packBestSaling, isSpecialMode, isSpecialSkin, levelSpecial, fromChat,
            isQuestAvaiable, countAvaiableMini, isRecommendShowFirst, isShowNotiUpgradeHome, isShowNotiUpgradeGame,
            isPvpFullSkill, pausAudioListener, countDownWeekyQuest, timeRemainQuest, timeCooldownQuest, isAllowQuest,
            dropRateQuest, isHalloween, sizeYCamera, typeAds, superPVP, countGoHome, isIphoneX, totalDameInTurn,
            totalDameBossWorld, numPower, numSuper, numLife, numBoom, numShield, pwmChannelInfo, pwmPublicChannel,
            isChatScene, activeTourCP, pwmData};

    // Life cycle.
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Booster stocks: get loads the static stock from its key, otherwise writes it back (every
    // stock but power floored at 0).
    void UpdateNumPower(bool get);
    // The flag picks the direction. To spend one, lower the static first and then call with false;
    // calling with true at that point would reload the old stock over the change. A static of -1
    // is written back as 0.
    void UpdateNumSuper(bool get);
    void UpdateNumLife(bool get);
    void UpdateNumBoom(bool get);
    void UpdateNumShield(bool get);

    void UpdateValue();
    void ChangeDrag();
    void ChangePositionDrag();
    void UpdateValueBoss();
    void UpdateCP();
    // The parameter hides the static field of the same name: inside the body, maxPlayer means the
    // argument, and the field has to be written as ItemManager::maxPlayer. The same holds for
    // GetWLPercent.
    void UpdateWLPercent(int32_t maxPlayer);
    int32_t GetWLPercent(int32_t maxPlayer);
    int32_t GetWL(bool isWin);
    // The worn-skin index of ship 1..8 (indexSkinSpaceship1..8); null for the ships without skins.
    static int32_t* IndexSkinSpaceship(int ship);
    static void DisableSkinSuperLeague();
    static void EnableSkinSuperLeague();
    void SetVip(int32_t nVip, int32_t lenghtVip);
    void CheckVipForUpdateOnly();
    void AddNumSpaceShip(int32_t typeSpaceShip, int32_t value);

    // Counts kept as scrambled number text.
    int32_t GetPiece();
    void AddPiece(int32_t value);
    int32_t GetTicketMiniship();
    // With 3 tickets held, passing 5 leaves 8, so pass the difference and not the new total.
    void SetTicketMiniship(int32_t value); // adds
    int32_t GetNormalChest();
    int32_t GetEpicChest();
    void AddNormalChest(int32_t value);
    // CollectChest is a scoped enum, so a bare number does not convert to it and cannot select
    // this overload by accident.
    void AddNormalChest(int32_t value, CollectChest collectChest);
    void AddEpicChest(int32_t value);
    void AddEpicChest(int32_t value, CollectChest collectChest);
    int32_t GetSuperWing(int32_t indexWing);
    // Index first, then value. Both are int32_t, so swapped arguments compile without complaint;
    // the same goes for SetDaySaleItem, SetCountShowSub and SetButtonHaveNotice.
    void SetSuperWing(int32_t indexWing, int32_t value);
    int32_t GetSuperWingUsing();
    void SetSuperWingUsing(int32_t value);
    int32_t GetMaxWing();
    // Unreadable text reads as 0 (logged once per key); an absent key as 0.
    static int32_t ReadCode(const std::string& key);
    // Must stay the exact inverse of ReadCode. If only one side changed, counts already stored
    // would no longer read back correctly, and text that fails to parse would show as 0. The value
    // comes before the key here, the reverse of AddCode.
    static void WriteCode(int32_t value, const std::string& key);

    int32_t GetCurrentStartPack();
    // Has no value argument, so what gets stored is settled inside the setter; the caller only
    // chooses when to call it.
    void SetCurrentStartPack();
    int32_t GetShowStartPack();
    void SetShowStartPack();
    int32_t GetTimeReceiveCrystal();
    void SetTimeReceiveCrystal(int32_t value);
    int32_t GetDayPlayed();
    void SetDayPlayed();
    int32_t GetDaySaleItem(int32_t day);
    void SetDaySaleItem(int32_t day, int32_t value);
    int32_t GetPassLevelSpecial(int32_t level);
    void SetPassLevelSpecial(int32_t level);
    int32_t GetPassSkinSpecial(int32_t level);
    void SetPassSkinSpecial(int32_t level);

    int32_t GetCurrentWeekyQuest();
    void SetCurrentWeekyQuest(bool isReset);
    int32_t GetCurrentWeek();
    void SetCurrentWeek(bool reset);
    int32_t GetItemWeekyQuest();
    void SetItemWeekyQuest(int32_t value);
    void UpdateTimeWeekyQuest();
    int32_t GetWaittingQuest();
    void SetWaitingQuest(int32_t value);

    int32_t GetMiniShip(int32_t miniShip);
    void SetMiniShip(int32_t miniShip);
    static int32_t GetPowerMiniShip(int32_t miniShip);
    void SetPowerMiniShip(int32_t miniShip);

    // A date-time as the decimal text of its binary form; absent, "0" or unreadable text gives
    // the default.
    static engine::DateTime ReadTimestamp(const std::string& key, const engine::DateTime& defaultValue);
    // Because "0" reads as absent, a time whose binary form is 0 does not come back as itself:
    // ReadTimestamp returns the caller's default instead.
    static void WriteTimestamp(const std::string& key, const engine::DateTime& value);
    static engine::DateTime ConvertTimestampToUTCtime(int64_t milliseconds);
    // A count of milliseconds, not the binary form that WriteTimestamp stores, so the two numbers
    // cannot be exchanged. It needs 64 bits: an int32_t count of milliseconds runs out after about
    // 24.8 days.
    static int64_t ConvertUTCtimeToTimestamp(const engine::DateTime& time);

    int32_t GetCountShowSub(int32_t type);
    void SetCountShowSub(int32_t type, int32_t value);
    int32_t GetCountVideoReward();
    void SetCountVideoReward();
    int32_t GetCountClickVideoReward();
    void SetCountClickVideoReward();
    int32_t GetOpenVideoReward();
    void SetOpenVideoReward();
    int32_t GetRewardPVPRank(int32_t levelRank);
    void SetRewardPVPRank(int32_t levelRank);
    int32_t GetArenaWin();
    void SetArenaWin(int32_t value);
    int32_t GetArenaRemainHeart();
    void SetArenaRemainHeart(int32_t value);
    int32_t GetButtonHaveNotice(int32_t typeShip);
    void SetButtonHaveNotice(int32_t typeShip, int32_t index);
    void CheckButtonHaveNotice(int32_t typeShip, bool isAction);
    int32_t GetSeenNewShip(int32_t typeShip);
    void SetSeenNewShip(int32_t typeShip);

    // The start-up load; also after a cloud restore and from the special-mission screen.
    void UpdateData();
    // Developer cheat (no caller in the game).
    void Cheat();

    // The VIP level that a number of points reaches.
    static int32_t VipLevelForPoints(int32_t points);

private:
    // Adds to an integer key without overflowing.
    static void AddInt(const std::string& key, int64_t value, int32_t defaultValue = 0);
    // The counterpart of AddInt for keys kept as scrambled text. The 64-bit amount leaves room to
    // form the sum before it is narrowed: 2147483647 plus 1 is 2147483648, one more than the
    // int32_t that WriteCode takes can hold.
    static void AddCode(const std::string& key, int64_t value);
    bool started_ = false;
};
