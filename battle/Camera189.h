#pragma once
// Fits the play camera to tall screens: the visible width stays that of a 1080x1920 screen at half
// height 6.4, and every template placement reads the resulting half height.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

class Camera189 : public engine::Component {
public:
    static constexpr float TALL_RATIO = 1.8f;

    engine::Ref<engine::Camera> cameraGameplay; // the own camera when unset

    // The half height for a screen of width x height pixels; `size` is kept on screens up to 1.8 tall.
    static float FitSize(float width, float height, float size);
    // Fits the camera to a screen of that pixel size and publishes the half height.
    void Fit(float width, float height);

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
};
