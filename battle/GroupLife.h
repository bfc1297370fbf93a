#pragma once
// The row of life icons of endless-type runs.
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Object.h"

#include <vector>

class GroupLife : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> lifes;

    // Shows the first `life` icons and hides the rest.
    void UpdateLife(int life);

    bool WantsUpdate() const override { return false; }
};
