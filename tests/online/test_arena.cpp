// The arena: its run kept in the preferences (the join paid in crystals, wins, hearts, the reward
// by wins), the reward list, and a run played headless through the real scenes against the local
// room service: joined with the intro's button, matches lost to the last heart, the reward claimed
// once from the end panel while it reloads.
#include "economy/EconomyRun.h"

#include "battle/LevelManager.h"
#include "battle/PvPGameManager.h"
#include "economy/DialogInapp.h"
#include "online/ArenaScreens.h"
#include "online/LocalRoomService.h"
#include "online/MultiDialogWinLose.h"

#include "engine/tween/Tweens.h"

#include <set>

namespace {

using Phase = LocalRoomService::Phase;

// The arena is driven at two levels: through its controller, with wins, hearts and crystals set
// straight into the stored run, and through the real scenes, where buttons are tapped and matches
// fought against the local room service. A run goes from joinable to in progress to finished, and
// claiming or resetting makes it joinable again. State is read through a new controller each time,
// so it shows what was stored and not what an earlier controller holds. The scene tests check
// balances again after the reload or a wait, because a second payment would only show later.
void Crystals(int n) {
    // The balance lives in two places, the preference and the static field, and both are set so
    // that they agree whichever one is read.
    engine::Prefs::SetInt("TotalCrystal", n);
    GoldInapp::crystal = n;
}

// The fallback is what a missing key gives, so a check proves a value was stored only when its
// fallback differs from the expected value.
int Pref(const char* key, int fallback = 0) { return engine::Prefs::GetInt(key, fallback); }

} // namespace

class Arena : public EconomyRun {
protected:
    void SetUp() override {
        EconomyRun::SetUp();
        // Level 20 and one match played meet the join's other conditions, leaving crystals to
        // decide. The refusal test sets its own values over these.
        SetCampaignLevel(20);
        engine::Prefs::SetInt("PvP1Played", 1);
        engine::Prefs::SetString("NameUser", "Ace");
    }
    static ArenaState State() { return PVPArenaControler().GetCurrentState(); }
    // The run as a given number of wins and hearts left.
    static void Run(int wins, int hearts) {
        // Sets the joined flag directly, so a run can start at any point without paying crystals.
        engine::Prefs::SetInt("JoinArena", 1);
        ItemManager::Instance()->SetArenaWin(wins);
        ItemManager::Instance()->SetArenaRemainHeart(hearts);
    }
};

TEST_F(Arena, TheRunIsJoinedForTwoCrystalsAndEndsAtTwelveWinsOrThreeLostHearts) {
    Crystals(1);
    EXPECT_FALSE(PVPArenaControler().JoinArena());
    EXPECT_EQ(GoldInapp::crystal, 1);
    EXPECT_EQ(State(), ArenaState::Joinable);

    // Exactly the price is enough: 2 crystals go to 0. With 1 the join was refused and the crystal
    // kept.
    Crystals(2);
    EXPECT_TRUE(PVPArenaControler().JoinArena());
    EXPECT_EQ(GoldInapp::crystal, 0);
    EXPECT_EQ(State(), ArenaState::InProgess);
    PVPArenaControler run;
    EXPECT_EQ(run.GetTotalWin(), 0);
    EXPECT_EQ(run.GetRemainHeart(), 3);

    run.WinArena();
    run.WinArena();
    EXPECT_EQ(PVPArenaControler().GetTotalWin(), 1) << "one win per controller";

    // One win short of the end with a heart already lost, so the twelfth win alone finishes the
    // run.
    Run(11, 2);
    PVPArenaControler last;
    last.WinArena();
    EXPECT_EQ(last.GetTotalWin(), 12);
    EXPECT_EQ(State(), ArenaState::WinFinish);

    Run(4, 3);
    PVPArenaControler losing;
    // Unlike wins, losses on one controller each count: 3 hearts go to 2, 1, 0, and the fourth
    // loss leaves 0.
    for (int i = 0; i < 4; ++i) losing.LoseArena();
    EXPECT_EQ(losing.GetRemainHeart(), 0) << "never below none";
    // The fallback of 3 makes a missing key fail here, so the 0 must really be stored.
    EXPECT_EQ(Pref("arenaHeartCount", 3), 0);
    EXPECT_EQ(State(), ArenaState::LoseFinish);

    losing.ResetArena();
    EXPECT_EQ(State(), ArenaState::Joinable);
    EXPECT_EQ(Pref("arenaWinCount"), 0);
    // Read with a fallback of 0, so the three hearts must have been written back and not merely
    // deleted.
    EXPECT_EQ(Pref("arenaHeartCount"), 3);
}

TEST_F(Arena, TheRewardGrowsWithTheWinsAndAFullRunPaysByTheHeartsKept) {
    struct Case {
        int wins, hearts;
        BonusType type;
        int amount;
    };
    // Gold is paid up to five wins and crystals from six. The three rows of twelve wins differ
    // only in hearts and pay 20, 12 or 10. Fourteen wins with two hearts pay the same 12 as twelve
    // wins do.
    const Case cases[] = {{0, 3, BonusType::Gold, 1000},     {1, 3, BonusType::Gold, 2000},     {2, 1, BonusType::Gold, 3000},
                          {3, 3, BonusType::Gold, 5000},     {4, 2, BonusType::Gold, 7000},     {5, 3, BonusType::Gold, 10000},
                          {6, 3, BonusType::Crystal, 1},     {7, 1, BonusType::Crystal, 2},     {8, 3, BonusType::Crystal, 3},
                          {9, 3, BonusType::Crystal, 4},     {10, 2, BonusType::Crystal, 5},    {11, 3, BonusType::Crystal, 7},
                          {12, 3, BonusType::Crystal, 20},   {12, 2, BonusType::Crystal, 12},   {12, 1, BonusType::Crystal, 10},
                          {14, 2, BonusType::Crystal, 12}};
    PVPArenaControler run;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wins << " wins, " << c.hearts << " hearts");
        ArenaReward r = run.GetReward(c.wins, c.hearts);
        EXPECT_EQ(r.bonusType, c.type);
        EXPECT_EQ(r.quality, c.amount);
    }
    // The opponent's wins shown beside the player's.
    std::set<int> atTop, atStart;
    // The draw is random, so it is repeated until missing a value is all but impossible. Comparing
    // whole sets then checks both ways: nothing outside the range turns up, and every value inside
    // it does. A player on 12 is shown an opponent on 10 or 11.
    for (int i = 0; i < 400; ++i) {
        atTop.insert(ArenaWinMatching::GetOptRandomTotalWin(12));
        atStart.insert(ArenaWinMatching::GetOptRandomTotalWin(0));
    }
    EXPECT_EQ(atTop, (std::set<int>{10, 11}));
    EXPECT_EQ(atStart, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Arena, TheJoinIsRefusedWithItsMessageUntilThePlayerMayAndCanPay) {
    struct Case {
        const char* what;
        int level, pvpPlayed, crystals;
        std::string message;
        bool toShop;
    };
    // Each row breaks one condition and meets the other two, so the message can only come from
    // that one. Level 8 itself is still refused, as it has to be passed.
    const Case cases[] = {{"no match against one played", 20, 0, 5, Localized("text_noti_play_pvp1_first"), false},
                          {"one crystal", 20, 1, 1, Localized("msg_not_enough_crystal"), true},
                          {"a campaign not past level 8", 8, 1, 5, Localized("msg_pass_x_lv_campaign_first", 8), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCampaignLevel(c.level);
        engine::Prefs::SetInt("PvP1Played", c.pvpPlayed);
        Crystals(c.crystals);
        Open("ArenaHome");
        ASSERT_TRUE(Shown("Canvas/Intro"));
        ASSERT_TRUE(Tap("Canvas/Intro/Join"));
        Frames(2);
        EXPECT_EQ(DialogText(), c.message);
        EXPECT_EQ(GoldInapp::crystal, c.crystals) << "nothing is paid";
        EXPECT_EQ(State(), ArenaState::Joinable);
        if (c.toShop) {
            // The shortfall leads to the shop's crystals.
            int shown = DialogInapp::TimesShown(3);
            TopPopup<DialogConfirm>()->OnClickYes();
            Seconds(1);
            EXPECT_EQ(DialogInapp::TimesShown(3), shown + 1);
            // The shop is closed so that it does not lie over the next row's scene.
            if (DialogInapp* shop = DialogInapp::Existing()) shop->Hide();
        } else {
            TopPopup<DialogConfirm>()->OnClickOk();
        }
        Seconds(1);
    }
}

TEST_F(Arena, TheRewardListOffersOnlyTheRunsOwnRowAndScrollsToFewWins) {
    struct Case {
        int wins, hearts;
        int claimableItem; // the list's item, highest row first
        bool scrolled;
    };
    // The fifteen items run from most wins to fewest, with no wins last at item 14. Below twelve
    // wins the item is 14 - wins, so 4 wins is item 10 and 8 wins is item 6. Twelve wins has a row
    // for each number of hearts, and two hearts is item 1, written 14 - 13.
    for (const Case& c : {Case{4, 3, 14 - 4, true}, Case{12, 2, 14 - 13, false}, Case{8, 1, 14 - 8, false}}) {
        SCOPED_TRACE(::testing::Message() << c.wins << " wins, " << c.hearts << " hearts");
        Run(c.wins, c.hearts);
        Open("ArenaHome");
        ArenaRewardPopup::Show(true, true);
        Frames(3);
        ArenaRewardPopup* popup = ArenaRewardPopup::Existing();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->listItem.size(), 15u);
        for (size_t i = 0; i < popup->listItem.size(); ++i) {
            ArenaRewardItem* row = popup->listItem[i].Get();
            ASSERT_NE(row, nullptr);
            // Checked for all items, so exactly one row can be claimed and only that row blinks.
            bool mine = static_cast<int>(i) == c.claimableItem;
            EXPECT_EQ(row->claimButton->interactable, mine) << "item " << i;
            EXPECT_EQ(row->blinking(), mine) << "item " << i;
        }
        // Scene rows are numbered from 1 and the list from 0, so Row15 is item 14.
        EXPECT_EQ(TextAt(PopupChild("ArenaRewardPopup", "List/Viewport/Rows/Row15/Index")), "Win: 0");
        EXPECT_EQ(TextAt(PopupChild("ArenaRewardPopup", "List/Viewport/Rows/Row1/Index")), "Win: 12");
        EXPECT_EQ(TextAt(PopupChild("ArenaRewardPopup", "List/Viewport/Rows/Row15/Amount/Value")), "1,000");
        // The two sides are compared as yes or no: four wins must sit exactly at the low-rows
        // position, while eight and twelve must not.
        EXPECT_EQ(popup->scrollViewRectTransform->anchoredPosition.y == ArenaRewardPopup::LOW_ROWS_SCROLL, c.scrolled);
        popup->Hide();
        Frames(30);
    }
}

TEST_F(Arena, LeavingARunEarlyPaysTheWinsSoFarOnceAndGoesHome) {
    // Six wins is the first step that pays in crystals, one of them, so from a balance of 0 the
    // payout reads directly as 1.
    Run(6, 2);
    Crystals(0);
    Open("ArenaHome");
    ASSERT_TRUE(Shown("Canvas/Progress"));
    EXPECT_EQ(TextAt("Canvas/Progress/Wins/Count"), "6");
    EXPECT_FALSE(Shown("Canvas/Progress/Hearts/Heart3"));
    EXPECT_TRUE(Shown("Canvas/Progress/Hearts/Heart2"));
    EXPECT_EQ(TextAt("Canvas/Progress/Reward/Crystals/Amount"), "X1");
    ASSERT_TRUE(Tap("Canvas/Progress/Leave"));
    Frames(2);
    EXPECT_EQ(DialogText(), Localized("msg_arena_leave_with_reward"));
    TopPopup<DialogConfirm>()->OnClickYes();
    Frames(30);
    // Six wins is item 14 - 6 = 8, which the scene calls Row9.
    const std::string row = PopupChild("ArenaRewardPopup", "List/Viewport/Rows/Row9/Claim");
    ASSERT_TRUE(Tap(row));
    EXPECT_EQ(GoldInapp::crystal, 1);
    EXPECT_EQ(State(), ArenaState::Joinable);
    EXPECT_EQ(ItemManager::pvpMode, PvPMode::None);
    // The balance is read again once Home is open, so a second payment made on the way there would
    // show as 2.
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Home"; }, 5));
    EXPECT_EQ(GoldInapp::crystal, 1) << "paid once";
}

TEST_F(Arena, ARunIsJoinedPlayedToItsLastHeartAndItsRewardClaimedOnce) {
    Crystals(5);
    GoldInapp::UpdateGold(-GoldInapp::gold, SpendGold::PvP);
    Open("ArenaHome");
    ASSERT_TRUE(Shown("Canvas/Intro"));
    ASSERT_TRUE(Tap("Canvas/Intro/Join"));
    EXPECT_EQ(GoldInapp::crystal, 3) << "the join";
    EXPECT_EQ(State(), ArenaState::InProgess);

    LocalRoomService& service = *LocalRoomService::Instance();
    int matches = 0;
    // Only a lost match takes a heart, so the run ends on the third loss however many wins fall
    // between. The cap of six stops the loop, and the state check after it fails if the run is
    // still going by then.
    while (State() == ArenaState::InProgess && matches < 6) {
        SCOPED_TRACE(::testing::Message() << "match " << matches + 1);
        // The first match starts straight from the join; later ones start from the progress
        // screen's Play button.
        if (matches > 0) {
            ASSERT_TRUE(Shown("Canvas/Progress"));
            ASSERT_TRUE(Tap("Canvas/Progress/Play"));
        }
        ASSERT_TRUE(run.RunUntil([] { return SceneName() == "PvPRoom"; }, 10)) << "no room";
        EXPECT_EQ(ItemManager::pvpMode, PvPMode::PVPArena);
        EXPECT_FALSE(WaitScene::Instance()->isForceShowLoading) << "the room took over the loading display";
        ASSERT_TRUE(run.RunUntil([&] { return SceneName() == "MultiPlayerGame" && service.phase() == Phase::Playing; }, 30));
        // Built before the fight and kept until after it. The comparison below needs it to hold
        // the counts from this moment, against a second controller built once the result is in.
        PVPArenaControler before;
        // A few waves played, then into the enemies' fire until the last life is gone.
        run.fingerDown = true;
        // The level manager may not exist yet when the match begins, so the condition tests for it
        // before reading its wave.
        ASSERT_TRUE(run.RunUntil([] { return LevelManager::Existing() && LevelManager::Existing()->coutWave >= 2; }, 100));
        run.finger.seekFire = true;
        // Either end will do: the player's last life gone, or the match already over.
        ASSERT_TRUE(run.RunUntil([] { return PvPGameManager::playerData.life <= 0 || LocalRoomService::Instance()->phase() == Phase::Over; }, 200));
        run.fingerDown = false;
        run.finger.seekFire = false;
        // Losing the last life need not end the match, so the result is read only after the
        // service reports it over.
        ASSERT_TRUE(run.RunUntil([&] { return service.phase() == Phase::Over; }, 120)) << "the match never ended";
        Frames(3);
        PvPGameManager* match = PvPGameManager::Instance();
        ASSERT_NE(match, nullptr);
        // Whichever dialog is showing decides the outcome, and both are allowed: a win adds one
        // win and keeps the hearts, a loss takes one heart and keeps the wins.
        bool won = match->dialogWinMulti->activeSelf();
        PVPArenaControler after;
        EXPECT_EQ(after.GetTotalWin(), before.GetTotalWin() + (won ? 1 : 0));
        EXPECT_EQ(after.GetRemainHeart(), before.GetRemainHeart() - (won ? 0 : 1));
        EXPECT_EQ(Pref("RankPoint"), 0) << "an arena match moves no rank points";
        engine::SceneObject* dialog = (won ? match->dialogWinMulti : match->dialogLoseMulti).Get();
        Seconds(1.5);
        dialog->GetComponent<MultiDialogWinLose>()->ClickHome();
        ASSERT_TRUE(run.RunUntil([] { return SceneName() == "ArenaHome"; }, 10)) << "back to the arena";
        Frames(3);
        ++matches;
    }
    ASSERT_EQ(State(), ArenaState::LoseFinish) << "after " << matches << " matches";
    ASSERT_TRUE(Shown("Canvas/Defeated"));
    for (const char* heart : {"Canvas/Defeated/Hearts/Heart1", "Canvas/Defeated/Hearts/Heart2", "Canvas/Defeated/Hearts/Heart3"})
        EXPECT_FALSE(Shown(heart));

    // Read before the claim, because claiming resets the run and its reward with it.
    ArenaReward owed = PVPArenaControler().GetCurrentReward();
    int gold = GoldInapp::gold, crystals = GoldInapp::crystal;
    ASSERT_TRUE(Tap("Canvas/Defeated/Claim"));
    // Measures the gain in the currency owed, from the balances before the claim, so it fits
    // whether the wins earned gold or crystals.
    auto paid = [&] { return owed.bonusType == BonusType::Gold ? GoldInapp::gold - gold : GoldInapp::crystal - crystals; };
    EXPECT_EQ(paid(), owed.quality);
    EXPECT_EQ(State(), ArenaState::Joinable);
    // While the arena reloads the claim is off: a second tap pays nothing.
    EXPECT_FALSE(Find("Canvas/Defeated/Claim")->GetComponent<engine::Button>()->interactable);
    // Calls the handler directly, past the button that is switched off, so the handler itself has
    // to refuse the second claim.
    Find("Canvas/Defeated")->GetComponent<UIArenaEnd>()->OnClickClaim();
    EXPECT_EQ(paid(), owed.quality);
    // The intro, and not the defeat panel, must come up, since the claimed run can be joined
    // again.
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "ArenaHome" && Shown("Canvas/Intro"); }, 6)) << "the arena reloaded";
    EXPECT_FALSE(WaitScene::Instance()->isForceShowLoading);
    EXPECT_EQ(paid(), owed.quality) << "paid once";
}

TEST_F(Arena, AFirstRoomThatNeverFillsGivesTheJoinBack) {
    Crystals(2);
    // A static switch that leaves the room without opponents. It is set before the join and put
    // back on the last line, as it outlives the scenes.
    LocalRoomService::opponentsAvailable = false;
    Open("ArenaHome");
    ASSERT_TRUE(Tap("Canvas/Intro/Join"));
    EXPECT_EQ(GoldInapp::crystal, 0);
    // The wait is the service's own time-out with 10 to spare, so it follows if that limit
    // changes.
    ASSERT_TRUE(run.RunUntil([] { return LocalRoomService::Instance()->phase() == Phase::Over; }, LocalRoomService::QUICK_JOIN_TIME_OUT + 10));
    EXPECT_EQ(GoldInapp::crystal, 2) << "the join came back";
    // The join is undone as a whole: the crystals go from 0 back to 2 and the run no longer counts
    // as started.
    EXPECT_EQ(State(), ArenaState::Joinable);
    EXPECT_EQ(DialogText(), Localized("msg_pvp_room_not_filled"));
    TopPopup<DialogConfirm>()->OnClickOk();
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "ArenaHome"; }, 10));
    // Time is given for a late second refund, which would bring the balance to 4.
    Seconds(2);
    EXPECT_EQ(GoldInapp::crystal, 2) << "returned once";
    LocalRoomService::opponentsAvailable = true;
}
