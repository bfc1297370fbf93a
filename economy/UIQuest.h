#pragma once
// The quest screen: two tabs, the daily quests and the achievements, each with a dot that lights
// while something there can be claimed.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <string>

namespace engine {
class Button;
class Image;
} // namespace engine

class UIQuest : public engine::Component {
public:
    static UIQuest* instance() { return instance_.Get(); }

    engine::Ref<engine::Button> btnDailyTask, btnAchievement;
    std::string sprEnable, sprDisable;
    engine::Ref<engine::SceneObject> panelDailyTask, panelAchievement;
    engine::Ref<engine::SceneObject> notiDailyQuest, notiAchievement;

    void CheckNotiDailyQuest();
    void CheckNotiAchievement();
    void ClickDailyTask();
    void ClickAchievement();

    void OnCreate() override { instance_ = this; }
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowTab(bool daily);
    static inline engine::Ref<UIQuest> instance_;
    static inline engine::StaticReset statics_{instance_};
};
