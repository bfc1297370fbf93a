// Every boss template the game ships loads without a fault, comes alive headless, and its animator
// has the states its phases need; the boss tool writes the same files again.
#include "../battle/ShipTest.h"

#include "battle/VlyBullet.h"
#include "bosses/framework/QXAnimEvent.h"
#include "bosses/framework/QXBossController.h"
#include "tools/bossgen/BossGen.h"

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Feeds both the parametrised suite and the check of the boss tool's output, so a template missing
// from this list is covered by neither.
std::vector<std::string> BossTemplates() {
    std::vector<std::string> names;
    // 35 levels (4, 8, ... 140) at 3 difficulties give 105 names, from LevelBoss4-1 to
    // LevelBoss140-3.
    for (int L = 4; L <= 140; L += 4)
        for (int d = 1; d <= 3; ++d) names.push_back("DataBossCampaign/LevelBoss" + std::to_string(L) + "-" + std::to_string(d));
    names.push_back("DataBossCampaign/LevelBossTutorial");
    // The one name without the DataBossCampaign/ prefix. The tool check tells it apart by that
    // prefix alone.
    names.push_back("Level4-10");
    return names;
}

// Adds a log sink of its own to the ship fixture for the length of one test, so that a fault which
// is only logged still fails the test through Errors().
class BossTemplate : public ShipTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        // Keeps the last 64 messages. With more than that the oldest are dropped, and
        // Errors().front() is then the oldest one kept, not the first one logged.
        errors_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        // Warnings and lower levels do not reach the buffer, so they never fail a test.
        errors_->set_level(spdlog::level::err);
        errors_->set_pattern("%v");
        // Joined after the base SetUp, so whatever that logs is not counted against the template.
        Log::Get().sinks().push_back(errors_);
    }
    void TearDown() override {
        auto& sinks = Log::Get().sinks();
        // Erases by pointer, which leaves the logger's other sinks in place. Without this each
        // test would leave one more sink behind, as the logger outlives the fixture.
        sinks.erase(std::remove(sinks.begin(), sinks.end(), errors_), sinks.end());
        ShipTest::TearDown();
    }
    std::vector<std::string> Errors() { return errors_->last_formatted(); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> errors_;
};

} // namespace

TEST_P(BossTemplate, LoadsAndComesAlive) {
    const Template* tmpl = Resources::LoadTemplate(GetParam());
    ASSERT_NE(tmpl, nullptr);
    MakeShip({0, -4.6f, 0}, true);
    SceneObject* wave = Instantiate(tmpl, Vec3{0, 0, 0}, 0, nullptr);
    ASSERT_NE(wave, nullptr);
    QXBossController* boss = wave->GetComponentInChildren<QXBossController>(true);
    ASSERT_NE(boss, nullptr);
    Seconds(5);
    // The streamed part runs only when the check fails, so front() is not called on an empty list
    // here.
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // There are always three slots, and a boss with fewer phases leaves the later ones empty. This
    // must be an ASSERT because slot 0 is indexed right after it.
    ASSERT_EQ(boss->phaseObjects.size(), 3u);
    EXPECT_FALSE(boss->phaseObjects[0].empty());
    float sum = 0;
    int phases = 0;
    for (const auto& phase : boss->phaseObjects) {
        // Phases fill the slots from the front, so the first empty slot ends the count. Parts
        // behind a gap would be missing from the sum that is compared with the boss's health.
        if (phase.empty()) break;
        ++phases;
        for (const auto& part : phase) {
            ASSERT_TRUE(part) << "every part of a phase is there";
            EXPECT_GT(part->hp, 0) << part->name();
            EXPECT_EQ(part->parentModule.Get(), boss) << part->name();
            sum += part->hp;
        }
    }
    EXPECT_GE(phases, 2) << "a boss fights in two phases at least";
    // Both sides are read at the same moment, after five seconds of play. The margin of 1 allows
    // for rounding in the float sum.
    EXPECT_NEAR(boss->hp, sum, 1) << "the boss's health is the sum of its parts";
    EXPECT_GT(boss->transform()->position().y, 1) << "it flew in to its place";
    EXPECT_LT(boss->transform()->position().y, 5);

    Animator* anim = boss->anim.Get();
    ASSERT_NE(anim, nullptr);
    const AnimatorController* ctrl = anim->Controller();
    ASSERT_NE(ctrl, nullptr) << "its animator controller loads";
    EXPECT_TRUE(anim->HasParameter("phase"));
    // States are found by name: a phase 0 with three shots needs P0_S0, P0_S1 and P0_S2. The two
    // jump states are needed in each phase that has parts, the last one included.
    for (int p = 0; p < phases; ++p) {
        std::string P = "P" + std::to_string(p);
        for (int k = 0; k < boss->phaseShots[p]; ++k) EXPECT_GE(ctrl->FindState(P + "_S" + std::to_string(k)), 0) << P << " shot " << k;
        EXPECT_GE(ctrl->FindState(P + "_JumpPre"), 0);
        EXPECT_GE(ctrl->FindState(P + "_Jump"), 0);
    }
    std::string clip = boss->currentClipName();
    // Stops the test on an empty name, before clip[0] is read.
    ASSERT_GE(clip.size(), 2u);
    EXPECT_EQ(clip[0], 'P') << clip;
    // "_Jump" also matches "_JumpPre", so the run-up to a jump counts as well.
    EXPECT_TRUE(clip.find("_S") != std::string::npos || clip.find("_Jump") != std::string::npos)
        << "after its entry the boss is at its shots or a jump: " << clip;

    QXAnimEvent* events = boss->animEvent.Get();
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(events->dicBaseShots.empty());
    // Bullets are counted eleven seconds after the wave was made, five from above and six here.
    Seconds(6);
    EXPECT_GT(VlyBullet::MovingCount(), 0) << "and it fires";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The phases are fought in turn: the fall of a phase's parts brings the next one out with the boss
// still alive, and only the fall of the last one destroys it.
TEST_P(BossTemplate, FightsEveryPhaseBeforeItDies) {
    const Template* tmpl = Resources::LoadTemplate(GetParam());
    ASSERT_NE(tmpl, nullptr);
    // A ship that does not fire: the test alone brings the parts down.
    MakeShip({0, -4.6f, 0});
    SceneObject* wave = Instantiate(tmpl, Vec3{0, 0, 0}, 0, nullptr);
    ASSERT_NE(wave, nullptr);
    // Held as a Ref and not as a raw pointer because this test destroys the boss. The Ref is
    // tested again after each kill, before the boss is read through it.
    Ref<QXBossController> boss = wave->GetComponentInChildren<QXBossController>(true);
    ASSERT_TRUE(boss);
    Seconds(4);
    // Counts the filled slots from the front. The size is tested first, so a boss that uses all
    // three slots does not index a fourth.
    int phases = 0;
    while (phases < static_cast<int>(boss->phaseObjects.size()) && !boss->phaseObjects[phases].empty()) ++phases;
    for (int p = 0; p < phases; ++p) {
        SCOPED_TRACE("phase " + std::to_string(p));
        // KillCurrentPhase takes no phase number, so the loop has to be in step with the boss
        // before each kill. A skipped phase shows up here.
        ASSERT_EQ(boss->currentPhase, p);
        for (const auto& part : boss->phaseObjects[p]) EXPECT_TRUE(part->object()->activeInHierarchy()) << part->name() << " is out";
        boss->KillCurrentPhase();
        if (p + 1 < phases) {
            ASSERT_TRUE(boss && !boss->isDead) << "the boss died with phase " << p << ", before phase " << p + 1 << " was fought";
            EXPECT_GT(boss->hp, 0);
            // Gives the next phase time to come out before the top of the loop checks its number
            // and its parts. No time runs after the last kill, so the boss's end is read at once.
            Seconds(1);
        }
    }
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->isDead) << "the fall of the last phase destroys the boss";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Test names may hold only letters, digits and underscores, so DataBossCampaign/LevelBoss4-1
// becomes DataBossCampaign_LevelBoss4_1. The cast to unsigned char is needed because isalnum is
// undefined for negative values.
INSTANTIATE_TEST_SUITE_P(AllBosses, BossTemplate, ::testing::ValuesIn(BossTemplates()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// Checks in two directions: each campaign template must be among the tool's outputs, and each
// output must match its file on disk. A change to the description or the tool therefore fails here
// until the files are written again.
TEST(BossTool, WritesTheFilesThatAreCheckedIn) {
    bossgen::Json description;
    std::string error;
    ASSERT_TRUE(bossgen::ReadDescription(NR_SOURCE_DIR "/tools/bossgen/bosses.json", description, error)) << error;
    std::vector<bossgen::Output> files;
    ASSERT_TRUE(bossgen::Build(description, NR_SOURCE_DIR "/resources", files, error)) << error;
    std::set<std::string> written;
    for (const bossgen::Output& f : files) written.insert(f.path);
    for (const std::string& name : BossTemplates()) {
        // The levels' boss waves that bring these bosses in are the level tool's.
        if (name.rfind("DataBossCampaign/", 0) != 0) continue;
        std::string path = "templates/" + name + ".json";
        EXPECT_TRUE(written.count(path)) << "the tool makes " << path;
    }
    for (const bossgen::Output& f : files) {
        // Binary mode keeps line endings as they are on disk, so the comparison is byte for byte.
        std::ifstream file(std::string(NR_SOURCE_DIR "/resources/") + f.path, std::ios::binary);
        ASSERT_TRUE(file) << f.path << " is not checked in";
        std::stringstream text;
        text << file.rdbuf();
        // An EXPECT, so one run lists all the files that differ, while a file that cannot be
        // opened ends the test at once.
        EXPECT_EQ(text.str(), bossgen::FileText(f.content)) << f.path << " differs from what the tool writes";
    }
}

// A bad description builds nothing and says why. Every phase of a boss must be reached and fought
// through, and its last must be able to end: there the tool names the design, the tier and what is
// wrong.
TEST(BossTool, RefusesABadDescription) {
    std::ifstream in(NR_SOURCE_DIR "/tools/bossgen/bosses.json");
    bossgen::Json description = bossgen::Json::parse(in);
    struct Case {
        const char* what;
        std::function<void(bossgen::Json&)> spoil;
        // Text the error must contain. Left empty it matches any error, since find("") returns 0,
        // and the case then asks only for a refusal with some message.
        const char* says = "";
    };
    // The explicit reference return type matters: with a plain auto return the lambda would hand
    // back a copy, and the cases would spoil that instead of the description.
    auto part = [](bossgen::Json& d, const char* design, int i) -> bossgen::Json& { return d["designs"][design]["parts"][i]; };
    for (const Case& c : std::vector<Case>{
             {"a short campaign", [](bossgen::Json& d) { d["campaign"].erase(0); }},
             {"an unknown design", [](bossgen::Json& d) { d["campaign"][0]["design"] = "Nobody"; }},
             {"a boss without health", [](bossgen::Json& d) { d["campaign"][16]["hp"] = 0; }},
             {"a boss's health factor in words", [](bossgen::Json& d) { d["campaign"][16]["hp"] = "half"; }},
             {"an unknown gun", [](bossgen::Json& d) { d["designs"]["Fortress"]["parts"][0]["gun"] = "none"; }},
             {"a fourth phase", [](bossgen::Json& d) {
                  // Adds copies of phase 0 until there are four, one more than the three slots a
                  // boss controller has.
                  bossgen::Json& phases = d["designs"]["Fortress"]["phases"];
                  while (phases.size() < 4) phases.push_back(phases[0]);
              }},
             {"an event past its shot", [](bossgen::Json& d) { d["designs"]["Fortress"]["phases"][0][0]["ev"].push_back({99, "fire", "TurretL"}); }},
             {"a tier playing more laser steps than there are", [](bossgen::Json& d) { d["designs"]["LaserGrid"]["lasers"][0]["stepsByTier"] = {1, 9}; }},
             {"a tier playing no laser step", [](bossgen::Json& d) { d["designs"]["LaserGrid"]["lasers"][0]["stepsByTier"] = 0; }},
             {"a critical flag in words", [](bossgen::Json& d) { d["designs"]["Guardian"]["parts"][2]["critical"] = "yes"; }},
             // The eye dies with phase 1, so the heart of the third phase would never fight.
             {"a critical part before the last phase", [&](bossgen::Json& d) { part(d, "VoidCaster", 4)["critical"] = true; },
              "VoidCaster at tier 3: the critical Eye in phase 1 ends the boss before phase 2 is fought"},
             {"a part in a phase without shots", [&](bossgen::Json& d) { part(d, "Fortress", 7)["phase"] = 2; },
              "Fortress at tier 3: CrownL is in phase 2, which is never reached: phase 2 has no shots"},
             {"a phase after one without parts",
              [&](bossgen::Json& d) {
                  // Holds parts 4 and 5 back to tier 4, which leaves phase 1 empty at tier 3 while
                  // VoidHeart still stands in phase 2.
                  for (int i : {4, 5}) part(d, "VoidCaster", i)["tier"] = 4;
                  part(d, "VoidCaster", 0)["critical"] = {true, true, true, false};
              },
              "VoidCaster at tier 3: VoidHeart is in phase 2, which is never reached: phase 1 has no part"},
             {"a part that takes no damage", [&](bossgen::Json& d) { part(d, "Guardian", 0)["dmgRecv"] = 0; },
              "Guardian at tier 1: TurretL cannot be destroyed, so phase 0 never ends"},
             {"a part without health", [&](bossgen::Json& d) { part(d, "Guardian", 1)["share"] = 0; },
              "Guardian at tier 1: TurretR cannot be destroyed"},
             {"a phase that fires nothing", [](bossgen::Json& d) { d["designs"]["Guardian"]["phases"][1] = {{{"len", 2}, {"ev", {{0.2, "shake"}}}}}; },
              "Guardian at tier 1: phase 1 fires no gun of its own parts"},
             {"a phase firing only the guns of an earlier one",
              [](bossgen::Json& d) { d["designs"]["Guardian"]["phases"][1] = {{{"len", 2}, {"ev", {{0.2, "fire", "TurretL"}}}}}; },
              "Guardian at tier 1: phase 1 fires no gun of its own parts"},
             {"a last phase that cannot end", [&](bossgen::Json& d) { part(d, "Guardian", 2)["critical"] = false; },
              "Guardian at tier 1: its last phase, phase 1, has no critical part"}}) {
        // Each case spoils a fresh copy, so the faults do not add up and the error belongs to this
        // case.
        bossgen::Json spoilt = description;
        c.spoil(spoilt);
        std::vector<bossgen::Output> files;
        std::string error;
        EXPECT_FALSE(bossgen::Build(spoilt, NR_SOURCE_DIR "/resources", files, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

namespace {

// The health a built boss's controller gives it.
double ControllerHp(const bossgen::Json& node) {
    // Searches depth first. A result of 0 means nothing was found in that branch and the search
    // goes on with the next child, so a controller with no health looks the same as no controller.
    if (node.is_object()) {
        if (node.value("type", std::string()) == "QXBossController") return node.value("hp", 0.0);
        for (const auto& [key, child] : node.items())
            if (double hp = ControllerHp(child); hp > 0) return hp;
    } else if (node.is_array()) {
        for (const auto& child : node)
            if (double hp = ControllerHp(child); hp > 0) return hp;
    }
    return 0;
}

// The boss number counts from 1. A failed build is reported without stopping, and if it leaves the
// JSON null the result is 0.
double BossHp(const bossgen::Json& description, int number, int difficulty) {
    bossgen::Json boss, controller;
    std::string error;
    EXPECT_TRUE(bossgen::BuildCampaignBoss(description, number, difficulty, boss, controller, error)) << error;
    return ControllerHp(boss);
}

} // namespace

// A boss's own health factor scales that boss alone, at every difficulty.
TEST(BossTool, ABossOwnHealthFactorScalesThatBossAlone) {
    std::ifstream in(NR_SOURCE_DIR "/tools/bossgen/bosses.json");
    bossgen::Json plain = bossgen::Json::parse(in);
    // Clears all the factors first. If boss 10 already had one, setting 0.5 would replace it and
    // the result would not be half of the plain health.
    for (bossgen::Json& e : plain["campaign"]) e.erase("hp");
    bossgen::Json halved = plain;
    // Index 9 is boss number 10, so bosses 9 and 11 below are its direct neighbours.
    halved["campaign"][9]["hp"] = 0.5;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        double before = BossHp(plain, 10, difficulty);
        ASSERT_GT(before, 0) << difficulty;
        // The margin is one percent of the full health: from 1000, anything between 490 and 510
        // passes. The neighbours must match exactly, since nothing in their entries changed.
        EXPECT_NEAR(BossHp(halved, 10, difficulty), before / 2, 0.01 * before) << difficulty;
        EXPECT_EQ(BossHp(halved, 9, difficulty), BossHp(plain, 9, difficulty)) << difficulty;
        EXPECT_EQ(BossHp(halved, 11, difficulty), BossHp(plain, 11, difficulty)) << difficulty;
    }
}
