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
#include <string>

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

// Back to an empty world between inputs, so one input's objects cannot be blamed on the next.
inline void ClearWorld() {
    engine::World::Instance().Reset();
    engine::SceneLoader::Instance().Reset();
}

} // namespace fuzz

// A harness is libFuzzer's entry point. The test suite's replay program holds every harness, each
// compiled under its own name (NR_FUZZ_ENTRY).
#ifdef NR_FUZZ_ENTRY
#define NR_FUZZ_TARGET extern "C" int NR_FUZZ_ENTRY
#else
#define NR_FUZZ_TARGET extern "C" int LLVMFuzzerTestOneInput
#endif

#define NR_FUZZ_SETUP() [[maybe_unused]] static const bool nrFuzzReady = fuzz::Setup()
