// One call gives a fresh engine in the same process: every module's state is torn down with the
// engine context, objects are destroyed while the rest of the engine still stands, and static
// fields listed for reset go back to their first values.
#include "BuildPaths.h"
#include "helpers/EngineTest.h"

#include "engine/DateTime.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/StaticReset.h"
#include "engine/Web.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tweens.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps the engine busy: a routine, a repeating call, and a look at the engine when destroyed.
class Busy : public Component {
public:
    static inline int ticks = 0;
    static inline int destroyed = 0;
    static inline bool engineStoodAtDestroy = false;
    void Start() override {
        StartRoutine(Tick());
        CallRepeating(&Busy::Count, 0.1f, 0.1f);
    }
    void Count() { ++ticks; }
    void OnDestroy() override {
        ++destroyed;
        // The rest of the engine is as the game left it: time, input, the store, the resources.
        engineStoodAtDestroy = Time::frameCount() > 0 && Input::GetMouseButton(0) && Prefs::HasKey("left behind") &&
                               Resources::DataDir() == NR_TEST_DIR "/data/scenes";
    }

private:
    Routine Tick() {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

struct Listed {
    static inline int count = 3;
    static inline std::string name = "first";
    static inline std::vector<int> marks = {1, 2};
    static inline Ref<SceneObject> holder;
    static inline StaticReset statics_{count, name, marks, holder};
    static inline std::unique_ptr<int> owned;
    static inline StaticReset resetOwned{StaticReset::Custom, [] { owned.reset(); }};
};

class EngineContextTest : public EngineTest {};

TEST_F(EngineContextTest, RestartLeavesNothingOfTheEngineBehind) {
    constexpr int64_t FIXED_TICKS = 638540496000000000;
    SceneObject* kept = SceneObject::Create("Kept");
    KeepAcrossScenes(kept);
    kept->AddComponent<Busy>();
    kept->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    kept->AddComponent<AudioSource>();
    Tweens::Move(SceneObject::Create("Mover")->transform(), {5, 0, 0}, 10);
    Pool::Get("Pools");
    Builder::SetLayerNames({"Default", "", "", "", "", "", "Custom"});
    Frames(30);
    Time::SetTimeScale(0.5f);
    Input::SetPointer({10, 20}, true);
    Random::Range(0, 100);
    Log::WarnOnce("engine context test: said once");
    Prefs::SetInt("left behind", 1);
    Resources::SetDataDir(NR_TEST_DIR "/data/scenes");
    DateTime::SetClockOverride([] { return FIXED_TICKS; });
    Web::SetTransport([](const WebRequest&) { return WebResponse::NetworkError("fake"); });
    Busy::destroyed = 0;
    int ticks = Busy::ticks;
    ASSERT_GT(ticks, 0);
    ASSERT_GT(EngineContext::BuiltCount(), 10);

    EngineContext::Restart();

    EXPECT_EQ(EngineContext::BuiltCount(), 0) << "a piece of engine state outlived the restart";
    EXPECT_EQ(Busy::destroyed, 1);
    EXPECT_TRUE(Busy::engineStoodAtDestroy) << "objects must be destroyed before the rest of the engine";
    EXPECT_TRUE(World::Instance().Objects().empty());
    EXPECT_EQ(Time::frameCount(), 0u);
    EXPECT_EQ(Time::timeAsDouble(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 0);
    EXPECT_EQ(Random::GetState(), RandomGenerator().GetState());
    EXPECT_EQ(Resources::DataDir(), NR_SOURCE_DIR "/resources");
    EXPECT_EQ(LayerMask::NameToLayer("Custom"), -1);
    EXPECT_EQ(Pool::Find("Pools"), nullptr);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_NE(DateTime::UtcNow().Ticks(), FIXED_TICKS);
    EXPECT_FALSE(Web::HasFakeTransport());
    Prefs::OpenInMemory();
    EXPECT_FALSE(Prefs::HasKey("left behind"));

    // A message said once before the restart is said again after it.
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
    sink->set_pattern("%v");
    Log::Get().sinks().push_back(sink);
    Log::WarnOnce("engine context test: said once");
    EXPECT_EQ(sink->last_formatted().size(), 1u);

    // Nothing of the old routines or delayed calls runs on.
    Frames(30);
    EXPECT_EQ(Busy::ticks, ticks);
}

TEST_F(EngineContextTest, ListedStaticFieldsGoBackToTheirFirstValues) {
    Listed::count = 10;
    Listed::name = "changed";
    Listed::marks.push_back(3);
    Listed::holder = SceneObject::Create("Held");
    Listed::owned = std::make_unique<int>(4);

    EngineContext::Restart();

    EXPECT_EQ(Listed::count, 3);
    EXPECT_EQ(Listed::name, "first");
    EXPECT_EQ(Listed::marks, (std::vector<int>{1, 2}));
    EXPECT_EQ(Listed::holder.Block(), nullptr);
    EXPECT_EQ(Listed::owned, nullptr);
}

} // namespace

// Registered by the tests' component list (helpers/TestComponents.cpp).
NR_COMPONENT(Busy) {}
