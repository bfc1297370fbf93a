#pragma once
// The timed event's clock: its status (0 none, 1 announced, 2 running, 3 results) and the seconds
// left in the phase, from the schedule and the trusted clock, or from the date of a web answer
// when the time server is set; counted down every frame while one is in the scene. The event
// button shows the phase and its countdown; a ranking row shows one line of the event ranking.
#include "core/Singleton.h"
#include "state/SharedRecords.h"

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine

class TimeEvent : public Singleton<TimeEvent> {
public:
    struct Phase {
        int status = 0;
        int seconds = 0;
    };

    static inline engine::DateTime UtcNow;
    static inline engine::DateTime TimeStartEvent;
    static inline engine::DateTime TimeEndEvent;
    static inline int seconds = 0;
    static inline int status = 0;
    // The phase lengths of the current event, in minutes, as its schedule gives them.
    static inline int runMinutes = 28800;
    static inline int afterMinutes = 2880;
    static inline engine::StaticReset statics_{UtcNow, TimeStartEvent, TimeEndEvent, seconds, status, runMinutes, afterMinutes};

    int TimeRemaning = 0;
    float time = 0;

    // The phase `minutes` after the event's start (negative before it).
    static Phase PhaseAt(int64_t minutes, int64_t run, int64_t after);
    // 1..12 for "Jan".."Dec"; 0 (and a logged error) for any other text.
    static int setMonth(const std::string& month);
    // The UTC time of an HTTP "date" header (Fri, 18 Dec 2026 00:14:54 GMT) to the minute; nothing
    // when it does not read as a date.
    static std::optional<engine::DateTime> ReadDateHeader(const std::string& header);

    // Takes the current event from the schedule and works out its phase on the trusted clock.
    void HandleEvent();
    // Asks the time server (a setting) for the date; its answer, when there is one, sets the phase.
    void OnAwake();
    // The phase from a network date.
    void ApplyNetworkDate(const engine::DateTime& utc);
    void GetTimeEvent() {}

    // Entering a scene that holds the clock: the phase from the schedule before the scene's screens
    // show, then the web date.
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    static void SetPhase(const Phase& p);
    engine::Routine GetInternetTime();
};

// The event button of the home screen: the phase picture and the days, hours and minutes left.
class ButtonEvent : public engine::Component {
public:
    engine::Ref<engine::Image> imgEvent;
    std::string Eventstart, BeforeEvent, AfterEvent;
    engine::Ref<engine::Text> txtDay, txtMinute;
    int Totalsecond = 0, day = 0, housr = 0, minutes = 0;
    engine::Ref<engine::SceneObject> loginface;

    static constexpr const char* PREF_BOSS_MIGRATION = "checkupdate_v2";

    // "1 days" / "" and "05:07" for a count of seconds.
    static std::string DayText(int seconds);
    static std::string HourMinuteText(int seconds);

    void Start() override;
    void Update() override;
    void Updateboss_V2();
    // The button: the hub while the event runs or shows its results, a word on when otherwise.
    void Click();
};

// One row of the event ranking; row 60 is the player's own.
class TopEvent : public engine::Component {
public:
    static constexpr int OWN_ROW = 60;
    EventGame Infor;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Text> Name, Level, Acoin;
    int top = 0;
    bool LeaderBoard = true;

    void Start() override;
    void Show();
    void ClicKAvatar() {}
};
