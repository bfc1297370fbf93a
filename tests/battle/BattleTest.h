#pragma once
// A headless battle with its run: ShipTest's ship and templates, a GameManager whose mode flags the
// test sets, and a LevelManager for the wave number enemies read.
#include "ShipTest.h"

#include "battle/Enemy.h"
#include "battle/GameLayers.h"
#include "battle/LevelManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/Stone.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "state/GameContext.h"

// Gives a test the wave number the enemies read, without a level behind it.
struct LevelSlot : LevelManager {
    static void Set(LevelManager* lm) { _instance = lm; }
};

class BattleTest : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        if (GameContext* c = GameContext::Instance()) c->isTutorial = false;
        engine::SceneObject* go = engine::SceneObject::Create("GameManager");
        gm = go->AddComponent<GameManager>();
        gm->SetEnabled(false); // only its mode flags are read here
        engine::SceneObject* holder = engine::World::Instance().CreateObject("Level", nullptr, false);
        level = holder->AddComponent<LevelManager>();
        LevelSlot::Set(level);
    }

    void TearDown() override {
        LevelSlot::Set(nullptr);
        ShipTest::TearDown();
    }

    // A pooled "EnemyNew" set up from a plain wave row.
    Enemy* Spawn(engine::Vec3 pos, int hp, int kind = 0, int percentDrop = 3) {
        engine::SceneObject* go = engine::Pool::Get().Spawn("EnemyNew", pos, 0);
        Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
        if (!e) return nullptr;
        e->SetInfo(hp, percentDrop, 100, 0.5f, 4, false, false, 3, false, 0, false, kind, 0);
        e->StartNew(0, 0);
        ++SpawnEnemy::count;
        return e;
    }

    // A still rock of a rock wave, the smallest size.
    static Stone* Rock(engine::Vec3 pos, float hp) {
        engine::SceneObject* go = engine::Pool::Get().Spawn("Rock", pos, 0);
        Stone* s = go ? go->GetComponent<Stone>() : nullptr;
        if (s) s->SetInfo(1, hp, 0, false, 0, 0);
        return s;
    }

    GameManager* gm = nullptr;
    LevelManager* level = nullptr;
};
