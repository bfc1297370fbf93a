#include "battle/ChaseMove.h"

#include "engine/Random.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float CHASE_TOP = 6.4f;
constexpr float CHASE_TOP_Y = 6.2f;
} // namespace

void StartChaseMove(engine::Transform* mover, engine::Vec3 ship, float duration, bool newType, ChaseAim aim,
                    std::function<void()> next) {
    engine::Vec3 target = ship;
    engine::Ease ease = engine::Ease::Linear;
    if (newType) {
        target.x = ship.x + engine::Random::Range(aim.xFrom, aim.xTo);
        target.y = ship.y + aim.above;
        if (target.y > CHASE_TOP) target.y = CHASE_TOP_Y;
        target.z = 0;
        ease = engine::Ease::InOutQuad;
    }
    // A zero-length move completes on the next frame, so chaining the next move from its end is safe.
    engine::Tweens::Move(mover, target, duration).SetEase(ease).OnComplete(std::move(next));
}
