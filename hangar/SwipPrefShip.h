#pragma once
// The one-time move of ship ownership keys to their new names, run before the game restarts after a
// cloud restore. It belonged to saves of the third format: once per player ("FirstSwipShip" still
// 0) and only while the game saves under that format's node.
#include <string_view>

class SwipPrefShip {
public:
    static constexpr const char* FIRST_SWIP_SHIP = "FirstSwipShip";
    static constexpr std::string_view MIGRATED_SAVE_NODE = "SavedGame_V3";

    static void CheckSwipShip();
    // Whether the move applies to a game saving under this node.
    static bool Applies(std::string_view saveNode);
};
