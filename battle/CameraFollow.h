#pragma once
// The play camera's shake, which also keeps the ship safe for a moment.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

class CameraFollow : public engine::Component {
public:
    static constexpr float SHAKE_DURATION = 1;
    static constexpr float SHAKE_STRENGTH = 0.5f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90;

    engine::Ref<engine::Transform> mTransform;
    bool resetData = false;
    bool succsess = false;

    void ShakeCamera();
    // Deletes every stored preference, then marks the game begun.
    void ResetAllData();

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Tween shake_;
};
