#pragma once
// Patterns that aim or draw: homing volleys, a straight stream, a picture drawn from a text, a
// ring with a hole, and the boss ring that also drives the boss's shot animation.
#include "battle/VlyBaseShot.h"
#include "battle/VlyLockOnShot.h"

#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

class VlyHomingShot : public VlyBaseShot {
public:
    bool useLocalAngle = false;
    float angleOffset = 0;
    // Whether a controller was found: -1 until looked for, then 1 or 0.
    int hasShotCtrl = -1;
    float _BetweenDelay = 0.1f;
    float _HomingAngleSpeed = 20;
    bool _SetTargetFromTag = true;
    std::string _TargetTagName = "Player";
    engine::Ref<engine::Transform> _TargetTransform;

    void Shot() override;
};

class VlyLinearShot : public VlyBaseShot {
public:
    // A speed of exactly this is a marker: each stream draws its own speed of 6 .. 10 once.
    static constexpr float RANDOM_SPEED_MARK = 10;

    bool useLocalAngle = false;
    float _Angle = 0;
    float _BetweenDelay = 0.1f;
    engine::Transform* mTransform = nullptr;

    void OnCreate() override;
    void Shot() override;
};

class VlyPaintShot : public VlyBaseShot {
public:
    static inline const std::array<std::string, 3> SPLIT_VAL{"\n", "\r", "\r\n"};

    // The text resource holding the picture: one line per bullet line, '*' a bullet.
    std::string _PaintDataText;
    float _PaintCenterAngle = 180;
    float _BetweenAngle = 3;
    float _NextLineDelay = 0.1f;

    // The picture's rows, last text line first; comment lines ("#...") left out.
    std::vector<std::vector<int>> LoadPaintData() const;
    // The rows of a picture text.
    static std::vector<std::vector<int>> ParsePaint(const std::string& text);

    void Shot() override;

private:
    engine::Routine ShotCoroutine();
};

class VlyHoleCircleShot : public VlyBaseShot {
public:
    float _HoleCenterAngle = 180;
    float _HoleSize = 20;

    // A whole ring at once, less the angles within the hole.
    void Shot() override;
};

class VlyCircleShot : public VlyBaseShot {
public:
    // The pattern's ring starts this long after the call, so the boss's shot pose shows first.
    static constexpr float LEAD_TIME = 0.3f;
    static inline engine::Ref<VlyCircleShot> _instance;
    static inline engine::StaticReset statics_{_instance};

    bool useRandomAngle = false;
    bool useLocalAngle = false;

    void OnCreate() override;
    void OnDestroy() override;
    void Shot() override;

private:
    engine::Routine ShotCoroutine(float leadTime);
};

class VlyLinearLockOnShot : public VlyLockOnShot<VlyLinearShot> {
protected:
    float& CenterAngle() override { return _Angle; }
    void BeforeAim() override;
};

class VlyPaintLockOnShot : public VlyLockOnShot<VlyPaintShot> {
protected:
    float& CenterAngle() override { return _PaintCenterAngle; }
    bool Aims() const override { return false; }
};

class VlyHoleCircleLockOnShot : public VlyLockOnShot<VlyHoleCircleShot> {
protected:
    // The hole faces the target.
    float& CenterAngle() override { return _HoleCenterAngle; }
    bool Aims() const override { return false; }
    bool GuardsFiring() const override { return false; }
};
