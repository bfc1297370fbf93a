#pragma once
// Marks a wave object in the scenes; it has no behaviour of its own.
#include "engine/Component.h"

class WaveController : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
