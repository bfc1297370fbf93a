#pragma once
// The root of a modular boss: its parts, grouped in up to three phases, share its health; it
// scales health, bullet speed and animation speed, keeps per phase which parts carry which shot
// types, reacts to each part's death and moves on to the next phase when every part of the running
// one is dead. Its attack rhythm lives in the boss's animator, driven through the parameter
// "phase", boolean parameters and state names ("P{phase}_S{shot}"), and the animator calls back
// through its animation events. It also breaks the boss apart at its death and drops pick-ups.
#include "bosses/framework/QXBaseModule.h"

#include "engine/Pool.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class SceneObject;
} // namespace engine

class BossMinimove;
class QXAnimEvent;
class QXAnimFire;
class QXAnimGroup;
class QXBossMove;
class QXSpawner;
class VlyBaseShot;
class VlyShotCtrl;

class QXBossController : public QXBaseModule {
public:
    // The controller made last (the developer tuning panel reads it).
    static inline engine::Ref<QXBossController> instance;
    static inline engine::StaticReset statics_{instance};
    static constexpr int PHASE_COUNT = 3;
    // Waits and move durations never fall below this, however fast the animation runs.
    static constexpr float MIN_DELAY_MULT = 0.05f;
    static constexpr float INTRO_DELAY = 2205.0f / 44100.0f;
    static constexpr float PIECE_SHRINK_SECONDS = 4;
    static constexpr float PIECE_LIFETIME = 4;

    float hpMult = 1.8f;
    engine::Ref<engine::AudioSource> asIntro;
    engine::Ref<engine::AudioSource> asShotSwitch;
    engine::Ref<engine::AudioSource> asShotSwitchBack;
    float switchShotChance = 0.25f;
    std::vector<int> phaseShots{1, 1, 1};
    std::vector<std::vector<int>> listPhaseShots;
    std::vector<std::map<int, std::vector<engine::Ref<QXBaseModule>>>> listPhaseShotModules;
    std::vector<float> jumpRate{0, 0, 0};
    std::vector<engine::Ref<QXBaseModule>> jumpers;
    engine::Ref<engine::Animator> anim;
    int currentPhase = 0;
    std::vector<std::vector<engine::Ref<QXBaseModule>>> phaseObjects;
    std::vector<engine::Ref<QXBaseModule>> phase0Objs, phase1Objs, phase2Objs;
    std::vector<engine::Ref<engine::SceneObject>> deadExpPieces;
    engine::Ref<engine::ParticleSystem> effectDeadExplosion;
    engine::Ref<QXBossMove> qxBossMove;
    engine::Ref<QXAnimEvent> animEvent;
    std::vector<engine::Ref<QXSpawner>> spawners;
    bool isJumping = false;
    float expForce = 4;
    std::vector<engine::PoolTemplate> objsToPool;
    std::vector<std::vector<engine::Ref<QXBaseModule>>> phaseMainShots;
    std::vector<int> phaseShotRandom;
    bool manualMainShot = false;
    float healthMult = 1;
    float bulletSpeedMult = 1;
    float animSpeedMult = 1;
    bool isUsingBeam = false;
    std::vector<engine::Ref<VlyBaseShot>> baseShots;
    float oriAnimSpeed = 0, oriMoveDurMult = 0, oriJumpDur = 0;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<BossMinimove> miniMove;
    float oriRotSpeed = 0, oriNonLerp = 0;
    std::vector<engine::Ref<VlyShotCtrl>> shotCtrls;
    std::vector<engine::Ref<QXAnimGroup>> animGrps;
    std::vector<engine::Ref<QXAnimFire>> animFires;
    int mainShotCount = 0;
    float enableShotDelay = 5;
    std::vector<int> tmpDisabledShots;
    float dropItemLoopDelay = 10;
    std::string currentShotTypeName;
    int currentShotTypeIndex = 0;

    // --- Life cycle -----------------------------------------------------------------------------
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void ObjBossDes(bool disableOnly, float destroyDelay) override;
    void OnChildDie(QXBaseModule* child) override;

    // --- Multipliers and health -----------------------------------------------------------------
    void SetHPMult(float mult);
    void SetBulletSpeedMult(float spdMult);
    void SetAnimSpeedMult(float spdMult);
    void ApplyStatMult();
    void DistributeHealth();
    void DebugSetHealthShare();

    // --- Phases ---------------------------------------------------------------------------------
    void KillCurrentPhase();
    void ChangePhase(int toPhase);
    bool isAllPhaseChildrenDead() const;
    void DisableJumping();
    // The first clip playing on the base layer; empty when the animator is off or nothing plays.
    std::string currentClipName() const;
    void InitPool();

    // --- Shot selection -------------------------------------------------------------------------
    void InitPhaseShotRandom();
    void FilterTmpDisabledShots();
    int GetNextShotIndex();
    void SwitchShotType(int typeIndex, const std::string& postFix);
    engine::Routine DelayEnableShot(int shotIndex, int phaseIndex);
    // Whether a living part still carries the running phase's main shot.
    bool HasMainShotCarrier() const;

    // --- Death and drops ------------------------------------------------------------------------
    void StopAllWeapons();
    void StopAllMovements();
    void ReleaseAllAnimOverrides();
    static engine::Routine CleanUpExplosion(std::vector<engine::Ref<engine::SceneObject>> pieces,
                                            engine::Ref<engine::SceneObject> effect);
    void DropItem();
    engine::Routine LoopDropItem();

    // Every part of the three phases, in phase and array order.
    template <typename F> void ForEachPart(F&& f) const {
        for (const auto& phase : phaseObjects)
            for (const engine::Ref<QXBaseModule>& part : phase)
                if (QXBaseModule* p = part.Get()) f(p);
    }

private:
    void ObjBossDesSteps();
    BossMove* FindBossMove();
    QXBossMove* FindQXBossMove();
};
