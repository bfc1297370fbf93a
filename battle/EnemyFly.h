#pragma once
// The flight of an enemy along its wave path. So far it keeps the path values of the wave row;
// flying them comes with the enemy's flight.
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

class EnemyFly : public engine::Component {
public:
    std::vector<engine::Vec3> paths;
    bool loopPath = false;
    bool isCuver = false;
    float durationMove = 0;
    bool hitTofly = false;
    float durationHit = 0;
    bool jumpToChar = false;
    float delayJump = 0;
    bool moveToChar = false;
    float durationMoveToChar = 0;
    bool newType = false;
    float delayTimeStart = 0;
    float flyEndless = 0;
    float delayFlyEndless = 0;

    void StartFly(const std::vector<engine::Vec3>& paths, bool loopPath, bool isCuver, float durationMove, bool hitTofly,
                  float durationHit, bool jumpToChar, float delayJump, bool moveToChar, float durationMoveToChar,
                  bool newType, float delayTimeStart, float flyEndless, float timedelayFlyEndless);

    bool WantsUpdate() const override { return false; }
};
