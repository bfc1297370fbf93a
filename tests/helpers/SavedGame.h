#pragma once
// A start of the game on a save folder, committing each frame as the game does: for tests that
// kill a game in a child process and start it again on what it saved.
#include "BuildPaths.h"
#include "app/GameApp.h"

#include "engine/EngineContext.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <string>

struct SavedGame {
    explicit SavedGame(const std::string& dir) {
        engine::EngineContext::Restart();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        engine::Prefs::Open(dir);
        app::Options options;
        options.headless = true;
        app::InstallGame(options);
        engine::World::Instance().frameEnded.Add([] { engine::Prefs::Commit(); });
    }
    ~SavedGame() {
        engine::Prefs::Close();
        engine::EngineContext::Restart();
    }
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Instance().Step();
    }
};
