#pragma once
// The result dialog of an event level (one for a win, one for a loss): the seconds played, the
// level's coins, the clear award of a won level and the total, which it adds to the event's coins
// once.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <array>
#include <vector>

namespace engine {
class SceneObject;
class Text;
} // namespace engine
class TimeController;

class DialogEventGAme : public engine::Component {
public:
    static constexpr float BACK_KEY_DELAY = 1;
    // The clear award of event level n at n - 1.
    static constexpr std::array<int, 20> CLEAR_AWARD = {100,  150,  200,  250,  300,  400,  500,  600,  750,  900,
                                                        1050, 1200, 1400, 1600, 1800, 2000, 2250, 2500, 2750, 3000};

    engine::Ref<engine::Text> time, eventCoin, bonus, total;
    bool isWin = false;
    engine::Ref<engine::SceneObject> ui;
    engine::Ref<TimeController> timeC;
    std::vector<int> eventCoinAward{CLEAR_AWARD.begin(), CLEAR_AWARD.end()};
    bool checkRLC = false;

    void ShowTime();
    void ShowGold();
    void ShowGoldBossKill();
    void ShowGoldTotal();
    void DeactiveAll();

    void OnEnable() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    int ClearAward() const;
    engine::Routine EndLevel();
    bool paid_ = false;
};
