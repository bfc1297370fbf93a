#pragma once
// Moves a boss or a mini boss with tweens: flies it in to its start point, then hops between
// waypoints at random, sweeps left and right, or runs a small square; and plays the idle animation
// of its skeletal picture. Each step starts from the completion of the one before. The battle
// pauses its tweens while the boss is frozen, and counts a boss with a mover as a living enemy.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Transform;
class SkeletonAnimation;
} // namespace engine

class BossMove : public engine::Component {
public:
    // The movement component made last (the circle pattern plays its skeleton's animations).
    static inline engine::Ref<BossMove> _instance;
    static inline engine::StaticReset statics_{_instance};
    static constexpr float DEFAULT_FLY_IN = 3;
    // No move ever lasts less than this, so a chain of moves always spans frames.
    static constexpr float MIN_MOVE_SECONDS = 0.05f;

    engine::Ref<engine::SkeletonAnimation> bossSkeleton;
    float moveDurMult = 1;
    engine::Ref<engine::Transform> startPoint;
    float speed = 0;
    float coutMove = 0;
    float x1 = 0, x2 = 0;
    bool miniboss = false;
    bool NewBossMove = false;
    std::vector<engine::Ref<engine::Transform>> listtranform;
    std::vector<engine::Vec3> listvector;
    float after_x = 0, after_y = 0;
    int CountPoint = 0;
    int BeforePoint = 0;
    int CurrrentPoint = 0;
    engine::Ref<engine::Transform> mTransform;
    engine::Vec3 moveOffset{0, 0, 0};
    engine::Tween currentMove;
    bool isNotMove = false;

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

    virtual void OnCompleteMove();
    void NewMove();
    void Move();
    void Move2();
    void Move3();
    void move2_1();
    void move2_2();
    void move2_3();
    void move2_4();

protected:
    // A move's length in seconds: the base length scaled by moveDurMult, never below the floor.
    float Duration(float seconds) const;
    // Runs the step on this component when the tween ends, unless it was switched off meanwhile.
    void Then(engine::Tween tween, void (BossMove::*step)());
};
