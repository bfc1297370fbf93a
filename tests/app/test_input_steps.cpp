// The scenario steps that play as the finger: what the game sees frame by frame.
#include "BuildPaths.h"
#include "helpers/EngineTest.h"
#include "helpers/RunGame.h"

#include "app/Scenario.h"
#include "app/ScenarioInputSteps.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <set>

using namespace engine;

namespace {
// held stays true while the finger is down; down and up mark only the frame of the change. Play
// fills this by position, so the order of the members matters.
struct FrameInput {
    bool held, down, up;
    Vec2 pos;
    bool escDown, escHeld;
};

class InputStepsTest : public EngineTest {
protected:
    // Input is shared by all tests, so a finger or key left down by one would show up in the next.
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
    // Runs the scenario the way the game loop does and records what each frame saw.
    std::vector<FrameInput> Play(const std::string& steps, bool expectPass = true) {
        app::Scenario s;
        EXPECT_TRUE(s.LoadFromJson(Json::parse(steps), "test"));
        std::vector<FrameInput> seen;
        // The limit ends a scenario that never finishes; at 60 frames a second it allows ten
        // seconds.
        for (int i = 0; i < 600; ++i) {
            // BeginFrame has to come before the scenario acts, so that the presses and releases
            // seen belong to this frame alone.
            Input::BeginFrame();
            if (!s.BeforeFrame()) break;
            World::Instance().Step();
            seen.push_back({Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::mousePosition(),
                            Input::GetKeyDown(Key::Escape), Input::GetKey(Key::Escape)});
        }
        EXPECT_EQ(s.Failed(), !expectPass) << s.FailureMessage();
        // Copied out because the scenario ends with this call, while tests look at the message
        // afterwards.
        failure = s.FailureMessage();
        return seen;
    }
    std::string failure;
};
} // namespace

TEST_F(InputStepsTest, TapPressesOneFrameAndReleasesTheNext) {
    auto f = Play(R"([{"tap": [100, 200]}])");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_TRUE(f[0].down && f[0].held);
    EXPECT_EQ(f[0].pos, Vec2(100, 200));
    EXPECT_TRUE(f[1].up && !f[1].held);
}

TEST_F(InputStepsTest, TapByPathFindsTheObjectOnScreen) {
    SceneObject* cam = SceneObject::Create("Camera");
    cam->AddComponent<Camera>();
    SceneObject* target = SceneObject::Create("Target");
    SceneObject::Create("Other")->transform()->SetParent(target->transform());
    target->transform()->Find("Other")->SetPosition({1, 2, 0});
    auto f = Play(R"([{"tap": "Target/Other"}])");
    ASSERT_FALSE(f.empty());
    // The tap must land where the main camera shows the child's world position, not the parent's.
    Vec3 expected = Camera::main()->WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(f[0].pos.x, expected.x, 1e-3);
    EXPECT_NEAR(f[0].pos.y, expected.y, 1e-3);

    // A resolver registered later (the interface's) answers first.
    app::RegisterPointResolver([](SceneObject* go) -> std::optional<Vec2> {
        // Only this name is answered; nullopt leaves any other object to the remaining resolvers.
        if (go->name() == "Other") return Vec2{7, 8};
        return std::nullopt;
    });
    f = Play(R"([{"tap": "Target/Other"}])");
    EXPECT_EQ(f[0].pos, Vec2(7, 8));

    Play(R"([{"tap": "Target/Missing"}])", false);
    EXPECT_NE(failure.find("no active object at Target/Missing"), std::string::npos) << failure;
}

TEST_F(InputStepsTest, HoldKeepsTheFingerDownForItsTime) {
    auto f = Play(R"([{"hold": [50, 60], "seconds": 0.5}])");
    int held = 0;
    for (auto& x : f) held += x.held;
    // Half a second at 60 frames a second is 30 held frames; the release frame is not held and
    // does not count.
    EXPECT_EQ(held, 30);
    EXPECT_TRUE(f.back().up);
}

TEST_F(InputStepsTest, DragMovesTheFingerFromStartToEnd) {
    // The first drag gives an offset, so it ends at y 100 + 300 = 400; the second gives an end
    // point and takes no time.
    auto f = Play(R"([{"drag": [100, 100], "by": [0, 300], "seconds": 0.25}, {"drag": [10, 10], "to": [20, 10], "seconds": 0}])");
    ASSERT_GT(f.size(), 15u);
    EXPECT_TRUE(f[0].down);
    EXPECT_EQ(f[0].pos, Vec2(100, 100));
    size_t i = 1;
    // Stops at the first release, which ends the first drag, so the second is not checked here.
    for (; i < f.size() && !f[i].up; ++i) {
        EXPECT_TRUE(f[i].held);
        EXPECT_GE(f[i].pos.y, f[i - 1].pos.y);
        EXPECT_FLOAT_EQ(f[i].pos.x, 100);
    }
    ASSERT_LT(i, f.size());
    EXPECT_EQ(f[i].pos, Vec2(100, 400)); // released where it ended
    // The release index equals the number of frames held, about 15 for a quarter of a second.
    EXPECT_NEAR(static_cast<double>(i), 0.25 * 60, 2);
    EXPECT_EQ(f.back().pos, Vec2(20, 10));
    // A drag with neither "by" nor "to" has no end point and must fail.
    Play(R"([{"drag": [10, 10]}])", false);
}

TEST_F(InputStepsTest, KeyPressesAndReleases) {
    auto f = Play(R"([{"key": "escape"}])");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_TRUE(f[0].escDown && f[0].escHeld);
    EXPECT_FALSE(f[1].escHeld);
    Play(R"([{"key": "no-such-key"}])", false);
}

TEST_F(InputStepsTest, ScreenshotStaysInsideTheSaveFolder) {
    std::string dir = TempDir("shots");
    app::SetScenarioOutputDir(dir);
    Play(R"([{"screenshot": "sub/a.png"}])");
    EXPECT_TRUE(std::filesystem::exists(dir + "/sub/a.png"));
    // Both a path that climbs out with ".." and an absolute path must make the step fail.
    Play(R"([{"screenshot": "../escape.png"}])", false);
    Play(R"([{"screenshot": "/tmp/abs.png"}])", false);
}

TEST(ArtShowcase, HeadlessScreenshotShowsTheScene) {
    std::string dir = TempDir("showcase");
    std::string file = dir + "/showcase.png";
    auto run = RunGame("--headless --frames 3 --scene ArtShowcase --log-level warn --data-dir " NR_TEST_DIR "/data --save-dir " + dir +
                       " --screenshot " + file);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << run.output;
    EXPECT_EQ(png->w, 720);
    EXPECT_EQ(png->h, 1280);
    // Many colours: the scene's art, not a cleared screen.
    std::set<Uint32> colours;
    // Every seventh pixel each way gives 103 x 183 = 18849 samples, plenty to find 500 colours
    // without reading the whole picture.
    for (int y = 0; y < png->h; y += 7)
        for (int x = 0; x < png->w; x += 7) {
            // Zeroed first because a pixel may have fewer than four bytes, and the copy fills only
            // those it has. Rows are found by pitch, which can be larger than width times pixel
            // size.
            Uint32 p = 0;
            std::memcpy(&p, static_cast<uint8_t*>(png->pixels) + y * png->pitch + x * png->format->BytesPerPixel, png->format->BytesPerPixel);
            colours.insert(p);
        }
    EXPECT_GT(colours.size(), 500u);
    SDL_FreeSurface(png);
}

// A step without a field it needs read a missing key of the scenario; now it fails, naming it.
TEST_F(InputStepsTest, AStepWithoutAFieldItNeedsFailsNamingIt) {
    // Each case pairs a broken step with the text its failure must contain. An element of a list
    // is named by its index, so the "x" in [1, "x"] is field '1'.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"call": "Player"}])", "field 'method': missing"},
        {R"([{"call": "Player", "method": 7}])", "field 'method': expected a text"},
        {R"([{"setPref": "k", "int": 1e30}])", "field 'int': expected a whole number in range"},
        {R"([{"wait": "long"}])", "field 'wait'"},
        {R"([{"drag": [10, 20], "by": [1, "x"]}])", "field '1'"},
    };
    for (const auto& [steps, why] : cases) {
        SCOPED_TRACE(steps);
        Play(steps, false);
        EXPECT_NE(failure.find(why), std::string::npos) << failure;
    }
}
