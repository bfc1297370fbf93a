#pragma once
// The end of a boss-mode run: the win and the lose dialog of the boss-mode play scene. Both show
// the seconds the run took; the win awards the boss's star on the first clear of the next
// difficulty (with the full gold reward, a tenth otherwise) and advances the daily task and the
// boss quests. Star and gold are stored in the same step, once per run however often the dialog
// is switched on.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Text;
} // namespace engine

class DialogBossCampaign : public engine::Component {
public:
    static constexpr float BACK_KEY_DELAY = 1;

    engine::Ref<engine::Text> time;
    engine::Ref<engine::Text> gold;
    engine::Ref<engine::SceneObject> timeObj, goldObj;
    engine::Ref<engine::SceneObject> ui;
    bool isWin = false;

    void ShowTime();
    void ShowGold();
    engine::Routine ShowUi();
    void HiddenAll();

    // The gold a win pays for a boss level at a difficulty (1 to 3): the full reward on the first
    // clear of that difficulty, else a tenth; doubled with the double-gold purchase.
    static int WinGold(int levelBoss, int difficulty, bool firstClear);

    void OnEnable() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool paid_ = false;
};
