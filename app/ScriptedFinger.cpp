#include "app/ScriptedFinger.h"

#include "battle/BonusController.h"
#include "battle/BonusMiniController.h"
#include "battle/EBull.h"
#include "battle/Enemy.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/VlyBullet.h"
#include "bosses/parts/MiniBossTwin.h"
#include "bosses/parts/QXLasers.h"

#include "engine/SceneObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace app {
using namespace engine;

namespace {
constexpr float PIXELS_PER_UNIT = 100; // the play camera shows 12.8 units over 1280 pixels
constexpr float FIELD_TOP = 6.0f;      // enemies above this are not in reach yet
constexpr float CLOSE_ENOUGH = 0.15f;
constexpr int HUNT_BELOW = 3;
constexpr float FIELD_EDGE = PlayerController::MAX_SHIP_X; // the ship stops here
// The last stretch by a side wall leaves the ship only one way out: it goes there for a pickup
// or an enemy only, and turns its sweep before it.
constexpr float WALL_ROOM = 0.5f;
constexpr float WALL_COST = 0.5f; // of two safe places the one with room on both sides
constexpr float SWEEP_X = FIELD_EDGE - WALL_ROOM;           // the ship's turning points
constexpr float LOOK_AHEAD = 4.0f;  // bullets closer than this above the ship are watched
constexpr float SHIP_RADIUS = 0.28f; // the ship's body as bullets meet it
constexpr float CLEARANCE = 0.15f;  // a threat passing nearer than this to the body is a danger
constexpr float HIT = 1.0f;         // and one that meets it far more
constexpr float LOOK_BELOW = 1.0f;  // nor those this far below it, coming up
constexpr float LOOK_TIME = 1.2f;   // how far ahead the finger reckons where everything will be
constexpr float LOOK_STEP = 0.04f;  // short enough that a fast bullet cannot slip past unseen
constexpr float ESCAPE_STEP = 0.3f;   // the places looked at for a way out, edge to edge
constexpr float ESCAPE_DISTANCE_COST = 0.05f; // of two safe places the nearer
constexpr float UNSAFE = 1000.0f;             // any danger weighs more than any way round
constexpr float STICK = 0.8f;                 // how much better a new way out must be
constexpr int LOOK_EVERY_FRAMES = 3;
// A warned lane is not deadly yet: a ship inside it that leaves this soon is safe, and a way out
// is told from staying put.
constexpr float WARNING_LEAD = 0.4f;
// A threat kept further than this from every place the ship can be cannot come within the
// clearance (the margin covers rounding), so it is left out of the reckoning.
constexpr float OUT_OF_REACH = SHIP_RADIUS + CLEARANCE + 1e-3f;

Player* LiveShip() {
    Player* ship = Player::Instance();
    return ship && ship->object()->activeInHierarchy() ? ship : nullptr;
}
} // namespace

std::optional<Vec2> ScriptedFinger::Next(float dt) {
    if (parked_) return std::nullopt;
    nearValid_ = false;
    Player* ship = LiveShip();
    // Looking over the whole field is the costly part; a player's eye is no quicker than this.
    age_ += dt;
    if (frame_++ % LOOK_EVERY_FRAMES == 0) {
        TakeCensus();
        LookOverThreats();
        age_ = 0;
        huntTarget_ = hunt ? NearestEnemyX() : std::nullopt;
        pickupTarget_ = collect ? ReachablePickupX() : std::nullopt;
    }
    float direction = 0;
    std::optional<float> fire = seekFire ? NextBulletX() : std::nullopt;
    if (fire) {
        direction = Toward(*fire);
    } else if (parkX) {
        direction = Toward(*parkX);
        if (direction == 0 && ship) {
            parked_ = true;
            return std::nullopt;
        }
    } else if (ship) {
        std::optional<float> target = pickupTarget_ ? pickupTarget_ : huntTarget_;
        if (!target) {
            // Sweep from side to side, turning at the ends.
            if (Toward(sweep_ * SWEEP_X) == 0) sweep_ = -sweep_;
            target = sweep_ * SWEEP_X;
        }
        direction = Toward(*target);
        // A careless player with no fire to fly into plays on as usual, without dodging.
        if (!dodge || seekFire || Danger(direction) <= 0) {
            escapeGoal_.reset();
        } else {
            // Of the places along the row, the nearest one to the ship (or to the pickup it is
            // after) that the threats leave alone; when none is, the least dangerous one.
            float here = ship->transform()->position().x;
            float anchor = pickupTarget_ ? *pickupTarget_ : here;
            std::optional<float> wanted = pickupTarget_ ? pickupTarget_ : huntTarget_;
            auto cornered = [&](float x) {
                return std::fabs(x) > FIELD_EDGE - WALL_ROOM && !(wanted && std::fabs(*wanted - x) < WALL_ROOM);
            };
            auto cost = [&](float x, float weight = 1) {
                float danger = DangerTo(x);
                return (danger > 0 ? UNSAFE + danger * weight : 0) + std::fabs(x - anchor) * ESCAPE_DISTANCE_COST * weight +
                       (cornered(x) ? WALL_COST * weight : 0);
            };
            // The way out taken last keeps its place unless another is clearly better: a finger
            // that changes its mind every frame runs into what it was avoiding.
            float goal = here, least = cost(here);
            if (escapeGoal_) {
                float kept = cost(*escapeGoal_, STICK);
                if (kept < least) {
                    goal = *escapeGoal_;
                    least = kept;
                }
            }
            for (float x = -FIELD_EDGE; x <= FIELD_EDGE + 1e-3f; x += ESCAPE_STEP) {
                float c = cost(x);
                if (c < least) {
                    least = c;
                    goal = x;
                }
            }
            escapeGoal_ = goal;
            // Even a way out a step away is taken: the ship is not there yet.
            float gap = goal - here;
            float best = std::fabs(gap) < ESCAPE_STEP / 4 ? 0.0f : (gap > 0 ? 1.0f : -1.0f);
            direction = best;
        }
    }
    if (!Move(direction, dt)) {
        // Out of room: lift, and touch again in the middle next frame.
        x_ = (leftX + rightX) / 2;
        return std::nullopt;
    }
    return Vec2{x_, y};
}

bool ScriptedFinger::Move(float direction, float dt) {
    float next = x_ + direction * speed * dt;
    if (next < leftX || next > rightX) return false;
    x_ = next;
    return true;
}

float ScriptedFinger::Toward(float x) const {
    Player* ship = LiveShip();
    if (!ship) return 0;
    float gap = x - ship->transform()->position().x;
    return std::fabs(gap) < CLOSE_ENOUGH ? 0.0f : (gap > 0 ? 1.0f : -1.0f);
}

namespace {
bool OnTheField(const Component* c) {
    const SceneObject* o = c->object();
    return !c->IsDestroyed() && !o->IsDestroyed() && o->activeInHierarchy();
}

// Where a walk of the whole world meets a component: at its object's place, then at its own place
// among the object's components.
uint64_t WorldOrderOf(const Component* c) {
    const SceneObject* o = c->object();
    uint32_t own = 0;
    for (const auto& other : o->Components()) {
        if (other.get() == c) break;
        ++own;
    }
    return static_cast<uint64_t>(o->worldOrder()) << 32 | own;
}
} // namespace

void ScriptedFinger::TakeCensus() {
    // The lists of the kinds' classes and the physics world's enabled colliders hold far fewer
    // components than the field has; sorted into the order a walk of every object would meet
    // them, they give the finger what that walk gave it, so it decides the same.
    enum : uint8_t { ENEMY = 1, BEAM = 2, LINE = 4, BONUS = 8, MINI_BONUS = 16, TWIN = 32, UNKNOWN = 0xff };
    World& world = World::Instance();
    uint32_t classes = world.ClassCount();
    if (kindsByClass_.size() < classes) kindsByClass_.resize(classes, UNKNOWN);
    for (uint32_t id = 1; id < classes; ++id) {
        uint8_t& kinds = kindsByClass_[id];
        if (kinds != UNKNOWN) continue;
        const std::vector<Component*>& members = world.ComponentsOfClass(id);
        if (members.empty()) continue;
        Component* c = members.front();
        kinds = (ComponentCast<Enemy>(c) ? ENEMY : 0) | (ComponentCast<QXLaserMatrixBeam>(c) ? BEAM : 0) |
                (ComponentCast<LineBeamAnimator>(c) ? LINE : 0) |
                (ComponentCast<BonusController>(c) ? BONUS : 0) | (ComponentCast<BonusMiniController>(c) ? MINI_BONUS : 0) |
                (ComponentCast<MiniBossTwin>(c) ? TWIN : 0);
        // The few classes of some kind: each look walks these, not every class.
        if (kinds) kindClasses_.push_back(id);
    }
    auto inWorldOrder = [&](auto& out) {
        using T = std::remove_pointer_t<typename std::decay_t<decltype(out)>::value_type>;
        std::sort(order_.begin(), order_.end());
        out.clear();
        for (const auto& [key, c] : order_) out.push_back(ComponentCast<T>(c));
        order_.clear();
    };
    auto gather = [&](uint8_t kind, auto& out) {
        for (uint32_t id : kindClasses_) {
            if (!(kindsByClass_[id] & kind)) continue;
            for (Component* c : world.ComponentsOfClass(id))
                if (OnTheField(c)) order_.emplace_back(WorldOrderOf(c), c);
        }
        inWorldOrder(out);
    };
    // Enemy bullets: tagged so, switched on, and no enemy's body.
    static const std::string BULLET_TAG = "Ebull";
    for (Collider* c : PhysicsWorld::Instance().EnabledColliders())
        if (OnTheField(c) && c->enabled() && c->CompareTag(BULLET_TAG) && !c->GetComponent<Enemy>())
            order_.emplace_back(WorldOrderOf(c), c);
    inWorldOrder(census_.bullets);
    gather(ENEMY, census_.enemies);
    gather(BEAM, census_.beams);
    gather(LINE, census_.lines);
    gather(TWIN, census_.twins);
    gather(BONUS, census_.bonuses);
    gather(MINI_BONUS, census_.miniBonuses);
}

void ScriptedFinger::LookOverThreats() {
    shots_.clear();
    seen_.clear();
    const float lookGap = LOOK_EVERY_FRAMES * Time::STEP;
    for (Collider* c : census_.bullets) {
        Rect box = c->bounds();
        Vec3 p{box.x + box.width / 2, box.y + box.height / 2, 0};
        Vec2 v{0, 0};
        if (EBull* b = c->GetComponent<EBull>(); b && b->speed > 0) v = {0, -b->speed};
        if (VlyBullet* b = c->GetComponent<VlyBullet>(); b && b->_Shooting()) {
            float h = b->Heading() * DEG2RAD;
            v = {-std::sin(h) * b->Speed(), std::cos(h) * b->Speed()};
        } else if (const Vec3* last = LastSeen(c->InstanceId()); last && v.x == 0 && v.y == 0) {
            v = {(p.x - last->x) / lookGap, (p.y - last->y) / lookGap};
        }
        seen_.emplace_back(c->InstanceId(), p);
        shots_.push_back({p, v, {box.width / 2, box.height / 2}});
    }
    // An enemy flying onto the ship ends it as surely as a bullet; the bosses stay above. One
    // whose body is switched off for a moment is kept clear of too: it comes back on at any time.
    for (Enemy* e : census_.enemies) {
        if (e->boss || e->hp <= 0 || !e->object()->activeInHierarchy()) continue;
        Collider* c = e->GetComponent<Collider>();
        if (!c) continue;
        Rect box = c->bounds();
        Vec3 p{box.x + box.width / 2, box.y + box.height / 2, 0};
        Vec2 v{0, 0};
        if (const Vec3* last = LastSeen(c->InstanceId()))
            v = {(p.x - last->x) / lookGap, (p.y - last->y) / lookGap};
        seen_.emplace_back(c->InstanceId(), p);
        shots_.push_back({p, v, {box.width / 2, box.height / 2}, true});
    }
    // A charging laser is a lane about to be deadly.
    for (QXLaserMatrixBeam* beam : census_.beams)
        if (SceneObject* warn = beam->laser.Get(); warn && warn->activeInHierarchy())
            shots_.push_back({warn->transform()->position(), {0, 0}, {0.3f, 8}, false, WARNING_LEAD});
    // A warned beam runs from its start to its end: the lane to keep out of is where it crosses
    // the ship's row, which its end may lie far below.
    Player* ship = LiveShip();
    for (LineBeamAnimator* line : census_.lines) {
        if (!line->object()->activeInHierarchy() || line->object()->name() != "Warn") continue;
        Vec3 from = line->startPos, to = line->endPos;
        float rowY = ship ? ship->transform()->position().y : to.y;
        float along = std::fabs(to.y - from.y) > 1e-3f ? std::clamp((rowY - from.y) / (to.y - from.y), 0.0f, 1.0f) : 1.0f;
        shots_.push_back({{from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along, 0}, {0, 0}, {0.3f, 1.5f}, false, WARNING_LEAD});
    }
    // Twins that leave their edges close in on the lanes their lightning will strike down.
    for (MiniBossTwin* twin : census_.twins) {
        if (twin->isCheck) continue;
        const std::pair<Transform*, float> lanes[] = {{twin->enemy1.Get(), twin->randomX},
                                                      {twin->enemy2.Get(), MiniBossTwin::PartnerX(twin->randomX)}};
        for (auto [one, x] : lanes)
            if (one && std::fabs(one->position().x) < MiniBossTwin::EDGE_X - 0.05f)
                shots_.push_back({{x, one->position().y - 5.5f, 0}, {0, 0}, {0.3f, 5.5f}});
    }
    std::stable_sort(seen_.begin(), seen_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::swap(lastSeen_, seen_);
}

const Vec3* ScriptedFinger::LastSeen(uint64_t id) const {
    auto after = std::upper_bound(lastSeen_.begin(), lastSeen_.end(), id, [](uint64_t key, const auto& e) { return key < e.first; });
    return after != lastSeen_.begin() && std::prev(after)->first == id ? &std::prev(after)->second : nullptr;
}

float ScriptedFinger::PathX(float from, float goal, float shipSpeed, float t) {
    float reach = shipSpeed * t;
    return std::clamp(from + std::clamp(goal - from, -reach, reach), -FIELD_EDGE, FIELD_EDGE);
}

float ScriptedFinger::Danger(float direction) const {
    Player* ship = LiveShip();
    if (!ship) return 0;
    float here = ship->transform()->position().x;
    return DangerTo(direction == 0 ? here : direction * FIELD_EDGE * 2);
}

void ScriptedFinger::GatherNear(Vec3 s) const {
    near_.clear();
    levels_.clear();
    if (moments_.empty())
        for (float t = 0; t <= LOOK_TIME; t += LOOK_STEP) moments_.push_back(t);
    for (const Shot& seen : shots_) {
        // Where it is now, from where it was at the last look.
        Shot b = seen;
        b.position.x += b.velocity.x * age_;
        b.position.y += b.velocity.y * age_;
        float dy = b.position.y - s.y;
        if (dy - b.half.y > LOOK_AHEAD || dy + b.half.y < -LOOK_BELOW) continue;
        if (dy + b.half.y < -SHIP_RADIUS && b.velocity.y <= 0) continue; // gone past below
        float lastMoment = moments_.back();
        float y0 = b.position.y, y1 = b.position.y + b.velocity.y * lastMoment;
        float yGap = std::max({0.0f, std::min(y0, y1) - s.y, s.y - std::max(y0, y1)}) - b.half.y;
        if (yGap >= OUT_OF_REACH) continue; // never comes level with the ship in time
        float x0 = b.position.x, x1 = b.position.x + b.velocity.x * lastMoment;
        auto first = static_cast<uint32_t>(levels_.size());
        for (size_t i = 0; i < moments_.size(); ++i) {
            float t = moments_[i];
            float gy = std::max(0.0f, std::fabs(b.position.y + b.velocity.y * t - s.y) - b.half.y);
            if (gy < OUT_OF_REACH) levels_.push_back({static_cast<uint32_t>(i), b.position.x + b.velocity.x * t, gy});
        }
        near_.push_back({b.position, b.velocity, b.half, std::min(x0, x1), std::max(x0, x1), b.deadlyFrom, first,
                         static_cast<uint32_t>(levels_.size()) - first});
    }
    nearShip_ = s;
    nearValid_ = true;
}

float ScriptedFinger::DangerTo(float goal) const {
    Player* ship = LiveShip();
    if (!ship) return 0;
    Vec3 s = ship->transform()->position();
    float shipSpeed = speed / PIXELS_PER_UNIT;
    if (!nearValid_ || !(nearShip_ == s)) GatherNear(s);
    pathX_.clear();
    for (float t : moments_) pathX_.push_back(PathX(s.x, goal, shipSpeed, t));
    auto [pathMin, pathMax] = std::minmax_element(pathX_.begin(), pathX_.end());
    float danger = 0;
    for (const Near& b : near_) {
        float xGap = std::max({0.0f, b.minX - *pathMax, *pathMin - b.maxX}) - b.half.x;
        if (xGap >= OUT_OF_REACH) continue; // stays to the side of the ship's way

        // The closest it comes over the next moments, both moving, its shape against the ship's;
        // a hit counts for more than a graze, and the sooner the more.
        // Moments further than the clearance leave `closest` and `first` as they are: only those
        // within it, across and up, are measured.
        float closest = CLEARANCE, first = -1;
        for (uint32_t k = b.firstLevel; k < b.firstLevel + b.levelCount; ++k) {
            const Level& l = levels_[k];
            if (moments_[l.moment] < b.deadlyFrom) continue;
            float gx = std::max(0.0f, std::fabs(l.x - pathX_[l.moment]) - b.half.x);
            if (gx >= OUT_OF_REACH) continue;
            float miss = std::sqrt(gx * gx + l.gapY * l.gapY) - SHIP_RADIUS;
            if (miss < CLEARANCE && first < 0) first = moments_[l.moment];
            closest = std::min(closest, miss);
        }
        if (first >= 0) danger += ((CLEARANCE - std::max(closest, 0.0f)) + (closest <= 0 ? HIT : 0)) / (first + 0.1f);
    }
    return danger;
}

std::optional<float> ScriptedFinger::NextBulletX() const {
    Player* ship = LiveShip();
    if (!ship) return std::nullopt;
    float shipY = ship->transform()->position().y;
    std::optional<float> x;
    float lowest = 1e9f;
    for (const Shot& b : shots_) {
        if (b.enemy) continue;
        Vec3 p = b.position;
        if (p.y > shipY && p.y < lowest) {
            lowest = p.y;
            x = p.x;
        }
    }
    return x;
}

std::optional<float> ScriptedFinger::ReachablePickupX() const {
    Player* ship = LiveShip();
    if (!ship) return std::nullopt;
    Vec3 s = ship->transform()->position();
    float shipSpeed = speed / PIXELS_PER_UNIT;
    std::optional<float> x;
    float soonest = 1e9f;
    auto consider = [&](Vec3 p, float fallSpeed) {
        float dy = p.y - s.y;
        if (dy < 0 || p.y > FIELD_TOP || fallSpeed <= 0) return;
        float arrives = dy / fallSpeed;
        if (std::fabs(std::clamp(p.x, -FIELD_EDGE, FIELD_EDGE) - s.x) / shipSpeed > arrives) return;
        if (arrives < soonest) {
            soonest = arrives;
            x = p.x;
        }
    };
    for (BonusController* b : census_.bonuses)
        if (b->object()->activeInHierarchy()) consider(b->transform()->position(), b->speed);
    for (BonusMiniController* b : census_.miniBonuses)
        if (b->object()->activeInHierarchy()) consider(b->transform()->position(), b->speed);
    return x;
}

std::optional<float> ScriptedFinger::NearestEnemyX() const {
    Player* ship = LiveShip();
    if (!ship) return std::nullopt;
    float shipX = ship->transform()->position().x;
    std::optional<float> x;
    float nearest = 1e9f;
    int inReach = 0;
    for (Enemy* e : census_.enemies) {
        if (!e->object()->activeInHierarchy() || e->hp <= 0) continue;
        Vec3 p = e->transform()->position();
        if (p.y > FIELD_TOP) continue;
        ++inReach;
        float d = std::fabs(p.x - shipX);
        if (d < nearest) {
            nearest = d;
            x = p.x;
        }
    }
    // A full wave is best met by sweeping; the last few are hunted down.
    return inReach <= HUNT_BELOW ? x : std::nullopt;
}

} // namespace app
