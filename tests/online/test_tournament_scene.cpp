// The tournament scene headless, as a player goes through it: the play screen of a window in its
// play period, the fee paid with the play button, a run played until the ship is lost, and after
// the window's play period the reward screen, whose claim pays the rank's prize once.
#include "economy/EconomyRun.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "online/LocalRealtimeDatabase.h"
#include "online/TournamentHandler.h"
#include "online/TournamentScreens.h"

#include "engine/DateTime.h"

using engine::DateTime;
using engine::DateTimeKind;

class TournamentScene : public EconomyRun {
protected:
    void SetUp() override {
        EconomyRun::SetUp();
        SetUtc(DateTime(2026, 12, 30, 1, 10, 0, DateTimeKind::Utc));
        SetCampaignLevel(20);
        engine::Prefs::SetString("id", "me12345678");
        engine::Prefs::SetString("NameUser", "Ace");
        ItemManager::tournamentLeague = 1;
        ItemManager::activeTourCP = CPRange::Range_1;
    }
    static void SetUtc(const DateTime& utc) {
        int64_t ticks = utc.Ticks();
        DateTime::SetClockOverride([ticks] { return ticks; });
    }
    // The scene, once its state has come in.
    void OpenTournament() {
        Open("Tournament");
        ASSERT_TRUE(run.RunUntil([] { return !Shown("Canvas/Loading"); }, 3)) << "the state never came";
    }
};

TEST_F(TournamentScene, AWindowEnteredAndPlayedPaysItsPrizeOnceAfterItsPlayPeriod) {
    GoldInapp::UpdateGold(5000, CollectGold::Campaign);
    OpenTournament();
    ASSERT_TRUE(Shown("Canvas/OnGoing"));
    EXPECT_FALSE(Shown("Canvas/OnReward") || Shown("Canvas/Wait") || Shown("Canvas/Ended"));
    EXPECT_EQ(TextAt("Canvas/OnGoing/Play/Fee"), "1000");
    EXPECT_EQ(TextAt("Canvas/OnGoing/Countdown/Clock"), "00:50:00") << "to the reward time";
    EXPECT_EQ(TextAt("Canvas/OnGoing/Me/Name"), "Ace");
    EXPECT_TRUE(Shown("Canvas/OnGoing/Rows/Row1")) << "the computer players are ranked";

    int gold = GoldInapp::gold;
    ASSERT_TRUE(Tap("Canvas/OnGoing/Play"));
    EXPECT_EQ(GoldInapp::gold, gold - 1000) << "the fee";
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "GameTournament" && GameManager::Instance() && LevelManager::Existing(); }, 10));
    EXPECT_EQ(ItemManager::PlayMode, GamePlayMode::Tournament);
    ASSERT_NO_FATAL_FAILURE(LoseTheShip());
    ASSERT_TRUE(run.RunUntil([] { return TournamentHandler::checkUpdate; }, 30)) << "the run's result was never taken";
    int wave = TournamentHandler::GetLocalSaveWave();
    EXPECT_GE(wave, 1);

    // After the play period: the reward screen with the player's prize.
    SetUtc(DateTime(2026, 12, 30, 2, 5, 0, DateTimeKind::Utc));
    OpenTournament();
    ASSERT_TRUE(Shown("Canvas/OnReward"));
    ASSERT_TRUE(Shown("Canvas/OnReward/Prize/Claim"));
    TournamentHandler* h = TournamentHandler::Existing();
    ASSERT_NE(h, nullptr);
    int share = h->MyClaimReward();
    int rank = h->MyTopPosition();
    ASSERT_GE(rank, 1);
    EXPECT_EQ(share, h->rewardInfos[static_cast<size_t>(rank - 1)].rewardGoldOrCrystal) << "the list shows what is paid";
    gold = GoldInapp::gold;
    ASSERT_TRUE(Tap("Canvas/OnReward/Prize/Claim"));
    EXPECT_EQ(GoldInapp::gold, gold + share);
    EXPECT_FALSE(Shown("Canvas/OnReward/Prize/Claim"));
    EXPECT_GT(TournamentHandler::GetLocalTotalScare(), 0);

    // Back in the same reward period: nothing more to claim.
    Open("Home");
    OpenTournament();
    ASSERT_TRUE(Shown("Canvas/OnReward"));
    EXPECT_FALSE(Shown("Canvas/OnReward/Prize/Claim"));
    EXPECT_EQ(GoldInapp::gold, gold + share);
}

TEST_F(TournamentScene, EachStateShowsItsOwnScreen) {
    struct Case {
        DateTime at;
        const char* shown;
    };
    const Case cases[] = {
        {DateTime(2026, 12, 30, 0, 30, 0, DateTimeKind::Utc), "Canvas/Wait"},
        {DateTime(2026, 12, 30, 4, 30, 0, DateTimeKind::Utc), "Canvas/OnGoing"},
        {DateTime(2026, 12, 30, 23, 30, 0, DateTimeKind::Utc), "Canvas/Ended"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shown);
        SetUtc(k.at);
        OpenTournament();
        for (const char* screen : {"Canvas/Wait", "Canvas/OnGoing", "Canvas/OnReward", "Canvas/Ended"})
            EXPECT_EQ(Shown(screen), std::string(screen) == k.shown) << screen;
        Open("Home");
    }
    // Another league on screen: its ranking, but neither the play button nor the player's line.
    SetUtc(DateTime(2026, 12, 30, 1, 30, 0, DateTimeKind::Utc));
    ItemManager::activeTourCP = CPRange::Range_3;
    OpenTournament();
    ASSERT_TRUE(Shown("Canvas/OnGoing"));
    EXPECT_FALSE(Shown("Canvas/OnGoing/Play"));
    EXPECT_FALSE(Shown("Canvas/OnGoing/Me/WaveBox"));
    EXPECT_TRUE(Shown("Canvas/OnGoing/Rows/Row1"));
}

TEST_F(TournamentScene, AFeeThatCannotBePaidOpensTheShopOffer) {
    // 31 December is day 365: a crystal tournament of 2 crystals.
    SetUtc(DateTime(2026, 12, 31, 1, 10, 0, DateTimeKind::Utc));
    GoldInapp::UpdateCrystal(-GoldInapp::crystal, SpendCrystal::Tournament);
    GoldInapp::UpdateCrystal(1, CollectCrystal::Tourament);
    OpenTournament();
    ASSERT_TRUE(Shown("Canvas/OnGoing"));
    EXPECT_EQ(TextAt("Canvas/OnGoing/Play/Fee"), "2");
    ASSERT_TRUE(Tap("Canvas/OnGoing/Play"));
    Frames(3);
    EXPECT_EQ(SceneName(), "Tournament");
    EXPECT_EQ(GoldInapp::crystal, 1) << "nothing paid";
    EXPECT_NE(DialogText().find("crystal"), std::string::npos) << DialogText();
    ASSERT_TRUE(Tap(PopupChild("DialogConfirm", "No")));
    Seconds(0.5);
    // With exactly the fee the run starts.
    GoldInapp::UpdateCrystal(1, CollectCrystal::Tourament);
    ASSERT_TRUE(Tap("Canvas/OnGoing/Play"));
    EXPECT_EQ(GoldInapp::crystal, 0);
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "GameTournament"; }, 10));
}
