#pragma once
// The common base of the wave spawners: the wave sequencer starts a wave through StartSpawn.
#include "engine/Component.h"

class BaseSpawner : public engine::Component {
public:
    virtual void StartSpawn() {}
};
