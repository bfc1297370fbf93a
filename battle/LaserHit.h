#pragma once
// What a laser beam hits: the first of a few parallel rays that meets a collider decides the
// target, which takes the damage straight away (no bullet is involved).
#include "engine/Math.h"

#include <initializer_list>

namespace engine {
class Collider;
}

namespace LaserHit {
// The collider met by the first of the rays, in the order given, or null.
engine::Collider* FirstHit(std::initializer_list<engine::Vec2> origins, engine::Vec2 direction, float length,
                           int layerMask);
// Laser damage to the enemy or rock a ray met.
void Hurt(engine::Collider* target, float damage);
} // namespace LaserHit
