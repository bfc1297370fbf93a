#pragma once
// The start-up scene's second part: waits until the text service is ready, sets the tutorial flag
// and then switches on the managers that need the texts (achievements, player state, daily
// quests), which the scene holds switched off.
#include "state/ItemManager.h"

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

namespace Localization {

class StartupLanguageLoader : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    // The first loader; a later one removes its object at creation.
    static inline engine::Ref<StartupLanguageLoader> instance;
    static inline engine::StaticReset statics_{instance};

    // The achievement and daily-quest managers are objects here until their classes exist; the
    // loader switches their objects on.
    engine::Ref<engine::SceneObject> achivermentManager;
    engine::Ref<ItemManager> itemManager;
    engine::Ref<engine::SceneObject> dailyQuestManager;
    bool isCompleted = false;

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine WaitForTexts();
    void SwitchOnManagers();
};

} // namespace Localization
