#include "battle/GameLayers.h"

#include "engine/Instantiate.h"
#include "engine/physics/Physics2D.h"

namespace GameLayers {
void Register() {
    engine::Builder::SetLayerNames({"Default", "", "", "", "", "", "Player", "Enemy",
                                    "Bullet", "PlayerBullet", "EnemyShield", "Pickup", "Button"});
    // Pairs no handler reacts to: bullets among their own kind, enemies among themselves, enemy
    // bullets passing enemies, the ship's own bullets leaving the ship. Skipping them keeps a
    // crowded screen cheap. A player bullet still meets enemy bullets (some ships' shots end them).
    using engine::Physics2D;
    Physics2D::IgnoreLayerCollision(PLAYER_BULLET, PLAYER_BULLET);
    Physics2D::IgnoreLayerCollision(BULLET, BULLET);
    Physics2D::IgnoreLayerCollision(ENEMY, ENEMY);
    Physics2D::IgnoreLayerCollision(BULLET, ENEMY);
    Physics2D::IgnoreLayerCollision(PLAYER_BULLET, PLAYER);
    // Pickups answer the ship alone.
    Physics2D::SetLayerCollisionMask(PICKUP, 1 << PLAYER);
    Physics2D::SetLayerCollisionMask(BUTTON, 0);
}
} // namespace GameLayers
