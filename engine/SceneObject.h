#pragma once
// An object of a scene: a name, a tag, a layer, an active flag, a transform and components.
#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;
class Scene;
class Pool;
class World;
struct MethodArg;

class SceneObject : public Object {
public:
    // Creates an object in the active scene (active, at the origin).
    static SceneObject* Create(const std::string& name = "SceneObject");
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Its place in the world's list of objects, the order in which a walk of the whole world
    // meets objects; it changes when an object goes.
    int worldOrder() const { return worldSlot_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    bool IsDestroyed() const { return destroyed_; }
    bool IsDestroyPending() const { return destroyPending_; }

    template <typename T> T* AddComponent();
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> bool HasComponent() const { return GetComponent<T>() != nullptr; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The contact hooks any of its components (the transform aside) handles, and those components
    // in order: contact delivery looks at them alone, not at every component of the object.
    uint8_t handledContacts() const { return contactEvents_; }
    const std::vector<Component*>& ContactHandlers() const { return contactHandlers_; }
    // Adds a component already constructed (used by the registry's factories); null adds nothing.
    Component* AddComponentInstance(std::unique_ptr<Component> component, const TypeInfo* type);

    // Whether a tween was ever made for it or one of its components: a put-away copy that never
    // had one is not looked up among the live tweens.
    bool MayOwnTweens() const { return mayOwnTweens_; }
    void MarkTweened() { mayOwnTweens_ = true; }

    // Calls the named registered method on every component of this object that has it.
    // Returns whether any component had it.
    bool CallOnComponents(const std::string& method, const MethodArg& arg);
    bool CallOnComponents(const std::string& method);
    // Calls a hook of the engine's own (Component::OnSpawned) on every component of this object
    // whose type overrides it.
    void SendToComponents(void (Component::*hook)());
    // The same on this object and every descendant.
    bool CallInTree(const std::string& method, const MethodArg& arg);

    // Finds an active object by path from a root ("a/b/c"); the first segment names a root object.
    static SceneObject* Find(const std::string& path);
    static SceneObject* FindByTag(const std::string& tag);
    static std::vector<SceneObject*> FindAllByTag(const std::string& tag);

private:
    friend class World;
    friend class Transform;
    friend class PhysicsWorld; // asks for the memory of the fields its step reads ahead
    friend class Pool;         // a copy knows its pool and its place there
    friend class Component;    // notes the components that have work when the object goes off
    explicit SceneObject(std::string name);

    void ActivateHierarchy();   // runs OnCreate and OnEnable down the tree where newly active
    void DeactivateHierarchy(); // runs OnDisable and stops routines down the tree
    void RefreshActiveInHierarchy();
    // The component's place among the first 64 may be given when known (-1 looks it up).
    void CreateAndEnable(Component* c, World& world, int place = -1);
    // The component at place i as a T, or null (a destroyed one is not read as a T).
    template <typename T> T* CastAt(size_t i) const;
    // The component has been enabled or started a routine: switching the object off visits it.
    void NoteOffWork(const Component* c, int place = -1);
    // The component was enabled or disabled: switching the object on visits it while it is enabled
    // or not yet created.
    void NoteWakeWork(const Component* c, int place = -1);
    // The place of a component among the first 64, or -1; a place given is checked, not searched.
    int PlaceOf(const Component* c, int place = -1) const;

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    int worldSlot_ = -1;
    Scene* scene_ = nullptr; // meaningful on root objects
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // The class id of each component, in the same order: a lookup by type reads this short list
    // and touches only the component it returns, not every component it passes.
    std::vector<uint32_t> classIds_;
    uint8_t contactEvents_ = 0;
    // The frame hooks and messages (FrameHook bits) of the components it was given, transforms aside,
    // still there or not.
    uint8_t frameHooks_ = 0;
    std::vector<Component*> contactHandlers_;
    // Components that may have something to undo when the object is switched off (enabled, or
    // hosting routines), a bit by their place in components_; those past the 64th are always
    // visited. Set whenever a component gains such work, all set whenever the list is reordered.
    uint64_t offWork_ = ~uint64_t{0};
    // Components that have something to do when the object is switched on (enabled, or not yet
    // created), a bit by their place as above: a copy's switched-off hit shapes are not read when it
    // comes out of the pool. All set whenever the list is reordered.
    uint64_t wakeWork_ = ~uint64_t{0};
    bool mayOwnTweens_ = false;
    // The pool that made it, and its record there (set and cleared by the pool alone).
    Pool* pool_ = nullptr;
    uint32_t poolSlot_ = 0;
};

} // namespace engine

#include "engine/Transform.h"

namespace engine {

template <typename T> T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AddComponentInstance(MakeComponent<T>(), nullptr));
}

template <typename T> T* SceneObject::CastAt(size_t i) const {
    if constexpr (std::is_base_of_v<T, Component>) {
        Component* c = components_[i].get();
        return c->destroyed_ ? nullptr : c;
    } else {
        // The class id alone rules most components out: neither the component nor its place in
        // the list is read for them.
        std::ptrdiff_t offset = component_cast::KnownOffsetOf<T>(classIds_[i]);
        if (offset == component_cast::NOT_A_T) return nullptr;
        Component* c = components_[i].get();
        if (offset == component_cast::NOT_ASKED) offset = component_cast::Learn<T>(c);
        if (offset == component_cast::NOT_A_T || c->destroyed_) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

template <typename T> T* SceneObject::GetComponent() const {
    for (size_t i = 0; i < classIds_.size(); ++i)
        if (T* t = CastAt<T>(i)) return t;
    return nullptr;
}

template <typename T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (size_t i = 0; i < classIds_.size(); ++i)
        if (T* t = CastAt<T>(i)) out.push_back(t);
    return out;
}

template <typename T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children())
        if (auto* t = child->object()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->Children()) {
        auto sub = child->object()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <typename T> T* SceneObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->object()->GetComponent<T>()) return c;
    return nullptr;
}

template <typename T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return object_->GetComponentInParent<T>(); }

} // namespace engine
