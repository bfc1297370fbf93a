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

inline bool Setup() {
    engine::Log::Init("off");
    engine::Prefs::OpenInMemory();
    engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    app::Options options;
    options.headless = true;
    app::InstallGame(options);
    return true;
}

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Back to an empty world between inputs, so one input's objects cannot be blamed on the next.
inline void ClearWorld() {
    engine::World::Instance().Reset();
    engine::SceneLoader::Instance().Reset();
}

} // namespace fuzz

#define NR_FUZZ_SETUP() [[maybe_unused]] static const bool nrFuzzReady = fuzz::Setup()
