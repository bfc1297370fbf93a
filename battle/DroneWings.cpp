/*
 * SetInfo places and shows the wings, then Update counts their time down and turns them at the
 * patrol's ends. When the time is up, Close starts the animation and a routine hides the object
 * afterwards. The closing_ flag covers that gap, in which the object is still active but no longer
 * counts as open.
 */
#include "battle/DroneWings.h"

#include "battle/BulletController.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"

using namespace engine;

NR_COMPONENT(DroneWings) {
    type.Field("box", &DroneWings::box).Field("anim", &DroneWings::anim).Field("waitHide", &DroneWings::waitHide);
}

void DroneWings::OnCreate() {
    mTrans = transform();
    if (!box.Get()) box = GetComponent<BoxCollider2D>();
    if (!anim.Get()) anim = GetComponentInChildren<Animator>(true);
}

bool DroneWings::Open() const { return object()->activeSelf() && !closing_; }

void DroneWings::SetInfo(float time) {
    if (!mTrans) mTrans = transform();
    firstMove = false;
    randomX = Random::Range(-PATROL_X, PATROL_X);
    newPos = {randomX, -1.5f, 0};
    timeCooldown = time;
    if (BoxCollider2D* b = box.Get()) b->SetEnabled(true);
    // Hiding the object makes Open() false, so the call below goes straight on to the reopening
    // and recurses only once.
    if (Open()) {
        object()->SetActive(false);
        BulletController::SpawnImpact("EffHitBull8", mTrans->position(), 0, ImpactType::BulletImpact);
        SetInfo(time);
        return;
    }
    closing_ = false;
    // Cancels a pending HideAfterClose, which would otherwise hide the wings just reopened.
    StopAllRoutines();
    object()->SetActive(true);
    mTrans->SetLocalPosition(newPos);
    MoveTo(PATROL_X);
}

void DroneWings::MoveTo(float x) {
    Tweens::Kill(mTrans);
    heading_ = x > mTrans->localPosition().x ? 1 : -1;
    Tweens::LocalMoveX(mTrans, x, PATROL_SECONDS);
}

void DroneWings::Close() {
    closing_ = true;
    if (BoxCollider2D* b = box.Get()) b->SetEnabled(false);
    if (Animator* a = anim.Get()) a->SetTrigger("WingClose");
    StartRoutine(HideAfterClose());
}

Routine DroneWings::HideAfterClose() {
    co_await Wait(waitHide);
    closing_ = false;
    object()->SetActive(false);
}

void DroneWings::Update() {
    if (closing_) return;
    sec -= Time::deltaTime();
    if (sec <= 0) {
        // Time is counted in ticks of one second, so a cooldown of 5 closes the wings on the fifth
        // tick.
        sec = 1;
        timeCooldown -= 1;
        if (timeCooldown <= 0) {
            timeCooldown = REST_SECONDS;
            Close();
            return;
        }
    }
    if (!firstMove) {
        firstMove = true;
        MoveTo(PATROL_X + 0.01f);
        return;
    }
    // At each end of the patrol the wings turn back; one move per leg.
    float x = mTrans->localPosition().x;
    // The heading test keeps a leg from being restarted on each frame spent at or past the end.
    if (x <= -PATROL_X && heading_ != 1) MoveTo(PATROL_X);
    else if (x >= PATROL_X && heading_ != -1) MoveTo(-PATROL_X);
}
