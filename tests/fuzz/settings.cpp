// The settings file (resources/data/settings.json), read through the game's settings.
#include "FuzzSetup.h"

#include "core/GameSettings.h"
#include "core/SimulatedAdNetwork.h"
#include "core/SimulatedStore.h"

#include <cstdlib>

// Writes the input as the settings file of a scratch data folder, reads a fixed list of settings
// from it both as text and as a flag, and then asks the simulated store and ad network what they
// would answer.
NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    const std::filesystem::path dir = fuzz::DataFolderWith("settings", "data/settings.json", data, size);
    for (const char* name : {GameSettings::ATTRIBUTION_DEV_KEY, GameSettings::EVENT_HOST, GameSettings::TIME_SERVER_URL,
                             GameSettings::INTERNET_PROBE_URL, GameSettings::INTERNET_REACHABLE, GameSettings::AD_OUTCOME,
                             GameSettings::STORE_OUTCOME, GameSettings::SPEED_TEST_URL}) {
        GameSettings::Get(name);
        GameSettings::GetBool(name, false);
    }
    // What the stand-ins answer: only a purchase setting may grant one.
    StoreOutcome store = SimulatedStore::Instance().Outcome();
    // A purchase is accepted only if the stored text itself parses as one, so a purchase reached
    // through a default or a damaged file aborts the run.
    if (store == StoreOutcome::Purchase && SimulatedStore::ParseOutcome(GameSettings::Get(GameSettings::STORE_OUTCOME)) != StoreOutcome::Purchase)
        std::abort();
    SimulatedAdNetwork::Instance().Outcome();
    std::filesystem::remove_all(dir);
    return 0;
}
