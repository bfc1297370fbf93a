// Settings chosen in the settings popup are there when the game is started again: the switches,
// the control mode and the language, read back by the popup and by every label.
#include "helpers/RunGame.h"

#include <gtest/gtest.h>

TEST(SettingsAcrossARestart, EverySettingIsKeptAndShown) {
    std::string save = TempDir("settings");
    std::string data = std::string(NR_TEST_DIR) + "/data/front/";
    GameRun first = RunGame("--headless --save-dir " + save + " --scenario " + data + "settings_change.json");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    GameRun second = RunGame("--headless --save-dir " + save + " --scenario " + data + "settings_after_restart.json");
    EXPECT_EQ(second.exitCode, 0) << second.output;
}
