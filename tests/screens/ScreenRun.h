#pragma once
// The real play scene headless, driven as a player would: the scripted finger flies the ship, taps
// press the interface buttons where they are drawn, and the back key is the Escape key.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "core/PopupManager.h"
#include "screens/ingame/UIGameplay.h"

#include "engine/Input.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

#include <string>

class ScreenRun : public ::testing::Test {
protected:
    e2e::LevelRun run{NR_SOURCE_DIR "/resources"};

    static bool InLevel() {
        return engine::SceneLoader::Instance().ActiveScene().name() == "Level" && GameManager::Instance() &&
               LevelManager::Existing();
    }
    static std::string SceneName() { return engine::SceneLoader::Instance().ActiveScene().name(); }

    // Starts a campaign level from the scene switcher and waits until it plays.
    void StartLevel(int level, int difficulty = 0) {
        run.Start(level, difficulty);
        ASSERT_TRUE(run.RunUntil(InLevel, 10)) << "the play scene never came";
        ASSERT_TRUE(run.RunUntil([] { return GameManager::countMove >= 2; }, 10)) << "the ship never took control";
    }

    static UIGameplay& Hub() { return *UIGameplay::instance(); }
    static engine::SceneObject* Find(const std::string& path) {
        return engine::World::Instance().FindByPath(path, true);
    }
    static bool Shown(const std::string& path) {
        engine::SceneObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& dialog) {
        return dialog && dialog->activeInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        engine::SceneObject* go = Find(path);
        engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no label at " + path + ">";
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) run.Step();
    }
    // Seconds of unscaled time, so a paused game still moves on.
    void Seconds(double s) { run.RunUntil([] { return false; }, s); }

    // A finger's tap on the object where it is drawn: down one frame, up the next. False when the
    // object is not on the screen.
    bool Tap(const std::string& path) {
        engine::SceneObject* go = Find(path);
        if (!go || !go->activeInHierarchy()) {
            ADD_FAILURE() << "nothing to tap at " << path;
            return false;
        }
        std::optional<engine::Vec2> at = engine::Ui::ScreenPointOf(go);
        if (!at) {
            ADD_FAILURE() << path << " is not on the screen";
            return false;
        }
        run.fingerDown = false;
        if (engine::Input::GetMouseButton(0)) {
            // The finger that flies the ship lifts first.
            engine::Input::BeginFrame();
            engine::Input::SetPointer(engine::Input::mousePosition(), false);
            engine::World::Instance().Step();
        }
        for (bool down : {true, false}) {
            engine::Input::BeginFrame();
            engine::Input::SetPointer(*at, down);
            engine::World::Instance().Step();
        }
        return true;
    }
    // The back key, pressed and released.
    void Back() {
        for (bool down : {true, false}) {
            engine::Input::BeginFrame();
            engine::Input::SetKey(engine::Key::Escape, down);
            engine::World::Instance().Step();
        }
    }

    // The popup on top of the stack, when it is of type T.
    template <typename T> static T* TopPopup() {
        LumoraAPI::PopupManager* m = LumoraAPI::PopupManager::Preload();
        LumoraAPI::BasePopup* top = m ? m->popupStacks->Peek() : nullptr;
        return top ? dynamic_cast<T*>(top) : nullptr;
    }
    // The popup object made from the popup folder's template of that type.
    static std::string PopupPath(const char* popup) { return std::string("[PopupManager]/Parent/") + popup; }

    // Flies the ship into the enemies' fire until it is lost (wave 1 does not shoot).
    void LoseTheShip() {
        run.fingerDown = true;
        ASSERT_TRUE(run.RunUntil([] { return LevelManager::Existing()->coutWave >= 2; }, 100));
        run.finger.seekFire = true;
        int before = UIGameplay::saveMeShown;
        ASSERT_TRUE(run.RunUntil([&] {
            return UIGameplay::saveMeShown > before || Shown(Hub().dialogLose);
        }, 200)) << "the ship was never hit";
        run.fingerDown = false;
        run.finger.seekFire = false;
        // The finger lifts.
        Frames(1);
    }
};
