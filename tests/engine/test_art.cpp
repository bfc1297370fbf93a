// The art recipes: every shipped sprite draws cleanly, variants differ from their base, and
// broken recipes are reported without stopping anything.
#include "BuildPaths.h"
#include "helpers/EngineTest.h"

#include "helpers/LogCapture.h"

#include "engine/Art.h"
#include "engine/Resources.h"
#include "engine/art/Recipe.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace engine;

namespace {
int OpaquePixels(SDL_Surface* s) {
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (static_cast<uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3] > 128) ++n;
    return n;
}

// FNV-1a over the rows: any change of a pixel's byte changes it.
uint64_t Digest(SDL_Surface* s) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int i = 0; i < s->w * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch, static_cast<uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    return true;
}
} // namespace

using ArtTest = EngineTest;

TEST_F(ArtTest, EveryShippedRecipeDrawsWithoutProblems) {
    Resources::SetDataDir(std::string(NR_SOURCE_DIR) + "/resources");
    std::vector<std::string> names = Art::Names();
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Art::Problems(name), std::vector<std::string>{});
        const SpriteInfo* info = Art::Find(name);
        ASSERT_NE(info, nullptr);
        SDL_Surface* s = Art::Surface(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, info->width);
        EXPECT_EQ(s->h, info->height);
        EXPECT_GT(OpaquePixels(s), 0);
    }
    // The starter set the game names.
    for (int ship = 1; ship <= 10; ++ship)
        for (int skin = 1; skin <= 4; ++skin) EXPECT_TRUE(Art::Has("ship" + std::to_string(ship) + "_body_" + std::to_string(skin)));
    for (const char* n : {"enemy_chicken", "egg", "rock_small", "rock_medium", "rock_large", "bullet_player", "bullet_enemy",
                          "pickup_power", "pickup_crystal", "pickup_coin", "button", "button_pressed", "panel", "frame",
                          "icon_star", "icon_lock", "icon_gold", "icon_crystal", "icon_ticket", "icon_piece", "bg_stars"})
        EXPECT_TRUE(Art::Has(n)) << n;
}

TEST_F(ArtTest, SkinsAreVariationsOfTheirShip) {
    Resources::SetDataDir(std::string(NR_SOURCE_DIR) + "/resources");
    SDL_Surface* base = Art::Surface("ship3_body");
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(SamePixels(base, Art::Surface("ship3_body_1")));
    EXPECT_FALSE(SamePixels(base, Art::Surface("ship3_body_2")));
    EXPECT_FALSE(SamePixels(Art::Surface("ship3_body_2"), Art::Surface("ship3_body_3")));
    // Ships differ in shape, not just colour: their outlines cover different pixel counts.
    std::set<int> coverage;
    for (int ship = 1; ship <= 10; ++ship) coverage.insert(OpaquePixels(Art::Surface("ship" + std::to_string(ship) + "_body")) / 100);
    EXPECT_GE(coverage.size(), 8u);
}

TEST_F(ArtTest, RecipesOfEveryKindDrawTheSamePixelsAsWhenTheirDigestsWereTaken) {
    // Shapes of every kind with fills, gradients, strokes, shadows, glows, clips, copies, text and
    // hue shifts, some reaching past the image's edge: the drawing must stay the same to the byte.
    const std::pair<const char*, uint64_t> expected[] = {
        {"kind_circle", 0xef1f126352baa780ull},
        {"kind_ellipse_at_edge", 0xa41e163c3afb2ab8ull},
        {"kind_rect", 0xb3015570020fa9baull},
        {"kind_polygon_mirrored", 0xb3b2f47b9aed6583ull},
        {"kind_star_ngon_repeat", 0xe542a8a033a5edf5ull},
        {"kind_capsule_clip", 0x9ebae42e82e562acull},
        {"kind_path", 0x2515276c5903e5b1ull},
        {"kind_text", 0x72a01e6883f45bcaull},
        {"kind_group_hue", 0x2a63da5722e63a29ull},
        {"kind_group_hue_2", 0xc7100469b5c67e80ull},
        {"kind_wide_glow", 0x07800fed8bb40bf2ull},
        {"kind_big_shadow", 0xd87cf7f0023434acull},
    };
    for (const auto& [name, digest] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Art::Problems(name), std::vector<std::string>{});
        SDL_Surface* s = Art::Surface(name);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(OpaquePixels(s), 0);
        const SpriteInfo* info = Art::Find(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(s->w, info->width);
        EXPECT_EQ(s->h, info->height);
        char got[32];
        std::snprintf(got, sizeof got, "0x%016llxull", static_cast<unsigned long long>(Digest(s)));
        EXPECT_EQ(Digest(s), digest) << "drawn now: " << got;
    }
}

TEST_F(ArtTest, BrokenRecipesAreReportedAndStillDraw) {
    // The test data adds its own recipes on top of the game's.
    EXPECT_NE(Art::Find("ship1_body"), nullptr);
    EXPECT_NE(Art::Find("test_red"), nullptr);
    std::vector<std::string> problems = Art::Problems("test_broken");
    EXPECT_GE(problems.size(), 5u); // unknown shape and colour, a path missing numbers, values of the wrong kind
    EXPECT_NE(Art::Surface("test_broken"), nullptr);
    EXPECT_EQ(Art::Find("test_cycle_a"), nullptr); // bases that go round in a circle
    EXPECT_EQ(Art::Find("no_such_sprite"), nullptr);
    EXPECT_EQ(Art::Surface("no_such_sprite"), nullptr);
}

TEST_F(ArtTest, InfoComesFromTheRecipe) {
    const SpriteInfo* panel = Art::Find("test_panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width, 30);
    EXPECT_FLOAT_EQ(panel->pixelsPerUnit, 30);
    EXPECT_FLOAT_EQ(panel->border[0], 10);
    EXPECT_FLOAT_EQ(panel->WorldSize().x, 1);
    // Opaque red in the middle, as drawn.
    SDL_Surface* red = Art::Surface("test_red");
    const uint8_t* px = static_cast<uint8_t*>(red->pixels) + 16 * red->pitch + 16 * 4;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[3], 255);
}

TEST_F(ArtTest, FirstUseThroughARendererLoadsTheRecipesSafely) {
    // The recipes are read again when the data folder changes; a texture asked for first then
    // drops the texture cache while it is being filled.
    Art::Names();
    Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* tex = Art::Texture(renderer, "ship1_body");
    EXPECT_NE(tex, nullptr);
    EXPECT_EQ(Art::Texture(renderer, "ship1_body"), tex); // kept
    Art::ReleaseTextures(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST_F(ArtTest, RecipesReadWhenFirstAskedForAreTheSameAsRecipesReadAtOnce) {
    // The book notes where each recipe of a file lies and reads it on first use; whatever the
    // file holds, it must know the same names and give the same recipes as a book that read the
    // whole file at once.
    struct Case {
        std::string what, text;
        std::vector<std::string> alsoAsk; // abstract bases and names that must stay unknown
    };
    std::vector<Case> cases = {
        {"the later of two recipes of one name wins; a variant of a recipe's name loses to it",
         R"({"a": {"size": [8, 8], "variants": {"b": {"hueShift": 10}, "a": {"hueShift": 5}, "gone": {}}},
             "b2": {"base": "a"}, "a": {"size": [4, 4], "variants": {"v": {}}}, "b": {"size": [2, 2]}})",
         {"v", "gone"}},
        {"a wrapped file, variants of every kind, abstract bases",
         R"({"sprites": {"base": {"abstract": true, "size": [8, 8], "layers": []},
                         "kid": {"base": "base", "add": [{"shape": "circle"}], "abstract": false,
                                 "variants": {"k1": {}, "k2": {"abstract": true}, "k3": {"palette": {"main": "red"}}, "k1": 3}},
                         "not_a_recipe": 5, "one": {"abstract": true, "size": [1, 1], "abstract": 1}}, "other": {"size": [1, 1]}})",
         {"base", "k2", "other"}},
        {"a file whose \"sprites\" is no object", R"({"sprites": [1, 2], "a": {"size": [8, 8]}})", {"a"}},
        {"a list, not an object", R"([{"a": 1}])", {"a"}},
        {"white space, escapes in values, numbers of every form",
         "\n\t{ \"a\" : { \"text\" : \"q\\\"\\u00e9\\n\" , \"n\" : [-0.5e-3, 1E+2, 0, -12, 1.25] } ,\r\n\"b\":{}}  ",
         {}},
        {"a key with an escape, read in full", R"({"a\u0062": {"size": [8, 8]}, "c": {}})", {"ab"}},
        {"comments between the tokens", "{\"a\": {\"size\": [8, 8]} // the ship\n, \"b\": {/* none */}}", {}},
        {"text past ASCII, read in full", "{\"a\": {\"text\": \"\xc3\xa9\"}}", {}},
        {"numbers near a double's end, read in full", R"({"a": {"n": 1e300, "m": 123456789012345678901234567890}})", {}},
    };
    {
        // Many recipes, one given twice: a repeated name is found among many as among few.
        std::string many = "{";
        for (int i = 0; i < 40; ++i) many += "\"r" + std::to_string(i) + "\": {\"size\": [" + std::to_string(i + 1) + ", 8]}, ";
        many += R"("r7": {"size": [2, 2], "variants": {"r7b": {}}}, "r8": 5})";
        cases.push_back({"many recipes, two given twice", many, {"r8"}});
    }
    std::string shipped = std::string(NR_SOURCE_DIR) + "/resources/art";
    for (const auto& f : std::filesystem::directory_iterator(shipped)) {
        if (f.path().extension() != ".json") continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        cases.push_back({f.path().filename().string(), ss.str(), {}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = Resources::ParseJson(c.text, "x.json");
        ASSERT_TRUE(parsed);
        art::RecipeBook atOnce, onUse;
        atOnce.AddFile(*parsed, "x.json");
        ASSERT_TRUE(onUse.AddFileText(c.text, "x.json", "art/x.json"));
        ASSERT_EQ(onUse.Names(), atOnce.Names());
        std::vector<std::string> asked = atOnce.Names();
        asked.insert(asked.end(), c.alsoAsk.begin(), c.alsoAsk.end());
        for (const std::string& name : asked) {
            SCOPED_TRACE(name);
            ASSERT_EQ(onUse.Has(name), atOnce.Has(name));
            std::string errorOnUse, errorAtOnce;
            auto a = onUse.Resolve(name, errorOnUse);
            auto b = atOnce.Resolve(name, errorAtOnce);
            ASSERT_EQ(a.has_value(), b.has_value());
            EXPECT_EQ(errorOnUse, errorAtOnce);
            if (a) {
                EXPECT_EQ(a->dump(), b->dump());
            }
        }
    }
}

TEST_F(ArtTest, ABrokenRecipeFileIsReportedAndTheOthersStillServe) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / ("nr-broken-art-" + std::to_string(::getpid()));
    fs::create_directories(dir / "art");
    std::ofstream(dir / "art/a_broken.json") << "{\"lost\": {\"size\": [8, 8]},\n \"cut\": {\"size\": [8, ";
    std::ofstream(dir / "art/b_good.json") << R"({"kept": {"size": [8, 8], "layers": [{"shape": "circle", "radius": 3, "fill": "red"}]}})";
    Resources::SetDataDir(dir.string());
    LogCapture log;
    EXPECT_NE(Art::Find("kept"), nullptr);
    EXPECT_NE(Art::Find("ship1_body"), nullptr); // the game's own recipes under the folder's
    EXPECT_FALSE(Art::Has("lost"));
    EXPECT_TRUE(log.Has("a_broken.json:2:", "malformed JSON"));
    // The folder's files are read again when another folder is chosen.
    std::ofstream(dir / "art/a_broken.json") << R"({"mended": {"size": [8, 8]}})";
    Resources::SetDataDir(NR_TEST_DIR "/data");
    EXPECT_FALSE(Art::Has("mended"));
    Resources::SetDataDir(dir.string());
    EXPECT_TRUE(Art::Has("mended"));
    fs::remove_all(dir);
}

// A file read again with the very same text (a restarted engine, the next level of the campaign
// simulator) takes the recipes' places noted the first time: the same names and recipes, each
// book with recipes of its own; a changed text is read anew.
TEST_F(ArtTest, AFileReadAgainGivesTheSameRecipesAndAChangedOneItsNewOnes) {
    const std::string first = R"({"a": {"size": [8, 8], "variants": {"b": {"hueShift": 10}, "c": 3}}, "d": {"base": "a"}})";
    const std::string changed = R"({"a": {"size": [9, 8], "variants": {"b": {"hueShift": 10}, "e": 3}}, "d": {"base": "a"}})";
    auto sizeOf = [](art::RecipeBook& book, const std::string& name) {
        std::string error;
        auto recipe = book.Resolve(name, error);
        EXPECT_TRUE(recipe) << name << ": " << error;
        return recipe ? (*recipe)["size"].dump() : std::string();
    };
    art::RecipeBook once, again, mended;
    ASSERT_TRUE(once.AddFileText(first, "again.json", "art/again.json"));
    EXPECT_EQ(sizeOf(once, "d"), "[8,8]");
    ASSERT_TRUE(again.AddFileText(first, "again.json", "art/again.json"));
    EXPECT_EQ(again.Names(), once.Names());
    for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(sizeOf(again, name), sizeOf(once, name)) << name;
    ASSERT_TRUE(mended.AddFileText(changed, "again.json", "art/again.json"));
    EXPECT_EQ(sizeOf(mended, "b"), "[9,8]");
    EXPECT_TRUE(mended.Has("e"));
    EXPECT_FALSE(mended.Has("c"));
    EXPECT_FALSE(again.Has("e")) << "a book keeps what it read";
}

// The recipes read and the sprites resolved are kept across restarts of the engine while the
// folders hold the very same texts: a sprite resolved in one run and its file rewritten before the
// next (same length, same moment) shows its new size; a broken file is reported in every run.
TEST_F(ArtTest, EachRunOfTheEngineSeesTheArtFilesAsTheyAreThen) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / ("nr-art-runs-" + std::to_string(::getpid()));
    fs::create_directories(dir / "art");
    auto write = [&](const std::string& text) { std::ofstream(dir / "art/runs.json", std::ios::trunc) << text; };
    auto run = [&] {
        EngineContext::Restart();
        Resources::SetDataDir(dir.string());
    };
    auto widthOf = [](const char* name) {
        const SpriteInfo* s = Art::Find(name);
        return s ? s->width : -1;
    };
    const std::string eight = R"({"box": {"size": [8, 4]}, "kid": {"base": "box"}})";
    const std::string nine = R"({"box": {"size": [9, 4]}, "kid": {"base": "box"}})";
    struct Step {
        const std::string* text;
        int width; // of "kid", -1 when the file gives nothing
    };
    const std::string broken = eight.substr(0, eight.size() - 3);
    const Step steps[] = {{&eight, 8}, {&eight, 8}, {&nine, 9}, {&broken, -1}, {&broken, -1}, {&eight, 8}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        write(*steps[i].text);
        run();
        LogCapture log;
        EXPECT_EQ(widthOf("kid"), steps[i].width);
        EXPECT_NE(Art::Find("ship1_body"), nullptr) << "the game's own recipes under the folder's";
        EXPECT_EQ(log.Has("runs.json", "malformed JSON"), steps[i].width < 0);
    }
    fs::remove_all(dir);
}
