#pragma once
// Why a balance or a chest count changed. The value travels with every change to analytics only;
// it never changes the amount. Values are fixed: they are reported as numbers.

enum class CollectGold {
    Campaign = 0, Chest = 1, PvP = 2, Tournament = 3, IAP = 4, VIPreward = 5, VIPdailyreward = 6, Spin = 7,
    DailyQuest = 8, InviteFriends = 9, DailyGift = 10, LoginFB = 11, GilfCode = 12, Event = 13, BossWorld = 14,
    BossReward = 15, Subscription = 16, SpecialMode = 17, WeekyQuest = 18, Endless = 19, PVPReward = 20,
    WatchVideoInShop = 21, WatchVideoBonus = 22, WatchVideoX2 = 23, RefundJoinClan = 24, ShopClan = 25,
    ClanReward = 26, PvPArena = 27,
};

enum class SpendGold {
    UpgradeSpaceship = 0, PvP = 1, Tournament = 2, Spin = 3, ItemInGame = 4, Relife = 5, Card = 6, Ship = 7,
    Subscription = 8, BossWorld = 9, UpgradeMiniShip = 10, JoinClan = 11, CreateClan = 12, PvPArena = 13,
    DonateClan = 14, ChangeAvatar = 15,
};

enum class CollectCrystal {
    Achievement = 0, PvP = 1, BossDrop = 2, Chest = 3, IAP = 4, VIPreward = 5, VIPdailyReward = 6, DailyQuest = 7,
    InviteFriends = 8, DailyGift = 9, GiftCode = 10, Event = 11, Tourament = 12, Subscription = 13, BossReward = 14,
    VideoReward = 15, BossWorld = 16, SpecialMode = 17, WeekyQuest = 18, Spin = 19, PVPReward = 20, Endless = 21,
    ShopClan = 22, ClanReward = 23, PvPArena = 24,
};

enum class SpendCrystal {
    PvP = 0, BuyChest = 1, Spin = 2, BuyShip = 3, SpaceSkin = 4, Card = 5, RentSpaceship = 6, Tournament = 7,
    LiveOps = 8, Rent = 9, Relife = 10, UpdateSpaceShip = 11, Endless = 12, PvPArena = 13, DonateClan = 14,
    CreateClan = 15, ChangeAvatar = 16,
};

// Where chests came from.
enum class CollectChest {
    Tournament = 0, Endless = 1, Boss = 2, Buy = 3, InviteFB = 4, DailyQuest = 5, IAP = 6, DailyVipReward = 7,
    DailyGift = 8, SpecialMode = 9, ClanReward = 10,
};
