#pragma once
// One part of a modular boss (a gun, an arm, a plate, the core). It is an enemy that reports every
// change of its health to its parent module, flashes when hurt and, at its death, disables itself
// rather than going away: it explodes, may start burning, switches objects and components, tells
// its parent (which may change the boss's phase or shots) and kills its parent when it is critical.
// The root of the tree is the boss controller, itself a module.
#include "battle/Enemy.h"

#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

class QXAttachTransform;
class QXBossController;
class QXTweener;

class QXBaseModule : public Enemy {
public:
    static constexpr engine::Color COLOR_FLASH_OFF{1, 1, 1, 0};
    static constexpr float FLASH_SECONDS = 0.2f;
    static constexpr float DEATH_EXPLOSION_SCALE = 4;

    std::vector<engine::Ref<QXBaseModule>> pairedModules;
    float parentHealthShare = 0;
    bool isDead = false;
    bool onlyDisableOnDead = true;
    bool isCritical = false;
    float dmgRecvMult = 1;
    engine::Ref<QXBaseModule> parentModule;
    std::vector<engine::Ref<QXBaseModule>> childModules;
    engine::Ref<engine::SpriteRenderer> hitFlash;
    engine::Ref<engine::SpriteRenderer> hitFlash2;
    engine::Ref<engine::Collider> hitBox;
    engine::Ref<engine::SceneObject> objDisabled;
    engine::TemplateRef prefabBurning;
    engine::Ref<engine::ParticleSystem> effectBurning;
    engine::Ref<engine::Transform> placeholderBurning;
    engine::Ref<engine::SceneObject> weapon;
    std::vector<engine::Ref<QXAttachTransform>> phaseDisableAnimOverride;
    engine::Ref<QXBossController> parentBossController;
    std::vector<engine::Ref<QXTweener>> awakeTweens;
    std::vector<engine::Ref<engine::Component>> disableOnDes;
    std::vector<engine::Ref<engine::SceneObject>> deactivateOnDes;
    std::vector<engine::Ref<engine::SceneObject>> activateOnDes;
    bool isJumper = false;
    std::vector<int> disableShotsOnDes;
    int disableShotOnEnable = -1;
    int enableShotOnDes = -1;
    std::string playAnimOnDes;
    bool autoDesAnim = false;
    int phaseMainShot = -1;
    engine::Tween twnFlash;
    engine::Tween twnFlash2;
    engine::Ref<QXAttachTransform> currentAnimOverride;

    float OnHpChanged(float delta) override;
    void OnEnable() override;
    void Start() override;
    void BossDes() override;
    virtual void OnChildDie(QXBaseModule* child);
    virtual void Kill();

    void FlashOnHit();
    void DisableModule(bool nonRemote);
    void DesChildren();
    void ReleaseAnimOverride();

    // Writes a caught framework error to the log and, when the developer overlay is there, shows
    // it and freezes the game for inspection.
    static void ReportFrameworkError(const std::string& where, const std::string& objectName, const std::string& what);

private:
    static void Flash(engine::SpriteRenderer* sprite, engine::Tween& tween);
    void DisableModuleSteps(bool nonRemote);
};
