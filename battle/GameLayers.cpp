#include "battle/GameLayers.h"

#include "engine/Instantiate.h"
#include "engine/physics/Physics2D.h"

namespace GameLayers {

void Register() {
    engine::Builder::SetLayerNames({"Default", "", "", "", "", "", "Player", "Enemy", "Bullet",
                                    "PlayerBullet", "EnemyShield", "Pickup", "Button", "BulletBreaker", "Stone"});
    // Pairs no handler reacts to: bullets among their own kind, enemies among themselves, enemy
    // bullets passing enemies, the ship's own bullets leaving the ship, and the ship's ordinary
    // shots crossing enemy bullets (on a crowded screen nearly every contact would be one of those).
    // Skipping them keeps a crowded screen cheap.
    using engine::Physics2D;
    Physics2D::IgnoreLayerCollision(PLAYER_BULLET, PLAYER_BULLET);
    Physics2D::IgnoreLayerCollision(BULLET, BULLET);
    Physics2D::IgnoreLayerCollision(ENEMY, ENEMY);
    Physics2D::IgnoreLayerCollision(BULLET, ENEMY);
    Physics2D::IgnoreLayerCollision(PLAYER_BULLET, PLAYER);
    Physics2D::IgnoreLayerCollision(PLAYER_BULLET, BULLET);
    // The shots that end enemy bullets meet what the other shots meet, and the enemy bullets.
    const int shotMask = Physics2D::GetLayerCollisionMask(PLAYER_BULLET) & ~(1 << BULLET_BREAKER);
    Physics2D::SetLayerCollisionMask(BULLET_BREAKER, shotMask | 1 << BULLET);
    // Pickups answer the ship alone.
    Physics2D::SetLayerCollisionMask(PICKUP, 1 << PLAYER);
    Physics2D::SetLayerCollisionMask(BUTTON, 0);
    // A stone meets what an enemy bullet meets, and every ship's shot: a stone on the screen pairs
    // the shots with the stones alone, never with the crowd of enemy bullets.
    const int enemyBulletMask = Physics2D::GetLayerCollisionMask(BULLET) & ~(1 << STONE);
    Physics2D::SetLayerCollisionMask(STONE, enemyBulletMask | 1 << PLAYER_BULLET | 1 << BULLET_BREAKER);
}

} // namespace GameLayers
