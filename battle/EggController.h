#pragma once
// A falling egg: the ship's bullets crack it, and a broken egg hatches an enemy where it was.
#include "engine/Component.h"
#include "engine/FieldCodec.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

class EggController : public engine::Component {
public:
    static constexpr float FLOOR_Y = -7;

    engine::TemplateRef chicken;
    float speed = 1;
    float hp = 1;
    int point = 0;
    engine::Transform* mTransform = nullptr;

    void OnCreate() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other) override;
};
