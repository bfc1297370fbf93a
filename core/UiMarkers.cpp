/*
 * Registers the marker components; UITab alone exposes its pictures and a method.
 */
#include "core/UiMarkers.h"

#include "engine/Registry.h"

NR_COMPONENT(UITab) {
    type.Field("activeImage", &UITab::activeImage).Field("deactiveImage", &UITab::deactiveImage).Method("OnActive", &UITab::OnActive);
}
NR_COMPONENT(CachedReset) {}
NR_COMPONENT(EShoot) {}
