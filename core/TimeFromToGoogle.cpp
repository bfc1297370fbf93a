/*
 * Compares the independent clock with a web server's date and remembers which clock Now() should
 * use. Start reads the stored decision and runs NetTime only while there is none. NetTime stores
 * the difference between the clocks and the verdict; UtcNow later uses that difference to get UTC
 * from the independent clock.
 */
#include "core/TimeFromToGoogle.h"

#include "core/GameSettings.h"
#include "core/UnbiasedTime.h"
#include "core/WQDebug.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/Web.h"

#include <cmath>

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

NR_COMPONENT(TimeFromToGoogle) {}

namespace {
// A stored difference beyond this is not a clock skew but a damaged value.
constexpr double MAX_PLAUSIBLE_DIFFERENCE = 100.0 * 366 * 24 * 3600;
}

std::optional<DateTime> TimeFromToGoogle::ParseDateHeader(const std::string& header) {
    auto parsed = DateTime::ParseExact(header, DATE_FORMAT);
    if (!parsed) return std::nullopt;
    return parsed->ToUniversalTime();
}

bool TimeFromToGoogle::isUsingUbbiasedTime(const DateTime& googleTime, const DateTime& unbiasedTime) {
    engine::Log::Info("trusted clock: web time {}, independent time {}", googleTime.ToString("yyyy-MM-dd HH:mm:ss"),
                      unbiasedTime.ToString("yyyy-MM-dd HH:mm:ss"));
    // The absolute value lets the independent clock be ahead or behind by the same margin.
    return std::fabs((unbiasedTime - googleTime).TotalSeconds()) <= AGREEMENT_SECONDS;
}

DateTime TimeFromToGoogle::Now() { return isUsingUnbiasedTime ? UnbiasedTime::Now() : DateTime::Now(); }

DateTime TimeFromToGoogle::UtcNow() {
    float difference = engine::Prefs::GetFloat(PREF_DIFFERENCE, 0.0f);
    // The stored value may be NaN, which no size comparison catches, hence the separate finite
    // test.
    if (difference != 0.0f && (!std::isfinite(difference) || std::fabs(difference) > MAX_PLAUSIBLE_DIFFERENCE)) {
        engine::Log::ErrorOnce("trusted clock: the stored web-time difference is not plausible; ignoring it");
        difference = 0.0f;
    }
    DateTime independent = UnbiasedTime::Now();
    // A difference of 0 stands for nothing stored. The independent clock gives local time, so the
    // device's offset is taken off: 19:00 at UTC+7 becomes 12:00.
    if (difference == 0.0f) return (independent - DateTime::LocalUtcOffset()).WithKind(DateTimeKind::Utc);
    // The stored difference is independent local time minus web UTC, so it already contains the
    // time zone and the offset must not be subtracted again.
    return independent.AddSeconds(-static_cast<double>(difference)).WithKind(DateTimeKind::Utc);
}

DateTime TimeFromToGoogle::TimeGoogle() {
    if (!hasTimeGoogle) return DateTime::UtcNow();
    // Advances the web time by the real time passed since it was read: 12:00:00 read at second 10
    // gives 12:01:00 at second 70.
    return GoogleTimeGMT.AddSeconds(engine::Time::RealTime() - googleReadAt);
}

void TimeFromToGoogle::Start() {
    // 0 is undecided, 1 selects the independent clock, and other values select the device clock. A
    // failed check stores nothing, so the next Start tries again.
    int decision = engine::Prefs::GetInt(PREF_DECISION, 0);
    if (decision == 1) isUsingUnbiasedTime = true;
    else if (decision == 0) StartRoutine(NetTime());
    else isUsingUnbiasedTime = false;
}

engine::Routine TimeFromToGoogle::NetTime() {
    std::string url = GameSettings::Get(GameSettings::TIME_SERVER_URL);
    if (url.empty()) {
        // Offline build: no check, nothing stored; the independent clock answers.
        hasTimeGoogle = false;
        co_return;
    }
    if (!engine::Web::IsHttpsUrl(url)) {
        // A plain-http date can be forged on the way; the decision is stored for good, so never trust one.
        engine::Log::ErrorOnce("trusted clock: the time server must be an https URL; not checking");
        hasTimeGoogle = false;
        co_return;
    }
    auto op = engine::Web::Get(url);
    while (!op->isDone()) co_await engine::NextFrame(); // no capturing lambda in a co_await (GCC 12 destroys it twice)

    const std::string* header = op->response().Header("date");
    if (!header || header->empty()) {
        if (op->response().networkError) engine::Log::Warn("trusted clock: no web time ({})", op->response().error);
        else engine::Log::Warn("trusted clock: the answer had no date");
        hasTimeGoogle = false;
        co_return;
    }
    auto google = ParseDateHeader(*header);
    if (!google) {
        // Treated as a missing date: storing the zero date would fix the wrong clock for good.
        engine::Log::Warn("trusted clock: unreadable date '{}'", *header);
        hasTimeGoogle = false;
        co_return;
    }
    GoogleTimeGMT = *google;
    // Taken together with the web time, as TimeGoogle counts elapsed seconds from this moment.
    googleReadAt = engine::Time::RealTime();

    TimeSpan deviceOffset = -DateTime::LocalUtcOffset(); // device UTC minus device local
    DateTime independent = UnbiasedTime::Now();
    // At UTC+7, independent 19:00:05 against web 12:00:00 gives 25205 s: seven hours of zone plus
    // 5 s of real disagreement.
    float difference = static_cast<float>((independent - GoogleTimeGMT).TotalSeconds());
    engine::Log::Info("trusted clock: independent minus web time {} s", difference);
    engine::Prefs::SetFloat(PREF_DIFFERENCE, difference);
    // Here the zone is removed first, so the same example compares 12:00:05 with 12:00:00 and only
    // the 5 s count towards the verdict.
    if (isUsingUbbiasedTime(GoogleTimeGMT, (independent + deviceOffset).WithKind(DateTimeKind::Utc))) {
        engine::Prefs::SetInt(PREF_DECISION, 1);
        isUsingUnbiasedTime = true;
        WQDebug::LogMessage(" Sử dụng BIOS Time");
    } else {
        WQDebug::LogMessage("Không sử dụng BIOS Time");
        engine::Prefs::SetInt(PREF_DECISION, 2);
        isUsingUnbiasedTime = false;
    }
    hasTimeGoogle = true;
}
