/*
 * Owns the objects, sorts their roots into an active and a persistent scene, and runs the frame.
 * Components are entered into lists by update, late update, draw and class, and each remembers its
 * slot there, so leaving a list needs no search. Step fixes the order of a frame: input, starts,
 * physics, updates, routines and delayed calls, animation, late updates, rendering, and last the
 * queued destroys. What is destroyed during a step leaves the lists at once, but its memory is
 * held until the step is over, because hooks further up the stack may still be using it.
 */
#include "engine/World.h"

#include "engine/ClosingPass.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Routine.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(t->object());
    return out;
}

namespace {
EngineState<World> world;
}

World& World::Instance() { return world.get(); }
bool World::Exists() { return world.built(); }

World::World()
    : activeScene_(std::make_unique<Scene>("Untitled", nextSceneHandle_++)),
      persistentScene_(std::make_unique<Scene>("Persistent", nextSceneHandle_++)) {}

SceneObject* World::CreateObject(const std::string& name, Transform* parent, bool active) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(name));
    SceneObject* go = owned.get();
    go->activeSelf_ = active;
    // The index the object is about to get in objects_; Forget finds it again by this number.
    go->worldSlot_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(owned));
    go->AddComponentInstance(std::make_unique<Transform>(), nullptr);
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else {
        // A root carries its scene. A child is given none, and RootsOf falls back to the active
        // scene for an object without one.
        go->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(go->transform_);
    }
    // Runs once the parent link is in place, since being active in the hierarchy depends on the
    // ancestors too.
    go->RefreshActiveInHierarchy();
    return go;
}

std::vector<Transform*>& World::RootsOf(const SceneObject* object) {
    Scene* s = object->scene_ ? object->scene_ : activeScene_.get();
    return s->roots_;
}

// Moves a transform between children lists and scene roots, putting it last in its new place. The
// local position, rotation and scale are left as they are, so keeping the world place is up to the
// caller.
void World::Reparent(Transform* child, Transform* newParent) {
    PhysicsWorld::Instance().Reparented();
    SceneObject* go = child->object();
    child->Touch();
    if (child->parent_) {
        std::erase(child->parent_->children_, child);
    } else {
        std::erase(RootsOf(go), child);
    }
    if (newParent) {
        child->parent_ = newParent;
        newParent->children_.push_back(child);
        go->scene_ = nullptr;
    } else {
        // parent_ still holds the old parent here, and the scene has to be read before it is
        // cleared: a child let go by a parent in the persistent scene becomes a root of that
        // scene, not of the active one.
        Scene* scene = child->parent_ ? child->parent_->object()->scene() : go->scene_;
        child->parent_ = nullptr;
        go->scene_ = scene ? scene : activeScene_.get();
        go->scene_->roots_.push_back(child);
    }
    go->RefreshActiveInHierarchy();
}

// The active scene is searched before the persistent one, so on equal names its object wins;
// within a scene the earlier root does.
SceneObject* World::FindRoot(const std::string& name, bool includeInactive) const {
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
        for (Transform* t : scene->roots_) {
            SceneObject* go = t->object();
            if (go->name() == name && !go->IsDestroyed() && (includeInactive || go->activeInHierarchy())) return go;
        }
    return nullptr;
}

SceneObject* World::FindByPath(const std::string& path, bool includeInactive) const {
    std::string p = !path.empty() && path[0] == '/' ? path.substr(1) : path;
    // For "/A/B/C" p is "A/B/C", the root name "A" and the rest "B/C". Without a slash the
    // position is npos, and substr then takes the whole name.
    size_t slash = p.find('/');
    std::string rootName = p.substr(0, slash);
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
        for (Transform* t : scene->roots_) {
            SceneObject* root = t->object();
            if (root->name() != rootName || root->IsDestroyed()) continue;
            // A root of the right name that lacks the rest of the path does not end the search;
            // the next root of that name is tried.
            Transform* found = slash == std::string::npos ? t : t->Find(p.substr(slash + 1));
            if (found && (includeInactive || found->object()->activeInHierarchy())) return found->object();
        }
    return nullptr;
}

void World::KeepAcrossScenes(SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    // The whole tree moves, not just the object given: keeping a child keeps its root and
    // everything under it.
    Transform* root = object->transform()->root();
    SceneObject* rootObject = root->object();
    if (rootObject->scene_ == persistentScene_.get()) return;
    // RootsOf goes by scene_, so the root must leave the old list before scene_ is changed.
    std::erase(RootsOf(rootObject), root);
    rootObject->scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(root);
}

// Ends the active scene and opens an empty one, leaving the persistent scene alone. New roots go
// to the new scene as soon as this returns.
Scene& World::BeginScene(const std::string& name) {
    // A copy, since DestroyNow erases from the scene's own list. The references then show which
    // roots were already destroyed by another root's OnDestroy.
    auto roots = activeScene_->roots_;
    std::vector<Ref<SceneObject>> doomed;
    for (Transform* t : roots) doomed.emplace_back(t->object());
    for (auto& r : doomed)
        if (r) DestroyNow(r.Get());
    activeScene_->loaded_ = false;
    // The old scene is kept until the end of a step, so pointers to it that are held during this
    // frame stay valid.
    retiredScenes_.push_back(std::move(activeScene_));
    activeScene_ = std::make_unique<Scene>(name, nextSceneHandle_++);
    return *activeScene_;
}

// Queues the object for the end of the frame, or notes a due time: a delay of 2 at time 10 falls
// due at 12. Handles are stored instead of pointers, so an object that goes earlier by another way
// is simply skipped.
void World::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        delayedDestroys_.push_back({object->Handle(), Time::timeAsDouble() + delay});
        return;
    }
    if (auto* go = dynamic_cast<SceneObject*>(object)) {
        // A second request for an object in the queue is dropped here.
        if (go->destroyPending_ || go->destroyed_) return;
        go->destroyPending_ = true;
    } else if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Warn("a transform cannot be destroyed on its own ({})", t->object()->name());
        return;
    }
    destroyQueue_.push_back(object->Handle());
}

void World::DestroyImmediate(SceneObject* object) {
    if (object) DestroyNow(object);
}

void World::DestroyImmediate(Component* component) {
    if (component) DestroyComponentNow(component);
}

// Destroys an object and everything below it at once. The hierarchy is deactivated first, while
// its components still count as alive; then OnDestroy runs for the object's own components before
// those of its children.
void World::DestroyNow(SceneObject* go) {
    if (go->destroyed_) return;
    if (go->activeInHierarchy_) go->DeactivateHierarchy();
    go->destroyed_ = true;
    go->MarkEnding();
    for (auto& c : go->components_) c->MarkEnding();
    std::vector<SceneObject*> children;
    // Each child erases itself from this transform's list as it is destroyed, so the loop below
    // needs a list of its own.
    for (Transform* t : go->transform_->Children()) children.push_back(t->object());
    for (auto& c : go->components_) {
        c->StopAllRoutines();
        // A component that was not created gets no OnDestroy. The flag is set before the hook, so
        // a destroy of the same component from inside it returns early.
        if (c->created_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
        c->destroyed_ = true;
    }
    for (SceneObject* child : children) DestroyNow(child);
    // Detach from the tree, then let go of the memory.
    Transform* t = go->transform_;
    if (t->parent_) std::erase(t->parent_->children_, t);
    else std::erase(RootsOf(go), t);
    t->parent_ = nullptr;
    t->children_.clear();
    Forget(go);
}

void World::Forget(SceneObject* go) {
    // The slot is checked against the object itself, so an object no longer in the list is left
    // alone.
    int slot = go->worldSlot_;
    if (slot < 0 || slot >= static_cast<int>(objects_.size()) || objects_[slot].get() != go) return;
    ++destroyedObjects_;
    for (auto& c : go->components_) {
        Untrack(c.get());
        LeaveClass(c.get());
        c->ReleaseHandle();
    }
    go->ReleaseHandle();
    std::unique_ptr<SceneObject> owned = std::move(objects_[slot]);
    // The last object fills the gap: of five objects, removing slot 1 moves the one from slot 4
    // there and corrects its worldSlot_. For the last slot itself this is skipped, because the
    // pointer there has just been moved out and is null.
    if (slot != static_cast<int>(objects_.size()) - 1) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->worldSlot_ = slot;
    }
    objects_.pop_back();
    if (inStep_) {
        // A hook further up the stack may still hold this object: free it once the frame is over.
        retiredObjects_.push_back(std::move(owned));
    }
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    SceneObject* go = c->object_;
    if (c->enableCalled_) {
        // The flag is cleared and the component taken off the lists before the hook runs, so
        // OnDisable already sees it as disabled.
        c->enableCalled_ = false;
        Untrack(c);
        c->OnDisable();
    }
    c->StopAllRoutines();
    c->destroyed_ = true;
    c->MarkEnding();
    if (c->created_) c->OnDestroy();
    // Does nothing for slots that are already -1; it matters if one of the hooks above had the
    // component listed again.
    Untrack(c);
    LeaveClass(c);
    c->ReleaseHandle();
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != go->components_.end()) {
        // Moving the pointer out leaves an empty one to erase, so the component outlives this call
        // during a step. Outside a step the erase below frees it, and from there on c serves only
        // as a value to compare.
        if (inStep_) retiredComponents_.push_back(std::move(*it));
        // classIds_ runs parallel to components_ and must lose the same index. It goes first,
        // while the iterator is still valid.
        go->classIds_.erase(go->classIds_.begin() + (it - go->components_.begin()));
        go->components_.erase(it);
        go->offWork_ = ~uint64_t{0};
        go->wakeWork_ = ~uint64_t{0};
        if (std::erase(go->contactHandlers_, c) > 0) {
            PhysicsWorld::Instance().ContactHandlersChanged();
            go->contactEvents_ = 0;
            // Built anew from the handlers that remain: a bit of the removed one cannot just be
            // cleared, as another handler may have set it too.
            for (const Component* rest : go->contactHandlers_) go->contactEvents_ |= rest->handledContacts();
        }
    }
}

void World::ProcessDestroys() {
    double now = Time::timeAsDouble();
    for (auto& d : delayedDestroys_) {
        // The small margin lets a call due at 12 go through when rounding leaves the clock a hair
        // below 12.
        if (d.block && d.block->object && now + 1e-7 >= d.time) {
            Object* o = d.block->object;
            // An empty block marks the entry as spent for the erase below. Destroy with no delay
            // adds to destroyQueue_ alone, so the list being walked here does not change.
            d.block.reset();
            Destroy(o, 0);
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.block || !d.block->object; });
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        // Moved out because the hooks may queue more destroys, which would otherwise grow the list
        // under the loop.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& block : queue) {
            // The object may have gone since it was queued, for example along with its parent.
            if (!block->object) continue;
            if (auto* go = dynamic_cast<SceneObject*>(block->object)) DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(block->object)) DestroyComponentNow(c);
        }
    }
}

void World::JoinClass(Component* c) {
    uint32_t id = c->classId_;
    if (id >= byClass_.size()) byClass_.resize(id + 1);
    c->classSlot_ = static_cast<int>(byClass_[id].size());
    byClass_[id].push_back(c);
}

void World::LeaveClass(Component* c) {
    int slot = c->classSlot_;
    if (slot < 0) return;
    std::vector<Component*>& members = byClass_[c->classId_];
    // The last member takes the free place, so the order within a class is not kept. When c is the
    // last member it is written over itself, which is why its slot is set to -1 at the end.
    members[slot] = members.back();
    members[slot]->classSlot_ = slot;
    members.pop_back();
    c->classSlot_ = -1;
}

// A class that no component has joined gives a shared empty list. The reference leads into
// byClass_, so it should not be kept across the joining of a new class, which may move the lists,
// nor walked while members leave.
const std::vector<Component*>& World::ComponentsOfClass(uint32_t classId) const {
    static const std::vector<Component*> none;
    return classId < byClass_.size() ? byClass_[classId] : none;
}

// Enters a component in the lists its hooks call for. The slot tests make a repeated call harmless
// for a component that is already listed.
void World::Track(Component* c) {
    // What the class answers, asked once for it (a component of no class yet is asked each time).
    const uint32_t id = c->classId_;
    // TRACK_ASKED tells "asked, and wants nothing" from "not asked yet". Because one answer serves
    // the whole class, WantsUpdate and WantsDraw must not differ between its instances;
    // frameHooks_ is read from each component.
    uint8_t wants = id < trackWants_.size() ? trackWants_[id] : 0;
    if (!(wants & TRACK_ASKED)) [[unlikely]] {
        wants = static_cast<uint8_t>(TRACK_ASKED | (c->WantsUpdate() ? TRACK_UPDATE : 0) | (c->WantsDraw() ? TRACK_DRAW : 0));
        if (id > 0) {
            if (id >= trackWants_.size()) trackWants_.resize(id + 1, 0);
            trackWants_[id] = wants;
        }
    }
    if (wants & TRACK_UPDATE) {
        const uint8_t hooks = c->frameHooks_;
        if ((hooks & FrameHook::UPDATE) && c->updateSlot_ < 0) {
            c->updateSlot_ = static_cast<int>(updateList_.size());
            updateList_.push_back(c);
        }
        if ((hooks & FrameHook::LATE_UPDATE) && c->lateSlot_ < 0) {
            c->lateSlot_ = static_cast<int>(lateList_.size());
            lateList_.push_back(c);
        }
    }
    if ((wants & TRACK_DRAW) && c->drawSlot_ < 0) {
        c->drawSlot_ = static_cast<int>(drawList_.size());
        drawList_.push_back(c);
        // drawSources_ runs parallel to drawList_. A component that is listed again gets a new
        // number.
        drawSources_.push_back(nextDrawSource_++);
    }
    // May queue a component twice if it is tracked again before its Start; RunStarts sorts that
    // out through started_.
    if (!c->started_) startQueue_.emplace_back(c);
}

// Leaves holes instead of erasing, since a pass may be walking these lists when a hook disables a
// component. Erasing would shift the entries and make their stored slots wrong.
void World::Untrack(Component* c) {
    if (c->updateSlot_ >= 0) {
        updateList_[c->updateSlot_] = nullptr;
        c->updateSlot_ = -1;
    }
    if (c->lateSlot_ >= 0) {
        lateList_[c->lateSlot_] = nullptr;
        c->lateSlot_ = -1;
    }
    if (c->drawSlot_ >= 0) {
        drawList_[c->drawSlot_] = nullptr;
        c->drawSlot_ = -1;
        ++drawHoles_;
    }
}

void World::DrawAll(DrawList& list) {
    // The length is taken before the walk, so a component listed while drawing waits for the next
    // draw. The list is read by index because such an addition may move it.
    size_t count = drawList_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = drawList_[i]) {
            list.BeginSource(drawSources_[i]);
            c->Draw(list);
        }
    // The walk above steps over holes; closing them walks the whole list, so it waits until they
    // are an eighth of it.
    if (drawHoles_ * 8 > drawList_.size()) CloseDrawHoles();
}

// Packs the list in place and keeps its order: w does not pass r, so no entry is overwritten
// before it is read. A list of A, hole, B becomes A, B, with B now at slot 1. Sources move with
// their components, so their numbers stay the same.
void World::CloseDrawHoles() {
    size_t w = 0;
    for (size_t r = 0; r < drawList_.size(); ++r)
        if (Component* c = drawList_[r]) {
            c->drawSlot_ = static_cast<int>(w);
            drawSources_[w] = drawSources_[r];
            drawList_[w++] = c;
        }
    drawList_.resize(w);
    drawSources_.resize(w);
    drawHoles_ = 0;
}

void World::RunStarts() {
    // Starts may enable more components; those start in the same pass.
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            // A component disabled before its turn is dropped here; as it has not started, the
            // next Track queues it again.
            if (!c || c->started_ || !c->enableCalled_ || !c->isActiveAndEnabled()) continue;
            // Set before the hook, so tracking the component from inside its own Start does not
            // queue it once more.
            c->started_ = true;
            c->Start();
        }
    }
}

// One body for both passes, chosen at compile time. The first function stores a component's new
// slot when closing a hole moves it; without it Untrack would null another component's entry.
template <bool LATE> void World::RunUpdates() {
    // The first 128 bytes of a component hold what the pass and the busiest hooks read of it (the
    // bullets keep their hot fields first).
    VisitClosingHoles<128, 8>(
        LATE ? lateList_ : updateList_,
        [](Component* c, int at) { (LATE ? c->lateSlot_ : c->updateSlot_) = at; },
        [](Component* c) {
            // A component enabled after this frame's RunStarts waits until the next frame, so its
            // Start comes before its first update.
            if (!c->started_) return;
            if constexpr (LATE) c->LateUpdate();
            else c->Update();
        },
        // Most updates read or move their object's place.
        [](const Component* c) { __builtin_prefetch(Transform::HotFieldsAt(c->transform_)); });
}

void World::CallLater(Component* target, const MemberCall& method, float delay, float repeatRate) {
    // A negative delay counts as none. Even then the method is not called here but in
    // RunDelayedCalls; a rate of 0 or less means a single call.
    delayedCalls_.push_back({Ref<Component>(target), method, Time::timeAsDouble() + std::max(0.0f, delay), repeatRate});
}

void World::CancelCalls(const Component* target, const MemberCall* method) {
    // Entries are marked and not erased, because a delayed call may cancel others while
    // RunDelayedCalls walks the list. Without a method, all calls of the target are cancelled.
    for (auto& e : delayedCalls_) {
        Component* c = e.target.Get();
        if (!c) { e.cancelled = true; continue; }
        if (target && c == target && (!method || e.method == *method)) e.cancelled = true;
    }
}

// A single call already counts as over while its method runs; a repeating one still counts as
// pending.
bool World::IsCallPending(const Component* target, const MemberCall& method) const {
    for (auto& e : delayedCalls_)
        if (!e.cancelled && e.target.Get() == target && e.method == method) return true;
    return false;
}

void World::RunDelayedCalls() {
    double now = Time::timeAsDouble();
    // Calls scheduled by the ones run here lie past this count and wait for the next frame, so a
    // method that schedules itself without delay cannot keep the loop going.
    size_t count = delayedCalls_.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& call = delayedCalls_[i];
        if (call.cancelled || now + 1e-7 < call.time) continue;
        Component* c = call.target.Get();
        // A component on its way out (its OnDestroy ran) gets no more calls.
        if (!c || c->destroyed_) { call.cancelled = true; continue; }
        MemberCall method = call.method; // the call may schedule more and move the list
        // The next time builds on the due time, not on now, so late frames do not shift the
        // rhythm. Due at 10 with a rate of 0.5 and run at 10.7, the call is next due at 10.5 and
        // runs again in the following frame. This comes before the call because the reference may
        // dangle afterwards, and so that a cancel from inside the method holds.
        if (call.rate > 0) call.time += call.rate;
        else call.cancelled = true;
        method(c);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& e) { return e.cancelled; });
}

void World::AddSystem(FramePhase phase, std::string name, std::function<void()> step) {
    // Adding a name again replaces the old system and puts the new one last. Systems of the same
    // phase run in the order of this list.
    RemoveSystem(name);
    systems_.push_back({phase, std::move(name), std::move(step)});
}

void World::RemoveSystem(const std::string& name) {
    std::erase_if(systems_, [&](const System& s) { return s.name == name; });
}

void World::RunSystems(FramePhase phase) {
    // A system may add another (the first collider enabled from an animation clip): call a copy.
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != phase) continue;
        auto step = systems_[i].step;
        step();
    }
}

void World::Step() {
    inStep_ = true;
    Time::BeginFrame();
    // Comes before the starts, so whatever it creates can have its Start and first update in this
    // same frame.
    SceneLoader::Instance().ProcessPending();
    RunSystems(FramePhase::Input);
    RunStarts();
    RunSystems(FramePhase::Physics);
    RunUpdates<false>();
    RoutineScheduler::Instance().Tick();
    RunDelayedCalls();
    RunSystems(FramePhase::Animation);
    RunUpdates<true>();
    RunSystems(FramePhase::Render);
    RoutineScheduler::Instance().TickEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);
    ProcessDestroys();
    // Without a renderer nothing draws, and so nothing closes the holes renderers switched off
    // leave: once they are half the list, they are closed here.
    if (drawHoles_ * 2 > drawList_.size()) CloseDrawHoles();
    // Cleared before the lists below are emptied: should a destructor destroy something more, that
    // is freed directly instead of being added to a list in the middle of its clearing.
    inStep_ = false;
    retiredObjects_.clear();
    retiredComponents_.clear();
    retiredScenes_.clear();
    // Handlers run outside the step, so an object destroyed at once from here is also freed at
    // once.
    frameEnded.Invoke();
}

void World::Reset() {
    bool wasInStep = inStep_;
    // Pretends to be in a step so that objects are set aside instead of freed while hooks of
    // others may still refer to them. The old value is put back afterwards; if a step really is
    // running, its own end frees them.
    inStep_ = true;
    RoutineScheduler::Instance().Clear();
    for (auto* scene : {activeScene_.get(), persistentScene_.get()}) {
        std::vector<Ref<SceneObject>> roots;
        for (Transform* t : scene->roots_) roots.emplace_back(t->object());
        for (auto& r : roots)
            if (r) DestroyNow(r.Get());
    }
    while (!objects_.empty()) DestroyNow(objects_.back().get());
    inStep_ = wasInStep;
    if (!inStep_) {
        retiredObjects_.clear();
        retiredComponents_.clear();
    }
    updateList_.clear();
    lateList_.clear();
    drawList_.clear();
    drawSources_.clear();
    drawHoles_ = 0;
    startQueue_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    delayedCalls_.clear();
    // The persistent scene stays, now empty, and so do the registered systems.
    activeScene_ = std::make_unique<Scene>("Untitled", nextSceneHandle_++);
}

} // namespace engine
