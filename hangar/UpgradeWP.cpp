#include "hangar/UpgradeWP.h"

std::string UpgradeWP::GetSpaceShipPrefs(int typeSpaceship) {
    if (typeSpaceship == 9) return "SpaceShipNew9";
    return "SpaceShip" + std::to_string(typeSpaceship);
}
