// The tournament scene headless, as a player goes through it: the play screen of a window in its
// play period, the fee paid with the play button, a run played until the ship is lost and its
// result dialog, the result on the ranking, and after the window's play period the reward screen,
// whose claim pays the rank's prize once and puts the player on the all-time board; the league
// screen and the board.
#include "economy/EconomyRun.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "core/GMath.h"
#include "online/LocalRealtimeDatabase.h"
#include "online/TournamentHandler.h"
#include "online/TournamentLeagues.h"
#include "online/TournamentScreens.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/TimeController.h"

#include "engine/DateTime.h"
#include "engine/Format.h"

using engine::DateTime;
using engine::DateTimeKind;

// Tests here begin inside the first window, with a player looking at the own league. They then
// change the clock, the league or the purse before opening a scene, and judge the outcome by what
// the canvas shows and by the saved values.
class TournamentScene : public EconomyRun {
protected:
    void SetUp() override {
        EconomyRun::SetUp();
        // 01:10 is in the play period of the first window, which runs from 01:00 to 02:00.
        SetUtc(DateTime(2026, 12, 30, 1, 10, 0, DateTimeKind::Utc));
        SetCampaignLevel(20);
        engine::Prefs::SetString("id", "me12345678");
        engine::Prefs::SetString("NameUser", "Ace");
        // These two go together: tournamentLeague is the player's league and activeTourCP the one
        // on screen. A test that changes just one of them gets the view of a foreign league,
        // without play button and own line.
        ItemManager::tournamentLeague = 1;
        ItemManager::activeTourCP = CPRange::Range_1;
    }
    // The clock stands still at this moment while frames run, so countdown texts can be compared
    // exactly. A test must set it before it opens the scene that is to see the new time.
    static void SetUtc(const DateTime& utc) {
        int64_t ticks = utc.Ticks();
        DateTime::SetClockOverride([ticks] { return ticks; });
    }
    // The scene, once its state has come in.
    void OpenTournament() {
        Open("Tournament");
        // A failed assertion here leaves this helper but not the test that called it, so callers
        // check for the screen they need right after.
        ASSERT_TRUE(run.RunUntil([] { return !Shown("Canvas/Loading"); }, 3)) << "the state never came";
    }
    // A missing object or one without an image gives an empty name, so a wrong path fails the
    // comparison instead of crashing the test.
    static std::string SpriteAt(const std::string& path) {
        engine::SceneObject* o = Find(path);
        engine::Image* image = o ? o->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite : "";
    }
    // Real alphas lie between 0 and 1, so -1 cannot be mistaken for a fully transparent graphic.
    static float AlphaAt(const std::string& path) {
        engine::SceneObject* o = Find(path);
        engine::Graphic* g = o ? o->GetComponent<engine::Graphic>() : nullptr;
        return g ? g->color.a : -1;
    }
    // The ranking row of the player named name on a state screen; empty when none shows it.
    static std::string RowOf(const std::string& screen, const std::string& name) {
        // Rows are numbered from 1 to 10. Hidden rows are passed over whatever text they still
        // hold, and the first match wins if two players share a name.
        for (int i = 1; i <= 10; ++i) {
            std::string row = fmt::format("Canvas/{}/Rows/Row{}", screen, i);
            if (Shown(row) && TextAt(row + "/Name") == name) return row;
        }
        return "";
    }
    // The path ends in a slash, so names of children are appended to it directly.
    static constexpr const char* BOARD = "Canvas/Board/";
};

TEST_F(TournamentScene, AWindowEnteredAndPlayedPaysItsPrizeOnceAfterItsPlayPeriod) {
    // Gold enough for the entry fee of 1000, so the play button leads into the run and not to the
    // shop offer.
    GoldInapp::UpdateGold(5000, CollectGold::Campaign);
    OpenTournament();
    ASSERT_TRUE(Shown("Canvas/OnGoing"));
    EXPECT_FALSE(Shown("Canvas/OnReward") || Shown("Canvas/Wait") || Shown("Canvas/Ended"));
    EXPECT_EQ(TextAt("Canvas/OnGoing/Play/Fee"), "1000");
    // The clock stands at 01:10 and play ends at 02:00, which leaves 50 minutes.
    EXPECT_EQ(TextAt("Canvas/OnGoing/Countdown/Clock"), "00:50:00") << "to the reward time";
    EXPECT_EQ(TextAt("Canvas/OnGoing/Me/Name"), "Ace");
    EXPECT_TRUE(Shown("Canvas/OnGoing/Rows/Row1")) << "the computer players are ranked";

    int gold = GoldInapp::gold;
    ASSERT_TRUE(Tap("Canvas/OnGoing/Play"));
    EXPECT_EQ(GoldInapp::gold, gold - 1000) << "the fee";
    // The scene's name alone is not enough: the battle's managers must exist as well before the
    // ship can be lost and the wave count read.
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "GameTournament" && GameManager::Instance() && LevelManager::Existing(); }, 10));
    EXPECT_EQ(ItemManager::PlayMode, GamePlayMode::Tournament);
    // The wrapper carries a failed assertion inside the helper over to this test, which would
    // otherwise go on with the ship still flying.
    ASSERT_NO_FATAL_FAILURE(LoseTheShip());
    // The best wave is read after this flag is set, because until then the run's result may not
    // have been saved.
    ASSERT_TRUE(run.RunUntil([] { return TournamentHandler::checkUpdate; }, 30)) << "the run's result was never taken";
    int wave = TournamentHandler::GetLocalSaveWave();
    EXPECT_GE(wave, 1);

    // The run's own result: its waves, its seconds and the tournament's best wave.
    ASSERT_TRUE(run.RunUntil([] { return Shown("Canvas/DialogEndTour"); }, 3));
    EXPECT_FALSE(Shown("Canvas/DialogEndless"));
    EXPECT_EQ(TextAt("Canvas/DialogEndTour/Panel/Info/Wave/Value"), std::to_string(LevelManager::Existing()->coutWave));
    EXPECT_EQ(TextAt("Canvas/DialogEndTour/Panel/Info/Time/Value"), std::to_string(TimeController::Existing()->timebonus));
    // This is the first run of the tournament, so its saved wave is also the tournament's best,
    // and the dialog writes that to the save under its own key.
    EXPECT_EQ(TextAt("Canvas/DialogEndTour/Panel/Info/HighWave/Value"), std::to_string(wave));
    EXPECT_EQ(engine::Prefs::GetInt("HighWaveCurrentTournament", 0), wave);
    EXPECT_TRUE(Shown(Hub().bgDark));
    EXPECT_TRUE(EventBackButton::endGameSuccess);
    ASSERT_TRUE(Tap("Canvas/DialogEndTour/Panel/Buttons/Tournament"));
    // The ranking is loaded afresh on the way back, so the wait lasts until the loader is gone and
    // not just until the scene's name is right.
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Tournament" && !Shown("Canvas/Loading"); }, 10));
    // The result on the ranking, in the player's own row and line.
    std::string mine = RowOf("OnGoing", "Ace");
    // The row is looked up by name because the rank depends on the computer players' waves.
    ASSERT_FALSE(mine.empty()) << "the player's row is ranked";
    EXPECT_EQ(TextAt(mine + "/Wave"), std::to_string(wave));
    EXPECT_EQ(TextAt("Canvas/OnGoing/Me/WaveBox/Wave"), std::to_string(wave));

    // After the play period: the reward screen with the player's prize.
    SetUtc(DateTime(2026, 12, 30, 2, 5, 0, DateTimeKind::Utc));
    OpenTournament();
    ASSERT_TRUE(Shown("Canvas/OnReward"));
    ASSERT_TRUE(Shown("Canvas/OnReward/Prize/Claim"));
    TournamentHandler* h = TournamentHandler::Existing();
    ASSERT_NE(h, nullptr);
    // The share and the rank are read before the claim, since MyClaimReward falls to 0 once the
    // prize is booked.
    int share = h->MyClaimReward();
    int rank = h->MyTopPosition();
    ASSERT_GE(rank, 1);
    // Ranks count from 1 and the prize list from 0, hence the rank minus one; the assertion above
    // keeps that index from going below zero.
    EXPECT_EQ(share, h->rewardInfos[static_cast<size_t>(rank - 1)].rewardGoldOrCrystal) << "the list shows what is paid";
    // Noted again here, after the fee and the run, so that the difference is the prize alone. The
    // later visit is measured from the same value.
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

    // The claimed score puts the player on the all-time board.
    ASSERT_TRUE(Tap("Canvas/Board"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "TourLeaderBoard"; }, 10));
    // The scene's name changes before the board has filled its lines, so it is given two frames.
    Frames(2);
    int total = TournamentHandler::GetLocalTotalScare();
    EXPECT_EQ(TextAt(std::string(BOARD) + "Me/Score"), engine::FormatNumber(total, 0));
    EXPECT_EQ(TextAt(std::string(BOARD) + "Me/Name"), "Ace");
    std::string boardRank = TextAt(std::string(BOARD) + "Me/Rank");
    // A dash means that the player is not on the board. It has to be ruled out here, because the
    // rank's text becomes part of the row's path below.
    ASSERT_NE(boardRank, "-");
    std::string row = fmt::format("{}Viewport/List/Row{}", BOARD, boardRank);
    EXPECT_EQ(TextAt(row + "/Name"), "Ace");
    EXPECT_EQ(TextAt(row + "/Score"), engine::FormatNumber(total, 0));
}

TEST_F(TournamentScene, TheRunsResultKeepsTheTournamentsBestWave) {
    GoldInapp::UpdateGold(5000, CollectGold::Campaign);
    OpenTournament();
    // A best wave far above what a ship lost at once will reach. It is set after the tournament
    // opens and before the run, so the dialog meets it as the standing record.
    engine::Prefs::SetInt("HighWaveCurrentTournament", 15);
    ASSERT_TRUE(Tap("Canvas/OnGoing/Play"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "GameTournament" && GameManager::Instance() && LevelManager::Existing(); }, 10));
    ASSERT_NO_FATAL_FAILURE(LoseTheShip());
    ASSERT_TRUE(run.RunUntil([] { return Shown("Canvas/DialogEndTour"); }, 30));
    int wave = LevelManager::Existing()->coutWave;
    // The check needs a run that ends below the record; with 15 waves or more, the next lines
    // would prove nothing about keeping it.
    ASSERT_LT(wave, 15);
    EXPECT_EQ(TextAt("Canvas/DialogEndTour/Panel/Info/HighWave/Value"), "15") << "a shorter run leaves the best wave";
    EXPECT_EQ(engine::Prefs::GetInt("HighWaveCurrentTournament", 0), 15);
    // The dialog shown again over a lower best: the run's wave becomes the best.
    engine::SceneObject* dialog = Find("Canvas/DialogEndTour");
    // The dialog compares the run with the best wave when it becomes active. Switching it off and
    // on repeats that without a second run, and the lower best has to be saved in between.
    dialog->SetActive(false);
    EXPECT_FALSE(Shown(Hub().bgDark)) << "closing the dialog takes the dark backdrop";
    // One below the run's wave is the smallest gap that the run still beats.
    engine::Prefs::SetInt("HighWaveCurrentTournament", wave - 1);
    dialog->SetActive(true);
    EXPECT_EQ(TextAt("Canvas/DialogEndTour/Panel/Info/HighWave/Value"), std::to_string(wave));
    EXPECT_EQ(engine::Prefs::GetInt("HighWaveCurrentTournament", 0), wave);
}

TEST_F(TournamentScene, ThePrizeListShowsThePrizeTable) {
    // In the reward period of the first window: the computer players' ranking with their prizes.
    SetUtc(DateTime(2026, 12, 30, 2, 5, 0, DateTimeKind::Utc));
    OpenTournament();
    ASSERT_TRUE(Shown("Canvas/OnReward"));
    TournamentHandler* h = TournamentHandler::Existing();
    // Both are looked at before they are dereferenced below; without a loaded configuration and
    // detail there is nothing to compare the rows with.
    ASSERT_TRUE(h && h->mTourConfig && h->mTourDetail);
    const TournamentConfig& table = *h->mTourConfig;
    int pool = h->mTourDetail->rewards;
    EXPECT_EQ(TextAt("Canvas/OnReward/Stats/Rewards"), engine::FormatNumber(pool, 0));
    size_t ranked = h->mTourDetail->playerInfos.size();
    // Four ranked players at least, so that the loop meets the three medal rows and also one row
    // with a plain number.
    ASSERT_GE(ranked, 4u);
    for (size_t i = 0; i < 10; ++i) {
        std::string row = fmt::format("Canvas/OnReward/Rows/Row{}", i + 1);
        SCOPED_TRACE(row);
        // The screen has ten rows, and those past the number of ranked players must be hidden; the
        // loop then skips their texts.
        ASSERT_EQ(Shown(row), i < ranked);
        if (i >= ranked) continue;
        // The share is cut to a whole number first and then goes through GMath::Round, since this
        // is a gold day. On a crystal day the cut share would stand as it is. With 30 percent of
        // 13000 the cut share is 3900, and gold pays 3000.
        int share = GMath::Round(static_cast<int>(table.rePercent[i] * static_cast<float>(pool) / 100));
        EXPECT_EQ(TextAt(row + "/Reward"), engine::FormatNumber(share, 0)) << "gold: rounded once, as paid";
        EXPECT_EQ(TextAt(row + "/Score"), engine::FormatNumber(static_cast<int>(table.reScore[i]), 0));
        // A rank without chests hides the whole element instead of showing "0X".
        EXPECT_EQ(Shown(row + "/Chests"), table.reChest[i] > 0);
        if (table.reChest[i] > 0) {
            EXPECT_EQ(TextAt(row + "/Chests"), fmt::format("{}X", table.reChest[i]));
        }
        // The first three have their own medal and background and no number.
        EXPECT_EQ(SpriteAt(row + "/TopIcon"), i < 3 ? fmt::format("tour_medal_{}", i + 1) : "tour_medal_4");
        EXPECT_EQ(SpriteAt(row), i < 3 ? fmt::format("tour_row_{}", i + 1) : "row_back");
        EXPECT_EQ(Shown(row + "/Rank"), i >= 3);
        if (i >= 3) {
            EXPECT_EQ(TextAt(row + "/Rank"), std::to_string(i + 1));
        }
    }
    // A copy of a row stands beside it under its own name, its texts its own.
    auto* first = Find("Canvas/OnReward/Rows/Row1")->GetComponent<BaseRankItem>();
    // Clone is called through the base type and must return the same concrete row type, which the
    // cast below confirms.
    BaseRankItem* copy = first->Clone("Row11");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Find("Canvas/OnReward/Rows/Row11"), copy->object());
    ASSERT_NE(dynamic_cast<TourUserRankItem*>(copy), nullptr);
    // The copy gets the first player's data but rank 11. If the two rows shared their texts, Row1
    // would now read 11 as well; its rank text can be read although the row keeps it hidden.
    copy->SetData(&h->mTourDetail->playerInfos[0], nullptr, 11);
    EXPECT_EQ(TextAt("Canvas/OnReward/Rows/Row11/Rank"), "11");
    EXPECT_EQ(TextAt("Canvas/OnReward/Rows/Row1/Rank"), "1");
}

TEST_F(TournamentScene, TheLeagueCardsJoinTheOwnLeagueAndViewTheOthers) {
    struct Case {
        int league;
        const char* badge;
    };
    // League 6 has no card of its own, as the cards run from 1 to 5. For that player every card
    // therefore reads "View" and has the fainter look.
    for (Case k : {Case{1, "Fly League"}, Case{3, "Hawk League"}, Case{6, "Super League"}}) {
        SCOPED_TRACE(k.badge);
        ItemManager::tournamentLeague = k.league;
        Open("TournamentLeague");
        EXPECT_EQ(TextAt("Canvas/Badge/Name"), k.badge);
        EXPECT_EQ(SpriteAt("Canvas/Badge/Icon"), fmt::format("pvp_league_{}", k.league));
        for (int card = 1; card <= 5; ++card) {
            std::string path = fmt::format("Canvas/Cards/League{}", card);
            bool own = card == k.league;
            EXPECT_EQ(TextAt(path + "/Open/Label"), own ? "Join" : "View") << path;
            EXPECT_EQ(TextAt(path + "/Name"), TourLeagues::ShownName(card));
            // Alphas are floats made from 0 to 255 steps, so they are compared with a margin. 0.01
            // is far less than the distance between 150 and 107, about 0.17, so the two looks
            // cannot be confused.
            EXPECT_NEAR(AlphaAt(path), own ? 150 / 255.0f : 107 / 255.0f, 0.01f) << path;
            EXPECT_NEAR(AlphaAt(path + "/Icon"), own ? 200 / 255.0f : 107 / 255.0f, 0.01f) << path;
        }
    }
    // A Fly player looks at the Hawk league: its ranking, without the play button or the own line.
    ItemManager::tournamentLeague = 1;
    Open("TournamentLeague");
    ASSERT_TRUE(Tap("Canvas/Cards/League3/Open"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Tournament" && !Shown("Canvas/Loading"); }, 10));
    // Opening the card changes the league on screen, and that mismatch with the player's own
    // league hides the play button.
    EXPECT_EQ(ItemManager::activeTourCP, CPRange::Range_3);
    ASSERT_TRUE(Shown("Canvas/OnGoing"));
    EXPECT_FALSE(Shown("Canvas/OnGoing/Play"));
    EXPECT_EQ(SpriteAt("Canvas/OnGoing/League"), "pvp_league_3");
    // The back key returns to the player's own league.
    Open("TournamentLeague");
    Back();
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Tournament"; }, 10));
    EXPECT_EQ(ItemManager::activeTourCP, CPRange::Range_1);
}

TEST_F(TournamentScene, TheBoardRanksTheTotalScoresWithThePlayersOwnLine) {
    // Before the tournaments were read the board has nothing to show: it keeps its loader.
    Open("TourLeaderBoard");
    EXPECT_TRUE(Shown(std::string(BOARD) + "Loader"));
    EXPECT_FALSE(Shown(std::string(BOARD) + "Viewport/List/Row1"));

    // The total is put into the save directly, without a claim. The own line then has a score to
    // show while the board has no row for the player, hence the dash as rank.
    engine::Prefs::SetInt("ttscore", 12345);
    OpenTournament();
    ASSERT_TRUE(Tap("Canvas/Board"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "TourLeaderBoard"; }, 10));
    Frames(2);
    EXPECT_FALSE(Shown(std::string(BOARD) + "Loader"));
    EXPECT_EQ(TextAt(std::string(BOARD) + "Me/Name"), "Ace");
    EXPECT_EQ(TextAt(std::string(BOARD) + "Me/Score"), "12,345");
    EXPECT_EQ(TextAt(std::string(BOARD) + "Me/Rank"), "-") << "not on the board before a prize is claimed";
    const std::vector<TopPlayerInfo>& top = TournamentHandler::Existing()->mTopPlayerInfo;
    // The size is exactly the number of computer players, which confirms that the player was not
    // added along with the saved total.
    ASSERT_EQ(top.size(), static_cast<size_t>(LocalRealtimeDatabase::BOARD_COMPUTER_PLAYERS));
    for (int i = 1; i <= TourConst::MAX_TOUR_TOP_ALL_USER; ++i) {
        std::string row = fmt::format("{}Viewport/List/Row{}", BOARD, i);
        SCOPED_TRACE(row);
        size_t at = static_cast<size_t>(i - 1);
        // Rows count from 1 and the list from 0. A row past the end of the list must be hidden and
        // is then skipped, so top is not read beyond its size.
        ASSERT_EQ(Shown(row), at < top.size());
        if (at >= top.size()) continue;
        EXPECT_EQ(TextAt(row + "/Name"), top[at].nickname);
        EXPECT_EQ(TextAt(row + "/Score"), engine::FormatNumber(top[at].score, 0));
        if (at > 0) {
            // Equal scores are allowed next to each other, so this is not a strict order.
            EXPECT_GE(top[at - 1].score, top[at].score) << "highest first";
        }
        EXPECT_EQ(SpriteAt(row + "/TopIcon"), i <= 3 ? fmt::format("tour_medal_{}", i) : "tour_medal_4");
    }
    // Both sides are yes or no: a comma must be there exactly when the score has four digits or
    // more, so the check holds whatever the top score is.
    EXPECT_EQ(TextAt(fmt::format("{}Viewport/List/Row{}", BOARD, 1) + "/Score").find(',') != std::string::npos, top[0].score >= 1000)
        << "thousands separated";
}

TEST_F(TournamentScene, EachStateShowsItsOwnScreen) {
    struct Case {
        DateTime at;
        const char* shown;
    };
    // 00:30 is before the first window. 04:30 is in the second one, which starts at 04:00, so a
    // later window works like the first. At 23:30 the last window, begun at 22:00, has had its
    // hour of play and its quarter of an hour for claims, so the day is over.
    const Case cases[] = {
        {DateTime(2026, 12, 30, 0, 30, 0, DateTimeKind::Utc), "Canvas/Wait"},
        {DateTime(2026, 12, 30, 4, 30, 0, DateTimeKind::Utc), "Canvas/OnGoing"},
        {DateTime(2026, 12, 30, 23, 30, 0, DateTimeKind::Utc), "Canvas/Ended"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shown);
        SetUtc(k.at);
        OpenTournament();
        // All four screens are checked for each moment, so a screen left open beside the right one
        // fails too.
        for (const char* screen : {"Canvas/Wait", "Canvas/OnGoing", "Canvas/OnReward", "Canvas/Ended"})
            EXPECT_EQ(Shown(screen), std::string(screen) == k.shown) << screen;
        // The scene is left before the next moment is set, so that each case starts from a fresh
        // load.
        Open("Home");
    }
    // Another league on screen: its ranking, but neither the play button nor the player's line.
    SetUtc(DateTime(2026, 12, 30, 1, 30, 0, DateTimeKind::Utc));
    // The player's league stays 1; changing the league on screen is enough to take the play button
    // and the own wave away.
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
    // The balance is first brought to zero by spending all of it, then raised to 1, one short of
    // the fee of 2, whatever the save held before.
    GoldInapp::UpdateCrystal(-GoldInapp::crystal, SpendCrystal::Tournament);
    GoldInapp::UpdateCrystal(1, CollectCrystal::Tourament);
    OpenTournament();
    ASSERT_TRUE(Shown("Canvas/OnGoing"));
    EXPECT_EQ(TextAt("Canvas/OnGoing/Play/Fee"), "2");
    ASSERT_TRUE(Tap("Canvas/OnGoing/Play"));
    Frames(3);
    EXPECT_EQ(SceneName(), "Tournament");
    EXPECT_EQ(GoldInapp::crystal, 1) << "nothing paid";
    // The offer names the currency that is missing, and a failure prints the dialog's whole text.
    EXPECT_NE(DialogText().find("crystal"), std::string::npos) << DialogText();
    // Refusing the offer leaves the player in the tournament scene. The half second lets the
    // dialog go before the play button behind it is tapped again.
    ASSERT_TRUE(Tap(PopupChild("DialogConfirm", "No")));
    Seconds(0.5);
    // With exactly the fee the run starts.
    GoldInapp::UpdateCrystal(1, CollectCrystal::Tourament);
    ASSERT_TRUE(Tap("Canvas/OnGoing/Play"));
    EXPECT_EQ(GoldInapp::crystal, 0);
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "GameTournament"; }, 10));
}
