// The wave banner and the swaying waves.
#include "battle/MoveWave.h"
#include "battle/SpawnEnemy.h"
#include "battle/WaveDisplay.h"
#include "helpers/EngineTest.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <set>
#include <tuple>

using namespace engine;

namespace {

class WaveBannerTest : public EngineTest {
protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    MoveWave* MakeWave(float min, float max, float delay, float speed, bool x, bool y, bool withSpawner) {
        SceneObject* go = SceneObject::Create("Wave");
        go->transform()->SetLocalPosition({0, 0, 0});
        if (withSpawner) spawner = go->AddComponent<SpawnEnemy>();
        MoveWave* m = go->AddComponent<MoveWave>();
        m->min = min;
        m->max = max;
        m->delayTime = delay;
        m->speed = speed;
        m->moveX = x;
        m->moveY = y;
        return m;
    }
    SpawnEnemy* spawner = nullptr;
};

} // namespace

TEST_F(WaveBannerTest, TheBannerShowsTheWaveNumberForTwoSecondsFromItsFirstCall) {
    SceneObject* banner = SceneObject::Create("WaveDisplay");
    WaveDisplay* display = banner->AddComponent<WaveDisplay>();
    SceneObject* title = SceneObject::Create("TitleWave");
    title->transform()->SetParent(banner->transform(), false);
    display->titleWave = title;
    Text* label = title->AddComponent<Text>();
    display->waveText = label;
    Frames(1);

    const std::tuple<bool, int, int, const char*> labels[] = {
        {false, 0, 12, "1/12"}, {true, 0, 12, "1"}, {false, 5, 6, "6/6"}, {true, 127, 0, "128"}};
    for (auto [endless, index, length, want] : labels) {
        display->ShowWave(endless, index, length);
        EXPECT_EQ(label->text, want);
    }
    Seconds(2.1);
    EXPECT_FALSE(title->activeSelf());

    // A second call within the 2 s does not hold the banner longer than the first one's hide.
    display->ShowWave(false, 1, 6);
    Seconds(1);
    display->ShowWave(false, 2, 6);
    EXPECT_EQ(label->text, "3/6");
    Seconds(0.9);
    EXPECT_TRUE(title->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(title->activeSelf());

    // The loading text hides the title until it is hidden itself.
    SceneObject* loading = SceneObject::Create("Loading");
    display->loadStatusText = loading->AddComponent<Text>();
    display->ShowWave(false, 3, 6);
    display->ShowLoading();
    EXPECT_FALSE(title->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    display->HideLoading();
    EXPECT_FALSE(loading->activeSelf());

    // A newer banner replaces the older.
    Ref<SceneObject> older(banner);
    WaveDisplay* newer = SceneObject::Create("WaveDisplay2")->AddComponent<WaveDisplay>();
    Frames(1);
    EXPECT_EQ(WaveDisplay::Instance(), newer);
    EXPECT_FALSE(older);
}

TEST_F(WaveBannerTest, AWaveWithoutASpawnerSwaysFromItsFirstFrameThenStandsStill) {
    MoveWave* m = MakeWave(-1, 2, 0.5f, 1, false, true, false);
    Transform* t = m->transform();
    Frames(1);
    EXPECT_TRUE(m->checkMove);
    Seconds(0.5 + 1); // the delay, then the first move to min in speed seconds
    EXPECT_NEAR(t->localPosition().y, -1, 1e-3);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0);
    Seconds(1); // toward max first, in legs of twice the speed
    EXPECT_NEAR(t->localPosition().y, 0.5f, 0.06f);
    Seconds(1);
    EXPECT_NEAR(t->localPosition().y, 2, 1e-3);
    Seconds(2);
    EXPECT_NEAR(t->localPosition().y, -1, 1e-3);

    // 1000 legs in all (500 round trips), ending where they began.
    Time::SetTimeScale(50);
    Seconds(2.0 * MoveWave::SWAY_LEGS - 20);
    Time::SetTimeScale(1);
    // The first move ended at 1.5 s (plus the frame that scheduled it).
    Seconds(1.5 + 2.0 * MoveWave::SWAY_LEGS - 0.5 - Time::timeAsDouble());
    EXPECT_TRUE(Tweens::IsTweening(t));
    Seconds(1);
    EXPECT_FALSE(Tweens::IsTweening(t));
    float still = t->localPosition().y;
    EXPECT_NEAR(still, -1, 1e-3);
    Seconds(3);
    EXPECT_FLOAT_EQ(t->localPosition().y, still);
}

TEST_F(WaveBannerTest, AWaveSwaysOnlyOnceItsSpawnerHasScheduledEveryRow) {
    MoveWave* m = MakeWave(-1.5f, 1.5f, 0, 0.5f, true, false, true);
    spawner->nameData = "NoSuchWave";
    Transform* t = m->transform();
    SpawnEnemy::count = 1; // an enemy of the wave still flies in, so the wave stays
    Frames(1);             // the spawner switches its wave off until the sequencer starts it
    m->object()->SetActive(true);
    Frames(5);
    EXPECT_FALSE(m->checkMove);
    spawner->startCheckEnd = true;
    Frames(1);
    EXPECT_TRUE(m->checkMove);
    Seconds(0.55); // at min after speed seconds (sampled a frame or two into the next leg)
    EXPECT_NEAR(t->localPosition().x, -1.5f, 0.15f);
    Seconds(1); // at max after a leg of twice the speed
    EXPECT_NEAR(t->localPosition().x, 1.5f, 0.15f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0);
    SpawnEnemy::count = 0;
}

TEST_F(WaveBannerTest, OnBothAxesEveryLegEndsOnACornerChosenAtRandom) {
    MoveWave* m = MakeWave(-1, 1, 0, 0.5f, true, true, false);
    Transform* t = m->transform();
    Frames(1);
    Seconds(0.5 + 0.01); // at (min, min)
    EXPECT_NEAR(t->localPosition().x, -1, 0.05f);
    EXPECT_NEAR(t->localPosition().y, -1, 0.05f);
    std::set<std::pair<int, int>> corners;
    for (int leg = 0; leg < 40; ++leg) {
        Seconds(1);
        Vec3 p = t->localPosition();
        EXPECT_LE(std::abs(p.x), 1.0001f);
        EXPECT_LE(std::abs(p.y), 1.0001f);
        corners.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    }
    // Every corner is reached, and the moves only end on the corners.
    EXPECT_EQ(corners.size(), 4u);
    for (auto [x, y] : corners) {
        EXPECT_EQ(std::abs(x), 1);
        EXPECT_EQ(std::abs(y), 1);
    }
}
