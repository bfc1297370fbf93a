#include "BuildPaths.h"
#include <gtest/gtest.h>

#include "helpers/RunGame.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {
const std::string TEST_DATA = std::string("--data-dir ") + NR_TEST_DIR + "/data";
}

TEST(CommandLine, FailingScenarioStepIsReportedAndExitsNonZero) {
    auto run = RunGame("--headless --scenario " NR_TEST_DIR "/scenarios/fail_expect_pref.json --save-dir " +
                       TempDir("fail") + " " + TEST_DATA);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("step 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Level is 2, expected 3"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("never reached"), std::string::npos);
}

TEST(CommandLine, HeadlessRunStopsAtItsLimitAndDumpsPrefs) {
    std::string dir = TempDir("dump");
    auto run = RunGame("--headless --frames 30 --scene first --dump-prefs --log-level off --save-dir " + dir + " " + TEST_DATA);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 30 frames"), std::string::npos) << run.output;
    auto brace = run.output.find('{');
    ASSERT_NE(brace, std::string::npos);
    EXPECT_TRUE(nlohmann::json::accept(run.output.substr(brace, run.output.rfind('}') - brace + 1))) << run.output;
}

// The dump comes after the world has ended, so it holds what objects write as they go: the
// player-state store of the start-up scene keeps its cloud-save countdown.
TEST(CommandLine, DumpedPrefsHoldTheKeysWrittenAtShutdown) {
    auto run = RunGame("--headless --frames 120 --dump-prefs --log-level off --save-dir " + TempDir("dump-last") +
                       " --data-dir " NR_SOURCE_DIR "/resources");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto brace = run.output.find("\n{");
    ASSERT_NE(brace, std::string::npos) << run.output;
    auto prefs = nlohmann::json::parse(run.output.substr(brace + 1, run.output.rfind('}') - brace), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << run.output;
    ASSERT_TRUE(prefs.contains("SaveDataDuraction")) << run.output;
    EXPECT_GT(prefs["SaveDataDuraction"].get<int>(), 1700);
}

TEST(CommandLine, SixtySecondsOfAnEmptySceneRunInstantly) {
    // No sleeping headless: a minute of game time must not take a minute (generous bound for sanitizers).
    auto start = std::chrono::steady_clock::now();
    auto run = RunGame("--headless --seconds 60 --scene first --log-level off --save-dir " + TempDir("fast") + " " + TEST_DATA);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("60.00 s of game time"), std::string::npos) << run.output;
    EXPECT_LT(wall, 30.0);
}

// "--seconds nan" and "--frames -5" never ended a headless run, and a data folder that is not
// there ran an empty scene: every value is checked before anything starts.
TEST(CommandLine, ValuesOutOfRangeAreRefusedBeforeTheGameStarts) {
    const std::string file = NR_TEST_DIR "/CMakeLists.txt";
    struct Case {
        std::string args;
        std::string said; // what the refusal names
    };
    const Case cases[] = {
        {"--seconds nan", "--seconds"},          {"--seconds inf", "--seconds"},
        {"--seconds -1", "--seconds"},           {"--seconds 0", "--seconds"},
        {"--seconds 1e400", "--seconds"},        {"--frames -5", "--frames"},
        {"--frames 0", "--frames"},              {"--frames 1e3", "--frames"},
        {"--data-dir /nonexistent/nebula", "does not exist"},
        {"--data-dir " + file, "is actually a file"},
        {"--level 0", "--level"},                {"--level 69", "--level"},
        {"--difficulty 3", "--difficulty"},      {"--ship 11", "--ship"},
        {"--wingman -1", "--wingman"},           {"--log-level loud", "--log-level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        auto run = RunGame("--headless " + c.args + " --save-dir " + TempDir("refused"));
        EXPECT_EQ(run.exitCode, 105) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("frames ("), std::string::npos) << "the game ran: " << run.output;
    }
    // Values at the edges of their ranges still run.
    auto run = RunGame("--headless --seconds 0.5 --frames 100000000 --scene first --log-level off --save-dir " +
                       TempDir("edges") + " " + TEST_DATA);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("(0.50 s of game time)"), std::string::npos) << run.output;
}

TEST(CommandLine, UnknownScenarioStepIsRefusedBeforeRunning) {
    std::string dir = TempDir("bad");
    // The steps lie in a scratch folder of their own, which goes with the test process.
    std::string steps = TempDir("bad-steps");
    std::filesystem::create_directories(steps);
    std::string file = steps + "/steps.json";
    FILE* f = fopen(file.c_str(), "w");
    fputs("[{\"fly\": 3}]", f);
    fclose(f);
    auto run = RunGame("--headless --scenario " + file + " --save-dir " + dir + " " + TEST_DATA);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("no known kind"), std::string::npos) << run.output;
}

// What a player with a damaged data folder saw stop the game at once: a ship's skeleton with a
// part named by a number, wave data with a number no double holds, settings the same.
TEST(CommandLine, ADamagedDataFolderStillPlaysALevel) {
    std::string dir = TempDir("damaged");
    std::filesystem::create_directories(dir);
    std::filesystem::copy(NR_SOURCE_DIR "/resources", dir + "/data", std::filesystem::copy_options::recursive);
    auto write = [&](const std::string& file, const std::string& text) {
        std::ofstream(dir + "/data/" + file, std::ios::trunc) << text;
    };
    write("skeleton/ship1.json", R"({"parts": [{"name": 1}]})");
    write("data/DataEnemy/Level1-1.json", R"([{"Hp": 1e400}])");
    write("data/settings.json", R"({"timeServerUrl": 1e400})");
    auto run = RunGame("--headless --level 1 --seconds 8 --data-dir " + dir + "/data --save-dir " + dir + "/save");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("skeleton/ship1.json: field 'parts/0/name': expected a text"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("data/DataEnemy/Level1-1: malformed JSON"), std::string::npos);
    EXPECT_NE(run.output.find("settings.json: malformed JSON"), std::string::npos);
    EXPECT_NE(run.output.find("ending in scene 'Level'"), std::string::npos);
}
