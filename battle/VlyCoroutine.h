#pragma once
// Runs the pattern family's routines that must outlive the object that started them (a bullet's
// auto-release outlives the pattern that fired it).
#include "battle/VlySingletonComponent.h"

#include "engine/Routine.h"

class VlyCoroutine : public VlySingletonComponent<VlyCoroutine> {
public:
    engine::RoutineHandle StartIE(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    bool WantsUpdate() const override { return false; }
};
