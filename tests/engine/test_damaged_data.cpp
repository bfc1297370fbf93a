// Damaged data files: every loader refuses what breaks its format with one logged line naming the
// file and the field, and the game goes on with its fallback. Several cases were found by the
// fuzz harnesses in tests/fuzz.
#include "BuildPaths.h"
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"
#include "helpers/ScratchDir.h"

#include "engine/Art.h"
#include "engine/DataCheck.h"
#include "engine/Instantiate.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/art/Recipe.h"
#include "engine/Web.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

using namespace engine;

using DamagedDataTest = EngineTest;

TEST_F(DamagedDataTest, TheParserRefusesWhatItCannotHoldWithoutThrowing) {
    LogCapture log;
    EXPECT_FALSE(Resources::ParseJson(R"({"hp": 1e400})", "data/x.json"));
    EXPECT_TRUE(log.Has("data/x.json", "number overflow"));
    EXPECT_FALSE(Resources::ParseJson(std::string(5000, '[') + std::string(5000, ']'), "data/deep.json"));
    EXPECT_TRUE(log.Has("data/deep.json:1:201", "nest deeper"));
    EXPECT_FALSE(Resources::ParseJson("{\n  \"a\": 1,\n  \"b\": }", "data/bad.json"));
    EXPECT_TRUE(log.Has("data/bad.json:3:8"));
    // Brackets inside texts and comments are not nesting.
    std::string brackets(300, '[');
    EXPECT_TRUE(Resources::ParseJson("// " + brackets + "\n{\"a\": \"" + brackets + "\"}", "data/ok.json"));
}

TEST_F(DamagedDataTest, NumbersAreCheckedBeforeTheyAreConverted) {
    struct Case {
        const char* json;
        bool asInt;   // fits an int
        bool asFloat; // fits a float
    };
    const Case cases[] = {
        {"12", true, true},           {"-2147483648", true, true}, {"2147483648", false, true},
        {"2.9", true, true},          {"-2147483648.5", true, true}, {"2147483648.0", false, true},
        {"1e30", false, true},        {"1e300", false, false},    {"18446744073709551615", false, true},
        {"\"12\"", false, false},     {"true", false, false},      {"null", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Json j = Json::parse(c.json);
        EXPECT_EQ(NumberAs<int>(j).has_value(), c.asInt);
        EXPECT_EQ(NumberAs<float>(j).has_value(), c.asFloat);
    }
    EXPECT_EQ(*NumberAs<int>(Json::parse("2.9")), 2);
    EXPECT_EQ(*NumberAs<uint8_t>(Json::parse("255")), 255);
    EXPECT_FALSE(NumberAs<uint8_t>(Json::parse("-1")));
    EXPECT_FALSE(TruncatedAs<int>(std::numeric_limits<double>::quiet_NaN()));
}

TEST_F(DamagedDataTest, AFieldOfTheWrongKindIsNamedWithItsPath) {
    Json root = Json::parse(R"({"parts": [{"name": "a"}, {"name": 1}]})");
    LogCapture log;
    bool ok = ReadChecked("skeleton/x.json", root, [&] {
        for (const Json& p : root["parts"]) data::Require<std::string>(p, "name");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(log.Count("skeleton/x.json: field 'parts/1/name': expected a text, found number"), 1u);
}

// A ship's skeleton with a part named by a number stopped the game when a level started.
TEST_F(DamagedDataTest, AnimationFilesWithValuesOfTheWrongKindAreRefused) {
    struct Case {
        const char* what;
        std::function<bool(const Json&)> load; // true when the file was taken
        const char* json;
        const char* field;
    };
    auto skeleton = [](const Json& j) { return SkeletonData::FromJson(j, "ship") != nullptr; };
    auto clip = [](const Json& j) { return AnimationClip::FromJson(j, "anim/clips/c.json") != nullptr; };
    auto controller = [](const Json& j) { return AnimatorController::FromJson(j, "ctl") != nullptr; };
    const Case cases[] = {
        {"part name", skeleton, R"({"parts": [{"name": 1}]})", "parts/0/name"},
        {"part order", skeleton, R"({"parts": [{"order": 1e20}]})", "parts/0/order"},
        {"offset", skeleton, R"({"parts": [{"offset": [0, "up"]}]})", "parts/0/offset/1"},
        {"event int", skeleton, R"({"animations": {"fly": {"events": [{"int": 3e9}]}}})", "animations/fly/events/0/int"},
        {"clip name", clip, R"({"name": ["x"]})", "name"},
        {"key value", clip, R"({"curves": [{"property": "alpha", "keys": [[0, 1e39]]}]})", "curves/0/keys/0/value"},
        {"event int", clip, R"({"events": [{"function": "F", "int": 1e10}]})", "events/0/int"},
        {"parameter default", controller, R"({"parameters": [{"name": "p", "type": "int", "default": 1e30}]})", "parameters/0/default"},
        {"state speed", controller, R"({"states": [{"name": "s", "speed": "fast"}]})", "states/0/speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_FALSE(c.load(Json::parse(c.json)));
        EXPECT_TRUE(log.Has("field '" + std::string(c.field) + "'")) << c.json;
    }
    // A refused inline clip is left out; the controller keeps the rest.
    auto ctl = AnimatorController::FromJson(
        Json::parse(R"({"states": [{"name": "a", "clip": {"length": 1e39}}, {"name": "b", "clip": {"length": 1}}]})"), "ctl");
    ASSERT_NE(ctl, nullptr);
    ASSERT_EQ(ctl->states.size(), 2u);
    EXPECT_EQ(ctl->states[0].clip, nullptr);
    EXPECT_NE(ctl->states[1].clip, nullptr);
}

namespace {
struct DamagedFieldHolder : Component {
    int count = 7;
    float speed = 1;
    std::vector<int> list;
};
} // namespace

// Registered by the tests' component list (helpers/TestComponents.cpp).
NR_COMPONENT(DamagedFieldHolder) {
    type.Field("count", &DamagedFieldHolder::count).Field("speed", &DamagedFieldHolder::speed).Field("list", &DamagedFieldHolder::list);
}

TEST_F(DamagedDataTest, TemplateFieldsOutOfRangeKeepTheirValue) {
    LogCapture log;
    Json node = Json::parse(R"({"name": "H", "layer": 99, "position": [1e39, 0, 0],
        "components": [{"type": "DamagedFieldHolder", "count": 1e30, "speed": 1e300, "list": [1, 2.5e10, 3]}]})");
    SceneObject* go = Builder::BuildObject(node, nullptr, "templates/h.json");
    ASSERT_NE(go, nullptr);
    auto* h = go->GetComponent<DamagedFieldHolder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 7);
    EXPECT_EQ(h->speed, 1);
    EXPECT_EQ(h->list, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(go->layer(), 0);
    EXPECT_EQ(go->transform()->localPosition().x, 0);
    EXPECT_TRUE(log.Has("templates/h.json: field 'count'", "out of range"));
    EXPECT_TRUE(log.Has("templates/h.json: field 'speed'", "out of range"));
    EXPECT_TRUE(log.Has("templates/h.json: field 'list'", "out of range"));
    EXPECT_TRUE(log.Has("templates/h.json: field 'layer'"));
}

// A template naming the colliders' shared base stopped the game: the base makes no component.
TEST_F(DamagedDataTest, AComponentTypeThatCannotBeMadeIsRefusedWithTheFileAndField) {
    LogCapture log;
    Json node = Json::parse(R"({"name": "Hit", "components": [{"type": "Collider2D", "isTrigger": true},
        {"type": "CircleCollider2D", "radius": 2}]})");
    SceneObject* go = Builder::BuildObject(node, nullptr, "templates/hit.json");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(log.Has("templates/hit.json: field 'type'", "'Collider2D' cannot be made"));
    // The rest of the object is built as written.
    ASSERT_NE(go->GetComponent<CircleCollider2D>(), nullptr);
    EXPECT_EQ(go->GetComponents<Collider>().size(), 1u);
}

TEST_F(DamagedDataTest, ATemplateThatHoldsItselfIsCutOff) {
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("nr-self-template-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "templates/Loop.json") << R"({"name": "Loop", "children": [{"template": "Loop"}]})";
    Resources::SetDataDir(dir.string());
    LogCapture log;
    SceneObject* go = InstantiateTemplate("Loop");
    EXPECT_NE(go, nullptr);
    EXPECT_TRUE(log.Has("templates/Loop.json: field 'template'", "deeper than"));
    std::filesystem::remove_all(dir);
}

// A folder named like a data file opened as one and claimed a size past any memory: the game
// stopped on it.
TEST_F(DamagedDataTest, AFolderOrAVanishedFileWhereASceneShouldBeLeavesTheGameWhereItWas) {
    std::filesystem::path dir = ScratchDir("unreadable-scene");
    std::filesystem::create_directories(dir / "scenes" / "Folder.json");
    std::filesystem::create_directories(dir / "templates" / "Folder.json");
    std::ofstream(dir / "scenes" / "Start.json") << R"({"name": "Start", "objects": [{"name": "Stays"}]})";
    std::ofstream(dir / "scenes" / "Gone.json") << R"({"name": "Gone", "objects": []})";
    Resources::SetDataDir(dir.string());
    ASSERT_TRUE(SceneLoader::Instance().LoadNow("Start"));

    for (const char* scene : {"Folder", "Gone"}) {
        SCOPED_TRACE(scene);
        LogCapture log;
        auto op = SceneLoader::Instance().LoadAsync(scene);
        ASSERT_FALSE(op->failed()) << "the file is there when the load starts";
        if (std::string_view(scene) == "Gone") std::filesystem::remove(dir / "scenes" / "Gone.json");
        Frames(SceneLoader::LOAD_FRAMES + 1);
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
        EXPECT_TRUE(log.Has("scene '" + std::string(scene) + "' could not be read; staying in 'Start'"));
        EXPECT_EQ(SceneLoader::Instance().ActiveScene().name(), "Start");
        EXPECT_NE(SceneObject::Find("Stays"), nullptr);
    }
    EXPECT_FALSE(SceneLoader::Instance().LoadNow("Folder"));
    EXPECT_EQ(InstantiateTemplate("Folder"), nullptr);
    EXPECT_EQ(SceneLoader::Instance().ActiveScene().name(), "Start");
}

TEST_F(DamagedDataTest, ArtRecipesOutOfRangeAreClampedOrSkipped) {
    art::RecipeBook book;
    book.AddFile(Json::parse(R"({
        "wide": {"size": [1e5, -1e5], "layers": [{"shape": "circle", "radius": 8, "fill": "red"}]},
        "huge": {"size": [1e30, 8]},
        "many": {"size": [32, 32], "layers": [{"shape": "star", "points": 100000, "outer": 10, "fill": "red"},
                                               {"shape": "circle", "radius": 8, "fill": "red", "glow": {"radius": 1e6}},
                                               {"shape": "circle", "radius": 1e30, "fill": "red"},
                                               {"shape": "rect", "size": [8, 8], "fill": "red", "repeat": {"count": 512, "scale": 1000}}]},
        "merged": {"base": "plain", "add": [{"shape": "circle"}]},
        "plain": {"layers": 5}
    })"), "art/x.json");
    std::string error;
    auto wide = book.Resolve("wide", error);
    ASSERT_TRUE(wide);
    SpriteInfo info = art::InfoOf(*wide, "wide");
    EXPECT_EQ(info.width, 2048);
    EXPECT_EQ(info.height, 1);
    auto huge = book.Resolve("huge", error);
    ASSERT_TRUE(huge);
    EXPECT_THROW(art::InfoOf(*huge, "huge"), DataError); // the game logs it and has no such sprite
    auto many = book.Resolve("many", error);
    ASSERT_TRUE(many);
    std::vector<std::string> problems;
    SDL_Surface* s = art::Render(*many, problems);
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
    ASSERT_EQ(problems.size(), 1u); // the circle of radius 1e30
    EXPECT_NE(problems[0].find("out of range"), std::string::npos);
    EXPECT_FALSE(book.Resolve("merged", error)); // "layers" of its base is no list
    EXPECT_NE(error.find("merged"), std::string::npos);
}

TEST_F(DamagedDataTest, MethodArgumentsFromDataStayInRange) {
    EXPECT_EQ(MethodArg::FromJson(Json::parse("1e300")).AsInt(), 0);
    EXPECT_EQ(MethodArg::FromJson(Json::parse("3e9")).AsInt(), 0);
    EXPECT_EQ(MethodArg::FromJson(Json::parse("-7")).AsInt(), -7);
    EXPECT_EQ(MethodArg(2.5e9f).AsInt(), 0);
    EXPECT_EQ(MethodArg(2.5f).AsInt(), 2);
}

TEST_F(DamagedDataTest, RefusedAddressesAreLoggedWithoutTheirCredentials) {
    struct Case {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
        {"ftp://player:hunter2@files.test/save", "ftp://***@files.test/save"},
        {"https://user:pw@host.test:8443/a?b=c", "https://***@host.test:8443/a?b=c"},
        {"player:hunter2@files.test", "***@files.test"},
        {"https://host.test/path@x", "https://host.test/path@x"},
        {"file:///etc/passwd", "file:///etc/passwd"},
        {"gopher://a\nforged line", "gopher://a?forged line"},
    };
    for (const Case& c : cases) EXPECT_EQ(Web::ForLog(c.url), c.logged) << c.url;
    LogCapture log;
    Web::SetTransport([](const WebRequest&) { return WebResponse{}; });
    EXPECT_TRUE(Web::Get("ftp://player:hunter2@files.test/save")->response().networkError);
    Web::SetTransport(nullptr);
    EXPECT_TRUE(log.Has("refused", "ftp://***@files.test/save"));
    EXPECT_FALSE(log.Has("hunter2"));
}
