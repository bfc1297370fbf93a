/*
 * Converts dates to milliseconds since 1970 and stores them in the preferences, one integer for
 * each part. SetDate and GetDate must agree on the key suffixes, since a part that is not found
 * silently takes its own default.
 */
#include "core/DataTimeUtils.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

using engine::Prefs;

int64_t DataTimeUtils::CurrentTimeMilliseconds() { return DateTimeToMillis(engine::DateTime::UtcNow()); }

int64_t DataTimeUtils::DateTimeToMillis(const engine::DateTime& utcDate) {
    // Integer division drops what is below a millisecond; 1970-01-02 00:00 gives 86400000.
    return (utcDate.Ticks() - Jan1St1970().Ticks()) / engine::TimeSpan::TICKS_PER_MILLISECOND;
}

void DataTimeUtils::SetDate(const std::string& key, const engine::DateTime& utcDate) {
    Prefs::SetInt(key + "sYear", utcDate.Year());
    Prefs::SetInt(key + "sMonth", utcDate.Month());
    Prefs::SetInt(key + "sDate", utcDate.Day());
    Prefs::SetInt(key + "sHour", utcDate.Hour());
    Prefs::SetInt(key + "sMinute", utcDate.Minute());
    // Fractions of a second are not stored, so a date read back is cut to whole seconds.
    Prefs::SetInt(key + "sSeconde", utcDate.Second());
}

engine::DateTime DataTimeUtils::GetDate(const std::string& key) {
    auto date = engine::DateTime::TryCreate(Prefs::GetInt(key + "sYear", 1970), Prefs::GetInt(key + "sMonth", 1),
                                            Prefs::GetInt(key + "sDate", 1), Prefs::GetInt(key + "sHour", 0),
                                            Prefs::GetInt(key + "sMinute", 0), Prefs::GetInt(key + "sSeconde", 0), 0,
                                            engine::DateTimeKind::Utc);
    // Empty when the six parts form no real date, such as 30 February.
    if (date) return *date;
    engine::Log::Error("the date stored under '{}' is impossible; reading 1970-01-01", key);
    return Jan1St1970();
}
