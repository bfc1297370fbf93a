#pragma once
// What every fuzz harness needs: the game installed as a headless run installs it, the engine
// quiet (logging off, so a run measures the loaders), preferences in memory, the game's own
// resources, and the input as text.
#include "BuildPaths.h"

#include "app/GameApp.h"
#include "app/Options.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fuzz {

// Once a process, however many harnesses it runs.
inline bool Setup() {
    static const bool ready = [] {
        engine::Log::Init("off");
        engine::Prefs::OpenInMemory();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        app::Options options;
        options.headless = true;
        app::InstallGame(options);
        return true;
    }();
    return ready;
}

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A data folder holding the input as `file` (such as "data/settings.json"), made the game's data
// folder. Loaders read such files once a folder: two folders are taken in turn, as a change of data
// folder would. The caller removes it.
inline std::filesystem::path DataFolderWith(const std::string& harness, const std::string& file, const uint8_t* data, size_t size) {
    static int turn = 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("nr-fuzz-" + harness + "-" + std::to_string(::getpid()) + "-" + std::to_string(turn++ % 2));
    std::filesystem::create_directories((dir / file).parent_path());
    std::ofstream(dir / file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    engine::Resources::SetDataDir(dir.string());
    return dir;
}

// Back to an empty world between inputs, so one input's objects cannot be blamed on the next.
inline void ClearWorld() {
    engine::World::Instance().Reset();
    engine::SceneLoader::Instance().Reset();
}

} // namespace fuzz

// A harness is compiled under its own name (NR_FUZZ_ENTRY, set by tests/fuzz/CMakeLists.txt): the
// test suite's replay program and the libFuzzer program (Fuzzer.cpp) each hold every harness.
#define NR_FUZZ_TARGET extern "C" int NR_FUZZ_ENTRY

#define NR_FUZZ_SETUP() [[maybe_unused]] static const bool nrFuzzReady = fuzz::Setup()
