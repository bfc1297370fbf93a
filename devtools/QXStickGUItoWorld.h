#pragma once
// Keeps an interface element over a world object on screen (the boss tuning overlay's module
// panels follow their modules).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

class QXStickGUItoWorld : public engine::Component {
public:
    engine::Ref<engine::Transform> targetWorldObject;
    engine::Vec3 offset;

    void Update() override;
};
