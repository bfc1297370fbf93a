#pragma once
// The mover of a boss object. The battle tests for it (a boss with a mover counts as a living
// enemy of its wave, freezing pauses its tweens); the boss movements come with the bosses.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
class SkeletonAnimation;
} // namespace engine

class BossMove : public engine::Component {
public:
    static inline engine::Ref<BossMove> _instance;

    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::SkeletonAnimation> bossSkeleton;

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
};
