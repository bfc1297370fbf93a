#pragma once
// Ship ownership as the hangar keeps it in the preferences.
#include <string>

class UpgradeWP {
public:
    // The owned-flag key of a ship: "SpaceShip" + n, "SpaceShipNew9" for ship 9 (1 = owned).
    static std::string GetSpaceShipPrefs(int typeSpaceship);
};
