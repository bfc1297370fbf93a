/*
 * Derives the strip's height from absolute game time on each frame instead of adding up steps, so
 * frame errors do not build up. Start must record the start position first, since Update places
 * the strip relative to it.
 */
#include "battle/MovingBackground.h"

#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <cmath>

NR_COMPONENT(MovingBackground) {
    type.Field("moveSpeed", &MovingBackground::moveSpeed)
        .Field("offSet", &MovingBackground::offSet)
        .Field("spawnObjectParent", &MovingBackground::spawnObjectParent)
        .Field("startPosition", &MovingBackground::startPosition);
}

float MovingBackground::Slide(double time, float moveSpeed, float offSet) {
    if (!(offSet > 0)) return 0; // no period: the remainder is undefined, keep the strip still
    double d = time * moveSpeed;
    // The floor makes a negative slide wrap too: d = -3 with offSet 10 gives -3 + 10 = 7.
    double r = d - std::floor(d / offSet) * offSet;
    // Rounding can leave r just outside the period.
    if (r < 0 || r >= offSet) r = 0;
    return static_cast<float>(r);
}

void MovingBackground::Start() {
    engine::Vec3 p = transform()->position();
    startPosition = {p.x, p.y};
}

void MovingBackground::Update() {
    newYPosition = Slide(engine::Time::timeAsDouble(), moveSpeed, offSet);
    transform()->SetPosition({startPosition.x, startPosition.y - newYPosition, 0});
}
