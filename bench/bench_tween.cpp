// The tween system's frame: 5,000 live tweens on 5,000 objects, each moved one frame.
#include "BenchMain.h"

#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {
constexpr int COUNT = 5000;

void Teardown() {
    Tweens::Reset();
    World::Instance().Reset();
}
} // namespace

// Endless yoyo moves: the common case of many bullets, pickups and pulses at once.
static void BM_5000MoveTweensOneFrame(benchmark::State& state) {
    Prefs::OpenInMemory();
    for (int i = 0; i < COUNT; ++i) {
        Transform* t = SceneObject::Create("m")->transform();
        Tweens::Move(t, {static_cast<float>(i % 100), static_cast<float>(i / 100), 0}, 2.0f + (i % 7) * 0.1f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutQuad);
    }
    World::Instance().Step();
    for (auto _ : state) World::Instance().Step();
    state.SetItemsProcessed(state.iterations() * COUNT);
    state.SetLabel("aim: under 0.5 ms a frame");
    Teardown();
}
BENCHMARK(BM_5000MoveTweensOneFrame)->Unit(benchmark::kMicrosecond);

// A mix of what the game runs: single-axis moves, scales, turns, curved paths and jumps.
static void BM_5000MixedTweensOneFrame(benchmark::State& state) {
    Prefs::OpenInMemory();
    for (int i = 0; i < COUNT; ++i) {
        Transform* t = SceneObject::Create("m")->transform();
        float f = static_cast<float>(i % 50);
        switch (i % 5) {
        case 0: Tweens::MoveY(t, f, 3).SetLoops(-1, LoopType::Yoyo); break;
        case 1: Tweens::Scale(t, 0.7f, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad); break;
        case 2: Tweens::LocalRotate(t, 720, 5, RotateMode::FastBeyond360).SetLoops(-1); break;
        case 3:
            Tweens::Path(t, {{f, 1, 0}, {f + 1, 3, 0}, {f - 1, 5, 0}, {f, 7, 0}}, 4, PathType::CatmullRom,
                         PathMode::TopDown2D, 10)
                .SetEase(Ease::Linear)
                .SetLoops(-1);
            break;
        default: Tweens::Jump(t, {f, -2, 0}, 3, 1, 2).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutSine); break;
        }
    }
    World::Instance().Step();
    for (auto _ : state) World::Instance().Step();
    state.SetItemsProcessed(state.iterations() * COUNT);
    state.SetLabel("aim: under 1 ms a frame");
    Teardown();
}
BENCHMARK(BM_5000MixedTweensOneFrame)->Unit(benchmark::kMicrosecond);

// Making and killing: a wave of 500 tweens started and killed by target in one frame.
static void BM_Start500AndKillByTarget(benchmark::State& state) {
    Prefs::OpenInMemory();
    std::vector<Transform*> targets;
    for (int i = 0; i < 500; ++i) targets.push_back(SceneObject::Create("m")->transform());
    for (auto _ : state) {
        for (Transform* t : targets) Tweens::MoveX(t, 3, 1);
        World::Instance().Step();
        for (Transform* t : targets) Tweens::Kill(t);
        World::Instance().Step();
    }
    state.SetItemsProcessed(state.iterations() * 500);
    Teardown();
}
BENCHMARK(BM_Start500AndKillByTarget)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
