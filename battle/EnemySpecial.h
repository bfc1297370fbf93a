#pragma once
// The bomb enemy's own behaviour (descend, swing down, explode into a pattern). The sequence comes
// with the enemies' special moves; the enemy only looks it up.
#include "engine/Component.h"
#include "engine/Object.h"

class Enemy;

class EnemySpecial : public engine::Component {
public:
    engine::Ref<Enemy> enemy;

    bool WantsUpdate() const override { return false; }
};
