#pragma once
// A scripted finger for unattended play (tests, scenarios, benchmarks). By default it plays as a
// player would: it sweeps the ship across the field under a wave, goes after the last few enemies
// one by one, catches the pickups it can reach, and turns away before the ship flies into an
// enemy bullet, keeping off the side walls, where a ship has only one way out, unless a pickup or
// an enemy it hunts is there. As a careless player it steers the ship into the fire instead (and
// plays on while nothing fires); or it parks the ship at an x and lets go.
#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

class BonusController;
class BonusMiniController;
class Enemy;
class LineBeamAnimator;
class MiniBossTwin;
class QXLaserMatrixBeam;
namespace engine {
class Collider;
class Component;
}

namespace app {

class ScriptedFinger {
public:
    // Height of the finger and the ends of its reach in view pixels; speed in pixels per second.
    // The ship follows the finger's moves and stops at the field's edges; a finger that runs out
    // of room lifts and touches again in the middle, as a thumb does.
    float y = 260;
    float leftX = 40, rightX = 680;
    float speed = 300;
    bool hunt = true;
    bool dodge = true;
    bool seekFire = false;
    // Goes for falling pickups it can reach before they pass the ship.
    bool collect = true;
    // When set, the finger steers the ship to this x and then lets go for good.
    std::optional<float> parkX;

    // Where the finger touches this frame, or nothing while it is lifted.
    std::optional<engine::Vec2> Next(float dt);
    // The ship has reached parkX and the finger has let go.
    bool Parked() const { return parked_; }

private:
    // Moves the finger one step in a direction (-1, 0 or 1); false when it has run out of room.
    bool Move(float direction, float dt);
    float Toward(float x) const;
    // How close the enemy bullets come if the ship moves this way (0: none comes near).
    float Danger(float direction) const;
    // The same for going to a place of the row and stopping there.
    float DangerTo(float goal) const;
    static float PathX(float from, float goal, float shipSpeed, float t);
    std::optional<float> NextBulletX() const;
    std::optional<float> NearestEnemyX() const;
    // Where to wait for the first pickup the ship can still get under.
    std::optional<float> ReachablePickupX() const;

    // What can end the ship this frame: enemy bullets in flight (pattern bullets, stones), the
    // shapes of rays, traps and strikes, and the enemies themselves, with their velocity and half
    // size; warned laser lanes too.
    struct Shot {
        engine::Vec3 position;
        engine::Vec2 velocity;
        engine::Vec2 half;
        bool enemy = false; // an enemy's body rather than something it fired
        float deadlyFrom = 0; // seconds from now
    };
    void LookOverThreats();
    // What a look sees on the field, each kind in the world's order (as a search of every object
    // would list them); good for the frame of the look only.
    struct Census {
        std::vector<engine::Collider*> bullets; // enemy bullets' shapes (an enemy's body is no bullet)
        std::vector<Enemy*> enemies;
        std::vector<QXLaserMatrixBeam*> beams;
        std::vector<LineBeamAnimator*> lines;
        std::vector<MiniBossTwin*> twins;
        std::vector<BonusController*> bonuses;
        std::vector<BonusMiniController*> miniBonuses;
    };
    void TakeCensus();
    Census census_;
    // By component class id: which of the census's kinds the class is (bit per kind), learnt on
    // first meeting; 0xff not known yet. Most components on the field are none of them.
    std::vector<uint8_t> kindsByClass_;
    std::vector<uint32_t> kindClasses_; // the classes whose kinds are known and not none
    std::vector<std::pair<uint64_t, engine::Component*>> order_; // a kind's finds by world order

    std::vector<Shot> shots_;
    // The threats near enough the ship's row to matter this frame, where they are now, and the
    // moments looked ahead at: the same for every place DangerTo weighs in a frame.
    struct Near {
        engine::Vec3 position;
        engine::Vec2 velocity;
        engine::Vec2 half;
        float minX, maxX; // where it can be across over the moments looked ahead at
        float deadlyFrom;
        uint32_t firstLevel, levelCount; // its moments near the ship's row, in levels_
    };
    // A moment at which a threat is near enough the ship's row to meet it: where it is across
    // then and how far above or below the ship's body it is. The rest never count.
    struct Level {
        uint32_t moment;
        float x, gapY;
    };
    mutable std::vector<Level> levels_;
    void GatherNear(engine::Vec3 ship) const;
    mutable std::vector<Near> near_;
    mutable std::vector<float> moments_;
    mutable std::vector<float> pathX_;
    mutable bool nearValid_ = false;
    mutable engine::Vec3 nearShip_{};
    // Where each threat was at the last look, to tell its velocity: by instance id, sorted (of
    // one seen twice, the later). seen_ is filled for the next look.
    std::vector<std::pair<uint64_t, engine::Vec3>> lastSeen_, seen_;
    const engine::Vec3* LastSeen(uint64_t id) const;
    std::optional<float> huntTarget_;
    std::optional<float> pickupTarget_;
    unsigned frame_ = 0;
    float age_ = 0; // seconds since the last look
    std::optional<float> escapeGoal_;
    float x_ = 360;
    float sweep_ = 1;
    bool parked_ = false;
};

} // namespace app
