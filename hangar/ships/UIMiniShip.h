#pragma once
// The wingman panel of the hangar: the selected wingman's stars, its unlock with tickets and gold
// or with pieces, its upgrades (one level a step, up to 10) the same two ways, and a trial flight.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class UIMiniShip : public engine::Component {
public:
    static constexpr int WINGMEN = 7;
    static constexpr int MAX_LEVEL = 10;
    static constexpr std::array<int, WINGMEN> requireUnlock = {10, 20, 30, 40, 50, 60, 70};
    static constexpr std::array<int, WINGMEN> requireUnlockGold = {2000, 5000, 10000, 17000, 26000, 37000, 50000};
    static constexpr std::array<int, WINGMEN> requireUpgrade = {1, 2, 3, 4, 5, 6, 7};
    static constexpr std::array<int, WINGMEN> requireUpgradeGold = {1000, 2000, 3000, 4000, 5000, 6000, 7000};
    static constexpr std::array<int, WINGMEN> numberStar = {1, 2, 3, 3, 4, 4, 5};

    std::vector<engine::Ref<engine::Image>> progressShip;
    std::vector<engine::Ref<engine::Text>> levelShip;
    std::vector<engine::Ref<engine::SceneObject>> unlockShip;
    engine::Ref<engine::SceneObject> uiUnlock;
    engine::Ref<engine::Button> btnUnlockTicket, btnUnlockPiece, btnUpgradeTicket, btnUpgradePiece, btnTryNow;
    engine::Ref<engine::Text> txtUnlockTicket, txtUnlockGold, txtUnlockPiece, txtUpgradeTicket, txtUpgradeGold, txtUpgradePiece, txtTicket;
    engine::Ref<engine::SceneObject> upgradeMaxTicket, upgradeMaxPiece;
    engine::Ref<engine::SceneObject> requireUnlockObj;
    engine::Ref<engine::Text> txtRequireUnlock;
    std::vector<engine::Ref<engine::Image>> stars;
    std::string sprStarActive = "icon_star", sprStarDeActive = "icon_star_off";

    // The live panel, while the hangar shows one.
    static UIMiniShip* instance() { return instance_.Get(); }

    void SetInfo();
    void ClickUnlockTicket();
    void ClickUnlockPiece();
    void ClickUpgradeTicket();
    void ClickUpgradePiece();
    void ClickTryNow();
    void CheckRequireUnlock();
    void SetIndexPower();

    void OnCreate() override { instance_ = this; }
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    // The selected wingman, 0..6.
    int Selected() const;
    void Unlocked(int currency);
    void Upgraded(int currency);
    bool CanUpgrade() const;
    static inline engine::Ref<UIMiniShip> instance_;
    static inline engine::StaticReset statics_{instance_};
};
