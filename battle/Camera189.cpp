/*
 * At creation, turns the screen's pixel size into the camera's half height and publishes it as
 * ItemManager::sizeYCamera, which bullets read as their border.
 */
#include "battle/Camera189.h"

#include "state/ItemManager.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Screen.h"

NR_COMPONENT(Camera189) { type.Field("cameraGameplay", &Camera189::cameraGameplay); }

float Camera189::FitSize(float width, float height, float size) {
    if (width <= 0 || height <= 0) return size;
    // For 1080x2400 the ratio is 2.22 and the half height becomes 2400 * 6.4 / 1920 = 8, keeping
    // the half width at 3.6.
    if (height / width > TALL_RATIO) return height * 6.4f / 1920.0f / (width / 1080.0f);
    return size;
}

void Camera189::Fit(float width, float height) {
    engine::Camera* cam = cameraGameplay.Get();
    if (!cam) cam = GetComponent<engine::Camera>();
    if (!cam) {
        engine::Log::Error("Camera189 on {} has no camera", name());
        return;
    }
    cam->orthographicSize = FitSize(width, height, cam->orthographicSize);
    ItemManager::sizeYCamera = cam->orthographicSize;
}

void Camera189::OnCreate() {
    Fit(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}
