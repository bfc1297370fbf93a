#include "app/ScriptedFinger.h"

#include "battle/BonusController.h"
#include "battle/BonusMiniController.h"
#include "battle/EBull.h"
#include "battle/Enemy.h"
#include "battle/Player.h"
#include "battle/VlyBullet.h"

#include "engine/SceneObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace app {
using namespace engine;

namespace {
constexpr float PIXELS_PER_UNIT = 100; // the play camera shows 12.8 units over 1280 pixels
constexpr float FIELD_TOP = 6.0f;      // enemies above this are not in reach yet
constexpr float CLOSE_ENOUGH = 0.15f;
constexpr int HUNT_BELOW = 3;
constexpr float SWEEP_X = 3.2f;    // the ship's turning points
constexpr float FIELD_EDGE = 3.6f;  // the ship stops here
constexpr float LOOK_AHEAD = 4.0f;  // bullets closer than this above the ship are watched
constexpr float SAFE_MISS = 0.85f;  // a bullet passing nearer than this is a threat
constexpr int LOOK_EVERY_FRAMES = 3;

Player* LiveShip() {
    Player* ship = Player::Instance();
    return ship && ship->object()->activeInHierarchy() ? ship : nullptr;
}
} // namespace

std::optional<Vec2> ScriptedFinger::Next(float dt) {
    if (parked_) return std::nullopt;
    Player* ship = LiveShip();
    // Looking over the whole field is the costly part; a player's eye is no quicker than this.
    if (frame_++ % LOOK_EVERY_FRAMES == 0) {
        shots_.clear();
        for (EBull* b : FindComponents<EBull>())
            if (b->object()->activeInHierarchy() && b->speed > 0) shots_.push_back({b->transform()->position(), b->speed});
        // Pattern bullets come down too, and may slant.
        for (VlyBullet* b : VlyBullet::Moving()) {
            float rad = b->Heading() * DEG2RAD;
            float down = -std::cos(rad) * b->Speed();
            if (down > 0) shots_.push_back({b->transform()->position(), down, -std::sin(rad) * b->Speed()});
        }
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
        if (dodge && !seekFire && Danger(direction) > 0) {
            // Take the safest of going on, turning back or holding still.
            float best = direction, least = Danger(direction);
            for (float d : {-1.0f, 1.0f, 0.0f}) {
                float danger = Danger(d);
                if (danger < least) {
                    least = danger;
                    best = d;
                }
            }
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

float ScriptedFinger::Danger(float direction) const {
    Player* ship = LiveShip();
    if (!ship) return 0;
    Vec3 s = ship->transform()->position();
    float shipSpeed = speed / PIXELS_PER_UNIT;
    float danger = 0;
    for (const Shot& b : shots_) {
        if (b.speed <= 0) continue;
        Vec3 p = b.position;
        float dy = p.y - s.y;
        if (dy < -0.4f || dy > LOOK_AHEAD) continue;
        float t = std::max(0.0f, dy) / b.speed;
        // Where the ship will be when the bullet comes level, stopping at the field's edge.
        float x = std::clamp(s.x + direction * shipSpeed * t, -FIELD_EDGE, FIELD_EDGE);
        float miss = std::fabs(p.x + b.drift * t - x);
        if (miss < SAFE_MISS) danger += (SAFE_MISS - miss) / (t + 0.1f);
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
    for (BonusController* b : FindComponents<BonusController>())
        if (b->object()->activeInHierarchy()) consider(b->transform()->position(), b->speed);
    for (BonusMiniController* b : FindComponents<BonusMiniController>())
        if (b->object()->activeInHierarchy()) consider(b->transform()->position(), b->speed);
    return x;
}

std::optional<float> ScriptedFinger::NearestEnemyX() {
    Player* ship = LiveShip();
    if (!ship) return std::nullopt;
    float shipX = ship->transform()->position().x;
    std::optional<float> x;
    float nearest = 1e9f;
    int inReach = 0;
    for (Enemy* e : FindComponents<Enemy>()) {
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
