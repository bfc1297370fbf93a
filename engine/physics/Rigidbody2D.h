#pragma once
// A 2D body that moves its object's transform at every physics step. Dynamic bodies take gravity
// (Physics2D gravity x gravityScale), forces, impulses and drag; kinematic bodies move by their
// velocity alone (or by MovePosition); static bodies stay put. There is no collision response.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"

#include <cstdint>

namespace engine {

enum class RigidbodyType2D : uint8_t { Dynamic, Kinematic, Static };
template <> struct EnumNames<RigidbodyType2D> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Dynamic", "Kinematic", "Static"};
        return n;
    }
};

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    // What the physics step reads of a body goes through setters, which keep the step's own copy
    // in step with the component: the step does not read the component for it.
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    Vec2 velocity() const { return velocity_; } // units per second
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const { return angularVelocity_; } // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float mass() const { return mass_; }
    void SetMass(float mass);
    // false: no motion, and its colliders take no part in contacts or queries
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // Read only while the body turns or takes a torque.
    float angularDrag = 0.05f;
    float inertia = 0;           // 0: taken from the attached colliders' shapes and the mass
    bool freezeRotation = false;

    Rigidbody2D();
    ~Rigidbody2D() override;

    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    // Force: applied over the next step. Impulse: changes the velocity at once (by impulse / mass).
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Torque in the same way; the angular velocity changes by torque / inertia (radians, shown in degrees).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Places the body there at the next step instead of moving it by its velocity.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    Vec2 position() const;
    void SetPosition(Vec2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // The inertia in use: the field when set, else from the attached colliders.
    float EffectiveInertia() const;
    // Enabled, active and simulated.
    bool IsSimulating() const { return simulated_ && isActiveAndEnabled(); }
    // Enabled on an active object, as the physics world keeps it.
    bool IsRegistered() const { return index_ >= 0; }

    // One integration step; the physics step calls this for every enabled body.
    void Integrate(float dt, Vec2 gravity);

    bool WantsUpdate() const override { return false; }
    void OnEnable() final;
    void OnDisable() final;
    static constexpr bool HANDLES_NO_CONTACTS = true;
    void OnContactEnter(Collider*) final {}
    void OnContactStay(Collider*) final {}
    void OnContactExit(Collider*) final {}

private:
    friend class PhysicsWorld;
    // Copies what the step reads into the physics world's record of this body.
    void Publish();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float drag_ = 0;
    float mass_ = 1;
    Vec2 force_;
    float torque_ = 0;
    Vec2 movePosition_;
    float moveRotation_ = 0;
    int32_t index_ = -1;
    int32_t slot_ = -1; // its record in the physics world, for its whole life
};

} // namespace engine
