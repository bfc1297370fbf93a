/*
 * Drives the pattern clock: Update measures the time since the last reading and must store it
 * before MoveAll, which gets DeltaTime(), 0 during a pause.
 */
#include "battle/VlyTimer.h"

#include "battle/VlyBullet.h"

#include "engine/Registry.h"
#include "engine/Time.h"

using namespace engine;

NR_COMPONENT(VlyTimer) {}

void VlyTimer::OnCreate() {
    _LastTime = Time::time();
    VlySingletonComponent<VlyTimer>::OnCreate();
}

void VlyTimer::Resume() {
    _Pausing = false;
    _LastTime = Time::time();
}

void VlyTimer::Update() {
    float now = Time::time();
    _DeltaTime = now - _LastTime;
    _LastTime = now;
    if (!_Pausing) _FrameCount += 1;
    VlyBullet::MoveAll(DeltaTime());
}
