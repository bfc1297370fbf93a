#pragma once
// Fan patterns: N-way lines, spreading fans that slow line by line, overtaking lines that speed up
// and turn, a fan whose centre sways, a fan of sine-wave bullets, and a spreading fan that may home
// and scatter; each with its lock-on form.
#include "battle/VlyBaseShot.h"
#include "battle/VlyLockOnShot.h"

#include "engine/Routine.h"

#include <string>

// Lines of _WayNum bullets around a centre, _NextLineDelay apart, until _BulletNum are fired.
class VlyNwayShot : public VlyBaseShot {
public:
    int _WayNum = 5;
    float _CenterAngle = 180;
    float _BetweenAngle = 10;
    float _NextLineDelay = 0.1f;

    void Shot() override;
};

// Every line in the same frame, each slower than the last.
class VlySpreadNwayShot : public VlyBaseShot {
public:
    bool useLocalAngle = false;
    int _WayNum = 8;
    float _CenterAngle = 180;
    float _BetweenAngle = 10;
    float _DiffSpeed = 0.5f;

    void Shot() override;
};

// Each new line faster than the last and turned a little further.
class VlyOverTakeNwayShot : public VlyBaseShot {
public:
    int _WayNum = 8;
    float _CenterAngle = 180;
    float _BetweenAngle = 10;
    float _DiffSpeed = 0.5f;
    float _ShiftAngle = 0;
    float _NextLineDelay = 0.1f;

    void Shot() override;
};

// N-way lines whose centre sways with the pattern clock's frames.
class VlyWavingNwayShot : public VlyBaseShot {
public:
    int _WayNum = 5;
    float _WaveCenterAngle = 180;
    float _WaveRangeSize = 40;
    float _WaveSpeed = 5;
    float _BetweenAngle = 5;
    float _NextLineDelay = 0.1f;

    void Shot() override;
};

// N-way lines of bullets that each sway on a sine wave as they fly.
class VlySinWaveBulletNwayShot : public VlyBaseShot {
public:
    bool useLocalAngle = false;
    int _WayNum = 4;
    float _CenterAngle = 180;
    float _WaveRangeSize = 40;
    float _WaveSpeed = 10;
    float _BetweenAngle = 10;
    float _NextLineDelay = 0.1f;

    void Shot() override;
};

// A spreading fan fired in one frame whose bullets may home on the ship and scatter at random.
class QXVlySpreadNwayShot : public VlyBaseShot {
public:
    bool useLocalAngle = false;
    float angleOffset = 0;
    float _HomingAngleSpeed = 0;
    bool _SetTargetFromTag = true;
    std::string _TargetTagName = "Player";
    engine::Ref<engine::Transform> _TargetTransform;
    int _WayNum = 8;
    float _CenterAngle = 180;
    float _BetweenAngle = 10;
    float _DiffSpeed = 0.5f;
    float randomAngleOffset = 0;

    void Shot() override;
};

class VlyNwayLockOnShot : public VlyLockOnShot<VlyNwayShot> {
public:
    // The aim also turns the pattern's object toward the target.
    bool syncWeaponAim = false;

protected:
    float& CenterAngle() override { return _CenterAngle; }
    void OnAimed(float angle) override;
};

class VlySpreadNwayLockOnShot : public VlyLockOnShot<VlySpreadNwayShot> {
protected:
    float& CenterAngle() override { return _CenterAngle; }
};

class VlyWavingNwayLockOnShot : public VlyLockOnShot<VlyWavingNwayShot> {
protected:
    float& CenterAngle() override { return _WaveCenterAngle; }
};

class VlySinWaveBulletNwayLockOnShot : public VlyLockOnShot<VlySinWaveBulletNwayShot> {
protected:
    float& CenterAngle() override { return _CenterAngle; }
};

class VlyOverTakeNwayLockOnShot : public VlyLockOnShot<VlyOverTakeNwayShot> {
protected:
    float& CenterAngle() override { return _CenterAngle; }
    bool Aims() const override { return false; }
    bool GuardsFiring() const override { return false; }
};
