/*
 * Switches components on and off and hosts their routines and delayed calls, leaving the
 * scheduling to RoutineScheduler and World. In SetEnabled, enableCalled_ pairs each OnEnable with
 * one OnDisable, and hooks run only for a created component on an active object. Routines are
 * remembered through weak references, so the list does not keep finished ones alive and
 * StopAllRoutines can still reach the running ones.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

Component::~Component() = default;

uint32_t Component::ClassIdOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> ids;
    // The size is read before the insertion, so the first class gets 1 and the next 2; 0 stays
    // free for a component without a class number.
    auto [it, added] = ids.try_emplace(type, static_cast<uint32_t>(ids.size() + 1));
    return it->second;
}

const std::string& Component::name() const { return object_->name(); }
const std::string& Component::tag() const { return object_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return object_->CompareTag(tag); }

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return type_ ? type_->name : unknown;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value || destroyed_) return;
    enabled_ = value;
    if (object_) object_->NoteWakeWork(this);
    // The new value is already stored here, even when no hook may run yet.
    if (!object_ || !object_->activeInHierarchy() || !created_) return;
    if (value && !enableCalled_) {
        // Set before the hook, so that a SetEnabled(false) made inside OnEnable still reaches
        // OnDisable.
        enableCalled_ = true;
        object_->NoteOffWork(this);
        OnEnable();
        // OnEnable may have switched the component off again; it must then stay out of the world's
        // lists.
        if (enableCalled_) World::Instance().Track(this);
    } else if (!value && enableCalled_) {
        enableCalled_ = false;
        World::Instance().Untrack(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !object_ || !object_->activeInHierarchy()) {
        // Like a routine started on an inactive object: it never runs.
        return {};
    }
    // Pruning at each start keeps the list from growing when a component starts many short
    // routines.
    if (routines_)
        std::erase_if(*routines_, [](const std::weak_ptr<RoutineState>& w) {
            auto s = w.lock();
            return !s || s->done || s->stopped;
        });
    auto state = RoutineScheduler::Instance().Start(this, std::move(routine));
    if (!state) return {};
    // A routine runs at once up to its first wait, so it may already be over and need no entry.
    if (!state->done && !state->stopped) {
        if (!routines_) routines_ = std::make_unique<std::vector<std::weak_ptr<RoutineState>>>();
        routines_->push_back(state);
        object_->NoteOffWork(this);
    }
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto s = handle.State().lock()) RoutineScheduler::Instance().Stop(s);
}

void Component::StopAllRoutines() {
    if (!routines_ || routines_->empty()) return;
    // The list is moved out first, so a change to routines_ while one is being stopped cannot
    // disturb this loop.
    auto list = std::move(*routines_);
    routines_->clear();
    for (auto& w : list)
        if (auto s = w.lock()) RoutineScheduler::Instance().Stop(s);
}

void Component::ScheduleCall(const MemberCall& call, float delay, float rate) {
    if (!call) {
        Log::Error("a delayed call on {} ({}) names a member of another type", name(), TypeName());
        return;
    }
    World::Instance().CallLater(this, call, delay, rate);
}

void Component::CancelCalls() { World::Instance().CancelCalls(this, nullptr); }
void Component::CancelCall(const MemberCall& call) { World::Instance().CancelCalls(this, &call); }
bool Component::CallPending(const MemberCall& call) const { return World::Instance().IsCallPending(this, call); }

bool Component::CallMethod(const std::string& method, const MethodArg& arg) {
    // Lookup by name needs a registered type, so unregistered components return false here, as
    // destroyed ones do.
    if (!type_ || destroyed_) return false;
    const MethodInfo* m = type_->FindMethod(method);
    if (!m) return false;
    m->call(this, arg);
    return true;
}

} // namespace engine
