/*
 * Runs the countdown of a timed event, shows it on a button and fills the rows of the event's
 * ranking. The phase is a status (0 none, 1 soon, 2 running, 3 results) with the seconds left in
 * it. HandleEvent sets it from the trusted clock and the schedule; then the time server is asked,
 * and a readable date sets the phase again through ApplyNetworkDate. Update counts the seconds
 * down and moves to the next phase, while ButtonEvent only reads the two values. HandleEvent must
 * come first, as it sets the start time and the lengths the rest relies on.
 */
#include "economy/TimeEvent.h"

#include "core/DialogConfirm.h"
#include "core/FirebaseManager.h"
#include "core/GameSettings.h"
#include "core/TimeFromToGoogle.h"
#include "core/WaitScene.h"
#include "economy/EventSchedule.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Web.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(TimeEvent) {}

NR_COMPONENT(ButtonEvent) {
    type.Field("imgEvent", &ButtonEvent::imgEvent)
        .Field("Eventstart", &ButtonEvent::Eventstart)
        .Field("BeforeEvent", &ButtonEvent::BeforeEvent)
        .Field("AfterEvent", &ButtonEvent::AfterEvent)
        .Field("txtDay", &ButtonEvent::txtDay)
        .Field("txtMinute", &ButtonEvent::txtMinute)
        .Field("loginface", &ButtonEvent::loginface)
        .Method("Click", &ButtonEvent::Click);
}

NR_COMPONENT(TopEvent) {
    type.Field("Avatar", &TopEvent::Avatar)
        .Field("Name", &TopEvent::Name)
        .Field("Level", &TopEvent::Level)
        .Field("Acoin", &TopEvent::Acoin)
        .Field("top", &TopEvent::top)
        .Field("LeaderBoard", &TopEvent::LeaderBoard);
}

// ------------------------------------------------------------------------------------------ clock

TimeEvent::Phase TimeEvent::PhaseAt(int64_t a, int64_t run, int64_t after) {
    // Here a is the minutes since the start, negative before it. A start 90 minutes away gives
    // status 1 with 5400 s; with run 2880, a = 2820 gives status 2 with 3600 s. At a = run the
    // results begin, and a = run + after is their last minute, with 0 s left.
    if (a < -1439 || a > run + after) return {0, 0};
    if (a < 0) return {1, static_cast<int>(-60 * a)};
    if (a < run) return {2, static_cast<int>((run - a) * 60)};
    return {3, static_cast<int>((run + after - a) * 60)};
}

int TimeEvent::setMonth(const std::string& month) {
    static constexpr std::array<const char*, 12> NAMES = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Upper and lower case matter: "dec" is not found and gives 0, which ReadDateHeader takes as
    // unreadable.
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (month == NAMES[i]) return static_cast<int>(i) + 1;
    Log::Error("'{}' is no month name", month);
    return 0;
}

std::optional<DateTime> TimeEvent::ReadDateHeader(const std::string& header) {
    // "Fri, 18 Dec 2026 00:14:54 GMT": day at 5, month at 8, year at 12, hour at 17, minute at 20.
    if (header.size() < 22) return std::nullopt;
    // Gives an optional because 0 is a real hour and minute and could not stand for a failure. Any
    // character that is no digit fails the whole number.
    auto number = [&](size_t at, size_t length) -> std::optional<int> {
        int n = 0;
        for (size_t i = at; i < at + length; ++i) {
            if (header[i] < '0' || header[i] > '9') return std::nullopt;
            n = n * 10 + (header[i] - '0');
        }
        return n;
    };
    auto day = number(5, 2), year = number(12, 4), hour = number(17, 2), minute = number(20, 2);
    int month = setMonth(header.substr(8, 3));
    if (!day || !year || !hour || !minute || month == 0) return std::nullopt;
    // The seconds are given as 0, so 00:14:54 becomes 00:14:00; the phase is worked out in whole
    // minutes.
    return DateTime::TryCreate(*year, month, *day, *hour, *minute, 0, 0, DateTimeKind::Utc);
}

void TimeEvent::SetPhase(const Phase& p) {
    status = p.status;
    seconds = p.seconds;
    const std::string& E = GAMESTATE::nameEvent;
    // While no event is on, the level kept under this event's name goes back to 1. TopEvent reads
    // the same key for the player's own row.
    if (p.status == 0) Prefs::SetInt("Level" + E, 1);
    if (p.status == 1) Prefs::SetInt("CheckEvent" + E, 1);
    Log::Info("event {}: status {}, {} s left", E, status, seconds);
}

void TimeEvent::HandleEvent() {
    EventSchedule schedule = EventSchedule::Load();
    schedule.Apply(TimeFromToGoogle::TimeGoogle());
    // Kept for later: ApplyNetworkDate and Update take the lengths of the phases from these two.
    runMinutes = schedule.runMinutes;
    afterMinutes = schedule.afterMinutes;
    const EventInfo& info = GAMESTATE::eventInfo;
    TimeStartEvent = ItemManager::ConvertTimestampToUTCtime(info.beginTime);
    TimeEndEvent = ItemManager::ConvertTimestampToUTCtime(info.endTime);
    Log::Info("Time Begin {}", TimeStartEvent.ToString("yyyy-MM-dd HH:mm:ss"));
    Log::Info("Time End {}", TimeEndEvent.ToString("yyyy-MM-dd HH:mm:ss"));
    // The running time is taken here from the begin and end times. Both spans are cut to whole
    // minutes toward zero, so 12.7 gives 12.
    auto d = static_cast<int64_t>((TimeEndEvent - TimeStartEvent).TotalMinutes());
    auto c = static_cast<int64_t>((TimeFromToGoogle::TimeGoogle() - TimeStartEvent).TotalMinutes());
    SetPhase(PhaseAt(c, d, afterMinutes));
}

void TimeEvent::ApplyNetworkDate(const DateTime& utc) {
    UtcNow = utc;
    // Rounded to the nearest minute, a half to the even one: 12.7 gives 13 and 12.5 gives 12. The
    // minutes count from TimeStartEvent, which HandleEvent must have set.
    int a = RoundToEvenInt((UtcNow - TimeStartEvent).TotalMinutes());
    TimeRemaning = a;
    SetPhase(PhaseAt(a, runMinutes, afterMinutes));
    // The ranking is asked for only while the event runs or its results are up.
    if (status == 2 || status == 3) {
        if (FirebaseManager* db = FirebaseManager::Instance()) db->GetTopEvent();
    }
}

void TimeEvent::OnAwake() { StartRoutine(GetInternetTime()); }

Routine TimeEvent::GetInternetTime() {
    // The trusted clock's own source; without one (or without an answer) the phase from the
    // trusted clock stands.
    std::string url = GameSettings::Get(GameSettings::TIME_SERVER_URL);
    if (url.empty() || !Web::IsHttpsUrl(url)) co_return;
    auto op = Web::Get(url);
    while (!op->isDone()) co_await NextFrame();
    // Only the date header of the answer is used; the body is not looked at.
    const std::string* header = op->response().Header("date");
    if (!header || header->empty()) co_return;
    std::optional<DateTime> date = ReadDateHeader(*header);
    if (!date) {
        Log::Warn("event clock: unreadable date '{}'; the trusted clock stands", *header);
        co_return;
    }
    ApplyNetworkDate(*date);
}

// Gives the button a phase to show before the server has answered, and keeps it if no usable
// answer comes.
void TimeEvent::OnCreate() { HandleEvent(); }

void TimeEvent::Start() { OnAwake(); }

void TimeEvent::Update() {
    if (status == 0) return;
    TimeRemaning = seconds;
    time += Time::deltaTime();
    if (time >= 1) {
        --seconds;
        time = 0;
    }
    // A count of 0 still stands for a second; the phase changes when it drops to -1. In status 3
    // neither branch below applies, so the seconds go on below zero, which ButtonEvent takes as
    // the end of the results.
    if (seconds >= 0) return;
    // The next phase lasts as long as the event's schedule says.
    if (status == 1) {
        status = 2;
        seconds = runMinutes * 60;
    } else if (status == 2) {
        status = 3;
        seconds = afterMinutes * 60;
    }
}

// ------------------------------------------------------------------------------------------ button

std::string ButtonEvent::DayText(int s) { return s >= 86400 ? fmt::format("{} days", s / 86400) : std::string(); }

std::string ButtonEvent::HourMinuteText(int s) {
    if (s < 0) s = 0;
    return fmt::format("{:02}:{:02}", (s % 86400) / 3600, (s % 86400 % 3600) / 60);
}

void ButtonEvent::Start() {
    Tweens::Scale(transform(), 0.8f, 0.7f).SetLoops(10000, LoopType::Yoyo);
    Updateboss_V2();
}

void ButtonEvent::Updateboss_V2() {
    // The flag in Prefs marks the boss values as converted; without it UpdateValueBoss would run
    // again at every Start.
    if (Prefs::GetInt(PREF_BOSS_MIGRATION, 0) != 0) return;
    if (ItemManager* items = ItemManager::Instance()) items->UpdateValueBoss();
    Prefs::SetInt(PREF_BOSS_MIGRATION, 1);
}

void ButtonEvent::Update() {
    const int status = TimeEvent::status;
    const int s = TimeEvent::seconds;
    Image* img = imgEvent.Get();
    // Once the results have run out there is nothing left to count.
    if (status == 0 || (status == 3 && s < 0)) {
        if (img) img->SetEnabled(false);
        if (Text* t = txtDay.Get()) t->SetText("");
        if (Text* t = txtMinute.Get()) t->SetText("");
        return;
    }
    if (img) {
        img->SetEnabled(true);
        img->sprite = status == 1 ? BeforeEvent : status == 2 ? Eventstart : AfterEvent;
    }
    Totalsecond = s;
    day = s / 86400;
    housr = (s % 86400) / 3600;
    minutes = (s % 86400 % 3600) / 60;
    if (Text* t = txtDay.Get()) t->SetText(DayText(s));
    if (Text* t = txtMinute.Get()) t->SetText(HourMinuteText(s));
}

void ButtonEvent::Click() {
    PlayClickSound();
    const int status = TimeEvent::status;
    // The status stays 3 after the results have run out, so the seconds are checked too before the
    // event scene opens.
    if (status == 2 || (status == 3 && TimeEvent::seconds >= 0)) {
        if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("Event");
        return;
    }
    // Status 0 and results that have run out share the no-event message; only status 1 tells the
    // time until the start.
    std::string text = status == 1 ? Localized("msg_event_soon", DayText(TimeEvent::seconds) + " " + HourMinuteText(TimeEvent::seconds))
                                   : Localized("msg_no_event");
    if (DialogConfirm* d = DialogConfirm::Instance()) d->Show(text, nullptr, nullptr, Localized("title_event"));
}

// ------------------------------------------------------------------------------------------ ranking

void TopEvent::Start() {
    // The player's own row is built from the local state and Prefs, the others are copied from the
    // list by their place. A place outside the list leaves Infor as it was, and Show still writes
    // it.
    if (top == OWN_ROW) {
        const std::string& E = GAMESTATE::nameEvent;
        Infor = EventGame{1000, GAMESTATE::name, GAMESTATE::user_id, Prefs::GetInt("Level" + E, 0), Prefs::GetInt("coin" + E, 0)};
    } else if (top >= 0 && top < static_cast<int>(GAMESTATE::EV.size())) {
        Infor = GAMESTATE::EV[static_cast<size_t>(top)];
    }
    Show();
}

void TopEvent::Show() {
    if (Text* t = Name.Get()) t->SetText(Infor.b);
    if (Text* t = Level.Get()) t->SetText(std::to_string(Infor.d));
    if (Text* t = Acoin.Get()) t->SetText(FormatNumber(Infor.e, 0));
}
