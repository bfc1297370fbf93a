#pragma once
// A whole campaign level played headless through the game's own start-up hooks, scene switcher,
// scene and templates, with a scripted finger. Shared by the end-to-end tests and the benchmarks.
#include "app/FingerSweep.h"
#include "app/GameApp.h"
#include "app/LevelStart.h"
#include "battle/GameManager.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

#include <functional>

namespace e2e {

struct LevelRun {
    // Finger path in view pixels: a sweep across the lower part of the screen.
    engine::Vec2 sweepFrom{110, 260};
    engine::Vec2 sweepTo{610, 260};
    double sweepPeriod = 3.0;
    bool fingerDown = true;

    explicit LevelRun(const char* resourcesDir, uint32_t seed = 11) {
        engine::Time::Reset();
        engine::Resources::SetDataDir(resourcesDir);
        engine::Prefs::OpenInMemory();
        engine::Random::InitState(seed);
        app::Options options;
        options.headless = true;
        app::RunStartupHooks(options);
        // A player past the tutorial.
        engine::Prefs::SetInt("firstTutorialPass", 1);
    }
    ~LevelRun() {
        engine::World::Instance().Reset();
        engine::SceneManager::Instance().Reset();
        engine::Tweens::Reset();
        engine::Input::Reset();
    }

    void Start(int level, int difficulty) { app::StartCampaignLevel(level, difficulty); }

    // One frame with the finger where the script puts it.
    void Step() {
        engine::Input::BeginFrame();
        if (fingerDown) engine::Input::SetPointer(app::SweepPoint(sweepFrom, sweepTo, sweepPeriod, t_), true);
        else if (engine::Input::GetMouseButton(0)) engine::Input::SetPointer(engine::Input::mousePosition(), false);
        engine::World::Instance().Step();
        t_ += engine::Time::STEP;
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

private:
    double t_ = 0;
};

} // namespace e2e
