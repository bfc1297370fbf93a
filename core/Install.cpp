#include "core/Install.h"

#include "core/AdOverlayView.h"

void InstallCore(const GameSetup& setup) {
    if (setup.windowed) AdOverlayView::AttachToNetwork();
}
