// The settings file (resources/data/settings.json), read through the game's settings.
#include "FuzzSetup.h"

#include "core/GameSettings.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    // The settings are read again whenever the data folder changes: two folders, taken in turn.
    static int turn = 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("nr-fuzz-settings-" + std::to_string(::getpid()) + "-" + std::to_string(turn++ % 2));
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data/settings.json", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    engine::Resources::SetDataDir(dir.string());
    for (const char* name : {GameSettings::ATTRIBUTION_DEV_KEY, GameSettings::EVENT_HOST, GameSettings::TIME_SERVER_URL,
                             GameSettings::INTERNET_REACHABLE, GameSettings::AD_OUTCOME}) {
        GameSettings::Get(name);
        GameSettings::GetBool(name, false);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
