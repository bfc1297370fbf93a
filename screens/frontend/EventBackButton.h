#pragma once
// The per-scene back button, so far with what the result screens tell it: whether a run's result
// is up. The button itself (its back actions by screen) comes with the front end.
#include "engine/StaticReset.h"

class EventBackButton {
public:
    // Set when a result screen shows, cleared by every revive.
    static inline bool endGameSuccess = false;
    static inline engine::StaticReset statics_{endGameSuccess};
};
