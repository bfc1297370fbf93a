#pragma once
// The row of life icons of endless-type runs.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <vector>

class GroupLife : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> lifes;

    // Shows the first `life` icons and hides the rest.
    void UpdateLife(int life);

    bool WantsUpdate() const override { return false; }
};
