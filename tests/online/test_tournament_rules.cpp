// The tournament's records and rules without its screens: the database maps and their readers, the
// day's windows and their states on the UTC clock, the prizes by rank, the best-wave rule, the
// local database that keeps the tournaments, and a window played through the handler: joined,
// played, its prize booked once.
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"

#include "online/LocalRealtimeDatabase.h"
#include "online/TournamentHandler.h"
#include "online/TournamentRecords.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/Prefs.h"

#include <string>
#include <vector>

using engine::DateTime;
using engine::DateTimeKind;
using engine::Json;
using engine::Prefs;

namespace {

DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc); }

// The lambda holds a copy of the ticks, so the clock stands still at the given moment until the
// next call sets another. A test moves from one period to the next only by calling this again.
void SetUtcClock(const DateTime& utc) {
    int64_t ticks = utc.Ticks();
    DateTime::SetClockOverride([ticks] { return ticks; });
}

// The date must have the form yyyy/MM/dd: both the parsed date and the parsed configuration are
// dereferenced without a check. The result is the local database's own configuration for that day,
// which tests then change field by field.
TournamentConfig Defaults(const std::string& date = "2026/12/30") {
    auto c = TournamentConfig::Parse(LocalRealtimeDatabase::MakeConfig(*DateTime::ParseExact(date, "yyyy/MM/dd", DateTimeKind::Utc)));
    return *c;
}

} // namespace

class TournamentRules : public EngineTest {
protected:
    // The override is static and outlasts the test object, so it is taken off here; otherwise the
    // next test would start on this one's frozen time. It goes before the base teardown, which
    // then runs on the real clock.
    void TearDown() override {
        DateTime::SetClockOverride(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(TournamentRules, RecordsReadAndWriteTheirMaps) {
    // Hours, minutes and seconds add up to seconds: 1 * 3600 + 2 * 60 + 3 = 3723, and the way back
    // pads each part to two digits.
    EXPECT_EQ(TournamentTimeInfo::ConvertStringTimeToLong("01:02:03"), 3723);
    EXPECT_EQ(TournamentTimeInfo::ConvertTimeToString(3723), "01:02:03");
    // A text without three parts, or with parts that are not numbers, reads as 0. That is also the
    // value of midnight, so a caller cannot tell the two apart by the result.
    EXPECT_EQ(TournamentTimeInfo::ConvertStringTimeToLong("1:2"), 0);
    EXPECT_EQ(TournamentTimeInfo::ConvertStringTimeToLong("a:b:c"), 0);

    PlayerInfo twelve("a", "fb", "A", 12, "03:00"), nine("b", "", "B", 9, "01:00"), twelveLater("c", "", "C", 12, "09:00");
    // The order is for a ranking with the best first: the higher wave compares as less, so 12 goes
    // before 9. Comparing with null gives 1.
    EXPECT_LT(twelve.CompareTo(&nine), 0);
    EXPECT_GT(nine.CompareTo(&twelve), 0);
    EXPECT_EQ(twelve.CompareTo(&twelveLater), 0) << "equal waves are equal whatever their times";
    EXPECT_EQ(twelve.CompareTo(nullptr), 1);
    Json map = twelve.ToDictionary();
    // The written map leaves out userId and countryCode, while the wave survives the way out and
    // back.
    EXPECT_FALSE(map.contains("userId"));
    EXPECT_FALSE(map.contains("countryCode"));
    EXPECT_EQ(PlayerInfo::FromDictionary(map).wave, 12);

    TopPlayerInfo top("id", "Nick", "", "");
    // This constructor counts one match from the start. The count is left out when the record is
    // written, yet it is read when a map does contain it, as the 7 below shows.
    EXPECT_EQ(top.totalMatchs, 1);
    top.score = 300;
    EXPECT_FALSE(top.ToDictionary().contains("totalMatchs"));
    EXPECT_EQ(TopPlayerInfo::FromDictionary(Json{{"id", "x"}, {"score", "42"}, {"totalMatchs", 7}}).totalMatchs, 7);
    {
        LogCapture log;
        // A record of another type compares as 0, which a sort takes for equal, and leaves a line
        // in the log. This differs from null, which gives 1.
        EXPECT_EQ(twelve.CompareTo(&top), 0);
        EXPECT_TRUE(log.Has("Object is not a PlayerInfo"));
    }

    // The readers: absent keys and values of the wrong kind read as nothing.
    const Json m = {{"s", "text"}, {"i", "17"}, {"f", 2.5}, {"b", "true"}, {"l", {1, 2, "3"}}, {"bad", {1, "x"}}, {"big", {1, 300}}, {"d", {{"k", 1}}}};
    EXPECT_EQ(TourUtil::TryGetDictString(m, "s"), "text");
    EXPECT_EQ(TourUtil::TryGetDictString(m, "none"), "");
    // Numbers may come as text: "17" reads as 17, while "text" in the same reader gives 0 and no
    // error.
    EXPECT_EQ(TourUtil::TryGetDictInt(m, "i"), 17);
    EXPECT_EQ(TourUtil::TryGetDictInt(m, "s"), 0);
    EXPECT_EQ(TourUtil::TryGetDictFloat(m, "f"), 2.5f);
    EXPECT_TRUE(TourUtil::TryGetDictBool(m, "b"));
    EXPECT_FALSE(TourUtil::TryGetDictBool(m, "s"));
    // A list may mix numbers and number texts, so 1, 2 and "3" read as three floats.
    EXPECT_EQ(TourUtil::TryGetDictFloats(m, "l"), (std::vector<float>{1, 2, 3}));
    LogCapture log;
    // One element that cannot be read refuses the whole list, not just that element. For bytes the
    // range counts too: 300 is above 255, so the 1 before it is lost as well.
    EXPECT_FALSE(TourUtil::TryGetDictFloats(m, "bad"));
    EXPECT_FALSE(TourUtil::TryGetDictBytes(m, "big"));
    EXPECT_FALSE(TourUtil::TryGetDictFloats(m, "s"));
    // The nested map comes back as a pointer, null when the value is not a map, so callers must
    // test it before use.
    EXPECT_NE(TourUtil::TryGetDictByDict(m, "d"), nullptr);
    EXPECT_EQ(TourUtil::TryGetDictByDict(m, "s"), nullptr);
    // A prize table that cannot be read refuses the day's configuration.
    Json broken = LocalRealtimeDatabase::MakeConfig(Utc(2026, 12, 30, 0, 0));
    broken["rePercent"] = Json::array({30, "lots"});
    EXPECT_FALSE(TournamentConfig::Parse(broken));

    // A detail's players come from its nested map, keys ignored; none without it.
    Json detail = {{"players", 3}, {"rewards", "9000"}, {"PlayerInfo", {{"k1", {{"id", "p1"}, {"wave", 4}}}, {"k2", {{"id", "p2"}, {"wave", "6"}}}}}};
    // Numbers given as text are taken here too: the rewards "9000" and the second player's wave
    // "6" read as whole numbers.
    TournamentDetail d = TournamentDetail::Parse(detail);
    EXPECT_EQ(d.players, 3);
    EXPECT_EQ(d.rewards, 9000);
    ASSERT_EQ(d.playerInfos.size(), 2u);
    EXPECT_EQ(d.playerInfos[1].wave, 6);
    EXPECT_TRUE(TournamentDetail::Parse(Json{{"players", 1}}).playerInfos.empty());
}

TEST_F(TournamentRules, TheDayRunsItsWindowsOnTheUtcClock) {
    TournamentConfig c = Defaults();
    // Starts lie three hours apart from 01:00 and wrap at midnight: the ninth would be at 25:00
    // and becomes 01:00 again. So the last two of the ten windows repeat the first two.
    std::vector<TournamentTimeInfo> windows = TournamentTimeInfo::ParseList(c);
    ASSERT_EQ(windows.size(), 10u);
    const char* starts[10] = {"01:00:00", "04:00:00", "07:00:00", "10:00:00", "13:00:00", "16:00:00", "19:00:00", "22:00:00", "01:00:00", "04:00:00"};
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(windows[i].start, starts[i]) << i;
    EXPECT_EQ(windows[0].reward, "02:00:00");
    EXPECT_EQ(windows[0].end, "02:15:00");

    // A window is three times of day: play runs from start to reward, claiming from reward to end.
    struct Case {
        DateTime now;
        const char* start;
        const char* reward;
        const char* end;
        EventState state;
    };
    // The limits belong to the earlier period: at 02:00:00 play is still on and at 02:00:01
    // rewarding has begun; 02:15:00 still rewards and 02:15:01 is over. The start itself already
    // counts as play. Where a later time of day is smaller than the start, as 00:30 after 23:30,
    // it belongs to the next day; in the 22:50 window that holds for the end alone.
    const Case cases[] = {
        {Utc(2026, 12, 30, 0, 59, 59), "01:00:00", "02:00:00", "02:15:00", EventState::Coming},
        {Utc(2026, 12, 30, 1, 0, 0), "01:00:00", "02:00:00", "02:15:00", EventState::OnGoing},
        {Utc(2026, 12, 30, 2, 0, 0), "01:00:00", "02:00:00", "02:15:00", EventState::OnGoing},
        {Utc(2026, 12, 30, 2, 0, 1), "01:00:00", "02:00:00", "02:15:00", EventState::OnRewarding},
        {Utc(2026, 12, 30, 2, 15, 0), "01:00:00", "02:00:00", "02:15:00", EventState::OnRewarding},
        {Utc(2026, 12, 30, 2, 15, 1), "01:00:00", "02:00:00", "02:15:00", EventState::Ended},
        // A window that runs past midnight goes on into the next day.
        {Utc(2026, 12, 30, 23, 45, 0), "23:30:00", "00:30:00", "00:45:00", EventState::OnGoing},
        {Utc(2026, 12, 31, 0, 10, 0), "23:30:00", "00:30:00", "00:45:00", EventState::OnGoing},
        {Utc(2026, 12, 31, 0, 40, 0), "23:30:00", "00:30:00", "00:45:00", EventState::OnRewarding},
        {Utc(2026, 12, 31, 0, 46, 0), "23:30:00", "00:30:00", "00:45:00", EventState::Ended},
        {Utc(2026, 12, 30, 23, 10, 0), "22:50:00", "23:50:00", "00:05:00", EventState::OnGoing},
        {Utc(2026, 12, 31, 0, 1, 0), "22:50:00", "23:50:00", "00:05:00", EventState::OnRewarding},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.now.ToString("yyyy-MM-dd HH:mm:ss") + " in " + k.start);
        // The moment is passed in, so this check does not depend on the clock override. The
        // configuration is that of 30 December even for the moments on the 31st, which is what
        // lets a window carry on past midnight.
        EXPECT_EQ(TournamentHandler::GetEventState(k.now, c, TournamentTimeInfo::Parse(k.start, k.reward, k.end)), k.state);
    }
    // The same moment on the device's own zone is the UTC one: the clock is the trusted UTC time.
    SetUtcClock(Utc(2026, 12, 30, 1, 30));
    TournamentHandler* h = TournamentHandler::Instance();
    // The configuration is put straight into the handler, so nothing has to be loaded first.
    // FindTourByState is given no moment and goes by the clock set above; 01:30 lies in the play
    // period of both the first and the ninth window.
    h->mTourConfig = c;
    auto found = h->FindTourByState(windows, EventState::OnGoing);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->start, "01:00:00") << "the first of two equal windows is the one found";

    TournamentConfig none = c;
    // A count of zero gives an empty list, and so does a start time without seconds. A caller must
    // therefore be ready for a day without windows.
    none.numTour = 0;
    EXPECT_TRUE(TournamentTimeInfo::ParseList(none).empty());
    none = c;
    none.startTime = "1:00";
    LogCapture log;
    EXPECT_TRUE(TournamentTimeInfo::ParseList(none).empty());
}

TEST_F(TournamentRules, ARanksListedPrizeIsWhatItsClaimPays) {
    struct Case {
        const char* bonus;
        float percent;
        int pool;
        int share;
    };
    // The share is pool times percent, cut to a whole number: 12.55 percent of 1000 is 125.5 and
    // pays 125, and 10 percent of 55 pays 5. Gold is then rounded further: 125 becomes 100 and
    // 3900 becomes 3000. The type is matched by exact case, so "gold" is paid like crystals and
    // keeps its 3900.
    const Case cases[] = {
        {"Gold", 12.5f, 1000, 100}, {"Crystal", 12.5f, 1000, 125}, {"Crystal", 12.55f, 1000, 125},
        {"Gold", 30, 13000, 3000},  {"gold", 30, 13000, 3900},     {"", 10, 55, 5},
    };
    TournamentHandler* h = TournamentHandler::Instance();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.bonus) + " " + std::to_string(k.percent) + "% of " + std::to_string(k.pool));
        TournamentConfig c = Defaults();
        c.bonusType = k.bonus;
        h->mTourConfig = c;
        // The prize lists are set on the handler itself. With one entry in each, exactly one prize
        // row is expected.
        h->rewardPercentage = {k.percent};
        h->rewardScore = {50};
        h->rewardQuality = {2};
        h->rewardChessType = {RewardType::EpicChess};
        // The player's own prize is found by this id in the ranked list, so it must be set before
        // UpdateRewardInfo runs.
        h->mAsynPlayerInfo.id = "me";
        h->UpdateRewardInfo({PlayerInfo("me", "", "Me", 9, "01:00")}, k.pool);
        ASSERT_EQ(h->rewardInfos.size(), 1u);
        EXPECT_EQ(h->rewardInfos[0].rewardGoldOrCrystal, k.share);
        ASSERT_TRUE(h->mLocalPlayerRewardInfo);
        EXPECT_EQ(h->mLocalPlayerRewardInfo->rewardGoldOrCrystal, k.share) << "the list and the payment agree";
        EXPECT_EQ(h->mLocalPlayerRewardInfo->topIndex, 1);
        // Only the exact text "Gold" gives the gold type; "gold" and the empty text both end up as
        // crystals.
        EXPECT_EQ(h->mLocalPlayerRewardInfo->rewardType, std::string(k.bonus) == "Gold" ? BonusType::Gold : BonusType::Crystal);
    }
    // More players than prizes, and prize lists of different lengths: every array is read in its bounds.
    h->rewardPercentage = {50, 30};
    h->rewardScore = {100, 80, 60};
    h->rewardQuality = {1};
    h->rewardChessType = {};
    // The last case left a prize here. It is cleared so that the final check speaks for the call
    // below alone.
    h->mLocalPlayerRewardInfo.reset();
    std::vector<PlayerInfo> players;
    for (int i = 0; i < 5; ++i) players.emplace_back("p" + std::to_string(i), "", "", 10 - i, "00:10");
    h->UpdateRewardInfo(players, 1000);
    ASSERT_EQ(h->rewardInfos.size(), 3u);
    // The third rank has a score but no percentage, so it pays 0 of the pool and still gives its
    // 60 points.
    EXPECT_EQ(h->rewardInfos[2].rewardGoldOrCrystal, 0);
    EXPECT_EQ(h->rewardInfos[2].rewardScore, 60);
    EXPECT_EQ(h->rewardInfos[1].rewardChess, 0);
    EXPECT_EQ(h->rewardInfos[1].chessType, RewardType::NormalChess);
    EXPECT_FALSE(h->mLocalPlayerRewardInfo) << "the player is not among them";
}

TEST_F(TournamentRules, AHigherBestWaveKeepsItsOwnTime) {
    struct Case {
        int storedWave;
        const char* recordTime;
        int wave;
        const char* time;
        int keptWave;
        const char* keptTime;
    };
    // At equal waves the longer time stays: 03:20 replaces 03:05 but not 03:40. A lower wave
    // changes nothing, even with 09:00 against 03:05. A higher wave brings its own time along,
    // even a shorter one: wave 12 in 02:10 replaces wave 10 in 03:05.
    const Case cases[] = {
        {10, "03:05", 10, "03:20", 10, "03:20"}, {10, "03:40", 10, "03:20", 10, "03:40"},
        {10, "03:05", 9, "09:00", 10, "03:05"},  {10, "03:05", 12, "02:10", 12, "02:10"},
        {0, "00:00", 1, "00:31", 1, "00:31"},
    };
    TournamentHandler* h = TournamentHandler::Instance();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.wave) + " in " + k.time);
        Prefs::SetInt("wave", k.storedWave);
        // The saved time starts as a mark that no case expects. So even a result that does not
        // beat the record must write the record's time from mAsynPlayerInfo back to the save, as
        // in the 03:40 case.
        Prefs::SetString("matchTime", "--");
        h->mAsynPlayerInfo.wave = k.storedWave;
        h->mAsynPlayerInfo.maTime = k.recordTime;
        h->SaveLocalBestWave(k.wave, k.time);
        EXPECT_EQ(Prefs::GetInt("wave"), k.keptWave);
        EXPECT_EQ(Prefs::GetString("matchTime"), k.keptTime);
        EXPECT_EQ(h->mAsynPlayerInfo.maTime, k.keptTime);
    }
}

TEST_F(TournamentRules, TheLocalDatabaseTakesOnlyThePlayersOwnRows) {
    // The saved id tells the database which rows are the player's own, so it is set before the
    // writes.
    Prefs::SetString("id", "me12345678");
    RealtimeDatabase& db = RealtimeDatabase::Current();
    const std::string detail = LocalRealtimeDatabase::DetailPath("20261230", "01:00:00", 1);
    Json before;
    // The local database calls back before Read returns, which is why the copy can be checked on
    // the next line.
    db.Read(detail, [&](const Json& v) { before = v; });
    ASSERT_TRUE(before.is_object()) << "a running tournament has its computer players";
    // This refers into before, which therefore must stay unchanged for as long as rows is used.
    const Json& rows = before["PlayerInfo"];
    int players = before["players"].get<int>();
    EXPECT_GE(players, LocalRealtimeDatabase::MIN_COMPUTER_PLAYERS);
    EXPECT_LE(players, LocalRealtimeDatabase::MAX_COMPUTER_PLAYERS);
    EXPECT_EQ(static_cast<int>(rows.size()), players);
    const std::string other = rows.begin().key();

    // The capture lives to the end of the test, because the last step looks in it for the line
    // about the unreadable save.
    LogCapture log;
    struct Case {
        std::string path, rowId;
        Json row;
        bool taken;
    };
    // A row is taken when its row id and the id inside it both match the saved player id and the
    // path is a list of player rows: a detail's PlayerInfo or the all-time board. The second case
    // has the right row id but another id inside and is refused; the fourth and fifth have
    // matching ids but aim at the detail or the day itself.
    const Case cases[] = {
        {detail + "/PlayerInfo", other, {{"id", other}, {"nickname", "Hacked"}, {"wave", 999}}, false},
        {detail + "/PlayerInfo", "me12345678", {{"id", other}, {"wave", 999}}, false},
        {detail + "/PlayerInfo", "", {{"id", ""}, {"wave", 999}}, false},
        {detail, "me12345678", {{"id", "me12345678"}, {"wave", 999}}, false},
        {"TournamentInfo/20261230", "me12345678", {{"id", "me12345678"}}, false},
        {detail + "/PlayerInfo", "me12345678", {{"id", "me12345678"}, {"nickname", "Me"}, {"wave", 7}, {"maTime", "02:00"}}, true},
        {"AllTournamentLeaderboard", "me12345678", {{"id", "me12345678"}, {"nickname", "Me"}, {"score", 80}}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path + " <- " + k.rowId);
        EXPECT_EQ(db.WriteOwnRow(k.path, k.rowId, k.row), k.taken);
    }
    // A counter cannot be lowered, and a map such as PlayerInfo cannot be counted up. Both are
    // refused by the return value.
    EXPECT_FALSE(db.Increment(detail + "/rewards", -5000));
    EXPECT_FALSE(db.Increment(detail + "/PlayerInfo", 1));
    // Writing a row does not raise the number of players; that takes this separate step. The check
    // after the restart therefore expects one more than before, not two.
    EXPECT_TRUE(db.Increment(detail + "/players", 1));

    // What was written is kept in the save and read back by the next start.
    RealtimeDatabase::Use(std::make_unique<LocalRealtimeDatabase>());
    Json after;
    RealtimeDatabase::Current().Read(detail, [&](const Json& v) { after = v; });
    EXPECT_EQ(after["PlayerInfo"][other], before["PlayerInfo"][other]) << "another player's row is untouched";
    EXPECT_EQ(after["PlayerInfo"]["me12345678"]["wave"], 7);
    EXPECT_EQ(after["players"].get<int>(), players + 1);

    // A save whose database cannot be read starts a fresh one.
    Prefs::SetString(LocalRealtimeDatabase::PREF_KEY, "{not json");
    RealtimeDatabase::Use(std::make_unique<LocalRealtimeDatabase>());
    EXPECT_TRUE(log.Has("cannot be read"));
    Json fresh;
    RealtimeDatabase::Current().Read(detail, [&](const Json& v) { fresh = v; });
    // The computer players are built the same again for the same path. The player's own row,
    // written earlier, is gone with the broken save.
    EXPECT_EQ(fresh["PlayerInfo"], before["PlayerInfo"]) << "the same computer players come back";
}

// A window through the handler: entered and played in its play period, its prize claimed in the
// reward period and booked once, however often the detail is read again.
TEST_F(TournamentRules, AWindowsPrizeIsBookedOnce) {
    Prefs::SetString("id", "me12345678");
    // The player's league and the league on screen match here, which the claim button needs.
    ItemManager::tournamentLeague = 1;
    ItemManager::activeTourCP = CPRange::Range_1;
    // 30 December 2026 is day 364 of the year: a gold tournament.
    SetUtcClock(Utc(2026, 12, 30, 1, 10));
    std::vector<EventState> states;
    // Every reported state is collected, so the check after Init also shows that one Init reports
    // exactly one state.
    TournamentHandler::OnTournamentStateChange.Add([&](EventState s, const UITourInfo*) { states.push_back(s); });
    TournamentHandler* h = TournamentHandler::Instance();
    h->Init("me12345678", "", "Me", LeagueType::Fly, false);
    ASSERT_EQ(states, std::vector<EventState>{EventState::OnGoing});
    EXPECT_EQ(h->RewardBonusType(), BonusType::Gold);
    EXPECT_EQ(h->RequireGoldOrCrystal(), 1000);
    // The pool is noted before joining, since the entry adds its fee of 1000 to it, as the check
    // in the reward period shows.
    int pool = h->mTourDetail->rewards;
    h->JoinTournament();
    h->SendUserMatchInfo(60, "15:00", nullptr);
    EXPECT_EQ(Prefs::GetInt("wave"), 60);

    // 02:05 lies between the window's reward time, 02:00, and its end, 02:15. Init has to run
    // again, because it is what reports the state and reads the detail for the new period.
    SetUtcClock(Utc(2026, 12, 30, 2, 5));
    h->Init("me12345678", "", "Me", LeagueType::Fly, false);
    ASSERT_EQ(states.back(), EventState::OnRewarding);
    EXPECT_EQ(h->mTourDetail->rewards, pool + 1000);
    EXPECT_EQ(h->mTourDetail->playerInfos[0].id, "me12345678") << "wave 60 beats every computer player of the Fly league";
    ASSERT_TRUE(h->IsShowClaimButton());
    EXPECT_EQ(h->MyTopPosition(), 1);
    EXPECT_EQ(h->MyClaimReward(), h->rewardInfos[0].rewardGoldOrCrystal);
    // The score is read before Claim, for afterwards there is no claim left to read it from. It
    // equals the total below because nothing was claimed earlier.
    int score = h->MyClaimScore();
    h->Claim();
    EXPECT_FALSE(h->IsShowClaimButton());
    EXPECT_EQ(TournamentHandler::GetLocalTotalScare(), score);
    // Back into the scene in the same reward period: nothing to claim again.
    h->Init("me12345678", "", "Me", LeagueType::Fly, false);
    // The period is still the reward one, so the hidden button comes from the booked claim and not
    // from the window being over.
    EXPECT_EQ(states.back(), EventState::OnRewarding);
    EXPECT_FALSE(h->IsShowClaimButton());
    EXPECT_EQ(h->MyClaimReward(), 0);
    // Another league on screen never shows the claim.
    ItemManager::activeTourCP = CPRange::Range_3;
    EXPECT_FALSE(h->IsShowClaimButton());
}
