/*
 * Lowers the object by speed on each Update and, once it is at or below -offset, puts it back at
 * height offset with a new x. If it lands too near lastObject, waitToSpawn holds it there until
 * the gap exceeds the distance that Start measured.
 */
#include "battle/MovingObject.h"

#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

NR_COMPONENT(MovingObject) {
    type.Field("lastObject", &MovingObject::lastObject)
        .Field("offset", &MovingObject::offset)
        .Field("speed", &MovingObject::speed)
        .Field("minX", &MovingObject::minX)
        .Field("maxX", &MovingObject::maxX);
}

void MovingObject::Start() {
    distance = 0;
    // Half of each height: sprites 4 and 6 high give 2 + 3 = 5. A missing sprite adds nothing.
    if (engine::SpriteRenderer* last = lastObject.Get()) distance += last->bounds().height / 2;
    if (auto* own = GetComponent<engine::SpriteRenderer>()) distance += own->bounds().height / 2;
}

float MovingObject::GapTo() const {
    engine::SpriteRenderer* last = lastObject.Get();
    if (!last) return 1e30f; // nothing to keep clear of
    engine::Vec3 a = transform()->position(), b = last->transform()->position();
    return engine::Vec2::Distance({a.x, a.y}, {b.x, b.y});
}

void MovingObject::Update() {
    engine::Transform* t = transform();
    if (t->position().y <= -offset) {
        float x = (minX != 0 && maxX != 0) ? engine::Random::Range(minX, maxX) : 0.0f;
        t->SetPosition({x, offset, 0});
        if (GapTo() < distance) waitToSpawn = true;
        // Drawn after the reposition, so the new value sets the next exit and return height, not
        // this one.
        offset = static_cast<float>(engine::Random::Range(20, 24));
    }
    // Per frame, as the scenes' speeds were set (the step is fixed, so the pace is too).
    if (!waitToSpawn) {
        engine::Vec3 p = t->position();
        t->SetPosition({p.x, p.y - speed, p.z});
    } else if (GapTo() > distance) {
        waitToSpawn = false;
    }
}
