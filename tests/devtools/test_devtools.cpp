// The developer tools' rules: the overlay's time-scale slider, the setup panel's strict fields,
// the test profile, the wing mirror and the layer setters run over a file, the skin benches, the
// test users and the leaderboard records.
#include "devtools/EditorCommands.h"
#include "devtools/EditorTools.h"
#include "devtools/QXDebugHotkey.h"
#include "devtools/QXDebugSetup.h"
#include "devtools/TestScripts.h"
#include "helpers/EngineTest.h"

#include "hangar/UpgradeWP.h"
#include "state/ItemManager.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/anim/SkeletonAnimation.h"

using namespace engine;

TEST(DebugOverlay, TimeScaleSliderAndItsText) {
    struct Case {
        float value; // on a slider of maximum 100
        float scale;
        const char* text;
    };
    // The slider has two straight halves that meet at normal speed: 0 to 50 covers scale 0 to 1,
    // and 50 to 100 covers 1 to 10. At 75, halfway through the upper half, the scale is 1 + 0.5 *
    // 9 = 5.5.
    const Case cases[] = {{0, 0, "0%"}, {25, 0.5f, "50%"}, {50, 1, "100%"}, {75, 5.5f, "550%"}, {100, 10, "1000%"}};
    for (const Case& c : cases) {
        float scale = QXDebugHotkey::TimeScaleFromSlider(c.value, 100, 10);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.value;
        EXPECT_EQ(QXDebugHotkey::TimeScaleText(scale), c.text) << c.value;
        // The inverse must use the same two halves: 5.5 is 4.5 of the 9 steps above normal, so it
        // gives 50 + 0.5 * 50 = 75.
        EXPECT_FLOAT_EQ(QXDebugHotkey::SliderFromTimeScale(c.scale, 100, 10), c.value) << "and back, " << c.scale;
    }
    // Rounding to the nearest percent would give 33% here.
    EXPECT_EQ(QXDebugHotkey::TimeScaleText(0.333f), "34%") << "rounded up";
}

TEST(DebugSetup, FieldsAreReadStrictlyWithinTheirRange) {
    struct Case {
        const char* text;
        int min, max;
        // Without a value, the text must be refused.
        std::optional<int> value;
    };
    // Both ends of the range count as inside, and blanks around the number are ignored. Signs,
    // exponents and trailing letters are refused, and 99999999999 is refused even where the range
    // reaches the largest int, so overflow must not wrap into a valid number.
    const Case cases[] = {{"12", 1, 68, 12},       {" 68 ", 1, 68, 68},  {"69", 1, 68, {}},       {"0", 1, 68, {}},
                          {"-5", 0, 100, {}},      {"1e3", 0, 9999, {}}, {"12abc", 0, 100, {}},   {"", 0, 100, {}},
                          {"99999999999", 0, 2147483647, {}},           {"+3", 0, 100, {}}};
    for (const Case& c : cases) EXPECT_EQ(QXDebugSetup::ParseNumber(c.text, c.min, c.max), c.value) << "'" << c.text << "'";

    struct Ships {
        const char* text;
        std::optional<std::vector<int>> ships;
    };
    // One bad entry refuses the whole list, and a trailing comma counts as a gap. The {} makes an
    // optional without a value, which is not equal to a list holding no ships.
    const Ships lists[] = {{"1,3,5", std::vector<int>{1, 3, 5}}, {" 1 , 3,5 ", std::vector<int>{1, 3, 5}},
                           {"10", std::vector<int>{10}},        {"0", {}},
                           {"11", {}},                          {"1,,3", {}},
                           {"1,3,", {}},                        {"../1", {}},
                           {"1;3", {}}};
    for (const Ships& c : lists) EXPECT_EQ(QXDebugSetup::ParseShips(c.text), c.ships) << "'" << c.text << "'";
}

// Tests that create scene objects or read Prefs use this fixture; the plain TEST cases call
// functions that need neither.
class DevtoolsTest : public EngineTest {};

TEST_F(DevtoolsTest, TheTestProfileOwnsEveryShipAndTheSkinsEachHas) {
    ItemManager* items = SceneObject::Create("Items")->AddComponent<ItemManager>();
    // Must be set before Cheat, which reads it: level 5 ends up as the last one marked passed, and
    // level 6 gets no key.
    items->testLevel = 5;
    items->Cheat();
    for (int ship = 1; ship <= 10; ++ship) EXPECT_EQ(Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(ship)), 1) << ship;
    // Number of skins per ship, with ship 1 at index 0. Ships 9 and 10 have none. The loop tries
    // four skins for each ship, so it also catches keys that should not exist.
    const int skins[] = {3, 1, 1, 2, 2, 1, 2, 1, 0, 0};
    for (int ship = 1; ship <= 10; ++ship)
        for (int skin = 1; skin <= 4; ++skin)
            EXPECT_EQ(Prefs::HasKey("Skin" + std::to_string(ship) + std::to_string(skin)), skin <= skins[ship - 1])
                << "ship " << ship << " skin " << skin;
    // The first entry fixes the pair type and the others are converted to it. The default of -1
    // tells a missing key from a stored 0.
    for (auto [key, value] : {std::pair{"Level", 100}, {"LevelBossSee", 4}, {"Gold", 10000}, {"TotalCrystal", 100},
                              {"PointVip", 2000}, {"mileStoneWave", 5}, {"PassCampaign5", 3}})
        EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    EXPECT_FALSE(Prefs::HasKey("PassCampaign6"));
}

TEST(EditorTools, TheWingMirror) {
    struct Case {
        Vec3 position;
        float rotation;
        Vec3 scale;
        Vec3 mirroredPosition;
        float mirroredRotation;
        Vec3 mirroredScale;
    };
    // Only x, the rotation and the x scale change sign; y and z stay. The second case starts from
    // a wing that is already flipped, so its x scale of -0.8 turns positive.
    const Case cases[] = {{{1.5f, -0.2f, 0}, 15, {1, 1, 1}, {-1.5f, -0.2f, 0}, -15, {-1, 1, 1}},
                          {{-0.4f, 2, 1}, -30, {-0.8f, 0.5f, 1}, {0.4f, 2, 1}, 30, {0.8f, 0.5f, 1}}};
    for (const Case& c : cases) {
        auto m = QXAttachWingInvert::MirrorOf(c.position, c.rotation, c.scale);
        EXPECT_EQ(m.position, c.mirroredPosition);
        EXPECT_FLOAT_EQ(m.rotation, c.mirroredRotation);
        EXPECT_EQ(m.scale, c.mirroredScale);
    }
}

TEST_F(DevtoolsTest, EditorHelpersRunOverAFileAndWriteBackOnlyWhatTheyChange) {
    // WingL carries the mirror tool and names WingR as its target. The ship itself is turned by
    // 10, which shows whether the tool works with local or world rotation.
    Json doc = Json::parse(R"({
      "name": "Ship", "rotation": 10,
      "children": [
        {"name": "WingL", "position": [1.2, -0.3, 0], "rotation": 20, "scale": [1, 0.9, 1],
         "components": [{"type": "QXAttachWingInvert", "target": {"ref": "WingR"}}]},
        {"name": "WingR", "position": [0, 0, 0]},
        {"name": "Glow", "components": [{"type": "SpriteRenderer", "sprite": "fx_glow"},
                                        {"type": "QXSetRendererLayer", "layerId": "Effects", "layerIndex": 7}]}
      ]})");
    auto result = devtools::ApplyEditorTools(doc, "test ship");
    ASSERT_TRUE(result);
    // The wing mirror and the layer setter.
    EXPECT_EQ(result->tools, 2);
    const Json& right = doc["children"][1];
    // JSON numbers compare exactly as doubles, and -1.2f widened to double differs from -1.2, so
    // the expected values must be written as floats.
    EXPECT_EQ(right["position"], Json::array({-1.2f, -0.3f, 0.0f}));
    // 10 from the ship plus 20 from WingL makes 30, mirrored to -30. Using the local rotation
    // alone would give -20.
    EXPECT_FLOAT_EQ(right["rotation"].get<float>(), -30) << "the wing's world rotation, mirrored";
    EXPECT_EQ(right["scale"], Json::array({-1.0f, 0.9f, 1.0f}));
    // The renderer is component 0; the setter beside it, component 1, supplies its layer and
    // order.
    const Json& glow = doc["children"][2]["components"][0];
    EXPECT_EQ(glow["sortingLayerName"], "Effects");
    EXPECT_EQ(glow["sortingOrder"], 7);
    EXPECT_EQ(glow["sprite"], "fx_glow");
    EXPECT_FALSE(glow.contains("color")) << "fields the helpers leave alone are not written";
    // Repeating is harmless because WingR is computed from WingL, which the tool leaves as it is,
    // and not from its own last position.
    auto again = devtools::ApplyEditorTools(doc, "test ship");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->changes, 0) << "a second run changes nothing";
}

TEST_F(DevtoolsTest, TheShipBenchFindsTheSkeletonOfEachSkin) {
    struct Case {
        int skin, asset;
    };
    // Skins up to 12 share skeleton 0; the later groups are tried at their edges, such as 18 and
    // 20 for skeleton 5. Skin 31, past the last group, falls back to 0.
    const Case cases[] = {{1, 0},  {2, 0},  {12, 0}, {13, 1}, {14, 2}, {15, 3}, {16, 4}, {17, 4},
                          {18, 5}, {20, 5}, {21, 6}, {23, 6}, {24, 7}, {26, 7}, {27, 8}, {30, 8}, {31, 0}};
    for (const Case& c : cases) EXPECT_EQ(AnimationTest::AssetForSkin(c.skin), c.asset) << c.skin;
    // Apart from skin 2, these are the first skins of the nine skeletons.
    EXPECT_EQ(AnimationTest::KeySkins(), (std::vector<int>{1, 2, 13, 14, 15, 16, 18, 21, 24, 27}));
}

TEST_F(DevtoolsTest, TheBodyBenchStepsTheSkinOfTheSameSkeleton) {
    Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    SceneObject* go = SceneObject::Create("Bench");
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = "ship1";
    auto* bench = go->AddComponent<AnimationDragonTest>();
    bench->skeletonAnimation = skeleton;
    bench->skeletonDataAssets = {"ship1", "ship2"};
    struct Step {
        int key;
        const char* data;
        int skinCount;
    };
    // The order matters, since each step builds on the one before. Repeating a key moves to the
    // next skin and wraps from 4 to 1; another key loads its own skeleton and starts again at skin
    // 1. The first press already gives 2 because ship1 is showing.
    const Step steps[] = {{0, "ship1", 2}, {0, "ship1", 3}, {0, "ship1", 4}, {0, "ship1", 1}, {1, "ship2", 1}, {1, "ship2", 2}};
    for (const Step& s : steps) {
        bench->OnChangeSkin(s.key);
        EXPECT_EQ(skeleton->skeletonData, s.data);
        EXPECT_EQ(bench->skinCount, s.skinCount);
        EXPECT_EQ(skeleton->SkinName(), "body " + std::to_string(s.skinCount));
    }
}

TEST_F(DevtoolsTest, TestUsersStayWithinTheirRanges) {
    // The fixed seed makes all 500 draws repeatable, so a value out of range fails on every run.
    Random::InitState(3);
    TestPVPRanking* ranking = SceneObject::Create("Ranking")->AddComponent<TestPVPRanking>();
    for (int draw = 0; draw < 500; ++draw) {
        ranking->ClickAddUser();
        const PvPRankUser& u = ranking->pvpRankUser;
        ASSERT_GE(u.pvpPoint, 10);
        ASSERT_LE(u.pvpPoint, 999);
        ASSERT_GE(u.stars, 1);
        ASSERT_LE(u.stars, 3);
        ASSERT_GE(static_cast<int>(u.badge), 0);
        ASSERT_LE(static_cast<int>(u.badge), 5);
        ASSERT_EQ(u.id.rfind("DJSndfh", 0), 0u);
        ASSERT_TRUE(u.userId.empty());
    }
}

TEST(LeaderboardRequests, TypesAndTheJsonRoundTrip) {
    using namespace BallClient;
    EXPECT_EQ(PushLeaderboardRequest().type, BallRequestType::PUSH_LEADERBOARD);
    EXPECT_EQ(PushLeaderboardRequest(UserScore{"a", "b", 1, 2}).type, BallRequestType::PUSH_LEADERBOARD);
    EXPECT_EQ(ReadLeaderboardRequest().type, BallRequestType::READ_LEADERBOARD);
    EXPECT_EQ(ReadLeaderboardRequest("me", 10).type, BallRequestType::READ_LEADERBOARD);
    EXPECT_EQ(ReadLeaderboardResponse().status, 0);

    // The quotes in the name must survive being written as text and parsed again, which is why the
    // request goes through dump and parse.
    PushLeaderboardRequest push(UserScore{"u1", "Pilot \"Ace\"", 12, 3400});
    auto pushBack = PushLeaderboardRequestFromJson(nlohmann::json::parse(ToJson(push).dump()));
    ASSERT_TRUE(pushBack);
    EXPECT_EQ(pushBack->score, push.score);
    ReadLeaderboardResponse page;
    page.status = 1;
    page.rank = "17";
    page.records = {{"u1", "A", 3, 10}, {"u2", "B", 4, 20}};
    auto pageBack = ReadLeaderboardResponseFromJson(nlohmann::json::parse(ToJson(page).dump()));
    ASSERT_TRUE(pageBack);
    EXPECT_EQ(pageBack->records, page.records);
    EXPECT_EQ(pageBack->rank, "17");
    auto readBack = ReadLeaderboardRequestFromJson(ToJson(ReadLeaderboardRequest("me", 25)));
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack->id, "me");
    EXPECT_EQ(readBack->size, 25);

    // Refused in turn: another request's type, a level given as text, a point value too large for
    // a 32-bit int, a missing score, and an array in place of an object.
    for (const char* bad : {R"({"type": 3, "score": {"id": "u", "name": "n", "level": 1, "point": 2}})",
                            R"({"type": 2, "score": {"id": "u", "name": "n", "level": "1", "point": 2}})",
                            R"({"type": 2, "score": {"id": "u", "name": "n", "level": 1, "point": 9999999999}})",
                            R"({"type": 2})", R"([])"})
        EXPECT_FALSE(PushLeaderboardRequestFromJson(nlohmann::json::parse(bad))) << bad;
    // One record without its fields refuses the whole page; it is not dropped from the list.
    EXPECT_FALSE(ReadLeaderboardResponseFromJson(nlohmann::json::parse(R"({"status": 0, "rank": "1", "records": [{}]})")));
}
