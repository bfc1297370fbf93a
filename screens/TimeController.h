#pragma once
// The in-level time counter: whole seconds played while the run is in play.
#include "core/Singleton.h"

class TimeController : public Singleton<TimeController> {
public:
    int timebonus = 0;

    void Update() override;

private:
    float carry_ = 0;
};
