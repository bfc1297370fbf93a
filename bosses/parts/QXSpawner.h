#pragma once
// Escorts of a boss. A spawner on a boss part keeps launching ships from a template, up to a cap,
// and pauses after a kill made while it was full. Launched ships are ordinary enemies that report
// their death to their spawner; a healer among them repairs the weakest living part of its boss.
// A part can be brought back to a share of its health when its object is switched on again.
#include "battle/Enemy.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

class QXBaseModule;
class QXBossController;
class QXEnemy;
class QXTweener;

class QXSpawner : public engine::Component {
public:
    static constexpr float RECHECK_SECONDS = 0.5f;

    engine::Ref<QXBossController> owner;
    std::vector<engine::Ref<QXTweener>> spawnTweens;
    engine::Ref<engine::ParticleSystem> spawnEffect;
    std::vector<engine::Ref<QXEnemy>> spawnedShips;
    engine::TemplateRef prefabShip;
    bool loop = true;
    float spawnDelay = 0;
    float gap = 2;
    int maxShipCount = 10;
    bool isFirstSpawn = true;
    float healthMult = 1;
    float deathPenalty = 5;
    float currentDeathPenalty = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Spawn();
    int GetAliveShipCount();
    // Pauses the launches when a kill is made while the spawner is full.
    void ApplyDeathPenalty();

private:
    engine::Routine LaunchCycle();
    void Launch();
};

class QXEnemy : public Enemy {
public:
    engine::Ref<QXSpawner> parentSpawner;

    void Des() override;
};

class QXHealer : public QXEnemy {
public:
    engine::Ref<QXBossController> targetShip;
    engine::Ref<engine::Transform> healingToolContainer;
    engine::Ref<engine::ParticleSystem> healingTool;
    engine::Ref<QXBaseModule> targetModule;
    float healingRate = 0.01f;
    float acTarcDelay = 2;
    float curAcTarcdelay = -1;

    void Start() override;
    void Update() override;

    QXBaseModule* AcquireTarget();
    void StartHealing();
    void StopHealing();
};

class QXSetHealthOnEnable : public engine::Component {
public:
    float targetHealthPerc = 1;
    engine::Ref<QXBaseModule> module;
    bool removeBurning = false;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};
