#pragma once
// The flight of an enemy: the wave spawner hands it one row's path; it flies it, and at the end
// starts the enemy's armed special attack, chases the ship, jumps at it or waits to be hit. It also
// carries the two bullet reactions only moving enemies have: the stun of ship 7's bullets and the
// freeze of wingman 6's bullets.
#include "battle/EnemyFlyObject.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

class Enemy;

class EnemyFly : public engine::Component, public EnemyFlyObject {
public:
    // Specials start only where the path ends inside this band of x.
    static constexpr float ATTACK_WINDOW_X = 3.5f;
    static constexpr int BULLET_KIND_SHIP7 = 20;
    static constexpr float FROZEN_BOSS = 2;
    static constexpr float FROZEN_ENEMY = 3;
    static constexpr float CHASE_RETRY = 3;

    engine::Ref<Enemy> enemy; // the enemy of the same object when unset
    // The row's flight values (paths, loop, curve, timings, chase and jump settings) come from the
    // row record it is handed; this adds the pause between repeated endless jumps.
    float delayFlyEndless = 0;
    bool checkStun = false;
    bool startCheckStun = false;
    engine::Vec3 localPos;
    engine::Transform* mTransform = nullptr;
    float speedEnemySlow = 0;
    bool isHaveFire = false;
    bool checkHit = false;

    // The jump slow-down of the "CardSnowEnemy" card level 1..4 (0 otherwise).
    static float SnowSlow(int cardLevel);
    // Seconds of a stun by ship 7's bullet for its skin index.
    static float StunSeconds(int skin7);

    void StartFly(const std::vector<engine::Vec3>& paths, bool loopPath, bool isCuver, float durationMove, bool hitTofly,
                  float durationHit, bool jumpToChar, float delayJump, bool moveToChar, float durationMoveToChar,
                  bool newType, float delayTimeStart, float flyEndless, float timedelayFlyEndless);
    void Move();
    void EndMove();
    void MoveToChar();
    void Jump();
    void EndJump();
    void EndMoveLocal();
    void Stun(float delay);
    void CancelStun();
    void BeFrozen(float delay);
    void CancelFrozen();
    void TakeDmg();

    void OnCreate() override;
    void OnContactEnter(engine::Collider* other) override;
    bool WantsUpdate() const override { return false; }

private:
    Enemy* Owner();
    bool InAttackWindow() const;
    void LeaveReturnMarker();
};
