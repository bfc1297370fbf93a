// The pool facade: every spawn and despawn by template name goes to the pool "Pools".
#include "helpers/EngineTest.h"

#include "core/PoolUtils.h"

#include "engine/Registry.h"

using namespace engine;

namespace {
// Counts the hooks, so a test can tell a copy that was switched off and on again from one that was
// left alone.
class PoolUtilsProbe : public Component {
public:
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    bool WantsUpdate() const override { return false; }
};
} // namespace

// Registered by the tests' component list (helpers/TestComponents.cpp).
NR_COMPONENT(PoolUtilsProbe) {}

// Sets up a scene with an empty pool object named "Pools", the name PoolUtils goes by. Each test
// adds the template itself, so the pool's counts start from nothing.
class PoolUtilsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        World::Instance().BeginScene("Play");
        pools = SceneObject::Create("Pools")->AddComponent<Pool>();
        probe.name = "Probe";
        probe.root = Json::parse(R"({"name": "Probe", "components": [{"type": "PoolUtilsProbe"}]})");
    }
    // Passes a null transform on as null, so a failed spawn can be handed in directly.
    static PoolUtilsProbe* ProbeOf(Transform* t) { return t ? t->object()->GetComponent<PoolUtilsProbe>() : nullptr; }

    Pool* pools = nullptr;
    // Pool::Add is given this template's address; as a member it lives through the whole test
    // body.
    Template probe;
};

TEST_F(PoolUtilsTest, SpawnByNameHandsOutASwitchedOnCopyAtThePoseAndReusesIt) {
    pools->Add("Probe", &probe);
    Transform* t = PoolUtils::Spawn("Probe", {1, 2, 0}, 30);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->object()->activeInHierarchy());
    EXPECT_FLOAT_EQ(t->position().x, 1);
    EXPECT_FLOAT_EQ(t->position().y, 2);
    EXPECT_FLOAT_EQ(t->rotation(), 30);
    EXPECT_EQ(ProbeOf(t)->enables, 1);
    // Kept to show that the second spawn hands out the same object and not a new one.
    uint64_t id = t->object()->InstanceId();

    PoolUtils::Despawn(t);
    EXPECT_FALSE(t->object()->activeSelf());
    EXPECT_EQ(pools->FreeCount("Probe"), 1);
    Transform* again = PoolUtils::Spawn("Probe", {0, -3, 0}, 0);
    EXPECT_EQ(again->object()->InstanceId(), id) << "nothing new is made once a copy is free";
    EXPECT_EQ(ProbeOf(again)->enables, 2) << "the enable hook runs on every spawn";
    EXPECT_FLOAT_EQ(again->position().y, -3);
}

TEST_F(PoolUtilsTest, DespawningTwiceChangesNothing) {
    pools->Add("Probe", &probe);
    Transform* t = PoolUtils::Spawn("Probe", {}, 0);
    PoolUtils::Despawn(t);
    PoolUtils::Despawn(t);
    // A delayed despawn of a copy that is already put away. The 0.2 seconds below run past its
    // 0.1, so a late second despawn would show in the counts.
    PoolUtils::Despawn(t, 0.1f);
    Seconds(0.2);
    EXPECT_EQ(ProbeOf(t)->disables, 1);
    EXPECT_EQ(pools->FreeCount("Probe"), 1);
    EXPECT_EQ(pools->SpawnedCount("Probe"), 0);
}

TEST_F(PoolUtilsTest, TypedSpawnUsesPoolsWhenNoPoolIsNamed) {
    pools->Add("Probe", &probe);
    Pool* other = SceneObject::Create("Other")->AddComponent<Pool>();
    other->Add("Probe", &probe);

    // The empty pool name stands for "Pools".
    PoolUtilsProbe* fromDefault = PoolUtils::Spawn<PoolUtilsProbe>("Probe", {}, 0, "");
    ASSERT_NE(fromDefault, nullptr);
    EXPECT_EQ(pools->SpawnedCount("Probe"), 1);
    PoolUtilsProbe* fromOther = PoolUtils::Spawn<PoolUtilsProbe>("Probe", {}, 0, "Other");
    ASSERT_NE(fromOther, nullptr);
    EXPECT_EQ(other->SpawnedCount("Probe"), 1);

    // A copy goes back to the pool it came from.
    PoolUtils::Despawn(fromOther->transform());
    // Despawn was given no pool name, yet the copy lands in "Other", and the one from "Pools"
    // stays out.
    EXPECT_EQ(other->FreeCount("Probe"), 1);
    EXPECT_EQ(pools->SpawnedCount("Probe"), 1);
}

TEST_F(PoolUtilsTest, DelayedDespawnPutsTheCopyAwayAfterItsTime) {
    pools->Add("Probe", &probe);
    Transform* t = PoolUtils::Spawn("Probe", {}, 0);
    PoolUtils::Despawn(t, 0.5f);
    // Checks shortly before and after the 0.5 seconds, at 0.45 and 0.55, which leaves room for the
    // length of a frame.
    Seconds(0.45);
    EXPECT_TRUE(t->object()->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(t->object()->activeSelf());
}

TEST_F(PoolUtilsTest, DespawnKeepsTheParentUnlessAskedToReset) {
    pools->Add("Probe", &probe);
    Transform* holder = SceneObject::Create("Wave")->transform();
    Transform* t = PoolUtils::Spawn("Probe", {}, 0);
    t->SetParent(holder);
    PoolUtils::Despawn(t, false);
    EXPECT_EQ(t->parent(), holder);
    Transform* u = PoolUtils::Spawn("Probe", {}, 0);
    u->SetParent(holder);
    // The copy put away above is free, so u is that same object, handed out again. This time it
    // has to leave the holder.
    PoolUtils::Despawn(u, true);
    EXPECT_NE(u->parent(), holder);
}

TEST_F(PoolUtilsTest, TemplatesRegisteredAtRunTimeArePreloadedInPools) {
    PoolTemplate entry;
    entry.name = "PoolProbe"; // the test data's template of that name
    entry.preload = 2;
    // The entry names the template without pointing to one, so it is found by name. Two copies are
    // made ahead, and the spawn below takes one, leaving 1 free.
    PoolUtils::AddToPool(entry);
    EXPECT_TRUE(pools->Has("PoolProbe"));
    EXPECT_EQ(pools->FreeCount("PoolProbe"), 2);
    Transform* t = PoolUtils::Spawn("PoolProbe", {}, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(pools->FreeCount("PoolProbe"), 1);
}
