#pragma once
// The game-wide state that is not saved progress: the player's identity, leaderboards and friends,
// event, world-boss, best-sale and clan state, drop counters, and the names of sound clips and of
// shared preference keys. Screens and the battle read and write the static fields directly.
#include "state/EventInfo.h"
#include "state/SharedRecords.h"
#include "core/Singleton.h"

#include "engine/DateTime.h"
#include "engine/StaticReset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Message; // the server announcement record of the popup framework

class GAMESTATE : public Singleton<GAMESTATE> {
public:
    static inline bool isPushNotification = true;
    // The player's friends ("friend" is a word of the language, hence the underscore).
    static inline std::vector<User> friend_;
    static inline std::vector<std::string> ListIdFriend;
    static inline std::array<int32_t, 10> turnDropSpaceShip{};
    static inline std::string name;
    static inline std::string user_id;
    static inline std::string user_email;
    static inline std::string rankGlobal;
    static inline std::string rankCountry;
    static inline std::vector<User> UScontry;
    static inline std::vector<User> USfr;
    static inline std::vector<User> USall;
    static inline std::vector<UserEndless> ENDLESS;
    static inline User Us;
    // The social avatar picture (a sprite name; empty without one).
    static inline std::string avatar;
    static inline std::array<std::string, 141> Url{};
    static inline Award award;
    static inline std::shared_ptr<Message> Mes;
    static inline int32_t IsGift = 0;
    static inline int32_t IsMessage = 0;
    static inline int32_t IsListGift = 0;
    static inline int32_t _has_rentpack = 0;
    static inline int32_t& has_rentpack = _has_rentpack; // the name the rental screens use
    static inline int32_t hasLiveOps = 0;
    static inline bool isPvP = false;
    static inline EventInfo eventInfo;
    static inline std::vector<EventGame> EV;
    static inline bool GetEvent = false;
    static inline int32_t CheckClamGive = 0;
    // The event award; the give-gift button clears it.
    static inline std::optional<AwardEvent> awardevent = AwardEvent{};
    static inline std::string nameEvent = "eventE";
    static inline int32_t rank = 0;
    static inline int32_t lastLoseLevel = 0;
    static inline WorldBossConfig bossWorld;
    static inline bool isBossWorld = false;
    static inline bool isMaxTurnInBossWorld = false;
    static inline bool isFirstTimeStart = true;
    static inline std::vector<WorldBossUser> usLB;
    static inline engine::DateTime timeStartBossWorld;
    static inline int32_t timeWaitForOneTurn = 0;
    static inline bool isBossWorldGoing = false;
    static inline std::optional<DataBestSale> dataBestSale;
    static inline bool isBestSale = false;
    static inline engine::DateTime timeStartBestSale;
    static inline engine::DateTime timeStartBestSaleInDevice;
    static inline bool scrollLevelFirstTime = true;
    static inline int32_t recordlevelPlay = 0;
    static inline bool isWaitting = false;
    static inline bool isPauseAds = false;
    static inline std::string idLeader;
    static inline std::string nameLeader;
    static inline std::string rankClan;
    static inline bool isClan = true;
    static inline int32_t remainDonateClan = 0;
    static inline bool inFirst27Day = false;
    static inline std::array<int32_t, 6> contributeClanPoint{};
    static inline std::string videoClan = "https://video.nebula-raider.invalid/clan";
    static inline int32_t expandCost = 0;
    static inline float percentLuckyShip = 1.0f;
    static inline int32_t typeDevice = 1;
    static inline engine::StaticReset statics_{isPushNotification, friend_, ListIdFriend, turnDropSpaceShip, name,
            user_id, user_email, rankGlobal, rankCountry, UScontry, USfr, USall, ENDLESS, Us, avatar, Url, award, Mes,
            IsGift, IsMessage, IsListGift, _has_rentpack, hasLiveOps, isPvP, eventInfo, EV, GetEvent, CheckClamGive,
            awardevent, nameEvent, rank, lastLoseLevel, bossWorld, isBossWorld, isMaxTurnInBossWorld, isFirstTimeStart,
            usLB, timeStartBossWorld, timeWaitForOneTurn, isBossWorldGoing, dataBestSale, isBestSale, timeStartBestSale,
            timeStartBestSaleInDevice, scrollLevelFirstTime, recordlevelPlay, isWaitting, isPauseAds, idLeader,
            nameLeader, rankClan, isClan, remainDonateClan, inFirst27Day, contributeClanPoint, videoClan, expandCost,
            percentLuckyShip, typeDevice};

    // Sound and music clip names.
    static constexpr const char* SOUND_CLICK = "ClickButtonMachine";
    static constexpr const char* SOUND_DAILY_START = "dailygift_start";
    static constexpr const char* SOUND_DAILY_SUCCESS = "daily_gift_success";
    static constexpr const char* SOUND_DAILYTASK_START = "daily_task_start";
    static constexpr const char* SOUND_DAILYTASK_SUCCESS = "daily_task_success";
    static constexpr const char* SOUND_ENEMY_DIE = "Enemy_Die";
    static constexpr const char* SOUND_STONE_EXPLOSE = "Stone_Explose";
    static constexpr const char* SOUND_EXPLOSE1 = "Grenade_explosion";
    static constexpr const char* SOUND_COIN = "smb_coin";
    static constexpr const char* SOUND_SPIN = "quaythuong1";
    static constexpr const char* SOUND_BOMB = "Bomb+1";
    static constexpr const char* SOUND_BULLET10 = "Bullet10";
    static constexpr const char* SOUND_TRANSFORM10 = "Transform10";
    static constexpr const char* SOUND_BOSS_WORLD = "SoundBoss";
    static constexpr const char* SOUND_MINI_4 = "BulletLaser4";
    static constexpr const char* SOUND_MINI_5 = "BulletThunder";
    static constexpr const char* SOUND_MINI_3 = "BulletRocket3";
    static constexpr const char* SOUND_MINI_FLY = "MiniShipFly";
    static constexpr const char* SOUND_MINI_1_2 = "YellowShot";
    static constexpr const char* SOUND_MINI_7 = "BossShot";
    static constexpr const char* SOUND_TELEPORT = "Teleport";
    static constexpr const char* SOUND_BROKEN_GUN = "BrokenGun";
    static constexpr const char* SOUND_TWIN_LASER = "BulletLaser4";
    static constexpr const char* SOUND_CLICK_GETCOINDAILY = "daily_gift";
    static constexpr const char* MUSIC_MENU1 = "Home 1";
    static constexpr const char* MUSIC_MENU2 = "Home 2";
    static constexpr const char* MUSIC_GAMEPLAY1 = "Play 1";
    static constexpr const char* MUSIC_GAMEPLAY2 = "Play 2";
    static constexpr const char* MUSIC_GAMEPLAY3 = "Play 3";
    static constexpr const char* MUSIC_GAMEPLAY4 = "Play 4";
    static constexpr const char* MUSIC_VICTORY2 = "victory2";
    static constexpr const char* MUSIC_DEFEAT = "Defeat 2";
    static constexpr const char* MUSIC_BOSS_WORLD = "BgBossWorld";
    static constexpr const char* MUSIC_CLAN = "BgmClan";
    static constexpr const char* MUSIC_ARENA = "BgmArena";
    // Shared preference keys and key prefixes.
    static constexpr const char* PREF_CLAIM_DAILY_QUEST = "ClaimDailyQuest";
    static constexpr const char* PREF_CLAIM_ITEM_QUEST = "ClaimItemQuest";
    static constexpr const char* PREF_ITEM_QUEST_PROGRESS = "ItemQuestProgress";
    static constexpr const char* PREF_ITEM_QUEST_ID = "ItemQuestId";
    static constexpr const char* NORMAL_CHEST = "NormalChest";
    static constexpr const char* EPIC_CHEST = "EpicChest";
    static constexpr const char* PIECE = "Piece";
    static constexpr const char* TICKET = "TicketMiniship";
    static constexpr const char* CLAIM_CHEST_BOSS = "ClaimChestBoss";
    static constexpr const char* STATE_GUN10_ENDLESS = "StateGun10Endless";
    static constexpr const char* FIRST_PLAY_PVP = "FirstPlayPVP";
    static constexpr const char* FIRST_PLAY_BOSSWORLD = "FirstPlayBossWorld";
    static constexpr const char* FIRST_PLAY_EVENT = "FirstPlayEvent";
    static constexpr const char* FIRST_PLAY_TOURNAMENT = "FirstPlayTournament";
    static constexpr const char* FIRST_PLAY_CLAN = "FirstPlayClan";

    // Clan avatars, normal and VIP (sprite names set in the scene).
    std::vector<std::string> avatarClan;
    std::vector<std::string> avatarVipClan;

    void Start() override;
    bool WantsUpdate() const override { return false; }

    // A clan picture: type 0 from the normal list, any other from the VIP list; an index outside
    // the list reads entry 0. Empty when the list is empty.
    std::string GetAvatarClan(int32_t index, int32_t type) const;
    // Among equal scores `a`, the larger `timeSpan` first; other places stay.
    static void HandhleTopUser(std::vector<User>& leaderboard);
    // The friends whose `c` is the level, in list order; nothing when there is none.
    static std::optional<std::vector<User>> GetFriendByLevel(int32_t level);

    // The world-boss turn rules and the lucky-ship factor, from the stored VIP level and card.
    static void ApplyStoredRules();
};
