#include "hangar/Rentmanager.h"

#include "core/MissingOwner.h"
#include "state/GAMESTATE.h"

int Rentmanager::RentedShipInMatch() {
    if (!GAMESTATE::isPvP) return 0;
    MissingOwner::Called("the hangar's rentals", "Rentmanager::RentedShipInMatch");
    return 0;
}
