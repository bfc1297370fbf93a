#pragma once
// The older booster panel's flag: set when a run really starts, so the panel hands no boosters
// back when it closes. The panel itself is not in this version; the starts set the flag.
#include "engine/StaticReset.h"

class DialogItemManager {
public:
    static inline bool check = false;
    static inline engine::StaticReset statics_{check};
};
