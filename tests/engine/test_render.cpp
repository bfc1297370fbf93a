// Drawing through the offscreen renderer: what lands at a pixel, and in what order.
#include "helpers/EngineTest.h"

#include "engine/Art.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Instantiate.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/RenderSystem.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {
// Colour channels are held as int, not Uint8, so that the subtractions in Near can go below zero
// before std::abs is taken.
struct Rgb {
    int r, g, b;
};

// Reads one pixel at a view position, whose origin is the lower left with y up. Surface rows run
// from the top down, so y is flipped: with a view 1280 high, viewY 0 reads row 1279 and viewY
// 640.5 reads row 639. Fractions are cut off, and the point must lie inside the picture.
Rgb PixelAt(SDL_Surface* s, float viewX, float viewY) {
    int x = static_cast<int>(viewX), y = RenderSystem::VIEW_HEIGHT - 1 - static_cast<int>(viewY);
    Uint32 p = 0;
    // Rows are stepped by pitch because they can be padded beyond width times pixel size. Only the
    // bytes the format uses are copied, and p starts at zero so the rest stay clear; a loaded PNG
    // and the offscreen surface may differ in pixel size.
    std::memcpy(&p, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

// Each channel has to be within the tolerance on its own. With the default of 12, a red of 243
// still matches 255 but 242 does not; a tolerance of 0 asks for the exact colour.
bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Gives each test a camera over a known background and two helpers: Sprite puts art into the
// scene, At renders and reads the colour at a world position. Expected colours are compared with
// the three constants at the end of the class.
class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* go = SceneObject::Create("Camera");
        // The camera stands at negative z looking toward the sprites around z 0, so a smaller z is
        // nearer to it. The sorting cases rely on this.
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = Color::FromBytes(10, 20, 30);
    }
    // Adds a visible sprite and leaves its object in the scene. A test that wants a clean picture
    // again has to destroy the object through object().
    SpriteRenderer* Sprite(const std::string& art, Vec3 pos) {
        SceneObject* go = SceneObject::Create(art);
        go->transform()->SetPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = art;
        return r;
    }
    // Renders a new picture on each call, so a field changed just before shows up without stepping
    // a frame. The position goes through the camera as it stands now. The null check is an EXPECT
    // because gtest's ASSERT macros only work in functions returning void.
    Rgb At(Vec3 world) {
        SDL_Surface* s = RenderSystem::RenderOffscreen();
        EXPECT_NE(s, nullptr);
        Vec3 p = camera->WorldToScreenPoint(world);
        return PixelAt(s, p.x, p.y);
    }
    Camera* camera = nullptr;
    const Rgb background{10, 20, 30}, red{255, 0, 0}, blue{0, 0, 255};
};
} // namespace

TEST_F(RenderTest, HeadlessScreenshotShowsTheSpriteWhereItIs) {
    Sprite("test_red", {2, 3, 0});
    Frames(1);
    std::string file = ::testing::TempDir() + "render-probe.png";
    ASSERT_TRUE(Screen::Capture(file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 720);
    EXPECT_EQ(png->h, 1280);
    Vec3 centre = camera->WorldToScreenPoint({2, 3, 0}); // test_red is one unit square
    float ppu = camera->PixelsPerUnit();
    EXPECT_TRUE(Near(PixelAt(png, centre.x, centre.y), red));
    // The square reaches 0.5 units from its centre on each side, so 0.45 is just inside its lower
    // right corner and 0.55 in the next check is just past its right edge. Together they pin both
    // place and size.
    EXPECT_TRUE(Near(PixelAt(png, centre.x + ppu * 0.45f, centre.y - ppu * 0.45f), red));
    EXPECT_TRUE(Near(PixelAt(png, centre.x + ppu * 0.55f, centre.y), background));
    // The middle of the view shows the world origin, which the sprite at (2, 3) does not cover.
    EXPECT_TRUE(Near(PixelAt(png, 360, 640), background));
    EXPECT_TRUE(Near(PixelAt(png, 5, 5), background));
    // The loaded image belongs to the test and is freed here, unlike the surfaces from
    // RenderOffscreen, which the tests only borrow.
    SDL_FreeSurface(png);
}

TEST_F(RenderTest, CameraMovesTintsAndFlipsReachThePicture) {
    SpriteRenderer* s = Sprite("test_red", {0, 0, 0});
    camera->transform()->SetPosition({-3, 0, -10}); // the sprite now shows right of centre
    Frames(1);
    SDL_Surface* surf = RenderSystem::RenderOffscreen();
    EXPECT_TRUE(Near(PixelAt(surf, 360, 640), background));
    EXPECT_TRUE(Near(PixelAt(surf, 360 + 3 * camera->PixelsPerUnit(), 640), red));
    // Half alpha mixes the two colours evenly: red (255 + 10) / 2 = 132.5, green 20 / 2 = 10, blue
    // 30 / 2 = 15.
    s->color = Color(1, 1, 1, 0.5f);
    EXPECT_TRUE(Near(At({0, 0, 0}), {133, 10, 15}, 4)); // half red over the background
    s->SetEnabled(false);
    EXPECT_TRUE(Near(At({0, 0, 0}), background));
}

// Two sprites cover the same spot and the top colour tells which was drawn last. Layer position in
// the list is compared first, then sorting order, then nearness in z, and a full tie goes to the
// later submission. Blue is created second, so it wins the tie.
TEST_F(RenderTest, SortingDecidesWhichColourWins) {
    SortingLayers::Set({"Default", "Front"});
    struct Case {
        const char* what;
        std::string redLayer;
        int redOrder;
        float redZ;
        std::string blueLayer;
        int blueOrder;
        float blueZ;
        bool redWins;
    };
    const Case cases[] = {
        {"later submission on a tie", "Default", 0, 0, "Default", 0, 0, false},
        {"higher order", "Default", 1, 0, "Default", 0, 0, true},
        {"layer beats order", "Front", -5, 0, "Default", 9, 0, true},
        {"nearer z on equal order", "Default", 0, -1, "Default", 0, 0, true},
        {"order beats z", "Default", 0, -1, "Default", 1, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* r = Sprite("test_red", {0, 0, c.redZ});
        r->sortingLayerName = c.redLayer;
        r->sortingOrder = c.redOrder;
        SpriteRenderer* b = Sprite("test_blue", {0, 0, c.blueZ});
        b->sortingLayerName = c.blueLayer;
        b->sortingOrder = c.blueOrder;
        Frames(1);
        EXPECT_TRUE(Near(At({0, 0, 0}), c.redWins ? red : blue));
        // Leftovers would spoil later cases: the red sprite from the third case sits in the Front
        // layer and would hide the blue that the last case expects.
        World::Instance().DestroyImmediate(r->object());
        World::Instance().DestroyImmediate(b->object());
    }
}

// A renderer finds its layer once, not by name every frame: a new name, new layers, a sprite
// changed or swapped for another are all seen by the next frame.
TEST_F(RenderTest, ChangedLayersNamesAndSpritesReachTheNextFrame) {
    SortingLayers::Set({"Default", "Front"});
    SpriteRenderer* r = Sprite("test_red", {0, 0, 0});
    r->sortingLayerName = "Front";
    SpriteRenderer* b = Sprite("test_blue", {0, 0, 0});
    Frames(1);
    EXPECT_TRUE(Near(At({0, 0, 0}), red)) << "the front layer over the later submission";
    // Only the order of the names changes. Red stays in Front, which now comes first and so lies
    // beneath Default, where blue is.
    SortingLayers::Set({"Front", "Default"});
    EXPECT_TRUE(Near(At({0, 0, 0}), blue)) << "the layers turned round";
    r->sortingLayerName = "Default";
    r->sortingOrder = 1;
    EXPECT_TRUE(Near(At({0, 0, 0}), red)) << "renamed into the other layer, with a higher order";
    // Now r shows blue at order 1 and b shows red at order 2. If both kept their old pictures,
    // blue would be on top.
    r->sprite = "test_blue";
    b->sprite = "test_red";
    b->sortingOrder = 2;
    EXPECT_TRUE(Near(At({0, 0, 0}), red)) << "the sprites swapped";
}

namespace {
// An interface quad in view pixels, as the canvas renderers submit them.
class ScreenQuad : public Renderer {
public:
    Rect rect;
    std::string art;
    // The mask in clipRect counts only while this is true, so a quad with no mask set is drawn
    // whole.
    bool clip = false;
    Rect clipRect;
    // Submits the rectangle as two triangles, a b c and a c d, that share the diagonal from lower
    // left to upper right. Texture coordinates run from 0 to 1 along the same axes, so the art
    // fills the rectangle once.
    void Draw(DrawList& list) override {
        DrawItem item;
        // Marks the vertices as view pixels instead of world units and puts the item above the
        // world, whatever its sorting order.
        item.screenSpace = true;
        item.sortingOrder = sortingOrder;
        item.sprite = art;
        item.clip = clip;
        item.clipRect = clipRect;
        Color w = Color::White();
        Vertex a{{rect.xMin(), rect.yMin()}, w, {0, 0}}, b{{rect.xMax(), rect.yMin()}, w, {1, 0}};
        Vertex c{{rect.xMax(), rect.yMax()}, w, {1, 1}}, d{{rect.xMin(), rect.yMax()}, w, {0, 1}};
        item.vertices = {a, b, c, a, c, d};
        list.Add(std::move(item));
    }
};
} // namespace

TEST_F(RenderTest, InterfaceItemsDrawOverTheWorldInViewPixels) {
    // The orders are set against the expected result: the sprite has 1000 and the quad -1000, so
    // the quad can only win because it is in screen space.
    Sprite("test_red", {0, 0, 0})->sortingOrder = 1000;
    auto* quad = SceneObject::Create("Quad")->AddComponent<ScreenQuad>();
    quad->art = "test_blue";
    quad->sortingOrder = -1000;
    // The quad covers x 300 to 340. Its middle at 320 is blue, and 345 lies just past its right
    // edge, where the world sprite shows.
    quad->rect = {300, 600, 40, 40}; // origin lower left, y up
    Frames(1);
    SDL_Surface* surf = RenderSystem::RenderOffscreen();
    EXPECT_TRUE(Near(PixelAt(surf, 320, 620), blue));
    EXPECT_TRUE(Near(PixelAt(surf, 345, 620), red));
    // Clipping keeps the quad to its mask.
    quad->clip = true;
    // The mask keeps x 300 to 310, so 305 stays blue while 320 falls back to red. That needs the
    // sprite to reach at least 40 pixels left of the view's middle at 360.
    quad->clipRect = {300, 600, 10, 40};
    surf = RenderSystem::RenderOffscreen();
    EXPECT_TRUE(Near(PixelAt(surf, 305, 620), blue));
    EXPECT_TRUE(Near(PixelAt(surf, 320, 620), red));
}

// A plain sprite is drawn from its four corners; a sliced one without borders goes through the six
// vertices of its one quad. Turned, flipped, tinted, stretched, in the world or the interface, the
// two must give the very same pixels.
TEST_F(RenderTest, PlainSpritesDrawTheSamePixelsAsTheirTriangles) {
    struct Case {
        const char* what;
        float turn;
        bool flipX, flipY;
        Vec3 scale;
        Color tint;
    };
    const Case cases[] = {
        {"upright", 0, false, false, {1, 1, 1}, Color::White()},
        {"turned and flipped", 33, true, false, {1, 1, 1}, Color::White()},
        {"stretched, flipped upside down, tinted", -120, false, true, {1.7f, 0.6f, 1}, Color(0.4f, 1, 0.7f, 0.6f)},
    };
    auto picture = [](SpriteRenderer* s, SpriteDrawMode mode) {
        s->drawMode = mode;
        // Both modes must draw at the same size, or the pictures would differ for that reason
        // alone.
        s->size = s->LocalSize();
        SDL_Surface* surf = RenderSystem::RenderOffscreen();
        // The bytes are copied out because the test does not own the surface and the next render
        // may draw over it.
        return std::vector<uint8_t>(static_cast<uint8_t*>(surf->pixels),
                                    static_cast<uint8_t*>(surf->pixels) + surf->pitch * surf->h);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* s = Sprite("ship3_body", {0.3f, -0.2f, 0});
        s->transform()->SetRotation(c.turn);
        s->transform()->SetLocalScale(c.scale);
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        s->color = c.tint;
        // Missing art would leave both pictures empty, and two empty pictures compare equal. This
        // check and the one on the centre pixel rule that out.
        ASSERT_NE(s->Info(), nullptr);
        const std::vector<uint8_t> corners = picture(s, SpriteDrawMode::Simple);
        EXPECT_FALSE(Near(At({0.3f, -0.2f, 0}), background, 0)) << "the sprite shows";
        EXPECT_TRUE(corners == picture(s, SpriteDrawMode::Sliced));
        World::Instance().DestroyImmediate(s->object());
    }
}

TEST_F(RenderTest, SlicedSpritesKeepTheirBorders) {
    SpriteRenderer* s = Sprite("test_panel", {0, 0, 0});
    s->drawMode = SpriteDrawMode::Sliced;
    s->size = {4, 2}; // border 10 px at 30 px per unit = a third of a unit
    Frames(1);
    float ppu = camera->PixelsPerUnit();
    Vec3 c = camera->WorldToScreenPoint({0, 0, 0});
    SDL_Surface* surf = RenderSystem::RenderOffscreen();
    // The white middle of the image stretches over the middle; the green border stays a third wide.
    EXPECT_TRUE(Near(PixelAt(surf, c.x, c.y), {255, 255, 255}));
    // The panel reaches 2 units to the right and its border takes the last third, from about 1.67.
    // So 1.5 is still white and 1.85 is green. Upward it reaches 1 unit with the border from about
    // 0.67, so 0.85 is green.
    EXPECT_TRUE(Near(PixelAt(surf, c.x + ppu * 1.5f, c.y), {255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(surf, c.x + ppu * 1.85f, c.y), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(surf, c.x, c.y + ppu * 0.85f), {0, 255, 0}));
    Rect b = s->bounds();
    EXPECT_NEAR(b.width, 4, 1e-4);
    EXPECT_NEAR(b.height, 2, 1e-4);
}

// Every drawing component takes its sorting fields from the one registered renderer base, so a
// template sets them the same way on each.
TEST_F(RenderTest, DrawingComponentsShareTheRendererSortingFields) {
    const TypeInfo* base = Registry::Find("Renderer");
    ASSERT_NE(base, nullptr);
    for (const char* kind : {"SpriteRenderer", "WorldText", "LineRenderer", "TrailRenderer", "ParticleSystem",
                             "SkeletonAnimation"}) {
        SCOPED_TRACE(kind);
        const TypeInfo* type = Registry::Find(kind);
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->IsA("Renderer"));
        // Looking the field up through the derived type must end at the very entry the base gives,
        // not at a copy with the same name.
        EXPECT_EQ(type->FindField("sortingLayerName"), base->FindField("sortingLayerName"));
        EXPECT_EQ(type->FindField("sortingOrder"), base->FindField("sortingOrder"));
        // rfind with start 0 returns 0 only when the name begins with "sorting", so this fails for
        // a type that declares such a field of its own.
        for (const FieldInfo& own : type->fields) EXPECT_NE(own.name.rfind("sorting", 0), 0u) << own.name;

        // Builds the template in memory with a single component of this kind, so the values 7 and
        // "Front" travel the same way as those in a template file.
        Template tmpl{std::string("Sorted") + kind,
                      Json{{"name", "Sorted"},
                           {"components", Json::array({{{"type", kind}, {"sortingLayerName", "Front"}, {"sortingOrder", 7}}})}}};
        SceneObject* go = Instantiate(&tmpl);
        ASSERT_NE(go, nullptr);
        auto* renderer = go->GetComponent<Renderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sortingLayerName, "Front");
        EXPECT_EQ(renderer->sortingOrder, 7);
        Destroy(go);
    }
}
