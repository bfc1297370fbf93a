#pragma once
// The trusted clock for daily rewards, events, tournaments, rentals and chests. Once per
// installation it compares the device-independent clock with the date of a web response: when
// they agree within 60 s it keeps answering from that clock (changes of the device time do not
// fool it), otherwise from the device clock. The choice is stored under "IsUsingUbiasedTime".
#include "core/Singleton.h"

#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

class TimeFromToGoogle : public Singleton<TimeFromToGoogle> {
public:
    static constexpr const char* PREF_DECISION = "IsUsingUbiasedTime";          // 0 undecided, 1 independent, 2 device
    static constexpr const char* PREF_DIFFERENCE = "DefferTimeGoogleVsUnbiasedTime"; // seconds, float
    static constexpr double AGREEMENT_SECONDS = 60.0;
    static constexpr const char* DATE_FORMAT = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

    // The web server's time read at the check, in UTC.
    static inline engine::DateTime GoogleTimeGMT;
    // Which clock answers; shared by every instance, true until a start decides otherwise.
    static inline bool isUsingUnbiasedTime = true;
    // A web time was obtained in this run.
    static inline bool hasTimeGoogle = false;

    // The trusted local time.
    static engine::DateTime Now();
    // The trusted time in UTC: web time carried forward by the independent clock once a check
    // succeeded, the independent clock in UTC before.
    static engine::DateTime UtcNow();
    // The web time read at the check plus the real seconds since; the device's UTC time without it.
    static engine::DateTime TimeGoogle();
    // Agreement of the two clocks: at most 60 s apart.
    static bool isUsingUbbiasedTime(const engine::DateTime& googleTime, const engine::DateTime& unbiasedTime);
    // Parses a "date" header; nothing for a malformed one.
    static std::optional<engine::DateTime> ParseDateHeader(const std::string& header);

    void Start() override;
    bool WantsUpdate() const override { return false; }

    // The one-time check: a GET awaited across frames.
    engine::Routine NetTime();

private:
    // Real time at which GoogleTimeGMT was read.
    static inline double googleReadAt = 0;
    static inline engine::StaticReset statics_{GoogleTimeGMT, isUsingUnbiasedTime, hasTimeGoogle, googleReadAt};
};
