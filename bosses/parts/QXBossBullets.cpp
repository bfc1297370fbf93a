/*
 * Gives three pooled bullets their own behaviour. QXEBull waits a random time, places its burst
 * object where it stands and switches itself off, while QXEBullExplosion fires the new pattern and
 * later hides itself. QXBouncingBullet looks ahead with a ray, remembers the hit and turns once it
 * gets there. StoneBullet flies to a given spot, hangs there, then falls. Since the objects are
 * reused, state from the last use is cleared on enable or overwritten before the next.
 */
#include "bosses/parts/QXBossBullets.h"

#include "battle/BulletController.h"
#include "battle/ContactTag.h"
#include "battle/VlyBaseShot.h"
#include "battle/VlyBullet.h"
#include "battle/VlyObjectPool.h"
#include "battle/VlyShotCtrl.h"
#include "core/PoolUtils.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <cmath>

using namespace engine;

NR_COMPONENT(QXEBull) {
    type.Field("explodeDelayRange", &QXEBull::explodeDelayRange)
        .Field("prefabExplosion", &QXEBull::prefabExplosion)
        .Field("speedMult", &QXEBull::speedMult)
        .Method("Explode", &QXEBull::Explode);
}
NR_COMPONENT(QXEBullExplosion) {
    type.Field("explosionRotateStep", &QXEBullExplosion::explosionRotateStep)
        .Field("explosionId", &QXEBullExplosion::explosionId)
        .Field("ps", &QXEBullExplosion::ps)
        .Field("aSrc", &QXEBullExplosion::aSrc)
        .Field("ctrl", &QXEBullExplosion::ctrl)
        .Field("shot", &QXEBullExplosion::shot)
        .Field("disableDelay", &QXEBullExplosion::disableDelay);
}
NR_COMPONENT(QXBouncingBullet) {
    type.Field("nameFilter", &QXBouncingBullet::nameFilter)
        .Field("layer", &QXBouncingBullet::layer)
        .Field("bounceDistance", &QXBouncingBullet::bounceDistance)
        .Field("rayLength", &QXBouncingBullet::rayLength)
        .Field("bounceCooldown", &QXBouncingBullet::bounceCooldown);
}
NR_COMPONENT(StoneBullet) { type.Field("mTrans", &StoneBullet::mTrans); }

// --- Bursting bullet -----------------------------------------------------------------------------

void QXEBull::OnEnable() {
    // The bullet bursts by itself only with two positive limits; the default pair of zeros leaves
    // it an ordinary bullet.
    if (explodeDelayRange.size() != 2 || explodeDelayRange[0] <= 0 || explodeDelayRange[1] <= 0) return;
    if (prefabExplosion.empty()) return;
    StartRoutine(DelayExplode(Random::Range(explodeDelayRange[0], explodeDelayRange[1])));
}

Routine QXEBull::DelayExplode(float seconds) {
    co_await Wait(seconds);
    Explode();
}

void QXEBull::Explode() {
    // Spawned for the first burst only, then kept in explosion and reused each time this bullet
    // comes back.
    if (!explosion && !prefabExplosion.empty()) {
        if (Transform* t = PoolUtils::Spawn(prefabExplosion.name, transform()->position(), 0)) {
            explosion = t->object()->GetComponent<QXEBullExplosion>();
            t->SetParent(VlyObjectPool::Instance()->transform(), true);
        }
    }
    if (QXEBullExplosion* burst = explosion.Get()) {
        // The owner has to be set before burst->Explode(), which reads its speedMult.
        burst->owner = this;
        burst->transform()->SetPosition(transform()->position());
        burst->transform()->SetRotation(transform()->rotation());
        // Off and on again: whatever the burst still ran ends.
        burst->object()->SetActive(false);
        burst->object()->SetActive(true);
        burst->Explode();
    }
    Destroy();
}

// Only switches the object off, so the component and its burst reference last until the next use.
void QXEBull::Destroy() { object()->SetActive(false); }

void QXEBullExplosion::Explode() {
    // Bursts with the same id share one angle, whichever bullet they come from: with a step of 15
    // they fire at 0, 15, 30 and so on. This replaces the rotation taken from the bullet; with a
    // step of 0 or no id that rotation stays.
    if (explosionRotateStep != 0 && !explosionId.empty()) {
        auto it = currentRotation.find(explosionId);
        float angle = it == currentRotation.end() ? 0 : it->second + explosionRotateStep;
        currentRotation[explosionId] = angle;
        transform()->SetRotation(angle);
    }
    if (VlyShotCtrl* c = ctrl.Get()) {
        c->StartShotRoutine();
    } else if (VlyBaseShot* s = shot.Get()) {
        // The shot's own speed is read once, with 0 meaning not read yet. Each burst scales that
        // value, so speed 4 with a multiplier of 1.5 gives 6 every time instead of growing to 9 on
        // the second burst.
        if (shotOriSpeed == 0) shotOriSpeed = s->_BulletSpeed;
        QXEBull* from = owner.Get();
        s->_BulletSpeed = shotOriSpeed * (from ? from->speedMult : 1);
        s->Shot();
    }
    if (AudioSource* a = aSrc.Get()) a->Play();
    if (ParticleSystem* p = ps.Get()) p->Play(true);
    if (disableDelay > 0) StartRoutine(DisableLater(disableDelay));
    else object()->SetActive(false);
}

Routine QXEBullExplosion::DisableLater(float seconds) {
    co_await Wait(seconds);
    object()->SetActive(false);
}

// --- Bouncing bullet -----------------------------------------------------------------------------

void QXBouncingBullet::OnEnable() { Init(); }

void QXBouncingBullet::Init() {
    // The zero point marks that no hit is remembered, and a cooldown of -1 lets the ray run at
    // once.
    lastHitPoint = {0, 0};
    lastResult = {0, 0};
    lastDistance = 0;
    curBounceCooldown = -1;
}

void QXBouncingBullet::Update() {
    if (curBounceCooldown > 0) curBounceCooldown -= Time::deltaTime();
    CastRay();
}

void QXBouncingBullet::CastRay() {
    // No ray is cast just after a bounce, which gives the bullet time to leave the box before it
    // can hit it again.
    if (curBounceCooldown > 0) return;
    Vec3 up = transform()->up();
    CheckBounce(Physics2D::Raycast(transform()->position().xy(), up.xy(), rayLength, layer));
}

void QXBouncingBullet::CheckBounce(const RaycastHit2D& hit) {
    if (hit.collider && (nameFilter.empty() || hit.collider->object()->name() == nameFilter)) {
        lastHitPoint = hit.point;
        Vec2 up = transform()->up().xy();
        // Mirrors the heading across the box's right axis, not the normal of the hit, so a box
        // must be turned to make that axis stand across its reflecting face. Heading (0.6, 0.8)
        // against right (1, 0) gives (-0.6, 0.8). An axis pointing the opposite way gives the same
        // result.
        Vec2 normal = hit.collider->transform()->right().xy();
        lastResult = up - normal * (2 * Vec2::Dot(up, normal));
    }
    // A remembered hit stays in force on frames where the ray finds nothing new, so the approach
    // goes on.
    if (std::fabs(lastHitPoint.x) < NO_POINT && std::fabs(lastHitPoint.y) < NO_POINT) return;
    float d = Vec2::Distance(transform()->position().xy(), lastHitPoint);
    // The second test catches a fast bullet that jumps over the point between frames: at 0.4
    // before it and then 0.5 beyond it, the distance has grown, so it bounces although it never
    // came within 0.1.
    if (d <= bounceDistance || (lastDistance > 0 && d > lastDistance)) Bounce(lastResult);
    else lastDistance = d;
}

void QXBouncingBullet::Bounce(Vec2 direction) {
    float heading = math::AngleFromUp(direction);
    // The pattern bullet moves along its own heading: it is turned with the picture.
    if (VlyBullet* bullet = GetComponent<VlyBullet>()) bullet->SetHeading(heading);
    transform()->SetRotation(heading);
    Init();
    // Must follow Init, which resets the cooldown to -1.
    curBounceCooldown = bounceCooldown;
}

// --- Thrown stone --------------------------------------------------------------------------------

Transform* StoneBullet::Moved() const {
    // The throw, the fall and the kill in OnDisable all go through here, so they act on the same
    // transform.
    Transform* t = mTrans.Get();
    return t ? t : transform();
}

void StoneBullet::OnEnable() {
    // Without this reset a reused stone would count as already fallen and hang in place.
    isFire = false;
    timeWait = 0;
}

void StoneBullet::OnDisable() {
    // Back in the pool the stone must not be pulled by the moves of its last throw.
    Tweens::Kill(Moved());
}

void StoneBullet::StartMove(Vec3 pos) { Tweens::Move(Moved(), pos, THROW_SECONDS); }

void StoneBullet::Update() {
    timeWait += Time::deltaTime();
    // Counted from the enable: a throw of 0.5 s leaves the stone hanging for about 1.5 s. isFire
    // keeps the fall from being started again on each later frame.
    if (isFire || timeWait < PLACED_SECONDS) return;
    target = {Random::Range(-5.0f, 5.0f), -9, 0};
    isFire = true;
    // One move for the whole fall, past the bottom of the screen, where the play scene's floor
    // takes the stone back.
    Tweens::Move(Moved(), target, FALL_SECONDS);
}

void StoneBullet::OnContactEnter(Collider* other) {
    const std::string& tag = ContactTag(other);
    if (tag == "flore" || tag == "destroyall") {
        PoolUtils::Despawn(transform(), false);
    } else if (tag == "shield") {
        // The position is read before the stone goes back to the pool, so the effect appears where
        // the shield was hit.
        Vec3 at = transform()->position();
        PoolUtils::Despawn(transform(), false);
        PoolUtils::Spawn("EffHitBull8", at, 0);
    } else if (tag == "bull") {
        // The stone takes no harm here: the bullet is removed, the hit effect plays and the stone
        // carries on.
        if (BulletController* bullet = other->GetComponentInParent<BulletController>())
            PoolUtils::Despawn(bullet->transform());
        PoolUtils::Spawn("EffBossHit", transform()->position(), 0);
    }
}
