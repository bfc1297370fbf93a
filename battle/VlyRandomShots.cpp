/*
 * Fires bullets whose speed, angle and pause are drawn at random within set ranges. Each Shot()
 * runs the base Shot(), checks its settings and starts a FireVolley routine, whose callback draws
 * one bullet at a time. The three patterns differ in where the range is centred: on a fixed angle,
 * on an angle that advances with each bullet, or on several arms that turn together round by
 * round.
 */
#include "battle/VlyRandomShots.h"

#include "battle/VlyShotWarnings.h"

#include "engine/Random.h"
#include "engine/Registry.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace engine;

NR_COMPONENT(VlyRandomShot) {
    type.Base<VlyBaseShot>()
        .Field("useLocalAngle", &VlyRandomShot::useLocalAngle)
        .Field("_RandomCenterAngle", &VlyRandomShot::_RandomCenterAngle)
        .Field("_RandomRangeSize", &VlyRandomShot::_RandomRangeSize)
        .Field("_RandomSpeedMin", &VlyRandomShot::_RandomSpeedMin)
        .Field("_RandomSpeedMax", &VlyRandomShot::_RandomSpeedMax)
        .Field("_RandomDelayMin", &VlyRandomShot::_RandomDelayMin)
        .Field("_RandomDelayMax", &VlyRandomShot::_RandomDelayMax)
        .Field("_EvenlyDistribute", &VlyRandomShot::_EvenlyDistribute);
}

NR_COMPONENT(VlyRandomSpiralShot) {
    type.Base<VlyBaseShot>()
        .Field("_StartAngle", &VlyRandomSpiralShot::_StartAngle)
        .Field("_ShiftAngle", &VlyRandomSpiralShot::_ShiftAngle)
        .Field("_RandomRangeSize", &VlyRandomSpiralShot::_RandomRangeSize)
        .Field("_RandomSpeedMin", &VlyRandomSpiralShot::_RandomSpeedMin)
        .Field("_RandomSpeedMax", &VlyRandomSpiralShot::_RandomSpeedMax)
        .Field("_RandomDelayMin", &VlyRandomSpiralShot::_RandomDelayMin)
        .Field("_RandomDelayMax", &VlyRandomSpiralShot::_RandomDelayMax);
}

NR_COMPONENT(VlyRandomSpiralMultiShot) {
    type.Base<VlyBaseShot>()
        .Field("_SpiralWayNum", &VlyRandomSpiralMultiShot::_SpiralWayNum)
        .Field("_StartAngle", &VlyRandomSpiralMultiShot::_StartAngle)
        .Field("_ShiftAngle", &VlyRandomSpiralMultiShot::_ShiftAngle)
        .Field("_RandomRangeSize", &VlyRandomSpiralMultiShot::_RandomRangeSize)
        .Field("_RandomSpeedMin", &VlyRandomSpiralMultiShot::_RandomSpeedMin)
        .Field("_RandomSpeedMax", &VlyRandomSpiralMultiShot::_RandomSpeedMax)
        .Field("_RandomDelayMin", &VlyRandomSpiralMultiShot::_RandomDelayMin)
        .Field("_RandomDelayMax", &VlyRandomSpiralMultiShot::_RandomDelayMax);
}

NR_COMPONENT(VlyRandomLockOnShot) {
    type.Base<VlyRandomShot>();
    VlyLockOnFields(type);
}

namespace {
// A random pause between bullets, when the pattern has one.
std::function<float(int)> RandomPause(const float& lo, const float& hi) {
    // The limits are held by reference and read at each pause, so edits during a volley take
    // effect. They must therefore be members that outlive the routine, never temporaries. A
    // negative low limit or a high limit of zero means no pause.
    return [&lo, &hi](int) { return lo >= 0 && hi > 0 ? Random::Range(lo, hi) : 0.0f; };
}
} // namespace

// --- Random spray ----------------------------------------------------------------------------

int VlyRandomShot::Quarter(int n, int count) {
    // n * 4 / count, not n / (count / 4): the count may be below 4 or no multiple of it, and the
    // quarter must stay within the range (the same answer as the other form for multiples of 4).
    if (count <= 0) return 0;
    // Ten bullets split into runs of 3, 2, 3 and 2: numbers 0 to 2 give quarter 0, 3 and 4 give 1,
    // 5 to 7 give 2, 8 and 9 give 3. The cap holds the result in range when n is not below count,
    // as can happen if _BulletNum is lowered during a volley.
    return std::min(3, n * 4 / count);
}

void VlyRandomShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _RandomSpeedMin > 0 && _RandomSpeedMax > 0, vly_warning::RANDOM)) return;
    if (useLocalAngle && !_Shooting) _RandomCenterAngle = ZAngle() + 180;
    std::vector<int> numbers(static_cast<size_t>(_BulletNum));
    std::iota(numbers.begin(), numbers.end(), 0);
    // Bullet numbers come in random order without repeat; with an even spread, bullet n keeps to
    // its quarter of the range.
    auto fire = [this, numbers = std::move(numbers)](int, int, int) mutable {
        // The upper bound is exclusive, so pick is a valid index as long as numbers remain. The
        // list holds one number per bullet, so this callback must not run more often than
        // _BulletNum stood at the start.
        int pick = Random::Range(0, static_cast<int>(numbers.size()));
        int n = numbers[static_cast<size_t>(pick)];
        numbers.erase(numbers.begin() + pick);
        float speed = Random::Range(_RandomSpeedMin, _RandomSpeedMax);
        float low = _RandomCenterAngle - _RandomRangeSize / 2;
        if (!_EvenlyDistribute) return Fire(speed, Random::Range(low, low + _RandomRangeSize));
        float quarter = _RandomRangeSize / 4;
        // With centre 180 and range 360, low is 0 and a quarter spans 90 degrees; bullet 5 of 10
        // falls in quarter 2 and draws between 180 and 270.
        float from = low + quarter * static_cast<float>(Quarter(n, _BulletNum));
        return Fire(speed, Random::Range(from, from + quarter));
    };
    // One way per line makes every bullet a line of its own, so each gets its own random pause.
    StartRoutine(FireVolley(_BulletNum, 1, RandomPause(_RandomDelayMin, _RandomDelayMax), std::move(fire)));
}

// --- Random spiral ----------------------------------------------------------------------------

void VlyRandomSpiralShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _RandomSpeedMin > 0 && _RandomSpeedMax > 0, vly_warning::RANDOM)) return;
    StartRoutine(FireVolley(_BulletNum, 1, RandomPause(_RandomDelayMin, _RandomDelayMax), [this](int n, int, int) {
        float speed = Random::Range(_RandomSpeedMin, _RandomSpeedMax);
        // At the defaults bullet 3 is centred on 180 + 5 * 3 = 195 and draws between 180 and 210.
        float centre = _StartAngle + _ShiftAngle * static_cast<float>(n);
        return Fire(speed, Random::Range(centre - _RandomRangeSize / 2, centre + _RandomRangeSize / 2));
    }));
}

// --- Random spiral arms -----------------------------------------------------------------------

void VlyRandomSpiralMultiShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _RandomSpeedMin > 0 && _RandomSpeedMax > 0 && _SpiralWayNum > 0,
               vly_warning::RANDOM_ARMS))
        return;
    auto fire = [this](int, int arm, int round) {
        float speed = Random::Range(_RandomSpeedMin, _RandomSpeedMax);
        float armGap = 360.0f / static_cast<float>(_SpiralWayNum);
        // All arms of a round share the same turn. With four arms and the defaults, arm 1 in round
        // 2 is centred on 180 + 90 + 10 = 280 and draws between 265 and 295.
        float centre = _StartAngle + armGap * static_cast<float>(arm) + _ShiftAngle * static_cast<float>(round);
        return Fire(speed, Random::Range(centre - _RandomRangeSize / 2, centre + _RandomRangeSize / 2));
    };
    StartRoutine(FireVolley(_BulletNum, _SpiralWayNum, RandomPause(_RandomDelayMin, _RandomDelayMax), fire));
}
