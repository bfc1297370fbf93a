#pragma once
// Retires a group object: without `bull` it removes itself once its children are gone; with `bull`
// (a reusable group whose children are hidden one by one) it hides itself once none is shown, and
// shows them all again when it is reused.
#include "engine/Component.h"

namespace engine {
class Transform;
}

class BulletAutoRelease : public engine::Component {
public:
    bool bull = false;
    engine::Transform* mTransform = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
};
