// The versus vocabulary: room codes and the stakes they carry, badges, a player's record as it
// travels between devices (and the records a peer must not get away with), the rank points of
// one against one and one against three, and the boards' rows and the local id.
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"

#include "online/PVPPointCalculator.h"
#include "online/PvPRecords.h"
#include "online/TavPvPLeaderBoard.h"

#include "engine/Prefs.h"
#include "engine/text/RichText.h"

#include <set>
#include <string>

namespace {

class PvPRecordsTest : public EngineTest {};

TEST_F(PvPRecordsTest, RoomCodesCarryTheirBetTypeAndRefuseEveryOtherCode) {
    struct Case {
        int coin;
        int firstDigit; // 0: a code below 100000
    };
    // The bet type is the first of six digits and follows its own numbering, not the size of the
    // stake: 5000 gives 3 while 4 gives 5. A stake of 2 belongs to no bet type, so its code has no
    // leading digit at all.
    for (const Case& c : {Case{1000, 1}, Case{3000, 2}, Case{5000, 3}, Case{10000, 4}, Case{4, 5}, Case{7, 7}, Case{20000, 9}, Case{2, 0}}) {
        SCOPED_TRACE(c.coin);
        for (int draw = 0; draw < 50; ++draw) {
            int code = RoomCodeFactory::CoinToRoomCode(c.coin);
            EXPECT_EQ(code / 100000, c.firstDigit);
            EXPECT_GE(code, 0);
            EXPECT_LT(code, 1000000);
            if (c.firstDigit != 0) {
                EXPECT_EQ(RoomCodeFactory::RoomCodeToCoin(code), c.coin);
            }
        }
    }
    struct Read {
        int code;
        int betType;
        int stake;
    };
    // The codes that read as 0 probe the edges: 612345 and 812345 lead with numbers that no bet
    // type has, 1312345 must not pass as type 3 by its last six digits, -312345 must not pass by
    // losing its sign, and 99999 is one short of having a first digit.
    for (const Read& r : {Read{512345, 5, 4}, Read{300000, 3, 5000}, Read{799999, 7, 7}, Read{912345, 9, 20000}, Read{612345, 0, 0},
                          Read{812345, 0, 0}, Read{1312345, 0, 0}, Read{-312345, 0, 0}, Read{99999, 0, 0}, Read{0, 0, 0}}) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(RoomCodeFactory::ConvertRoomCodeToBetType(r.code), r.betType);
        EXPECT_EQ(RoomCodeFactory::RoomCodeToCoin(r.code), r.stake);
    }
    // The casts make enum values that stand for no stake, 6 from the gap between 5 and 7 and 10
    // from past 9; both must give 0 coins rather than another type's stake.
    EXPECT_EQ(RoomCodeFactory::BetTypeToCoin(static_cast<BetTypeAmount>(6)), 0);
    EXPECT_EQ(RoomCodeFactory::BetTypeToCoin(static_cast<BetTypeAmount>(10)), 0);
    EXPECT_EQ(RoomCodeFactory::CurrencyOf(5), BetType::Crystal);
    EXPECT_EQ(RoomCodeFactory::CurrencyOf(3), BetType::Gold);
}

TEST_F(PvPRecordsTest, BadgesOfLevelsNumbersAndNames) {
    struct Case {
        int level;
        PvPBadge badge;
        int stars;
    };
    // Levels count from 1 with three stars to a badge, so level 12 is badge (12 - 1) / 3 = 3,
    // Platinum when Bronze is 0, with (12 - 1) % 3 + 1 = 3 stars. Level 0 falls outside that sum
    // and is Bronze with no star.
    for (const Case& c : {Case{0, PvPBadge::Bronze, 0}, Case{1, PvPBadge::Bronze, 1}, Case{3, PvPBadge::Bronze, 3}, Case{4, PvPBadge::Silver, 1},
                          Case{12, PvPBadge::Platinum, 3}, Case{13, PvPBadge::Diamond, 1}, Case{15, PvPBadge::Diamond, 3}}) {
        SCOPED_TRACE(c.level);
        PvPBadgeInfo info = PvPBadgeInfo::Parse(c.level);
        EXPECT_EQ(info.badge, c.badge);
        EXPECT_EQ(info.stars, c.stars);
    }
    // Badge numbers start at 1, unlike an index, so 4 is Platinum. A number or a name that matches
    // no badge falls back to Bronze.
    EXPECT_EQ(PvPBadgeInfo::ToPvPBadgeEnum(0), PvPBadge::Bronze);
    EXPECT_EQ(PvPBadgeInfo::ToPvPBadgeEnum(6), PvPBadge::Bronze);
    EXPECT_EQ(PvPBadgeInfo::ToPvPBadgeEnum(4), PvPBadge::Platinum);
    EXPECT_EQ(PvPBadgeInfo::ToPvPBadgeEnum(std::string_view("Copper")), PvPBadge::Bronze);
    EXPECT_EQ(PvPBadgeInfo::ToPvPBadgeEnum(std::string_view("Diamond")), PvPBadge::Diamond);
    EXPECT_EQ(PvPBadgeInfo::ToPvPBadgeEnum(std::string_view("")), PvPBadge::Bronze);
}

TEST_F(PvPRecordsTest, APlayersRecordTravelsWholeAndAPeersImpossibleFiguresAreRefused) {
    PvPPlayerData d;
    d.id = "AB12cd34EF";
    d.name = "Vega";
    d.pvpPoint = 1500;
    d.cp = 98000;
    d.ownedShip = 7;
    d.shipSkill = 2;
    d.wave = 12;
    d.life = 2;
    d.matchTime = 61.5f;
    d.winReason = WinReason::WinOnCountdown;
    d.arenaWin = 3;
    std::string error;
    auto back = PvPPlayerData::FromProperties(d.ToProperties(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->id, d.id);
    EXPECT_EQ(back->name, d.name);
    EXPECT_EQ(back->pvpPoint, 1500);
    EXPECT_EQ(back->cp, 98000);
    EXPECT_EQ(back->ownedShip, 7);
    EXPECT_EQ(back->wave, 12);
    EXPECT_EQ(back->life, 2);
    EXPECT_FLOAT_EQ(back->matchTime, 61.5f);
    EXPECT_EQ(back->winReason, WinReason::WinOnCountdown);
    EXPECT_EQ(back->arenaWin, 3);
    // The flag is not written with the record: whoever reads one from the wire gets it as another
    // player's.
    EXPECT_FALSE(back->isLocalPlayer);
    // The keys are the room's own.
    EXPECT_NE(d.ToProperties().find("\"u\":1500"), std::string::npos);

    struct Bad {
        const char* what;
        const char* text;
        const char* reason;
    };
    // After the first two rows the text is good JSON with one bad value, so the refusal can be
    // tied to it. 1e30 fits no int and has to be caught before it is converted, as a win reason of
    // 7 has to be before it becomes an enum value.
    for (const Bad& b : {Bad{"not JSON", "{", "not JSON"}, Bad{"a list", "[1]", "expected an object"},
                         Bad{"negative combat power", R"({"v":-5})", "combat power"}, Bad{"negative points", R"({"u":-1})", "rank points"},
                         Bad{"a ship that does not exist", R"({"x":11})", "ship"}, Bad{"negative lives", R"({"ac":-2})", "lives"},
                         Bad{"an unknown win reason", R"({"s":7})", "win reason"}, Bad{"a name that is a number", R"({"t":5})", "'t'"},
                         Bad{"combat power past any int", R"({"v":1e30})", "'v'"}}) {
        SCOPED_TRACE(b.what);
        std::string why;
        EXPECT_FALSE(PvPPlayerData::FromProperties(b.text, why));
        EXPECT_NE(why.find(b.reason), std::string::npos) << why;
    }
}

TEST_F(PvPRecordsTest, NamesAreCutByCharacterAndPeerTextCannotOpenATag) {
    // Counting bytes would give other results: a Hangul syllable takes three in UTF-8, so the
    // four-syllable name is 12 bytes long and still comes back whole, and the twelve-syllable one
    // keeps ten syllables, 30 bytes.
    EXPECT_EQ(FirstCharacters("Commander Shepard", 10), "Commander ");
    EXPECT_EQ(FirstCharacters("짧은이름", 10), "짧은이름");
    EXPECT_EQ(FirstCharacters("가나다라마바사아자차카타", 10), "가나다라마바사아자차");
    PlayerPvP p("id");
    p.SetName("TwelveLetter");
    EXPECT_EQ(p.Name(), "TwelveLette");
    EXPECT_EQ(p.name, "TwelveLette") << "the cut is kept";
    std::string escaped = EscapeRichText("<color=red>x</color>");
    EXPECT_EQ(escaped.find("<color"), std::string::npos);
    EXPECT_EQ(engine::text::StripRichTags(escaped).size(), escaped.size()) << "nothing in it reads as a tag";
    EXPECT_FLOAT_EQ(PVPHPCustomize::GetMinHP(3, 10), 21);
    EXPECT_FLOAT_EQ(PVPHPCustomize::GetMinHP(6, 0), 10);
}

// ------------------------------------------------------------------------------- rank points

TEST_F(PvPRecordsTest, RankLevelsOfPointsAndTheBarNeverDividesByZero) {
    struct Case {
        int points;
        int level;
    };
    // A level's upper bound belongs to it: 50 points are still level 1 and 51 start level 2, as
    // 70000 and 70001 part levels 14 and 15. Level 15 has no next level to measure towards and
    // level 0 has no points, the two ends where the bar has no natural width.
    for (const Case& c : {Case{-20, 0}, Case{0, 0}, Case{1, 1}, Case{50, 1}, Case{51, 2}, Case{4000, 7}, Case{70000, 14}, Case{70001, 15},
                          Case{100000, 15}, Case{250000, 15}}) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(PVPPointCalculator::GetLevelPvP(c.points), c.level);
        float bar = PVPPointCalculator::LevelProgress(c.points);
        EXPECT_GE(bar, 0.0f);
        EXPECT_LE(bar, 1.0f);
    }
    // 75 points lie midway in level 2, which runs from 50 to 100: (75 - 50) / (100 - 50) is 0.5.
    EXPECT_FLOAT_EQ(PVPPointCalculator::LevelProgress(75), 0.5f);
    EXPECT_EQ(PVPPointCalculator::GetBonusPointByLeage(CPRange::Range_1), 0);
    EXPECT_EQ(PVPPointCalculator::GetBonusPointByLeage(CPRange::Range_6), 20);
}

TEST_F(PvPRecordsTest, OneAgainstOnePointsShrinkAgainstARecentOpponentAndOneAgainstThreeAverages) {
    // The player's own points are read from the prefs, while the opponent's are passed in as the
    // last argument.
    engine::Prefs::SetInt("RankPoint", 300); // level 4
    PVPPointCalculator calc;
    struct Case {
        int timesMet;
        int win, lose;
    };
    // The rows must stay in this order: they share one calculator, and its history grows by one
    // meeting a row. At the first repeat both figures halve and round down, 30 to 15 and 21 to 10.
    for (const Case& c : {Case{0, 30, 21}, Case{1, 15, 10}, Case{2, 5, 3}, Case{3, 2, 1}}) {
        SCOPED_TRACE(c.timesMet);
        EXPECT_EQ(calc.GetPVP2WinPoint(false, CPRange::Range_3, "rival", 1500), c.win);
        EXPECT_EQ(calc.GetPVP2LosePoint(false, CPRange::Range_3, "rival", 1500), c.lose);
        EXPECT_EQ(calc.GetPVP2WinPoint(true, CPRange::Range_3, "rival", 1500), 0) << "a room made for friends";
        calc.AddOpponents("rival");
    }
    EXPECT_EQ(PVPPointCalculator::GetPVP4WinPoint(CPRange::Range_3, {60, 300, 8000}), 29);
    EXPECT_EQ(PVPPointCalculator::GetPVP4LosePoint(CPRange::Range_3, {60, 300, 8000}), 22);
    engine::Prefs::SetInt("RankPoint", 80000); // level 15, against level 0 in range 1
    EXPECT_EQ(PVPPointCalculator().GetPVP2WinPoint(false, CPRange::Range_1, "new", 0), 5);
    EXPECT_EQ(PVPPointCalculator().GetPVP2LosePoint(false, CPRange::Range_1, "new", 0), 30);
}

TEST_F(PvPRecordsTest, TheOpponentHistoryKeepsNineAndADamagedOneIsDropped) {
    PVPPointCalculator calc;
    calc.AddOpponents("");
    EXPECT_FALSE(engine::Prefs::HasKey("lastOpponent")) << "an empty id changes nothing";
    // Ten are added to a list of nine, so the oldest, p1, falls out and its count is back at 0, as
    // if the two had not met.
    for (int i = 1; i <= 10; ++i) calc.AddOpponents("p" + std::to_string(i));
    EXPECT_EQ(calc.mLastOpponentId.opponents.size(), 9u);
    EXPECT_EQ(calc.GetPlayCountThisOpponent("p1"), 0);
    EXPECT_EQ(PVPPointCalculator().mLastOpponentId.opponents, calc.mLastOpponentId.opponents) << "stored as written";
    for (const char* stored : {"not json", R"({"opponents": [1, 2]})", R"({"other": []})", "[]"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetString("lastOpponent", stored);
        // The capture has to stand before the calculator is built, since the stored text is read,
        // and the error logged, in the constructor.
        LogCapture log;
        PVPPointCalculator damaged;
        EXPECT_TRUE(damaged.mLastOpponentId.opponents.empty());
        EXPECT_TRUE(log.Has("[error]", "lastOpponent"));
    }
}

// ------------------------------------------------------------------------------------- boards

TEST_F(PvPRecordsTest, TheLocalIdIsMadeOnceAndABoardRowReadsBackAsWritten) {
    std::string id = TavPvPLeaderBoard::GetOrRandomUserId();
    EXPECT_EQ(id.size(), 10u);
    EXPECT_EQ(TavPvPLeaderBoard::GetOrRandomUserId(), id);
    engine::Prefs::SetString("id", TavPvPLeaderBoard::INVALID_ID);
    std::string fresh = TavPvPLeaderBoard::GetOrRandomUserId();
    EXPECT_NE(fresh, TavPvPLeaderBoard::INVALID_ID);
    EXPECT_EQ(fresh.size(), 10u);

    PvPRankUser diamond("u1", "Nova", "", 80000, 2, PvPBadge::Diamond);
    engine::Json row = TavPvPLeaderBoard::ToDictionaryPvPRankUser(diamond);
    EXPECT_EQ(row["badge"], "Diamond");
    EXPECT_EQ(TavPvPLeaderBoard::ParseRankUser(row).badge, PvPBadge::Diamond);
    for (const char* badge : {"Bronze", "Copper", "None", ""}) {
        row["badge"] = badge;
        EXPECT_EQ(TavPvPLeaderBoard::ParseRankUser(row).badge, PvPBadge::Bronze) << badge;
    }
    row.erase("stars");
    EXPECT_EQ(TavPvPLeaderBoard::ParseRankUser(row).stars, 0);

    engine::Json board = {{"a", {{"id", "a"}, {"pvpPoint", 10}}}, {"b", {{"id", "b"}, {"pvpPoint", 90}}}};
    // The keys start in the order a, b and end with the higher score first, 90 before 10. This
    // relies on a Json that keeps its keys in the order given.
    TavPvPLeaderBoard::SortAndCutTopUser(board);
    EXPECT_EQ(board.begin().key(), "b");

    TavPvPLeaderBoard* boards = TavPvPLeaderBoard::Instance();
    boards->SaveLocalLeaderboardUsers(false, PvPBadge::Bronze, {diamond});
    // Two rows are offered so that a store by mistake would show as a size of 2.
    boards->SaveLocalLeaderboardUsers(false, PvPBadge::None, {diamond, diamond});
    EXPECT_EQ(boards->GetLeaderboardRankUser(false, PvPBadge::None).size(), 1u) << "None reads the Bronze board and stores nothing";
    int min = 7;
    // For None the out value is left untouched, so a caller has to give it a start value.
    boards->GetMinTopPvPPoint(false, PvPBadge::None, min);
    EXPECT_EQ(min, 7);
    EXPECT_EQ(TavPvPLeaderBoard::LeaderBoardPrefKey(PvPBadge::Gold, false), "lastSendGold");
    EXPECT_EQ(TavPvPLeaderBoard::LeaderBoardPrefKey(PvPBadge::Gold, true), "lastSendGlobal");
    EXPECT_EQ(TavPvPLeaderBoard::BoardNode(false, PvPBadge::Platinum), "PvPLeaderboard_V8/PvPPlatiumLeaderboard");
}

} // namespace
