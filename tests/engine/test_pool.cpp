#include "helpers/EngineTest.h"

#include "engine/Instantiate.h"
#include "engine/Pool.h"
#include "engine/Registry.h"
#include "engine/tween/Tweens.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
int creates = 0, enables = 0, disables = 0, starts = 0;
std::string messages; // E(nable), S(pawned), D(espawned), X (disable), in order

class PoolProbe : public Component {
public:
    std::string label;
    int ticks = 0;
    void OnCreate() override { ++creates; }
    void OnEnable() override { ++enables; messages += 'E'; }
    void OnDisable() override { ++disables; messages += 'X'; }
    void OnSpawned() override { messages += 'S'; }
    void OnDespawned() override { messages += 'D'; }
    void Start() override { ++starts; }
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};
} // namespace

// Registered by the tests' component list (helpers/TestComponents.cpp).
NR_COMPONENT(PoolProbe) { type.Field("label", &PoolProbe::label); }

class PoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        creates = enables = disables = starts = 0;
        messages.clear();
    }
    void TearDown() override {
        Tweens::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(PoolTest, ReusedCopyKeepsNoTransformTweenOrRoutineFromItsLastUse) {
    Pool& pool = Pool::Get();
    EXPECT_EQ(pool.PoolName(), "Pools");
    SceneObject* wave = SceneObject::Create("Wave");
    wave->transform()->SetPosition({10, 0, 0});
    wave->transform()->SetLocalScale({3, 3, 1});

    SceneObject* a = pool.Spawn("PoolProbe", {1, 2, 0}, 30);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), pool.transform());
    EXPECT_EQ(a->transform()->position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(a->transform()->rotation(), 30);
    EXPECT_EQ(a->transform()->localScale(), (Vec3{0.5f, 0.5f, 1}));

    auto* probe = a->GetComponent<PoolProbe>();
    probe->StartRoutine(probe->Tick());
    Transform* flame = a->transform()->Find("Flame");
    ASSERT_NE(flame, nullptr);
    a->transform()->SetParent(wave->transform());
    a->transform()->SetLocalScale({4, 4, 4});
    Tweens::MoveX(a->transform(), 100, 10);
    Tweens::Scale(flame, 9.0f, 10);
    Frames(3);
    int ticks = probe->ticks;
    EXPECT_GT(ticks, 1);

    EXPECT_TRUE(pool.Despawn(a, false));
    EXPECT_EQ(a->transform()->parent(), wave->transform()) << "asked to keep its parent";
    EXPECT_FALSE(a->activeSelf());
    Vec3 flameScale = flame->localScale();
    Frames(3);
    EXPECT_EQ(probe->ticks, ticks) << "its routines stopped";

    SceneObject* b = pool.Spawn("PoolProbe", {-1, -1, 0}, 0);
    EXPECT_EQ(b, a) << "the put-away copy is reused";
    EXPECT_EQ(b->transform()->parent(), pool.transform());
    EXPECT_EQ(b->transform()->position(), (Vec3{-1, -1, 0}));
    EXPECT_FLOAT_EQ(b->transform()->rotation(), 0);
    EXPECT_EQ(b->transform()->localScale(), (Vec3{0.5f, 0.5f, 1})) << "scale back to the template's";
    Frames(3);
    EXPECT_EQ(probe->ticks, ticks) << "nothing restarts the old routine";
    EXPECT_EQ(b->transform()->position(), (Vec3{-1, -1, 0})) << "the old tween no longer pulls it";
    EXPECT_EQ(flame->localScale(), flameScale);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(PoolTest, EnableRunsOnEverySpawnCreateAndStartOnce) {
    Pool& pool = Pool::Get();
    PoolTemplate entry;
    entry.name = "PoolProbe";
    entry.preload = 2;
    EXPECT_TRUE(pool.Add(entry));
    EXPECT_EQ(pool.FreeCount("PoolProbe"), 2);
    EXPECT_EQ(creates, 0) << "preloaded copies wait, not yet created, for their first spawn";

    SceneObject* a = pool.Spawn("PoolProbe", {}, 0);
    EXPECT_EQ(creates, 1);
    EXPECT_EQ(enables, 1);
    Frames(1);
    EXPECT_EQ(starts, 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pool.Despawn(a));
        EXPECT_EQ(pool.Spawn("PoolProbe", {}, 0), a) << "the newest put-away copy comes first";
        Frames(1);
    }
    EXPECT_EQ(creates, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(enables, 4);
    EXPECT_EQ(disables, 3);
    EXPECT_EQ(messages, "ES" "DXES" "DXES" "DXES") << "spawned after its enable, despawned before its disable";
    EXPECT_FALSE(pool.Add(entry)) << "a name is registered once";
}

TEST_F(PoolTest, DespawnOfACopyAlreadyOffIsIgnored) {
    Pool& pool = Pool::Get();
    SceneObject* a = pool.Spawn("PoolProbe", {}, 0);
    EXPECT_TRUE(pool.Despawn(a));
    EXPECT_FALSE(pool.Despawn(a));
    EXPECT_EQ(disables, 1);
    EXPECT_EQ(pool.FreeCount("PoolProbe"), 1);
    EXPECT_EQ(pool.SpawnedCount("PoolProbe"), 0);

    SceneObject* b = pool.Spawn("PoolProbe", {}, 0);
    ASSERT_EQ(b, a);
    b->SetActive(false); // switched off by the game, not put away
    EXPECT_FALSE(pool.Despawn(b));
    EXPECT_TRUE(pool.IsSpawned(b));
    SceneObject* c = pool.Spawn("PoolProbe", {}, 0);
    EXPECT_NE(c, b) << "a copy still handed out is never handed out twice";
    EXPECT_EQ(pool.SpawnedCount("PoolProbe"), 2);

    SceneObject* stranger = SceneObject::Create("Stranger");
    EXPECT_FALSE(pool.Despawn(stranger));
    EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(PoolTest, DelayedDespawnWaitsGameTimeAndSkipsACopyReusedMeanwhile) {
    Pool& pool = Pool::Get();
    SceneObject* a = pool.Spawn("PoolProbe", {}, 0);
    pool.DespawnAfter(a, 0.5f);
    Seconds(0.45);
    EXPECT_TRUE(pool.IsSpawned(a));
    Seconds(0.1);
    EXPECT_FALSE(pool.IsSpawned(a));
    EXPECT_FALSE(a->activeSelf());

    SceneObject* b = pool.Spawn("PoolProbe", {}, 0);
    pool.DespawnAfter(b, 0.5f);
    pool.Despawn(b);
    SceneObject* again = pool.Spawn("PoolProbe", {}, 0);
    ASSERT_EQ(again, b);
    Seconds(0.6);
    EXPECT_TRUE(pool.IsSpawned(again)) << "the delayed despawn belonged to the last use";
    EXPECT_TRUE(again->activeSelf());
}

TEST_F(PoolTest, CountsLiveAndFreeCopiesAndAMissingTemplateGivesNull) {
    Pool& pool = Pool::Get();
    SceneObject* copies[3];
    for (auto& c : copies) c = pool.Spawn("PoolProbe", {}, 0);
    EXPECT_EQ(pool.SpawnedCount("PoolProbe"), 3);
    EXPECT_EQ(pool.FreeCount("PoolProbe"), 0);
    pool.Despawn(copies[1]);
    EXPECT_EQ(pool.SpawnedCount("PoolProbe"), 2);
    EXPECT_EQ(pool.FreeCount("PoolProbe"), 1);
    EXPECT_EQ(pool.SpawnedCount(), 2);
    Destroy(copies[0]);
    Frames(1);
    EXPECT_EQ(pool.SpawnedCount("PoolProbe"), 1) << "a destroyed copy no longer counts";
    // The count kept across spawns and put-aways holds after a copy out is destroyed between them.
    Destroy(copies[2]);
    Frames(1);
    SceneObject* again = pool.Spawn("PoolProbe", {}, 0);
    EXPECT_EQ(pool.SpawnedCount("PoolProbe"), 1);
    pool.Despawn(again);
    EXPECT_EQ(pool.SpawnedCount("PoolProbe"), 0);
    EXPECT_EQ(pool.SpawnedCount(), 0);

    EXPECT_EQ(pool.Spawn("NoSuchTemplate", {}, 0), nullptr);
    EXPECT_EQ(pool.Spawn("NoSuchTemplate", {}, 0), nullptr);
    EXPECT_EQ(pool.SpawnedCount("NoSuchTemplate"), 0);
}

TEST_F(PoolTest, PoolFromAFileWithPreloadParentsPrefabsAndTypedSpawn) {
    Json node = Json::parse(R"({"name": "Pools", "components": [{"type": "Pool",
        "templates": [{"name": "Probe", "path": "PoolProbe", "preload": 3}]}]})");
    Builder::BuildObject(node, nullptr, "test");
    Pool* pool = Pool::Find("Pools");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(&Pool::Get("Pools"), pool);
    EXPECT_EQ(pool->FreeCount("Probe"), 3);

    SceneObject* wave = SceneObject::Create("Wave");
    PoolProbe* p = pool->Spawn<PoolProbe>("Probe", {2, 0, 0}, 0, wave->transform());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->label, "probe");
    EXPECT_EQ(p->transform()->parent(), wave->transform());
    EXPECT_EQ(p->transform()->position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(Pool::Owner(p->object()), pool);
    EXPECT_TRUE(pool->Despawn(p->object()));
    EXPECT_EQ(p->transform()->parent(), pool->transform()) << "put back under the pool's object";

    // A live object registered at run time as a template, with its preload.
    SceneObject* prefab = World::Instance().CreateObject("Spark", nullptr, false);
    prefab->AddComponent<PoolProbe>()->label = "spark";
    EXPECT_TRUE(pool->Add(prefab, 2));
    EXPECT_EQ(pool->FreeCount("Spark"), 2);
    PoolProbe* s = pool->Spawn<PoolProbe>("Spark", {}, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->label, "spark");
    EXPECT_TRUE(s->object()->activeInHierarchy());
    EXPECT_EQ(pool->Spawn(prefab, {}, 0)->GetComponent<PoolProbe>()->label, "spark");
    EXPECT_EQ(pool->SpawnedCount("Spark"), 2);

    SceneObject* byTemplate = pool->Spawn(Resources::LoadTemplate("PoolProbe"), {}, 0);
    ASSERT_NE(byTemplate, nullptr);
    EXPECT_EQ(pool->SpawnedCount("Probe"), 1) << "the template given itself finds its entry";
}

// Each copy knows the pool that made it: only that pool takes it back, a pool that lost its name
// to a newer one no longer owns its copies, and a record left by a destroyed copy serves a new
// copy without the destroyed copy's delayed put-away reaching the new one.
TEST_F(PoolTest, ACopyGoesBackOnlyToThePoolThatMadeIt) {
    Pool& main = Pool::Get();
    Pool& other = Pool::Get("Other");
    SceneObject* mine = main.Spawn("PoolProbe", {}, 0);
    SceneObject* theirs = other.Spawn("PoolProbe", {}, 0);
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(Pool::Owner(mine), &main);
    EXPECT_EQ(Pool::Owner(theirs), &other);
    EXPECT_EQ(Pool::Owner(SceneObject::Create("Stranger")), nullptr);

    EXPECT_FALSE(other.Despawn(mine)) << "not one of its copies";
    EXPECT_TRUE(mine->activeSelf());
    EXPECT_FALSE(other.IsSpawned(mine));
    EXPECT_TRUE(main.Despawn(mine));
    EXPECT_EQ(other.FreeCount("PoolProbe"), 0);
    EXPECT_EQ(main.FreeCount("PoolProbe"), 1);
    EXPECT_NE(other.Spawn("PoolProbe", {}, 0), mine) << "a pool never hands out another's copy";

    SceneObject::Create("Other")->AddComponent<Pool>(); // takes the name
    EXPECT_NE(Pool::Find("Other"), &other);
    EXPECT_EQ(Pool::Owner(theirs), nullptr) << "its pool is no longer the one by that name";

    SceneObject* doomed = main.Spawn("PoolProbe", {}, 0);
    ASSERT_EQ(doomed, mine);
    main.DespawnAfter(doomed, 0.5f);
    World::Instance().DestroyImmediate(doomed);
    std::vector<SceneObject*> fresh;
    for (int i = 0; i < 3; ++i) fresh.push_back(main.Spawn("PoolProbe", {}, 0));
    EXPECT_EQ(main.SpawnedCount("PoolProbe"), 3);
    Seconds(0.6);
    for (SceneObject* go : fresh) {
        EXPECT_TRUE(main.IsSpawned(go)) << "the destroyed copy's delayed put-away died with it";
        EXPECT_EQ(Pool::Owner(go), &main);
    }
    for (SceneObject* go : fresh) EXPECT_TRUE(main.Despawn(go));
    EXPECT_EQ(main.FreeCount("PoolProbe"), 3);
    EXPECT_EQ(main.SpawnedCount("PoolProbe"), 0);

    // A pool gone is found no more, however lately it was asked for, and its name is free again.
    ASSERT_EQ(Pool::Find(Pool::DEFAULT_NAME), &main);
    World::Instance().DestroyImmediate(main.object());
    EXPECT_EQ(Pool::Find(Pool::DEFAULT_NAME), nullptr);
    Pool& again = Pool::Get();
    EXPECT_EQ(Pool::Find(Pool::DEFAULT_NAME), &again);
    EXPECT_EQ(Pool::Owner(again.Spawn("PoolProbe", {}, 0)), &again);
}

// Names spawned by in turn, more of them than are remembered as recent and all of one length, each
// give a copy of their own template; a name missing between them stays missing.
TEST_F(PoolTest, NamesSpawnedInTurnEachGiveTheirOwnTemplate) {
    Pool& pool = Pool::Get();
    const std::vector<std::string> names = {"ShotA", "ShotB", "ShotC", "ShotD", "ShotE", "ShotF"};
    for (const std::string& name : names) {
        SceneObject* prefab = World::Instance().CreateObject(name, nullptr, false);
        prefab->AddComponent<PoolProbe>()->label = name;
        ASSERT_TRUE(pool.Add(prefab, 0, name));
    }
    const char* const turns[] = {"ShotA", "ShotB", "ShotC", "ShotD", "ShotE", "ShotF", "ShotA", "ShotX",
                                 "ShotF", "ShotC", "ShotA", "ShotE", "ShotB", "ShotB", "ShotD", "ShotX"};
    for (const char* name : turns) {
        PoolProbe* p = pool.Spawn<PoolProbe>(name, {}, 0);
        if (std::string(name) == "ShotX") {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->label, name);
        pool.Despawn(p->object());
    }
}
