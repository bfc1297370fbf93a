// The space picture behind the play scenes: which picture a level shows, that it covers the view
// and repeats as it scrolls, and that the moving map holds it still.
#include "BuildPaths.h"
#include "helpers/EngineTest.h"

#include "battle/GameManager.h"
#include "battle/Install.h"
#include "battle/VlyBackground.h"

#include "engine/Art.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/SceneLoader.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

#include <set>

using namespace engine;

namespace {

// Loads real play scenes and checks the scrolling picture on the live VlyBackground. Load puts the
// level in GameManager::levelScene, loads the scene and hands back VlyBackground::instance; the
// tests then read its fields and, through Copies, the sprite renderers beneath it. The picture's
// height follows game time, so the scrolling tests advance the clock and compare the field y with
// where the copies stand.
class BackgroundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        Resources::ClearCache();
        InstallBattle(GameSetup{});
    }
    // The level is stored before the scene loads because the choice of picture depends on it, and
    // one frame runs before the instance is read. The result is null when the scene does not load,
    // so callers assert it first.
    static VlyBackground* Load(const char* scene, int level = 1) {
        GameManager::levelScene = level;
        if (!SceneLoader::Instance().LoadNow(scene)) return nullptr;
        Frames(1);
        return VlyBackground::instance.Get();
    }
    static std::vector<SpriteRenderer*> Copies(VlyBackground* bg) {
        std::vector<SpriteRenderer*> out;
        // Keeps child order, which the scroll test relies on when it takes the first copy as the
        // lower one.
        for (Transform* child : bg->transform()->Children())
            if (auto* r = child->object()->GetComponent<SpriteRenderer>()) out.push_back(r);
        return out;
    }
};

TEST_F(BackgroundTest, EighteenDistinctPicturesOneForEveryFourCampaignLevels) {
    VlyBackground* bg = Load("Level", 5);
    ASSERT_TRUE(bg);
    ASSERT_EQ(bg->mater.size(), 18u);
    std::set<std::string> names(bg->mater.begin(), bg->mater.end());
    EXPECT_EQ(names.size(), 18u);
    for (const std::string& name : bg->mater) {
        EXPECT_TRUE(Art::Has(name)) << name;
        EXPECT_TRUE(Art::Problems(name).empty()) << name;
    }
    // Four levels share a picture: level 5 gives (5 - 1) / 4 = 1, while level 4 in the last test
    // gives 3 / 4 = 0.
    EXPECT_EQ(bg->currentIndex, 1);
    for (SpriteRenderer* r : Copies(bg)) EXPECT_EQ(r->sprite, bg->mater[1]);
}

TEST_F(BackgroundTest, OtherPlayScenesDrawTheirPictureAtRandom) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the load, since the load draws the picture. Twelve seeds must give at
        // least four different indices.
        Random::InitState(seed);
        VlyBackground* bg = Load("EndLess");
        ASSERT_TRUE(bg);
        EXPECT_GE(bg->currentIndex, 0);
        EXPECT_LT(bg->currentIndex, 18);
        seen.insert(bg->currentIndex);
        World::Instance().Reset();
    }
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(BackgroundTest, ThePictureCoversTheViewAndRepeatsAsItScrolls) {
    VlyBackground* bg = Load("Level", 1);
    ASSERT_TRUE(bg);
    std::vector<SpriteRenderer*> copies = Copies(bg);
    ASSERT_EQ(copies.size(), 2u);
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    // Half the view's width and height, measured from the camera's centre, hence the doubling
    // below.
    Vec3 corner = cam->ViewportToWorldPoint({1, 1, 0}) - cam->transform()->position();
    for (SpriteRenderer* r : copies) {
        Rect box = r->bounds();
        EXPECT_NEAR(box.width, 2 * corner.x, 1e-3);
        EXPECT_NEAR(box.height, 2 * corner.y, 1e-3);
    }
    // Between them the two copies always fill the view, end to end.
    for (int step = 0; step < 4; ++step) {
        Seconds(2.5);
        float y = bg->y;
        // The offset is total game time times speed, wrapped, rather than a sum of frame steps.
        EXPECT_NEAR(y, VlyBackground::Wrap(static_cast<float>(Time::time()) * bg->_Speed, bg->timeToRepeat), 1e-4);
        Rect lower = copies[0]->bounds(), upper = copies[1]->bounds();
        EXPECT_NEAR(upper.y - lower.y, 2 * corner.y, 1e-3);
        EXPECT_LE(lower.y, cam->transform()->position().y - corner.y + 1e-3);
        EXPECT_GE(upper.y + upper.height, cam->transform()->position().y + corner.y - 1e-3);
    }
}

TEST_F(BackgroundTest, AMovingMapHoldsThePictureWhereItIs) {
    VlyBackground* bg = Load("Level", 4);
    ASSERT_TRUE(bg);
    Seconds(3);
    bg->isMovingMap = true;
    // One frame with the flag set before the reference is read, so only movement after that can
    // fail the test.
    Frames(1);
    float held = bg->y;
    Vec3 at = Copies(bg)[0]->transform()->position();
    Seconds(4);
    EXPECT_FLOAT_EQ(bg->y, held);
    EXPECT_EQ(Copies(bg)[0]->transform()->position().y, at.y);
    EXPECT_EQ(bg->currentIndex, 0);
}

} // namespace
