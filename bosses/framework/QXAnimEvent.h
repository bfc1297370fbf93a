#pragma once
// The bridge between a modular boss's animations and its code: the boss's clips carry events that
// call these operations by name, with one argument. They fire bullet patterns, play and stop the
// boss's small animation components, steer its movement and make its shot-type decisions. Objects
// and components are found by their path below the bridge, once, and answered from a map after.
// It also lets a part of the boss follow the ship's horizontal position for a while.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace engine

class QXAnimBase;
class QXAnimGroup;
class QXBossController;
class VlyBaseShot;
class VlyShotCtrl;

class QXAnimEvent : public engine::Component {
public:
    std::vector<int> idleRange{1, 2};
    std::map<std::string, engine::Ref<engine::SceneObject>> objectCache;
    std::map<std::string, engine::Ref<engine::Animator>> animatorCache;
    std::map<std::string, engine::Ref<VlyBaseShot>> shotCache;
    std::map<std::string, engine::Ref<QXAnimGroup>> animGroupCache;
    std::map<std::string, engine::Ref<QXAnimBase>> animCache;
    std::map<std::string, engine::Ref<engine::ParticleSystem>> psCache;
    std::map<std::string, engine::Ref<engine::AudioSource>> audioCache;
    engine::Ref<QXBossController> owner;
    std::vector<engine::Ref<VlyBaseShot>> baseShots;
    std::map<std::string, engine::Ref<VlyBaseShot>> dicBaseShots;
    std::vector<engine::Ref<VlyShotCtrl>> shotCtrls;
    std::map<std::string, engine::Ref<VlyShotCtrl>> dicShotCtrls;
    float currentTime = 0;
    engine::Vec3 trackXPos{0, 0, 0};
    float trackXSpeed = 2;
    float trackXDur = -1;
    engine::Ref<engine::Transform> bossTrackXTarget;
    bool isTrackXReturning = false;
    std::vector<engine::Ref<QXAnimBase>> anims;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // The run is in play and the boss is not jumping.
    bool FireGateOpen() const;

    // --- Lookups by path below this object ----------------------------------------------------
    engine::SceneObject* GetObject(const std::string& path);
    engine::Animator* GetAnimator(const std::string& path);
    VlyBaseShot* GetShot(const std::string& path);
    QXAnimGroup* GetAnimGroup(const std::string& path);
    QXAnimBase* GetAnim(const std::string& path);
    engine::ParticleSystem* GetParticleSystem(const std::string& path);
    engine::AudioSource* GetAudio(const std::string& path);

    // --- Animation events ---------------------------------------------------------------------
    void OnFire(std::string id);
    void OnFireGroup(std::string id);
    void OnStopFireGroup(std::string id);
    void OnShotTypeEnd(std::string ignored);
    void OnMainShotStart();
    void OnUseBeam(int isOn);
    void OnSetMoveOffsetY(float offsetY);
    void OnPlayParticle(std::string objPath);
    void OnEnableObject(std::string objPath);
    void OnDisableObject(std::string objPath);
    void OnPlayAudio(std::string path);
    void OnJump(int isOn);
    void OnReturnToStart();
    void OnKeepStraight(int isOn);
    void OnBossTrackX(float duration);
    void OnBossTrackXReturn(float duration);
    void ReleaseTrackX();
    void OnFinishJumpPre();
    void OnSetBoolFalse(std::string vName);
    void OnSetBoolTrue(std::string vName);
    void OnSetRotSpeedMult(float mult);
    void OnShotSwitchBack();
    void OnAnimPlay(std::string path);
    void OnAnimStop(std::string path);
    void OnAnimGroupPlay(std::string path);
    void OnAnimGroupStop(std::string path);
    void OnFirePath(std::string path);
    void OnFireShot(VlyBaseShot* shot);
    void OnPlayAnimatorAttack(std::string path);

private:
    // The end-of-cycle decision of the boss's shot types.
    void EndShotCycle();
    template <typename T>
    T* Lookup(std::map<std::string, engine::Ref<T>>& cache, const std::string& path);
};
