/*
 * Turns the events of a boss's animation clips into actions: firing shots, switching shot types,
 * moving the boss, and playing effects, sounds and part animations. Shots and shot groups are
 * found by object name in maps built in Start; other parts are found by path below this object and
 * cached. Firing handlers pass through FireGateOpen, while those that stop something do not. Shot
 * cycle and movement handlers work on the owning QXBossController and do nothing without one.
 * Update carries the one lasting action, the horizontal tracking of the player.
 */
#include "bosses/framework/QXAnimEvent.h"

#include "battle/GameManager.h"
#include "battle/PlayerController.h"
#include "battle/VlyBaseShot.h"
#include "battle/VlyShotCtrl.h"
#include "bosses/framework/BossMove.h"
#include "bosses/framework/QXAnim.h"
#include "bosses/framework/QXBossController.h"
#include "bosses/framework/QXBossMove.h"
#include "bosses/parts/BossMinimove.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"

#include <cctype>

using namespace engine;

NR_COMPONENT(QXAnimEvent) {
    type.Field("idleRange", &QXAnimEvent::idleRange)
        .Field("baseShots", &QXAnimEvent::baseShots)
        .Field("shotCtrls", &QXAnimEvent::shotCtrls)
        .Field("trackXSpeed", &QXAnimEvent::trackXSpeed)
        .Field("bossTrackXTarget", &QXAnimEvent::bossTrackXTarget)
        .Field("anims", &QXAnimEvent::anims)
        .Method("OnFire", &QXAnimEvent::OnFire)
        .Method("OnFireGroup", &QXAnimEvent::OnFireGroup)
        .Method("OnStopFireGroup", &QXAnimEvent::OnStopFireGroup)
        .Method("OnShotTypeEnd", &QXAnimEvent::OnShotTypeEnd)
        .Method("OnMainShotStart", &QXAnimEvent::OnMainShotStart)
        .Method("OnUseBeam", &QXAnimEvent::OnUseBeam)
        .Method("OnSetMoveOffsetY", &QXAnimEvent::OnSetMoveOffsetY)
        .Method("OnPlayParticle", &QXAnimEvent::OnPlayParticle)
        .Method("OnEnableObject", &QXAnimEvent::OnEnableObject)
        .Method("OnDisableObject", &QXAnimEvent::OnDisableObject)
        .Method("OnPlayAudio", &QXAnimEvent::OnPlayAudio)
        .Method("OnJump", &QXAnimEvent::OnJump)
        .Method("OnReturnToStart", &QXAnimEvent::OnReturnToStart)
        .Method("OnKeepStraight", &QXAnimEvent::OnKeepStraight)
        .Method("OnBossTrackX", &QXAnimEvent::OnBossTrackX)
        .Method("OnBossTrackXReturn", &QXAnimEvent::OnBossTrackXReturn)
        .Method("ReleaseTrackX", &QXAnimEvent::ReleaseTrackX)
        .Method("OnFinishJumpPre", &QXAnimEvent::OnFinishJumpPre)
        .Method("OnSetBoolFalse", &QXAnimEvent::OnSetBoolFalse)
        .Method("OnSetBoolTrue", &QXAnimEvent::OnSetBoolTrue)
        .Method("OnSetRotSpeedMult", &QXAnimEvent::OnSetRotSpeedMult)
        .Method("OnShotSwitchBack", &QXAnimEvent::OnShotSwitchBack)
        .Method("OnAnimPlay", &QXAnimEvent::OnAnimPlay)
        .Method("OnAnimStop", &QXAnimEvent::OnAnimStop)
        .Method("OnAnimGroupPlay", &QXAnimEvent::OnAnimGroupPlay)
        .Method("OnAnimGroupStop", &QXAnimEvent::OnAnimGroupStop)
        .Method("OnFirePath", &QXAnimEvent::OnFirePath)
        .Method("OnFireShot", &QXAnimEvent::OnFireShot)
        .Method("OnPlayAnimatorAttack", &QXAnimEvent::OnPlayAnimatorAttack);
}

namespace {

// A null component counts as inactive, so callers can pass a failed lookup straight in.
bool ActiveInHierarchy(const Component* c) { return c && c->object()->activeInHierarchy(); }

template <typename T>
void BuildByName(const std::vector<Ref<T>>& list, std::map<std::string, Ref<T>>& out, const char* kind) {
    // The keys are scene object names, and OnFire and OnFireGroup look their ids up among them.
    // Renaming such an object therefore silently disconnects its events.
    out.clear();
    for (const Ref<T>& ref : list) {
        T* item = ref.Get();
        if (!item) continue;
        const std::string& name = item->object()->name();
        // The first of two equal names is kept.
        if (!out.emplace(name, ref).second) Log::Error("ERROR: Duplicated {} name: {}", kind, name);
    }
}

} // namespace

void QXAnimEvent::OnCreate() {
    bool none = true;
    for (const Ref<QXAnimBase>& a : anims)
        if (a) none = false;
    // A list holding nothing but empty references counts as no list, and the animations are then
    // gathered from the children.
    if (none) {
        anims.clear();
        for (QXAnimBase* a : object()->GetComponentsInChildren<QXAnimBase>(false)) anims.emplace_back(a);
    }
    // The owner link gives the animations this bridge's fire gate. QXAnimFire also fires through
    // it: without an owner it moves but sends no shot.
    for (const Ref<QXAnimBase>& a : anims)
        if (QXAnimBase* anim = a.Get()) anim->owner = this;
    for (QXAnimGroup* g : object()->GetComponentsInChildren<QXAnimGroup>(false)) g->owner = this;
}

void QXAnimEvent::Start() {
    BuildByName(baseShots, dicBaseShots, "VlyBaseShot");
    BuildByName(shotCtrls, dicShotCtrls, "VlyShotCtrl");
}

bool QXAnimEvent::FireGateOpen() const {
    if (GameManager::state != GameManager::State::Playing) return false;
    // Without a boss, the game state alone decides.
    QXBossController* boss = owner.Get();
    return !(boss && boss->isJumping);
}

// --- Horizontal tracking -------------------------------------------------------------------------

void QXAnimEvent::Update() {
    Transform* target = bossTrackXTarget.Get();
    // A zero trackXPos means that no position is held. While the timer runs, the held position
    // moves towards the player's x, or towards 0 when returning.
    if (target && trackXDur > 0) {
        // Starting from the target's own position keeps its y and z, so the chase is along x only.
        Vec3 aim = target->position();
        PlayerController* ship = PlayerController::Instance();
        if (isTrackXReturning) aim.x = 0;
        else if (ship) aim.x = ship->transform()->position().x;
        if (currentTime <= trackXDur) {
            currentTime += Time::deltaTime();
            // The first step begins where the target stands, so it doesn't jump. After that the
            // step is limited by speed: trackXSpeed 4 and a 0.02 second frame give at most 0.08
            // units.
            if (trackXPos == Vec3{0, 0, 0}) trackXPos = target->position();
            trackXPos = Vec3::MoveTowards(trackXPos, aim, Time::deltaTime() * trackXSpeed);
        }
        if (currentTime > trackXDur) {
            currentTime = 0;
            trackXDur = 0;
            // Only a finished return lets go of the position. After ordinary tracking it stays
            // set, and the target is held at the last x until a return or ReleaseTrackX.
            if (isTrackXReturning) {
                trackXPos = {0, 0, 0};
                isTrackXReturning = false;
            }
        }
    }
    // Outside the timer check on purpose of the hold: it writes the position each frame, even
    // after tracking has run out.
    if (target && !(trackXPos == Vec3{0, 0, 0})) target->SetPosition(trackXPos);
}

void QXAnimEvent::OnBossTrackX(float duration) {
    // trackXPos is left as it is, so new tracking carries on from a position still held.
    trackXDur = duration;
    currentTime = 0;
    isTrackXReturning = false;
}

void QXAnimEvent::OnBossTrackXReturn(float duration) {
    if (duration > 0) {
        trackXDur = duration;
        currentTime = 0;
        isTrackXReturning = true;
        return;
    }
    // With no time to move in, the target snaps to local x 0, and the hold is dropped so that
    // Update doesn't pull it back.
    if (Transform* target = bossTrackXTarget.Get()) {
        Vec3 p = target->localPosition();
        target->SetLocalPosition({0, p.y, p.z});
    }
    trackXDur = 0;
    currentTime = 0;
    ReleaseTrackX();
}

void QXAnimEvent::ReleaseTrackX() {
    // Zero stops Update from writing the position. A timer still running would take it up again on
    // the next frame, which is why the snap in OnBossTrackXReturn clears trackXDur too.
    trackXPos = {0, 0, 0};
    isTrackXReturning = false;
}

// --- Lookups -------------------------------------------------------------------------------------

SceneObject* QXAnimEvent::GetObject(const std::string& path) {
    // Failed lookups are cached as well: a path asked for before its object exists keeps giving
    // null afterwards.
    auto it = objectCache.find(path);
    if (it != objectCache.end()) return it->second.Get();
    Transform* t = transform()->Find(path);
    SceneObject* go = t ? t->object() : nullptr;
    objectCache.emplace(path, go);
    return go;
}

template <typename T> T* QXAnimEvent::Lookup(std::map<std::string, Ref<T>>& cache, const std::string& path) {
    // The key is the path alone, so each component type needs its own map. A missing component is
    // remembered like a missing object.
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.Get();
    SceneObject* go = GetObject(path);
    T* found = go ? go->GetComponent<T>() : nullptr;
    cache.emplace(path, found);
    return found;
}

Animator* QXAnimEvent::GetAnimator(const std::string& path) { return Lookup(animatorCache, path); }
VlyBaseShot* QXAnimEvent::GetShot(const std::string& path) { return Lookup(shotCache, path); }
QXAnimGroup* QXAnimEvent::GetAnimGroup(const std::string& path) { return Lookup(animGroupCache, path); }
QXAnimBase* QXAnimEvent::GetAnim(const std::string& path) { return Lookup(animCache, path); }
ParticleSystem* QXAnimEvent::GetParticleSystem(const std::string& path) { return Lookup(psCache, path); }
AudioSource* QXAnimEvent::GetAudio(const std::string& path) { return Lookup(audioCache, path); }

// --- Fire ----------------------------------------------------------------------------------------

void QXAnimEvent::OnFire(std::string id) {
    // A closed gate drops the event; it is not kept for later.
    if (!FireGateOpen()) return;
    auto it = dicBaseShots.find(id);
    if (it == dicBaseShots.end()) return;
    if (VlyBaseShot* shot = it->second.Get(); ActiveInHierarchy(shot)) shot->Shot();
}

void QXAnimEvent::OnFireGroup(std::string id) {
    if (!FireGateOpen()) return;
    auto it = dicShotCtrls.find(id);
    if (it == dicShotCtrls.end()) return;
    if (VlyShotCtrl* ctrl = it->second.Get(); ActiveInHierarchy(ctrl)) ctrl->StartShotRoutine();
}

void QXAnimEvent::OnStopFireGroup(std::string id) {
    // Stopping skips the gate and the active check, so a group can still be halted while the boss
    // jumps or after play has ended.
    auto it = dicShotCtrls.find(id);
    if (it == dicShotCtrls.end()) return;
    if (VlyShotCtrl* ctrl = it->second.Get()) ctrl->StopShotRoutine();
}

void QXAnimEvent::OnFirePath(std::string path) {
    if (!FireGateOpen()) return;
    if (VlyBaseShot* shot = GetShot(path); ActiveInHierarchy(shot)) shot->Shot();
}

void QXAnimEvent::OnFireShot(VlyBaseShot* shot) {
    if (!FireGateOpen()) return;
    // The shot may be null or switched off; either way nothing fires.
    if (ActiveInHierarchy(shot)) shot->Shot();
}

void QXAnimEvent::OnPlayAnimatorAttack(std::string path) {
    if (!FireGateOpen()) return;
    if (Animator* a = GetAnimator(path)) a->Play("Attack");
}

// --- Shot types ----------------------------------------------------------------------------------

void QXAnimEvent::OnShotTypeEnd(std::string /*ignored*/) { EndShotCycle(); }

void QXAnimEvent::EndShotCycle() {
    // Counts a finished shot cycle, then decides whether the boss changes its shot type or goes on
    // with the main shot.
    QXBossController* boss = owner.Get();
    if (!boss) return;
    // The phase digit of the clip: an event of a clip from an earlier phase changes nothing.
    std::string clip = boss->currentClipName();
    // The phase is the clip name's second character. In phase 2, a clip named "P1_Fire" is ignored
    // and "P2_Fire" counts; a name without a digit there is ignored too.
    if (clip.size() < 2 || !std::isdigit(static_cast<unsigned char>(clip[1]))) return;
    if (clip[1] - '0' < boss->currentPhase) return;
    boss->mainShotCount += 1;
    // The cycle has been counted already, but a jumping boss puts the decision off to a later
    // cycle end.
    if (boss->isJumping) return;
    const int phase = boss->currentPhase;
    // Switching needs at least two shot types in this phase; the bounds test comes first because
    // the phase indexes the list.
    bool manyShots = phase >= 0 && phase < static_cast<int>(boss->listPhaseShots.size()) &&
                     boss->listPhaseShots[phase].size() >= 2;
    if (GameManager::state == GameManager::State::Playing && manyShots) {
        // With idleRange {2, 4}, the first cycle doesn't switch by count, the second and third
        // switch by chance, and the fourth always does. A single entry serves as both limits, and
        // an empty range gives 1 and 1, a switch after every cycle. A missing main shot carrier
        // forces the switch at any count.
        int low = !idleRange.empty() ? idleRange[0] : 1;
        int high = idleRange.size() > 1 ? idleRange[1] : low;
        bool change = boss->mainShotCount >= high ||
                      (boss->mainShotCount >= low && boss->switchShotChance > Random::Value()) ||
                      !boss->HasMainShotCarrier();
        if (change) {
            // The count starts over so that the next shot type gets the full range.
            boss->mainShotCount = 0;
            boss->SwitchShotType(-1, "");
            return;
        }
    }
    // Reached when no switch was made, including when the run is not in play. The return above
    // keeps this request from following a switch.
    if (boss->manualMainShot) boss->SwitchShotType(0, "_Pre");
}

void QXAnimEvent::OnMainShotStart() {
    QXBossController* boss = owner.Get();
    if (!boss) return;
    boss->isUsingBeam = false;
    // Without a carrier the cycle ends at once, and EndShotCycle takes the missing carrier as a
    // reason to switch.
    if (!boss->HasMainShotCarrier()) EndShotCycle();
}

void QXAnimEvent::OnShotSwitchBack() {
    if (QXBossController* boss = owner.Get())
        if (AudioSource* s = boss->asShotSwitchBack.Get()) s->Play();
}

// --- Movement ------------------------------------------------------------------------------------

void QXAnimEvent::OnUseBeam(int isOn) {
    // The event passes a number as a flag: above 0 is on, 0 or below is off.
    if (QXBossController* boss = owner.Get()) boss->isUsingBeam = isOn > 0;
}

void QXAnimEvent::OnSetMoveOffsetY(float offsetY) {
    QXBossController* boss = owner.Get();
    if (!boss) return;
    // The plain mover comes first, and qxBossMove stands in when there is none.
    BossMove* move = boss->bossMove.Get();
    if (!move) move = boss->qxBossMove.Get();
    // This replaces the whole offset, so x and z go back to 0. In BossMove, hops and the square
    // use the y part; the left and right sweep reads only x.
    if (move) move->moveOffset = {0, offsetY, 0};
}

void QXAnimEvent::OnJump(int isOn) {
    // The flag also closes the fire gate, so firing events are dropped until an event with 0
    // clears it.
    if (QXBossController* boss = owner.Get()) boss->isJumping = isOn > 0;
}

void QXAnimEvent::OnReturnToStart() {
    if (QXBossController* boss = owner.Get())
        if (QXBossMove* move = boss->qxBossMove.Get()) move->ReturnToStart();
}

void QXAnimEvent::OnKeepStraight(int isOn) {
    if (QXBossController* boss = owner.Get())
        if (QXBossMove* move = boss->qxBossMove.Get()) move->KeepStraight(isOn > 0);
}

void QXAnimEvent::OnFinishJumpPre() {
    if (QXBossController* boss = owner.Get())
        if (QXBossMove* move = boss->qxBossMove.Get()) move->ActualJump();
}

void QXAnimEvent::OnSetRotSpeedMult(float mult) {
    QXBossController* boss = owner.Get();
    // Each link may be missing: the boss, its mover or the mover's miniMove. The multiplier is
    // then dropped.
    QXBossMove* move = boss ? boss->qxBossMove.Get() : nullptr;
    if (BossMinimove* mini = move ? move->miniMove.Get() : nullptr) mini->speedMult = mult;
}

// --- Objects, effects and animator ---------------------------------------------------------------

void QXAnimEvent::OnPlayParticle(std::string objPath) {
    if (ParticleSystem* ps = GetParticleSystem(objPath)) ps->Play(true);
}

void QXAnimEvent::OnEnableObject(std::string objPath) {
    if (SceneObject* go = GetObject(objPath)) go->SetActive(true);
}

void QXAnimEvent::OnDisableObject(std::string objPath) {
    if (SceneObject* go = GetObject(objPath)) go->SetActive(false);
}

void QXAnimEvent::OnPlayAudio(std::string path) {
    if (AudioSource* s = GetAudio(path)) s->Play();
}

void QXAnimEvent::OnSetBoolFalse(std::string vName) {
    QXBossController* boss = owner.Get();
    // This acts on the boss's own animator, not on one looked up by path.
    if (Animator* a = boss ? boss->anim.Get() : nullptr) a->SetBool(vName, false);
}

void QXAnimEvent::OnSetBoolTrue(std::string vName) {
    QXBossController* boss = owner.Get();
    if (Animator* a = boss ? boss->anim.Get() : nullptr) a->SetBool(vName, true);
}

void QXAnimEvent::OnAnimPlay(std::string path) {
    // No gate test here, as QXAnimFire makes its own in CanPlay.
    if (QXAnimBase* a = GetAnim(path)) a->Play();
}

void QXAnimEvent::OnAnimStop(std::string path) {
    // Passing false lets a recoil under way finish and only ends its looping.
    if (QXAnimBase* a = GetAnim(path)) a->Stop(false);
}

void QXAnimEvent::OnAnimGroupPlay(std::string path) {
    // A group tests the gate as well, but one without an owner checks only the game state; testing
    // here applies the jump rule to it too.
    if (!FireGateOpen()) return;
    if (QXAnimGroup* g = GetAnimGroup(path)) g->Play();
}

void QXAnimEvent::OnAnimGroupStop(std::string path) {
    // Needs no open gate, so a looping sequence can be ended during a jump.
    if (QXAnimGroup* g = GetAnimGroup(path)) g->Stop();
}
