/*
 * Leaves marks in the preferences: Mark and MarkInt log a value and store it under key, while
 * Count reads countKey, taken as 0 when absent, and stores one more.
 */
#include "devtools/MotionProbe.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"

namespace devtools {
using namespace engine;

void MotionProbe::Mark(std::string text) {
    Log::Info("motion probe {} := \"{}\"", key, text);
    Prefs::SetString(key, text);
}

void MotionProbe::MarkInt(int number) {
    Log::Info("motion probe {} := {}", key, number);
    Prefs::SetInt(key, number);
}

void MotionProbe::Count() { Prefs::SetInt(countKey, Prefs::GetInt(countKey, 0) + 1); }

// Callers that go by name find the methods through the strings given here.
NR_COMPONENT(MotionProbe) {
    type.Field("key", &MotionProbe::key)
        .Field("countKey", &MotionProbe::countKey)
        .Method("Mark", &MotionProbe::Mark)
        .Method("MarkInt", &MotionProbe::MarkInt)
        .Method("Count", &MotionProbe::Count);
}

} // namespace devtools
