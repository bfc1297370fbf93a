#pragma once
// Mini bosses: single enemies of ordinary waves with a scripted attack cycle beside their Enemy,
// which owns their health, hits, drops and death. Each raises its health with the campaign
// difficulty and keeps the wave's count of living enemies right.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class LineRenderer;
class SceneObject;
class Transform;
} // namespace engine

class Enemy;
class ThunderEffect;
class VlyShotCtrl;

// The part every mini boss shares: the health raise and the wave count at its removal.
class MiniBossBase : public engine::Component {
public:
    engine::Ref<Enemy> enemy;

    // health + health x campaign difficulty x 0.25, with a run going; once per mini boss.
    void RaiseHealth();
    // Lowers the wave's count at the destruction, unless the enemy's own removal already did.
    void OnDestroy() override;

protected:
    bool raised_ = false;
};

// A trap attack shown by two effect objects.
class MiniBossMama : public MiniBossBase {
public:
    engine::Ref<engine::SceneObject> fxAttack1, fxAttack2;
    float cooldownAtt = 3;
    engine::Ref<engine::Animator> anim;
    float waitAttack = 0, delayAttack = 0.5f, delayHideFx = 2;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine AttackCycle();
};

// Flies in, then fires its two guns in turn.
class MiniBossShit : public MiniBossBase {
public:
    engine::Ref<engine::Transform> posStart;
    float delaySpawn = 0, delayAttack = 2;
    engine::Ref<VlyShotCtrl> gun1, gun2;
    float waitAttack = 0, waitReAttack = 1.2f, waitCooldown = 0.5f;
    int stepAttack = 1;

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Enter();
    engine::Routine AttackCycle();
};

// Throws four stones per attack.
class MiniBossStone : public MiniBossBase {
public:
    static constexpr const char* STONE_TEMPLATE = "StoneBullet";
    static constexpr float EDGE_X = 3.5f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> posMini;
    float cooldownAtt = 3;
    float waitAttack = 0, delayAttack = 0.3f;
    engine::Vec3 posSpawn;

    void Start() override;
    bool WantsUpdate() const override { return false; }
    // The target of stone i (0..3: left high, left low, right high, right low) thrown from (x, y).
    static engine::Vec3 StoneTarget(int i, float x, float y);

private:
    engine::Routine AttackCycle();
};
