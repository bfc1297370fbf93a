#pragma once
// Position, rotation about z (degrees, counter-clockwise) and scale, in a tree of ordered children.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/StaticReset.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

class Transform : public Component {
public:
    enum class Space { Self, World };

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        Touch();
    }
    Vec3 localEulerAngles() const { return {0, 0, localRotation_}; }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(e.z); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }

    // The common cases (no parent, or a parent that is a root without turn or scale, as a pool
    // or a wave) are worked out here; the sums are the very ones the general path makes for them.
    Vec3 position() const {
        if (!parent_) return localPosition_;
        if (parent_->IsPlainRoot()) return parent_->localPosition_ + localPosition_;
        return parent_->TransformPoint(localPosition_);
    }
    void SetPosition(Vec3 world) {
        if (!parent_) localPosition_ = world;
        else if (parent_->IsPlainRoot()) localPosition_ = world - parent_->localPosition_;
        else localPosition_ = parent_->InverseTransformPoint(world);
        Touch();
    }
    float rotation() const {
        if (!parent_) return localRotation_;
        if (!parent_->parent_) return parent_->localRotation_ + localRotation_;
        return parent_->rotation() + localRotation_;
    }
    void SetRotation(float worldDegrees);
    Vec3 eulerAngles() const { return {0, 0, rotation()}; }
    void SetEulerAngles(Vec3 e) { SetRotation(e.z); }
    Vec3 lossyScale() const { return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_; }
    Vec3 up() const {
        float degrees = rotation();
        return degrees == 0 ? Vec3::Up() : TurnedUp(degrees);
    }
    Vec3 right() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    // Past the end means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Finds a descendant by relative path ("a/b"), active or not.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;
    // Path from the root, names joined by '/'.
    std::string Path() const;

    bool WantsUpdate() const override { return false; }

    // When its position, rotation, scale or parent last changed, on a clock that only runs forward:
    // a world shape built from a chain of transforms holds while none of them changed after it.
    uint64_t changedAt() const { return changedAt_; }
    static uint64_t ChangeClock() { return changeClock_; }
    // Where the fields above lie in a transform at that address, for asking for their memory ahead
    // from an address that may no longer hold a live transform (nothing is read through it).
    static const void* HotFieldsAt(const void* transform);

protected:
    // After the parent or the place among the siblings changed.
    virtual void OnHierarchyChanged() {}

private:
    friend class SceneObject;
    friend class World;
    friend class PhysicsWorld; // its step reads these fields, and moves a root along its velocity
    void AdoptFrom(Transform& old); // a RectTransform taking the place of a plain one
    // Read as bits, as the busiest paths ask them of every shot: 1 has one form, and nought two.
    bool Unturned() const {
        uint32_t r;
        std::memcpy(&r, &localRotation_, sizeof r);
        return (r << 1) == 0;
    }
    bool UnscaledInPlane() const {
        uint64_t xy;
        std::memcpy(&xy, &localScale_.x, sizeof xy);
        return xy == 0x3f8000003f800000ull;
    }
    bool Unscaled() const {
        uint32_t z;
        std::memcpy(&z, &localScale_.z, sizeof z);
        return UnscaledInPlane() && z == 0x3f800000u;
    }
    bool IsPlainRoot() const { return !parent_ && Unturned() && Unscaled(); }
    static Vec3 TurnedUp(float degrees);

    std::vector<Transform*> children_;
    // What finding the world place reads, on one cache line of its own: a transform starts on a
    // line, and these fields start on the next one.
    alignas(64) Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    uint64_t changedAt_ = 0;
    // Back to 0 only with a restart, which destroys every object first.
    static inline uint64_t changeClock_ = 0;
    static inline StaticReset statics_{changeClock_};
    void Touch() { changedAt_ = ++changeClock_; }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline const void* Transform::HotFieldsAt(const void* transform) {
    return static_cast<const char*>(transform) + offsetof(Transform, localPosition_);
}
#pragma GCC diagnostic pop

} // namespace engine
