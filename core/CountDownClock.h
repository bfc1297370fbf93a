#pragma once
// Countdown texts. The target-date mode follows the world-time ticker (AsynDateTime) and shows
// the time left until a date; the duration mode counts a span down by itself, one second of game
// time per step. The component's enabled flag is the "counting" switch: a new clock does not count.
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"

#include <functional>
#include <string>

class CountDownClock : public engine::Component {
public:
    using TimeTickEvent = std::function<void(const std::string& data)>;
    using TimeOutEvent = std::function<void()>;

    TimeTickEvent onTickCallback;
    TimeOutEvent onTimeOutCallback;
    TimeTickEvent onTickCallbackOld;
    TimeOutEvent onTimeOutCallbackOld;
    engine::DateTime zeroCountDown{2000, 1, 1};
    engine::DateTime countDown{2000, 1, 1};
    engine::TimeSpan tickSpan{0, 0, 1};
    engine::DateTime toTime;
    engine::RoutineHandle mITimeTick;

    // A new clock on a new object "[CountDownClock]", kept across scenes when dontDestroy.
    static CountDownClock* CreateClockInstance(bool dontDestroy);

    void StartCountDown(const engine::DateTime& ToTime, TimeTickEvent onTick, TimeOutEvent onTimeOut);
    void StartCountdown(int hour, int minute, int second, TimeTickEvent onTick, TimeOutEvent onTimeOut);
    void StopCount();
    void ResetCountDown();

    // HH:MM:SS, MM:SS and HH:MM, each part with a leading zero below 10.
    static std::string FormatTime(int hours, int minutes, int seconds);
    static std::string FormatTime(int minutes, int seconds);
    static std::string FormatHourTime(int hours, int minutes);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnWorldTick(const engine::DateTime& now);
    engine::Routine TimeTick();
};
