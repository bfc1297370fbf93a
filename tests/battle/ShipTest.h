#pragma once
#include "BuildPaths.h"
// A headless battle: the game's own templates and art, a ship at the origin and the run in play.
#include "battle/BulletController.h"
#include "battle/Install.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/Ship10Controller.h"
#include "state/ItemManager.h"

#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

#include "../helpers/EngineTest.h"

#include <vector>

class ShipTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        InstallBattle(GameSetup{});
        engine::Random::InitState(7);
    }

    // The ship, not firing on its own unless `live`.
    PlayerController* MakeShip(engine::Vec3 pos = {}, bool live = false) {
        engine::SceneObject* go = engine::SceneObject::Create("Player");
        go->SetTag("Player");
        go->transform()->SetPosition(pos);
        go->AddComponent<Player>();
        PlayerController* ctrl = go->AddComponent<PlayerController>();
        ctrl->maskCheck = engine::LayerMask::GetMask("Enemy");
        if (!live) GameManager::state = GameManager::State::GameOver;
        return ctrl;
    }

    // Ship 10's ring and second life, on the ship itself.
    static Ship10Controller* GiveShip10(Player* body) {
        Ship10Controller* ship10 = body->object()->AddComponent<Ship10Controller>();
        body->ship10Controller = ship10;
        return ship10;
    }

    // A target on the enemy layer.
    engine::SceneObject* MakeEnemy(engine::Vec3 pos) {
        engine::SceneObject* go = engine::SceneObject::Create("Enemy");
        go->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.5f, 0.5f});
        return go;
    }

    static std::vector<BulletController*> LiveBullets() {
        std::vector<BulletController*> out;
        for (BulletController* b : engine::FindComponents<BulletController>())
            if (b->object()->activeInHierarchy()) out.push_back(b);
        return out;
    }

    // A bullet straight from the pool, as the firing code takes it.
    static BulletController* Take(const char* tmpl, engine::Vec3 pos, float rot) {
        engine::SceneObject* go = engine::Pool::Get().Spawn(tmpl, pos, rot);
        return go ? go->GetComponent<BulletController>() : nullptr;
    }
};
