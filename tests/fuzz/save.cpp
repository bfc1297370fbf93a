// The save file: any bytes as prefs.sqlite3, opened the way the game opens it, read and written.
#include "FuzzSetup.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nr-fuzz-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / engine::PrefsStore::FILE_NAME, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    {
        engine::PrefsStore store;
        store.Open(dir.string());
        store.Dump();
        store.SetInt("Gold", store.GetInt("Gold") + 1);
        store.SetString("Name", store.GetString("Name") + "x");
        store.Commit();
    }
    return 0;
}
