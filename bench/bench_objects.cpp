// The object model's own cost: a frame of many small components, and building and destroying a
// template of twenty objects.
#include "BenchMain.h"

#include "engine/Instantiate.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

using namespace engine;

namespace {
class Spinner : public Component {
public:
    float angle = 0;
    float speed = 90;
    void Update() override { angle += speed * Time::deltaTime(); }
};
// The template names the field by this string. The root gives no speed, so its Spinner keeps the
// default of 90.
NR_COMPONENT(Spinner) { type.Field("speed", &Spinner::speed); }

Json TwentyObjectTemplate() {
    Json root = {{"name", "Formation"}, {"components", Json::array({{{"type", "Spinner"}}})}};
    Json children = Json::array();
    // Nineteen children and the root make the twenty objects. The last, i = 18, sits at x = 9 with
    // speed 28.
    for (int i = 0; i < 19; ++i)
        children.push_back({{"name", fmt::format("E{}", i)},
                            {"position", {i * 0.5, 1.0}},
                            {"components", Json::array({{{"type", "Spinner"}, {"speed", 10 + i}}})}});
    root["children"] = children;
    return root;
}
} // namespace

static void BM_FrameWith10kComponents(benchmark::State& state) {
    Prefs::OpenInMemory();
    for (int i = 0; i < 10000; ++i) SceneObject::Create("s")->AddComponent<Spinner>();
    // One untimed step first, so that the work of starting 10,000 new components stays out of the
    // figures.
    World::Instance().Step();
    for (auto _ : state) World::Instance().Step();
    state.SetLabel("aim: under 1 ms a frame");
    // Clears the objects away, or a benchmark run later in this process would carry them too.
    World::Instance().Reset();
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

static void BM_InstantiateAndDestroy20ObjectTemplate(benchmark::State& state) {
    // Made once outside the loop, so building the JSON is not timed.
    Json tmpl = TwentyObjectTemplate();
    for (auto _ : state) {
        SceneObject* go = Builder::BuildObject(tmpl, nullptr, "bench");
        // Destroyed within the same iteration, so objects do not pile up; no World step runs here,
        // so no frame cost is counted.
        World::Instance().DestroyImmediate(go);
    }
    World::Instance().Reset();
}
BENCHMARK(BM_InstantiateAndDestroy20ObjectTemplate)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Comes before the run because the template asks for its components by type name.
    NR_REGISTER_HERE(Spinner);
    return bench::RunBenchmarks(argc, argv);
}
