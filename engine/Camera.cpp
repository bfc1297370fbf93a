/*
 * Converts points between world, viewport and screen, and keeps the list of enabled cameras from
 * which main() picks. Screen conversions go through viewport space, so position, rotation and size
 * are handled only in the two world/viewport methods. The list holds raw pointers, so a camera
 * leaves it on disable and again on destroy.
 */
#include "engine/Camera.h"

#include "engine/EngineContext.h"
#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int VIEW_WIDTH = 720;
constexpr int VIEW_HEIGHT = 1280;

EngineState<std::vector<Camera*>> enabledCameras;

std::vector<Camera*>& cameras() { return enabledCameras.get(); }
} // namespace

NR_COMPONENT(Camera) {
    type.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() {
    for (Camera* c : cameras())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return cameras(); }

void Camera::OnEnable() {
    // The search prevents duplicates; appending keeps the order main() relies on.
    if (std::find(cameras().begin(), cameras().end(), this) == cameras().end()) cameras().push_back(this);
}

void Camera::OnDisable() { std::erase(cameras(), this); }
void Camera::OnDestroy() { std::erase(cameras(), this); }

int Camera::pixelWidth() { return VIEW_WIDTH; }
int Camera::pixelHeight() { return VIEW_HEIGHT; }
float Camera::aspect() { return static_cast<float>(VIEW_WIDTH) / static_cast<float>(VIEW_HEIGHT); }

// At the default size of 6.4 this gives 1280 / 12.8 = 100. The floor of 1e-4 avoids dividing by
// zero.
float Camera::PixelsPerUnit() const {
    return static_cast<float>(VIEW_HEIGHT) / (2.0f * std::max(1e-4f, orthographicSize));
}

Rect Camera::WorldRect() const {
    Vec3 p = transform()->position();
    float hw = halfWidth(), hh = orthographicSize;
    return {p.x - hw, p.y - hh, 2 * hw, 2 * hh};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform* t = transform();
    Vec3 p = t->position();
    // Turning by the negative angle undoes the camera's rotation. At size 6.4 the view is 7.2
    // wide, so a local x of 3.6 gives 0.5 + 0.5 = 1, the right edge.
    Vec2 local = Vec2{world.x - p.x, world.y - p.y}.Rotated(-t->rotation());
    float size = std::max(1e-4f, orthographicSize);
    return {0.5f + local.x / (2 * size * aspect()), 0.5f + local.y / (2 * size), world.z - p.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Transform* t = transform();
    Vec3 p = t->position();
    Vec2 local{(viewport.x - 0.5f) * 2 * orthographicSize * aspect(), (viewport.y - 0.5f) * 2 * orthographicSize};
    Vec2 w = local.Rotated(t->rotation());
    return {p.x + w.x, p.y + w.y, p.z + viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) { return {s.x / VIEW_WIDTH, s.y / VIEW_HEIGHT, s.z}; }
Vec3 Camera::ViewportToScreenPoint(Vec3 v) { return {v.x * VIEW_WIDTH, v.y * VIEW_HEIGHT, v.z}; }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// A design of 6.4 at 0.5625 on a 0.45 screen gives 8, and the half width stays 3.6. A screen
// aspect of zero or less returns the design size, which also avoids the division.
float Camera::SizeToKeepWidth(float designSize, float designAspect, float screenAspect) {
    if (screenAspect <= 0 || screenAspect >= designAspect) return designSize;
    return designSize * designAspect / screenAspect;
}

} // namespace engine
