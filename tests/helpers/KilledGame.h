#pragma once
// A game started on a save folder that commits each frame as the game does, and a log sink that
// ends the process, as a kill would, when a marked line is logged: for tests of a game killed in
// the middle of a payment.
#include "BuildPaths.h"
#include "app/GameApp.h"

#include "engine/EngineContext.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>
#include <string>
#include <string_view>
#include <unistd.h>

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

class KillAt : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit KillAt(std::string mark) : mark_(std::move(mark)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (std::string_view(msg.payload.data(), msg.payload.size()).find(mark_) != std::string_view::npos) _exit(9);
    }
    void flush_() override {}

private:
    std::string mark_;
};
