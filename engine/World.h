#pragma once
// Owns every object, runs the frame, and keeps the lists the frame walks: components to start,
// to update, to destroy, and delayed calls.
#include "engine/EngineContext.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<SceneObject*> RootObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class SceneLoader;
    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<Transform*> roots_;
};

// Points in the frame where engine systems (input, physics, animation, drawing) run.
enum class FramePhase { Input, Physics, Animation, Render, EndOfFrame };

class World {
public:
    static World& Instance();
    // Whether the world of this engine context was made yet.
    static bool Exists();

    SceneObject* CreateObject(const std::string& name, Transform* parent = nullptr, bool active = true);
    // Destroys at the end of this frame, or after a delay of game time.
    void Destroy(Object* object, float delay = 0);
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);
    void KeepAcrossScenes(SceneObject* object);
    // Whether anything waits to be destroyed at the end of the frame (an object marked by Destroy
    // is until then).
    bool DestroysPending() const { return !destroyQueue_.empty(); }

    Scene& ActiveScene() { return *activeScene_; }
    Scene& PersistentScene() { return *persistentScene_; }
    std::vector<Transform*>& RootsOf(const SceneObject* object);
    void Reparent(Transform* child, Transform* newParent);
    // Replaces the active scene: every object not kept across scenes is destroyed at once.
    Scene& BeginScene(const std::string& name);

    template <typename T> T* FindComponent(bool includeInactive = false) const;
    template <typename T> std::vector<T*> FindComponents(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
    // The components of one class (ClassId) on the objects of this world, active or not, until
    // they are destroyed; transforms aside, in no particular order. A search for a few kinds goes
    // through these instead of every object.
    const std::vector<Component*>& ComponentsOfClass(uint32_t classId) const;
    // One past the highest class id of a component in this world so far.
    uint32_t ClassCount() const { return static_cast<uint32_t>(byClass_.size()); }
    // Grows with every object of this world destroyed: a count kept of some objects holds while it
    // stands still.
    uint64_t DestroyedObjects() const { return destroyedObjects_; }
    SceneObject* FindRoot(const std::string& name, bool includeInactive) const;
    // An object by path from a root ("Canvas/Panel/Button"), in the active or the kept scene.
    SceneObject* FindByPath(const std::string& path, bool includeInactive) const;

    // Delayed calls to members of components (Component::CallLater); a repeat rate of 0 or less
    // calls once. Cancelling without a method cancels every call of the target.
    void CallLater(Component* target, const MemberCall& method, float delay, float repeatRate);
    void CancelCalls(const Component* target, const MemberCall* method);
    bool IsCallPending(const Component* target, const MemberCall& method) const;

    // Engine systems hook into the frame here; they run in the order added within a phase.
    void AddSystem(FramePhase phase, std::string name, std::function<void()> step);
    void RemoveSystem(const std::string& name);

    // One frame: time, scene activation, input, starts, physics, updates, routines, delayed calls,
    // animation, late updates, drawing, end-of-frame routines, destruction.
    void Step();
    // Destroys everything, scenes included (tests and shutdown).
    void Reset();

    // Raised at the end of every frame, after destruction (the preferences store commits here).
    Event<> frameEnded;

    // Bookkeeping called by SceneObject and Component.
    void Track(Component* c);   // active and enabled: update and, once, start
    void Untrack(Component* c);
    void JoinClass(Component* c); // on an object (but a transform)
    void LeaveClass(Component* c);
    // Active, enabled renderers in the order they were enabled (entries may be null: skip them).
    const std::vector<Component*>& Renderers() const { return drawList_; }
    // Calls Draw on every active renderer into the list (the render phase does this).
    void DrawAll(DrawList& list);

private:
    template <typename T> friend class EngineState;
    World();
    void RunStarts();
    template <bool LATE> void RunUpdates();
    void RunDelayedCalls();
    void RunSystems(FramePhase phase);
    void ProcessDestroys();
    void CloseDrawHoles();
    void DestroyNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void Forget(SceneObject* object);

    struct System { FramePhase phase; std::string name; std::function<void()> step; };
    struct DelayedCall { Ref<Component> target; MemberCall method; double time; float rate; bool cancelled = false; };
    struct DelayedDestroy { std::shared_ptr<HandleBlock> block; double time; };

    std::vector<std::unique_ptr<SceneObject>> objects_;
    int nextSceneHandle_ = 1; // before the scenes, which the constructor numbers from it
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<std::unique_ptr<Scene>> retiredScenes_;
    std::vector<std::unique_ptr<SceneObject>> retiredObjects_;
    std::vector<std::unique_ptr<Component>> retiredComponents_;

    // The active, enabled components whose type has an Update, and those with a LateUpdate, each
    // in the order they were enabled (null entries are holes, closed by the next pass).
    std::vector<Component*> updateList_;
    std::vector<Component*> lateList_;
    std::vector<Component*> drawList_;
    // Beside drawList_: a number each renderer keeps while it stays enabled, rising in the list's
    // order, by which the draw list finds its items where they stood in the last frame.
    std::vector<uint32_t> drawSources_;
    uint32_t nextDrawSource_ = 1;
    size_t drawHoles_ = 0;
    std::vector<std::vector<Component*>> byClass_;
    // By class id: what WantsUpdate and WantsDraw answered for the class (TRACK_* bits), asked at
    // the first Track of one of its components: a class answers them once and for all, and a
    // pooled copy switched on again is not asked again.
    static constexpr uint8_t TRACK_ASKED = 1, TRACK_UPDATE = 2, TRACK_DRAW = 4;
    std::vector<uint8_t> trackWants_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<std::shared_ptr<HandleBlock>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<System> systems_;
    uint64_t destroyedObjects_ = 0;
    bool inStep_ = false;
};

template <typename T> T* World::FindComponent(bool includeInactive) const {
    for (auto& o : objects_) {
        if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (auto* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T> std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
        if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
        for (T* c : o->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

// Shorthands the game code reads naturally.
inline void Destroy(Object* object, float delay = 0) { World::Instance().Destroy(object, delay); }
inline void KeepAcrossScenes(SceneObject* object) { World::Instance().KeepAcrossScenes(object); }
template <typename T> T* FindComponent(bool includeInactive = false) {
    return World::Instance().FindComponent<T>(includeInactive);
}
template <typename T> std::vector<T*> FindComponents(bool includeInactive = false) {
    return World::Instance().FindComponents<T>(includeInactive);
}

} // namespace engine
