/*
 * Update moves the bullet and checks the field's bounds, while contacts are sorted by tag. Every
 * ending passes through HitFlore, which alone decides between returning the object to its pool and
 * hiding it.
 */
#include "battle/EBull.h"

#include "battle/ContactTag.h"

#include "engine/SceneObject.h"
#include "engine/Pool.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

using namespace engine;

NR_COMPONENT(EBull) {
    type.Field("floorDestroyDelay", &EBull::floorDestroyDelay)
        .Field("sprites", &EBull::sprites)
        .Field("speed", &EBull::speed)
        .Method("HitFlore", &EBull::HitFlore);
}

void EBull::OnCreate() { mTransform = transform(); }

void EBull::Update() {
    mTransform->SetPosition(mTransform->position() - mTransform->up() * (speed * Time::deltaTime()));
    Vec3 p = mTransform->localPosition();
    x = p.x;
    y = p.y;
    if (y <= -LIMIT_Y || y >= LIMIT_Y || x <= -LIMIT_X || x >= LIMIT_X) HitFlore();
}

void EBull::HitFlore() {
    SceneObject* go = object();
    // One bullet can be ended twice, by a contact and by the bounds; the second call stops here
    // instead of despawning it again.
    if (!go->activeInHierarchy()) return;
    if (speed != 0) {
        if (Pool* owner = Pool::Owner(go)) {
            owner->Despawn(go, false);
            return;
        }
    }
    go->SetActive(false);
}

Routine EBull::DelayFloorDestroy(float delay) {
    co_await Wait(delay);
    HitFlore();
}

void EBull::OnContactEnter(Collider* other) {
    if (!other) return;
    const std::string& tag = ContactTag(other);
    if (tag == "Player" || tag == "destroyall") {
        HitFlore();
    } else if (tag == "flore") {
        // During the delay the bullet stays active and keeps flying, so something else may end it
        // first.
        if (floorDestroyDelay != 0) StartRoutine(DelayFloorDestroy(floorDestroyDelay));
        else HitFlore();
    } else if (tag == "shield") {
        Stop(true);
    }
}

void EBull::Stop(bool spark) {
    // Read before HitFlore gives the object back, so the spark appears where the bullet was.
    Vec3 at = mTransform->position() + Vec3(0, 0.5f, 0);
    HitFlore();
    if (spark) Pool::Get().Spawn("EffHitBull8", at, 0);
}
