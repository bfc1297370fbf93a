/*
 * Schedules the rocks of one wave and times its end. StartSpawn gives each row its own SPawn
 * routine, and count holds the rocks still to come, not those alive. The routine that brings it to
 * zero sets startCheckEnd, which lets Update start adding up play time.
 */
#include "battle/SpawnRock.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/Stone.h"
#include "battle/WaveData.h"
#include "core/PoolUtils.h"
#include "online/RoomManager.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <cmath>

using namespace engine;

NR_COMPONENT(SpawnRock) {
    type.Base<BaseSpawner>()
        .Field("nameData", &SpawnRock::nameData)
        .Field("posSpawn", &SpawnRock::posSpawn)
        .Method("StartSpawn", &SpawnRock::StartSpawn);
}

void SpawnRock::OnCreate() { mTransform = transform(); }

void SpawnRock::LoadData() {
    if (loaded_) return;
    loaded_ = true;
    rockData = WaveData::ReadRocks(nameData);
}

void SpawnRock::Start() {
    LoadData();
    object()->SetActive(false);
}

void SpawnRock::CheckCustomizeHP() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !(gm->endless || gm->multiPlayer || gm->fourPvP)) return;
    int R = static_cast<int>(RoomManager::CalcCPRange());
    LevelManager* lm = LevelManager::Existing();
    int w = lm ? lm->coutWave : 0;
    // With R = 2, wave 7 gives 2 * 3 = 6 and wave 25 gives 2 * 4 + 8 = 16. Without a level manager
    // w is 0, and so is the bonus.
    hpBonus = w > 9 ? (w / 10) * (R + 2) + R * 4 : R * (w / 2);
}

// Matches CheckCustomizeHP with R = leagueIndex + 1. StartSpawn works the bonus out again in
// endless and PvP play, which overwrites a value set here earlier.
void SpawnRock::ChangeConfigHPAndSpeed(int lvl, int leagueIndex) {
    hpBonus = lvl > 9 ? (lvl / 10) * (leagueIndex + 3) + leagueIndex * 4 + 4 : (lvl / 2) * (leagueIndex + 1);
}

void SpawnRock::StartSpawn() {
    LoadData();
    CheckCustomizeHP();
    checkTime = true;
    // Only rows that read well are counted, so a wave with a broken row still ends.
    count = static_cast<int>(rockData.size());
    // With no rows there is no routine to set the flag, so the wave would stay open for good.
    if (count == 0) startCheckEnd = true;
    for (const StoneObject& s : rockData) StartRoutine(SPawn(s));
}

Routine SpawnRock::SPawn(StoneObject s) {
    checkt = 0;
    co_await WaitWhile([] { return GameManager::state == GameManager::State::GameOver; });
    co_await Wait(s.delayTime);
    if (GameManager::state == GameManager::State::GameOver) {
        co_await WaitWhile([] { return GameManager::state == GameManager::State::GameOver; });
        // What is left of the row's delay once the revive screen is gone.
        co_await Wait(s.delayTime - (checkt - GameManager::timeGameOver - 2));
    }
    float theta = mTransform->rotation() * DEG2RAD;
    // s.x is a distance along the spawner's line, which turns with the spawner: at 90 degrees an x
    // of 2 moves the rock 2 up from posSpawn instead of 2 to the right.
    Vec3 at = posSpawn + Vec3{s.x * std::cos(theta), s.x * std::sin(theta), 0};
    const char* name = ItemManager::isSpecialMode ? "StoneSpecial" : "Rock";
    if (Transform* t = PoolUtils::Spawn(name, at, mTransform->rotation())) {
        stone = t->object()->GetComponent<Stone>();
        if (Stone* rock = stone.Get()) rock->SetInfo(s.type, s.hp + static_cast<float>(hpBonus), s.speed, s.isDrop, s.percentDrop, s.point);
    }
    // Counted down even when the pool gave no rock, so a missing template cannot hold the wave
    // open.
    if (--count <= 0) startCheckEnd = true;
}

void SpawnRock::Update() {
    if (checkTime) checkt += Time::deltaTime();
    if (!startCheckEnd || GameManager::state != GameManager::State::Playing) return;
    sec += Time::deltaTime();
    if (sec >= END_AFTER) {
        // Cleared so that a further Update does not ask for the destruction again.
        startCheckEnd = false;
        engine::Destroy(object());
    }
}
