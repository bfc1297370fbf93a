#pragma once
// The orthographic camera: orthographicSize is half the visible height in world units, the width
// follows from the 720x1280 view. Screen points are pixels of that view (origin lower left, y up),
// viewport points run 0..1 across it; z is the distance in front of the camera.
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace engine {

class Camera : public Component {
public:
    // With this half height a sprite drawn at 100 pixels per unit shows pixel for pixel.
    static constexpr float DEFAULT_SIZE = 6.4f;

    float orthographicSize = DEFAULT_SIZE;
    Color backgroundColor = Color::FromBytes(6, 8, 22);

    // The first active camera (in the order they were switched on); null when none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    static int pixelWidth();
    static int pixelHeight();
    static float aspect(); // width / height of the view
    float halfWidth() const { return orthographicSize * aspect(); }
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // The visible world rectangle (ignoring rotation).
    Rect WorldRect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    static Vec3 ScreenToViewportPoint(Vec3 screen);
    static Vec3 ViewportToScreenPoint(Vec3 viewport);

    // Tall-screen fitting: the half height that keeps the width of a design (designSize at
    // designAspect) visible on a screen of screenAspect; screens wider than the design keep the size.
    static float SizeToKeepWidth(float designSize, float designAspect, float screenAspect);
    void KeepWidth(float designSize, float designAspect) { orthographicSize = SizeToKeepWidth(designSize, designAspect, aspect()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
