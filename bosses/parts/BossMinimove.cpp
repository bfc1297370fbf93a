/*
 * Each frame turns the part so that its local down side follows the ship, or toward upright while
 * keepStraight is set. Update looks the ship up again by tag whenever its reference has gone
 * empty, and leaves the rotation alone until one is found.
 */
#include "bosses/parts/BossMinimove.h"

#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

using namespace engine;

NR_COMPONENT(BossMinimove) {
    type.Field("useLerp", &BossMinimove::useLerp)
        .Field("rotSpeed", &BossMinimove::rotSpeed)
        .Field("nonLerpDegPerSec", &BossMinimove::nonLerpDegPerSec)
        .Field("lerpSwitchThreshold", &BossMinimove::lerpSwitchThreshold)
        .Field("speedMult", &BossMinimove::speedMult)
        .Field("keepStraight", &BossMinimove::keepStraight);
}

void BossMinimove::Start() { player = SceneObject::FindByTag("Player"); }

void BossMinimove::Update() {
    SceneObject* ship = player.Get();
    if (!ship) {
        player = ship = SceneObject::FindByTag("Player");
        if (!ship) return;
    }
    // The turn whose down side points at the ship; upright while kept straight.
    Vec3 away = transform()->position() - ship->transform()->position();
    rote = keepStraight ? 0.0f : math::AngleFromUp(away.xy());
    float current = transform()->rotation();
    float target360 = math::Repeat(rote, 360.0f);
    // With useLerp off, the target heading picks the mode, not the gap: at a threshold of 45, a
    // heading of 200 turns smoothly, while 20 or 340 turns at the fixed rate.
    bool smooth = useLerp ||
                  (lerpSwitchThreshold > 0 && target360 > lerpSwitchThreshold && target360 < 360 - lerpSwitchThreshold);
    float gap = math::DeltaAngle(current, rote);
    float dt = Time::deltaTime();
    // The smooth step is a share of the gap: 0.02 s at speed 3.5 closes 7% of it, and Clamp01
    // stops a long frame from overshooting. The fixed step is at most 14.4 degrees for the same
    // frame at 720. speedMult must not be negative, or the clamp bounds would swap.
    float step = smooth ? gap * math::Clamp01(dt * rotSpeed * speedMult)
                        : std::clamp(gap, -dt * nonLerpDegPerSec * speedMult, dt * nonLerpDegPerSec * speedMult);
    transform()->SetRotation(current + step);
}
