#pragma once
// The timed events this install runs, from resources/data/EventSchedule.json: the first event's
// name and start, how long it runs and how long its results stay, and how often a new one starts.
// The event a moment belongs to gets the name of the schedule plus its number (the first keeps the
// plain name), so every new event starts from empty progress.
#include "engine/DateTime.h"

#include <string>

struct EventSchedule {
    static constexpr const char* FILE = "EventSchedule";

    std::string name = "eventE";
    engine::DateTime start = engine::DateTime(2026, 12, 14, 0, 0, 0, engine::DateTimeKind::Utc);
    int runMinutes = 28800;   // 20 days of play
    int afterMinutes = 2880;  // 2 days of results
    int repeatMinutes = 33120; // a new event every 23 days (0: only the first)

    // The shipped schedule; a missing or broken file is logged and the defaults above stand.
    static EventSchedule Load();
    // Reads a schedule's text; false (with a logged error naming the field) when it breaks a rule.
    static bool Parse(const std::string& text, EventSchedule& out);

    // The event the moment (UTC) belongs to: from a day before its start to the end of its results.
    int CycleAt(const engine::DateTime& utc) const;
    std::string NameOf(int cycle) const;
    engine::DateTime StartOf(int cycle) const;
    // Makes the event of that moment the current one: GAMESTATE::nameEvent and GAMESTATE::eventInfo.
    void Apply(const engine::DateTime& utc) const;
};
