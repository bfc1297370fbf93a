#pragma once
// A piece of behaviour on a SceneObject. The world calls the life-cycle hooks in this order:
// OnCreate (on the object's first activation), OnEnable, Start (once, before the first Update),
// Update and LateUpdate every frame, OnDisable, OnDestroy.
#include "engine/ComponentMemory.h"
#include "engine/MemberCall.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
class Collider;
class TypeInfo;
class DrawList;
struct MethodArg;

// The trigger hooks a component type overrides, as bits.
struct ContactEvent {
    static constexpr uint8_t ENTER = 1, STAY = 2, EXIT = 4, ALL = ENTER | STAY | EXIT;
    // Not known: the component was not made by MakeComponent, so it is sent everything.
    static constexpr uint8_t UNKNOWN = 8;
};

// The per-frame hooks and engine messages a component type overrides, as bits: the world's update
// passes walk only the components whose type has the hook, and a message goes only to those.
struct FrameHook {
    static constexpr uint8_t UPDATE = 1, LATE_UPDATE = 2;
    static constexpr uint8_t SPAWNED = 4, DESPAWNED = 8, PARTICLE_STOPPED = 16;
    static constexpr uint8_t ALL = UPDATE | LATE_UPDATE | SPAWNED | DESPAWNED | PARTICLE_STOPPED;
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // Components live in runs of memory by size (ComponentMemory.h).
    static void* operator new(std::size_t size) { return component_memory::Take(size, alignof(std::max_align_t)); }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return component_memory::Take(size, static_cast<std::size_t>(align));
    }
    static void operator delete(void* block, std::size_t size) noexcept {
        component_memory::Give(block, size, alignof(std::max_align_t));
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
        component_memory::Give(block, size, static_cast<std::size_t>(align));
    }

    SceneObject* object() const { return object_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    // The registered type (set when the component is added); null for unregistered types.
    const TypeInfo* Type() const { return type_; }
    // A small number for the component's own class, the same for every component of that class
    // (given when it joins an object; 0 before). Lookups by type go by it (ComponentCast.h).
    uint32_t ClassId() const { return classId_; }
    const std::string& TypeName() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Timed routines hosted by this component: run at once up to their first wait, stop when the
    // host object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed and repeating calls to a member of this component, as `CallLater(&Enemy::StartAnim, t)`:
    // checked when compiled. They fire on inactive objects too and end with the component.
    template <typename T> void CallLater(void (T::*method)(), float delay) { ScheduleCall(MemberOfThis(method), delay, -1); }
    template <typename T> void CallRepeating(void (T::*method)(), float delay, float rate) {
        ScheduleCall(MemberOfThis(method), delay, rate);
    }
    void CancelCalls();
    template <typename T> void CancelCalls(void (T::*method)()) { CancelCall(MemberCall(method)); }
    template <typename T> bool IsCallPending(void (T::*method)()) const { return CallPending(MemberCall(method)); }
    // Calls a registered method of this component by name; false when it has no such method.
    bool CallMethod(const std::string& method, const MethodArg& arg);

    // Life-cycle hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Trigger contacts, delivered by the physics step.
    virtual void OnContactEnter(Collider* /*other*/) {}
    virtual void OnContactStay(Collider* /*other*/) {}
    virtual void OnContactExit(Collider* /*other*/) {}

    // Messages of the engine: a pooled copy handed out or put away (after its OnEnable, before its
    // OnDisable), and a particle system set to call back once it stopped, sent to its object.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    virtual void OnParticleSystemStopped() {}
    // Which of the three this component's type overrides (ContactEvent bits): the physics step calls
    // only those, and sends no stays or exits at all while no component handling them was made.
    uint8_t handledContacts() const { return contactEvents_; }
    // Whether a component handling any of these events was ever made.
    static bool ContactHandlersMade(uint8_t events) { return (contactHandlersMade_ & events) != 0; }

    // The frame hooks and engine messages this component's type overrides (FrameHook bits).
    uint8_t frameHooks() const { return frameHooks_; }

    // Whether this component takes part in the per-frame update lists (pure data components opt out).
    virtual bool WantsUpdate() const { return true; }
    // Renderers draw in the render phase (see DrawList.h).
    virtual bool WantsDraw() const { return false; }
    virtual void Draw(DrawList& /*list*/) {}

private:
    // The member, if this component is a T; empty otherwise (ScheduleCall says so in the log).
    template <typename T> MemberCall MemberOfThis(void (T::*method)()) {
        return dynamic_cast<T*>(this) ? MemberCall(method) : MemberCall();
    }
    void ScheduleCall(const MemberCall& call, float delay, float rate);
    // The number of a class, handed out in the order classes are first met.
    static uint32_t ClassIdOf(const std::type_info& type);
    void CancelCall(const MemberCall& call);
    bool CallPending(const MemberCall& call) const;

    friend class SceneObject;
    friend class World;
    friend class PhysicsWorld; // asks ahead for the fields a delivery reads
    template <typename T> friend std::unique_ptr<T> MakeComponent();
    SceneObject* object_ = nullptr;
    Transform* transform_ = nullptr; // its object's, kept here by the object: one read, not two
    const TypeInfo* type_ = nullptr;
    uint32_t classId_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    int updateSlot_ = -1;       // index in the world's update list while enabled and active
    int drawSlot_ = -1;         // index in the world's draw list while enabled and active
    int classSlot_ = -1;        // index in the world's list of the components of its class
    // Made with the first routine it hosts: most components host none, and the fields of a
    // component's own class then start within the first bytes the update pass asks for.
    std::unique_ptr<std::vector<std::weak_ptr<RoutineState>>> routines_;
    uint8_t contactEvents_ = ContactEvent::ALL | ContactEvent::UNKNOWN;
    uint8_t frameHooks_ = FrameHook::ALL; // all of them for a component not made by MakeComponent
    int lateSlot_ = -1;         // index in the world's late-update list while enabled and active
    static inline uint8_t contactHandlersMade_ = 0;
    static inline StaticReset statics_{contactHandlersMade_};
};

// The contact hooks T overrides, read from its declarations: a hook T (or a base between it and
// Component) declares counts as handled. A hook that cannot be told apart (not public, overloaded)
// counts as handled too. Types whose hooks are final no-ops say so with
// `static constexpr bool HANDLES_NO_CONTACTS = true`.
template <typename T> constexpr uint8_t ContactEventsOf() {
    if constexpr (requires { T::HANDLES_NO_CONTACTS; }) {
        return T::HANDLES_NO_CONTACTS ? 0 : ContactEvent::ALL;
    } else {
        using Default = void (Component::*)(Collider*);
        uint8_t events = 0;
        if constexpr (requires { &T::OnContactEnter; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnContactEnter), Default>) events |= ContactEvent::ENTER;
        } else {
            events |= ContactEvent::ENTER;
        }
        if constexpr (requires { &T::OnContactStay; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnContactStay), Default>) events |= ContactEvent::STAY;
        } else {
            events |= ContactEvent::STAY;
        }
        if constexpr (requires { &T::OnContactExit; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnContactExit), Default>) events |= ContactEvent::EXIT;
        } else {
            events |= ContactEvent::EXIT;
        }
        return events;
    }
}

// The frame hooks and messages T overrides, read from its declarations as the contact hooks are:
// a hook that cannot be told apart counts as overridden.
template <typename T> constexpr uint8_t FrameHooksOf() {
    using Default = void (Component::*)();
    uint8_t hooks = 0;
#define NR_FRAME_HOOK(HOOK, BIT)                                                                        \
    if constexpr (!requires { &T::HOOK; }) hooks |= BIT;                                               \
    else if constexpr (!std::is_same_v<decltype(&T::HOOK), Default>) hooks |= BIT;
    NR_FRAME_HOOK(Update, FrameHook::UPDATE)
    NR_FRAME_HOOK(LateUpdate, FrameHook::LATE_UPDATE)
    NR_FRAME_HOOK(OnSpawned, FrameHook::SPAWNED)
    NR_FRAME_HOOK(OnDespawned, FrameHook::DESPAWNED)
    NR_FRAME_HOOK(OnParticleSystemStopped, FrameHook::PARTICLE_STOPPED)
#undef NR_FRAME_HOOK
    return hooks;
}

// Every component is made here (AddComponent<T>, the registry's factories): it learns which
// contact and frame hooks its type handles.
template <typename T> std::unique_ptr<T> MakeComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>();
    constexpr uint8_t events = ContactEventsOf<T>();
    static_cast<Component*>(c.get())->contactEvents_ = events;
    static_cast<Component*>(c.get())->frameHooks_ = FrameHooksOf<T>();
    Component::contactHandlersMade_ |= events;
    return c;
}

} // namespace engine
