/*
 * Fires four kinds of turning volley. Each Shot runs the base Shot, lets Check refuse values that
 * are zero or below, then starts a FireVolley routine with two callbacks: one gives the pause, the
 * other turns the bullet's indexes into an angle and fires it. The callbacks hold this and read
 * the angles and delays when they are called, so a change to those fields during a volley affects
 * the bullets still to come.
 */
#include "battle/VlySpiralShots.h"

#include "battle/VlyShotWarnings.h"

#include "engine/Registry.h"

using namespace engine;

NR_COMPONENT(VlySpiralShot) {
    type.Base<VlyBaseShot>()
        .Field("_StartAngle", &VlySpiralShot::_StartAngle)
        .Field("_ShiftAngle", &VlySpiralShot::_ShiftAngle)
        .Field("_BetweenDelay", &VlySpiralShot::_BetweenDelay);
}

NR_COMPONENT(VlySpiralNwayShot) {
    type.Base<VlyBaseShot>()
        .Field("_WayNum", &VlySpiralNwayShot::_WayNum)
        .Field("_StartAngle", &VlySpiralNwayShot::_StartAngle)
        .Field("_ShiftAngle", &VlySpiralNwayShot::_ShiftAngle)
        .Field("_BetweenAngle", &VlySpiralNwayShot::_BetweenAngle)
        .Field("_NextLineDelay", &VlySpiralNwayShot::_NextLineDelay);
}

NR_COMPONENT(VlySpiralMultiShot) {
    type.Base<VlyBaseShot>()
        .Field("_SpiralWayNum", &VlySpiralMultiShot::_SpiralWayNum)
        .Field("_StartAngle", &VlySpiralMultiShot::_StartAngle)
        .Field("_ShiftAngle", &VlySpiralMultiShot::_ShiftAngle)
        .Field("_BetweenDelay", &VlySpiralMultiShot::_BetweenDelay);
}

NR_COMPONENT(VlySpiralMultiNwayShot) {
    type.Base<VlyBaseShot>()
        .Field("_SpiralWayNum", &VlySpiralMultiNwayShot::_SpiralWayNum)
        .Field("_WayNum", &VlySpiralMultiNwayShot::_WayNum)
        .Field("_StartAngle", &VlySpiralMultiNwayShot::_StartAngle)
        .Field("_ShiftAngle", &VlySpiralMultiNwayShot::_ShiftAngle)
        .Field("_BetweenAngle", &VlySpiralMultiNwayShot::_BetweenAngle)
        .Field("_NextLineDelay", &VlySpiralMultiNwayShot::_NextLineDelay);
}

namespace {
// Centres a fan with an even number of ways, which has no middle bullet, by moving its base back
// half a gap. With 4 ways, 10 degrees apart around 180, the base is 175 and GetShiftedAngle gives
// 175, 185, 165, 195. An odd fan already has way 0 in the middle.
float EvenLess(float base, int ways, float between) { return ways % 2 != 0 ? base : base - between / 2; }
} // namespace

void VlySpiralShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0, vly_warning::NUM_SPEED)) return;
    StartRoutine(FireVolley(_BulletNum, 1, [this](int) { return _BetweenDelay; }, [this](int n, int, int) {
        // With the default angles bullet n flies at 180 + 5n degrees, so n = 3 gives 195.
        return Fire(_BulletSpeed, _StartAngle + _ShiftAngle * static_cast<float>(n));
    }));
}

void VlySpiralNwayShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0 && _WayNum > 0, vly_warning::WAYS)) return;
    StartRoutine(FireVolley(_BulletNum, _WayNum, [this](int) { return _NextLineDelay; }, [this](int, int way, int line) {
        float base = EvenLess(_StartAngle + _ShiftAngle * static_cast<float>(line), _WayNum, _BetweenAngle);
        return Fire(_BulletSpeed, VlyUtil::GetShiftedAngle(way, base, _BetweenAngle));
    }));
}

void VlySpiralMultiShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0 && _SpiralWayNum > 0, vly_warning::SPIRAL_ARMS)) return;
    // A line is one round of the arms.
    StartRoutine(FireVolley(_BulletNum, _SpiralWayNum, [this](int) { return _BetweenDelay; }, [this](int, int arm, int round) {
        // The arms share the full circle evenly: 4 arms stand 90 degrees apart, and in round 1 arm
        // 2 fires at 180 + 180 + 5 = 365 degrees.
        float armGap = 360.0f / static_cast<float>(_SpiralWayNum);
        return Fire(_BulletSpeed, _StartAngle + armGap * static_cast<float>(arm) + _ShiftAngle * static_cast<float>(round));
    }));
}

void VlySpiralMultiNwayShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0 && _WayNum > 0 && _SpiralWayNum > 0, vly_warning::SPIRAL_ARM_WAYS))
        return;
    // A line is one arm's fan; the pause comes after the last arm of a round.
    auto pause = [this](int line) { return line % _SpiralWayNum == 0 ? _NextLineDelay : 0.0f; };
    StartRoutine(FireVolley(_BulletNum, _WayNum, pause, [this](int, int way, int line) {
        float armGap = 360.0f / static_cast<float>(_SpiralWayNum);
        float base = EvenLess(_StartAngle + armGap * static_cast<float>(line % _SpiralWayNum) +
                                  _ShiftAngle * static_cast<float>(line),
                              _WayNum, _BetweenAngle);
        return Fire(_BulletSpeed, VlyUtil::GetShiftedAngle(way, base, _BetweenAngle));
    }));
}
