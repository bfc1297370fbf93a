#pragma once
// A pooled effect that goes back to the pool `time` seconds of game time after each spawn.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}

class EffectRelease : public engine::Component {
public:
    float time = 1;
    engine::Transform* mTransform = nullptr;
    float waitHide = 1;

    void OnCreate() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Release();
};
