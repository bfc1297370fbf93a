#include "hangar/Rentmanager.h"

#include "state/GAMESTATE.h"

#include "engine/Log.h"

int Rentmanager::RentedShipInMatch() {
    if (!GAMESTATE::isPvP) return 0;
    engine::Log::WarnOnce("ship rentals: the hangar is not built yet, so no ship counts as rented");
    return 0;
}
