// The world boss: the lobby's turns on a fake trusted clock (caps, waits, catch-up after an
// absence, play-now prices, the free extra turn, a device clock moved back), the damage milestones,
// the result panels' damage and timer rules, the board with this install's own row, the weapon
// phases of a turn, and a turn played by the scripted finger to its time limit.
#include "screens/FrontRun.h"

#include "app/GameApp.h"
#include "bosses/GameManagerBossWord.h"
#include "bosses/modes/BossWorldBattle.h"
#include "bosses/modes/BossWorldResults.h"
#include "bosses/modes/WorldBossService.h"
#include "bosses/modes/WorldBossTurns.h"
#include "core/DialogConfirm.h"
#include "core/TimeFromToGoogle.h"
#include "core/UnbiasedTime.h"
#include "screens/ScreenText.h"
#include "screens/ingame/TimeController.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "helpers/ScratchDir.h"

#include "engine/DateTime.h"
#include "engine/EngineContext.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

#include <filesystem>
#include <functional>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::Prefs;
using engine::TimeSpan;
namespace T = WorldBossTurns;

// Expected values are written out here instead of being worked out from the service, so a changed
// target, reward or cap fails on its own row.
TEST(WorldBossRules, MilestonesCapsAndWaits) {
    struct Case {
        int milestone;
        float target;
        T::RewardKind kind;
        int amount;
    };
    for (Case c : {Case{1, 4000, T::RewardKind::Gold, 1000}, Case{4, 30000, T::RewardKind::Gold, 5000},
                   Case{5, 50000, T::RewardKind::NormalChest, 1}, Case{6, 80000, T::RewardKind::Crystal, 1},
                   Case{7, 120000, T::RewardKind::NormalChest, 2}, Case{8, 170000, T::RewardKind::Crystal, 2},
                   Case{9, 250000, T::RewardKind::EpicChest, 1}, Case{10, 400000, T::RewardKind::EpicChest, 2}}) {
        SCOPED_TRACE(c.milestone);
        EXPECT_EQ(T::Target(c.milestone), c.target);
        EXPECT_EQ(T::RewardOf(c.milestone).kind, c.kind);
        EXPECT_EQ(T::RewardOf(c.milestone).amount, c.amount);
    }
    // 10 and 11 sit on either side of the step: vip 10 still gets 3 turns and a 30 minute wait,
    // vip 11 gets 5 turns and 15 minutes.
    for (int vip : {0, 10, 11, 15}) {
        EXPECT_EQ(T::Cap(vip), vip > 10 ? 5 : 3);
        EXPECT_EQ(T::WaitMinutes(vip), vip > 10 ? 15 : 30);
    }
}

// The second argument of ReadTimestamp is the fallback, so a due time that cannot be read gives
// back the `now` passed in and the wait counts as over.
TEST(WorldBossRules, DueTimesReadBackAndABrokenOneCountsAsNow) {
    // This test does not use the fixture, so it opens its own store before the first write.
    Prefs::OpenInMemory();
    DateTime now(2026, 5, 1, 12, 0, 0, DateTimeKind::Local);
    DateTime due = now.AddMinutes(30);
    T::WriteTimestamp(T::DUE, due);
    EXPECT_EQ(T::ReadTimestamp(T::DUE, now), due);
    // The last string is a whole number too large for 64 bits, so overflow has to take the same
    // path as text that is no number.
    for (const char* broken : {"0", "", "soon", "99999999999999999999999"}) {
        Prefs::SetString(T::DUE, broken);
        EXPECT_EQ(T::ReadTimestamp(T::DUE, now), now) << broken;
    }
}

// Shared ground for the lobby and turn tests. The trusted clock moves only through Advance, not as
// frames run, so a due time can be compared for exact equality even after a long stretch of play.
class WorldBossTest : public FrontRun {
protected:
    DateTime clock = DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);

    void SetUp() override { UseTestClock(); }
    // The trusted clock, stood in for by a clock the test moves.
    void UseTestClock() {
        TimeFromToGoogle::isUsingUnbiasedTime = true;
        // The lambda reads `clock` through the fixture, so a later change to the member is seen at
        // the next query. It also means the override must not outlive the fixture, which is why
        // TearDown removes it.
        UnbiasedTime::SetOverride([this] { return clock; });
    }
    void TearDown() override {
        UnbiasedTime::SetOverride(nullptr);
        // One test replaces the device clock with a lambda over its own local variable. Clearing
        // it here for all tests keeps that lambda from being called by the next one.
        DateTime::SetClockOverride(nullptr);
    }
    // Expected times are built from the service's own Now and not from `clock`, so both sides of a
    // comparison come from the same source.
    DateTime Now() const { return T::Now(); }
    void Advance(TimeSpan span) { clock = clock + span; }

    // Dereferences the instance unchecked, so the lobby scene has to be open: call OpenLobby
    // first.
    static GameManagerBossWord& Lobby() { return *GameManagerBossWord::instance(); }
    static std::string L(const std::string& path) { return "Canvas/" + path; }
    void OpenLobby() {
        Open("BossWorldLoopy");
        // A fatal assertion inside a helper returns from the helper alone; the test that called it
        // carries on with its next line.
        ASSERT_NE(GameManagerBossWord::instance(), nullptr);
    }
    // A turn from the lobby, played by the finger until the ship has hurt the boss.
    void PlayUntilTheBossIsHurt() {
        OpenLobby();
        ASSERT_TRUE(Tap(L("Play")));
        // The order of the conditions matters: the scene name and the instance are tested before
        // countMove, and the limit of 15 seconds turns a scene that never starts into a failure.
        ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossWorldPlay" && GameManager::Instance() && GameManager::countMove >= 2; }, 15));
        run.fingerDown = true;
        ASSERT_TRUE(run.RunUntil([] { return ItemManager::totalDameInTurn > 0; }, 30)) << "the ship never hit the boss";
        run.fingerDown = false;
    }
    // A turn's end as its result screen would run it, in a play scene of its own.
    void EndTurnWith(float damage, bool won) {
        // EndTurn counts damage only for a turn that is open, so a turn is begun first. The damage
        // is then set directly, without playing.
        WorldBossService::BeginTurn();
        ItemManager::totalDameInTurn = damage;
        WorldBossService::EndTurn(won);
    }
};

TEST_F(WorldBossTest, AFreshInstallHoldsAFullStockAndTheLiveEventOfThisInstall) {
    OpenLobby();
    EXPECT_EQ(Lobby().Status(), BossWorldStatus::ReadyPlay);
    // With vip 0 the cap is 3, and an install with nothing stored starts at the cap.
    EXPECT_EQ(TextAt(L("Turns/Count")), "3");
    EXPECT_FALSE(Shown(L("Timer"))) << "a full stock has no timer";
    EXPECT_TRUE(Shown(L("Play")));
    EXPECT_FALSE(Shown(L("PlayNow")));
    // This flag is the one that stops the timer: it is set while the stock is full and cleared
    // when a turn ends.
    EXPECT_TRUE(GAMESTATE::isMaxTurnInBossWorld);
    EXPECT_EQ(TextAt(L("Boss/Name")), "ERON DESTROYER");
    EXPECT_EQ(TextAt(L("Boss/Hp/Text")), "5,000,000/5,000,000");
    EXPECT_FALSE(Shown(L("ComingSoon")));
}

TEST_F(WorldBossTest, TheTimerShowsTheWaitAndPricesPlayNowByIt) {
    struct Case {
        int seconds;
        const char* shown;
        int price;
    };
    // The price is 1,000 for each whole minute left, with the seconds dropped: 7:30 costs 7 x
    // 1,000 = 7,000, and 40 seconds hold no whole minute, so the price is 0.
    for (Case c : {Case{7 * 60 + 30, "07:30", 7000}, Case{40, "00:40", 0}}) {
        SCOPED_TRACE(c.shown);
        Prefs::SetInt(T::TURNS, 0);
        T::WriteTimestamp(T::DUE, Now().AddSeconds(c.seconds));
        // Turned off before the lobby opens so that the catch-up for an absence, which runs on the
        // first check after a start, does not mix into the wait set up above.
        GAMESTATE::isFirstTimeStart = false;
        OpenLobby();
        Frames(1);
        EXPECT_EQ(TextAt(L("Timer/Time")), c.shown);
        EXPECT_EQ(TextAt(L("PlayNow/Price")), engine::FormatNumber(c.price, 0));
        EXPECT_EQ(Lobby().PlayNowPrice(), c.price);
        EXPECT_TRUE(Shown(L("PlayNow")));
        EXPECT_TRUE(Shown(L("FreeTurn")));
        EXPECT_FALSE(Shown(L("Play")));
    }
}

TEST_F(WorldBossTest, PlayNowIsRefusedWithoutTheGoldAndPaysTheRealRemainingTime) {
    Prefs::SetInt(T::TURNS, 0);
    // 12:05 are left now and 7:05 after the five minutes below, so a price taken from the stopped
    // timer would be 12,000 and one taken from the clock is 7,000.
    T::WriteTimestamp(T::DUE, Now().AddMinutes(12).AddSeconds(5));
    GAMESTATE::isFirstTimeStart = false;
    OpenLobby();
    Frames(1);
    // The timer stood still for a while (stopped by the cap flag): the price still follows the clock.
    GAMESTATE::isMaxTurnInBossWorld = true;
    Advance(TimeSpan::FromMinutes(5));
    // UpdateGold adds to the balance, so passing the difference sets it to exactly 5,000, which is
    // below the price.
    GoldInapp::UpdateGold(5000 - GoldInapp::gold, CollectGold::Campaign);
    ASSERT_TRUE(Tap(L("PlayNow")));
    Seconds(0.5);
    DialogConfirm* refusal = TopPopup<DialogConfirm>();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->textContent->text, Localized("msg_not_enough_gold"));
    EXPECT_EQ(GoldInapp::gold, 5000);
    // The refusal has to be closed before the button under it can be tapped again.
    refusal->OnClickNo();
    Seconds(0.5);
    // 5,000 + 2,000 is exactly the price, so this also checks that a balance equal to the price is
    // enough.
    GoldInapp::UpdateGold(2000, CollectGold::Campaign);
    ASSERT_TRUE(Tap(L("PlayNow")));
    EXPECT_EQ(GoldInapp::gold, 0) << "7 minutes left cost 7,000";
    EXPECT_EQ(T::ReadTimestamp(T::DUE, DateTime()), Now().AddMinutes(30)) << "the free-turn timer starts again";
    EXPECT_EQ(Prefs::GetInt(T::STARTED, 0), 1);
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossWorldPlay"; }, 10));
}

TEST_F(WorldBossTest, TurnsOwedAfterAnAbsenceComeOneAFrameUpToTheCap) {
    struct Case {
        // `afterFirst` is the stock after a single Update, `final` the stock after three more.
        int vip, turns, minutesAway, afterFirst, final;
    };
    // Cap 3, one turn, 65 minutes past the due time: one from the first check, one the next frame.
    // Cap 5 with 4 and two owed at the first check: the cap, and the timer stops.
    for (Case c : {Case{0, 1, 65, 2, 3}, Case{11, 4, 20, 5, 5}, Case{0, 0, 600, 1, 3}}) {
        // Packs both inputs into one number for the failure message: vip 11 and 20 minutes read as
        // 11020.
        SCOPED_TRACE(c.vip * 1000 + c.minutesAway);
        ItemManager::vip = c.vip;
        // Set together with vip so that the wait and the cap belong to the same rank: 30 minutes
        // with a cap of 3, or 15 minutes with a cap of 5.
        GAMESTATE::timeWaitForOneTurn = T::WaitMinutes(c.vip);
        OpenLobby();
        // Back after the absence, as at the first frame after the game started.
        GAMESTATE::isFirstTimeStart = true;
        // Opening the lobby or the previous round of the loop can leave the cap flag set, and with
        // it set the timer stands still and no turn would be granted.
        GAMESTATE::isMaxTurnInBossWorld = false;
        Prefs::SetInt(T::TURNS, c.turns);
        // The lobby keeps the due time in this field while it is open, so the absence is set here
        // after opening and not through the stored value.
        Lobby().intervalTime = Now().AddMinutes(-c.minutesAway);
        // Update is called directly so that exactly one check runs before the stock is read.
        Lobby().Update();
        EXPECT_EQ(Prefs::GetInt(T::TURNS), c.afterFirst);
        EXPECT_FALSE(GAMESTATE::isFirstTimeStart);
        // Three more checks are one more than the third case needs to go from 1 to 3, so a grant
        // past the cap would show. Its 600 minutes cover far more waits of 30 minutes than the 3
        // turns it may keep.
        for (int frame = 0; frame < 3; ++frame) Lobby().Update();
        EXPECT_EQ(Prefs::GetInt(T::TURNS), c.final);
        EXPECT_TRUE(GAMESTATE::isMaxTurnInBossWorld) << "the cap stops the timer";
        EXPECT_FALSE(Shown(L("Timer")));
        EXPECT_EQ(TextAt(L("Turns/Count")), std::to_string(c.final));
    }
    // vip is static and outlives the test, and other tests count on the cap of 3 that goes with
    // vip 0.
    ItemManager::vip = 0;
}

TEST_F(WorldBossTest, AWaitEndingWhileTheLobbyIsOpenGrantsOneTurn) {
    GAMESTATE::timeWaitForOneTurn = 30;
    GAMESTATE::isFirstTimeStart = false;
    Prefs::SetInt(T::TURNS, 1);
    T::WriteTimestamp(T::DUE, Now().AddSeconds(2));
    OpenLobby();
    Frames(1);
    EXPECT_EQ(TextAt(L("Timer/Time")), "00:02");
    Advance(TimeSpan::FromSeconds(3));
    Frames(2);
    EXPECT_EQ(Prefs::GetInt(T::TURNS), 2);
    // The new wait runs from the old due time and not from the moment of the grant: due at 2
    // seconds plus 30 minutes, seen at 3 seconds, leaves 29:59.
    EXPECT_EQ(TextAt(L("Timer/Time")), "29:59");
}

TEST_F(WorldBossTest, ADeviceClockMovedBackGrantsNoTurns) {
    // The trusted clock fell back to the device clock at its first check.
    Prefs::SetInt(TimeFromToGoogle::PREF_DECISION, 2);
    TimeFromToGoogle::isUsingUnbiasedTime = false;
    int64_t device = clock.Ticks();
    // `device` is captured by reference, so the additions and subtractions below move the clock
    // the game sees.
    DateTime::SetClockOverride([&device] { return device; });
    GAMESTATE::timeWaitForOneTurn = 30;
    GAMESTATE::isFirstTimeStart = false;
    Prefs::SetInt(T::TURNS, 3);
    OpenLobby();
    Frames(1);
    // Taken before the clock is moved back; the due time at the end is measured from this moment.
    const DateTime real = Now();
    // Back ten hours, a turn taken and lost, the clock put right again.
    device -= TimeSpan::FromHours(10).Ticks();
    ASSERT_TRUE(Tap(L("Play")));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossWorldPlay"; }, 10));
    // The loss comes from a full stock (3 down to 2), so it restarts the timer while the device
    // clock is ten hours behind.
    EndTurnWith(100, false);
    device += TimeSpan::FromHours(10).Ticks() + TimeSpan::FromMinutes(1).Ticks();
    OpenLobby();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt(T::TURNS), 2) << "the turn is not back at once";
    // The due time must rest on the latest time seen before the move back. Counted from the moved
    // clock it would lie about nine and a half hours in the past once the clock is right, and the
    // turn would return at once.
    EXPECT_EQ(T::ReadTimestamp(T::DUE, DateTime()), real.AddMinutes(30));
}

TEST_F(WorldBossTest, TheFreeExtraTurnIsTakenOncePerInstall) {
    Prefs::SetInt(T::TURNS, 0);
    T::WriteTimestamp(T::DUE, Now().AddMinutes(10));
    GAMESTATE::isFirstTimeStart = false;
    OpenLobby();
    ASSERT_TRUE(Tap(L("FreeTurn")));
    Lobby().FreeTurnByVideo();
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossWorldPlay"; }, 10));
    EXPECT_EQ(Prefs::GetInt(T::FREE_TURN), 1);
    EXPECT_EQ(Prefs::GetInt(T::TURNS), 0) << "the extra turn takes none from the stock";
    OpenLobby();
    EXPECT_FALSE(Shown(L("FreeTurn")));
    // The button is hidden by now, so the method is called directly to show that it refuses a
    // second free turn by itself. The three frames after it give a wrong scene change time to
    // appear.
    Lobby().FreeTurnByVideo();
    Frames(3);
    EXPECT_EQ(SceneName(), "BossWorldLoopy");
}

TEST_F(WorldBossTest, MilestonesFillTheBarAndPayInTurn) {
    Prefs::SetInt(T::NEXT_MILESTONE, 4);
    ItemManager::totalDameBossWorld = 25000;
    OpenLobby();
    EXPECT_EQ(TextAt(L("Total/Current")), "20,000");
    EXPECT_EQ(TextAt(L("Total/Next")), "30,000");
    EXPECT_EQ(TextAt(L("Total/Award")), "+5,000");
    // The bar spans the gap between the last target and the next one, not the whole total: (25,000
    // - 20,000) / (30,000 - 20,000) = 0.5.
    EXPECT_FLOAT_EQ(Find(L("Total/Bar/Fill"))->GetComponent<engine::Image>()->fillAmount, 0.5f);
    EXPECT_FALSE(Shown(L("Total/Claim")));
    EXPECT_EQ(TextAt(L("Total/Value")), "25,000");

    // Exactly the target of milestone 4, so reaching a target is enough to claim it.
    ItemManager::totalDameBossWorld = 30000;
    Lobby().CheckReward();
    ASSERT_TRUE(Shown(L("Total/Claim")));
    const int gold = GoldInapp::gold;
    ASSERT_TRUE(Tap(L("Total/Claim")));
    EXPECT_EQ(GoldInapp::gold, gold + 5000);
    EXPECT_EQ(Prefs::GetInt(T::NEXT_MILESTONE), 5);
    // Milestone 5 asks for 50,000 and the total is 30,000, so the button goes away after the one
    // claim.
    EXPECT_FALSE(Shown(L("Total/Claim")));

    ASSERT_TRUE(Tap(L("OpenMilestones")));
    // The gold frame marks the next milestone to earn; the one just claimed is back to the plain
    // frame.
    EXPECT_EQ(Find(L("Milestones/Panel/Milestone5"))->GetComponent<engine::Image>()->sprite, "frame_gold");
    EXPECT_EQ(Find(L("Milestones/Panel/Milestone4"))->GetComponent<engine::Image>()->sprite, "frame");
    EXPECT_FALSE(Shown(L("Boss/Effect")));
    Back();
    EXPECT_FALSE(Shown(L("Milestones"))) << "the back key closes the list first";
    EXPECT_EQ(SceneName(), "BossWorldLoopy");

    ItemManager::totalDameBossWorld = 500000;
    // 500,000 is above the tenth target of 400,000, so all six claims from 5 to 10 are due and go
    // through in order.
    for (int a = 5; a <= 10; ++a) Lobby().ClaimReward();
    EXPECT_EQ(TextAt(L("Total/Current")), "Max");
    EXPECT_EQ(TextAt(L("Total/Next")), "Max");
    EXPECT_FALSE(Shown(L("Total/Claim")));
    // Read after the loop, because milestones 6 and 8 pay crystals and would hide the check below.
    const int crystals = Prefs::GetInt("TotalCrystal", 0);
    Lobby().ClaimReward();
    EXPECT_EQ(Prefs::GetInt("TotalCrystal", 0), crystals) << "past the tenth a claim pays nothing";
}

TEST_F(WorldBossTest, ATurnsDamageCountsOnceAndRestartsTheTimerByItsEnd) {
    struct Case {
        int vip, turnsLeft;
        bool won, timerRestarts;
    };
    // A loss restarts only after a turn from a full stock; a win with at most 2 left or from a
    // full stock.
    for (Case c : {Case{0, 2, false, true}, Case{0, 1, false, false}, Case{0, 1, true, true}, Case{11, 4, false, true},
                   Case{11, 3, false, false}, Case{11, 4, true, true}}) {
        SCOPED_TRACE(std::to_string(c.vip) + (c.won ? " won " : " lost ") + std::to_string(c.turnsLeft));
        ItemManager::vip = c.vip;
        GAMESTATE::timeWaitForOneTurn = T::WaitMinutes(c.vip);
        // Starts as set so that the check after the turn shows EndTurn clearing it.
        GAMESTATE::isMaxTurnInBossWorld = true;
        Prefs::SetInt(T::TURNS, c.turnsLeft);
        // A due time three minutes in the past cannot be mistaken for a restarted one, so an
        // untouched timer is told apart from a new wait.
        const DateTime before = Now().AddMinutes(-3);
        T::WriteTimestamp(T::DUE, before);
        ItemManager::totalDameBossWorld = 30000;
        // EndTurn adds to the running total held in ItemManager and stores the sum: 30,000 +
        // 12,500.7 = 42,500.7.
        EndTurnWith(12500.7f, c.won);
        EXPECT_FLOAT_EQ(Prefs::GetFloat(T::TOTAL_DAMAGE), 42500.7f);
        EXPECT_EQ(ItemManager::totalDameInTurn, 0);
        EXPECT_FALSE(GAMESTATE::isMaxTurnInBossWorld) << "the timer runs again";
        EXPECT_EQ(T::ReadTimestamp(T::DUE, DateTime()), c.timerRestarts ? Now().AddMinutes(T::WaitMinutes(c.vip)) : before);
        // Fresh damage is put in with no turn open; the second EndTurn must leave the stored total
        // as it is.
        ItemManager::totalDameInTurn = 999;
        WorldBossService::EndTurn(c.won);
        EXPECT_FLOAT_EQ(Prefs::GetFloat(T::TOTAL_DAMAGE), 42500.7f) << "a turn ends once";
    }
    ItemManager::vip = 0;
}

TEST_F(WorldBossTest, TheBoardShowsThisInstallsOwnRow) {
    OpenLobby();
    EXPECT_TRUE(GAMESTATE::usLB.empty()) << "no row before a turn";
    ASSERT_TRUE(Tap(L("Board")));
    Seconds(0.6);
    ASSERT_NE(TopPopup<UiLeadeboardEndLess>(), nullptr);
    EXPECT_FALSE(Shown(PopupChild("UiLeadeboardEndLess", "Rows/Row1")));
    Back();
    Seconds(0.6);

    ItemManager::totalDameBossWorld = 0;
    EndTurnWith(4321.9f, false);
    // The lobby is opened again so that the board and the boss's health take in the turn just
    // ended.
    OpenLobby();
    ASSERT_EQ(GAMESTATE::usLB.size(), 1u);
    // The row holds whole damage with the fraction cut off, so 4321.9 becomes 4321, and the health
    // shown is 5,000,000 - 4,321 = 4,995,679.
    EXPECT_EQ(GAMESTATE::usLB[0].damage, 4321);
    EXPECT_EQ(TextAt(L("Boss/Hp/Text")), "4,995,679/5,000,000") << "the boss's health falls by the damage";
    ASSERT_TRUE(Tap(L("Board")));
    Seconds(0.6);
    EXPECT_TRUE(Shown(PopupChild("UiLeadeboardEndLess", "Rows/Row1")));
    EXPECT_FALSE(Shown(PopupChild("UiLeadeboardEndLess", "Rows/Row2")));
    EXPECT_EQ(TextAt(PopupChild("UiLeadeboardEndLess", "Rows/Row1/Name")), Localized("txt_you"));
    EXPECT_EQ(TextAt(PopupChild("UiLeadeboardEndLess", "Rows/Row1/Score")), "4321");
}

// Every way out of a turn ends it once, with its damage, as its result screen would: the lobby
// counts the damage, and the turn taken from a full stock starts the timer rather than coming back.
TEST_F(WorldBossTest, LeavingATurnMidwayEndsItWithItsDamage) {
    struct Case {
        const char* way;
        std::function<void()> leave;
    };
    for (const Case& c : std::vector<Case>{
             {"the pause menu",
              [this] {
                  ASSERT_TRUE(Tap("Canvas/Hud/TopBar/BtnPause"));
                  Seconds(0.5);
                  ASSERT_TRUE(Tap(PopupPath("UIPause") + "/Menu"));
              }},
             {"a switch to another scene", [] { WaitScene::Instance()->LoadScene("Home"); }}}) {
        SCOPED_TRACE(c.way);
        // With no stored stock or due time the lobby starts at the full 3 turns again, so each way
        // out is tried from the same state.
        Prefs::DeleteKey(T::TURNS);
        Prefs::DeleteKey(T::DUE);
        Prefs::SetFloat(T::TOTAL_DAMAGE, 0);
        // The total lives both in the store and in this static, and EndTurn builds on the static,
        // so both are zeroed.
        ItemManager::totalDameBossWorld = 0;
        PlayUntilTheBossIsHurt();
        // Held still, so no shot lands after the damage is read.
        engine::Time::SetTimeScale(0);
        const float dealt = ItemManager::totalDameInTurn;
        c.leave();
        ASSERT_TRUE(run.RunUntil([] { return SceneName() != "BossWorldPlay"; }, 10));
        // The time scale is global; it goes back to normal before the lobby is opened and its
        // frames run.
        engine::Time::SetTimeScale(1);
        EXPECT_FLOAT_EQ(Prefs::GetFloat(T::TOTAL_DAMAGE), dealt);
        EXPECT_EQ(T::ReadTimestamp(T::DUE, DateTime()), Now().AddMinutes(30)) << "a turn from a full stock starts the timer";
        // With no turn open EndTurn returns 0, so this shows that leaving the scene already closed
        // the turn.
        EXPECT_EQ(WorldBossService::EndTurn(false), 0) << "a turn ends once";
        OpenLobby();
        Frames(2);
        EXPECT_EQ(TextAt(L("Turns/Count")), "2");
        EXPECT_TRUE(Shown(L("Timer")));
        EXPECT_EQ(TextAt(L("Total/Value")), engine::FormatNumber(dealt, 0));
    }
}

// A game killed mid-turn runs nothing more: its save as of its last frame is all it leaves. The
// turn ends at the next start with the damage it had reached, once, and does not come back free.
TEST_F(WorldBossTest, ATurnOfAKilledGameEndsAtTheNextStart) {
    // One folder is the save being played, the other a copy of what was on disk at the moment of
    // the kill.
    const std::filesystem::path played = ScratchDir("world-boss-played"), left = ScratchDir("world-boss-left");
    ASSERT_TRUE(Prefs::Open(played.string()));
    Prefs::SetInt("firstTutorialPass", 1);
    Prefs::SetFloat(T::TOTAL_DAMAGE, 1000);
    ItemManager::totalDameBossWorld = 1000;
    PlayUntilTheBossIsHurt();
    // Firing goes on past the first hit, so the saved damage has to follow the turn as it grows
    // and not just its first value.
    run.fingerDown = true;
    Frames(30);
    // The end of a frame, which writes the save; then the game is killed.
    ASSERT_TRUE(Prefs::Commit());
    // Read from the store and not from ItemManager, since only what is stored survives the kill.
    const float dealt = Prefs::GetFloat(WorldBossService::TURN_DAMAGE);
    ASSERT_GT(dealt, 0) << "the turn's damage is kept as it grows";
    std::filesystem::create_directories(left);
    // SQLite can keep committed changes in the -wal file until a checkpoint moves them into the
    // main one, so the main file alone might miss the last commit. The store is still open during
    // the copy, as it would be in a killed game.
    for (const char* file : {"prefs.sqlite3", "prefs.sqlite3-wal"})
        if (std::filesystem::exists(played / file)) std::filesystem::copy_file(played / file, left / file);

    // The next start, on what the killed game left.
    engine::EngineContext::Restart();
    engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    ASSERT_TRUE(Prefs::Open(left.string()));
    UseTestClock();
    app::Options options;
    options.headless = true;
    app::InstallGame(options);
    EXPECT_FALSE(WorldBossService::TurnOpen());
    EXPECT_FLOAT_EQ(Prefs::GetFloat(T::TOTAL_DAMAGE), 1000 + dealt);
    EXPECT_EQ(Prefs::GetInt(T::TURNS), 2);
    EXPECT_EQ(T::ReadTimestamp(T::DUE, DateTime()), Now().AddMinutes(30)) << "a turn from a full stock starts the timer";
    // The event counts whole damage, so the fraction is cut off as on the board.
    EXPECT_EQ(Prefs::GetLong(LocalWorldBoss::EVENT_DAMAGE), static_cast<int64_t>(dealt)) << "and hurts the boss";
    // InstallGame has already closed the turn, so calling this again must find nothing to count.
    WorldBossService::EndUnfinishedTurn();
    EXPECT_FLOAT_EQ(Prefs::GetFloat(T::TOTAL_DAMAGE), 1000 + dealt) << "once";
}

// The local service runs its events as a real one would: a defeated boss's event stays over until
// the next day begins on the trusted clock, then the next event brings the other boss at full health.
TEST_F(WorldBossTest, ADefeatedBossGivesWayToTheNextEventTheNextDay) {
    struct Step {
        const char* when;
        bool defeat;
        // Offset in minutes from the last computed start of the next event. The first step has no
        // such time yet, so its value goes unused.
        int minutesFromNextDay;
        bool live;
        int event;
        const char* boss;
    };
    std::optional<DateTime> nextDay;
    for (const Step& s : {Step{"the first boss defeated", true, 0, false, 1, "ERON DESTROYER"},
                          Step{"a minute before the next day", false, -1, false, 1, "ERON DESTROYER"},
                          Step{"the next day", false, 0, true, 2, "CAPTAIN CHICKEN"},
                          Step{"the second boss defeated an hour later", true, 60, false, 2, "CAPTAIN CHICKEN"},
                          Step{"the day after", false, 0, true, 3, "ERON DESTROYER"}}) {
        SCOPED_TRACE(s.when);
        // Jumps to an absolute moment by advancing by its distance from now: an offset of -1 lands
        // one minute before the next event, 60 one hour into it.
        if (nextDay) Advance(nextDay->AddMinutes(s.minutesFromNextDay) - Now());
        if (s.defeat) {
            OpenLobby();
            // One turn that deals the boss's whole starting health is enough to end the event.
            EndTurnWith(static_cast<float>(LocalWorldBoss::START_HP), true);
            // Computed at each defeat, so the steps after the second one are measured from the day
            // following that defeat.
            nextDay = LocalWorldBoss::NextEventStart(Now());
            EXPECT_GT(*nextDay, Now());
            EXPECT_LE(*nextDay - Now(), TimeSpan::FromDays(1));
        }
        OpenLobby();
        EXPECT_EQ(GAMESTATE::isBossWorld, s.live);
        EXPECT_EQ(GAMESTATE::bossWorld.id, s.event);
        EXPECT_EQ(TextAt(L("Boss/Name")), s.boss);
        EXPECT_EQ(Shown(L("ComingSoon")), !s.live);
        // The lobby reports BossDie exactly in the steps where the event is over, including the
        // last minute before the new day.
        EXPECT_EQ(Lobby().Status() != BossWorldStatus::BossDie, s.live);
        if (s.live) {
            EXPECT_EQ(TextAt(L("Boss/Hp/Text")), "5,000,000/5,000,000");
            EXPECT_TRUE(Shown(L("Play")));
        }
    }
}

TEST(WorldBossBoard, PicturePathsKeepTheIdAndTypeInTheirPlace) {
    EXPECT_EQ(UserLeadboardBossWolrd::Getpicture("12345"), "/12345/picture");
    // Slashes and question marks in the id are escaped so that it stays one path segment, and &
    // and = in the type so that they add no parameter of their own. The empty optional leaves its
    // parameter out.
    EXPECT_EQ(UserLeadboardBossWolrd::Getpicture("1/../me?x", 50, std::nullopt, "large&redirect=true", true),
              "/1%2F..%2Fme%3Fx/picture?g&width=50&type=large%26redirect%3Dtrue&redirect=false");
}

TEST(WorldBossBattle, TheFirstBossChangesGunsWithThePlayTime) {
    using G = BossWorldGunController::GunBossWorld;
    struct Case {
        int seconds;
        G phase;
    };
    // The last second of a phase still belongs to it: 60 is State1 and 61 State2, 150 is State2
    // and 151 State3.
    for (Case c : {Case{0, G::State1}, Case{60, G::State1}, Case{61, G::State2}, Case{150, G::State2}, Case{151, G::State3}})
        EXPECT_EQ(BossWorldGunController::PhaseAt(c.seconds), c.phase) << c.seconds;
}

// A turn from the lobby, played by the finger until the time runs out: its damage shows as it
// grows, is stored and counted toward the milestones, and the lobby shows the new total.
TEST_F(WorldBossTest, ATurnIsPlayedToItsTimeLimitAndItsDamageStored) {
    OpenLobby();
    ASSERT_TRUE(Tap(L("Play")));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossWorldPlay" && GameManager::Instance() && GameManager::countMove >= 2; }, 15));
    // The turn leaves the stock when play starts, 3 down to 2, and not when it ends.
    EXPECT_EQ(Prefs::GetInt(T::TURNS), 2);
    ASSERT_TRUE(Shown("Boss1")) << "the event's first boss";
    EXPECT_FALSE(Shown("Boss2"));
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return ItemManager::totalDameInTurn > 0; }, 30)) << "the ship never hit the boss";
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/TurnDamage"), std::to_string(static_cast<int64_t>(ItemManager::totalDameInTurn)));
    // Waits for any of the three endings, so a lost ship fails on the next line at once without
    // running out the 700 seconds.
    ASSERT_TRUE(run.RunUntil([] { return Shown(Hub().dialogOutOfTime) || Shown(Hub().dialogLose) || Shown(Hub().dialogWin); }, 700));
    ASSERT_TRUE(Shown(Hub().dialogOutOfTime)) << "the ship was lost before the time ran out";
    EXPECT_GE(TimeController::Instance()->timebonus, 599);
    run.fingerDown = false;
    Seconds(0.6);
    // Nothing was stored before this turn, so the total equals the damage of this one turn and can
    // be compared with the panel's value.
    const float total = Prefs::GetFloat(T::TOTAL_DAMAGE);
    EXPECT_GT(total, 0);
    EXPECT_EQ(ItemManager::totalDameInTurn, 0);
    EXPECT_EQ(TextAt("Canvas/DialogOutOfTime/Panel/Info/Damage/Value"), engine::FormatNumber(total, 0));
    EXPECT_TRUE(Shown("Canvas/DialogOutOfTime/Panel/Info"));
    EXPECT_FALSE(GAMESTATE::isMaxTurnInBossWorld);
    EXPECT_EQ(T::ReadTimestamp(T::DUE, DateTime()), Now().AddMinutes(30)) << "a turn from a full stock starts the timer";
    ASSERT_TRUE(Tap("Canvas/DialogOutOfTime/Panel/Buttons/Home"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossWorldLoopy" && GameManagerBossWord::instance(); }, 10));
    Frames(2);
    EXPECT_EQ(TextAt(L("Total/Value")), engine::FormatNumber(total, 0));
    EXPECT_TRUE(Shown(L("Timer")));
}

TEST_F(WorldBossTest, TheBackKeyAfterTheRunEndsKeepsTheTurnsDamage) {
    OpenLobby();
    ASSERT_TRUE(Tap(L("Play")));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossWorldPlay" && GameManager::Instance(); }, 15));
    Frames(2);
    // Set by hand after the scene has started, so the exact total can be checked without a fight.
    ItemManager::totalDameInTurn = 777;
    // The boss has gone; the win screen is still to come.
    GameManager::state = GameManager::State::WaitWin;
    Back();
    // Checked before waiting for the lobby: the back key has to store the damage itself and not
    // leave it to a win screen that will no longer come.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(T::TOTAL_DAMAGE), 777);
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossWorldLoopy"; }, 10));
}

} // namespace
