// Numbers and dates kept in the preferences as text: a scrambled count on the first line, a date
// in its binary form on the second, read back by everything that keeps one.
#include "FuzzSetup.h"

#include "bosses/modes/WorldBossTurns.h"
#include "hangar/Rentmanager.h"
#include "state/ItemManager.h"
#include "state/ScrambledNumber.h"

#include "engine/DateTime.h"

// Splits the input at its first newline into a count and a date, and tries each half directly on
// its parser before storing it. The same text is then put under several preference keys, so the
// item, rental and boss-turn readers all meet it. Results are not compared.
NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    using engine::DateTime;
    using engine::Prefs;
    std::string text = fuzz::Text(data, size);
    size_t line = text.find('\n');
    const std::string count = text.substr(0, line);
    // With no newline the whole text is the count and the date is empty; "12\nabc" gives "12" and
    // "abc".
    const std::string date = line == std::string::npos ? std::string() : text.substr(line + 1);

    ScrambledNumber::ParseBits(count);
    if (auto value = ScrambledNumber::Decode(count)) ScrambledNumber::Decode(ScrambledNumber::Encode(*value));
    for (const char* key : {"Piece", "TicketMiniship"}) Prefs::SetString(key, count);
    engine::World::Instance().BeginScene("Fuzz");
    ItemManager* items = ItemManager::Instance();
    if (items) {
        items->AddPiece(items->GetPiece());
        // Hands the setter a count of the other sign: 5 becomes -6, and 0 becomes -1.
        items->SetTicketMiniship(-items->GetTicketMiniship() - 1);
    }

    if (auto when = DateTime::FromBinaryString(date)) {
        DateTime::FromBinary(when->ToBinary());
        when->ToString();
        (DateTime::UtcNow() - *when).TotalSeconds();
    }
    const DateTime now = DateTime::UtcNow();
    // Stored even when the text did not parse above, so the readers also face dates they cannot
    // use.
    for (const char* key : {"TimeWeekyQuest", "TimeWaittingQuest", "TimeForRent", "RentClockSeen", WorldBossTurns::DUE,
                            WorldBossTurns::STARTED, WorldBossTurns::CLOCK_SEEN})
        Prefs::SetString(key, date);
    ItemManager::ReadTimestamp("TimeWeekyQuest", now);
    if (items) items->UpdateTimeWeekyQuest();
    Rentmanager::ReadTimestamp("TimeForRent", now);
    Rentmanager::Now();
    WorldBossTurns::ReadTimestamp(WorldBossTurns::DUE, now);
    WorldBossTurns::Now();
    WorldBossTurns::RestartAfterLoss(0);
    WorldBossTurns::RestartAfterWin(12);
    fuzz::ClearWorld();
    Prefs::DeleteAll();
    return 0;
}
