#pragma once
// Recycled decoration: drops out of the bottom and comes back in at the top, keeping clear of the
// decoration it follows (`lastObject`).
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

class MovingObject : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> lastObject;
    float offset = 16;
    float speed = 0;      // units per frame
    bool waitToSpawn = false;
    float distance = 0;   // the gap that keeps it from overlapping lastObject
    float minX = 0;
    float maxX = 0;

    void Start() override;
    void Update() override;

private:
    float GapTo() const;
};
