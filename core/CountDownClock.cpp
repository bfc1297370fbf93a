/*
 * Runs two independent kinds of countdown behind one enabled flag. StartCountDown stores a target
 * date, and enabling the clock subscribes it to the world-time ticker, whose ticks reach
 * OnWorldTick. StartCountdown instead starts the TimeTick routine, which lowers countDown itself.
 * Each kind has its own pair of callbacks, and both switch the clock off before they report the
 * time-out.
 */
#include "core/CountDownClock.h"

#include "core/AsynDateTime.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/World.h"

#include <fmt/format.h>

using engine::DateTime;

NR_COMPONENT(CountDownClock) {}

namespace {
// Pads 0 to 9 only: 7 gives "07", while -7 stays "-7".
std::string TwoDigits(int v) { return v < 10 && v >= 0 ? fmt::format("0{}", v) : fmt::format("{}", v); }
} // namespace

CountDownClock* CountDownClock::CreateClockInstance(bool dontDestroy) {
    engine::SceneObject* go = engine::SceneObject::Create("[CountDownClock]");
    if (dontDestroy) engine::KeepAcrossScenes(go);
    return go->AddComponent<CountDownClock>();
}

void CountDownClock::OnCreate() { SetEnabled(false); }

void CountDownClock::OnEnable() {
    // Registered with this as owner, the key by which OnDisable removes the handler again.
    AsynDateTime::Instance()->OnTick.Add([this](DateTime now) { OnWorldTick(now); }, this);
}

void CountDownClock::OnDisable() {
    // The ticker may not exist here, in which case there is no subscription to remove.
    if (AsynDateTime* ticker = AsynDateTime::Existing()) ticker->OnTick.RemoveOwner(this);
}

void CountDownClock::StartCountDown(const DateTime& ToTime, TimeTickEvent onTick, TimeOutEvent onTimeOut) {
    toTime = ToTime;
    onTickCallback = std::move(onTick);
    onTimeOutCallback = std::move(onTimeOut);
    SetEnabled(true);
}

void CountDownClock::OnWorldTick(const DateTime& now) {
    if (!enabled()) return;
    // A tick exactly at toTime passes both tests, so the zero text is shown before the time-out
    // runs.
    if (now <= toTime && onTickCallback) {
        engine::TimeSpan left = toTime - now;
        onTickCallback(FormatTime(left.Hours(), left.Minutes(), left.Seconds()));
    }
    if (now >= toTime && onTimeOutCallback) {
        // Disabled first, so that a callback which starts a new count leaves the clock enabled. It
        // is called through a copy because such a restart replaces the stored function.
        SetEnabled(false);
        TimeOutEvent timeOut = onTimeOutCallback;
        timeOut();
    }
}

void CountDownClock::StartCountdown(int hour, int minute, int second, TimeTickEvent onTick, TimeOutEvent onTimeOut) {
    // The remaining span is held as a time of day after zeroCountDown: 0, 1, 30 becomes 00:01:30
    // on that date, ready to be read by Hour, Minute and Second.
    countDown = zeroCountDown + engine::TimeSpan(hour, minute, second);
    onTickCallbackOld = std::move(onTick);
    onTimeOutCallbackOld = std::move(onTimeOut);
    if (onTickCallbackOld) onTickCallbackOld(FormatTime(countDown.Hour(), countDown.Minute(), countDown.Second()));
    // Without this a restart would leave two routines lowering the same countDown.
    StopRoutine(mITimeTick);
    mITimeTick = StartRoutine(TimeTick());
    SetEnabled(true);
}

engine::Routine CountDownClock::TimeTick() {
    while (true) {
        // A stopped clock keeps its routine idling frame by frame, so enabling it again goes on
        // from the same countDown.
        if (!enabled()) {
            co_await engine::EndOfFrame();
            continue;
        }
        // The step comes before the wait. A span of 3 seconds shows 00:00:03 from StartCountdown,
        // then 00:00:02, 00:00:01 and 00:00:00 from here, the last followed by the time-out.
        countDown = countDown - tickSpan;
        if (onTickCallbackOld) onTickCallbackOld(FormatTime(countDown.Hour(), countDown.Minute(), countDown.Second()));
        if (countDown <= zeroCountDown) {
            SetEnabled(false);
            if (onTimeOutCallbackOld) {
                TimeOutEvent timeOut = onTimeOutCallbackOld;
                timeOut();
            }
        }
        co_await engine::Wait(1.0f);
    }
}

void CountDownClock::StopCount() { SetEnabled(false); }

void CountDownClock::ResetCountDown() { countDown = zeroCountDown; }

std::string CountDownClock::FormatTime(int hours, int minutes, int seconds) {
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string CountDownClock::FormatTime(int minutes, int seconds) { return TwoDigits(minutes) + ":" + TwoDigits(seconds); }

std::string CountDownClock::FormatHourTime(int hours, int minutes) { return TwoDigits(hours) + ":" + TwoDigits(minutes); }
