/*
 * Gives the game's name as a compile-time constant and its version through a call.
 */
#pragma once
namespace app {
inline constexpr const char* GAME_NAME = "Nebula Raider";
const char* Version();
}
