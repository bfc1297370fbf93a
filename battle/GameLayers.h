#pragma once
// The game's physics and drawing layers by name: the ship on 6, enemies on 7, enemy bullets on 8,
// the ship's (and wingmen's) bullets on 9, enemy walls that stop those bullets on 10, pickups on 11,
// buttons in the play field (touched by the finger only) on 12, on 13 the ship's shots that end
// the enemy bullets they cross (ship 9's nightmare shots, ship 10's skill shots), and on 14 the
// stones bosses throw, which stop every ship's shot they meet.
namespace GameLayers {
constexpr int PLAYER = 6;
constexpr int ENEMY = 7;
constexpr int BULLET = 8;
constexpr int PLAYER_BULLET = 9;
constexpr int ENEMY_SHIELD = 10;
constexpr int PICKUP = 11;
constexpr int BUTTON = 12;
constexpr int BULLET_BREAKER = 13;
constexpr int STONE = 14;
// Gives the engine the layer names and which layers meet; the start-up and the tests call it
// before loading objects.
void Register();
} // namespace GameLayers
