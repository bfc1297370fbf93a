// Stored dates: six integers in the preferences, and the texts dates are read from (a web
// answer's date header, durations, dates with times).
#include "FuzzSetup.h"

#include "core/DataTimeUtils.h"
#include "core/DateTimeUtils.h"
#include "core/TimeFromToGoogle.h"

#include <cstring>

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    if (size >= 24) {
        const char* fields[] = {"sYear", "sMonth", "sDate", "sHour", "sMinute", "sSeconde"};
        for (int i = 0; i < 6; ++i) {
            int32_t v;
            std::memcpy(&v, data + 4 * i, 4);
            engine::Prefs::SetInt(std::string("Fuzz") + fields[i], v);
        }
        engine::DateTime date = DataTimeUtils::GetDate("Fuzz");
        DataTimeUtils::DateTimeToMillis(date);
        DateTimeUtils::ConvertOnlyDateString(date);
        DateTimeUtils::CalculateRemainTime(engine::DateTime::UtcNow(), date);
    }
    std::string text = fuzz::Text(data, size);
    TimeFromToGoogle::ParseDateHeader(text);
    DateTimeUtils::ConvertTimeDuration(text);
    size_t split = text.find('|');
    if (split != std::string::npos) DateTimeUtils::ConvertToFullDateTime(text.substr(0, split), text.substr(split + 1));
    return 0;
}
