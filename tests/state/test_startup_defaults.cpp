#include "BuildPaths.h"
#include "state/StateTest.h"

#include "helpers/RunGame.h"

#include "engine/Resources.h"
#include "engine/SceneLoader.h"

#include <string>

using engine::Prefs;

namespace {

// The keys a first start writes on an empty save, with their values.
const nlohmann::json FIRST_START_KEYS = {
    {"CombatPower", 30000},  {"Level", 1},     {"SpaceShip1", 1}, {"SpaceShip2", 1},       {"SpaceShip3", 1},
    {"SuperWingUsing", "10100"}, {"Vip", 0}, {"buildVersion", "6.18"}, {"tryNowUser", 1}, {"vipUpdate1", 1},
};

class StartupDefaultsTest : public StateTest {};

// The start-up objects come from a scene file, as the start-up scene holds them.
TEST_F(StartupDefaultsTest, StartUpSceneOnAnEmptySaveWritesTheDefaults) {
    engine::Resources::SetDataDir(NR_TEST_DIR "/state/data");
    ASSERT_TRUE(engine::SceneLoader::Instance().LoadNow("StateStartup"));
    Frames(5);
    ASSERT_NE(ItemManager::Existing(), nullptr);
    EXPECT_EQ(ItemManager::Existing()->testLevel, 3);
    EXPECT_EQ(nlohmann::json::parse(Prefs::Dump().dump()), FIRST_START_KEYS);

    // After the first one-second step the free-spin count is kept too.
    Seconds(1.1);
    EXPECT_EQ(Prefs::GetInt("SecFreeSpinNew", -1), 0);

    // Leaving keeps the cloud-save period for the next run.
    engine::SceneLoader::Instance().LoadNow("StateStartup");
    Frames(2);
    engine::World::Instance().Reset();
    EXPECT_EQ(Prefs::GetInt("SaveDataDuraction"), 1799);
}

// The same through the game binary: a headless start on an empty save folder.
TEST_F(StartupDefaultsTest, HeadlessStartDumpsTheDefaults) {
    std::string binary = NR_GAME_BINARY;
    if (binary.find("nebula-raider") == std::string::npos) GTEST_SKIP() << "no game binary in this build";
    std::string dir = TempDir("state-startup");
    auto run = RunGame("--headless --frames 5 --scene StateStartup --dump-prefs --log-level off --save-dir " + dir +
                       " --data-dir " NR_TEST_DIR "/state/data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    size_t open = run.output.find("\n{");
    ASSERT_NE(open, std::string::npos) << run.output;
    nlohmann::json dumped = nlohmann::json::parse(run.output.substr(open + 1), nullptr, false);
    ASSERT_FALSE(dumped.is_discarded()) << run.output;
    for (auto& [key, value] : FIRST_START_KEYS.items()) EXPECT_EQ(dumped[key], value) << key;
}

// The shipped start-up scene on an empty save: the same defaults, and the free-spin count after
// the first second.
TEST_F(StartupDefaultsTest, ShippedStartUpSceneDumpsTheDefaults) {
    std::string binary = NR_GAME_BINARY;
    if (binary.find("nebula-raider") == std::string::npos) GTEST_SKIP() << "no game binary in this build";
    std::string dir = TempDir("state-loadstart");
    auto run = RunGame("--headless --frames 120 --dump-prefs --log-level off --save-dir " + dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    size_t open = run.output.find("\n{");
    ASSERT_NE(open, std::string::npos) << run.output;
    nlohmann::json dumped = nlohmann::json::parse(run.output.substr(open + 1), nullptr, false);
    ASSERT_FALSE(dumped.is_discarded()) << run.output;
    for (auto& [key, value] : FIRST_START_KEYS.items()) EXPECT_EQ(dumped[key], value) << key;
    EXPECT_EQ(dumped["SecFreeSpinNew"], 0);
}

} // namespace
