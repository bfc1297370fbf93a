#pragma once
// A start of the game on a save folder, committing each frame as the game does: for tests that
// kill a game in a child process and start it again on what it saved.
#include "BuildPaths.h"
#include "app/GameApp.h"
#include "core/UnbiasedTime.h"
#include "core/WaitScene.h"

#include "engine/DateTime.h"
#include "engine/EngineContext.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"

#include <optional>
#include <string>

struct SavedGame {
    // With `clock`, the game starts and runs at that moment (a fixed clock for the whole start).
    explicit SavedGame(const std::string& dir, std::optional<engine::DateTime> clock = std::nullopt) : frozen_(clock.has_value()) {
        engine::EngineContext::Restart();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        if (clock) {
            engine::DateTime::SetClockOverride([ticks = clock->Ticks()] { return ticks; });
            // The device-independent clock, which the trusted clock may have chosen, stands still too.
            UnbiasedTime::SetOverride([] { return engine::DateTime::UtcNow(); });
        }
        engine::Prefs::Open(dir);
        app::Options options;
        options.headless = true;
        app::InstallGame(options);
        engine::World::Instance().frameEnded.Add([] { engine::Prefs::Commit(); });
    }
    ~SavedGame() {
        engine::Prefs::Close();
        if (frozen_) {
            engine::DateTime::SetClockOverride(nullptr);
            UnbiasedTime::SetOverride(nullptr);
        }
        engine::EngineContext::Restart();
    }
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Instance().Step();
    }
    // Opens a scene through the switcher and lets it settle; false when it never opened.
    static bool Open(const std::string& scene) {
        WaitScene::Instance()->LoadScene(scene);
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            if (engine::SceneLoader::Instance().ActiveScene().name() == scene) {
                Frames(30);
                return true;
            }
        }
        return false;
    }
    // Presses a button as a finger would; false when it is not there or not pressable.
    static bool Press(const std::string& path) {
        engine::SceneObject* go = engine::World::Instance().FindByPath(path, true);
        engine::Button* b = go ? go->GetComponent<engine::Button>() : nullptr;
        if (!b || !b->interactable || !go->activeInHierarchy()) return false;
        b->Press();
        return true;
    }

private:
    bool frozen_;
};
