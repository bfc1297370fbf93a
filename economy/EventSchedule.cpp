/*
 * Turns a JSON schedule into numbered, repeating events and publishes the one a given moment
 * belongs to. Load reads the text and passes it to Parse, which checks each value before accepting
 * the whole. Apply then asks CycleAt for the event's index, counted from 0, and derives its name
 * and start from that index.
 */
#include "economy/EventSchedule.h"

#include "state/GAMESTATE.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>

using engine::DateTime;
using engine::Json;

namespace {
constexpr const char* START_FORMAT = "yyyy-MM-dd HH:mm:ss";
// A day before an event starts it is announced.
constexpr int ANNOUNCE_MINUTES = 1440;
// Longest phase a schedule may give: a year.
constexpr int MAX_MINUTES = 366 * 1440;
} // namespace

bool EventSchedule::Parse(const std::string& text, EventSchedule& out) {
    const std::string file = std::string("data/") + FILE + ".json";
    std::optional<Json> root = engine::Resources::ParseJson(text, file);
    if (!root) return false;
    // Values are gathered in a local schedule and copied to out after every check has passed. Load
    // relies on this: after a failed parse its own schedule still holds the defaults.
    EventSchedule s;
    bool ok = engine::ReadChecked(file, *root, [&] {
        using namespace engine::data;
        if (!root->is_object()) throw engine::DataError(*root, "", "expected an object");
        s.name = Require<std::string>(*root, "name");
        bool plain = !s.name.empty() && s.name.size() <= 24;
        // The cast matters: isalnum is undefined for negative char values, which bytes outside
        // ASCII can have.
        for (char c : s.name) plain = plain && std::isalnum(static_cast<unsigned char>(c));
        if (!plain) throw engine::DataError(*root, "name", "a name of 1 to 24 letters and digits");
        std::string start = Require<std::string>(*root, "start");
        auto when = DateTime::ParseExact(start, START_FORMAT);
        if (!when) throw engine::DataError(*root, "start", "a UTC time written yyyy-MM-dd HH:mm:ss");
        // The text carries no time zone, so the parsed time is marked as UTC here.
        s.start = when->WithKind(engine::DateTimeKind::Utc);
        s.runMinutes = Require<int>(*root, "runMinutes");
        s.afterMinutes = Require<int>(*root, "afterMinutes");
        // May be left out, which means a single event. With the default run and results, the
        // smallest repeat accepted is 28800 + 2880 + 1440 = 33120.
        s.repeatMinutes = Get<int>(*root, "repeatMinutes", 0);
        if (s.runMinutes < 1 || s.runMinutes > MAX_MINUTES) throw engine::DataError(*root, "runMinutes", "1 minute to a year");
        if (s.afterMinutes < 0 || s.afterMinutes > MAX_MINUTES) throw engine::DataError(*root, "afterMinutes", "0 minutes to a year");
        // Two events never overlap: the next one is announced after the last results.
        if (s.repeatMinutes != 0 && s.repeatMinutes < s.runMinutes + s.afterMinutes + ANNOUNCE_MINUTES)
            throw engine::DataError(*root, "repeatMinutes", "0, or room for the run, the results and a day's notice");
    });
    if (ok) out = s;
    return ok;
}

EventSchedule EventSchedule::Load() {
    EventSchedule s;
    std::optional<std::string> text = engine::Resources::LoadText(FILE);
    if (!text) {
        engine::Log::ErrorOnce(fmt::format("data/{}.json is missing: the event keeps its built-in schedule", FILE));
        return s;
    }
    if (!Parse(*text, s)) engine::Log::ErrorOnce(fmt::format("data/{}.json is broken: the event keeps its built-in schedule", FILE));
    return s;
}

int EventSchedule::CycleAt(const DateTime& utc) const {
    if (repeatMinutes <= 0) return 0;
    // The added day moves the switch to the announcement. With the defaults the second event
    // starts on 6 January 2027, and from 5 January 00:00 UTC the sum reaches 33120, which gives
    // cycle 1.
    double since = (utc - start).TotalMinutes() + ANNOUNCE_MINUTES;
    if (since < 0) return 0;
    double cycle = std::floor(since / repeatMinutes);
    // The cap keeps the conversion to int in range for dates far ahead.
    return cycle > 100000 ? 100000 : static_cast<int>(cycle);
}

// Cycle 0 keeps "eventE" and cycle 1 becomes "eventE2".
std::string EventSchedule::NameOf(int cycle) const { return cycle <= 0 ? name : fmt::format("{}{}", name, cycle + 1); }

// Multiplied as double, because 100000 cycles of 33120 minutes would overflow an int.
DateTime EventSchedule::StartOf(int cycle) const { return start.AddMinutes(static_cast<double>(cycle) * repeatMinutes); }

void EventSchedule::Apply(const DateTime& utc) const {
    int cycle = CycleAt(utc);
    DateTime begin = StartOf(cycle);
    GAMESTATE::nameEvent = NameOf(cycle);
    GAMESTATE::eventInfo.id = cycle + 1;
    GAMESTATE::eventInfo.beginTime = begin.ToUnixTimeMilliseconds();
    // The end is that of the run; the results phase comes after it.
    GAMESTATE::eventInfo.endTime = begin.AddMinutes(runMinutes).ToUnixTimeMilliseconds();
    GAMESTATE::eventInfo.enable = true;
}
