/*
 * Carries a boss part from taking damage to its death, and passes both along the module tree.
 * Start links the children to their parent, and OnHpChanged scales damage, takes it from the
 * parent too and flashes the sprites. Death enters through BossDes, which disables a part or ends
 * the root, then goes down through DesChildren; a critical part also sends it up to its parent.
 * isDead is set before any of that work starts, and this is what ends the recursion when a
 * parent's death comes back to the child that caused it.
 */
#include "bosses/framework/QXBaseModule.h"

#include "battle/BulletController.h"
#include "bosses/framework/QXAttach.h"
#include "bosses/framework/QXBossController.h"
#include "bosses/framework/QXTweener.h"
#ifdef NR_DEVELOPMENT
#include "devtools/QXDebugHotkey.h"
#endif

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>

using namespace engine;

// parentModule, isDead and currentAnimOverride are not registered, as they are set while the boss
// runs.
NR_COMPONENT(QXBaseModule) {
    type.Base<Enemy>()
        .Field("pairedModules", &QXBaseModule::pairedModules)
        .Field("parentHealthShare", &QXBaseModule::parentHealthShare)
        .Field("onlyDisableOnDead", &QXBaseModule::onlyDisableOnDead)
        .Field("isCritical", &QXBaseModule::isCritical)
        .Field("dmgRecvMult", &QXBaseModule::dmgRecvMult)
        .Field("childModules", &QXBaseModule::childModules)
        .Field("hitFlash", &QXBaseModule::hitFlash)
        .Field("hitFlash2", &QXBaseModule::hitFlash2)
        .Field("hitBox", &QXBaseModule::hitBox)
        .Field("objDisabled", &QXBaseModule::objDisabled)
        .Field("prefabBurning", &QXBaseModule::prefabBurning)
        .Field("effectBurning", &QXBaseModule::effectBurning)
        .Field("placeholderBurning", &QXBaseModule::placeholderBurning)
        .Field("weapon", &QXBaseModule::weapon)
        .Field("phaseDisableAnimOverride", &QXBaseModule::phaseDisableAnimOverride)
        .Field("parentBossController", &QXBaseModule::parentBossController)
        .Field("awakeTweens", &QXBaseModule::awakeTweens)
        .Field("disableOnDes", &QXBaseModule::disableOnDes)
        .Field("deactivateOnDes", &QXBaseModule::deactivateOnDes)
        .Field("activateOnDes", &QXBaseModule::activateOnDes)
        .Field("isJumper", &QXBaseModule::isJumper)
        .Field("disableShotsOnDes", &QXBaseModule::disableShotsOnDes)
        .Field("disableShotOnEnable", &QXBaseModule::disableShotOnEnable)
        .Field("enableShotOnDes", &QXBaseModule::enableShotOnDes)
        .Field("playAnimOnDes", &QXBaseModule::playAnimOnDes)
        .Field("autoDesAnim", &QXBaseModule::autoDesAnim)
        .Field("phaseMainShot", &QXBaseModule::phaseMainShot)
        .Method("Kill", &QXBaseModule::Kill)
        .Method("FlashOnHit", &QXBaseModule::FlashOnHit);
}

// With the developer overlay present, time scale 0 halts scaled time, so the state at the error
// stays on screen.
void QXBaseModule::ReportFrameworkError(const std::string& where, const std::string& objectName, const std::string& what) {
    if (where == "DisableModule") Log::Error("> EXCEPTION: DisableModule: {} :: {}", objectName, what);
    else Log::Error("EXCEPTION > {}: {} :: {}", where, objectName, what);
#ifdef NR_DEVELOPMENT
    if (QXDebugHotkey* overlay = QXDebugHotkey::instance.Get()) {
        if (Text* text = overlay->txtError.Get()) text->SetText("ERROR: " + where + ": " + objectName + " :: " + what);
        Time::SetTimeScale(0);
    }
#endif
}

void QXBaseModule::Start() {
    Enemy::Start();
    // The link is made from the parent's side. Until the parent's Start has run, a child's
    // parentModule is empty, so its damage is not passed on and BossDes would treat it as a root.
    for (const Ref<QXBaseModule>& child : childModules)
        if (QXBaseModule* c = child.Get()) c->parentModule = this;
    if (!hitBox) hitBox = GetComponent<Collider>();
    // The fallback takes the module's own sprite only if its name contains "Flash"; otherwise an
    // ordinary body sprite would be made transparent just below.
    if (!hitFlash && name().find("Flash") != std::string::npos) hitFlash = GetComponent<SpriteRenderer>();
    if (SpriteRenderer* f = hitFlash.Get()) f->color = COLOR_FLASH_OFF;
    if (SpriteRenderer* f = hitFlash2.Get()) f->color = COLOR_FLASH_OFF;
}

void QXBaseModule::OnEnable() {
    Enemy::OnEnable();
    for (const Ref<QXTweener>& t : awakeTweens)
        if (QXTweener* tween = t.Get()) tween->PlayForward(true);
    QXBossController* boss = parentBossController.Get();
    // A negative number means no shot is held back. The search keeps the number in the list once,
    // however often the module is enabled.
    if (disableShotOnEnable >= 0 && boss) {
        std::vector<int>& held = boss->tmpDisabledShots;
        if (std::find(held.begin(), held.end(), disableShotOnEnable) == held.end()) held.push_back(disableShotOnEnable);
    }
}

// Returns the new health and leaves storing it to the caller. Only losses are scaled: at hp 100
// with dmgRecvMult 0.5, a delta of -20 becomes -10, so the result is 90 and the parent loses 10 as
// well. Healing passes unscaled and causes no flash.
float QXBaseModule::OnHpChanged(float delta) {
    if (delta < 0) delta *= dmgRecvMult;
    float result = hp + delta;
    // Straight into the parent's field: its own rules do not run, and nothing travels further up.
    if (QXBaseModule* parent = parentModule.Get()) parent->hp += delta;
    if (delta < 0) FlashOnHit();
    return result;
}

// The running fade is killed first, or it would go on lowering the alpha of the new flash. The
// sprite jumps to opaque red and fades out; each sprite has its own tween, so the two do not
// cancel each other.
void QXBaseModule::Flash(SpriteRenderer* sprite, Tween& tween) {
    tween.Kill();
    sprite->color = Color::Red();
    tween = Tweens::Fade(sprite, 0, FLASH_SECONDS);
}

void QXBaseModule::FlashOnHit() {
    if (SpriteRenderer* f = hitFlash.Get()) Flash(f, twnFlash);
    if (SpriteRenderer* f = hitFlash2.Get(); f && f->object()->activeInHierarchy()) Flash(f, twnFlash2);
}

void QXBaseModule::BossDes() {
    if (parentModule) {
        DisableModule(true);
    } else {
        // The root dies once, however many of its critical parts fall in the same chain.
        if (isDead) return;
        isDead = true;
        Enemy::BossDes();
    }
    DesChildren();
}

// The flag goes up before the steps because they can lead back here through the parent. If a step
// throws, the error is reported and the remaining steps are skipped, but the module stays dead.
void QXBaseModule::DisableModule(bool nonRemote) {
    if (isDead) return;
    isDead = true;
    try {
        DisableModuleSteps(nonRemote);
    } catch (const std::exception& e) {
        ReportFrameworkError("DisableModule", name(), e.what());
    }
}

// With nonRemote false the explosion, the burning and the report to the parent are left out, while
// the switching of objects and the critical check still happen.
void QXBaseModule::DisableModuleSteps(bool nonRemote) {
    if (Collider* box = hitBox.Get()) box->SetEnabled(false);
    QXBossController* boss = parentBossController.Get();
    if (boss) {
        // The phase is read before the parent hears of the death, since that call may change it. A
        // phase past the end of the list has no override: with two entries, only phases 0 and 1
        // can have one.
        int phase = boss->currentPhase;
        if (phase >= 0 && phase < static_cast<int>(phaseDisableAnimOverride.size()))
            if (QXAttachTransform* over = phaseDisableAnimOverride[phase].Get()) {
                currentAnimOverride = over;
                over->SetEnabled(true);
            }
    }
    if (nonRemote) {
        if (Transform* fx = BulletController::SpawnImpact("Explosion", transform()->position(), 0, ImpactType::DeadExplosion))
            fx->SetLocalScale({DEATH_EXPLOSION_SCALE, DEATH_EXPLOSION_SCALE, DEATH_EXPLOSION_SCALE});
        // An effect that is already assigned is replayed, and the template is instantiated only
        // when there is none.
        if (!prefabBurning.empty() && !effectBurning) {
            if (SceneObject* burning = InstantiateTemplate(prefabBurning.name, transform())) {
                effectBurning = burning->GetComponentInChildren<ParticleSystem>(true);
                Transform* place = placeholderBurning.Get();
                burning->transform()->SetPosition(place ? place->position() : transform()->position());
            }
        }
        if (ParticleSystem* ps = effectBurning.Get()) ps->Play(true);
    }
    if (SceneObject* wreck = objDisabled.Get()) wreck->SetActive(true);
    if (!onlyDisableOnDead) object()->SetActive(false);
    if (nonRemote)
        if (QXBaseModule* parent = parentModule.Get()) parent->OnChildDie(this);
    if (SceneObject* bar = hpBoss.Get())
        if (Transform* p = bar->transform()->parent(); p && p->parent()) p->parent()->object()->SetActive(false);
    if (SceneObject* w = weapon.Get()) w->SetActive(false);
    for (const Ref<Component>& c : disableOnDes)
        if (Component* comp = c.Get()) comp->SetEnabled(false);
    for (const Ref<SceneObject>& o : deactivateOnDes)
        if (SceneObject* go = o.Get()) go->SetActive(false);
    for (const Ref<SceneObject>& o : activateOnDes)
        if (SceneObject* go = o.Get()) go->SetActive(true);
    // Comes last, so this part has finished its own switching before the parent's death spreads to
    // the sibling modules.
    if (isCritical)
        if (QXBaseModule* parent = parentModule.Get()) parent->BossDes();
}

// Health is written straight to the field, so OnHpChanged does not run and the parent is not
// charged for these deaths. Children already dead or at zero are passed over.
void QXBaseModule::DesChildren() {
    for (const Ref<QXBaseModule>& child : childModules) {
        QXBaseModule* c = child.Get();
        if (!c || c->isDead || c->hp <= 0) continue;
        c->hp = 0;
        c->CheckDie();
    }
}

// Ends the override that DisableModuleSteps switched on; a second call finds the reference empty
// and does nothing.
void QXBaseModule::ReleaseAnimOverride() {
    if (QXAttachTransform* over = currentAnimOverride.Get()) over->SetEnabled(false);
    currentAnimOverride.Reset();
}

// Hook for parents that react to losing a part. The child is already marked dead and its hit box
// is off by then, but its weapon and the listed objects have not been switched yet.
void QXBaseModule::OnChildDie(QXBaseModule* /*child*/) {}

// With a multiplier of 0.5 left in force, a drop from 100 to 0 would be halved and stop at 50. The
// old value is back before CheckDie runs, so the death code sees the module's normal setting.
void QXBaseModule::Kill() {
    // A part that takes less damage must still reach 0 when it is killed outright.
    float mult = dmgRecvMult;
    dmgRecvMult = 1;
    SetHealth(0);
    dmgRecvMult = mult;
    CheckDie();
}
