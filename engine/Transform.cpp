/*
 * Keeps a tree of transforms and converts between local and world space by walking up the parents.
 * Children are listed by their parent and roots by World, so code that handles sibling order first
 * picks the right list. Setters that change local values call Touch, while SetParent and an actual
 * reorder also report through OnHierarchyChanged.
 */
#include "engine/Transform.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {
namespace {
Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    Vec2 r = v.xy().Rotated(degrees);
    return {r.x, r.y, v.z};
}
} // namespace

// Scales, turns, then offsets, one level at a time up to the root. With scale 2, a turn of 180
// degrees and position (5, 0), the point (1, 0) becomes (2, 0), (-2, 0) and then (3, 0).
Vec3 Transform::TransformPoint(Vec3 p) const {
    Vec3 local = localPosition_ + RotateZ(Vec3::Scale(localScale_, p), localRotation_);
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes the same steps in reverse, starting from the outermost parent. An axis with scale 0
// cannot be undone and gives 0 instead of infinity or NaN.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 d = RotateZ(inParent - localPosition_, -localRotation_);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(d.x, localScale_.x), safeDiv(d.y, localScale_.y), safeDiv(d.z, localScale_.z)};
}

Vec3 Transform::TransformDirection(Vec3 local) const { return RotateZ(local, rotation()); }

void Transform::SetRotation(float worldDegrees) {
    // Under a parent turned by 30 degrees, a world rotation of 90 is stored as 60.
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
    Touch();
}

Vec3 Transform::TurnedUp(float degrees) { return RotateZ(Vec3::Up(), degrees); }
Vec3 Transform::right() const { return RotateZ(Vec3::Right(), rotation()); }

void Transform::Translate(Vec3 delta, Space space) {
    if (space == Space::World) SetPosition(position() + delta);
    else SetPosition(position() + RotateZ(delta, rotation()));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return; // would make a loop
    // Read before the move, because afterwards they would be worked out through the new parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    World::Instance().Reparent(this, newParent);
    Touch();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        // World scale 2 under a parent of scale 4 is stored as 0.5.
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        Touch();
    }
    OnHierarchyChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : World::Instance().RootsOf(object());
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : World::Instance().RootsOf(object());
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    int old = static_cast<int>(it - list.begin());
    list.erase(it);
    // Clamped after the removal, so the end is the shortened list's size: of four siblings, index
    // 9 lands at 3.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    if (index != old) OnHierarchyChanged();
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* t = this;
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty parts are skipped, so "a//b" finds what "a/b" does and an empty path gives this
        // transform.
        if (!part.empty()) {
            const Transform* found = nullptr;
            for (Transform* c : t->children_)
                if (!c->object()->IsDestroyed() && c->object()->name() == part) { found = c; break; }
            t = found;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<Transform*>(t);
}

// Counts a transform as a child of itself, which lets SetParent refuse loops with one call; a null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

std::string Transform::Path() const {
    std::string path = object()->name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->object()->name() + "/" + path;
    return path;
}

void Transform::AdoptFrom(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = old.parent_;
    children_ = std::move(old.children_);
    old.children_.clear();
    for (Transform* c : children_) c->parent_ = this;
    auto& list = parent_ ? parent_->children_ : World::Instance().RootsOf(old.object());
    // Swapping the pointer in place keeps the sibling index. Without it the list would still point
    // at `old`.
    std::replace(list.begin(), list.end(), &old, this);
    old.parent_ = nullptr;
    Touch();
}

} // namespace engine
