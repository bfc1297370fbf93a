#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return type_ ? type_->name : unknown;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value || destroyed_) return;
    enabled_ = value;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (value && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
        if (enableCalled_) World::Instance().Track(this);
    } else if (!value && enableCalled_) {
        enableCalled_ = false;
        World::Instance().Untrack(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
        // Like a routine started on an inactive object: it never runs.
        return {};
    }
    std::erase_if(routines_, [](const std::weak_ptr<RoutineState>& w) {
        auto s = w.lock();
        return !s || s->done || s->stopped;
    });
    auto state = RoutineScheduler::Instance().Start(this, std::move(routine));
    if (!state) return {};
    if (!state->done && !state->stopped) routines_.push_back(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto s = handle.State().lock()) RoutineScheduler::Instance().Stop(s);
}

void Component::StopAllRoutines() {
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& w : list)
        if (auto s = w.lock()) RoutineScheduler::Instance().Stop(s);
}

void Component::Invoke(const std::string& method, float delay) { World::Instance().Invoke(this, method, delay, -1); }

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    World::Instance().Invoke(this, method, delay, rate);
}

void Component::CancelInvoke() { World::Instance().CancelInvoke(this, nullptr); }
void Component::CancelInvoke(const std::string& method) { World::Instance().CancelInvoke(this, &method); }
bool Component::IsInvoking(const std::string& method) const { return World::Instance().IsInvoking(this, method); }

bool Component::CallMethod(const std::string& method, const MethodArg& arg) {
    if (!type_ || destroyed_) return false;
    const MethodInfo* m = type_->FindMethod(method);
    if (!m) return false;
    m->call(this, arg);
    return true;
}

} // namespace engine
