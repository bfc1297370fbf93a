#pragma once
// Random sprays: bullets at random speeds and angles within a range (optionally spread evenly over
// its four quarters), a random spray that turns like a spiral, and several such arms.
#include "battle/VlyBaseShot.h"
#include "battle/VlyLockOnShot.h"


class VlyRandomShot : public VlyBaseShot {
public:
    bool useLocalAngle = false;
    float _RandomCenterAngle = 180;
    float _RandomRangeSize = 360;
    float _RandomSpeedMin = 1;
    float _RandomSpeedMax = 3;
    float _RandomDelayMin = 0.01f;
    float _RandomDelayMax = 0.1f;
    bool _EvenlyDistribute = true;

    // The quarter (0..3) of the range bullet number n of `count` draws in: the count is cut into
    // four runs as even as whole bullets allow.
    static int Quarter(int n, int count);

    void Shot() override;
};

class VlyRandomSpiralShot : public VlyBaseShot {
public:
    float _StartAngle = 180;
    float _ShiftAngle = 5;
    float _RandomRangeSize = 30;
    float _RandomSpeedMin = 1;
    float _RandomSpeedMax = 3;
    float _RandomDelayMin = 0.01f;
    float _RandomDelayMax = 0.1f;

    void Shot() override;
};

class VlyRandomSpiralMultiShot : public VlyBaseShot {
public:
    int _SpiralWayNum = 4;
    float _StartAngle = 180;
    float _ShiftAngle = 5;
    float _RandomRangeSize = 30;
    float _RandomSpeedMin = 1;
    float _RandomSpeedMax = 3;
    float _RandomDelayMin = 0.01f;
    float _RandomDelayMax = 0.1f;

    void Shot() override;
};

class VlyRandomLockOnShot : public VlyLockOnShot<VlyRandomShot> {
protected:
    float& CenterAngle() override { return _RandomCenterAngle; }
};
