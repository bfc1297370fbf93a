/*
 * Runs boss behaviour in three ways: coroutines that wait and then switch animator states, lasers
 * or sounds, per-frame checks of an Enemy's health, and lifecycle hooks that report a win or reset
 * an animator. Object references are fetched at the moment of use and tested for null, so a
 * missing part is skipped while the rest goes on. For the boss with three guns, control passes
 * from StateCycle to the animator, whose clips call back into the methods that switch the guns.
 */
#include "bosses/parts/ScriptedBosses.h"

#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/VlyShotCtrl.h"
#include "core/SoundManager.h"
#include "state/GAMESTATE.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"

using namespace engine;

NR_COMPONENT(Boss120Controller) {
    type.Field("enemy", &Boss120Controller::enemy)
        .Field("bossTrans", &Boss120Controller::bossTrans)
        .Field("animBoss", &Boss120Controller::animBoss);
}
// Animation events of the boss templates reach the six gun methods by these strings, so a rename
// must be made in the template data as well.
NR_COMPONENT(Boss128controller) {
    type.Field("animBoss", &Boss128controller::animBoss)
        .Field("Gun1", &Boss128controller::Gun1)
        .Field("Gun2", &Boss128controller::Gun2)
        .Field("Gun3", &Boss128controller::Gun3)
        .Method("SetActivceGun1", &Boss128controller::SetActivceGun1)
        .Method("SetActivceGun2", &Boss128controller::SetActivceGun2)
        .Method("SetActivceGun3", &Boss128controller::SetActivceGun3)
        .Method("SetinActivceGun1", &Boss128controller::SetinActivceGun1)
        .Method("SetinActivceGun2", &Boss128controller::SetinActivceGun2)
        .Method("SetinActivceGun3", &Boss128controller::SetinActivceGun3);
}
NR_COMPONENT(BossLaserControl) {
    type.Field("obNotiLaser", &BossLaserControl::obNotiLaser)
        .Field("obLaser", &BossLaserControl::obLaser)
        .Field("timeDelayStart", &BossLaserControl::timeDelayStart)
        .Field("timeNextTurn", &BossLaserControl::timeNextTurn)
        .Field("timeLife", &BossLaserControl::timeLife);
}
NR_COMPONENT(BossCampain) {}
NR_COMPONENT(ctrl_gun) {
    type.Field("currentBoss", &ctrl_gun::currentBoss).Field("Gun50", &ctrl_gun::Gun50).Field("Gun100", &ctrl_gun::Gun100);
}
NR_COMPONENT(tazo_rotate) {
    type.Field("rotate_x", &tazo_rotate::rotate_x).Field("rotate_y", &tazo_rotate::rotate_y).Field("rotate_z", &tazo_rotate::rotate_z);
}
NR_COMPONENT(StartAnimBoss) { type.Field("mAnimatior", &StartAnimBoss::mAnimatior); }
NR_COMPONENT(Nightmare) {}

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* go = o.Get()) go->SetActive(on);
}
} // namespace

// --- Second stage at half health -----------------------------------------------------------------

void Boss120Controller::Start() {
    scaleBoss = {0.8f, 0.8f, 1};
    if (Transform* t = bossTrans.Get()) t->SetLocalScale(scaleBoss);
}

// Fires once. With maxHp 100 nothing happens at hp 51, and at 50 the change starts. Without the
// isChangeState latch, each later frame at or below half health would start another GrowLater.
void Boss120Controller::Update() {
    Enemy* e = enemy.Get();
    if (isChangeState || !e || e->hp > e->maxHp / 2) return;
    StartRoutine(GrowLater());
    if (Animator* a = animBoss.Get()) a->SetBool("IsSpeed", true);
    isChangeState = true;
}

Routine Boss120Controller::GrowLater() {
    // Growth from the 0.8 set in Start to 0.9 begins one second after IsSpeed is set. The
    // transform is fetched after the wait because the boss may have lost it by then.
    co_await Wait(1);
    if (Transform* t = bossTrans.Get()) Tweens::Scale(t, 0.9f, 0.3f);
}

// --- Weapon stages -------------------------------------------------------------------------------

void Boss128controller::Start() {
    auto ctrlOf = [](const Ref<SceneObject>& gun) -> VlyShotCtrl* {
        SceneObject* go = gun.Get();
        return go ? go->GetComponent<VlyShotCtrl>() : nullptr;
    };
    vlyGUn1 = ctrlOf(Gun1);
    vlyGUn2 = ctrlOf(Gun2);
    vlyGUn3 = ctrlOf(Gun3);
    StartRoutine(StateCycle());
}

// One round lasts 55 seconds: State becomes 1 at 35, 2 at 45 and 5 at 55. State 5 then holds
// through the next 35-second wait, so 1 returns at 90.
Routine Boss128controller::StateCycle() {
    for (;;) {
        co_await Wait(35);
        if (Animator* a = animBoss.Get()) a->SetInteger("State", 1);
        co_await Wait(10);
        if (Animator* a = animBoss.Get()) a->SetInteger("State", 2);
        co_await Wait(10);
        if (Animator* a = animBoss.Get()) a->SetInteger("State", 5);
    }
}

namespace {
// The object is switched on before its shot routine starts, so the routine begins on an active
// gun. A gun without a controller is still shown.
void Arm(const Ref<SceneObject>& gun, const Ref<VlyShotCtrl>& ctrl) {
    Show(gun, true);
    if (VlyShotCtrl* c = ctrl.Get()) c->StartShotRoutine();
}
} // namespace

void Boss128controller::SetActivceGun1() { Arm(Gun1, vlyGUn1); }
void Boss128controller::SetActivceGun2() { Arm(Gun2, vlyGUn2); }
void Boss128controller::SetActivceGun3() { Arm(Gun3, vlyGUn3); }
void Boss128controller::SetinActivceGun1() { Show(Gun1, false); }
void Boss128controller::SetinActivceGun2() { Show(Gun2, false); }
void Boss128controller::SetinActivceGun3() { Show(Gun3, false); }

// --- Laser turns ---------------------------------------------------------------------------------

void BossLaserControl::Start() { StartRoutine(Turns()); }

// A turn lasts WARNING_SECONDS + timeLife + timeNextTurn. With a start delay of 1, a life of 3 and
// a gap of 4, the warning shows from 1 to 3, the laser from 3 to 6, and the next warning comes at
// 10. The fixed warning time keeps the loop waiting even when the other times are 0.
Routine BossLaserControl::Turns() {
    co_await Wait(timeDelayStart);
    for (;;) {
        Show(obNotiLaser, true);
        co_await Wait(WARNING_SECONDS);
        Show(obNotiLaser, false);
        Show(obLaser, true);
        co_await Wait(timeLife);
        Show(obLaser, false);
        co_await Wait(timeNextTurn);
    }
}

// --- End of a boss-mode boss ---------------------------------------------------------------------

void BossCampain::OnCreate() { waitSound = SOUND_GAP; }

void BossCampain::Start() { StartRoutine(Sound()); }

Routine BossCampain::Sound() {
    for (;;) {
        co_await Wait(waitSound);
        GameManager* gm = GameManager::Instance();
        // Outside a world-boss level the routine ends for good at its first check, so a boss of
        // the other mode stays silent.
        if (!gm || !gm->isBossWorld) co_return;
        if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundFx(GAMESTATE::SOUND_TRANSFORM10);
    }
}

// Both OnDisable and OnDestroy lead here, and one boss may pass through both. The first call moves
// the state from Playing to WaitWin, so the second one stops at the state check and the win is
// reported once.
void BossCampain::EndBoss() {
    // Only a boss that goes away during play wins: not one cleared away with a lost run or its scene.
    GameManager* gm = GameManager::Instance();
    if (!gm || !(gm->bossCampaign || gm->isBossWorld)) return;
    if (GameManager::state != GameManager::State::Playing) return;
    GameManager::state = GameManager::State::WaitWin;
}

void BossCampain::OnDisable() { EndBoss(); }
void BossCampain::OnDestroy() { EndBoss(); }

// --- Guns by health ------------------------------------------------------------------------------

void ctrl_gun::Start() {
    if (Enemy* e = currentBoss.Get()) maxhp = e->hp;
}

void ctrl_gun::Update() {
    Enemy* e = currentBoss.Get();
    if (!e) return;
    hp = e->hp;
    // Exactly half already counts: with maxhp 100, hp 51 gives 102 and keeps the Gun100 set, while
    // hp 50 gives 100 and changes to Gun50. The test runs anew each frame, so a boss healed above
    // half gets its first set back.
    bool half = maxhp >= 2 * hp;
    for (const Ref<SceneObject>& g : Gun100) Show(g, !half);
    for (const Ref<SceneObject>& g : Gun50) Show(g, half);
}

// --- Decoration ----------------------------------------------------------------------------------

void tazo_rotate::Update() {
    // Only the turn about the screen's axis shows in this plane.
    if (rotate_z != 0) transform()->Rotate(rotate_z * Time::deltaTime());
}

// Runs on every enabling, so a boss that is switched off and on again returns to state 1 at normal
// speed, whatever speed was left on the animator.
void StartAnimBoss::OnEnable() {
    if (Animator* a = mAnimatior.Get()) {
        a->SetInteger("state", 1);
        a->speed = 1;
    }
}
