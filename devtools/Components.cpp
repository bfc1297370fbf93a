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
    NR_REGISTER(AnimationDragonTest);
    NR_REGISTER(AnimationTest);
    NR_REGISTER(ExamplePopup);
    NR_REGISTER(QXAttachWingInvert);
    NR_REGISTER(QXBossEdit_BossInfo);
    NR_REGISTER(QXBossEdit_ModuleInfo);
    NR_REGISTER(QXBossTest);
    NR_REGISTER(QXDebugHotkey);
    NR_REGISTER(QXDebugSetup);
    NR_REGISTER(QXSetBossHealthDistr);
    NR_REGISTER(QXSetBossHealthShare);
    NR_REGISTER(QXSetParticleProps);
    NR_REGISTER(QXSetRendererLayer);
    NR_REGISTER(QXStickGUItoWorld);
    NR_REGISTER(SavedGameDemo);
    NR_REGISTER(SpriteStretch);
    NR_REGISTER(TemplatePopup);
    NR_REGISTER(TestPVPRanking);
    NR_REGISTER(TestTransformSpeed);
    NR_REGISTER(VlyTitle);
    devtools::RegisterProbeComponents();
}
