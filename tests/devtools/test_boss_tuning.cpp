// The boss tuning overlay on the framework's small boss (two arms and a core): the health-share
// redistribution with locks and pairs, the slider ranges the locks leave, and the export.
#include "bosses/BossRig.h"

#include "devtools/Install.h"
#include "devtools/QXBossEditInfo.h"
#include "helpers/ScratchDir.h"

#include "engine/ContentFolders.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace engine;

namespace {

// Panel and Share use the index order of the rig: 0 and 1 are the arms, 2 is the core.
class BossTuning : public EngineTest {
protected:
    bosstest::Rig rig;
    QXBossEdit_BossInfo* overlay = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The overlay's panels are built from content in this folder, so it has to be registered
        // before an overlay is created.
        ContentFolders::Add(DevtoolsContentDir());
        GameManager::state = GameManager::State::Playing;
    }
    // The boss with these shares (arms and core), its arms paired when asked, and the overlay over it.
    void Open(float armL, float armR, float core, bool pairArms = false) {
        // Shares and pairs are written before the overlay exists, because it takes them from the
        // modules when it builds its panels in the first frame.
        rig = bosstest::Build(bosstest::BossNode());
        rig.armL->parentHealthShare = armL;
        rig.armR->parentHealthShare = armR;
        rig.core->parentHealthShare = core;
        if (pairArms) {
            // The pair is entered on both arms, so that a change to either one reaches the other.
            rig.armL->pairedModules = {rig.armR};
            rig.armR->pairedModules = {rig.armL};
        }
        overlay = SceneObject::Create("Tuning")->AddComponent<QXBossEdit_BossInfo>();
        overlay->boss = rig.boss;
        Frames(1);
        ASSERT_EQ(overlay->moduleInfos.size(), 3u);
    }
    QXBossEdit_ModuleInfo* Panel(int i) const { return overlay->moduleInfos[static_cast<size_t>(i)].Get(); }
    float Share(int i) const { return Panel(i)->module->parentHealthShare; }
};

} // namespace

TEST_F(BossTuning, ASharesChangeIsTakenFromTheFreeModulesInProportion) {
    struct Case {
        const char* name;
        float shares[3];
        bool pairArms;
        int locked; // -1: none
        int moved;
        float to;
        float expected[3];
    };
    // The shares add up to 1 in each row. With the core locked at 0.2 and one arm at 0.6, the
    // other arm gets the 0.2 left over. A paired arm at 0.35 takes 0.7 with its twin and leaves
    // 0.3 for the core. The 0.99 is cut to 0.98, since the two arms keep 0.01 each.
    const Case cases[] = {
        {"three equal modules, one raised to a half", {1 / 3.f, 1 / 3.f, 1 / 3.f}, false, -1, 0, 0.5f, {0.5f, 0.25f, 0.25f}},
        {"a locked module keeps its share", {0.5f, 0.3f, 0.2f}, false, 2, 0, 0.6f, {0.6f, 0.2f, 0.2f}},
        {"the free ones keep their proportions", {0.2f, 0.2f, 0.6f}, false, -1, 2, 0.4f, {0.3f, 0.3f, 0.4f}},
        {"a paired twin follows", {0.3f, 0.3f, 0.4f}, true, -1, 0, 0.35f, {0.35f, 0.35f, 0.3f}},
        {"shares stay within the smallest and the largest", {0.1f, 0.1f, 0.8f}, false, -1, 2, 0.99f, {0.01f, 0.01f, 0.98f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineContext::Restart();
        // The framework runs SetUp once per test. After a restart it is called again by hand, so
        // that each row has its content folder and game state.
        SetUp();
        Open(c.shares[0], c.shares[1], c.shares[2], c.pairArms);
        // The lock has to be in place before the move, or the module would give up part of its
        // share.
        if (c.locked >= 0) Panel(c.locked)->OnToggleLock(true);
        float bossMax = rig.boss->maxHp;
        Panel(c.moved)->OnSliderHPChange(c.to);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(Share(i), c.expected[i], 1e-5) << "module " << i;
            // The new share must also reach the module's hit points, measured against the boss's
            // maximum.
            EXPECT_NEAR(Panel(i)->module->maxHp, c.expected[i] * bossMax, 1e-2) << "module " << i;
        }
    }
}

TEST_F(BossTuning, HitPointsKeepTheirFractionWhenAShareChanges) {
    Open(0.5f, 0.3f, 0.2f);
    QXBaseModule* arm = Panel(1)->module.Get();
    arm->hp = arm->maxHp / 2;
    Panel(0)->OnSliderHPChange(0.6f);
    // The arm's share falls from 0.3 to 0.24, so its maximum shrinks. Half of the new maximum is
    // expected, not the old number of points.
    EXPECT_NEAR(arm->hp, arm->maxHp / 2, 1e-2);
}

TEST_F(BossTuning, ASliderOutsideItsRangeIsWrittenBack) {
    Open(0.4f, 0.3f, 0.3f);
    Slider* slider = Panel(0)->sliderHP.Get();
    ASSERT_NE(slider, nullptr) << "the module panel template has its share slider";
    // Set through the slider and not the panel, so this covers the path of a drag: 0.001 is raised
    // to the smallest share, and the slider shows the corrected value as well.
    slider->SetValue(0.001f);
    EXPECT_FLOAT_EQ(slider->value, 0.01f);
    EXPECT_FLOAT_EQ(Share(0), 0.01f);
}

TEST_F(BossTuning, LocksLeaveTheSlidersTheRoomThatIsLeft) {
    Open(0.5f, 0.3f, 0.2f);
    // The largest share leaves 0.01 for each of the two other modules.
    EXPECT_FLOAT_EQ(overlay->maxDistH, 0.98f);
    // One module locked: two free units, whose sliders may take what the lock leaves.
    Panel(2)->OnToggleLock(true);
    EXPECT_FALSE(Panel(2)->IsUsable());
    EXPECT_TRUE(Panel(0)->IsUsable());
    // The locked core holds 0.19 more than the minimum, and that is missing from the top: 0.98 -
    // 0.19 = 0.79. The other arm still has its 0.01.
    EXPECT_NEAR(Panel(0)->maxHP, 0.98f - (0.2f - 0.01f), 1e-5);
    // Two locked: one free unit is nothing to share with, so nothing can move.
    Panel(1)->OnToggleLock(true);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Panel(i)->IsUsable()) << "module " << i;
    Panel(1)->OnToggleLock(false);
    EXPECT_TRUE(Panel(1)->IsUsable());
}

TEST_F(BossTuning, PairedModulesLockTogetherAndCountAsOneUnit) {
    Open(0.3f, 0.3f, 0.4f, true);
    EXPECT_FLOAT_EQ(Panel(0)->maxHP, 0.98f) << "the slider's top is the largest share over one pair";
    Panel(0)->OnToggleLock(true);
    EXPECT_TRUE(Panel(1)->locked) << "the twin locks with it";
    EXPECT_FALSE(Panel(2)->IsUsable()) << "the core alone is one unit: nothing to share with";
    Panel(0)->OnToggleLock(false);
    EXPECT_FALSE(Panel(1)->locked);
    EXPECT_TRUE(Panel(2)->IsUsable());
    // The lock changes have made the range be worked out anew. The core keeps 0.01 and the two
    // arms split the remaining 0.99, so each may reach 0.495.
    EXPECT_NEAR(Panel(0)->maxHP, (0.98f + 0.01f) / 2, 1e-5);
}

TEST_F(BossTuning, TheExportNamesEveryModuleByItsPath) {
    Open(0.5f, 0.3f, 0.2f);
    overlay->OnSliderHPChange(1.5f);
    overlay->OnSliderAnimChange(1.2f);
    Panel(0)->OnSliderHPChange(0.6f);
    // Set before the export, so that the file lands in a scratch folder.
    overlay->exportDir = ScratchDir("tuning").string();
    auto* field = SceneObject::Create("Export")->AddComponent<engine::InputField>();
    overlay->ifExport = field;
    overlay->OnExport();
    auto exported = nlohmann::json::parse(field->text);
    EXPECT_FLOAT_EQ(exported["hp"].get<float>(), 1.5f);
    EXPECT_FLOAT_EQ(exported["anim"].get<float>(), 1.2f);
    EXPECT_FLOAT_EQ(exported["bullet"].get<float>(), 1.0f);
    // The module entry holds the share alone; the boss's factor of 1.5 is not multiplied in.
    EXPECT_NEAR(exported["modules"]["Boss/ArmL"]["hp"].get<float>(), 0.6f, 1e-6);
    // Raising the arm to 0.6 leaves 0.4 for shares of 0.3 and 0.2, so the core gets 0.16.
    EXPECT_NEAR(exported["modules"]["Boss/Core"]["hp"].get<float>(), 0.16f, 1e-6);
    std::ifstream file(overlay->ExportPath());
    EXPECT_EQ(nlohmann::json::parse(file), exported) << "the file under the save folder holds the same";
}
