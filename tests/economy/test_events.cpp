// The timed event: its phases and countdowns from the schedule, the trusted clock or a date answer;
// the event screen, an event level played to its end and its coins exchanged for packs; the rank
// reward paid once.
#include "EconomyRun.h"

#include "core/GameSettings.h"
#include "economy/DialogEventGAme.h"
#include "economy/EventSchedule.h"
#include "economy/Manager.h"
#include "economy/TimeEvent.h"

#include "engine/Web.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::Prefs;

// The kind is Utc so that a case's moment is not taken for local time. Parts left out are zero, so
// Utc(2026, 12, 14) is midnight at the start of that day.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc); }

// PhaseAt takes minutes counted from the start, negative before it, then the length of the run and
// of the results. Status 1 announces the event, 2 is the run, 3 the results and 0 no event.
TEST(EventClock, PhaseFollowsTheMinutesFromTheStart) {
    struct Case {
        int64_t minutes;
        int status;
        // Seconds until the phase ends: 1,439 minutes before the start leave 1439 * 60 = 86,340.
        int seconds;
    };
    // An event of 20 days with 2 days of results.
    const Case cases[] = {{-1440, 0, 0},      {-1439, 1, 86340},  {-1, 1, 60},      {0, 2, 1728000},
                          {28799, 2, 60},     {28800, 3, 172800}, {31680, 3, 0},    {31681, 0, 0},
                          {-525600, 0, 0}};
    // The cases stand on both sides of each border. Exactly a day before the start is still no
    // event, minute 28,800 already belongs to the results, and minute 31,680 (28,800 + 2,880) is
    // their last, with 0 seconds left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        TimeEvent::Phase p = TimeEvent::PhaseAt(c.minutes, 28800, 2880);
        EXPECT_EQ(p.status, c.status);
        EXPECT_EQ(p.seconds, c.seconds);
    }
    // A shorter event of the schedule ends its run and its results sooner.
    EXPECT_EQ(TimeEvent::PhaseAt(600, 600, 60).status, 3);
    // 600 + 60 = 660 is the last minute of these results, so 661 is the first one past them.
    EXPECT_EQ(TimeEvent::PhaseAt(661, 600, 60).status, 0);
}

// The seconds of the answer are dropped, so 00:14:54 reads as 00:14. Text that does not give a
// full, real date must yield no value, because the caller then keeps the time it has.
TEST(EventClock, DateAnswersAreReadToTheMinuteAndAnUnknownMonthIsNoDate) {
    struct Case {
        const char* header;
        std::optional<DateTime> date;
    };
    // The refused texts are a misspelt month, a month in lower case, a day the month does not
    // have, a letter in the year, a text cut short and an empty one.
    const Case cases[] = {{"Fri, 18 Dec 2026 00:14:54 GMT", Utc(2026, 12, 18, 0, 14)},
                          {"Thu, 01 Oct 2026 23:59:59 GMT", Utc(2026, 10, 1, 23, 59)},
                          {"Mon, 02 Feb 2026 07:05:00 GMT", Utc(2026, 2, 2, 7, 5)},
                          {"Fri, 18 Dez 2026 00:14:54 GMT", std::nullopt},
                          {"Fri, 18 dec 2026 00:14:54 GMT", std::nullopt},
                          {"Fri, 31 Feb 2026 00:14:54 GMT", std::nullopt},
                          {"Fri, 18 Dec 20x6 00:14:54 GMT", std::nullopt},
                          {"Fri, 18 Dec", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        std::optional<DateTime> got = TimeEvent::ReadDateHeader(c.header);
        // Stops the case on a mismatch, so that below both dates exist or neither does and c.date
        // can be read without a check.
        ASSERT_EQ(got.has_value(), c.date.has_value());
        if (got) {
            EXPECT_EQ(got->Ticks(), c.date->Ticks());
        }
    }
    EXPECT_EQ(TimeEvent::setMonth("Sep"), 9);
    EXPECT_EQ(TimeEvent::setMonth("Okt"), 0) << "never month 10 for a text that is no month";
}

// 90,061 seconds are one day, one hour, one minute and one second, shown as "1 days" and "01:01".
// Seconds are cut off and not rounded, so 306 gives "00:05", and below 86,400 the day text stays
// empty.
TEST(EventClock, ButtonTextsSplitTheSecondsLeft) {
    struct Case {
        int seconds;
        const char* day;
        const char* time;
    };
    const Case cases[] = {{90061, "1 days", "01:01"}, {86399, "", "23:59"}, {86400, "1 days", "00:00"},
                          {18720, "", "05:12"},       {306, "", "00:05"},   {1728000, "20 days", "00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ButtonEvent::DayText(c.seconds), c.day);
        EXPECT_EQ(ButtonEvent::HourMinuteText(c.seconds), c.time);
    }
}

// A cycle is one run of the repeating event. Run and results take 28,800 + 2,880 = 31,680 minutes
// or 22 days, and the repeat of 33,120 is 23 days, which leaves one day between two events for the
// announcement.
TEST(EventSchedule, EachEventOfTheScheduleHasItsOwnNameAndStart) {
    EventSchedule s;
    ASSERT_TRUE(EventSchedule::Parse(
        R"({"name": "eventE", "start": "2026-12-14 00:00:00", "runMinutes": 28800, "afterMinutes": 2880, "repeatMinutes": 33120})", s));
    struct Case {
        DateTime at;
        const char* name;
        DateTime start;
    };
    // The starts lie 23 days apart: 14 December, 6 January, 29 January. Before the first start the
    // first event already applies, however far off it is.
    const Case cases[] = {{Utc(2026, 12, 1), "eventE", Utc(2026, 12, 14)},
                          {Utc(2026, 12, 13, 0, 1), "eventE", Utc(2026, 12, 14)},
                          {Utc(2027, 1, 4, 23, 59), "eventE", Utc(2026, 12, 14)},
                          // Once the results are over, a day before it starts, the next event is announced.
                          {Utc(2027, 1, 5), "eventE2", Utc(2027, 1, 6)},
                          {Utc(2027, 1, 6), "eventE2", Utc(2027, 1, 6)},
                          {Utc(2027, 2, 1), "eventE3", Utc(2027, 1, 29)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int cycle = s.CycleAt(c.at);
        // The first cycle has the bare name and later ones add their number. The name is part of
        // the save keys, so each event keeps its own coins and level.
        EXPECT_EQ(s.NameOf(cycle), c.name);
        EXPECT_EQ(s.StartOf(cycle).Ticks(), c.start.Ticks());
    }
    // Refused are a text that is no object, a date in another order, a name with characters
    // outside a plain word, a run of zero, a number given as text, and a repeat of 100 minutes
    // that would start the next event inside this one.
    const char* broken[] = {
        "[]",
        R"({"name": "eventE", "start": "14.12.2026", "runMinutes": 28800, "afterMinutes": 2880})",
        R"({"name": "event E/../x", "start": "2026-12-14 00:00:00", "runMinutes": 28800, "afterMinutes": 2880})",
        R"({"name": "eventE", "start": "2026-12-14 00:00:00", "runMinutes": 0, "afterMinutes": 2880})",
        R"({"name": "eventE", "start": "2026-12-14 00:00:00", "runMinutes": "28800", "afterMinutes": 2880})",
        R"({"name": "eventE", "start": "2026-12-14 00:00:00", "runMinutes": 28800, "afterMinutes": 2880, "repeatMinutes": 100})"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EventSchedule kept;
        // The marker shows whether a failed Parse wrote into the caller's schedule before it gave
        // up.
        kept.name = "kept";
        EXPECT_FALSE(EventSchedule::Parse(text, kept));
        EXPECT_EQ(kept.name, "kept") << "a broken schedule changes nothing";
    }
}

// The tests set the device clock first and open a screen after it, because the phase is worked out
// when the screen opens.
class EventTest : public EconomyRun {
protected:
    // The address and the transport are global and would outlast the test, so they are cleared
    // before the base class takes the run down.
    void TearDown() override {
        GameSettings::Set(GameSettings::TIME_SERVER_URL, "");
        engine::Web::SetTransport(nullptr);
        EconomyRun::TearDown();
    }
    // The device clock at a moment given in UTC.
    static void SetUtc(const DateTime& utc) { SetClock((utc + DateTime::LocalUtcOffset()).WithKind(DateTimeKind::Unspecified)); }
    // The time server answers with this date header.
    static void DateAnswer(const std::string& header) {
        GameSettings::Set(GameSettings::TIME_SERVER_URL, "https://time.example.test/");
        // The header is captured by copy, since the transport is called when a screen opens, after
        // DateAnswer has returned.
        engine::Web::SetTransport([header](const engine::WebRequest&) {
            engine::WebResponse r;
            r.status = 200;
            r.headers = {{"date", header}};
            return r;
        });
    }
    // The name is read at the moment of the call, so the key follows the event current then. With
    // "eventE", E("coin") is "coineventE".
    static std::string E(const std::string& key) { return key + GAMESTATE::nameEvent; }
};

TEST_F(EventTest, TheHomeButtonCountsDownThePhaseOfTheTrustedClock) {
    struct Case {
        DateTime at;
        int status;
        const char* day;
        const char* time;
    };
    // Run until 3 January, results until 5 January: from 20 December 10:30 there are 13 days and
    // 13:30 left, and from 4 January 01:00 there are 23 hours.
    const Case cases[] = {{Utc(2026, 12, 13, 12, 0), 1, "", "12:00"},
                          {Utc(2026, 12, 20, 10, 30), 2, "13 days", "13:30"},
                          {Utc(2027, 1, 4, 1, 0), 3, "", "23:00"},
                          {Utc(2026, 11, 1), 0, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        SetUtc(c.at);
        Open("Home");
        EXPECT_EQ(TimeEvent::status, c.status);
        EXPECT_EQ(TextAt("Canvas/Event/Day"), c.day);
        EXPECT_EQ(TextAt("Canvas/Event/Time"), c.time);
    }
    // The last case left the game without an event. The default of 0 tells a level that was stored
    // as 1 from a key that is missing.
    EXPECT_EQ(Prefs::GetInt(E("Level"), 0), 1) << "no event: the event level starts again at 1";
}

// The two clocks disagree on purpose: the device is 14 days from the end of the run, the answer
// only 12 hours, so the seconds tell which one was used.
TEST_F(EventTest, ADateAnswerSetsThePhaseAndAnUnknownMonthKeepsTheTrustedClock) {
    SetUtc(Utc(2026, 12, 20));
    DateAnswer("Sat, 02 Jan 2027 12:00:00 GMT");
    Open("Home");
    Frames(3);
    EXPECT_EQ(TimeEvent::status, 2);
    EXPECT_EQ(TimeEvent::seconds, 12 * 3600) << "the answer's time, not the device's";

    // The unreadable answer must also not leave the 12 hours of the first opening in place.
    DateAnswer("Sat, 02 Foo 2027 12:00:00 GMT");
    Open("Home");
    Frames(3);
    EXPECT_EQ(TimeEvent::status, 2);
    EXPECT_EQ(TimeEvent::seconds, 14 * 86400) << "the trusted clock's phase stands";
}

TEST_F(EventTest, TheCountdownMovesOnByTheScheduleLengths) {
    SetUtc(Utc(2026, 12, 13, 23, 58, 0));
    Open("Home");
    ASSERT_EQ(TimeEvent::status, 1);
    // Two minutes remain until the start, so 125 seconds end about five seconds into the run.
    Seconds(125);
    EXPECT_EQ(TimeEvent::status, 2);
    EXPECT_GT(TimeEvent::seconds, 28800 * 60 - 10) << "the run lasts as long as the schedule says";
    // Cuts the 20 days of the run down to its last second, so that the change to the results
    // happens within the next wait.
    TimeEvent::seconds = 1;
    Seconds(2.5);
    EXPECT_EQ(TimeEvent::status, 3);
    EXPECT_GT(TimeEvent::seconds, 2880 * 60 - 3) << "two days of results, not 48 minutes";
}

TEST_F(EventTest, TheScreenShowsTheLevelAndItsAwards) {
    SetUtc(Utc(2026, 12, 20));
    struct Case {
        int stored;
        const char* progress;
        const char* award;
        const char* wave;
    };
    // With nothing stored the screen shows level 1, and a stored 25 is held at the last level, 20.
    const Case cases[] = {{0, "1/20", "100", "1"}, {7, "7/20", "500", "2"}, {20, "20/20", "3,000", "5"}, {25, "20/20", "3,000", "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A stored 0 stands for a save without the key, so nothing is written. The name is taken
        // from the schedule and does not depend on a screen having set GAMESTATE::nameEvent.
        if (c.stored) Prefs::SetInt("Level" + EventSchedule::Load().NameOf(0), c.stored);
        Open("Event");
        EXPECT_TRUE(Shown("Canvas/Main/Levelframe"));
        EXPECT_FALSE(Shown("Canvas/Main/GiveGift"));
        EXPECT_EQ(TextAt("Canvas/Main/Levelframe/Bar/Progress"), c.progress);
        EXPECT_EQ(TextAt("Canvas/Main/Levelframe/Award/Value"), c.award);
        EXPECT_EQ(TextAt("Canvas/Main/Levelframe/Wave/Value"), c.wave);
    }
}

TEST_F(EventTest, AnEventLevelIsPlayedToItsEndAndItsCoinsBuyAPackOnce) {
    SetUtc(Utc(2026, 12, 20));
    Open("Event");
    ASSERT_EQ(TimeEvent::status, 2);
    ASSERT_TRUE(Tap("Canvas/Main/Levelframe/Play"));
    // The scene's name alone is not enough: the lines below use both managers, so the wait goes on
    // until they exist.
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "LevelEvent" && GameManager::Instance() && LevelManager::Existing(); }, 10));
    ASSERT_EQ(ItemManager::PlayMode, GamePlayMode::Event);
    ASSERT_EQ(GameManager::levelScene, 1);
    run.fingerDown = true;
    // A loss ends the wait as well, so a lost level fails at the next line and does not run for
    // the full 600 seconds.
    ASSERT_TRUE(run.RunUntil([] { return GameManager::state == GameManager::State::Win || Shown(Hub().dialogLose); }, 600));
    ASSERT_EQ(GameManager::state, GameManager::State::Win);
    ASSERT_TRUE(run.RunUntil([] { return Shown(Hub().dialogWin); }, 10));
    run.fingerDown = false;
    Frames(2);
    // The coins collected in the level. The dialog adds the award of level 1, so 10 + 100 = 110 go
    // into the save.
    const int level = GameManager::goldMake;
    EXPECT_EQ(level, 10) << "ten waves of one coin";
    EXPECT_EQ(TextAt("Canvas/DialogWin/Panel/Info/Award/Value"), "100");
    EXPECT_EQ(TextAt("Canvas/DialogWin/Panel/Info/Total/Value"), "110");
    EXPECT_EQ(Prefs::GetInt(E("coin")), 110);
    EXPECT_EQ(Prefs::GetInt(E("Level")), 2);
    EXPECT_EQ(Prefs::GetInt(E("JoinEvent")), 1);
    // The dialog shown again pays nothing more.
    Hub().dialogWin->SetActive(false);
    Hub().dialogWin->SetActive(true);
    EXPECT_EQ(Prefs::GetInt(E("coin")), 110);

    Seconds(1.2);
    ASSERT_TRUE(Tap("Canvas/DialogWin/Panel/Buttons/HomeWin"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Event"; }, 10));
    Frames(3);
    EXPECT_EQ(TextAt("Canvas/Coins/Value"), "110");
    EXPECT_EQ(TextAt("Canvas/Main/Levelframe/Bar/Progress"), "2/20");

    ASSERT_TRUE(Tap("Canvas/Main/Buttons/Exchange"));
    EXPECT_TRUE(Shown("Canvas/Exchange"));
    EXPECT_TRUE(Shown("Canvas/Exchange/Pack1/Grey")) << "110 coins cannot buy pack 1 of 300";
    // More coins from the store: the coin balance is what it holds in the save.
    Prefs::SetInt(E("coin"), 300);
    // The balance was changed behind the open panel, so the packs are worked out again before the
    // tap.
    Manager::Find()->ExchangeEnable();
    int gold = Prefs::GetInt("Gold");
    int power = ItemManager::numPower;
    ASSERT_TRUE(Tap("Canvas/Exchange/Pack1"));
    EXPECT_EQ(Prefs::GetInt(E("coin")), 0) << "exactly the cost leaves nothing";
    EXPECT_EQ(Prefs::GetInt("Gold"), gold + 1000);
    EXPECT_EQ(ItemManager::numPower, power + 1);
    // The record of a pack is keyed by event and cost, here "PackEventeventE300".
    EXPECT_EQ(Prefs::GetInt(E("PackEvent") + "300"), 1);
    EXPECT_FALSE(Shown("Canvas/Exchange/Pack1"));
    EXPECT_TRUE(Shown("Canvas/Exchange/Done1"));
    // Taking it again (a second tap that got through) gives nothing.
    Prefs::SetInt(E("coin"), 1000);
    // The button is hidden now, so its handler is called directly. With 1,000 coins at hand only
    // the record of the pack can refuse it.
    Manager::Find()->exchange[0]->ClickExchange();
    EXPECT_EQ(Prefs::GetInt(E("coin")), 1000);
    EXPECT_EQ(Prefs::GetInt("Gold"), gold + 1000);
}

TEST_F(EventTest, APackIsPaidFromTheStoredBalanceAfterCheckingIt) {
    SetUtc(Utc(2026, 12, 20));
    Open("Event");
    Prefs::SetInt("coin" + GAMESTATE::nameEvent, 5000);
    ASSERT_TRUE(Tap("Canvas/Main/Buttons/Exchange"));
    // Coins spent elsewhere after the panel opened: the pack checks the save, not the panel.
    Prefs::SetInt(E("coin"), 400);
    int crystals = Prefs::GetInt("TotalCrystal"), gold = Prefs::GetInt("Gold");
    ASSERT_TRUE(Tap("Canvas/Exchange/Pack4"));
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), crystals) << "1,500 coins are not there";
    EXPECT_EQ(Prefs::GetInt(E("coin")), 400);
    ASSERT_TRUE(Tap("Canvas/Exchange/Pack1"));
    EXPECT_EQ(Prefs::GetInt(E("coin")), 100) << "the save's 400, not the panel's 5,000, pays";
    EXPECT_EQ(Prefs::GetInt("Gold"), gold + 1000);
    // A pack of an item already owned shows as done.
    Prefs::SetInt("Skin81", 1);
    // The item was added while the panel was open, so the panel has to be read again to show it.
    Manager::Find()->reload(0);
    EXPECT_TRUE(Shown("Canvas/Exchange/Done10"));
}

TEST_F(EventTest, TheRankRewardIsPaidOnceEvenInALaterRun) {
    SetUtc(Utc(2027, 1, 4));
    // Stands for the ranking's answer and is set before the screen opens, which then offers the
    // reward of rank 3.
    GAMESTATE::CheckClamGive = 1;
    GAMESTATE::rank = 3;
    Open("Event");
    ASSERT_EQ(TimeEvent::status, 3);
    EXPECT_TRUE(Shown("Canvas/Main/GiveGift"));
    EXPECT_FALSE(Shown("Canvas/Main/Levelframe"));
    EXPECT_EQ(TextAt("Canvas/Main/GiveGift/Gold"), "30,000");
    EXPECT_EQ(TextAt("Canvas/Main/GiveGift/Crystal"), "30");
    int gold = Prefs::GetInt("Gold"), crystals = Prefs::GetInt("TotalCrystal");
    ASSERT_TRUE(Tap("Canvas/Main/GiveGift/Claim"));
    EXPECT_EQ(Prefs::GetInt("Gold"), gold + 30000);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), crystals + 30);
    EXPECT_EQ(Prefs::GetInt("CheckEvent"), 1);
    // The next run: the ranking says a reward waits again, the save says it was paid.
    GAMESTATE::CheckClamGive = 1;
    Open("Home");
    Open("Event");
    EXPECT_FALSE(Shown("Canvas/Main/GiveGift/Gold"));
    // The claim button can still be tapped, so it is the paid record in the save that stops a
    // second payment, not a hidden button.
    ASSERT_TRUE(Tap("Canvas/Main/GiveGift/Claim"));
    EXPECT_EQ(Prefs::GetInt("Gold"), gold + 30000);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), crystals + 30);
}

} // namespace
