// The developer tools' component types, by the names scenes and templates give them. Each class
// describes its fields and methods beside itself (NR_COMPONENT); this list, walked by
// devtools/Install.cpp's install step, is what registers it: a new component adds its line here.
#include "devtools/Install.h"

#include "engine/Registry.h"

namespace devtools {
// A list line reaches only its own namespace.
static void RegisterProbeComponents() {
    NR_REGISTER(MotionProbe);
    NR_REGISTER(MotionShowcaseDriver);
    NR_REGISTER(TriggerTally);
}
} // namespace devtools

void RegisterDevtoolsComponents() {
    NR_REGISTER(QXDebugHotkey);
    devtools::RegisterProbeComponents();
}
