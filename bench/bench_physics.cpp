// The trigger step at battle load: 3,000 moving bullet triggers against 150 enemy triggers, through
// our physics and, on the same positions, through a fair peer built on Box2D 2.4.1's dynamic tree:
// the enemies alone in the tree (as our grid indexes only the smaller side of a layer pair), each
// bullet's box queried against it, every candidate given the same exact circle / upright box test
// as ours (our own code, inlined and built with our flags, shapes without Box2D's skin), and the
// pairs sorted by our step's own sort and diffed with the last step's for enters and
// exits. Box2D's whole world (sensor bodies, its skin, contact manager and solver) is timed apart
// for a sense of scale.
//
// Three loads: bullets that fly through (every overlap, over a thousand, goes on from step to step),
// bullets that end at their first hit and come back at the bottom as new shots (a few dozen new
// contacts a step), and the game's pooled case, where each spent bullet is also switched off at its
// hit and on again at the bottom, as the game's pool does. Before the figures, each load is played
// on both sides step by step from the same positions, and every step's contacts must be the same
// pairs on both (the run fails otherwise). Our step and the peer are then timed in turns, nine
// blocks each, and judged by the medians of their block means; peer_over_ours above 1 means ours is
// faster. The run ends with a summary, ours against the peer for each load.
#include "BenchMain.h"
#include "Median.h"

#include "engine/Instantiate.h"
#include "engine/LargePages.h"
#include "engine/Prefs.h"
#include "engine/RadixSort.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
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

enum class Load { PassThrough, EndAtHit, Pooled };
const char* NameOf(Load load) {
    switch (load) {
    case Load::PassThrough: return "bullets pass through";
    case Load::EndAtHit: return "bullets end at hit";
    case Load::Pooled: return "bullets end at hit, pooled";
    }
    return "";
}
bool EndsAtHit(Load load) { return load != Load::PassThrough; }

// The suite's smoke run asks for a handful of steps.
bool Smoke() { return std::getenv("NR_BENCH_SMOKE") != nullptr; }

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

// A contact as both sides name it: the enemy's place in the layout, then the bullet's.
uint64_t PairKey(uint32_t enemy, uint32_t bullet) { return static_cast<uint64_t>(enemy) << 32 | bullet; }

std::vector<SceneObject*> spent; // bullets that hit something this step

class HitCounter : public Component {
public:
    bool endsAtHit = false;
    bool pooled = false;
    bool bullet = false;
    uint32_t index = 0; // its place in the layout
    void OnContactEnter(Collider*) override {
        if (endsAtHit) {
            // Back to the pool, as the game's bullets go at their first enemy.
            if (pooled) object()->SetActive(false);
            spent.push_back(object());
        }
    }
    void OnContactExit(Collider*) override {}
    bool WantsUpdate() const override { return false; }
};

struct OurScene {
    std::vector<Transform*> bullets;

    OurScene(const Layout& l, Load load, BroadPhase2D kind, float cellSize) {
        Prefs::OpenInMemory();
        Builder::SetLayerNames({"Default", "", "", "", "", "", "Player", "Enemy", "Bullet"});
        Physics2D::ResetSettings();
        Physics2D::SetLayerCollision("Bullet", "Bullet", false);
        Physics2D::SetLayerCollision("Enemy", "Enemy", false);
        Physics2D::SetBroadPhase(kind);
        Physics2D::SetGridCellSize(cellSize);
        int bulletLayer = LayerMask::NameToLayer("Bullet"), enemyLayer = LayerMask::NameToLayer("Enemy");
        for (size_t i = 0; i < l.enemies.size(); ++i) {
            SceneObject* e = SceneObject::Create("Enemy");
            e->SetLayer(enemyLayer);
            e->transform()->SetPosition(l.enemies[i]);
            auto* box = e->AddComponent<BoxCollider2D>();
            box->SetSize({ENEMY_SIZE, ENEMY_SIZE});
            box->SetIsTrigger(true);
            e->AddComponent<HitCounter>()->index = static_cast<uint32_t>(i);
        }
        for (size_t i = 0; i < l.bullets.size(); ++i) {
            SceneObject* b = SceneObject::Create("PlayerBullet");
            b->SetLayer(bulletLayer);
            b->transform()->SetPosition(l.bullets[i]);
            auto* body = b->AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetVelocity({0, BULLET_SPEED});
            auto* c = b->AddComponent<CircleCollider2D>();
            c->SetRadius(BULLET_RADIUS);
            c->SetIsTrigger(true);
            auto* counter = b->AddComponent<HitCounter>();
            counter->endsAtHit = EndsAtHit(load);
            counter->pooled = load == Load::Pooled;
            counter->bullet = true;
            counter->index = static_cast<uint32_t>(i);
            bullets.push_back(b->transform());
        }
        // One frame with time standing, as a game's first: every component starts, and nothing moves.
        Time::SetTimeScale(0);
        World::Instance().Step();
        Time::SetTimeScale(1);
    }
    ~OurScene() {
        spent.clear();
        World::Instance().Reset();
    }

    // Kept out of line, so that a profile shows each part of our step on its own.
    __attribute__((noinline)) void Simulate() { Physics2D::Simulate(STEP); }
    // Bullets leaving the top, or spent on a hit, come back at the bottom as the pool's next shots.
    __attribute__((noinline)) void Recycle() {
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
    __attribute__((noinline)) void Step() {
        Simulate();
        Recycle();
    }

    // The last step's contacts by their places in the layout, sorted.
    void Contacts(std::vector<uint64_t>& out) const {
        static std::vector<std::pair<Collider*, Collider*>> pairs;
        PhysicsWorld::Instance().LastContacts(pairs);
        out.clear();
        for (auto [a, b] : pairs) {
            const HitCounter* ca = a ? a->GetComponent<HitCounter>() : nullptr;
            const HitCounter* cb = b ? b->GetComponent<HitCounter>() : nullptr;
            if (!ca || !cb || ca->bullet == cb->bullet) {
                out.push_back(~0ull); // not an enemy and a bullet: never the peer's
                continue;
            }
            out.push_back(ca->bullet ? PairKey(cb->index, ca->index) : PairKey(ca->index, cb->index));
        }
        std::sort(out.begin(), out.end());
    }
};

template <typename Scene> double MeanMilliseconds(Scene& scene, int steps) {
    for (int i = 0; i < 10; ++i) scene.Step();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) scene.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / steps;
}

#ifdef NR_BENCH_BOX2D
// The sort our step gives its pairs.
void SortKeys(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch) {
    if (keys.size() < 64) std::sort(keys.begin(), keys.end());
    else RadixSort<uint64_t>(keys, scratch, [](uint64_t k) { return k; });
}

// Box2D's dynamic tree over the enemies, with our exact tests and our pair bookkeeping.
struct TreePeer {
    b2DynamicTree tree;
    std::vector<b2Vec2> enemies, bullets;
    std::vector<uint64_t> pairs, previous, scratch;
    std::vector<uint32_t> spent;
    bool endsAtHit;
    int events = 0;

    TreePeer(const Layout& l, Load load) : endsAtHit(EndsAtHit(load)) {
        for (Vec2 p : l.enemies) {
            enemies.emplace_back(p.x, p.y);
            tree.CreateProxy(EnemyBox(enemies.back()), reinterpret_cast<void*>(enemies.size() - 1));
        }
        for (Vec2 p : l.bullets) bullets.emplace_back(p.x, p.y);
    }

    static b2AABB EnemyBox(b2Vec2 p) {
        const b2Vec2 half(ENEMY_SIZE / 2, ENEMY_SIZE / 2);
        b2AABB a;
        a.lowerBound = p - half;
        a.upperBound = p + half;
        return a;
    }

    // The tree's query callback: an enemy whose fattened box meets the bullet's, tested exactly.
    uint32_t querying = 0;
    b2AABB query;
    bool QueryCallback(int32 proxy) {
        const auto e = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(tree.GetUserData(proxy)));
        const b2AABB box = EnemyBox(enemies[e]);
        if (!b2TestOverlap(box, query)) return true;
        const b2Vec2 c = bullets[querying];
        if (geom::CircleUprightBox({c.x, c.y}, BULLET_RADIUS, box.lowerBound.x, box.lowerBound.y, box.upperBound.x,
                                   box.upperBound.y))
            pairs.push_back(PairKey(e, querying));
        return true;
    }

    void Step() {
        const b2Vec2 move(0, BULLET_SPEED * STEP);
        const b2Vec2 half(BULLET_RADIUS, BULLET_RADIUS);
        pairs.clear();
        for (querying = 0; querying < bullets.size(); ++querying) {
            b2Vec2& p = bullets[querying];
            p = p + move;
            query.lowerBound = p - half;
            query.upperBound = p + half;
            tree.Query(this, query);
        }
        SortKeys(pairs, scratch);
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
            if (endsAtHit) spent.push_back(static_cast<uint32_t>(p & 0xffffffffu));
        }
        events += static_cast<int>(previous.size() - k);
        previous.swap(pairs);
        // As in our scene: spent bullets come back at the bottom, those past the top wrap round.
        for (uint32_t i : spent) bullets[i].y = FIELD_BOTTOM;
        spent.clear();
        for (b2Vec2& p : bullets)
            if (p.y > FIELD_TOP) p.y -= FIELD_TOP - FIELD_BOTTOM;
    }
};

// Box2D's whole world: dynamic sensor bodies (it reports no sensor contact between kinematic
// bodies), its polygon skin, contact manager and solver.
class WorldListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* c) override {
        if (!endsAtHit) return;
        for (b2Fixture* f : {c->GetFixtureA(), c->GetFixtureB()})
            if (f->GetFilterData().categoryBits == 1) spent.push_back(f->GetBody());
    }
    bool endsAtHit = false;
    std::vector<b2Body*> spent;
};

struct WorldPeer {
    b2World world{b2Vec2(0, 0)};
    WorldListener listener;
    std::vector<b2Body*> bullets;

    WorldPeer(const Layout& l, bool bulletsEndAtHit) {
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
        for (b2Body* b : listener.spent) b->SetTransform(b2Vec2(b->GetPosition().x, FIELD_BOTTOM), 0);
        listener.spent.clear();
        for (b2Body* b : bullets) {
            b2Vec2 p = b->GetPosition();
            if (p.y > FIELD_TOP) b->SetTransform(b2Vec2(p.x, p.y - (FIELD_TOP - FIELD_BOTTOM)), 0);
        }
    }
};

// Both sides played from the same positions, step by step; empty when every step's contacts were
// the same pairs, else what differed first.
std::string CheckAgainstPeer(Load load, BroadPhase2D kind, float cellSize, int steps, double& contactsPerStep) {
    const Layout layout = MakeLayout();
    OurScene ours(layout, load, kind, cellSize);
    TreePeer peer(layout, load);
    std::vector<uint64_t> ourPairs;
    double contacts = 0;
    for (int step = 0; step < steps; ++step) {
        ours.Simulate();
        peer.Step();
        ours.Contacts(ourPairs);
        if (ourPairs != peer.previous) {
            size_t k = 0;
            while (k < ourPairs.size() && k < peer.previous.size() && ourPairs[k] == peer.previous[k]) ++k;
            char text[200];
            std::snprintf(text, sizeof text, "step %d: ours found %zu contacts, the peer %zu; first apart at %zu", step,
                          ourPairs.size(), peer.previous.size(), k);
            return text;
        }
        contacts += static_cast<double>(ourPairs.size());
        ours.Recycle();
    }
    contactsPerStep = steps ? contacts / steps : 0;
    return {};
}

// Our step and the peer timed in turns, a block of steps each, several rounds: the machine's load
// changes over seconds, and both sides then meet the same changes. Each block begins with a few
// steps untimed, so that neither side pays for the other's memory having taken its place in the cache.
struct Paired {
    double ours = 0, peer = 0;
    double Ratio() const { return ours > 0 ? peer / ours : 0; }
};
Paired PairedMilliseconds(OurScene& ours, Load load) {
    TreePeer peer(MakeLayout(), load);
    const int rounds = Smoke() ? 1 : 9, steps = Smoke() ? 5 : 200;
    std::vector<double> oursMeans, peerMeans;
    for (int r = 0; r < rounds; ++r) {
        peerMeans.push_back(MeanMilliseconds(peer, steps));
        oursMeans.push_back(MeanMilliseconds(ours, steps));
    }
    return {bench::Median(oursMeans), bench::Median(peerMeans)};
}

// Each load's pairing of the grid, for the summary.
std::map<Load, Paired> summary;
#endif

void RunOurStep(benchmark::State& state, BroadPhase2D kind, Load load, float cellSize = 0) {
#ifdef NR_BENCH_BOX2D
    double contactsPerStep = 0;
    const std::string differs = CheckAgainstPeer(load, kind, cellSize, Smoke() ? 20 : 600, contactsPerStep);
    if (!differs.empty()) {
        state.SkipWithError(("the contacts differ from the peer's: " + differs).c_str());
        return;
    }
#endif
    OurScene scene(MakeLayout(), load, kind, cellSize);
    for (int i = 0; i < 10; ++i) scene.Step();
    double total = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.Step();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++steps;
    }
    state.counters["ours_ms"] = steps ? total / steps : 0;
    state.counters["contacts"] = Physics2D::LastStepStats().contacts;
    state.counters["candidates"] = Physics2D::LastStepStats().candidates;
#ifdef NR_BENCH_BOX2D
    const Paired paired = PairedMilliseconds(scene, load);
    state.counters["contacts_checked"] = contactsPerStep;
    state.counters["paired_ours_ms"] = paired.ours;
    state.counters["paired_peer_ms"] = paired.peer;
    state.counters["peer_over_ours"] = paired.Ratio();
    if (kind == BroadPhase2D::Grid && cellSize == 0) summary[load] = paired;
    state.SetLabel(std::string(NameOf(load)) + (load == Load::PassThrough ? "; aim: peer_over_ours at least 2"
                                                                           : "; aim: peer_over_ours at least 1.3"));
#else
    state.SetLabel("Box2D not found: no peer figures");
#endif
}
} // namespace

static void BM_TriggerStep_BulletsPassThrough_Grid(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::Grid, Load::PassThrough);
}
BENCHMARK(BM_TriggerStep_BulletsPassThrough_Grid)->Unit(benchmark::kMicrosecond);

static void BM_TriggerStep_BulletsEndAtHit_Grid(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::Grid, Load::EndAtHit);
}
BENCHMARK(BM_TriggerStep_BulletsEndAtHit_Grid)->Unit(benchmark::kMicrosecond);

// The game's case: each spent bullet switched off at its hit and on again at the bottom, as the
// game's pool does; the peer has no objects to switch and moves its bullets alone.
static void BM_TriggerStep_BulletsEndAtHit_Pooled_Grid(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::Grid, Load::Pooled);
}
BENCHMARK(BM_TriggerStep_BulletsEndAtHit_Pooled_Grid)->Unit(benchmark::kMicrosecond);

static void BM_TriggerStep_BulletsPassThrough_Sweep(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::SweepAndPrune, Load::PassThrough);
}
BENCHMARK(BM_TriggerStep_BulletsPassThrough_Sweep)->Unit(benchmark::kMicrosecond);

static void BM_TriggerStep_BulletsEndAtHit_Sweep(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::SweepAndPrune, Load::EndAtHit);
}
BENCHMARK(BM_TriggerStep_BulletsEndAtHit_Sweep)->Unit(benchmark::kMicrosecond);

// The grid with cells of a set size (in hundredths) instead of its own choice (about one enemy per
// cell, 0.6 here), on both loads (second argument 1: bullets end at their hit).
static void BM_TriggerStep_GridCell(benchmark::State& state) {
    RunOurStep(state, BroadPhase2D::Grid, state.range(1) ? Load::EndAtHit : Load::PassThrough,
               static_cast<float>(state.range(0)) / 100);
}
BENCHMARK(BM_TriggerStep_GridCell)->ArgsProduct({{30, 120, 240}, {1, 0}})->Unit(benchmark::kMicrosecond);

#ifdef NR_BENCH_BOX2D
static void BM_Box2DWorldStep(benchmark::State& state) {
    WorldPeer scene(MakeLayout(), state.range(0) != 0);
    for (int i = 0; i < 10; ++i) scene.Step();
    for (auto _ : state) scene.Step();
    state.counters["contacts"] = scene.world.GetContactCount();
    state.SetLabel(state.range(0) ? "bullets end at hit" : "bullets pass through");
}
BENCHMARK(BM_Box2DWorldStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_TreePeerStep(benchmark::State& state) {
    const Load load = state.range(0) ? Load::EndAtHit : Load::PassThrough;
    TreePeer scene(MakeLayout(), load);
    for (int i = 0; i < 10; ++i) scene.Step();
    for (auto _ : state) scene.Step();
    state.counters["contacts"] = static_cast<double>(scene.previous.size());
    state.SetLabel(NameOf(load));
}
BENCHMARK(BM_TreePeerStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
#endif

int main(int argc, char** argv) {
    // As the game does: the bullets' objects on large pages where the system offers them.
    BackTheHeapWithLargePages();
    if (int failed = bench::RunBenchmarks(argc, argv)) return failed;
#ifdef NR_BENCH_BOX2D
    if (!summary.empty()) {
        std::printf("\nTrigger step (grid) against the fair tree peer, medians of blocks timed in turns:\n");
        for (const auto& [load, p] : summary)
            std::printf("  %-28s ours %.4f ms, peer %.4f ms, peer / ours %.2f (aim: at least %.1f)\n", NameOf(load),
                        p.ours, p.peer, p.Ratio(), load == Load::PassThrough ? 2.0 : 1.3);
    }
#endif
    return 0;
}
