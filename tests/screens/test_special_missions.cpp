// The special missions: the map's mission nodes and their campaign gates, the mission popup with
// its ship and skin views, reward previews and boosters, and the result panel of a finished mission
// that pays a first win once and a small gold reward after that.
#include "FrontRun.h"

#include "battle/EnemySpecial.h"

#include "core/DialogConfirm.h"
#include "economy/DialogInapp.h"
#include "economy/UIDialogBuyItem.h"
#include "economy/UIRewardAll.h"
#include "hangar/UpgradeWP.h"
#include "screens/ScreenText.h"
#include "screens/map/UIChooseLevel.h"
#include "screens/map/UIEndSpecialMode.h"
#include "screens/map/UILevelSpecial.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/World.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {

using engine::Prefs;

const char* const POPUP = "UILevelSpecial";

// Missions are opened through the popup itself, except in the first test, which clicks a map node
// to reach the campaign gate.
class SpecialMissionTest : public FrontRun {
protected:
    // Looks the popup up anew at each call, so it stays right after a close and a reopening. It
    // dereferences the result, so a popup must be open.
    UILevelSpecial& Popup() { return *UILevelSpecial::Existing(); }
    // Loads the map afresh and shows the mission directly, without a node click, so the tests need
    // not raise the campaign level first.
    void OpenMission(int mission) {
        Open("ChoseLevel");
        UILevelSpecial::Show(mission);
        Seconds(0.5);
        ASSERT_NE(UILevelSpecial::Existing(), nullptr);
    }
    static UILevelSpecialItem* NodeOf(int mission) {
        // Each entry is resolved to its object, and objects without the node component are
        // skipped. With no node for the mission the result is null, which the caller has to check.
        for (auto& ref : UIChooseLevel::instance()->listLevelSpecial)
            if (auto* node = ref.Get()->GetComponent<UILevelSpecialItem>(); node && node->level == mission) return node;
        return nullptr;
    }
};

TEST_F(SpecialMissionTest, ANodeOpensOnceItsCampaignLevelIsPassed) {
    SetCampaignLevel(13);
    Open("ChoseLevel");
    UILevelSpecialItem* node = NodeOf(4);
    ASSERT_NE(node, nullptr);
    // The numbers below depend on this value from the scene: 13 must be refused and 14 let
    // through.
    ASSERT_EQ(node->levelRequire, 13);
    node->ClickLevel();
    Seconds(0.4);
    EXPECT_EQ(UILevelSpecial::Existing(), nullptr) << "13 is not past 13";
    EXPECT_EQ(DialogText(), Localized("msg_pass_level", 13));
    TopPopup<DialogConfirm>()->OnClickOk();
    Seconds(0.4);
    // The node is not rebuilt in between, so the gate has to read the campaign level at the click
    // and not keep what it saw when the map opened.
    SetCampaignLevel(14);
    node->ClickLevel();
    Seconds(0.4);
    ASSERT_NE(UILevelSpecial::Existing(), nullptr);
    EXPECT_EQ(Popup().txtTitle->text, "Mission S4");
}

TEST_F(SpecialMissionTest, ShipsNineAndTenHaveNoSkinMission) {
    OpenMission(9);
    EXPECT_FALSE(Popup().btnNextQuest->object()->activeSelf());
    EXPECT_TRUE(Popup().disableShip->activeSelf()) << "ship 9 is not owned (\"SpaceShipNew9\")";
    // Ownership is changed while the popup is closed again below, so what counts is the value
    // found at the next opening.
    Prefs::SetInt("SpaceShipNew9", 1);
    Popup().Hide();
    Seconds(0.5);
    OpenMission(9);
    EXPECT_FALSE(Popup().disableShip->activeSelf());
    EXPECT_EQ(Popup().imgShip->sprite, "ship9_body");
}

TEST_F(SpecialMissionTest, ASkinMissionWithoutASkinSendsThePlayerToTheHangar) {
    OpenMission(3);
    ASSERT_TRUE(Tap(PopupChild(POPUP, "NextQuest")));
    // The title tells the two views apart: "S3" is the ship mission and "SS3" the skin mission of
    // the same number.
    EXPECT_EQ(Popup().txtTitle->text, "Mission SS3");
    EXPECT_TRUE(Popup().disableShip->activeSelf());
    ASSERT_TRUE(Tap(PopupChild(POPUP, "Start")));
    Seconds(0.4);
    EXPECT_EQ(DialogText(), Localized("txt_must_have_ship"));
    TopPopup<DialogConfirm>()->OnClickYes();
    // Answering yes loads another scene, so the test waits up to 5 seconds for its name and then
    // gives it two more frames before looking for the ship.
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "Upgrade"; }, 5));
    Frames(2);
    EXPECT_TRUE(Shown("Canvas/Main/Ships/Ship3")) << "the hangar opens on the mission's ship";
    EXPECT_EQ(ItemManager::shipRecommend, 0) << "the hint is taken once";
}

TEST_F(SpecialMissionTest, LookingAtTheSkinMissionEquipsNothingForGood) {
    Prefs::SetInt("Skin21", 1);
    Prefs::SetInt("Skin22", 1);
    // Two skins are owned and the first is worn. The best one is therefore not the worn one, and a
    // change of skin shows up as 2 in place of 1.
    Prefs::SetInt("SkinActive2", 1);
    OpenMission(2);
    ASSERT_TRUE(Tap(PopupChild(POPUP, "NextQuest")));
    EXPECT_FALSE(Popup().disableShip->activeSelf()) << "the ship has skins to fly the mission with";
    EXPECT_EQ(Prefs::GetInt("SkinActive2", 0), 1) << "looking changes no worn skin";
    ASSERT_TRUE(Tap(PopupChild(POPUP, "Close")));
    Seconds(0.5);
    EXPECT_EQ(Prefs::GetInt("SkinActive2", 0), 1);
    EXPECT_EQ(ItemManager::indexSkinSpaceship2, 1);

    // Flown, the mission wears the best skin for the run only.
    OpenMission(2);
    ASSERT_TRUE(Tap(PopupChild(POPUP, "NextQuest")));
    ASSERT_TRUE(Tap(PopupChild(POPUP, "Start")));
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "Level"; }, 10));
    EXPECT_TRUE(ItemManager::isSpecialMode);
    EXPECT_TRUE(ItemManager::isSpecialSkin);
    EXPECT_EQ(ItemManager::levelSpecial, 2);
    // Only the value in memory moves from 1 to 2. The stored choice below stays 1, so the skin
    // worn for the mission does not replace the player's own.
    EXPECT_EQ(ItemManager::indexSkinSpaceship2, 2);
    EXPECT_EQ(Prefs::GetInt("SkinActive2", 0), 1);
}

TEST_F(SpecialMissionTest, ASkinMissionDropsBombsThroughItsLevelAndTheShipMissionNone) {
    Prefs::SetInt("Skin21", 1);
    Prefs::SetInt("SkinActive2", 1);
    // Both views of mission 2 are flown in turn with the same skin, so the kind of mission is what
    // differs between the two passes.
    for (bool skin : {true, false}) {
        SCOPED_TRACE(skin ? "skin mission" : "ship mission");
        OpenMission(2);
        if (skin) {
            ASSERT_TRUE(Tap(PopupChild(POPUP, "NextQuest")));
        }
        ASSERT_TRUE(Tap(PopupChild(POPUP, "Start")));
        // The scene name alone is not enough: the wait also asks for the gameplay interface, so
        // the run is up before its flags and bombs are looked at.
        ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Level" && UIGameplay::instance(); }, 10));
        ASSERT_EQ(ItemManager::isSpecialSkin, skin);
        auto bombs = [] {
            int n = 0;
            // The bool adds 1 only for a bomb active in the scene, so bombs that exist but are
            // switched off are not counted.
            for (EnemySpecial* b : engine::FindComponents<EnemySpecial>()) n += b->object()->activeInHierarchy();
            return n;
        };
        // A bomb comes within 7 s of the one before.
        int most = 0;
        // The condition records the highest count as it is polled and ends the wait once two bombs
        // are active at the same moment. In the ship mission it stays false, so the full 20
        // seconds pass before the zero is believed.
        run.RunUntil([&] { return (most = std::max(most, bombs())) >= 2; }, 20);
        if (skin) {
            EXPECT_GE(most, 2);
        } else {
            EXPECT_EQ(most, 0);
        }
    }
}

TEST_F(SpecialMissionTest, TheRewardPreviewFollowsTheFirstWin) {
    OpenMission(8);
    EXPECT_EQ(Popup().iconItem->sprite, "icon_chest_epic");
    EXPECT_EQ(Popup().txtItem->text, "x1");
    ASSERT_TRUE(Tap(PopupChild(POPUP, "NextQuest")));
    EXPECT_EQ(Popup().iconItemSkin->sprite, "icon_crystal");
    EXPECT_EQ(Popup().txtItemSkin->text, "x3");
    Popup().Hide();
    Seconds(0.5);
    // Marks only the ship mission of 7 as won. The preview then changes from a first-win item to
    // the repeat gold, whose amount is written without the "x" used for small counts.
    ItemManager::Instance()->SetPassLevelSpecial(7);
    OpenMission(7);
    EXPECT_EQ(Popup().iconItem->sprite, "icon_gold");
    EXPECT_EQ(Popup().txtItem->text, "510");
}

TEST_F(SpecialMissionTest, BoostersAreUnlimitedByVipAndClosingHandsThemBack) {
    Prefs::SetInt("Vip", 9);
    Prefs::SetInt("vipUpdate1", 1);
    Prefs::SetInt("NumPower", 2);
    Prefs::SetInt("NumShield", 1);
    OpenMission(1);
    EXPECT_EQ(Popup().txtSuper->text, "∞");
    EXPECT_EQ(Popup().txtBullet->text, "X2");
    // Two taps switch the booster on and off again. With an unlimited supply neither may touch the
    // stock, so it stays 0 and the label does not change.
    ASSERT_TRUE(Tap(PopupChild(POPUP, "Boosters/Super")));
    ASSERT_TRUE(Tap(PopupChild(POPUP, "Boosters/Super")));
    EXPECT_EQ(Prefs::GetInt("NumSuper", 0), 0);
    EXPECT_EQ(Popup().txtSuper->text, "∞");
    // This one is taken from the stock at once, 2 to 1, while the shield tapped next stays at 1
    // because it costs nothing.
    ASSERT_TRUE(Tap(PopupChild(POPUP, "Boosters/Bullet")));
    ASSERT_TRUE(Tap(PopupChild(POPUP, "Boosters/Shield")));
    EXPECT_EQ(Prefs::GetInt("NumPower", 0), 1);
    EXPECT_EQ(Popup().txtBullet->text, "x1");
    EXPECT_EQ(Prefs::GetInt("NumShield", -1), 1) << "shield is free above VIP 7";
    // Closing returns what was paid for and no more: power goes from 1 back to 2, but the shield
    // stays 1. Handing back a free shield would make it 2.
    ASSERT_TRUE(Tap(PopupChild(POPUP, "Close")));
    Seconds(0.5);
    EXPECT_FALSE(ItemManager::powerUp);
    EXPECT_FALSE(ItemManager::activeInvi);
    EXPECT_EQ(Prefs::GetInt("NumPower", 0), 2);
    EXPECT_EQ(Prefs::GetInt("NumShield", 0), 1);
    EXPECT_EQ(SceneName(), "ChoseLevel");
}

TEST_F(SpecialMissionTest, ABombWithoutGoldLeadsToTheShop) {
    Prefs::SetInt("Gold", 3999);
    OpenMission(1);
    ASSERT_TRUE(Tap(PopupChild(POPUP, "Boosters/Bomb")));
    Seconds(0.4);
    ASSERT_NE(TopPopup<UIDialogBuyItem>(), nullptr);
    // Two questions follow each other: yes to buying finds too little gold, and yes to that opens
    // the shop. The bomb stays off and the gold whole through both.
    TopPopup<UIDialogBuyItem>()->OnClickYes();
    Seconds(0.4);
    EXPECT_EQ(DialogText(), Localized("msg_not_enough_gold"));
    TopPopup<DialogConfirm>()->OnClickYes();
    Seconds(0.4);
    EXPECT_EQ(DialogInapp::TimesShown(0), 1);
    EXPECT_FALSE(ItemManager::activeBoom);
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 3999);
}

// The result panel in a real play scene, switched on as the run does.
class SpecialResultTest : public FrontRun {
protected:
    // The returned panel belongs to the play scene, so the reference is good only while that scene
    // is loaded.
    UIEndSpecialMode& ShowResult(int mission, bool skin, bool won) {
        ItemManager::isSpecialMode = true;
        ItemManager::levelSpecial = mission;
        ItemManager::isSpecialSkin = skin;
        // The missions' own levels are not in this version: the play scene opens without waves.
        run.Start(1, 0);
        // This helper returns a reference, and the ASSERT macros of googletest need a function
        // returning void, so the checks here are the non-fatal ones.
        EXPECT_TRUE(run.RunUntil([] { return SceneName() == "Level" && UIGameplay::instance(); }, 10));
        Frames(2);
        // Set after the scene is up, on its manager, and before the panel is switched on: the
        // panel pays as it appears, so the outcome has to be known by then.
        GameManager::Instance()->isWinSpecialMode = won;
        engine::SceneObject* panel = Hub().dialogSpecialResult.Get();
        EXPECT_NE(panel, nullptr);
        panel->SetActive(true);
        Frames(2);
        return *panel->GetComponent<UIEndSpecialMode>();
    }
};

TEST_F(SpecialResultTest, AFirstWinPaysItsRewardOnceAndALaterOneGold) {
    // Read before the panel is shown, because showing it is what pays.
    int crystals = GoldInapp::crystal;
    UIEndSpecialMode& result = ShowResult(5, false, true);
    EXPECT_EQ(GoldInapp::crystal, crystals + 1);
    EXPECT_EQ(result.txtAward->text, "x1");
    EXPECT_EQ(result.txtMission->text, "Mission S5");
    EXPECT_EQ(result.txtTitle->text, Localized("popup_victory"));
    EXPECT_EQ(ItemManager::Instance()->GetPassLevelSpecial(5), 1);
    ASSERT_NE(UIRewardAll::instance(), nullptr);
    Seconds(1.3);
    ItemRewardAll* shown = UIRewardAll::instance()->itemReward.front().Get();
    EXPECT_EQ(shown->txtValue->text, "x1") << "the reward popup shows the crystal";
    // Switching the object off and on runs its appearing code a second time, as a player coming
    // back to the panel would.
    result.object()->SetActive(false);
    result.object()->SetActive(true);
    Frames(2);
    EXPECT_EQ(GoldInapp::crystal, crystals + 1) << "showing the panel again pays nothing";
}

TEST_F(SpecialResultTest, ALaterWinPaysTheRepeatGold) {
    // Stored as already won before the panel appears, so the same mission 5 that gave a crystal
    // above now gives gold.
    Prefs::SetInt("PassLevelSpecial5", 1);
    int gold = GoldInapp::gold;
    UIEndSpecialMode& result = ShowResult(5, false, true);
    EXPECT_EQ(GoldInapp::gold, gold + 390);
    EXPECT_EQ(result.txtAward->text, "390");
}

TEST_F(SpecialResultTest, AFirstSkinWinPaysAChestAndMarksOnlyTheSkinMission) {
    int chests = ItemManager::Instance()->GetNormalChest();
    ShowResult(3, true, true);
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), chests + 1);
    // The two wins of a mission are kept apart: the skin win of 3 reads 1 while the ship win of 3
    // stays 0 and can still be earned.
    EXPECT_EQ(ItemManager::Instance()->GetPassSkinSpecial(3), 1);
    EXPECT_EQ(ItemManager::Instance()->GetPassLevelSpecial(3), 0);
}

TEST_F(SpecialResultTest, ALossPaysNothingAndShowsTheRewardItMissed) {
    UIEndSpecialMode& result = ShowResult(7, true, false);
    EXPECT_EQ(result.txtTitle->text, Localized("txt_defeated"));
    // The picture and the amount are independent: a lost mission keeps the picture of its
    // first-win reward beside a 0.
    EXPECT_EQ(result.txtAward->text, "0");
    EXPECT_EQ(result.imgAward->sprite, "icon_chest_epic");
    EXPECT_EQ(ItemManager::Instance()->GetPassSkinSpecial(7), 0);
    EXPECT_TRUE(Shown(Hub().bgDark));
    result.object()->SetActive(false);
    EXPECT_FALSE(Shown(Hub().bgDark)) << "closing the panel takes the dim background with it";
}

// The form depends on the size alone: 1 is below six and becomes "x1", 390 stays plain, and 2000
// gets a thousands separator.
TEST(SpecialResultText, AmountsBelowSixAreCounts) {
    EXPECT_EQ(UIEndSpecialMode::AwardText(2000), "2,000");
    EXPECT_EQ(UIEndSpecialMode::AwardText(1), "x1");
    EXPECT_EQ(UIEndSpecialMode::AwardText(390), "390");
}

} // namespace
