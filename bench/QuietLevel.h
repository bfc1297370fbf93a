#pragma once
// What the benchmarks that fly their own load in the "Level" scene share: knowing the play scene is
// up, and quieting it so that only the load flies.
#include "battle/EBull.h"
#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "core/PoolUtils.h"

#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace bench {

inline bool InLevel() {
    return engine::SceneLoader::Instance().ActiveScene().name() == "Level" && GameManager::Instance() &&
           LevelManager::Existing() && PlayerController::Instance();
}

// The level's waves off, their enemies and enemy bullets back in the pool, the ship unkillable;
// false when the play scene is not up. Each benchmark then places and arms the ship as it needs.
inline bool QuietLevel() {
    LevelManager* lm = LevelManager::Existing();
    Player* body = Player::Instance();
    if (!lm || !PlayerController::Instance() || !body) return false;
    for (auto& wave : lm->levelWaveObjs)
        if (engine::SceneObject* w = wave.Get()) w->SetActive(false);
    lm->object()->SetActive(false);
    for (Enemy* e : engine::FindComponents<Enemy>(true)) PoolUtils::Despawn(e->transform());
    for (EBull* b : engine::FindComponents<EBull>(true)) PoolUtils::Despawn(b->transform());
    body->canDie = false;
    return true;
}

} // namespace bench
