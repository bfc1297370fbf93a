#pragma once
// The world-boss lobby, with what its scene's back key reads: the milestone list, which a press
// closes first. The lobby's turns and milestones come with the boss modes.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

class GameManagerBossWord : public engine::Component {
public:
    static GameManagerBossWord* instance() { return instance_.Get(); }
    engine::Ref<engine::SceneObject> listReward;

    void OnCreate() override { instance_ = this; }
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<GameManagerBossWord> instance_;
    static inline engine::StaticReset statics_{instance_};
};
