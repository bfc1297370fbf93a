#include "battle/SpawnEnemyBomb.h"

#include "battle/Enemy.h"
#include "core/PoolUtils.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "state/ItemManager.h"

NR_COMPONENT(SpawnEnemyBomb) {
    type.Method("StartAction", &SpawnEnemyBomb::StartAction).Method("StopAction", &SpawnEnemyBomb::StopAction);
}

void SpawnEnemyBomb::OnCreate() {
    instance_ = this;
    mTransform = transform();
}

void SpawnEnemyBomb::Start() { StartAction(); }

void SpawnEnemyBomb::StartAction() {
    // Without the bomb template (a data folder that lacks it) a skin mission drops none rather
    // than asking the pool for it every few seconds.
    if (ItemManager::isSpecialSkin && !PoolUtils::HasTemplate(BOMB_TEMPLATE)) {
        engine::Log::WarnOnce(std::string("SpawnEnemyBomb: there is no '") + BOMB_TEMPLATE + "' template; no bombs are dropped");
    } else if (ItemManager::isSpecialSkin) {
        StartRoutine(WaitSpawnBomb());
    }
    engine::Log::Info("STart");
}

void SpawnEnemyBomb::StopAction() { StopAllRoutines(); }

engine::Routine SpawnEnemyBomb::WaitSpawnBomb() {
    // A loop rather than a routine starting itself again: the same sequence of draws and spawns.
    for (;;) {
        randomTime = engine::Random::Range(0.0f, MAX_WAIT);
        randomPosX = engine::Random::Range(-HALF_WIDTH, HALF_WIDTH);
        posSpawn = {randomPosX, mTransform->position().y, 0};
        co_await engine::Wait(randomTime);
        // The bombs belong to no wave: shooting one must not shorten the wave in play.
        if (engine::Transform* bomb = PoolUtils::Spawn(BOMB_TEMPLATE, posSpawn, 0))
            if (Enemy* e = bomb->object()->GetComponent<Enemy>()) e->KeepOutOfWaveCount();
    }
}
