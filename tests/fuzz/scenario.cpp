// A scenario file: loaded and played for up to a second of frames on the game's own scenes.
#include "FuzzSetup.h"

#include "app/Scenario.h"
#include "app/ScenarioInputSteps.h"

#include "engine/Input.h"

#include <filesystem>
#include <unistd.h>

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    // Screenshots of a scenario go below the save folder: a scratch one here.
    static const std::filesystem::path out = std::filesystem::temp_directory_path() / ("nr-fuzz-scenario-" + std::to_string(::getpid()));
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "scenario.json");
    if (!json) return 0;
    std::filesystem::create_directories(out);
    app::SetScenarioOutputDir(out.string());
    engine::World::Instance().BeginScene("Fuzz");
    app::Scenario scenario;
    if (scenario.LoadFromJson(*json, "scenario.json")) {
        for (int frame = 0; frame < 60; ++frame) {
            engine::Input::BeginFrame();
            if (!scenario.BeforeFrame()) break;
            engine::World::Instance().Step();
        }
    }
    fuzz::ClearWorld();
    engine::Input::Reset();
    engine::Prefs::DeleteAll();
    std::filesystem::remove_all(out);
    return 0;
}
