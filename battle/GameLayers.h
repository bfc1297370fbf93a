#pragma once
// The game's physics and drawing layers by name: the ship on 6, enemies on 7, bullets on 8.
namespace GameLayers {
constexpr int PLAYER = 6;
constexpr int ENEMY = 7;
constexpr int BULLET = 8;
// Gives the engine the layer names; the start-up and the tests call it before loading objects.
void Register();
} // namespace GameLayers
