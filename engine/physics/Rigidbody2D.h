#pragma once
// A 2D body that moves its object's transform at every physics step. Dynamic bodies take gravity
// (Physics2D gravity x gravityScale), forces, impulses and drag; kinematic bodies move by their
// velocity alone (or by MovePosition); static bodies stay put. There is no collision response.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"

#include <cstdint>

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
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
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    Vec2 velocity;               // units per second
    float angularVelocity = 0;   // degrees per second, counter-clockwise
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float mass = 1;
    float inertia = 0;           // 0: taken from the attached colliders' shapes and the mass
    bool simulated = true;       // false: no motion, and its colliders take no part in contacts or queries
    bool freezeRotation = false;

    Rigidbody2D();
    ~Rigidbody2D() override;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) { bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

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
    bool IsSimulating() const { return simulated && isActiveAndEnabled(); }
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
    Vec2 force_;
    float torque_ = 0;
    Vec2 movePosition_;
    float moveRotation_ = 0;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    int32_t index_ = -1;
};

} // namespace engine
