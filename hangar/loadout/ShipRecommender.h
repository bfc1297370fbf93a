/*
 * Answers each ship question with a constant, whatever arguments it gets, and gives the two popups
 * empty bodies for showing and clicking. A caller compares the answer with its "none" value and
 * carries on with its own start, as UICustomItem::ClickStart does. The counters and currentShip
 * are plain state that no method here reads.
 */
#pragma once
// The ship recommender before a campaign start, and its two popups. In this game it never
// recommends a ship: every question answers "no recommendation" (-1), and the popups are opened
// by nothing.
#include "core/Singleton.h"
#include "core/SingletonPopup.h"

#include "engine/Object.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class ShipRecommender : public TSingleton<ShipRecommender> {
public:
    static constexpr int LOSE_COUNT_MAX = 5;
    static constexpr int FIRST_PLAY_COUNT_MAX = 2;
    std::array<int, 141> levelLoseCounters{};
    std::array<int, 141> firstLevelCounters{};
    int currentShip = 0;
    bool isFistRecommended = false;

    // ClickStart in UICustomItem plays the campaign only on -1 and does nothing further on another
    // answer, so returning a real ship here needs a matching branch there.
    int GetRecommendShipOnStart(int, int, int) { return -1; }
    int GetRecommendShip(int, int, int, bool) { return -1; }
    int GetSuitableShip(int, int, int) { return -1; }
    int RecommendShipByNormalLevel(int) { return -1; }
    int RecommendShipByHardLevel(int) { return -1; }
    int RecommendShipByCrazyLevel(int) { return -1; }
    // Answers 0, unlike the -1 of the questions above, so a test for -1 does not fit it.
    int GetMaxOwnedShipIndex() { return 0; }
    void Init() {}
    bool WantsUpdate() const override { return false; }
};

enum class TypeRecommendPlay { Multi = 0, Tournament = 1, BossWorld = 2, Event = 3, Clan = 4 };

class UIRecommendPlay : public LumoraAPI::SingletonPopup<UIRecommendPlay> {
public:
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::SceneObject> contentPVP, contentTournament, contentBossWorld, contentEvent, contentClan;
    engine::Ref<engine::Button> btnYes, btnNo;
    TypeRecommendPlay typeShow = TypeRecommendPlay::Multi;
    void Show(TypeRecommendPlay) {}
    void ClickYes() {}
    void ClickNo() {}
};

class UIRecommnedGun : public LumoraAPI::SingletonPopup<UIRecommnedGun> {
public:
    engine::Ref<engine::Button> btnUpgrade, btnClose;
    engine::Ref<engine::Image> iconShip;
    engine::Ref<engine::Text> txtName;
    std::vector<std::string> listIconShip;
    engine::Ref<engine::SceneObject> gun5;
    void Show() {}
    void ClickUpgrade() {}
    void ClickClose() {}
};
