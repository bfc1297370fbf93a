/*
 * Holds the flight settings of a wave row as plain values; StartFly fills them in one call and
 * nothing here acts on them.
 */
#pragma once
// The flight values of one wave row, as read from "DataEnemy/Paths/<name>"; the enemy's flight
// carries the same values while it flies them.
#include "engine/Math.h"

#include <vector>

struct EnemyFlyObject {
    std::vector<engine::Vec3> paths; // world units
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

    // Overwrites all thirteen values, so nothing of an earlier flight survives a second call. The
    // path list arrives by value and is moved into place, which spares a copy when the caller
    // passes a temporary. EnemyFly declares its own StartFly with a fourteenth value; that one
    // hides this one unless the call is qualified with EnemyFlyObject.
    void StartFly(std::vector<engine::Vec3> paths_, bool loopPath_, bool isCuver_, float durationMove_, bool hitTofly_,
                  float durationHit_, bool jumpToChar_, float delayJump_, bool moveToChar_, float durationMoveToChar_,
                  bool newType_, float delayTimeStart_, float flyEndless_) {
        paths = std::move(paths_);
        loopPath = loopPath_;
        isCuver = isCuver_;
        durationMove = durationMove_;
        hitTofly = hitTofly_;
        durationHit = durationHit_;
        jumpToChar = jumpToChar_;
        delayJump = delayJump_;
        moveToChar = moveToChar_;
        durationMoveToChar = durationMoveToChar_;
        newType = newType_;
        delayTimeStart = delayTimeStart_;
        flyEndless = flyEndless_;
    }
};
