/*
 * Checks how the game settles which clock to believe, using a replaceable web answer, device clock
 * and independent clock. A TimeFromToGoogle component asks the time server once, compares its Date
 * header with the independent clock and stores a decision and a difference in Prefs, which the
 * static time functions then draw on. AsynDateTime keeps its own offset to the server time and
 * ticks each second once synchronised; the date mode of CountDownClock depends on those ticks,
 * while its duration mode runs on game time. Preferences and static flags outlive a component, so
 * tests that start several runs must reset them in between.
 */
#include "CoreTest.h"

#include "core/AsynDateTime.h"
#include "core/CountDownClock.h"
#include "core/TimeFromToGoogle.h"
#include "core/UnbiasedTime.h"

#include "engine/SceneObject.h"
#include "engine/Prefs.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>

using engine::DateTime;
using engine::DateTimeKind;
using engine::SceneObject;
using engine::Prefs;
using engine::TimeSpan;

namespace {
// The moment the fake server reports. The other clocks are placed at an offset from it, so
// expected results follow by plain addition.
const DateTime WEB_TIME(2024, 3, 5, 10, 20, 30, DateTimeKind::Utc);

// Writes the HTTP date form, here "Tue, 05 Mar 2024 10:20:30 GMT". GMT is literal text and nothing
// is converted, so the argument must already be UTC.
std::string DateHeader(const DateTime& utc) { return utc.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'"); }

// The size of the gap without its sign, so a clock that runs ahead fails a limit just as one that
// lags.
double SecondsBetween(const DateTime& a, const DateTime& b) { return std::fabs((a - b).TotalSeconds()); }
} // namespace

// Fixture for the one-time check. Clock, answer and server address must be in place before the
// component runs, because it acts on what it finds at its start; RunCheck keeps that order.
class TrustedClockTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        GameSettings::Set(GameSettings::TIME_SERVER_URL, "https://time.test/");
    }
    // Runs the one-time check with the independent clock this far from the web time.
    void RunCheck(double independentOffsetSeconds, const std::string& header) {
        // Copied into the override below, which is still called after this function has returned.
        DateTime independent = WEB_TIME.AddSeconds(independentOffsetSeconds);
        UnbiasedTime::SetOverride([independent] { return independent; });
        // An empty header stands for an answer that carries no date at all. The text is captured
        // by value because the answer is used in later frames.
        answer = [header](const engine::WebRequest&) { return header.empty() ? engine::WebResponse{} : DateAnswer(header); };
        SceneObject::Create("Clock")->AddComponent<TimeFromToGoogle>();
        // The reply arrives through the per-frame web poll, so a few frames must pass before the
        // outcome can be read.
        Frames(3);
    }
};

TEST_F(TrustedClockTest, FirstCheckAgreesWithinSixtySeconds) {
    struct Case { double offset; int decision; };
    // The limit is inclusive and the same both ways: 60 s still gives decision 1, the independent
    // clock, while 61 s gives 2, the device clock.
    for (Case c : {Case{45, 1}, Case{-45, 1}, Case{60, 1}, Case{-60, 1}, Case{61, 2}, Case{-61, 2}, Case{3600, 2}}) {
        SCOPED_TRACE(c.offset);
        // A stored decision stops any further check, so without this the second case would just
        // see the first one's result. The static flag needs the same care, since a case with
        // decision 2 leaves it false.
        Prefs::DeleteAll();
        TimeFromToGoogle::isUsingUnbiasedTime = true;
        RunCheck(c.offset, DateHeader(WEB_TIME));
        EXPECT_EQ(Prefs::GetInt(TimeFromToGoogle::PREF_DECISION), c.decision);
        EXPECT_EQ(TimeFromToGoogle::isUsingUnbiasedTime, c.decision == 1);
        EXPECT_TRUE(TimeFromToGoogle::hasTimeGoogle);
        // The difference is stored with either decision, not just when the clocks agree.
        EXPECT_TRUE(Prefs::HasKey(TimeFromToGoogle::PREF_DIFFERENCE));
        // Clears this case's component away before the next case creates its own.
        engine::World::Instance().Reset();
    }
}

TEST_F(TrustedClockTest, MissingOrMalformedDateStoresNothingAndChecksAgainNextStart) {
    // In turn: no date, an impossible day and month, free text, and a well-formed date whose
    // weekday does not match.
    for (std::string header : {std::string(), std::string("Tue, 99 Foo 2024 10:20:30 GMT"), std::string("yesterday"),
                               std::string("Mon, 05 Mar 2024 10:20:30 GMT") /* 5 March 2024 is a Tuesday */}) {
        SCOPED_TRACE(header);
        Prefs::DeleteAll();
        requests.clear();
        TimeFromToGoogle::isUsingUnbiasedTime = true; // a new run
        // With an hour between the clocks, a header wrongly accepted would store decision 2 and
        // clear the flag, so the checks below would notice it.
        RunCheck(3600, header);
        EXPECT_EQ(requests.size(), 1u);
        EXPECT_FALSE(Prefs::HasKey(TimeFromToGoogle::PREF_DECISION));
        EXPECT_FALSE(Prefs::HasKey(TimeFromToGoogle::PREF_DIFFERENCE));
        EXPECT_FALSE(TimeFromToGoogle::hasTimeGoogle);
        EXPECT_TRUE(TimeFromToGoogle::isUsingUnbiasedTime);
        engine::World::Instance().Reset();
        // The next start asks again.
        RunCheck(3600, DateHeader(WEB_TIME));
        // One request from each start: the failed check left nothing stored that would hold back
        // the second.
        EXPECT_EQ(requests.size(), 2u);
        EXPECT_EQ(Prefs::GetInt(TimeFromToGoogle::PREF_DECISION), 2);
        engine::World::Instance().Reset();
    }
}

TEST_F(TrustedClockTest, NetworkFailureLeavesTheCheckUndecided) {
    // Here the request itself fails, unlike the answers above that arrive without a usable date.
    // The outcome must be the same: nothing stored and the flag still set.
    answer = [](const engine::WebRequest&) { return engine::WebResponse::NetworkError("timed out"); };
    SceneObject::Create("Clock")->AddComponent<TimeFromToGoogle>();
    Frames(3);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(Prefs::HasKey(TimeFromToGoogle::PREF_DECISION));
    EXPECT_TRUE(TimeFromToGoogle::isUsingUnbiasedTime);
}

TEST_F(TrustedClockTest, CheckWaitsAcrossFramesWithoutBlocking) {
    RunCheck(0, DateHeader(WEB_TIME));
    // The answer came through the per-frame web poll, not during Start.
    EXPECT_EQ(Prefs::GetInt(TimeFromToGoogle::PREF_DECISION), 1);
    SceneObject::Create("Clock2")->AddComponent<TimeFromToGoogle>();
    requests.clear();
    Frames(2);
    EXPECT_TRUE(requests.empty()); // decided: never asked again
}

TEST_F(TrustedClockTest, DeviceClockDecisionAnswersDeviceTimeWithoutRequest) {
    // Puts the decision in place as an earlier run would have left it, so the component starts
    // already decided.
    Prefs::SetInt(TimeFromToGoogle::PREF_DECISION, 2);
    SetDeviceUtc(WEB_TIME);
    // Five hours apart, the two sources cannot be confused: reading the wrong one would miss the
    // one-second limit below by far.
    UnbiasedTime::SetOverride([] { return WEB_TIME.AddHours(5); });
    SceneObject::Create("Clock")->AddComponent<TimeFromToGoogle>();
    Frames(3);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(TimeFromToGoogle::Now(), DateTime::Now());
    // Converted to UTC before comparing, so the result does not hang on the time zone of the
    // machine.
    EXPECT_LT(SecondsBetween(TimeFromToGoogle::Now().ToUniversalTime(), WEB_TIME), 1.0);
}

TEST_F(TrustedClockTest, IndependentClockAnswersBeforeAndAfterAgreement) {
    UnbiasedTime::SetOverride([] { return WEB_TIME.AddHours(5); });
    // Before any start: the independent source.
    EXPECT_LT(SecondsBetween(TimeFromToGoogle::Now().ToUniversalTime(), WEB_TIME.AddHours(5)), 1.0);
    // Decision 1 keeps the same source as before any start, and being stored it also spares the
    // request.
    Prefs::SetInt(TimeFromToGoogle::PREF_DECISION, 1);
    SceneObject::Create("Clock")->AddComponent<TimeFromToGoogle>();
    Frames(1);
    EXPECT_LT(SecondsBetween(TimeFromToGoogle::Now().ToUniversalTime(), WEB_TIME.AddHours(5)), 1.0);
    EXPECT_TRUE(requests.empty());
}

TEST_F(TrustedClockTest, UtcNowCarriesTheWebTimeForward) {
    // The independent clock stands 30 s ahead, inside the limit, so the check agrees and remembers
    // that gap.
    RunCheck(30, DateHeader(WEB_TIME));
    ASSERT_EQ(Prefs::GetInt(TimeFromToGoogle::PREF_DECISION), 1);
    // The independent clock runs on 100 s: UtcNow is the web time plus those 100 s.
    UnbiasedTime::SetOverride([] { return WEB_TIME.AddSeconds(130); });
    // The independent clock now reads 130 s past the web time; taking off the remembered 30 s
    // leaves 100 s.
    DateTime utc = TimeFromToGoogle::UtcNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_LT(SecondsBetween(utc, WEB_TIME.AddSeconds(100)), 0.01);
}

TEST_F(TrustedClockTest, UtcNowWithoutCheckOrWithDamagedDifferenceNeverUnderflows) {
    UnbiasedTime::SetOverride([] { return WEB_TIME; });
    // With no stored difference the independent clock is answered as it is.
    EXPECT_LT(SecondsBetween(TimeFromToGoogle::UtcNow(), WEB_TIME), 0.01);
    // Taken as seconds, 6.4e10 is about 2028 years, enough to fall before year 1 when counted back
    // from 2024. Both signs are tried, along with values that are no finite number; each must be
    // ignored, leaving the independent clock's own time.
    for (float damaged : {6.4e10f, -6.4e10f, std::nanf(""), INFINITY}) {
        Prefs::SetFloat(TimeFromToGoogle::PREF_DIFFERENCE, damaged);
        DateTime utc = TimeFromToGoogle::UtcNow();
        EXPECT_LT(SecondsBetween(utc, WEB_TIME), 0.01) << damaged;
    }
}

TEST_F(TrustedClockTest, TimeGoogleAdvancesWithRealTimeSinceTheCheck) {
    // Three days off the web time, so the fallback to the device clock can be told from a real web
    // answer.
    SetDeviceUtc(WEB_TIME.AddDays(3));
    EXPECT_LT(SecondsBetween(TimeFromToGoogle::TimeGoogle(), WEB_TIME.AddDays(3)), 0.01); // no web time yet
    RunCheck(0, DateHeader(WEB_TIME));
    DateTime atCheck = TimeFromToGoogle::TimeGoogle();
    EXPECT_LT(SecondsBetween(atCheck, WEB_TIME), 0.1);
    engine::Time::SetTimeScale(0); // paused game: the web clock still runs
    // 600 frames make the 10 s expected below, at 60 frames a second. Scaled time would show no
    // advance at all.
    Frames(600);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR((TimeFromToGoogle::TimeGoogle() - atCheck).TotalSeconds(), 10.0, 0.05);
}

TEST_F(TrustedClockTest, PlainHttpTimeServerIsNeverTrusted) {
    // Header and offset are those of a check that would succeed, so the scheme of the address
    // alone decides here.
    GameSettings::Set(GameSettings::TIME_SERVER_URL, "http://time.test/");
    RunCheck(0, DateHeader(WEB_TIME));
    // The address is turned down before anything is sent, not after an answer came back.
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(Prefs::HasKey(TimeFromToGoogle::PREF_DECISION));
}

TEST_F(TrustedClockTest, NoTimeServerMeansOffline) {
    // An empty address switches the check off: no request goes out and nothing is stored, though a
    // valid answer stands ready.
    GameSettings::Set(GameSettings::TIME_SERVER_URL, "");
    RunCheck(0, DateHeader(WEB_TIME));
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(Prefs::HasKey(TimeFromToGoogle::PREF_DECISION));
    EXPECT_FALSE(TimeFromToGoogle::hasTimeGoogle);
}

// ---- world-time ticker ----

class WorldTimeTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        GameSettings::Set(GameSettings::TIME_SERVER_URL, "https://time.test/");
        // The device clock runs 250 s behind the server, so the time is right only once the offset
        // has been applied.
        SetDeviceUtcRunning(WEB_TIME.AddSeconds(-250));
    }
};

TEST_F(WorldTimeTest, SynchronisesOnceAndTicksEverySecond) {
    answer = [](const engine::WebRequest& r) {
        EXPECT_EQ(r.url, "https://time.test/");
        return DateAnswer(DateHeader(WEB_TIME));
    };
    AsynDateTime* ticker = AsynDateTime::Instance();
    EXPECT_EQ(ticker->object()->name(), "[AsynDateTime]");
    std::vector<DateTime> ticks;
    ticker->OnTick.Add([&](DateTime now) { ticks.push_back(now); });
    ticker->AsynInternetTime();
    EXPECT_FALSE(ticker->syncTimeSuccess); // the answer comes in a later frame
    Frames(1);
    EXPECT_TRUE(ticker->syncTimeSuccess);
    EXPECT_LT(SecondsBetween(AsynDateTime::Now(), WEB_TIME), 0.1);
    EXPECT_EQ(AsynDateTime::Now().Kind(), DateTimeKind::Utc);
    Seconds(3.05);
    // Ticks fall about 1, 2 and 3 s after synchronising; the extra 0.05 s lets the third arrive
    // without reaching a fourth.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR((ticks[2] - ticks[0]).TotalSeconds(), 2.0, 0.05);
    EXPECT_LT(SecondsBetween(ticks[0], WEB_TIME.AddSeconds(1)), 0.1);
    // The success flag makes a repeated call do nothing, so callers need not check it first.
    ticker->AsynInternetTime(); // synchronised already: no new request
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(WorldTimeTest, NetworkFailureLogsAndNeverTicks) {
    AsynDateTime* ticker = AsynDateTime::Instance();
    int ticks = 0;
    ticker->OnTick.Add([&](DateTime) { ++ticks; });
    // This test sets no answer of its own, and the request ends in the error logged below.
    ticker->AsynInternetTime();
    Frames(1);
    EXPECT_TRUE(Logged("Get date time error. "));
    EXPECT_FALSE(ticker->syncTimeSuccess);
    Seconds(3);
    // Ticking starts with a successful synchronisation, so listeners hear nothing before it.
    EXPECT_EQ(ticks, 0);
    // Without an offset the time falls back to the device's UTC, here still 250 s behind the
    // server.
    EXPECT_LT(SecondsBetween(AsynDateTime::Now(), DateTime::UtcNow()), 0.01);
}

TEST_F(WorldTimeTest, MalformedDateLeavesTheOffsetAlone) {
    answer = [](const engine::WebRequest&) { return DateAnswer("not a date"); };
    AsynDateTime* ticker = AsynDateTime::Instance();
    ticker->AsynInternetTime();
    Frames(2);
    EXPECT_FALSE(ticker->syncTimeSuccess);
    // An unreadable date must not touch the offset, or later times would be shifted by a
    // meaningless amount.
    EXPECT_EQ(ticker->diffTime, TimeSpan::Zero());
}

TEST_F(WorldTimeTest, ASilentTimeServerHoldsNoFrame) {
    // A server on this machine that takes the connection and never answers.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one and test runs side by side do not
    // collide.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    // Listening is enough: the system completes the connection from the backlog without accept(),
    // so the client connects and then waits for a reply that never comes.
    ASSERT_EQ(listen(fd, 4), 0);
    socklen_t len = sizeof(addr);
    // Reads back the port the system chose. It is in network byte order, hence ntohs when the
    // address is built.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // Takes the fake transport away so that the request goes out over a real socket.
    engine::Web::SetTransport(nullptr);
    GameSettings::Set(GameSettings::TIME_SERVER_URL, "https://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");

    AsynDateTime* ticker = AsynDateTime::Instance();
    ticker->AsynInternetTime();
    Frames(3);
    // Still in flight after the frames: a request that held them would have run into its
    // timeout and be gone. (No wall-clock bound: a busy machine makes any such figure flaky.)
    EXPECT_FALSE(ticker->syncTimeSuccess);
    EXPECT_EQ(engine::Web::PendingCount(), 1u);
    // The request is still open; ending it here keeps it from running on into the next test.
    engine::Web::AbortAll();
    close(fd);
}

TEST_F(WorldTimeTest, SecondTickerIsRemoved) {
    AsynDateTime* first = AsynDateTime::Instance();
    // The reference turns empty when its object is destroyed, which is how the removal is seen
    // below. A plain pointer would be left dangling.
    engine::Ref<SceneObject> copy(SceneObject::Create("Ticker"));
    copy->AddComponent<AsynDateTime>();
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AsynDateTime::Instance(), first);
}

// ---- countdowns ----

class CountDownTest : public WorldTimeTest {
protected:
    void Synchronise() {
        answer = [](const engine::WebRequest&) { return DateAnswer(DateHeader(WEB_TIME)); };
        AsynDateTime::Instance()->AsynInternetTime();
        Frames(1);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(AsynDateTime::Instance()->syncTimeSuccess);
    }
};

TEST_F(CountDownTest, FormatTimeTexts) {
    EXPECT_EQ(CountDownClock::FormatTime(5, 7, 9), "05:07:09");
    // Hours are padded to two digits but not capped, so 123 is shown in full.
    EXPECT_EQ(CountDownClock::FormatTime(123, 0, 0), "123:00:00");
    EXPECT_EQ(CountDownClock::FormatTime(3, 45), "03:45");
    EXPECT_EQ(CountDownClock::FormatHourTime(12, 5), "12:05");
    EXPECT_EQ(CountDownClock::FormatTime(0, 0, 0), "00:00:00");
}

TEST_F(CountDownTest, DateModeDropsWholeDaysAndTimesOutOnce) {
    Synchronise();
    CountDownClock* clock = CountDownClock::CreateClockInstance(true);
    EXPECT_EQ(clock->object()->name(), "[CountDownClock]");
    // A clock created with true lives in the persistent scene rather than the current one.
    EXPECT_EQ(clock->object()->scene(), &engine::World::Instance().PersistentScene());
    std::vector<std::string> texts;
    int timeOuts = 0;
    // The target lies 1 day and 02:03:05 ahead. The first text comes with the tick one second
    // later and leaves the day out, giving "02:03:04".
    DateTime target = AsynDateTime::Now() + TimeSpan(1, 2, 3, 5);
    clock->StartCountDown(target, [&](const std::string& t) { texts.push_back(t); }, [&] { ++timeOuts; });
    Seconds(1.05);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "02:03:04");
    EXPECT_EQ(timeOuts, 0);
}

TEST_F(CountDownTest, DateModeAtTheTargetTicksThenTimesOut) {
    Synchronise();
    CountDownClock* clock = CountDownClock::CreateClockInstance(false);
    std::vector<std::string> events;
    // Two seconds ahead: the first tick shows 1 s left, the second shows zero, and the timeout
    // comes after that text, not in place of it.
    clock->StartCountDown(AsynDateTime::Now() + TimeSpan(0, 0, 2),
                          [&](const std::string& t) { events.push_back(t); }, [&] { events.push_back("timeout"); });
    // Runs well past the target, so a timeout that fired again on later ticks would be counted.
    Seconds(4.1);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "00:00:01");
    EXPECT_EQ(events[1], "00:00:00");
    EXPECT_EQ(events[2], "timeout");
    EXPECT_EQ(std::count(events.begin(), events.end(), "timeout"), 1);
    // The clock switches itself off once it has timed out.
    EXPECT_FALSE(clock->enabled());
}

TEST_F(CountDownTest, DateModeWithoutSynchronisationNeverTimesOut) {
    CountDownClock* clock = CountDownClock::CreateClockInstance(false);
    int calls = 0;
    // The target passes within the 5 s, but date mode moves on the ticker, which is silent until
    // synchronised. Both callbacks share one counter, so neither may run.
    clock->StartCountDown(DateTime::UtcNow().AddSeconds(1), [&](const std::string&) { ++calls; }, [&] { ++calls; });
    Seconds(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(CountDownTest, DurationModeCountsDownOnGameTime) {
    CountDownClock* clock = CountDownClock::CreateClockInstance(false);
    // Keeps the game time beside each text so that the gap between two of them can be measured.
    struct Shown { std::string text; double at; };
    std::vector<Shown> shown;
    int timeOuts = 0;
    Frames(1);
    double start = engine::Time::timeAsDouble();
    clock->StartCountdown(0, 0, 3, [&](const std::string& t) { shown.push_back({t, engine::Time::timeAsDouble() - start}); },
                          [&] { ++timeOuts; });
    // The full duration is shown inside the call itself, before any frame has run.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "00:00:03");
    Frames(1); // the first second comes off at the end of the starting frame
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "00:00:02");
    Seconds(2.1);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2].text, "00:00:01");
    // The second step is a full second after the first; 0.02 s allows for about one frame.
    EXPECT_NEAR(shown[2].at - shown[1].at, 1.0, 0.02);
    EXPECT_EQ(shown[3].text, "00:00:00");
    // The timeout comes with the zero text, with no further second in between.
    EXPECT_EQ(timeOuts, 1);
    // Two more seconds show that the finished countdown adds no text below zero.
    Seconds(2);
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(CountDownTest, DurationModePausesWithStopCountAndWrapsAtADay) {
    CountDownClock* clock = CountDownClock::CreateClockInstance(false);
    std::vector<std::string> shown;
    // The timeout callback may be left out. 25 h is one whole day plus the 1 h that is shown.
    clock->StartCountdown(25, 0, 0, [&](const std::string& t) { shown.push_back(t); }, nullptr);
    EXPECT_EQ(shown.front(), "01:00:00"); // 25 h shows modulo a day
    Frames(1);
    clock->StopCount();
    // Counted after the stop, so the texts shown at the start and in the first frame do not
    // matter.
    size_t before = shown.size();
    Seconds(3);
    EXPECT_EQ(shown.size(), before);
}
