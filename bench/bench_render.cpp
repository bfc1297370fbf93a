// One frame of a busy battle through the offscreen software renderer: 2,000 sprites (ships,
// enemies, bullets, pickups) and 50 world-text labels. Also the submission alone (collect and
// sort) for 2,000 and 10,000 sprites, which is what a window frame pays on the CPU before the GPU
// draws. The whole shown frame of a battle at full load is timed in bench_battle (BM_WindowFrame).
#include "BenchMain.h"

#include "engine/Art.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RenderSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/WorldText.h"
#include "engine/sdl/OffscreenCanvas.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

using namespace engine;

namespace {
const char* const SPRITES[] = {"bullet_player", "bullet_player_2", "bullet_enemy", "bullet_enemy_2", "enemy_chicken",
                               "enemy_chicken_2", "pickup_coin", "pickup_crystal", "rock_small", "ship3_body"};

// A field of sprites over the view, mostly bullets as in a real fight, in five orders.
std::vector<SceneObject*> AddSprites(int count) {
    std::vector<SceneObject*> sprites;
    for (int i = 0; i < count; ++i) {
        SceneObject* go = SceneObject::Create("S");
        go->transform()->SetPosition({Random::Range(-3.6f, 3.6f), Random::Range(-6.4f, 6.4f), 0});
        go->transform()->SetRotation(i % 3 == 0 ? Random::Range(0.0f, 360.0f) : 0.0f);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = SPRITES[i % 10 < 6 ? i % 4 : i % 10];
        s->sortingOrder = i % 5;
        sprites.push_back(go);
    }
    return sprites;
}

void BuildBattle() {
    World::Instance().Reset();
    Log::Init("warn");
    Random::InitState(7);
    SceneObject* cam = SceneObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    AddSprites(2000);
    for (int i = 0; i < 50; ++i) {
        SceneObject* go = SceneObject::Create("Label");
        go->transform()->SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(-6.0f, 6.0f), 0});
        auto* t = go->AddComponent<WorldText>();
        t->text = fmt::format("+{}", 100 * (i + 1));
        t->fontSize = 32;
        t->sortingOrder = 10;
    }
    World::Instance().Step();
}

OffscreenCanvas& Canvas() {
    static OffscreenCanvas* c = [] {
        auto* canvas = new OffscreenCanvas;
        canvas->Create(RenderSystem::VIEW_WIDTH, RenderSystem::VIEW_HEIGHT);
        return canvas;
    }();
    return *c;
}

void BM_RenderFrameOffscreen(benchmark::State& state) {
    BuildBattle();
    SDL_Renderer* r = Canvas().renderer();
    RenderSystem::DrawFrame(r); // textures and text made once, as in a running game
    SDL_RenderFlush(r);
    for (auto _ : state) {
        RenderSystem::DrawFrame(r);
        SDL_RenderFlush(r);
    }
    state.counters["items"] = RenderSystem::LastStats().items;
    state.counters["batches"] = RenderSystem::LastStats().batches;
    state.counters["texts"] = RenderSystem::LastStats().texts;
}
BENCHMARK(BM_RenderFrameOffscreen)->Unit(benchmark::kMillisecond);

// Collecting and sorting the draw list of a field of N sprites (2,000 and 10,000), as a window
// frame pays for it before drawing: the same mix as above, each frame a hundredth of the sprites
// switched off and as many switched on again (shots ending and new ones fired), untimed. Counters:
// the time per sprite, and for the larger field its growth over the smaller (1 is linear).
// Aim: under 100 us for 2,000 sprites.
std::map<int64_t, double> collectPerSprite;

// The timed part of a frame, on its own so that a profiler can count it alone.
[[gnu::noinline]] void CollectAndSortFrame(DrawList& list) {
    list.Clear();
    World::Instance().DrawAll(list);
    list.Sort();
}

void BM_CollectAndSort(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World::Instance().Reset();
    Log::Init("warn");
    Random::InitState(7);
    const std::vector<SceneObject*> sprites = AddSprites(count);
    World::Instance().Step();
    DrawList& list = DrawList::Current();
    // One frame first, untimed, as a running game has drawn before: the art is read on first use.
    RenderSystem::DrawFrame(Canvas().renderer());
    const int churn = std::max(1, count / 100);
    size_t next = 0;
    double total = 0;
    for (auto _ : state) {
        for (int k = 0; k < churn; ++k) {
            SceneObject* go = sprites[next++ % sprites.size()];
            go->SetActive(false);
            go->SetActive(true);
        }
        auto start = std::chrono::steady_clock::now();
        CollectAndSortFrame(list);
        benchmark::DoNotOptimize(list.Items().begin());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
    const double perSprite = state.iterations() ? total * 1e9 / static_cast<double>(state.iterations()) / count : 0;
    state.counters["ns_per_sprite"] = perSprite;
    collectPerSprite[count] = perSprite;
    if (collectPerSprite.contains(2000) && count != 2000 && collectPerSprite[2000] > 0)
        state.counters["per_sprite_over_2000"] = perSprite / collectPerSprite[2000];
    state.SetLabel(count == 2000 ? "aim: under 100 us" : "aim: linear growth from 2,000");
    World::Instance().Reset();
}
BENCHMARK(BM_CollectAndSort)->Arg(2000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DrawShipRecipe(benchmark::State& state) {
    Log::Init("warn");
    std::vector<std::string> errors;
    int i = 0;
    for (auto _ : state) {
        // A fresh load each time so the recipe is really drawn, not taken from the cache.
        state.PauseTiming();
        Art::Load();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Art::Surface("ship" + std::to_string(i++ % 10 + 1) + "_body"));
    }
}
BENCHMARK(BM_DrawShipRecipe)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
