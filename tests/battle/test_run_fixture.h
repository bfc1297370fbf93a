#pragma once
#include "BuildPaths.h"
// A play scene built in code for the run: the in-level hub with its dialogs (switched off), the
// run manager with the scene's flags, optionally the ship, and a wave sequencer held at a wave.
#include "ShipTest.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/PvPGameManager.h"
#include "battle/VlyTimer.h"
#include "bosses/parts/NameBossView.h"
#include "economy/AchivermentManager.h"
#include "online/TournamentHandler.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/GoldInapp.h"

#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/physics/CircleCollider2D.h"

#include <functional>

class RunTest : public ShipTest {
protected:
    GameManager* gm = nullptr;
    UIGameplay* ui = nullptr;
    LevelManager* level = nullptr;

    void SetUp() override {
        ShipTest::SetUp();
        engine::Resources::SetDataDir(NR_TEST_DIR "/data");
        VlyTimer::Instance();
        if (GameContext* c = GameContext::Instance()) c->isTutorial = false;
    }

    // A fresh engine, store and game between the rows of a table.
    void Restart() {
        level = nullptr;
        gm = nullptr;
        ui = nullptr;
        SetUp();
    }

    engine::Ref<engine::SceneObject> Child(engine::SceneObject* parent, const char* name, bool active = false) {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->SetActive(active);
        return go;
    }

    // The hub, the run manager (flags set before its start) and, with `frames`, its start.
    void MakeScene(const std::function<void(GameManager&)>& flags = {}, int frames = 1) {
        engine::SceneObject* hub = engine::SceneObject::Create("UIGameplay");
        ui = hub->AddComponent<UIGameplay>();
        ui->uiObj = Child(hub, "uiObj", true);
        ui->btnPause = Child(hub, "btnPause", true);
        ui->fxWin = Child(hub, "fxWin");
        ui->fxLose = Child(hub, "fxLose");
        ui->dialogWin = Child(hub, "dialogWin");
        ui->dialogLose = Child(hub, "dialogLose");
        ui->dialogOutOfTime = Child(hub, "dialogOutOfTime");
        ui->dialogEndless = Child(hub, "dialogEndless");
        ui->dialogSaveMe = Child(hub, "dialogSaveMe");
        ui->dialogSpecialResult = Child(hub, "dialogSpecialResult");
        ui->bgDark = Child(hub, "bgDark");
        // Built switched off so the flags are in place when it wakes, as from a scene file.
        engine::SceneObject* go = engine::World::Instance().CreateObject("GameManager", nullptr, false);
        gm = go->AddComponent<GameManager>();
        gm->uiGameplayController = ui;
        gm->isCampaign = true;
        if (flags) flags(*gm);
        go->SetActive(true);
        Frames(frames);
    }

    // A wave sequencer that only reports the wave reached.
    void AtWave(int wave) {
        if (!level) {
            level = engine::SceneObject::Create("Level")->AddComponent<LevelManager>();
            level->StopAllRoutines();
        }
        level->coutWave = wave;
    }

    // The ship, controlled but not firing.
    Player* MakeBody() {
        PlayerController* ctrl = MakeShip({0, -3, 0});
        GameManager::state = GameManager::State::Playing;
        ctrl->SetEnabled(false);
        return ctrl->GetComponent<Player>();
    }

    // An enemy bullet touching the ship.
    static void Hit(Player* body) {
        engine::SceneObject* b = engine::SceneObject::Create("BullEnemy");
        b->SetTag("Ebull");
        auto* c = b->AddComponent<engine::CircleCollider2D>();
        c->SetIsTrigger(true);
        body->OnContactEnter(c);
        engine::Destroy(b);
    }

    static int Pref(const std::string& key, int def = 0) { return engine::Prefs::GetInt(key, def); }
    static void SetPref(const std::string& key, int v) { engine::Prefs::SetInt(key, v); }
    static bool Shown(const engine::Ref<engine::SceneObject>& go) { return UIGameplay::IsShown(go); }
};
