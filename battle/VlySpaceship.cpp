#include "battle/VlySpaceship.h"

#include "battle/BulletController.h"

#include "engine/Registry.h"
#include "engine/Transform.h"

NR_COMPONENT(VlySpaceship) {}

void VlySpaceship::Explosion() {
    ++explosions;
    BulletController::SpawnImpact("Explosion", transform()->position(), 0, ImpactType::DeadExplosion);
}
