// The campaign end screen and the endless results in the real play scene: the rewards and the
// doubled-gold count-up, the buttons that lead on, the tutorial's way out, and the endless stage
// win that pays its milestone (and nothing more) once.
#include "ScreenRun.h"

#include "battle/EndlessLevelGenerator.h"
#include "core/DialogRate.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIEndgameController.h"
#include "screens/ingame/UIEndlessManager.h"
#include "screens/ingame/UIEndlessWin.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Instantiate.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"

namespace {

using State = GameManager::State;
using engine::Prefs;

// The campaign tests reach an end screen by playing, by activating its dialog or by calling the
// hub's button handler, then read the labels and the level number. The endless tests build their
// dialog or panel inside a running level and feed it through stored milestones and static gold
// counters. Activating a dialog is what fills it in, so those values must be set first. Timing
// matters as well, because the total counts up in the seconds after opening.
const std::string WIN = "Canvas/DialogWin";
const std::string LOSE = "Canvas/DialogLose";

class EndScreenTest : public ScreenRun {};

// The commas must go first, since std::stoi stops at the first character that is not a digit:
// "2,000" would read as 2. Text without a leading number makes it throw, which fails the test.
int Amount(std::string text) {
    std::erase(text, ',');
    return std::stoi(text);
}

TEST_F(EndScreenTest, AWinShowsTheRewardsCountsTheDoubledGoldUpAndLeadsToTheMap) {
    Prefs::SetInt("x2Gold", 1);
    StartLevel(1);
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return Shown(UIGameplay::instance()->dialogWin); }, 400)) << "level 1 was not won";
    // Read once the result is open, this amount already includes the doubling, which is why the
    // total starts from half of it.
    const int gold = GameManager::goldMake;
    ASSERT_GT(gold, 0);
    run.fingerDown = false;
    Frames(1);
    EXPECT_EQ(TextAt(WIN + "/Panel/Info/Total/Value"), engine::FormatNumber(gold / 2, 0));
    Seconds(0.6);
    EXPECT_TRUE(Shown(WIN + "/Panel/Info"));
    EXPECT_FALSE(Shown(WIN + "/Loading")) << "the show animation's end lifts the cover";
    EXPECT_TRUE(EventBackButton::endGameSuccess);
    EXPECT_EQ(TextAt(WIN + "/Panel/Info/Gold/Value"), engine::FormatNumber(gold, 0));
    EXPECT_EQ(TextAt(WIN + "/Panel/Info/Boss/Value"), "0");
    EXPECT_EQ(TextAt(WIN + "/Panel/Info/Level"), "Level 1");
    // The seconds played, read from the clock of the top bar that the result has switched off.
    const std::string played = TextAt(WIN + "/Panel/Info/Time/Value");
    // The path lookup also finds inactive objects, so the clock can still be read after its bar is
    // hidden.
    EXPECT_EQ(played, TextAt("Canvas/Hud/TopBar/Time/Value"));
    EXPECT_GT(std::atoi(played.c_str()), 10);
    // From 2 s to 3.5 s after opening the total climbs to the full reward.
    Seconds(2.2);
    // About 2.8 s have passed since opening, roughly the middle of the climb, so the total must
    // lie strictly between half and full.
    int shown = Amount(TextAt(WIN + "/Panel/Info/Total/Value"));
    EXPECT_GT(shown, gold / 2);
    EXPECT_LT(shown, gold);
    // This brings the time to about 4 s, past the end of the climb at 3.5 s.
    Seconds(1.2);
    EXPECT_EQ(TextAt(WIN + "/Panel/Info/Total/Value"), engine::FormatNumber(gold, 0));

    ASSERT_TRUE(Tap(WIN + "/Panel/Buttons/Next"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "ChoseLevel"; }, 5));
    EXPECT_EQ(GameManager::levelScene, 2);
}

// The count-up ends on the reward itself, odd or even, and starts from its rounded-down half.
TEST_F(EndScreenTest, TheCountUpEndsOnTheRewardForOddAmountsToo) {
    Prefs::SetInt("x2Gold", 1);
    StartLevel(1);
    // Integer division gives the starting totals 500, 500 and 1. Doubling those would end at 1000
    // for 1001 and at 2 for 3, so the odd amounts show that the climb aims at the reward itself.
    for (int gold : {1001, 1000, 3}) {
        SCOPED_TRACE(gold);
        GameManager::goldMake = gold;
        Hub().dialogLose->SetActive(true);
        EXPECT_EQ(TextAt(LOSE + "/Panel/Info/Total/Value"), engine::FormatNumber(gold / 2, 0));
        Seconds(3.7);
        EXPECT_EQ(TextAt(LOSE + "/Panel/Info/Total/Value"), engine::FormatNumber(gold, 0));
        // Hiding the dialog resets the total to "0", so the next amount starts a fresh count-up
        // when the dialog is shown again.
        Hub().dialogLose->SetActive(false);
        EXPECT_EQ(TextAt(LOSE + "/Panel/Info/Total/Value"), "0");
    }
}

TEST_F(EndScreenTest, NextSkipsTheBossLevelsAfterLevelsThreeAndSevenAndStopsAtTheLast) {
    StartLevel(1);
    struct Case {
        int level, next;
    };
    // After level 3 the next is 5, and after 7 it is 9. The other two cases show the plain step of
    // one, including from level 4 when it is not a first clear.
    for (Case c : {Case{3, 5}, Case{7, 9}, Case{4, 5}, Case{1, 2}}) {
        GameManager::levelScene = c.level;
        // This is cleared in every round because level 4 with the flag set opens the rating dialog
        // instead of moving on.
        ItemManager::statusFirstGame = false;
        Hub().ClickNextLevel();
        // The number is read right after the call, before another frame runs, so no scene change
        // has to be waited for.
        EXPECT_EQ(GameManager::levelScene, c.next) << "after level " << c.level;
    }
    // The first clear of level 4 asks for a rating and goes nowhere.
    GameManager::levelScene = 4;
    ItemManager::statusFirstGame = true;
    Hub().ClickNextLevel();
    EXPECT_EQ(GameManager::levelScene, 4);
    Frames(2);
    EXPECT_NE(TopPopup<DialogRate>(), nullptr);
}

TEST_F(EndScreenTest, TheLastLevelGoesHome) {
    StartLevel(1);
    // 68 is the last campaign level, so the number stays as it is and the home scene is loaded.
    GameManager::levelScene = 68;
    Hub().ClickNextLevel();
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Home"; }, 5));
    EXPECT_EQ(GameManager::levelScene, 68);
}

// The endless stage win, on the play scene's interface.
class StageWinTest : public ScreenRun {
protected:
    // Makes a copy of the dialog under the play scene's canvas. The caller sets the milestone and
    // gold before activating it, since activation pays the reward.
    UIEndlessWin* MakeDialog() {
        const engine::Template* t = engine::Resources::LoadTemplate("InGame/DialogEndlessWin");
        EXPECT_NE(t, nullptr);
        engine::SceneObject* dialog = engine::Instantiate(t, Find("Canvas")->transform());
        return dialog->GetComponent<UIEndlessWin>();
    }
};

TEST_F(StageWinTest, AStageWinPaysItsMilestoneOnceAndNotTheRunsGoldAgain) {
    StartLevel(1);
    UIEndlessWin* dialog = MakeDialog();
    // Milestone 3 is the next one to reach, so the one just passed is the second, found at index 1
    // because the tables count from zero.
    Prefs::SetInt("mileStoneWave", 3);
    GameManager::goldMake = 700;
    GameManager::goldBossMake = 200;
    const int gold = GoldInapp::gold;
    const int crystals = GoldInapp::crystal;
    dialog->object()->SetActive(true);
    EndlessRewardInfo reward = EndlessLevelGenerator::Instance()->GetRewardInfo(1);
    // At most one of these two amounts is above zero. For a reward of another type both are zero,
    // and neither balance may move.
    int paidGold = reward.type == EndlessRewardType::Gold ? reward.quality : 0;
    int paidCrystals = reward.type == EndlessRewardType::Crystal ? reward.quality : 0;
    EXPECT_EQ(GoldInapp::gold, gold + paidGold) << "the run's own gold was paid again";
    EXPECT_EQ(GoldInapp::crystal, crystals + paidCrystals);
    EXPECT_TRUE(GameManager::Instance()->isWinEndless);
    // The wave gold is the run's total without the boss share: 700 - 200 = 500.
    EXPECT_EQ(dialog->goldWave->text, "500");
    EXPECT_EQ(dialog->goldBoss->text, "200");
    // Closing it leaves no endless run to resume.
    Prefs::SetInt("SaveGameNew", 1);
    dialog->object()->SetActive(false);
    // The fallback is 1, so the check passes only if a 0 was really stored.
    EXPECT_EQ(Prefs::GetInt("SaveGameNew", 1), 0);
}

TEST_F(StageWinTest, BeforeTheSecondMilestoneThereIsNoRewardToPay) {
    StartLevel(1);
    UIEndlessWin* dialog = MakeDialog();
    // With the first milestone still ahead, none has been passed, so there is no reward to look
    // up.
    Prefs::SetInt("mileStoneWave", 1);
    const int gold = GoldInapp::gold;
    dialog->object()->SetActive(true);
    EXPECT_EQ(GoldInapp::gold, gold);
    for (const auto& group : dialog->groupReward) EXPECT_FALSE(group->activeSelf());
    EXPECT_FALSE(UIEndlessWin::PassedReward().has_value());
}

// The milestone panel names the next milestone's reward ("x" only in front of amounts below a
// thousand) and, once every milestone is passed, only its completion and the points.
TEST_F(StageWinTest, TheMilestonePanelShowsTheNextRewardAndThenItsCompletion) {
    StartLevel(1);
    using engine::SceneObject;
    using engine::Text;
    SceneObject* root = SceneObject::Create("MilestonePanel");
    auto child = [](SceneObject* parent, const char* name) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetParent(parent->transform());
        return o;
    };
    // The panel is handed only the fill image and the label below these two objects, yet both
    // objects must disappear on completion. The parent links are therefore part of the setup.
    SceneObject* bar = child(root, "Bar");
    SceneObject* stage = child(root, "Stage");
    UIEndlessManager* panel = root->AddComponent<UIEndlessManager>();
    panel->progress = child(bar, "Fill")->AddComponent<engine::Image>();
    panel->stateButtonText = child(stage, "Label")->AddComponent<Text>();
    panel->startPoint = child(root, "Start")->AddComponent<Text>();
    panel->targetPoint = child(root, "Target")->AddComponent<Text>();
    panel->endlessPoint = child(root, "Points")->AddComponent<Text>();
    panel->endlessComplete = child(root, "Complete");
    // The order must match the values of EndlessRewardType, because a reward's type is used as the
    // index into both lists.
    for (const char* kind : {"Gold", "Crystal", "Normal", "Epic"}) {
        SceneObject* group = child(root, kind);
        panel->groupReward.push_back(group);
        panel->rewardQualityTexts.push_back(child(group, "Amount")->AddComponent<Text>());
    }
    EndlessLevelGenerator* tables = EndlessLevelGenerator::Instance();

    struct Case {
        EndlessRewardType type;
        int quality;
        const char* shown;
    };
    const Case cases[] = {{EndlessRewardType::Gold, 500, "x500"},
                          {EndlessRewardType::Gold, 2000, "2,000"},
                          {EndlessRewardType::Epic, 3, "x3"}};
    Prefs::SetInt("mileStoneWave", 4);
    for (const Case& c : cases) {
        // Index 3 holds the reward of milestone 4. The entry is overwritten in the shared tables,
        // so each case replaces the one before it.
        tables->rewardType[3] = c.type;
        tables->rewardQuality[3] = c.quality;
        panel->CheckProgress();
        const size_t kind = static_cast<size_t>(c.type);
        EXPECT_EQ(panel->rewardQualityTexts[kind]->text, c.shown);
        // Checking every group also catches one left on from an earlier case, as when Epic follows
        // Gold.
        for (size_t j = 0; j < panel->groupReward.size(); ++j)
            EXPECT_EQ(panel->groupReward[j]->activeSelf(), j == kind) << "reward kind " << j;
        EXPECT_EQ(panel->stateButtonText->text, "Stage 4");
        EXPECT_EQ(panel->targetPoint->text, std::to_string(tables->GetTargetMileStone(4)));
        EXPECT_FALSE(panel->endlessComplete->activeSelf());
        EXPECT_TRUE(stage->activeSelf());
    }

    // One past the last milestone means that all of them have been passed.
    Prefs::SetInt("mileStoneWave", EndlessLevelGenerator::MILESTONES + 1);
    panel->CheckProgress();
    EXPECT_TRUE(panel->endlessComplete->activeSelf());
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(stage->activeSelf());
    // The label may hold more than the number, so the total is searched for within its text.
    EXPECT_NE(panel->endlessPoint->text.find(std::to_string(tables->GetTotalPoints(EndlessLevelGenerator::MILESTONES + 1))),
              std::string::npos);
}

} // namespace
