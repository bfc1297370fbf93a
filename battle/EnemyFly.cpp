#include "battle/EnemyFly.h"

#include "engine/Registry.h"

NR_COMPONENT(EnemyFly) {}

void EnemyFly::StartFly(const std::vector<engine::Vec3>& paths_, bool loopPath_, bool isCuver_, float durationMove_,
                        bool hitTofly_, float durationHit_, bool jumpToChar_, float delayJump_, bool moveToChar_,
                        float durationMoveToChar_, bool newType_, float delayTimeStart_, float flyEndless_,
                        float timedelayFlyEndless) {
    paths = paths_;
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
    delayFlyEndless = timedelayFlyEndless;
}
