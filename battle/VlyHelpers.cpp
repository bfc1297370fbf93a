/*
 * Holds small components that mostly act once, on being switched on, created or touched. The
 * destroy area is the larger one: its two contact handlers serve opposite modes, and both lead to
 * CheckObject, which decides by the object's name whether to return it to a pool, switch it off,
 * destroy it or leave it. The effect helpers destroy their own object when their particles or
 * animation are over.
 */
#include "battle/VlyHelpers.h"

#include "battle/VlyBullet.h"
#include "battle/VlyObjectPool.h"
#include "core/PoolUtils.h"

#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

NR_COMPONENT(VlyDestroyArea) {
    type.Field("_UseCenterCollider", &VlyDestroyArea::_UseCenterCollider)
        .Field("_ColCenter", &VlyDestroyArea::_ColCenter)
        .Field("_ColTop", &VlyDestroyArea::_ColTop)
        .Field("_ColBottom", &VlyDestroyArea::_ColBottom)
        .Field("_ColRight", &VlyDestroyArea::_ColRight)
        .Field("_ColLeft", &VlyDestroyArea::_ColLeft);
}
NR_COMPONENT(VlySimpleBullet) {
    type.Field("_Power", &VlySimpleBullet::_Power).Field("_Speed", &VlySimpleBullet::_Speed);
}
NR_COMPONENT(VlyAutoDespawnParticle) {}
NR_COMPONENT(VlyExplosion) { type.Method("OnAnimationFinish", &VlyExplosion::OnAnimationFinish); }
NR_COMPONENT(VlyNonKinematic2D) {}

// --- Destroy area -------------------------------------------------------------------------------

void VlyDestroyArea::Start() {
    // All five colliders must be set; otherwise their enabled states stay as they were.
    if (!_ColCenter || !_ColTop || !_ColBottom || !_ColRight || !_ColLeft) return;
    // Either the centre or the four edges are on, matching the mode that the contact handlers
    // test.
    _ColCenter->SetEnabled(_UseCenterCollider);
    for (BoxCollider2D* edge : {_ColTop.Get(), _ColBottom.Get(), _ColRight.Get(), _ColLeft.Get()})
        edge->SetEnabled(!_UseCenterCollider);
}

// In edge mode, touching an edge ends the object; in centre mode, leaving the centre does, which
// OnContactExit handles.
void VlyDestroyArea::OnContactEnter(Collider* other) {
    if (!_UseCenterCollider && other) CheckObject(other->object());
}

void VlyDestroyArea::OnContactExit(Collider* other) {
    if (_UseCenterCollider && other) CheckObject(other->object());
}

void VlyDestroyArea::CheckObject(SceneObject* go) {
    if (!go) return;
    const std::string& name = go->name();
    // Bullets must be tested first: a name with \"PlayerBullet\" also contains \"Player\", and the
    // last test would leave it flying.
    if (name.find("EnemyBullet") != std::string::npos || name.find("PlayerBullet") != std::string::npos) {
        // The bullet is the pooled copy that holds this collider: the object itself or the one above
        // it. Only a copy of a pool goes back to it; anything else is just switched off.
        for (Transform* t = go->transform(); t; t = t->parent()) {
            SceneObject* holder = t->object();
            // Both kinds of pool are asked at each level before going one up, so the nearest
            // pooled object is the one returned.
            if (VlyObjectPool* pool = VlyObjectPool::Existing(); pool && pool->Owns(holder)) {
                pool->ReleaseGameObject(holder);
                return;
            }
            if (Pool* owner = Pool::Owner(holder)) {
                owner->Despawn(holder);
                return;
            }
        }
        Log::Debug("destroy area: '{}' belongs to no pool; switched off", name);
        go->SetActive(false);
        return;
    }
    // Whatever has \"Player\" in its name is left alone; the rest is destroyed for good.
    if (name.find("Player") == std::string::npos) engine::Destroy(go);
}

// --- Small bullet and effect helpers ------------------------------------------------------------

void VlySimpleBullet::OnEnable() {
    if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) {
        // The direction is read once, so the rotation must be set before the bullet is switched
        // on. Unrotated with _Speed 10, the velocity is (0, 10), and later turns do not change it.
        Vec3 up = transform()->up();
        body->SetVelocity({up.x * _Speed, up.y * _Speed});
    }
}

void VlyAutoDespawnParticle::OnEnable() { StartRoutine(CheckAlive()); }

Routine VlyAutoDespawnParticle::CheckAlive() {
    for (;;) {
        // Waiting before the first check gives the effect time to start. Checking once a second
        // also means the object can outlast its particles by up to a second.
        co_await Wait(1);
        ParticleSystem* particles = GetComponent<ParticleSystem>();
        // An object without a particle system is destroyed at the first check too.
        if (!particles || !particles->IsAlive(true)) {
            engine::Destroy(object());
            co_return;
        }
    }
}

void VlyExplosion::OnAnimationFinish() { engine::Destroy(object()); }

void VlyNonKinematic2D::OnCreate() {
    _Transform = transform();
    if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) body->SetKinematic(true);
    // The work is finished at creation, so the component switches itself off, with or without a
    // body.
    SetEnabled(false);
}
