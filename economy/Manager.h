#pragma once
// The timed event's screen: the player's level and coins, the start of the next event level, the
// ranking, the coin shop, the exchange of coins for award packs and, after the event, the rank
// reward. Event coins, levels and packs are kept per event (the event's name ends every key).
#include "core/Singleton.h"

#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine

class ExchangeAward;
class TopEvent;

class Manager : public Singleton<Manager> {
public:
    enum class GameStatus { Main = 0, LeaderBoard = 1, Exchange = 2, Iap = 3 };

    static constexpr int LEVELS = 20;
    // Rank 1..20 (index rank - 1).
    static constexpr std::array<int, 20> GOLD_REWARD = {100000, 50000, 30000, 20000, 15000, 10000, 9000, 8000, 7000, 6000,
                                                        5000,   5000,  4000,  4000,  3000,  3000,  2000, 2000, 1000, 1000};
    static constexpr std::array<int, 20> CRYSTAL_REWARD = {100, 50, 30, 20, 15, 10, 9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1};

    GameStatus gamestatus = GameStatus::Main;
    // Per event level: x the level's award shown, y the award per wave shown.
    std::vector<engine::Vec2> ListAward;
    engine::Ref<engine::SceneObject> Main, Exchange, Leadboard, Levelframe, GiveGift, Iap;
    engine::Ref<engine::Text> framecoin, GiftCoin, GifCrystal, Title;
    std::vector<engine::Ref<engine::Text>> pricepack;
    std::vector<std::string> skuPack = {"ecoin199", "ecoin499", "ecoin999", "ecoin1999", "ecoin4999"};
    std::string levelevent;
    int Acoin = 0;
    std::vector<int> goldReward{GOLD_REWARD.begin(), GOLD_REWARD.end()};
    std::vector<int> crystalReward{CRYSTAL_REWARD.begin(), CRYSTAL_REWARD.end()};
    int CurrentLevel = 1;
    engine::Ref<engine::SceneObject> soundclick;
    engine::Ref<engine::Image> levelframe;
    engine::Ref<engine::Text> ProcessGame, RewardLevel, RewardWave;
    std::vector<engine::Ref<TopEvent>> topeventMain;
    engine::Ref<engine::SceneObject> fxEvent;
    std::vector<engine::Ref<TopEvent>> topeventleader;
    engine::Ref<TopEvent> user;
    std::vector<engine::Ref<ExchangeAward>> exchange;
    engine::DateTime timeWaittingQuest;
    engine::TimeSpan countWaitting;

    // The event screen of the scene, when it has one (never made).
    static Manager* Find();
    // The preference keys of the current event.
    static std::string Key(const std::string& what);
    // The rank reward of the current event has been paid (kept in the save, so it is paid once).
    static std::string RankRewardKey() { return Key("RankReward"); }

    void Back();
    void ClamGiveEvent();
    void OnpenIap();
    void inappp(int acoin);
    void ButtonGiveGift();
    void StartEventGame();
    void ButtonLeaderBoard();
    void ButtonExchange();
    void MainEnable();
    void LeaderBoardEnable();
    void ExchangeEnable();
    void reload(int acoin);
    void UpdateEventCoin(int acoin);
    void CheckAvaiableQuest();
    // The buttons, which each take an argument the scene gives.
    void BuyCoins400() { inappp(400); }
    void BuyCoins2000() { inappp(2000); }
    void BuyCoins5000() { inappp(5000); }
    void BuyCoins12000() { inappp(12000); }
    void BuyCoins40000() { inappp(40000); }

    void OnEnable() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowPanel(GameStatus status);
    void ShowResults();
};

// One award pack of the exchange: taken once per event, for its cost in event coins.
class ExchangeAward : public engine::Component {
public:
    engine::Ref<engine::Text> AcoinExchange;
    int acoinexchange = 0;
    int currentAcoin = 0;
    engine::Ref<engine::SceneObject> deactive, exchageDone;
    engine::Ref<Manager> manager;
    int task = 1;

    // The key that marks this pack taken in the current event.
    std::string TakenKey() const;
    // Taken in this event, or its item is owned already.
    bool Done() const;

    void Start() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
    void ClickExchange();
    void review();
    void exchange(int stored);

private:
    void Grant();
};
