/*
 * Launches escort ships on a timer, heals boss parts and restores a part's health. Enabling a
 * spawner starts LaunchCycle, which checks the cap and the death penalty before calling Launch.
 * Launch links the ship back to the spawner, so that QXEnemy::Des can report the death and set the
 * penalty that Update counts down. spawnedShips is the shared record behind the cap and the
 * clean-up in OnDisable. Healers get their boss from the spawner's owner and pick a part from its
 * childModules.
 */
#include "bosses/parts/QXSpawner.h"

#include "battle/GameManager.h"
#include "battle/QXProgressBar.h"
#include "bosses/framework/QXBaseModule.h"
#include "bosses/framework/QXBossController.h"
#include "bosses/framework/QXTweener.h"
#include "core/PoolUtils.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

using namespace engine;

NR_COMPONENT(QXSpawner) {
    type.Field("spawnTweens", &QXSpawner::spawnTweens)
        .Field("spawnEffect", &QXSpawner::spawnEffect)
        .Field("prefabShip", &QXSpawner::prefabShip)
        .Field("loop", &QXSpawner::loop)
        .Field("spawnDelay", &QXSpawner::spawnDelay)
        .Field("gap", &QXSpawner::gap)
        .Field("maxShipCount", &QXSpawner::maxShipCount)
        .Field("healthMult", &QXSpawner::healthMult)
        .Field("deathPenalty", &QXSpawner::deathPenalty)
        .Method("Spawn", &QXSpawner::Spawn)
        .Method("ApplyDeathPenalty", &QXSpawner::ApplyDeathPenalty);
}
NR_COMPONENT(QXEnemy) { type.Base<Enemy>(); }
NR_COMPONENT(QXHealer) {
    type.Base<QXEnemy>()
        .Field("healingToolContainer", &QXHealer::healingToolContainer)
        .Field("healingTool", &QXHealer::healingTool)
        .Field("healingRate", &QXHealer::healingRate)
        .Field("acTarcDelay", &QXHealer::acTarcDelay);
}
NR_COMPONENT(QXSetHealthOnEnable) {
    type.Field("targetHealthPerc", &QXSetHealthOnEnable::targetHealthPerc)
        .Field("module", &QXSetHealthOnEnable::module)
        .Field("removeBurning", &QXSetHealthOnEnable::removeBurning);
}

// --- Spawner -------------------------------------------------------------------------------------

void QXSpawner::OnEnable() {
    // A penalty left from the last use is dropped, so it cannot hold back the first launch.
    currentDeathPenalty = -1;
    Spawn();
}

void QXSpawner::Spawn() {
    // Ships from an earlier run are forgotten here: they no longer count towards the cap, nor does
    // OnDisable kill them.
    spawnedShips.clear();
    isFirstSpawn = true;
    StartRoutine(LaunchCycle());
}

void QXSpawner::OnDisable() {
    // Its routines end with the object; the escorts still flying die with it.
    std::vector<Ref<QXEnemy>> ships = std::move(spawnedShips);
    // The loop walks the moved-out list because a death reported through QXEnemy::Des reaches
    // GetAliveShipCount, which may erase from spawnedShips.
    spawnedShips.clear();
    for (const Ref<QXEnemy>& ref : ships) {
        QXEnemy* ship = ref.Get();
        // Ships already at zero health are skipped, so they do not die a second time.
        if (!ship || ship->hp <= 0) continue;
        ship->SetHealth(0);
        ship->CheckDie();
    }
    spawnedShips.clear();
}

void QXSpawner::Update() {
    if (currentDeathPenalty > 0) currentDeathPenalty -= Time::deltaTime();
}

int QXSpawner::GetAliveShipCount() {
    int alive = 0;
    // Goes backwards so that an erase does not shift entries still to be visited. Only vanished
    // ships are removed; dead ones stay listed but are not counted.
    for (int i = static_cast<int>(spawnedShips.size()) - 1; i >= 0; --i) {
        QXEnemy* ship = spawnedShips[i].Get();
        if (!ship) {
            spawnedShips.erase(spawnedShips.begin() + i);
            continue;
        }
        if (ship->hp > 0) ++alive;
    }
    return alive;
}

void QXSpawner::ApplyDeathPenalty() {
    // The dying ship no longer counts: a kill made while the spawner was full pauses it.
    if (GetAliveShipCount() >= maxShipCount - 1) currentDeathPenalty = deathPenalty;
}

// placeholder
Routine QXSpawner::LaunchCycle() {
    for (;;) {
        bool allowed = currentDeathPenalty <= 0 && GetAliveShipCount() < maxShipCount;
        if (!allowed) {
            if (!loop) co_return;
            co_await Wait(RECHECK_SECONDS);
            continue;
        }
        if (isFirstSpawn && spawnDelay > 0) co_await Wait(spawnDelay);
        Launch();
        if (!loop) co_return;
        co_await Wait(gap);
    }
}

void QXSpawner::Launch() {
    isFirstSpawn = false;
    for (const Ref<QXTweener>& t : spawnTweens)
        if (QXTweener* tween = t.Get()) tween->PlayForward(true);
    if (ParticleSystem* fx = spawnEffect.Get()) fx->Play(true);
    if (prefabShip.empty()) return;
    Vec3 at = transform()->position();
    Transform* copy = PoolUtils::Spawn(prefabShip.name, at, 0);
    if (!copy) return;
    QXEnemy* ship = copy->object()->GetComponentInChildren<QXEnemy>(true);
    if (!ship) return;
    ship->parentSpawner = this;
    if (QXBossController* boss = owner.Get())
        if (auto* healer = dynamic_cast<QXHealer*>(ship)) healer->targetShip = boss;
    // A ship that died on its last trip comes back whole.
    if (ship->hp <= 0 && ship->maxHp > 0) ship->hp = ship->maxHp;
    ship->SetHealthMult(healthMult);
    ship->transform()->SetPosition(at);
    bool listed = std::any_of(spawnedShips.begin(), spawnedShips.end(), [ship](const Ref<QXEnemy>& r) { return r.Get() == ship; });
    if (!listed) spawnedShips.emplace_back(ship);
}

// --- Escort --------------------------------------------------------------------------------------

void QXEnemy::Des() {
    Enemy::Des();
    if (QXSpawner* spawner = parentSpawner.Get()) spawner->ApplyDeathPenalty();
}

// --- Healer --------------------------------------------------------------------------------------

void QXHealer::Start() {
    QXEnemy::Start();
    curAcTarcdelay = -1;
}

QXBaseModule* QXHealer::AcquireTarget() {
    QXBossController* boss = targetShip.Get();
    if (!boss || GameManager::state != GameManager::State::Playing) return nullptr;
    QXBaseModule* best = nullptr;
    float lowest = 0;
    for (const Ref<QXBaseModule>& ref : boss->childModules) {
        QXBaseModule* part = ref.Get();
        // A dead part, or one without a maximum, is never chosen.
        if (!part || part->isDead || part->maxHp <= 0) continue;
        float share = part->hp / part->maxHp;
        if (share <= 0) continue;
        if (!best || share < lowest) {
            best = part;
            lowest = share;
        }
    }
    return best;
}

void QXHealer::Update() {
    QXEnemy::Update();
    if (curAcTarcdelay > 0) {
        curAcTarcdelay -= Time::deltaTime();
    } else {
        curAcTarcdelay = acTarcDelay;
        targetModule = AcquireTarget();
    }
    QXBaseModule* part = targetModule.Get();
    // A part that died since it was chosen is healed no more.
    if (part && !part->isDead && part->hp > 0 && part->hp < part->maxHp) {
        part->SetHealth(std::clamp(part->hp + part->maxHp * healingRate * Time::deltaTime(), 0.0f, part->maxHp));
        StartHealing();
        if (Transform* container = healingToolContainer.Get()) {
            Vec3 d = part->transform()->position() - container->position();
            container->SetRotation(std::atan2(d.y, d.x) * RAD2DEG);
            if (ParticleSystem* ps = healingTool.Get()) ps->startLifetime = ParticleMinMax(d.Length() * 0.1f);
        }
    } else {
        StopHealing();
    }
}

void QXHealer::StartHealing() {
    if (ParticleSystem* ps = healingTool.Get(); ps && !ps->isPlaying()) ps->Play(true);
}

void QXHealer::StopHealing() {
    if (ParticleSystem* ps = healingTool.Get(); ps && ps->isPlaying()) ps->Stop(true);
}

// --- Revival -------------------------------------------------------------------------------------

void QXSetHealthOnEnable::OnEnable() {
    QXBaseModule* m = module.Get();
    if (!m) m = GetComponent<QXBaseModule>();
    if (!m) return;
    m->SetHealth(targetHealthPerc * m->maxHp);
    if (m->hp > 0) {
        if (QXProgressBar* bar = m->healthBar.Get(); bar && !bar->object()->activeSelf()) {
            bar->object()->SetActive(true);
            bar->SetProgress(m->maxHp > 0 ? m->hp / m->maxHp : 0);
        }
        if (Collider* box = m->hitBox.Get()) box->SetEnabled(true);
        m->isDead = false;
    }
    if (removeBurning) {
        m->effectBurning.Reset();
        m->prefabBurning = {};
    }
}
