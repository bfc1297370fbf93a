#pragma once
// The movement of a modular boss: after every hop it decides whether the boss jumps at the ship
// instead (during its main shot, by the phase's jump rate), holds its waypoint while a beam attack
// runs, can return to its start point and tells the turn-toward-the-ship part to keep straight.
// A decision that has to wait is retried every frame.
#include "bosses/framework/BossMove.h"

class BossMinimove;
class QXBossController;

class QXBossMove : public BossMove {
public:
    static constexpr float MAX_JUMP_TILT = 30;
    static constexpr float RETURN_SECONDS = 1;

    int minMainToJump = 1;
    engine::Ref<BossMinimove> miniMove;
    engine::Ref<engine::Transform> oriPoint;
    engine::Ref<QXBossController> owner;
    engine::Vec3 preJumpPos;
    float jumpDuration = 1;
    float safeJumpOffsetToEdge = -2;
    float jumpDistance = 4;
    engine::Vec3 bottomVector{1, -6.4f, 0};
    bool isJumpQueued = false;
    bool isMoveQueued = false;
    bool isMoveEnabled = true;
    bool hasJumpPre = false;

    bool isMoving() const { return currentMove.IsPlaying(); }

    void OnCreate() override;
    void Update() override;
    bool WantsUpdate() const override { return true; }

    void OnCompleteMove() override;
    void Jump();
    void ActualJump();
    void EndJump();
    void OnCompleteJump();
    void ReturnToStart();
    void OnComplete_ReturnToStart();
    void StopMoving();
    void KeepStraight(bool isOn);

private:
    void Decide();
    std::string PhaseState(const char* suffix) const;
};
