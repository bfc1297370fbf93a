#include "app/GameApp.h"

#include "app/LevelStart.h"
#include "app/Scenario.h"
#include "app/ScenarioInputSteps.h"
#include "app/UiStartup.h"
#include "app/Version.h"
#include "battle/Install.h"
#include "bosses/Install.h"
#include "core/Install.h"
#ifdef NR_DEVELOPMENT
#include "devtools/EditorCommands.h"
#include "devtools/Install.h"
#endif
#include "economy/Install.h"
#include "hangar/Install.h"
#include "online/Install.h"
#include "screens/Install.h"
#include "state/Install.h"
#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/EngineContext.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/Device.h"
#include "engine/SceneLoader.h"
#include "engine/StartupClock.h"
#include "engine/StepClock.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace app {
using namespace engine;

namespace {
// A headless run with no limit and no scenario plays this much game time and stops.
constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;
// A scenario that never ends is stopped after this much game time.
constexpr double SCENARIO_LIMIT_SECONDS = 1800.0;

} // namespace

void RegisterGameComponents() {
    RegisterEngineComponents();
    RegisterCoreComponents();
    RegisterStateComponents();
    RegisterBattleComponents();
    RegisterBossesComponents();
    RegisterScreensComponents();
    RegisterHangarComponents();
    RegisterEconomyComponents();
    RegisterOnlineComponents();
#ifdef NR_DEVELOPMENT
    RegisterDevtoolsComponents();
#endif
}

void InstallGame(const Options& options) {
    RegisterEngineComponents();
    InstallInterface();
    SetScenarioOutputDir(options.saveDir);

    GameSetup setup;
    setup.windowed = !options.headless;
    InstallCore(setup);
    InstallState(setup);
    InstallBattle(setup);
    InstallBosses(setup);
    InstallScreens(setup);
    InstallHangar(setup);
    InstallEconomy(setup);
    InstallOnline(setup);
#ifdef NR_DEVELOPMENT
    InstallDevtools(setup);
#endif
}

std::string DefaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/nebula-raider";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/nebula-raider";
}

bool GameApp::Setup() {
    // A fresh engine and game, whatever ran in this process before.
    EngineContext::Restart();
    Log::Init(options_.logLevel);
    if (options_.saveDir.empty()) options_.saveDir = DefaultSaveDir();
    std::error_code ec;
    std::filesystem::create_directories(options_.saveDir, ec);
    if (ec) {
        Log::Error("cannot create the save folder {}: {}", options_.saveDir, ec.message());
        return false;
    }
    Log::OpenFile(options_.saveDir);
    Log::Info("{} {} starting ({}), saves in {}", GAME_NAME, Version(), options_.headless ? "headless" : "window",
              options_.saveDir);
    if (!options_.dataDir.empty()) Resources::SetDataDir(options_.dataDir);
    Prefs::Open(options_.saveDir);
    if (options_.seed) Random::InitState(*options_.seed);
    Time::UseWallClock(!options_.headless);
    World::Instance().frameEnded.Add([] { Prefs::EndFrame(); });
    // A new scene is a moment the player would not want to go back before.
    SceneLoader::Instance().sceneLoaded.Add([](const std::string&) { Prefs::CheckpointAtFrameEnd(); });
    InstallGame(options_);
#ifdef NR_DEVELOPMENT
    if (options_.developer) {
        Device::SetDevelopmentRun(true);
        options_.scene = DEVELOPER_START_SCENE;
    }
#endif
    StartupClock::Mark("engine_up");
    // Headless runs keep the null backend and draw only when a picture is asked for.
    if (!options_.headless) SetBackend(std::make_unique<SdlBackend>(SdlBackend::Mode::Window));
    if (!CurrentBackend().Init()) {
        Log::Error("the display could not be opened");
        return false;
    }
    StartupClock::Mark("display_up");
    return true;
}

bool GameApp::LimitReached(uint64_t frames) const {
    if (options_.frames && frames >= *options_.frames) return true;
    if (options_.seconds && Time::timeAsDouble() + 1e-9 >= *options_.seconds) return true;
    return false;
}

int GameApp::Run() {
    if (!Setup()) return 2;
#ifdef NR_DEVELOPMENT
    if (!options_.editorTools.empty()) {
        int status = devtools::RunEditorTools(options_.editorTools);
        Shutdown();
        return status;
    }
#endif
    Scenario scenario;
    bool scripted = !options_.scenario.empty();
    if (scripted && !scenario.Load(options_.scenario)) {
        std::fprintf(stderr, "scenario %s could not be read\n", options_.scenario.c_str());
        Shutdown();
        return 2;
    }
    if (!SceneLoader::Instance().LoadNow(options_.scene))
        Log::Error("the start scene '{}' is missing; running an empty scene", options_.scene);
    if (options_.level) StartLevelFromOptions(*options_.level, options_.difficulty, {options_.ship, options_.wingman});
    else if (options_.endless) StartEndlessFromOptions();
    StartupClock::Mark("scene_loaded");

    bool unlimited = !options_.frames && !options_.seconds;
    // In the window every shown frame runs the steps real time asks for; headless and scripted runs
    // are a function of their inputs, one step a frame.
    bool catchUp = !options_.headless && !scripted;
    StepClock clock;
    bool inputRead = true;
    uint64_t frames = 0;
    int exitCode = 0;
    bool stop = false;
    while (!stop) {
        // A shown frame that ran no step keeps its input for the next one.
        if (inputRead) Input::BeginFrame();
        if (!CurrentBackend().PollEvents()) break;
        if (scripted && !scenario.BeforeFrame()) {
            if (scenario.Failed()) exitCode = 1;
            break;
        }
        int steps = catchUp ? clock.StepsAt(Time::RealTime()) : 1;
        inputRead = steps > 0;
        for (int i = 0; i < steps && !stop; ++i) {
            // The frame's presses and releases belong to its first step only.
            if (i > 0) Input::BeginFrame();
            // Only the last step of a shown frame is drawn.
            bool last = i + 1 == steps;
            RenderSystem::SetDrawing(last);
            World::Instance().Step();
            if (frames == 0) StartupClock::Mark("first_frame_drawn");
            ++frames;
            if (LimitReached(frames) || Application::QuitRequested()) {
                stop = true;
                if (!last) RenderSystem::DrawFrame(RenderSystem::Attached());
            }
        }
        RenderSystem::SetDrawing(true);
        CurrentBackend().Present();
        if (frames == 1 && options_.firstFrame) {
            StartupClock::Mark("first_frame_presented");
            std::printf("%s", StartupClock::Report().c_str());
            break;
        }
        if (unlimited && options_.headless && !scripted && Time::timeAsDouble() >= DEFAULT_HEADLESS_SECONDS) break;
        if (scripted && Time::unscaledTimeAsDouble() > SCENARIO_LIMIT_SECONDS) {
            std::fprintf(stderr, "scenario %s: still running after %.0f s of game time\n", options_.scenario.c_str(),
                         SCENARIO_LIMIT_SECONDS);
            exitCode = 1;
            break;
        }
    }
    if (!options_.screenshot.empty() && !Screen::Capture(options_.screenshot))
        Log::Warn("no screenshot written to {}", options_.screenshot);
    if (options_.headless)
        std::printf("%s: ran %llu frames (%.2f s of game time), ending in scene '%s'%s\n", GAME_NAME,
                    static_cast<unsigned long long>(frames), Time::timeAsDouble(),
                    SceneLoader::Instance().ActiveScene().name().c_str(),
                    scripted ? (exitCode == 0 ? "; scenario passed" : "; scenario FAILED") : "");
    Shutdown(options_.dumpPrefs);
    return exitCode;
}

void GameApp::Shutdown(bool dumpPrefs) {
    // Objects write their last keys as they go (the cloud-save countdown, "SaveDataDuraction"), so
    // the world ends before the store is printed and closed.
    World::Instance().Reset();
    if (dumpPrefs) {
        Prefs::Commit();
        std::printf("%s\n", Prefs::Dump().dump(2).c_str());
    }
    Prefs::Close();
    CurrentBackend().Shutdown();
    Log::Info("bye");
    Log::Get().flush();
}

} // namespace app
