/*
 * Turns contacts and timers into effects on the ship and its bullets. Touching a web leads to
 * StartPulling, which enables the puller component; that component then moves the ship's transform
 * every frame until StopPulling or OnDisable switches it off. The static pullingWeb is shared by
 * the webs and keeps a second one from catching the ship by contact. Puller, link and curDur
 * change together, so a new way to end a pull should go through StopPulling. The per-use setup of
 * webs and black holes sits in OnEnable, because pooled objects come back without being created
 * again.
 */
#include "bosses/parts/QXHazards.h"

#include "battle/BulletController.h"
#include "battle/ContactTag.h"
#include "battle/GameManager.h"
#include "core/PoolUtils.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

using namespace engine;

// Names stand in the order of the enum values 0, 1 and 2, so a new pull type needs its name at the
// matching place.
template <> struct engine::EnumNames<QXPullPlayer::PullType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"linear", "additive", "elastic"};
        return n;
    }
};

NR_COMPONENT(QXPullPlayer) {
    type.Field("speed", &QXPullPlayer::speed)
        .Field("minSpeed", &QXPullPlayer::minSpeed)
        .Field("maxSpeed", &QXPullPlayer::maxSpeed)
        .Field("standardDistance", &QXPullPlayer::standardDistance)
        .Field("pullType", &QXPullPlayer::pullType);
}
NR_COMPONENT(QXSpiderWeb) {
    type.Field("objLink", &QXSpiderWeb::objLink)
        .Field("breakDistance", &QXSpiderWeb::breakDistance)
        .Field("stickDuration", &QXSpiderWeb::stickDuration)
        .Field("pullForce", &QXSpiderWeb::pullForce)
        .Field("puller", &QXSpiderWeb::puller)
        .Field("lifeTime", &QXSpiderWeb::lifeTime);
}
NR_COMPONENT(QXSpiderWebLink) { type.Field("lrs", &QXSpiderWebLink::lrs); }
NR_COMPONENT(QXSetPlayerDebuff) {
    type.Field("debuffType", &QXSetPlayerDebuff::debuffType).Field("duration", &QXSetPlayerDebuff::duration);
}
NR_COMPONENT(QXObstructor) { type.Field("boss", &QXObstructor::boss); }
NR_COMPONENT(BlackHole) { type.Field("trap", &BlackHole::trap); }

namespace {
bool Playing() { return GameManager::state == GameManager::State::Playing; }
} // namespace

// --- Puller --------------------------------------------------------------------------------------

float QXPullPlayer::PullSpeed(float d) {
    // Linear ignores distance, additive pulls harder close by, elastic harder far away. With speed
    // 6, standardDistance 4 and d 2, they give 6, 6 * 4 / 2 = 12 and 6 * 2 / 4 = 3. The zero
    // checks avoid a division by zero and fall back to plain speed.
    switch (pullType) {
    case PullType::linear: spd = speed; break;
    case PullType::additive: spd = d == 0 ? speed : speed * standardDistance / d; break;
    case PullType::elastic: spd = standardDistance == 0 ? speed : speed * d / standardDistance; break;
    }
    // The limits apply to all three types and need minSpeed <= maxSpeed. A web's default pullForce
    // of 30 therefore ends as 12 with the default maxSpeed and a linear pull.
    spd = std::clamp(spd, minSpeed, maxSpeed);
    return spd;
}

void QXPullPlayer::Update() {
    PlayerController* ship = PlayerController::Instance();
    if (!ship) return;
    Transform* s = ship->transform();
    Vec3 v = transform()->position() - s->position();
    float d = v.Length();
    s->SetPosition(s->position() + v.Normalized() * (PullSpeed(d) * Time::deltaTime()));
}

// --- Web -----------------------------------------------------------------------------------------

void QXSpiderWeb::OnEnable() {
    // A web reused from the pool starts free: a pull it had when it went away is forgotten.
    curDur = -1;
    // The web's pullForce replaces whatever speed the puller was set up with, and the puller stays
    // off until the ship is caught.
    if (QXPullPlayer* p = puller.Get()) {
        p->speed = pullForce;
        p->SetEnabled(false);
    }
    if (SceneObject* link = objLink.Get()) link->SetActive(false);
    // The full size is read once only. ShrinkAfterLife leaves the scale near zero, so reading it
    // again on reuse would make that the new full size.
    if (!scaleTaken_) {
        unitScale_ = transform()->localScale();
        scaleTaken_ = true;
    }
    transform()->SetLocalScale(unitScale_ * 0.1f);
    Tweens::Scale(transform(), unitScale_, GROW_SECONDS).SetEase(Ease::InElastic);
    StartRoutine(ShrinkAfterLife());
}

Routine QXSpiderWeb::ShrinkAfterLife() {
    // Counted from OnEnable, whether or not the ship is caught. The end of life only shrinks the
    // web; it does not itself release the ship or disable the object.
    co_await Wait(lifeTime);
    Tweens::Scale(transform(), 0.001f, SHRINK_SECONDS);
}

void QXSpiderWeb::OnDisable() {
    // Clears the shared slot only if this web holds it, so that disabling an idle web cannot free
    // the slot while another one pulls.
    if (pullingWeb.Get() == this) pullingWeb.Reset();
    curDur = -1;
    if (QXPullPlayer* p = puller.Get()) p->SetEnabled(false);
    if (SceneObject* link = objLink.Get()) link->SetActive(false);
}

void QXSpiderWeb::OnContactEnter(Collider* other) {
    // The first web to catch the ship wins: contacts with others are ignored until the slot is
    // free again.
    if (IsPulling() || pullingWeb || !Playing() || !other) return;
    PlayerController* ship = PlayerController::Instance();
    if (ship && other->object() == ship->object()) StartPulling();
}

void QXSpiderWeb::StartPulling() {
    // A direct call, unlike a contact, takes the ship over from another web. That web is stopped
    // first, or two pullers would move the ship at once.
    if (QXSpiderWeb* other = pullingWeb.Get(); other && other != this) other->StopPulling();
    pullingWeb = this;
    curDur = stickDuration;
    if (QXPullPlayer* p = puller.Get()) p->SetEnabled(true);
    if (SceneObject* link = objLink.Get()) link->SetActive(true);
}

void QXSpiderWeb::StopPulling() {
    if (pullingWeb.Get() == this) pullingWeb.Reset();
    curDur = -1;
    if (QXPullPlayer* p = puller.Get()) p->SetEnabled(false);
    if (SceneObject* link = objLink.Get()) link->SetActive(false);
}

void QXSpiderWeb::Update() {
    if (curDur > 0) curDur -= Time::deltaTime();
    // A curDur of -1 means free, and a value above -1 up to 0 means just run out. From 0.01 a
    // frame of 0.016 s gives -0.006, which lands here, and StopPulling sets -1 so this does not
    // repeat.
    if (curDur <= 0 && curDur > -1) StopPulling();
    // A breakDistance of 0 or less turns off the tearing by distance, leaving the timer to end the
    // pull.
    if (!IsPulling() || breakDistance <= 0) return;
    PlayerController* ship = PlayerController::Instance();
    if (ship && Vec3::Distance(ship->transform()->position(), transform()->position()) > breakDistance) StopPulling();
}

void QXSpiderWebLink::Update() {
    PlayerController* ship = PlayerController::Instance();
    if (!ship) return;
    Vec3 to = ship->transform()->position();
    for (const Ref<LineRenderer>& r : lrs)
        if (LineRenderer* line = r.Get()) line->SetPositions({line->transform()->position(), to});
}

// --- Debuffs and obstructors ---------------------------------------------------------------------

void QXSetPlayerDebuff::OnContactEnter(Collider* other) {
    if (!other || ContactTag(other) != "Player") return;
    if (PlayerController* ship = PlayerController::Instance()) ship->ApplyDebuff(debuffType, duration);
}

void QXObstructor::OnContactEnter(Collider* other) {
    // Only contacts tagged as bullets are swallowed, and only during play; other contacts pass
    // without effect.
    if (!other || ContactTag(other) != "bull" || !Playing()) return;
    BulletController* bullet = other->GetComponentInParent<BulletController>();
    if (!bullet) return;
    // The boss flag decides only whether an impact effect is shown; the bullet is destroyed either
    // way.
    if (boss) {
        bool bigSpark = PlayerController::typeBull == 8 || (PlayerController::typeBull == 6 && ItemManager::indexSkinSpaceship7 == 2);
        Vec3 at = bullet->transform()->position() + Vec3(0, 1.0f / 3.0f, 0);
        BulletController::SpawnImpact(bigSpark ? "EffHitBull8" : "EffBossHit", at, 0, ImpactType::BulletImpact);
    }
    bullet->Destroy();
}

// --- Black hole ----------------------------------------------------------------------------------

void BlackHole::OnCreate() {
    waitHide = LIFE_SECONDS;
    mTrans = transform();
}

void BlackHole::OnEnable() {
    // Overwrites the trap's scale with unit values, so a size set on the trap itself is not kept.
    // At x = 0 it is not mirrored.
    if (Transform* t = trap.Get()) t->SetLocalScale(transform()->position().x > 0 ? Vec3{-1, 1, 1} : Vec3{1, 1, 1});
    StartRoutine(Hide());
}

Routine BlackHole::Hide() {
    co_await Wait(waitHide);
    PoolUtils::Despawn(transform(), false);
}
