/*
 * Casts a laser's rays and deals the damage at once to whatever collider was returned, with null
 * accepted as a miss.
 */
#include "battle/LaserHit.h"

#include "battle/Enemy.h"
#include "battle/Stone.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"

namespace LaserHit {

engine::Collider* FirstHit(std::initializer_list<engine::Vec2> origins, engine::Vec2 direction, float length,
                           int layerMask) {
    // Order decides, not distance: when two rays meet something, the earlier origin's collider is
    // returned even if it lies farther away.
    for (engine::Vec2 origin : origins)
        if (engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction, length, layerMask)) return hit.collider;
    return nullptr;
}

void Hurt(engine::Collider* target, float damage) {
    if (!target) return;
    if (Enemy* enemy = target->GetComponent<Enemy>()) enemy->TakeDamageByLazer(damage, 0);
    if (Stone* rock = target->GetComponent<Stone>()) rock->TakeDamageByLaser(damage);
}

} // namespace LaserHit
