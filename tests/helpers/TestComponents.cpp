// The component types the tests define for themselves. Each describes itself beside its class
// (NR_COMPONENT); this list registers them, as a folder's list does for the game.
#include "helpers/TestComponents.h"

#include "engine/Registry.h"

void RegisterTestComponents() {
    NR_REGISTER(AnimEventSink);
    NR_REGISTER(BarePopup);
    NR_REGISTER(Busy);
    NR_REGISTER(CountingShot);
    NR_REGISTER(DamagedFieldHolder);
    NR_REGISTER(Marker);
    NR_REGISTER(PoolProbe);
    NR_REGISTER(PoolUtilsProbe);
    NR_REGISTER(Recorder);
    NR_REGISTER(SubMarker);
}
