// The play scene's HUD: its counters and labels, and where it shows them.
#include "ScreenRun.h"

#include "screens/ingame/LevelChontroller.h"
#include "screens/ingame/RollNumber.h"
#include "screens/ingame/Score.h"

#include "engine/Prefs.h"
#include "engine/ui/RectTransform.h"

namespace {

class HudTest : public ScreenRun {};

TEST_F(HudTest, TheTopBarShowsLevelModeTimeAndTheWallet) {
    engine::Prefs::SetInt("Gold", 12345);
    engine::Prefs::SetInt("TotalCrystal", 7);
    StartLevel(2, 1);
    Seconds(2.5);
    EXPECT_EQ(TextAt("Canvas/Hud/TopBar/Level/Title"), "Level:");
    EXPECT_EQ(TextAt("Canvas/Hud/TopBar/Level/Value"), "2");
    EXPECT_EQ(TextAt("Canvas/Hud/TopBar/Mode"), "Mode: Hard");
    EXPECT_EQ(TextAt("Canvas/Hud/TopBar/Time/Title"), "Time:");
    EXPECT_EQ(TextAt("Canvas/Hud/TopBar/Time/Value"), "2");
    EXPECT_EQ(TextAt("Canvas/Hud/TopBar/Wallet/Gold/Value"), "12,345");
    EXPECT_EQ(TextAt("Canvas/Hud/TopBar/Wallet/Crystal/Value"), "7");
    // The campaign counts no points: no score sits in its corner.
    EXPECT_EQ(Find("Canvas/Hud/TopBar/Score"), nullptr);
}

// The level's loading text stays in the top bar, off the battlefield.
TEST_F(HudTest, TheLoadingTextSitsInTheTopBar) {
    run.Start(1, 0);
    ASSERT_TRUE(run.RunUntil([] { return Shown("Canvas/Hud/TopBar/Loading"); }, 10));
    auto rectOf = [](const std::string& path) { return Find(path)->GetComponent<engine::RectTransform>()->WorldRect(); };
    engine::Rect bar = rectOf("Canvas/Hud/TopBar");
    engine::Rect loading = rectOf("Canvas/Hud/TopBar/Loading");
    EXPECT_GE(loading.y, bar.y);
    EXPECT_LE(loading.y + loading.height, bar.y + bar.height);
    EXPECT_EQ(TextAt("Canvas/Hud/TopBar/Loading"), "Loading...");
}

TEST_F(HudTest, TheLevelLabelCountsWavesInEndlessRunsAndBossesInTheBossMode) {
    StartLevel(1);
    auto* label = Find("Canvas/Hud/TopBar/Level")->GetComponent<LevelChontroller>();
    struct Case {
        bool endless, bossMode;
        int level, wave;
        const char* shown;
    };
    const Case cases[] = {{true, false, 1, 7, "07"}, {true, false, 1, 12, "12"}, {false, true, 20, 1, "5"},
                          {false, false, 3, 2, "3"}};
    for (const Case& c : cases) {
        label->endless = c.endless;
        GameManager::Instance()->bossCampaign = c.bossMode;
        GameManager::levelScene = c.level;
        LevelManager::Existing()->coutWave = c.wave;
        label->UpdateText();
        EXPECT_EQ(TextAt("Canvas/Hud/TopBar/Level/Value"), c.shown);
    }
}

// A rolling number climbs toward its end and is cut to it at its longest time; a blink hides the
// label's children five times and ends with them shown.
TEST_F(HudTest, ARollingNumberEndsOnItsValueAndABlinkEndsVisible) {
    StartLevel(1);
    engine::SceneObject* go = engine::SceneObject::Create("Roll");
    engine::SceneObject* glow = engine::SceneObject::Create("Glow");
    glow->transform()->SetParent(go->transform());
    engine::Text* label = go->AddComponent<engine::Text>();
    RollNumber* roll = go->AddComponent<RollNumber>();
    roll->mesh = label;
    Frames(1);
    roll->Roll(0, 1000, 0.5f);
    Seconds(0.25);
    int midway = std::stoi(label->text);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1000);
    Seconds(0.4);
    EXPECT_EQ(label->text, "1000") << "cut to its end at the longest time";
    EXPECT_TRUE(roll->roll);

    engine::Prefs::SetInt("HighScore1", 4321);
    roll->UpdateHighScore();
    EXPECT_EQ(label->text, "4321");
    int hiddenFrames = 0;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        if (!glow->activeSelf()) ++hiddenFrames;
    }
    EXPECT_GT(hiddenFrames, 0);
    EXPECT_EQ(roll->fadeCout, 0);
    EXPECT_TRUE(glow->activeSelf());
}

} // namespace
