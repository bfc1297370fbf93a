// The trigger step at battle load: 3,000 moving bullet triggers against 150 enemy triggers, through
// our physics and, on the same positions, through two Box2D 2.4.1 peers:
// - its whole world (dynamic sensor bodies: Box2D reports no sensor contact between kinematic
//   bodies), which pays for its contact manager and solver;
// - its dynamic tree with its exact overlap tests alone, the overlapping pairs sorted and compared
//   with the last step's for enters and exits, in two forms: every shape in one tree, each moved
//   proxy updated and each bullet's box queried against the whole tree (as its own broad phase
//   keeps them); and the enemies alone in the tree, the bullets' boxes queried against it, as our
//   grid indexes only the smaller side of a layer pair. The second is the faster and the peer
//   to beat.
// Each of our figures carries the peers' figures and the ratios (peer / ours: above 1, ours is
// faster). tree_over_ours, the aim's ratio, comes from the tree peer and our step timed in turns
// (paired_tree_ms, paired_ours_ms), as the machine's other work slows either side for seconds at
// a time; tree_once_over_ours compares our mean with the tree peer timed once, as box2d_tree_ms.
#include "BenchMain.h"
#include "Median.h"

#include "engine/Instantiate.h"
#include "engine/LargePages.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#if __has_include(<box2d/box2d.h>)
#include <box2d/box2d.h>
#define NR_BENCH_BOX2D 1
#endif

using namespace engine;

namespace {
constexpr int BULLETS = 3000;
constexpr int ENEMIES = 150;
constexpr float STEP = 1.0f / 60.0f;
constexpr float BULLET_SPEED = 10;
constexpr float BULLET_RADIUS = 0.1f;
constexpr float ENEMY_SIZE = 0.6f;
constexpr float FIELD_BOTTOM = -10, FIELD_TOP = 10;

struct Layout {
    std::vector<Vec2> bullets;
    std::vector<Vec2> enemies;
};

// Bullets spread over the view, enemies in a formation in its upper half (15 by 10, some touching).
Layout MakeLayout() {
    Random::InitState(1234);
    Layout l;
    for (int i = 0; i < BULLETS; ++i) l.bullets.push_back({Random::Range(-5.5f, 5.5f), Random::Range(FIELD_BOTTOM, FIELD_TOP)});
    for (int i = 0; i < ENEMIES; ++i) l.enemies.push_back({-4.9f + (i % 15) * 0.7f, 1.0f + (i / 15) * 0.7f});
    return l;
}

int contactEvents = 0;
std::vector<SceneObject*> spent; // bullets that hit something this step

class HitCounter : public Component {
public:
    bool endsAtHit = false;
    bool pooled = false;
    void OnContactEnter(Collider*) override {
        ++contactEvents;
        if (endsAtHit) {
            // Back to the pool, as the game's bullets go at their first enemy.
            if (pooled) object()->SetActive(false);
            spent.push_back(object());
        }
    }
    void OnContactExit(Collider*) override { ++contactEvents; }
    bool WantsUpdate() const override { return false; }
};

struct OurScene {
    std::vector<Transform*> bullets;

    bool endsAtHit;

    OurScene(const Layout& l, bool bulletsEndAtHit, bool pooled) : endsAtHit(bulletsEndAtHit) {
        Builder::SetLayerNames({"Default", "", "", "", "", "", "Player", "Enemy", "Bullet"});
        Physics2D::ResetSettings();
        Physics2D::SetLayerCollision("Bullet", "Bullet", false);
        Physics2D::SetLayerCollision("Enemy", "Enemy", false);
        int bulletLayer = LayerMask::NameToLayer("Bullet"), enemyLayer = LayerMask::NameToLayer("Enemy");
        for (Vec2 p : l.enemies) {
            SceneObject* e = SceneObject::Create("Enemy");
            e->SetLayer(enemyLayer);
            e->transform()->SetPosition(p);
            auto* box = e->AddComponent<BoxCollider2D>();
            box->SetSize({ENEMY_SIZE, ENEMY_SIZE});
            box->SetIsTrigger(true);
            e->AddComponent<HitCounter>();
        }
        for (Vec2 p : l.bullets) {
            SceneObject* b = SceneObject::Create("PlayerBullet");
            b->SetLayer(bulletLayer);
            b->transform()->SetPosition(p);
            auto* body = b->AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetVelocity({0, BULLET_SPEED});
            auto* c = b->AddComponent<CircleCollider2D>();
            c->SetRadius(BULLET_RADIUS);
            c->SetIsTrigger(true);
            auto* counter = b->AddComponent<HitCounter>();
            counter->endsAtHit = bulletsEndAtHit;
            counter->pooled = pooled;
            bullets.push_back(b->transform());
        }
    }
    ~OurScene() { World::Instance().Reset(); }

    void Step() {
        Physics2D::Simulate(STEP);
        // Bullets leaving the top, or spent on a hit, come back at the bottom as the pool's next shots.
        for (SceneObject* go : spent) {
            Vec3 p = go->transform()->localPosition();
            go->transform()->SetLocalPosition({p.x, FIELD_BOTTOM, p.z});
            if (!go->activeSelf()) go->SetActive(true);
        }
        spent.clear();
        for (Transform* t : bullets) {
            Vec3 p = t->localPosition();
            if (p.y > FIELD_TOP) t->SetLocalPosition({p.x, p.y - (FIELD_TOP - FIELD_BOTTOM), p.z});
        }
    }
};

#ifdef NR_BENCH_BOX2D
class Box2DCounter : public b2ContactListener {
public:
    void BeginContact(b2Contact* c) override {
        ++events;
        if (!endsAtHit) return;
        for (b2Fixture* f : {c->GetFixtureA(), c->GetFixtureB()})
            if (f->GetFilterData().categoryBits == 1) spent.push_back(f->GetBody());
    }
    void EndContact(b2Contact*) override { ++events; }
    int events = 0;
    bool endsAtHit = false;
    std::vector<b2Body*> spent;
};

struct Box2DScene {
    b2World world{b2Vec2(0, 0)};
    Box2DCounter listener;
    std::vector<b2Body*> bullets;

    Box2DScene(const Layout& l, bool bulletsEndAtHit, bool = false) {
        listener.endsAtHit = bulletsEndAtHit;
        world.SetContactListener(&listener);
        auto add = [&](Vec2 p, bool bullet) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(p.x, p.y);
            def.gravityScale = 0;
            if (bullet) def.linearVelocity.Set(0, BULLET_SPEED);
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fix;
            fix.isSensor = true;
            fix.filter.categoryBits = bullet ? 1 : 2;
            fix.filter.maskBits = bullet ? 2 : 1;
            b2CircleShape circle;
            b2PolygonShape box;
            if (bullet) {
                circle.m_radius = BULLET_RADIUS;
                fix.shape = &circle;
            } else {
                box.SetAsBox(ENEMY_SIZE / 2, ENEMY_SIZE / 2);
                fix.shape = &box;
            }
            body->CreateFixture(&fix);
            return body;
        };
        for (Vec2 p : l.enemies) add(p, false);
        for (Vec2 p : l.bullets) bullets.push_back(add(p, true));
    }

    void Step() {
        world.Step(STEP, 8, 3);
        // Moved rather than disabled and enabled again: the cheaper way for Box2D.
        for (b2Body* b : listener.spent) b->SetTransform(b2Vec2(b->GetPosition().x, FIELD_BOTTOM), 0);
        listener.spent.clear();
        for (b2Body* b : bullets) {
            b2Vec2 p = b->GetPosition();
            if (p.y > FIELD_TOP) b->SetTransform(b2Vec2(p.x, p.y - (FIELD_TOP - FIELD_BOTTOM)), 0);
        }
    }
};

// Box2D's broad phase tree and its exact shape tests, with our step's pair bookkeeping.
struct Box2DTreeScene {
    struct Body {
        b2Vec2 position;
        bool bullet;
        int32 proxy;
    };
    b2DynamicTree tree;
    std::vector<Body> bodies; // the enemies, then the bullets
    size_t firstBullet = 0;
    b2CircleShape circle;
    b2PolygonShape box;
    std::vector<uint64_t> pairs, previous;
    std::vector<size_t> spent;
    bool endsAtHit;
    bool bulletsInTree;
    int events = 0;

    Box2DTreeScene(const Layout& l, bool bulletsEndAtHit, bool bulletsInTree_ = false)
        : endsAtHit(bulletsEndAtHit), bulletsInTree(bulletsInTree_) {
        circle.m_radius = BULLET_RADIUS;
        box.SetAsBox(ENEMY_SIZE / 2, ENEMY_SIZE / 2);
        for (Vec2 p : l.enemies) Add({p.x, p.y}, false);
        firstBullet = bodies.size();
        for (Vec2 p : l.bullets) Add({p.x, p.y}, true);
    }

    b2AABB BoxOf(const Body& b) const {
        b2Vec2 half = b.bullet ? b2Vec2(BULLET_RADIUS, BULLET_RADIUS) : b2Vec2(ENEMY_SIZE / 2, ENEMY_SIZE / 2);
        b2AABB a;
        a.lowerBound = b.position - half;
        a.upperBound = b.position + half;
        return a;
    }
    void Add(b2Vec2 p, bool bullet) {
        bodies.push_back({p, bullet, b2_nullNode});
        Body& b = bodies.back();
        if (!bullet || bulletsInTree) b.proxy = tree.CreateProxy(BoxOf(b), reinterpret_cast<void*>(bodies.size() - 1));
    }
    void MoveTo(size_t i, b2Vec2 to) {
        Body& b = bodies[i];
        b2Vec2 moved = to - b.position;
        b.position = to;
        if (b.proxy != b2_nullNode) tree.MoveProxy(b.proxy, BoxOf(b), moved);
    }

    // The tree's query callback: an enemy under the bullet's box, tested exactly.
    size_t querying = 0;
    bool QueryCallback(int32 proxy) {
        auto j = reinterpret_cast<size_t>(tree.GetUserData(proxy));
        if (bodies[j].bullet) return true;
        b2Transform bullet(bodies[querying].position, b2Rot(0)), enemy(bodies[j].position, b2Rot(0));
        if (b2TestOverlap(&box, 0, &circle, 0, enemy, bullet))
            pairs.push_back(static_cast<uint64_t>(j) << 32 | querying);
        return true;
    }

    void Step() {
        const b2Vec2 move(0, BULLET_SPEED * STEP);
        for (size_t i = firstBullet; i < bodies.size(); ++i) MoveTo(i, bodies[i].position + move);
        pairs.clear();
        for (querying = firstBullet; querying < bodies.size(); ++querying) tree.Query(this, BoxOf(bodies[querying]));
        std::sort(pairs.begin(), pairs.end());
        // Enters: pairs new this step; exits: pairs of the last step gone now.
        size_t k = 0;
        for (uint64_t p : pairs) {
            while (k < previous.size() && previous[k] < p) {
                ++events;
                ++k;
            }
            if (k < previous.size() && previous[k] == p) {
                ++k;
                continue;
            }
            events += 2;
            if (endsAtHit) spent.push_back(static_cast<size_t>(p & 0xffffffffu));
        }
        events += static_cast<int>(previous.size() - k);
        previous.swap(pairs);
        // As in our scene: spent bullets come back at the bottom, those past the top wrap round.
        for (size_t i : spent) MoveTo(i, {bodies[i].position.x, FIELD_BOTTOM});
        spent.clear();
        for (size_t i = firstBullet; i < bodies.size(); ++i)
            if (bodies[i].position.y > FIELD_TOP)
                MoveTo(i, {bodies[i].position.x, bodies[i].position.y - (FIELD_TOP - FIELD_BOTTOM)});
    }
};

template <typename Scene> double MeanMilliseconds(Scene& scene, int steps) {
    for (int i = 0; i < 10; ++i) scene.Step();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) scene.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / steps;
}

// The tree peer and our step timed in turns, a block of steps each, several rounds: the machine's
// load changes over seconds, and both sides then meet the same changes. The median of each side's
// block means gives the ratio the aim is judged by.
struct Paired {
    double ours = 0, tree = 0;
};
template <typename Ours> Paired PairedMilliseconds(Ours& ours, bool bulletsEndAtHit, bool smoke) {
    Box2DTreeScene tree(MakeLayout(), bulletsEndAtHit);
    const int rounds = smoke ? 1 : 9, steps = smoke ? 5 : 200;
    std::vector<double> oursMeans, treeMeans;
    for (int r = 0; r < rounds; ++r) {
        // Each block begins with a few steps untimed, so that neither side pays for the other's
        // memory having taken its place in the cache.
        treeMeans.push_back(MeanMilliseconds(tree, steps));
        oursMeans.push_back(MeanMilliseconds(ours, steps));
    }
    return {bench::Median(oursMeans), bench::Median(treeMeans)};
}

// Mean milliseconds of a step of a peer at this load, measured once per run and kind of load.
template <typename Scene, bool Variant = false> double PeerMilliseconds(bool bulletsEndAtHit, int steps) {
    static double measured[2] = {-1, -1};
    double& m = measured[bulletsEndAtHit ? 1 : 0];
    if (m >= 0) return m;
    Scene scene(MakeLayout(), bulletsEndAtHit, Variant);
    m = MeanMilliseconds(scene, steps);
    return m;
}
#endif

void RunOurStep(benchmark::State& state, BroadPhase2D kind, bool bulletsEndAtHit, float cellSize = 0,
                bool pooled = false) {
    Prefs::OpenInMemory();
    OurScene scene(MakeLayout(), bulletsEndAtHit, pooled);
    Physics2D::SetBroadPhase(kind);
    Physics2D::SetGridCellSize(cellSize);
    for (int i = 0; i < 10; ++i) scene.Step();
    contactEvents = 0;
    double total = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.Step();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++steps;
    }
    double ours = steps ? total / steps : 0;
    state.counters["contacts"] = Physics2D::LastStepStats().contacts;
    state.counters["candidates"] = Physics2D::LastStepStats().candidates;
#ifdef NR_BENCH_BOX2D
    // The suite's smoke run asks for a handful of iterations: the peers then take a few steps too.
    const bool smoke = state.iterations() <= 50;
    int peerSteps = smoke ? 20 : 300;
    double world = PeerMilliseconds<Box2DScene>(bulletsEndAtHit, peerSteps);
    double tree = PeerMilliseconds<Box2DTreeScene>(bulletsEndAtHit, peerSteps);
    double wholeTree = PeerMilliseconds<Box2DTreeScene, true>(bulletsEndAtHit, peerSteps);
    state.counters["ours_ms"] = ours;
    state.counters["box2d_world_ms"] = world;
    state.counters["box2d_tree_ms"] = tree;
    state.counters["box2d_tree_all_ms"] = wholeTree;
    // The peers above are timed once a run, apart from ours; the aim's ratio comes from the turns.
    const Paired paired = PairedMilliseconds(scene, bulletsEndAtHit, smoke);
    state.counters["paired_ours_ms"] = paired.ours;
    state.counters["paired_tree_ms"] = paired.tree;
    state.counters["tree_over_ours"] = paired.ours > 0 ? paired.tree / paired.ours : 0;
    state.counters["tree_once_over_ours"] = ours > 0 ? tree / ours : 0;
    state.counters["world_over_ours"] = ours > 0 ? world / ours : 0;
    state.SetLabel("aim: faster than Box2D's tree (tree_over_ours above 1)");
#else
    state.counters["ours_ms"] = ours;
    state.SetLabel("Box2D not found: no peer figures");
#endif
}
} // namespace

// Bullets end at their first hit and come back as new shots (the game's case): a few dozen new
// contacts a step. A spent bullet is moved back to the bottom, as the peers move theirs.
static void BM_TriggerStep_BulletsEndAtHit_Grid(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::Grid, true);
}
BENCHMARK(BM_TriggerStep_BulletsEndAtHit_Grid)->Unit(benchmark::kMicrosecond);

// The same, with each spent bullet switched off at its hit and on again at the bottom, as the
// game's pool does: the step's figure then also holds the objects' switching, which the peers
// have no part of.
static void BM_TriggerStep_BulletsEndAtHit_Pooled_Grid(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::Grid, true, 0, true);
}
BENCHMARK(BM_TriggerStep_BulletsEndAtHit_Pooled_Grid)->Unit(benchmark::kMicrosecond);

static void BM_TriggerStep_BulletsEndAtHit_Sweep(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::SweepAndPrune, true);
}
BENCHMARK(BM_TriggerStep_BulletsEndAtHit_Sweep)->Unit(benchmark::kMicrosecond);

// The worst case: bullets fly through, so every overlap (over a thousand) reports a stay each step.
static void BM_TriggerStep_BulletsPassThrough_Grid(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::Grid, false);
}
BENCHMARK(BM_TriggerStep_BulletsPassThrough_Grid)->Unit(benchmark::kMicrosecond);

static void BM_TriggerStep_BulletsPassThrough_Sweep(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::SweepAndPrune, false);
}
BENCHMARK(BM_TriggerStep_BulletsPassThrough_Sweep)->Unit(benchmark::kMicrosecond);

// The grid with cells of a set size (in hundredths) instead of its own choice (about one enemy per
// cell, 0.6 here), on both loads (second argument 1: bullets end at their hit).
static void BM_TriggerStep_GridCell(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::Grid, state.range(1) != 0, static_cast<float>(state.range(0)) / 100);
}
BENCHMARK(BM_TriggerStep_GridCell)->ArgsProduct({{30, 120, 240}, {1, 0}})->Unit(benchmark::kMicrosecond);

#ifdef NR_BENCH_BOX2D
static void BM_Box2DStep(benchmark::State& state) {
    Box2DScene scene(MakeLayout(), state.range(0) != 0);
    for (int i = 0; i < 10; ++i) scene.Step();
    for (auto _ : state) scene.Step();
    state.counters["contacts"] = scene.world.GetContactCount();
    state.SetLabel(state.range(0) ? "bullets end at hit" : "bullets pass through");
}
BENCHMARK(BM_Box2DStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Second argument: 0 the enemies alone in the tree, 1 every shape in it.
static void BM_Box2DTreeStep(benchmark::State& state) {
    Box2DTreeScene scene(MakeLayout(), state.range(0) != 0, state.range(1) != 0);
    for (int i = 0; i < 10; ++i) scene.Step();
    for (auto _ : state) scene.Step();
    state.counters["contacts"] = static_cast<double>(scene.previous.size());
    state.SetLabel(std::string(state.range(0) ? "bullets end at hit" : "bullets pass through") +
                   (state.range(1) ? ", every shape in the tree" : ", the enemies in the tree"));
}
BENCHMARK(BM_Box2DTreeStep)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1})->Unit(benchmark::kMicrosecond);
#endif

int main(int argc, char** argv) {
    // As the game does: the bullets' objects on large pages where the system offers them.
    BackTheHeapWithLargePages();
    return bench::RunBenchmarks(argc, argv);
}
