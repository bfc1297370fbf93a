/*
 * Takes a pattern bullet from template to pool to flight, and tracks whether a firing is in
 * progress. Fire is the path for one bullet: GetBullet takes a copy from the pool, ShotBullet
 * launches it, and AutoReleaseBulletGameObject starts its life count, in that order. FireVolley
 * repeats a callback for a whole volley, holding _Shooting from its start until FinishedShot drops
 * it. The bullet template and the shot controller are looked up when first needed and then
 * remembered.
 */
#include "battle/VlyBaseShot.h"

#include "battle/VlyBullet.h"
#include "battle/VlyCoroutine.h"
#include "battle/VlyObjectPool.h"
#include "battle/VlyShotCtrl.h"
#include "bosses/framework/BossMove.h"
#include "bosses/parts/QXBossBullets.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

NR_COMPONENT(VlyBaseShot) {
    type.Field("shotAudio", &VlyBaseShot::shotAudio)
        .Field("shotOrigin", &VlyBaseShot::shotOrigin)
        .Field("prefabMuzzleFlash", &VlyBaseShot::prefabMuzzleFlash)
        .Field("muzzleContainer", &VlyBaseShot::muzzleContainer)
        .Field("muzzleFlash", &VlyBaseShot::muzzleFlash)
        .Field("_BulletPrefab", &VlyBaseShot::_BulletPrefab)
        .Field("_BulletNum", &VlyBaseShot::_BulletNum)
        .Field("_BulletSpeed", &VlyBaseShot::_BulletSpeed)
        .Field("_AccelerationSpeed", &VlyBaseShot::_AccelerationSpeed)
        .Field("_AccelerationTurn", &VlyBaseShot::_AccelerationTurn)
        .Field("_UsePauseAndResume", &VlyBaseShot::_UsePauseAndResume)
        .Field("_PauseTime", &VlyBaseShot::_PauseTime)
        .Field("_ResumeTime", &VlyBaseShot::_ResumeTime)
        .Field("_InitialPooling", &VlyBaseShot::_InitialPooling)
        .Field("_UseAutoRelease", &VlyBaseShot::_UseAutoRelease)
        .Field("_AutoReleaseTime", &VlyBaseShot::_AutoReleaseTime)
        .Field("_CallbackReceiver", &VlyBaseShot::_CallbackReceiver)
        .Field("_CallbackMethod", &VlyBaseShot::_CallbackMethod)
        .Field("hasExplosiveBullet", &VlyBaseShot::hasExplosiveBullet)
        .Field("speedMult", &VlyBaseShot::speedMult)
        .Field("_ShotCtrl", &VlyBaseShot::_ShotCtrl)
        .Method("Shot", &VlyBaseShot::Shot)
        .Method("SetSpeedMult", &VlyBaseShot::SetSpeedMult);
}

void VlyBaseShot::OnCreate() {
    if (_InitialPooling) {
        // At least one firing's worth of copies waits in the pool before play.
        Vec3 origin = transform()->position();
        // Each copy is released before the next is taken, so a plain request could be met by the
        // copy just returned; forceInstantiate asks for a new one each time. A null bullet ends
        // the filling early.
        for (int i = 0; i < _BulletNum; ++i) {
            VlyBullet* b = GetBullet(origin, 0, true);
            if (!b) break;
            VlyObjectPool::Instance()->ReleaseGameObject(b->object());
        }
    }
    // The muzzle flash is set up whether or not the pool was filled.
    InitMuzzle();
}

// Drops only the flag: the callback and the boss track, which FinishedShot handles, are left alone
// here.
void VlyBaseShot::OnDisable() {
    // A firing cut short by its object going away must not lock the pattern for good.
    _Shooting = false;
}

void VlyBaseShot::InitMuzzle() {
    // A flash that is already assigned is kept, so a second call after a successful one does
    // nothing.
    if (muzzleFlash || prefabMuzzleFlash.empty()) return;
    const Template* tmpl = Resources::LoadTemplate(prefabMuzzleFlash.name);
    if (!tmpl) {
        Log::WarnOnce("muzzle flash template '" + prefabMuzzleFlash.name + "' is missing");
        return;
    }
    // Without a container the flash hangs on the pattern's own transform, and follows it.
    Transform* parent = muzzleContainer ? muzzleContainer.Get() : transform();
    SceneObject* go = Instantiate(tmpl, parent);
    if (!go) return;
    go->transform()->SetLocalPosition({});
    go->transform()->SetLocalRotation(0);
    muzzleFlash = go->GetComponent<ParticleSystem>();
    go->SetActive(true);
}

void VlyBaseShot::Shot() {
    if (ParticleSystem* flash = muzzleFlash.Get()) flash->Play(true);
}

void VlyBaseShot::SetSpeedMult(float mult) {
    // A negative oriBulletSpeed means the starting speed is not yet stored. Storing it once keeps
    // multipliers from piling up: from speed 2, a call with 1.5 gives 3, and a later call with 2
    // gives 4, not 6. After the first call, a value written straight to _BulletSpeed is lost at
    // the next one.
    if (oriBulletSpeed < 0) oriBulletSpeed = _BulletSpeed;
    _BulletSpeed = oriBulletSpeed * mult;
    speedMult = mult;
}

VlyShotCtrl* VlyBaseShot::ShotCtrl() {
    // A search that finds nothing is not remembered, so without a controller every call searches
    // again, and ShotBullet asks once per bullet through Axis.
    if (!_ShotCtrl) _ShotCtrl = GetComponentInParent<VlyShotCtrl>();
    return _ShotCtrl.Get();
}

// Takes the place of the parent search; passing null makes the next ShotCtrl call search again.
void VlyBaseShot::SetShotCtrl(VlyShotCtrl* shotCtrl) { _ShotCtrl = shotCtrl; }

VlyBullet* VlyBaseShot::GetBullet(Vec3 position, float rotation, bool forceInstantiate) {
    if (_BulletPrefab.empty()) {
        Log::Warn("Cannot generate a bullet because BulletPrefab is not set.");
        return nullptr;
    }
    // The name is compared on every call, so a changed _BulletPrefab takes effect with the next
    // bullet. A failed load leaves the pointer null and is tried again next time.
    if (!bulletTemplate_ || bulletTemplateName_ != _BulletPrefab.name) {
        bulletTemplateName_ = _BulletPrefab.name;
        bulletTemplate_ = Resources::LoadTemplate(_BulletPrefab.name);
        if (!bulletTemplate_) Log::ErrorOnce("pattern bullet template '" + _BulletPrefab.name + "' is missing");
    }
    SceneObject* go = VlyObjectPool::Instance()->GetGameObject(bulletTemplate_, position, rotation, forceInstantiate);
    if (!go) return nullptr;
    VlyBullet* bullet = go->GetComponent<VlyBullet>();
    // A template without a bullet component can still be fired: the copy gets one here.
    if (!bullet) bullet = go->AddComponent<VlyBullet>();
    // A bursting boss bullet fires its burst at the speed multiplier of the pattern that fired it.
    if (hasExplosiveBullet)
        if (QXEBull* burst = go->GetComponent<QXEBull>()) burst->speedMult = speedMult;
    return bullet;
}

VlyUtil::AXIS VlyBaseShot::Axis() {
    VlyShotCtrl* ctrl = ShotCtrl();
    return ctrl ? ctrl->_AxisMove : VlyUtil::AXIS::X_AND_Y;
}

float VlyBaseShot::ZAngle() const { return transform()->rotation(); }

void VlyBaseShot::ShotBullet(VlyBullet* bullet, float speed, float angle, bool homing, Transform* homingTarget,
                             float homingAngleSpeed, bool wave, float waveSpeed, float waveRangeSize) {
    if (!bullet) return;
    // The position must be set before the launch, because VlyBullet::Shot reads the transform once
    // and then keeps its own coordinates.
    if (Transform* origin = shotOrigin.Get()) bullet->transform()->SetPosition(origin->position());
    bullet->Shot(speed, angle, _AccelerationSpeed, _AccelerationTurn, homing, homingTarget, homingAngleSpeed, wave,
                 waveSpeed, waveRangeSize, _UsePauseAndResume, _PauseTime, _ResumeTime, Axis());
    // Played per bullet, so a volley of ten starts the sound ten times.
    if (AudioSource* audio = shotAudio.Get()) audio->Play();
}

void VlyBaseShot::AutoReleaseBulletGameObject(SceneObject* goBullet) {
    // With a negative time or the option off, the bullet gets no life limit. A time of 0 is valid
    // and ends a moving bullet at its next step.
    if (!goBullet || !_UseAutoRelease || _AutoReleaseTime < 0) return;
    if (VlyBullet* b = goBullet->GetComponent<VlyBullet>()) b->AutoRelease(_AutoReleaseTime);
}

bool VlyBaseShot::Fire(float speed, float angle, bool homing, Transform* homingTarget, float homingAngleSpeed, bool wave,
                       float waveSpeed, float waveRangeSize) {
    // ZAngle only sets the rotation of the copy taken from the pool. The launch replaces it with
    // angle, so a caller that wants the pattern's rotation in the flight direction must add it to
    // angle.
    VlyBullet* bullet = GetBullet(transform()->position(), ZAngle(), false);
    if (!bullet) return false;
    ShotBullet(bullet, speed, angle, homing, homingTarget, homingAngleSpeed, wave, waveSpeed, waveRangeSize);
    // Comes after the launch, because AutoRelease puts the count in the bullet's table row, which
    // exists only once it moves.
    AutoReleaseBulletGameObject(bullet->object());
    return true;
}

Routine VlyBaseShot::FireVolley(int count, int perLine, std::function<float(int)> pauseBeforeLine, FireOne fireOne) {
    if (_Shooting) co_return;
    _Shooting = true;
    int way = 0, line = 0;
    for (int n = 0; n < count; ++n) {
        // The line change is tested before a bullet rather than after it, so no pause follows the
        // last line: 8 bullets in lines of 4 pause once.
        if (way >= perLine) {
            way = 0;
            ++line;
            float pause = pauseBeforeLine ? pauseBeforeLine(line) : 0;
            if (pause > 0) co_await VlyUtil::WaitForSeconds(pause);
        }
        // Leaves the loop rather than the routine, so FinishedShot still runs and the pattern can
        // fire again.
        if (!fireOne(n, way, line)) break;
        ++way;
    }
    FinishedShot();
}

bool VlyBaseShot::Check(bool ok, const char* warning) const {
    // The text goes in as an argument, so braces in it are not read as format fields.
    if (!ok) Log::Warn("{}", warning);
    return ok;
}

void VlyBaseShot::FinishedShot() {
    // The receiver is called before the flag drops, so the pattern still counts as firing at that
    // point.
    if (SceneObject* receiver = _CallbackReceiver.Get(); receiver && !_CallbackMethod.empty())
        receiver->CallOnComponents(_CallbackMethod);
    _Shooting = false;
    if (BossMove* boss = BossMove::_instance.Get())
        if (SkeletonAnimation* skeleton = boss->bossSkeleton.Get()) skeleton->state().ClearTrack(1);
}
