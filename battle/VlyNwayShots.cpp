/*
 * Turns each fan pattern's settings into a volley of bullets. Each Shot() here runs the base
 * Shot() first, stops if the counts or speed are not positive, and then starts a FireVolley
 * routine. That routine calls back with the way and line numbers, and the callback works out one
 * bullet's speed and angle for Fire(). The callbacks read most settings from the component as they
 * run, so a change made during a volley reaches the bullets still to come. The lock-on forms add
 * only registration and, for one of them, a reaction to the aim.
 */
#include "battle/VlyNwayShots.h"

#include "battle/VlyBullet.h"
#include "battle/VlyShotWarnings.h"
#include "battle/VlyTimer.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

#include <cmath>

using namespace engine;

NR_COMPONENT(VlyNwayShot) {
    type.Base<VlyBaseShot>()
        .Field("_WayNum", &VlyNwayShot::_WayNum)
        .Field("_CenterAngle", &VlyNwayShot::_CenterAngle)
        .Field("_BetweenAngle", &VlyNwayShot::_BetweenAngle)
        .Field("_NextLineDelay", &VlyNwayShot::_NextLineDelay);
}

NR_COMPONENT(VlySpreadNwayShot) {
    type.Base<VlyBaseShot>()
        .Field("useLocalAngle", &VlySpreadNwayShot::useLocalAngle)
        .Field("_WayNum", &VlySpreadNwayShot::_WayNum)
        .Field("_CenterAngle", &VlySpreadNwayShot::_CenterAngle)
        .Field("_BetweenAngle", &VlySpreadNwayShot::_BetweenAngle)
        .Field("_DiffSpeed", &VlySpreadNwayShot::_DiffSpeed);
}

NR_COMPONENT(VlyOverTakeNwayShot) {
    type.Base<VlyBaseShot>()
        .Field("_WayNum", &VlyOverTakeNwayShot::_WayNum)
        .Field("_CenterAngle", &VlyOverTakeNwayShot::_CenterAngle)
        .Field("_BetweenAngle", &VlyOverTakeNwayShot::_BetweenAngle)
        .Field("_DiffSpeed", &VlyOverTakeNwayShot::_DiffSpeed)
        .Field("_ShiftAngle", &VlyOverTakeNwayShot::_ShiftAngle)
        .Field("_NextLineDelay", &VlyOverTakeNwayShot::_NextLineDelay);
}

NR_COMPONENT(VlyWavingNwayShot) {
    type.Base<VlyBaseShot>()
        .Field("_WayNum", &VlyWavingNwayShot::_WayNum)
        .Field("_WaveCenterAngle", &VlyWavingNwayShot::_WaveCenterAngle)
        .Field("_WaveRangeSize", &VlyWavingNwayShot::_WaveRangeSize)
        .Field("_WaveSpeed", &VlyWavingNwayShot::_WaveSpeed)
        .Field("_BetweenAngle", &VlyWavingNwayShot::_BetweenAngle)
        .Field("_NextLineDelay", &VlyWavingNwayShot::_NextLineDelay);
}

NR_COMPONENT(VlySinWaveBulletNwayShot) {
    type.Base<VlyBaseShot>()
        .Field("useLocalAngle", &VlySinWaveBulletNwayShot::useLocalAngle)
        .Field("_WayNum", &VlySinWaveBulletNwayShot::_WayNum)
        .Field("_CenterAngle", &VlySinWaveBulletNwayShot::_CenterAngle)
        .Field("_WaveRangeSize", &VlySinWaveBulletNwayShot::_WaveRangeSize)
        .Field("_WaveSpeed", &VlySinWaveBulletNwayShot::_WaveSpeed)
        .Field("_BetweenAngle", &VlySinWaveBulletNwayShot::_BetweenAngle)
        .Field("_NextLineDelay", &VlySinWaveBulletNwayShot::_NextLineDelay);
}

NR_COMPONENT(QXVlySpreadNwayShot) {
    type.Base<VlyBaseShot>()
        .Field("useLocalAngle", &QXVlySpreadNwayShot::useLocalAngle)
        .Field("angleOffset", &QXVlySpreadNwayShot::angleOffset)
        .Field("_HomingAngleSpeed", &QXVlySpreadNwayShot::_HomingAngleSpeed)
        .Field("_SetTargetFromTag", &QXVlySpreadNwayShot::_SetTargetFromTag)
        .Field("_TargetTagName", &QXVlySpreadNwayShot::_TargetTagName)
        .Field("_TargetTransform", &QXVlySpreadNwayShot::_TargetTransform)
        .Field("_WayNum", &QXVlySpreadNwayShot::_WayNum)
        .Field("_CenterAngle", &QXVlySpreadNwayShot::_CenterAngle)
        .Field("_BetweenAngle", &QXVlySpreadNwayShot::_BetweenAngle)
        .Field("_DiffSpeed", &QXVlySpreadNwayShot::_DiffSpeed)
        .Field("randomAngleOffset", &QXVlySpreadNwayShot::randomAngleOffset);
}

NR_COMPONENT(VlyNwayLockOnShot) {
    // The registered base is the pattern itself, not the VlyLockOnShot template between them, so
    // the lock-on fields have to be added by VlyLockOnFields, here and in the four registrations
    // below.
    type.Base<VlyNwayShot>().Field("syncWeaponAim", &VlyNwayLockOnShot::syncWeaponAim);
    VlyLockOnFields(type);
}
NR_COMPONENT(VlySpreadNwayLockOnShot) {
    type.Base<VlySpreadNwayShot>();
    VlyLockOnFields(type);
}
NR_COMPONENT(VlyWavingNwayLockOnShot) {
    type.Base<VlyWavingNwayShot>();
    VlyLockOnFields(type);
}
NR_COMPONENT(VlySinWaveBulletNwayLockOnShot) {
    type.Base<VlySinWaveBulletNwayShot>();
    VlyLockOnFields(type);
}
NR_COMPONENT(VlyOverTakeNwayLockOnShot) {
    type.Base<VlyOverTakeNwayShot>();
    VlyLockOnFields(type);
}

namespace {
// The centre a line of `ways` bullets is built around, so the ways sit symmetrically about it.
float LineBase(float center, int ways, float between) { return ways % 2 != 0 ? center : center - between / 2; }

// The next line of a spreading fan is slower by the step, but never standing or flying backwards.
float SlowerLine(float speed, float step) {
    // The caller must pass a speed above zero: then a zero step leaves it unchanged and the loop
    // below is never entered. With speed 2 and step 0.75 the lines fly at 2, 1.25 and 0.5, and the
    // next result, -0.25, is lifted back to 0.5, where it stays.
    speed -= step;
    while (speed <= 0) speed += std::fabs(step);
    return speed;
}
} // namespace

// --- N-way -----------------------------------------------------------------------------------------

void VlyNwayShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0 && _WayNum > 0, vly_warning::WAYS)) return;
    // An odd fan is built on the centre itself, an even one half a gap lower: at centre 180 and
    // gap 10, five ways start from 180 and eight from 175.
    StartRoutine(FireVolley(_BulletNum, _WayNum, [this](int) { return _NextLineDelay; }, [this](int, int way, int) {
        // Read at each bullet: an aiming form moves the centre between lines.
        return Fire(_BulletSpeed, VlyUtil::GetShiftedAngle(way, LineBase(_CenterAngle, _WayNum, _BetweenAngle), _BetweenAngle));
    }));
}

void VlyNwayLockOnShot::OnAimed(float angle) {
    if (syncWeaponAim) transform()->SetRotation(angle);
}

// --- Spread N-way ------------------------------------------------------------------------------

void VlySpreadNwayShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0 && _WayNum > 0, vly_warning::WAYS)) return;
    // The speed is copied in when the volley starts and lives in the mutable callback, so lowering
    // it never touches _BulletSpeed and the next volley starts at full speed.
    StartRoutine(FireVolley(_BulletNum, _WayNum, nullptr, [this, speed = _BulletSpeed](int, int way, int line) mutable {
        // Stepping only at way 0 gives the whole line one speed. This relies on the bullets being
        // asked for in order, line by line.
        if (way == 0 && line > 0) speed = SlowerLine(speed, _DiffSpeed);
        // The local angle replaces the whole base, so neither _CenterAngle nor the half-gap shift
        // for even fans applies to it.
        float base = useLocalAngle ? ZAngle() + 180 : LineBase(_CenterAngle, _WayNum, _BetweenAngle);
        return Fire(speed, VlyUtil::GetShiftedAngle(way, base, _BetweenAngle));
    }));
}

// --- Over-take N-way -------------------------------------------------------------------------

void VlyOverTakeNwayShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0 && _WayNum > 0, vly_warning::WAYS)) return;
    StartRoutine(FireVolley(_BulletNum, _WayNum, [this](int) { return _NextLineDelay; }, [this](int, int way, int line) {
        float angle = VlyUtil::GetShiftedAngle(way, LineBase(_CenterAngle, _WayNum, _BetweenAngle), _BetweenAngle);
        float n = static_cast<float>(line);
        return Fire(_BulletSpeed + _DiffSpeed * n, angle + _ShiftAngle * n);
    }));
}

// --- Waving N-way ------------------------------------------------------------------------------

void VlyWavingNwayShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0 && _WayNum > 0, vly_warning::WAYS)) return;
    StartRoutine(FireVolley(_BulletNum, _WayNum, [this](int) { return _NextLineDelay; }, [this](int, int way, int) {
        // The sine takes radians, so a range of 40 swings the centre 20 degrees either way, and a
        // wave speed of 5 completes a swing in about 126 frames. The phase follows the clock, not
        // the line number, so a new volley does not restart it.
        float sway = _WaveRangeSize / 2 * std::sin(VlyTimer::Instance()->FrameCount() * _WaveSpeed / 100);
        float base = LineBase(_WaveCenterAngle + sway, _WayNum, _BetweenAngle);
        return Fire(_BulletSpeed, VlyUtil::GetShiftedAngle(way, base, _BetweenAngle));
    }));
}

// --- Sine-wave bullets -------------------------------------------------------------------------

void VlySinWaveBulletNwayShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0 && _WayNum > 0, vly_warning::WAYS)) return;
    // The heading is taken once, before the volley, and overwrites _CenterAngle. While the pattern
    // is still firing the centre is left alone, so the lines already under way keep their
    // direction.
    if (useLocalAngle && !_Shooting) _CenterAngle = ZAngle();
    StartRoutine(FireVolley(_BulletNum, _WayNum, [this](int) { return _NextLineDelay; }, [this](int, int way, int) {
        float angle = VlyUtil::GetShiftedAngle(way, LineBase(_CenterAngle, _WayNum, _BetweenAngle), _BetweenAngle);
        // The false, nullptr and 0 switch homing off; the last three arguments turn on the sine
        // wave with its speed and range.
        return Fire(_BulletSpeed, angle, false, nullptr, 0, true, _WaveSpeed, _WaveRangeSize);
    }));
}

// --- Spreading fan with homing and scatter -----------------------------------------------------

void QXVlySpreadNwayShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0 && _WayNum > 0, vly_warning::WAYS)) return;
    StartRoutine(FireVolley(_BulletNum, _WayNum, nullptr, [this, speed = _BulletSpeed](int, int way, int line) mutable {
        if (way == 0 && line > 0) speed = SlowerLine(speed, _DiffSpeed);
        float centre = useLocalAngle ? ZAngle() : LineBase(_CenterAngle, _WayNum, _BetweenAngle);
        // Rolled for each bullet, not for each line, so the gaps within a line become uneven too.
        if (randomAngleOffset != 0) centre += Random::Range(-randomAngleOffset, randomAngleOffset);
        float angle = VlyUtil::GetShiftedAngle(way, centre + angleOffset, _BetweenAngle);
        // The lookup runs only while there is no target, so a target set beforehand is kept, and
        // after a failed lookup the next bullet tries again.
        if (!_TargetTransform && _SetTargetFromTag) _TargetTransform = VlyUtil::GetTransformFromTagName(_TargetTagName);
        return Fire(speed, angle, _HomingAngleSpeed > 0, _TargetTransform.Get(), _HomingAngleSpeed);
    }));
}
