// A developer run of the real game, headless: the setup panel of the developer start scene writes
// its values and leads to the start-up scene with the overlay kept; the overlay's boss launcher
// starts the chosen boss, whose tuning overlay exports what the boss tool reads back.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/Player.h"
#include "bosses/framework/QXBaseModule.h"
#include "bosses/framework/QXBossController.h"
#include "devtools/Install.h"
#include "devtools/QXBossEditInfo.h"
#include "devtools/QXDebugHotkey.h"
#include "devtools/QXDebugSetup.h"
#include "hangar/UpgradeWP.h"
#include "state/ItemManager.h"
#include "helpers/ScratchDir.h"
#include "tools/bossgen/BossGen.h"
#include "tools/bossgen/BossModel.h"

#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

using namespace engine;

namespace {

// Reads the name anew on each call, so a condition given to RunUntil notices the frame in which
// the scene changes.
std::string SceneName() { return SceneLoader::Instance().ActiveScene().name(); }

// The LevelRun constructor runs first: it resets the clock, opens an in-memory Prefs store and
// runs the start-up hooks. The development flag is set after that.
struct DeveloperRun : e2e::LevelRun {
    DeveloperRun() : LevelRun(NR_SOURCE_DIR "/resources") { Device::SetDevelopmentRun(true); }
    // Loads the scene, lets one frame pass and then looks the panel up. ASSERT_TRUE needs a void
    // function, so a failed load is only recorded here and callers must check the pointer for
    // null.
    QXDebugSetup* OpenSetup() {
        EXPECT_TRUE(SceneLoader::Instance().LoadNow(DEVELOPER_START_SCENE));
        Step();
        return FindComponent<QXDebugSetup>();
    }
    // The pointer to member lets a table of cases name the field to fill in.
    static void Type(QXDebugSetup* setup, Ref<InputField> QXDebugSetup::*field, const std::string& text) {
        (setup->*field)->SetText(text);
    }
    // A missing path ends only this helper; the calling test records the failure and carries on.
    static void Press(const std::string& path) {
        SceneObject* go = World::Instance().FindByPath(path, true);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<Button>()->Press();
    }
};

} // namespace

TEST(DeveloperRun, TheSetupPanelWritesItsValuesAndLeadsToTheStartUpScene) {
    DeveloperRun run;
    // Ship 2 is owned before the panel opens and is left out of the list typed below, so the loop
    // after the save shows that saving adds ships and takes none away.
    Prefs::SetInt(UpgradeWP::GetSpaceShipPrefs(2), 1);
    QXDebugSetup* setup = run.OpenSetup();
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(QXDebugHotkey::instance.Get(), nullptr) << "the overlay comes with the start scene";
    EXPECT_EQ(setup->txtOutput->text, "SAVED");

    DeveloperRun::Type(setup, &QXDebugSetup::ifGold, "123456");
    DeveloperRun::Type(setup, &QXDebugSetup::ifLevelUnlock, "30");
    DeveloperRun::Type(setup, &QXDebugSetup::ifGunUnlocks, "1, 3,5");
    EXPECT_EQ(setup->txtOutput->text, "NOT SAVED");
    DeveloperRun::Press("Canvas/Panel/Play");
    EXPECT_TRUE(setup->warning->activeSelf()) << "leaving with unsaved edits warns";
    DeveloperRun::Press("Canvas/Warning/Close");
    DeveloperRun::Press("Canvas/Panel/Save");
    EXPECT_EQ(setup->txtOutput->text, "SAVED");
    EXPECT_EQ(Prefs::GetInt("Gold"), 123456);
    EXPECT_EQ(Prefs::GetInt("Level"), 30);
    for (int ship = 1; ship <= 10; ++ship)
        EXPECT_EQ(Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(ship)) == 1, ship == 1 || ship == 2 || ship == 3 || ship == 5) << ship;

    DeveloperRun::Press("Canvas/Panel/Play");
    ASSERT_TRUE(run.RunUntil([] { return SceneName() != DEVELOPER_START_SCENE; }, 5));
    EXPECT_EQ(SceneName(), "LoadStart");
    EXPECT_NE(QXDebugHotkey::instance.Get(), nullptr) << "the overlay stays for the run";
}

TEST(DeveloperRun, BadFieldsAreShownAndNothingIsStored) {
    // Ships 11 and 0 lie outside 1 to 10, "2,,3" has a gap, "lots" is no number, and 5000000000
    // does not fit a 32-bit int.
    const std::pair<Ref<InputField> QXDebugSetup::*, const char*> cases[] = {
        {&QXDebugSetup::ifGunUnlocks, "1,11"}, {&QXDebugSetup::ifGunUnlocks, "0"},   {&QXDebugSetup::ifGunUnlocks, "2,,3"},
        {&QXDebugSetup::ifLevelUnlock, "69"},  {&QXDebugSetup::ifGold, "lots"},      {&QXDebugSetup::ifEventLevel, "21"},
        {&QXDebugSetup::ifBossUnlock, "-4"},   {&QXDebugSetup::ifCrystal, "5000000000"}};
    for (const auto& [field, text] : cases) {
        DeveloperRun run;
        QXDebugSetup* setup = run.OpenSetup();
        ASSERT_NE(setup, nullptr);
        // A good gold value stands beside the bad field, so a save that stored the good fields and
        // skipped the bad one would show in the dump. In the "lots" case the next line overwrites
        // it.
        DeveloperRun::Type(setup, &QXDebugSetup::ifGold, "777");
        DeveloperRun::Type(setup, field, text);
        auto before = Prefs::Dump();
        setup->OnSave();
        EXPECT_EQ(Prefs::Dump(), before) << text;
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // the text begins with BAD.
        EXPECT_EQ(setup->txtOutput->text.rfind("BAD", 0), 0u) << text << ": " << setup->txtOutput->text;
        setup->LoadNextScene(false);
        EXPECT_TRUE(setup->warning->activeSelf()) << text;
    }
}

TEST(DeveloperRun, TheBossLauncherStartsTheChosenBossAndItsTuningReachesTheBossTool) {
    DeveloperRun run;
    ASSERT_NE(run.OpenSetup(), nullptr);
    // This plain pointer is used long after the start scene is gone, which works only because the
    // overlay outlives the scene change.
    QXDebugHotkey* overlay = QXDebugHotkey::instance.Get();
    ASSERT_NE(overlay, nullptr);
    // Both dropdowns count from 0. Entry 2 is the third boss, fought in level 12, and entry 1 of
    // the difficulty list becomes difficulty 2.
    overlay->ddBoss->SetValue(2);
    EXPECT_EQ(Prefs::GetInt("lvBossToLoad"), 2);
    overlay->ddBossDif->SetValue(1);
    overlay->LoadBossLevel();
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossCampaign" && QXBossController::instance.Get(); }, 30))
        << "ended in " << SceneName();
    EXPECT_EQ(GameManager::levelScene, 12) << "the third boss";
    EXPECT_EQ(GameManager::difficultLevelBoss, 2);
    ASSERT_TRUE(overlay->gameContainer->activeSelf()) << "the game panel shows in the fight";

    // The fight as the overlay sets it up: the ship cannot die until the hit box is switched on.
    ASSERT_TRUE(run.RunUntil([] { return GameManager::state == GameManager::State::Playing && Player::Instance(); }, 20));
    run.fingerDown = true;
    EXPECT_FALSE(Player::Instance()->canDie) << "no saved hit box: the ship cannot die";
    overlay->Shield();
    EXPECT_TRUE(ItemManager::isInvi);
    // The condition never holds, so this just plays five seconds. The shield lasts 10 s from the
    // first press: about 5 s remain at the second press, inside the 6 s allowed below. Had that
    // press restarted it, 10 s would remain and the wait would fail.
    run.RunUntil([] { return false; }, 5);
    overlay->Shield();
    ASSERT_TRUE(run.RunUntil([] { return !ItemManager::isInvi; }, 6)) << "a second press started another 10 s";
    overlay->SetHitbox(true);
    EXPECT_TRUE(Player::Instance()->canDie);
    EXPECT_EQ(Prefs::GetInt("enableHitBox"), 1);

    QXBossController* boss = QXBossController::instance.Get();
    overlay->EditBoss();
    QXBossEdit_BossInfo* tuning = overlay->bossInfo.Get();
    ASSERT_NE(tuning, nullptr);
    run.Step();
    ASSERT_EQ(tuning->moduleInfos.size(), boss->childModules.size());
    ASSERT_GE(tuning->moduleInfos.size(), 2u);
    tuning->OnSliderHPChange(1.25f);
    QXBossEdit_ModuleInfo* first = tuning->moduleInfos[0].Get();
    // Raises one part's share by 0.1 but not past its slider's maximum, so the export carries a
    // changed part as well as the changed total health.
    first->OnSliderHPChange(std::min(first->maxHP, first->module->parentHealthShare + 0.1f));
    tuning->exportDir = ScratchDir("boss-tuning").string();
    tuning->OnExport();
    std::ifstream file(tuning->ExportPath());
    // With exceptions turned off, a missing or broken file gives a discarded value, which the next
    // line reports together with the path.
    bossgen::Json exported = bossgen::Json::parse(file, nullptr, false);
    ASSERT_FALSE(exported.is_discarded()) << tuning->ExportPath();

    // Checked in beside a copy of the description, the export tunes the boss it came from.
    std::filesystem::path tool = ScratchDir("boss-tool");
    std::filesystem::create_directories(tool / "tuning");
    std::filesystem::copy_file(NR_SOURCE_DIR "/tools/bossgen/bosses.json", tool / "bosses.json");
    // The name holds level 12 and difficulty 2. The copy uses a fixed name, and the check below
    // confirms that the export chose the same one.
    std::filesystem::copy_file(tuning->ExportPath(), tool / "tuning" / "LevelBoss12-2.json");
    EXPECT_EQ(std::filesystem::path(tuning->ExportPath()).filename(), "LevelBoss12-2.json");
    bossgen::Json description, plain;
    std::string error;
    ASSERT_TRUE(bossgen::ReadDescription(tool / "bosses.json", description, error)) << error;
    ASSERT_TRUE(bossgen::ReadDescription(NR_SOURCE_DIR "/tools/bossgen/bosses.json", plain, error)) << error;
    bossgen::Json tuned, untuned, controller;
    ASSERT_TRUE(bossgen::BuildCampaignBoss(description, 3, 2, tuned, controller, error)) << error;
    ASSERT_TRUE(bossgen::BuildCampaignBoss(plain, 3, 2, untuned, controller, error)) << error;
    auto bossField = [](const bossgen::Json& wave, const char* field) {
        for (const auto& c : wave["children"][0]["components"])
            if (c.value("type", std::string()) == "QXBossController") return c[field].get<double>();
        return -1.0;
    };
    // The parts' shares, by name, and their sum (the boss's whole health is hp x that sum).
    auto shares = [](const bossgen::Json& wave) {
        std::map<std::string, double> found;
        // A std::function, because the lambda has to call itself to reach parts nested at any
        // depth. Parts are keyed by name, so two of the same name would count once.
        std::function<void(const bossgen::Json&)> walk = [&](const bossgen::Json& node) {
            if (node.contains("components"))
                for (const auto& c : node["components"])
                    if (c.value("type", std::string()) == "QXBaseModule") found[node["name"]] = c["parentHealthShare"].get<double>();
            if (node.contains("children"))
                for (const auto& child : node["children"]) walk(child);
        };
        walk(wave);
        double sum = 0;
        for (const auto& [name, share] : found) sum += share;
        found[""] = sum;
        return found;
    };
    auto tunedShares = shares(tuned), plainShares = shares(untuned);
    // Total health must grow by 1.25 although one share was raised too. If the plain shares add up
    // to 1 and the tuned ones to 1.1, hp may grow only by 1.25 / 1.1, about 1.136.
    EXPECT_NEAR(bossField(tuned, "hp") * tunedShares[""] / (bossField(untuned, "hp") * plainShares[""]), 1.25, 0.01)
        << "the health factor";
    EXPECT_DOUBLE_EQ(bossField(tuned, "animSpeedMult"), bossField(untuned, "animSpeedMult")) << "untouched speeds stay";
    std::string path = first->GetPath();
    // The export keys parts by full path, the map above by name alone, so the text after the last
    // slash is looked up. A path without a slash is used whole, since npos + 1 wraps to 0.
    EXPECT_NEAR(tunedShares[path.substr(path.rfind('/') + 1)], exported["modules"][path]["hp"].get<double>(), 1e-3) << path;
}
