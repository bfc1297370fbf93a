#pragma once
// A piece of behaviour on a GameObject. The world calls the life-cycle hooks in this order:
// Awake (on the object's first activation), OnEnable, Start (once, before the first Update),
// Update and LateUpdate every frame, OnDisable, OnDestroy.
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
class TypeInfo;
class DrawList;
struct MethodArg;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The registered type (set when the component is added); null for unregistered types.
    const TypeInfo* Type() const { return type_; }
    const std::string& TypeName() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Timed routines hosted by this component: run at once up to their first wait, stop when the
    // host object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls by registered method name; they fire on inactive objects too.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;
    // Calls a registered method of this component by name; false when it has no such method.
    bool CallMethod(const std::string& method, const MethodArg& arg);

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Trigger contacts, delivered by the physics step.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    // Whether this component takes part in the per-frame update lists (pure data components opt out).
    virtual bool WantsUpdate() const { return true; }
    // Renderers draw in the render phase (see DrawList.h).
    virtual bool WantsDraw() const { return false; }
    virtual void Draw(DrawList& /*list*/) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    int updateSlot_ = -1;       // index in the world's update list while enabled and active
    int drawSlot_ = -1;         // index in the world's draw list while enabled and active
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

} // namespace engine
