#pragma once
// The one-time move of ship ownership keys to their new names, run before the game restarts after a
// cloud restore. The ship rules that own those keys come with the hangar.
class SwipPrefShip {
public:
    static void CheckSwipShip();
};
