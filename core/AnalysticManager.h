#pragma once
// The analytics facade. Its event hooks do nothing: the game runs on its own rules, and the hooks
// mark the moments a service would be told of. The user-property operations compute their value
// (bucketed to one significant digit where the amounts are large) and hand it to SetPropertieUser.
#include "core/AnalyticsEnums.h"
#include "core/Singleton.h"
#include "state/RewardReasons.h"

#include "engine/StaticReset.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AnalysticManager : public Singleton<AnalysticManager> {
public:
    bool initFirebase = false;

    void Update() override;

    // Campaign and modes.
    void WinCamPaign(LevelCaimpaign, int, int) {}
    void LoseCamPaign(LevelCaimpaign, int) {}
    void FirstTimeLevelWin(int, int) {}
    void PlayCampaignType(int, int) {}
    void UseSpaceshipWinCampaign(int, int) {}
    void UseSpaceshipLoseCampaign(int, int) {}
    void PlayMode(ModePlay) {}
    void EndLess(int) {}
    void EndLessReWard(int) {}
    void StateVictoryEndless(int) {}
    void BossMode(TypeBossMode, int) {}
    void PlayEvent(int) {}
    void CollectAwardEvent(int) {}
    void WinSpecial(int) {}
    void LoseSpecial(int) {}
    void PlayArena() {}
    // Player versus player and tournaments.
    void WinPVP(TypePvP, int) {}
    void LosePVP(TypePvP, int) {}
    void PlayModePVP2(int) {}
    void PlayModePVP4(int) {}
    void PvP2Differrence(int, int) {}
    void PVPRoomMatchEvent(const std::string&, int, int) {}
    void JoinPvpSuccess(int, int, int) {}
    void JoinPvp2Failed(int, int, int) {}
    void TrackingEventPvPConnectionFaid(const std::string&) {}
    void TrackingEventOpponentPvPDissconected() {}
    void TrackingEventMyPvPDissconected(const std::string&) {}
    void JoinPvPFromChat(int) {}
    void PVPReplay(int, int, int, int) {}
    void RegisterReplayInGame(int) {}
    void RegisterGoChatInGame(int) {}
    void TournamentClaim(int) {}
    void TournamentChecking() {}
    void LeageTournament(int) {}
    // Ships, wingmen, skins and cards.
    void ShipBuy(ShipType) {}
    void ShipBuyNoCash(ShipType) {}
    void UpdateShipLimit(ShipType, int) {}
    void UpdateShipPower(ShipType, int) {}
    void BuySkin(ShipType, int) {}
    void BuyMiniShip(int, int, int) {}
    void UpdateMiniShip(int, int, int, int) {}
    void UnlockCard(int, const std::string&) {}
    void CustomItem(const std::string&, const std::string&) {}
    // Economy.
    void CollectGold(::CollectGold reason, int amount);
    void SpendGold(::SpendGold reason, int amount);
    void CollectCrystal(::CollectCrystal reason, int amount);
    void SpendCrystal(::SpendCrystal reason, int amount);
    void CollectTicket(int, const std::string&) {}
    void IAP(const std::string&) {}
    void IapTimes(const std::string&, int) {}
    void FirstIap(const std::string&) {}
    void IapX2Gold(const std::string&) {}
    void IapX2Crystal(const std::string&) {}
    void VipGet(int) {}
    void Spin(int) {}
    void ChestEpicOpen() {}
    void ChestNormalOpen() {}
    void CollectEpicChest(::CollectChest source);
    void CollectNormalChest(::CollectChest source);
    void DailyGift(int) {}
    void DailyTask(int) {}
    void DailyTaskCombo(int) {}
    void DoneQuest(int) {}
    void Achievement(const std::string&, int) {}
    // Screens and offers.
    void ShowSaveMe() {}
    void ClickSaveMe() {}
    void ShowDoubleGold() {}
    void ClickDoubleGold() {}
    void ShowBonus() {}
    void ClickBonus() {}
    void VideoWatching(const std::string&) {}
    void SubMenuAction(int) {}
    // Social and clans.
    void FacebookLogin() {}
    void FriendClaim(int) {}
    void LogIdFacebook(const std::string&, const std::string&) {}
    void Email(const std::string&) {}
    void CreateClan() {}
    void RequestJoinCLan() {}
    void HanddlerRequestJoinClan(bool) {}
    void BuyItemInShopCLan(int) {}
    void ExchangeRewardClan(int) {}
    void KichUserClan() {}
    void TranferLeaderClan() {}
    void LeaveClan() {}

    // Writes the offer's id to the log.
    void PopupShow(const std::string& sku);
    // Hands one user property to the analytics service (none is connected: it goes to the sink).
    void SetPropertieUser(const std::string& key, const std::string& value);

    void SetLevelProperties();
    void SetCrystalProperties();
    void SetGoldProperties();
    void SetCpProperties();
    void SetPiecePropertie();
    void SetVIPProperties();
    void DaylastPlay();
    void SetTryUserProperties();
    void SetDayTotalPlayPropertie(int day);
    void SetListSpaceShipProperties(int64_t listShip);
    void SetFacebookIdProperties(const std::string& id);

    // The buckets: one significant digit.
    static int CrystalBucket(int crystals);
    static int GoldBucket(int gold);

    // Where properties go instead of a service (tests, a future connection); none by default.
    static inline std::function<void(const std::string& key, const std::string& value)> propertySink;
    // The same for the currency and chest events: the event's name, its reason or source as a
    // number, and the amount (0 for chests).
    static inline std::function<void(const std::string& event, int reason, int amount)> economySink;
    static inline engine::StaticReset statics_{propertySink, economySink};
};
