#pragma once
// The crystal a boss drops, flying to the wallet on screen.
#include "core/Singleton.h"

#include "engine/Object.h"

namespace engine {
class Animator;
}

class DropCrystalView : public Singleton<DropCrystalView> {
public:
    engine::Ref<engine::Animator> anim;

    void Show();
    bool WantsUpdate() const override { return false; }
};
