#pragma once
// A whole campaign level played headless through the game's own install steps, scene switcher,
// scene and templates, with a scripted finger. Shared by the end-to-end tests, the benchmarks and
// the campaign simulation.
#include "app/GameApp.h"
#include "app/ScriptedFinger.h"
#include "app/LevelStart.h"
#include "battle/GameManager.h"
#include "engine/EngineContext.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

#include <chrono>
#include <functional>
#include <optional>

namespace e2e {

struct LevelRun {
    app::ScriptedFinger finger;
    // The finger touches when the script says so (a touch that began before the ship existed
    // would not steer it).
    bool fingerDown = false;
    // Wall time spent in the finger's own reckoning, so a benchmark can tell it from the game's.
    double fingerSeconds = 0;

    explicit LevelRun(const char* resourcesDir, uint32_t seed = 11) {
        engine::EngineContext::Restart();
        engine::Resources::SetDataDir(resourcesDir);
        engine::Prefs::OpenInMemory();
        engine::Random::InitState(seed);
        app::Options options;
        options.headless = true;
        app::InstallGame(options);
        // A player past the tutorial.
        engine::Prefs::SetInt("firstTutorialPass", 1);
    }
    ~LevelRun() { engine::EngineContext::Restart(); }

    void Start(int level, int difficulty, app::Loadout loadout = {}) { app::StartCampaignLevel(level, difficulty, loadout); }

    // One frame with the finger where the script puts it.
    void Step() {
        engine::Input::BeginFrame();
        std::optional<engine::Vec2> at;
        if (fingerDown) {
            auto start = std::chrono::steady_clock::now();
            at = finger.Next(engine::Time::STEP);
            fingerSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (finger.Parked()) fingerDown = false;
        if (at) engine::Input::SetPointer(*at, true);
        else if (engine::Input::GetMouseButton(0)) engine::Input::SetPointer(engine::Input::mousePosition(), false);
        engine::World::Instance().Step();
    }
    // Steps until the condition holds or the game time runs out; true when it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        double end = engine::Time::unscaledTimeAsDouble() + maxSeconds;
        while (engine::Time::unscaledTimeAsDouble() < end) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

} // namespace e2e
