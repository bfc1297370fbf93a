// The SDL platform with SDL's dummy video driver: the window path (a letterboxed 720x1280 view,
// events into Input) and the offscreen mode, without a display.
#include "helpers/EngineTest.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

using namespace engine;

namespace {
// Sets up a red sprite at the middle of a green background and leaves the choice of window or
// offscreen mode to each test.
class SdlBackendTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL picks its video driver when video starts, so this has to be set before a test calls
        // Init.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Input::Reset();
        SceneObject* cam = SceneObject::Create("Camera");
        cam->AddComponent<Camera>()->backgroundColor = Color::FromBytes(0, 40, 0);
        SceneObject* red = SceneObject::Create("Red");
        red->AddComponent<SpriteRenderer>()->sprite = "test_red";
    }
    void TearDown() override {
        // Lets go of the backend the test installed before the base fixture tears down the rest.
        SetBackend(nullptr);
        EngineTest::TearDown();
    }
    // Checks a saved picture at two points: the middle must be red and a corner the exact
    // background. A failed ASSERT leaves only this helper, not the test that called it.
    static void ExpectCentreRed(const std::string& file) {
        SDL_Surface* png = IMG_Load(file.c_str());
        ASSERT_NE(png, nullptr);
        ASSERT_EQ(png->w, 720);
        Uint8 r, g, b;
        auto at = [&](int x, int y) {
            Uint32 p = 0;
            std::memcpy(&p, static_cast<uint8_t*>(png->pixels) + y * png->pitch + x * png->format->BytesPerPixel, png->format->BytesPerPixel);
            SDL_GetRGB(p, png->format, &r, &g, &b);
        };
        at(360, 640);
        EXPECT_GT(r, 240);
        EXPECT_LT(g, 10);
        at(20, 20);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(g, 40);
        SDL_FreeSurface(png);
    }
};

// Builds a left button event in window coordinates, where y runs down from the top.
SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
} // namespace

TEST_F(SdlBackendTest, WindowShowsTheViewAndFeedsTheFinger) {
    auto owned = std::make_unique<SdlBackend>(SdlBackend::Mode::Window);
    // SetBackend takes over the ownership, so a plain pointer is kept for the calls below. It
    // stays valid until TearDown replaces the backend.
    SdlBackend* sdl = owned.get();
    SetBackend(std::move(owned));
    if (!sdl->Init()) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    EXPECT_FALSE(sdl->IsHeadless());
    EXPECT_STREQ(SDL_GetWindowTitle(sdl->window()), "Nebula Raider");

    Frames(1);
    sdl->Present();
    std::string file = ::testing::TempDir() + "window-frame.png";
    ASSERT_TRUE(sdl->SaveScreenshot(file));
    ExpectCentreRed(file);

    // A landscape window letterboxes the portrait view: 1280x640 shows it 360 wide from x 460.
    SDL_SetWindowSize(sdl->window(), 1280, 640);
    // The scale is 640 / 1280 = 0.5, so the view is 720 * 0.5 = 360 wide and starts at (1280 -
    // 360) / 2 = 460. View y runs up, so the top edge is 1280.
    Vec2 topLeft = sdl->WindowToView(460, 0), bottomRight = sdl->WindowToView(820, 640);
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 1280, 1e-3);
    EXPECT_NEAR(bottomRight.x, 720, 1e-3);
    EXPECT_NEAR(bottomRight.y, 0, 1e-3);

    Input::BeginFrame();
    // Window point (640, 320) becomes x (640 - 460) / 0.5 = 360 and y 1280 - 320 / 0.5 = 640, the
    // middle of the view.
    sdl->HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 640, 320));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_NEAR(Input::mousePosition().x, 360, 1e-3);
    EXPECT_NEAR(Input::mousePosition().y, 640, 1e-3);
    // Opens a new input frame, so that the release is seen apart from the press.
    Input::BeginFrame();
    sdl->HandleEvent(Button(SDL_MOUSEBUTTONUP, 640, 320));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    sdl->HandleEvent(key);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)); // the back key
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A false result tells the caller that the program was asked to end.
    EXPECT_FALSE(sdl->HandleEvent(quit));
}

TEST_F(SdlBackendTest, OffscreenModeDrawsEveryFrame) {
    auto owned = std::make_unique<SdlBackend>(SdlBackend::Mode::Offscreen);
    SdlBackend* sdl = owned.get();
    SetBackend(std::move(owned));
    ASSERT_TRUE(sdl->Init());
    EXPECT_TRUE(sdl->IsHeadless());
    std::string file = ::testing::TempDir() + "offscreen-frame.png";
    EXPECT_FALSE(sdl->SaveScreenshot(file)); // nothing drawn yet
    Frames(1);
    // Present makes the picture that SaveScreenshot writes; before it there is nothing to save.
    sdl->Present();
    ASSERT_TRUE(sdl->SaveScreenshot(file));
    ExpectCentreRed(file);
}
