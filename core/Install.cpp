/*
 * Registers the core component types, then attaches the ad overlay if windowed.
 */
#include "core/Install.h"

#include "core/AdOverlayView.h"

void InstallCore(const GameSetup& setup) {
    RegisterCoreComponents();
    if (setup.windowed) AdOverlayView::AttachToNetwork();
}
