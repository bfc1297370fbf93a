#pragma once
// Spiral patterns: one arm turning bullet by bullet, an arm of N-way lines, several arms at once,
// and several arms of N-way lines.
#include "battle/VlyBaseShot.h"


class VlySpiralShot : public VlyBaseShot {
public:
    float _StartAngle = 180;
    float _ShiftAngle = 5;
    float _BetweenDelay = 0.2f;

    void Shot() override;
};

class VlySpiralNwayShot : public VlyBaseShot {
public:
    int _WayNum = 5;
    float _StartAngle = 180;
    float _ShiftAngle = 5;
    float _BetweenAngle = 5;
    float _NextLineDelay = 0.1f;

    void Shot() override;
};

class VlySpiralMultiShot : public VlyBaseShot {
public:
    int _SpiralWayNum = 4;
    float _StartAngle = 180;
    float _ShiftAngle = 5;
    float _BetweenDelay = 0.2f;

    void Shot() override;
};

class VlySpiralMultiNwayShot : public VlyBaseShot {
public:
    int _SpiralWayNum = 4;
    int _WayNum = 5;
    float _StartAngle = 180;
    float _ShiftAngle = 5;
    float _BetweenAngle = 5;
    float _NextLineDelay = 0.1f;

    void Shot() override;
};
