/*
 * Turns the data rows of one wave into pooled enemies and notices when they are gone. LoadData
 * reads the rows once, StartSpawn pairs each enemy row with the path row of the same index and
 * starts one SPawn routine per good pair, and Update watches for the end. The static count joins
 * these steps: StartSpawn sets it, SPawn lowers it for an enemy that cannot be made, and Update
 * acts once it is no longer above zero.
 */
#include "battle/SpawnEnemy.h"

#include "battle/EggController.h"
#include "battle/Enemy.h"
#include "battle/EnemyFly.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "online/RoomManager.h"
#include "battle/WaveData.h"
#include "core/PoolUtils.h"
#include "core/WQDebug.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/World.h"

NR_COMPONENT(SpawnEnemy) {
    type.Base<BaseSpawner>()
        .Field("nameData", &SpawnEnemy::nameData)
        .Field("checkMove", &SpawnEnemy::checkMove)
        .Field("nowEndMove", &SpawnEnemy::nowEndMove)
        .Field("randomTimeShot", &SpawnEnemy::randomTimeShot)
        .Field("timedelayMoveEndless", &SpawnEnemy::timedelayMoveEndless)
        .Field("speedBullBonus", &SpawnEnemy::speedBullBonus)
        .Method("StartSpawn", &SpawnEnemy::StartSpawn);
}

const engine::Json* SpawnEnemy::loadDataNode(const std::string& fileName) { return WaveData::LoadEnemyRows(fileName); }

void SpawnEnemy::OnCreate() { mTransform = transform(); }

// Start and StartSpawn both call this, so either may come first. loaded_ is set before the
// reading, so a failed read is not tried again.
void SpawnEnemy::LoadData() {
    if (loaded_) return;
    loaded_ = true;
    eData = loadDataNode(nameData);
    ePathData = loadDataNode(std::string(WaveData::PATH_FOLDER) + nameData);
    attacks_ = WaveData::ReadAttacks(nameData);
    size_t enemyRows = eData ? eData->size() : 0;
    size_t pathRows = ePathData ? ePathData->size() : 0;
    // A mismatch is only reported: with 5 enemy rows and 3 path rows, StartSpawn can still
    // schedule the first 3.
    if (!eData || !ePathData || enemyRows != pathRows) {
        WQDebug::LogMessage(DATA_FAULT_LINE + nameData);
        engine::Log::Error("wave {}: {} enemy rows, {} path rows", nameData, enemyRows, pathRows);
    }
}

void SpawnEnemy::Start() {
    LoadData();
    object()->SetActive(false);
}

void SpawnEnemy::StartSpawn() {
    LoadData();
    CheckCustomizeHP();
    struct Row {
        EnemyObject e;
        EnemyFlyObject f;
        WaveData::WaveAttack attack;
    };
    std::vector<Row> rows;
    size_t enemyRows = eData ? eData->size() : 0;
    size_t pathRows = ePathData ? ePathData->size() : 0;
    for (size_t i = 0; i < enemyRows; ++i) {
        if (i >= pathRows) {
            engine::Log::Error("wave {}: enemy row {} has no path row; skipped", nameData, i);
            continue;
        }
        EnemyObject e;
        EnemyFlyObject f;
        std::string error;
        if (!WaveData::ReadEnemyRow((*eData)[i], e, error)) {
            engine::Log::Error("wave {}: enemy row {} skipped: {}", nameData, i, error);
            continue;
        }
        if (!WaveData::ReadPathRow((*ePathData)[i], f, error)) {
            engine::Log::Error("wave {}: path row {} skipped: {}", nameData, i, error);
            continue;
        }
        if (nowEndMove) f.delayTimeStart = 0;
        // The attack is looked up by the data index i, not by the place in rows, so a skipped row
        // does not shift the attacks of the rows after it.
        rows.push_back({std::move(e), std::move(f), i < attacks_.size() ? attacks_[i] : WaveData::WaveAttack{}});
    }
    // Set before the first routine starts, because SPawn lowers count when it fails. With no good
    // rows it is 0, which lets Update end the wave.
    scheduledRows_ = static_cast<int>(rows.size());
    count = scheduledRows_;
    for (Row& r : rows) StartRoutine(SPawn(std::move(r.e), std::move(r.f), std::move(r.attack)));
    startCheckEnd = true;
}

// In a tournament forceHP replaces the HP of the rows, with bossHP taken before enemyHP unless it
// is 0, and hpBonus is left as it was.
void SpawnEnemy::CheckCustomizeHP() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (gm->isTournament) {
        const auto& info = LevelManager::Instance()->mTourLevelInfo;
        if (info) forceHP = static_cast<int>(info->bossHP != 0 ? info->bossHP : info->enemyHP);
        return;
    }
    if (gm->endless || gm->multiPlayer || gm->fourPvP) {
        int r = static_cast<int>(RoomManager::CalcCPRange());
        int w = LevelManager::Instance()->coutWave;
        levelEndless = w;
        // Integer division makes the bonus climb in steps. With r = 2, wave 8 gives 2 * 2 = 4 and
        // wave 25 gives 6 + 4 * 2 = 14.
        hpBonus = w > 9 ? r * 3 + (r + 2) * (w / 10) : r * (w / 3);
    }
}

// The same curve as in CheckCustomizeHP with r = leagueIndex + 1: level 25 and leagueIndex 1 give
// 3 + 4 * 2 + 3 = 14. Outside tournaments, StartSpawn replaces this bonus in endless and PvP play.
void SpawnEnemy::ChangeConfigHPAndSpeed(int lvl, int leagueIndex) {
    levelEndless = lvl;
    hpBonus = lvl > 9 ? leagueIndex * 3 + (leagueIndex + 3) * (lvl / 10) + 3 : (lvl / 3) * (leagueIndex + 1);
}

// The parameters are taken by value because the routine outlives the local rows of StartSpawn.
engine::Routine SpawnEnemy::SPawn(EnemyObject e, EnemyFlyObject f, WaveData::WaveAttack attack) {
    co_await engine::Wait(f.delayTimeStart);
    engine::Transform* t = PoolUtils::Spawn(ENEMY_TEMPLATE, {SPAWN_X, 0, 0}, mTransform->rotation());
    Enemy* enemy = t ? t->object()->GetComponent<Enemy>() : nullptr;
    EnemyFly* fly = t ? t->object()->GetComponent<EnemyFly>() : nullptr;
    if (!enemy || !fly) {
        // An enemy that never appears must not keep its wave alive.
        engine::Log::ErrorOnce(std::string("wave enemy template ") + ENEMY_TEMPLATE + " is missing or has no Enemy/EnemyFly");
        if (t) PoolUtils::Despawn(t);
        --count;
        co_return;
    }
    t->SetParent(mTransform, true);
    int h = (forceHP != 0 ? forceHP : e.hp) + hpBonus;
    enemy->SetInfo(h, e.percentBonus, e.pointForDie, e.delayStartFire, speedBullBonus + e.speedBullet, e.isFire, e.isLoop,
                   e.timeLoop, e.isShield, e.timeDelayShield, e.isFrozenAttack, e.typeEnemy, randomTimeShot);
    fly->StartFly(f.paths, f.loopPath, f.isCuver, f.durationMove, f.hitTofly, f.durationHit, f.jumpToChar, f.delayJump,
                  f.moveToChar, f.durationMoveToChar, f.newType, f.delayTimeStart, f.flyEndless, timedelayMoveEndless);
    enemy->StartNew(checkMove ? f.durationMove : 0, 0);
    enemy->ApplyWaveAttack(attack);
}

namespace {
// The eggs and the enemies of its own that a wave's template placed, and what hatched from them.
bool PlacedEnemiesLeft(const engine::SceneObject* wave) {
    // An object whose destruction is pending can still turn up among the children, so it must not
    // count as left.
    auto inPlay = [](const engine::Component* c) { return !c->object()->IsDestroyPending(); };
    for (const EggController* egg : wave->GetComponentsInChildren<EggController>())
        if (inPlay(egg)) return true;
    for (const Enemy* e : wave->GetComponentsInChildren<Enemy>())
        if (e->enemyOld && e->hp > 0 && inPlay(e)) return true;
    return false;
}
} // namespace

void SpawnEnemy::Update() {
    // The search through the children comes last, so it runs only when count has run out. ending_
    // keeps the destruction from being asked for twice.
    if (ending_ || !startCheckEnd || GameManager::state != GameManager::State::Playing || count > 0) return;
    if (PlacedEnemiesLeft(object())) return;
    ending_ = true;
    engine::Destroy(object());
}
