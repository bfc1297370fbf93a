#pragma once
// The main of a benchmark program that builds engine objects itself: the engine's component types
// registered first, as the game's install registers them.
#include "engine/Registry.h"

#include <benchmark/benchmark.h>

namespace bench {

inline int RunBenchmarks(int argc, char** argv) {
    engine::RegisterEngineComponents();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
