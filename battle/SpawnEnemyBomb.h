#pragma once
// Drops bomb enemies at random places along its own height through a whole skin mission, one
// after each random pause, until stopped.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

class SpawnEnemyBomb : public engine::Component {
public:
    static constexpr const char* BOMB_TEMPLATE = "EnemyBomb";
    static constexpr float MAX_WAIT = 7;
    static constexpr float HALF_WIDTH = 3.2f;

    engine::Vec3 posSpawn;
    engine::Transform* mTransform = nullptr;
    float randomTime = 0;
    float randomPosX = 0;

    static SpawnEnemyBomb* instance() { return instance_.Get(); }

    void StartAction();
    void StopAction();

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine WaitSpawnBomb();
    static inline engine::Ref<SpawnEnemyBomb> instance_;
    static inline engine::StaticReset statics_{instance_};
};
