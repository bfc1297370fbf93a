/*
 * Holds a body's motion state and advances it by one step, turning forces, torques and requested
 * moves into changes of the object's transform. Setters and the force and move calls only change
 * fields and then publish them, so the physics world's own copy follows the component. Forces,
 * torques and move requests gather between steps; Integrate uses them up, moves the transform and
 * publishes again. Enabling and disabling register and unregister the body, while its slot lasts
 * from constructor to destructor.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::Rigidbody2D() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.BumpBodyEpoch();
    slot_ = world.AddBodySlot();
    Publish();
}

Rigidbody2D::~Rigidbody2D() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    // A negative index_ means the body is no longer among the enabled ones, so there is nothing to
    // unregister.
    if (index_ >= 0) world.UnregisterBody(this);
    world.RemoveBodySlot(this);
    world.BumpBodyEpoch();
}

void Rigidbody2D::Publish() { PhysicsWorld::Instance().PublishBody(this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    Publish();
}
void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    Publish();
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    Publish();
}
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    Publish();
}
void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    Publish();
}
void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    Publish();
}
void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    Publish();
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Instance().RegisterBody(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Instance().UnregisterBody(this); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    // An impulse of 6 on mass 2 adds 3 units per second; a mass of zero or less adds nothing.
    if (mode == ForceMode2D::Impulse) velocity_ += force * (mass_ > 0 ? 1 / mass_ : 0);
    else force_ += force;
    Publish();
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic || freezeRotation) return;
    if (mode == ForceMode2D::Impulse) {
        float i = EffectiveInertia();
        if (i > 0) angularVelocity_ += torque / i * RAD2DEG;
    } else {
        torque_ += torque;
    }
    Publish();
}

void Rigidbody2D::MovePosition(Vec2 p) {
    movePosition_ = p;
    hasMovePosition_ = true;
    Publish();
}

void Rigidbody2D::MoveRotation(float degrees) {
    moveRotation_ = degrees;
    hasMoveRotation_ = true;
    Publish();
}

Vec2 Rigidbody2D::position() const { return transform()->position().xy(); }

void Rigidbody2D::SetPosition(Vec2 p) {
    Vec3 now = transform()->position();
    transform()->SetPosition({p.x, p.y, now.z});
}

float Rigidbody2D::rotation() const { return transform()->rotation(); }
void Rigidbody2D::SetRotation(float degrees) { transform()->SetRotation(degrees); }

// The result is mass times the area-weighted mean of spread plus squared distance: a lone circle
// of radius 1 centred on a body of mass 2 gives 2 * 0.5 = 1.
float Rigidbody2D::EffectiveInertia() const {
    if (inertia > 0) return inertia;
    // Unit density over the attached shapes, scaled to the mass: each shape's own spread plus its
    // distance from the body's position, weighted by area.
    Vec2 origin = position();
    float areaSum = 0, weighted = 0;
    ShapeBuffer buffer;
    for (Collider* c : object()->GetComponentsInChildren<Collider>(false)) {
        // Colliders below a child object may belong to another body, and those don't count here.
        if (c->attachedRigidbody() != this || !c->isActiveAndEnabled()) continue;
        buffer.Clear();
        WorldShape s;
        if (!c->ComputeWorldShape(buffer, s)) continue;
        float area, spread;
        Vec2 centre;
        if (s.circle) {
            area = PI * s.radius * s.radius;
            spread = 0.5f * s.radius * s.radius;
            centre = s.centre;
        } else {
            // Other shapes count as their world bounding box, so the result varies with the body's
            // turn.
            float w = s.maxX - s.minX, h = s.maxY - s.minY;
            area = w * h;
            spread = (w * w + h * h) / 12.0f;
            centre = {(s.minX + s.maxX) * 0.5f, (s.minY + s.maxY) * 0.5f};
        }
        area = std::max(area, 1e-6f);
        areaSum += area;
        weighted += area * (spread + (centre - origin).SqrLength());
    }
    // Without usable shapes the inertia equals the mass.
    float perMass = areaSum > 0 ? weighted / areaSum : 1.0f;
    return std::max(mass_, 1e-6f) * std::max(perMass, 1e-6f);
}

void Rigidbody2D::Integrate(float dt, Vec2 gravity) {
    if (bodyType_ == RigidbodyType2D::Static) {
        // Pending requests are dropped, so they can't take effect if the body later stops being
        // static.
        force_ = {};
        torque_ = 0;
        hasMovePosition_ = hasMoveRotation_ = false;
        Publish();
        return;
    }
    if (bodyType_ == RigidbodyType2D::Dynamic) {
        float invMass = mass_ > 0 ? 1 / mass_ : 0;
        // Velocity changes before position: from rest, gravity -9.81 and dt 0.02 give -0.1962,
        // which already moves the body this step.
        velocity_ += (gravity * gravityScale_ + force_ * invMass) * dt;
        if (torque_ != 0 && !freezeRotation) {
            float i = EffectiveInertia();
            if (i > 0) angularVelocity_ += torque_ / i * dt * RAD2DEG;
        }
        // Dividing keeps the factor above zero however large the drag: dt 0.02 and drag 5 give 1 /
        // 1.1.
        if (drag_ > 0) velocity_ *= 1.0f / (1.0f + dt * drag_);
        if (angularDrag > 0) angularVelocity_ *= 1.0f / (1.0f + dt * angularDrag);
    }
    force_ = {};
    torque_ = 0;
    if (freezeRotation) angularVelocity_ = 0;

    Transform* t = transform();
    if (hasMovePosition_ || velocity_.x != 0 || velocity_.y != 0) {
        Vec3 now = t->position();
        // A requested position replaces this step's velocity move, but the velocity itself is kept
        // for later steps.
        Vec2 next = hasMovePosition_ ? movePosition_ : now.xy() + velocity_ * dt;
        t->SetPosition({next.x, next.y, now.z});
        hasMovePosition_ = false;
    }
    if (hasMoveRotation_) {
        // A requested turn applies even with freezeRotation set, which only zeroes the angular
        // velocity.
        t->SetRotation(moveRotation_);
        hasMoveRotation_ = false;
    } else if (angularVelocity_ != 0) {
        t->SetRotation(t->rotation() + angularVelocity_ * dt);
    }
    Publish();
}

} // namespace engine
