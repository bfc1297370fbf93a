#include "engine/SceneObject.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(const std::string& name) { return World::Instance().CreateObject(name); }

Scene* SceneObject::scene() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->object()->scene_;
}

void SceneObject::SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    // The physics step keeps its own copy of its colliders' layers.
    for (auto& c : components_)
        if (auto* collider = ComponentCast<Collider>(c.get())) collider->Republish();
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : transform_->Children()) c->object()->SetLayerRecursively(layer);
}

Component* SceneObject::AddComponentInstance(std::unique_ptr<Component> component, const TypeInfo* type) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->object_ = this;
    c->transform_ = transform_;
    c->type_ = type ? type : Registry::Of(typeid(*c));
    c->classId_ = Component::ClassIdOf(typeid(*c));
    if (auto* t = ComponentCast<Transform>(c)) {
        // A transform of a richer kind (a UI rect) takes the place of the plain one.
        offWork_ = ~uint64_t{0};
        wakeWork_ = ~uint64_t{0};
        if (transform_) {
            t->AdoptFrom(*transform_);
            for (size_t i = 0; i < components_.size(); ++i)
                if (components_[i].get() == transform_) {
                    components_[i] = std::move(component);
                    classIds_[i] = c->classId_;
                    break;
                }
        } else {
            components_.insert(components_.begin(), std::move(component));
            classIds_.insert(classIds_.begin(), c->classId_);
        }
        transform_ = t;
        // Every component keeps the new transform; the physics step reaches it straight from its lists.
        bool physical = false;
        for (auto& existing : components_) {
            existing->transform_ = t;
            Component* e = existing.get();
            physical = physical || ComponentCast<Collider>(e) || ComponentCast<Rigidbody2D>(e);
        }
        if (physical) PhysicsWorld::Instance().TransformReplaced(this);
        return c;
    }
    components_.push_back(std::move(component));
    classIds_.push_back(c->classId_);
    frameHooks_ |= c->frameHooks();
    World::Instance().JoinClass(c);
    if (uint8_t events = c->handledContacts()) {
        contactEvents_ |= events;
        contactHandlers_.push_back(c);
        PhysicsWorld::Instance().ContactHandlersChanged();
    }
    if (activeInHierarchy_) CreateAndEnable(c, World::Instance());
    return c;
}

void SceneObject::CreateAndEnable(Component* c, World& world, int place) {
    if (!c->created_) {
        c->created_ = true;
        c->OnCreate();
    }
    if (c->enabled_ && !c->enableCalled_ && activeInHierarchy_ && !c->destroyed_) {
        c->enableCalled_ = true;
        NoteOffWork(c, place);
        c->OnEnable();
        if (c->enableCalled_) world.Track(c);
    }
}

int SceneObject::PlaceOf(const Component* c, int place) const {
    // A place given still holds unless a hook added or removed components since it was read.
    if (place >= 0 && static_cast<size_t>(place) < components_.size() && components_[place].get() == c)
        return place < 64 ? place : -1;
    size_t n = std::min<size_t>(components_.size(), 64);
    for (size_t i = 0; i < n; ++i)
        if (components_[i].get() == c) return static_cast<int>(i);
    return -1;
}

void SceneObject::NoteOffWork(const Component* c, int place) {
    if (int i = PlaceOf(c, place); i >= 0) offWork_ |= uint64_t{1} << i;
}

void SceneObject::NoteWakeWork(const Component* c, int place) {
    const int i = PlaceOf(c, place);
    if (i < 0) return;
    const uint64_t bit = uint64_t{1} << i;
    if (c->enabled_ || !c->created_) wakeWork_ |= bit;
    else wakeWork_ &= ~bit;
}

namespace {
// The components whose bits are set, and every one past the 64th, into `few` or, when there are
// more, into `many`; `out` is where they went. With askAhead each one's memory is asked for as it
// is listed. With `places`, each listed one's place among the first 64 goes there too while they
// fit in `few`.
template <size_t FEW>
__attribute__((always_inline)) inline size_t ListMarked(const std::vector<std::unique_ptr<Component>>& components, uint64_t bits, Component* (&few)[FEW],
                  std::vector<Component*>& many, Component**& out, bool askAhead, uint8_t* places = nullptr) {
    const size_t count = components.size();
    out = few;
    if (count > FEW) {
        many.resize(count);
        out = many.data();
    }
    size_t n = 0;
    if (count > FEW) places = nullptr;
    auto list = [&](size_t i) {
        Component* c = components[i].get();
        if (askAhead) __builtin_prefetch(c);
        if (places) places[n] = static_cast<uint8_t>(i);
        out[n++] = c;
    };
    // The set bits alone are visited, in order.
    const size_t low = std::min<size_t>(count, 64);
    for (uint64_t marked = low == 64 ? bits : bits & ((uint64_t{1} << low) - 1); marked != 0; marked &= marked - 1)
        list(static_cast<size_t>(std::countr_zero(marked)));
    for (size_t i = 64; i < count; ++i) list(i);
    return n;
}
} // namespace

void SceneObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->parent();
    bool parentActive = !p || p->object()->activeInHierarchy();
    if (active && parentActive) ActivateHierarchy();
    else if (!active && activeInHierarchy_) DeactivateHierarchy();
}

void SceneObject::ActivateHierarchy() {
    if (activeInHierarchy_ || !activeSelf_ || destroyed_) return;
    activeInHierarchy_ = true;
    // Only the components that are enabled or not yet created have anything to do: a copy's dozen
    // switched-off hit shapes are not even read. Hooks may add or remove components and children:
    // the ones to visit are listed first and checked again as they come.
    Component* few[32];
    uint8_t places[32];
    std::vector<Component*> many;
    Component** comps = few;
    const size_t n = ListMarked(components_, wakeWork_, few, many, comps, false, places);
    const bool placed = comps == few;
    World& world = World::Instance();
    for (size_t i = 0; i < n; ++i) {
        if (!activeInHierarchy_) return;
        Component* c = comps[i];
        if (c->destroyed_) continue;
        const int place = placed ? places[i] : -1;
        CreateAndEnable(c, world, place);
        // Created and switched off: nothing to do at the next switching on either.
        if (!c->enabled_ && c->created_ && !c->destroyed_) NoteWakeWork(c, place);
    }
    // Children switched off stay off: only those switched on are woken, each through a handle, as
    // the hooks of one may destroy another.
    const std::vector<Transform*>& kids = transform_->Children();
    if (std::none_of(kids.begin(), kids.end(), [](const Transform* t) { return t->object()->activeSelf_; })) return;
    std::vector<Ref<SceneObject>> children;
    for (Transform* t : kids)
        if (t->object()->activeSelf_) children.emplace_back(t->object());
    for (auto& child : children) {
        if (!activeInHierarchy_) return;
        if (child && child->transform()->parent() == transform_) child->ActivateHierarchy();
    }
}

void SceneObject::DeactivateHierarchy() {
    if (!activeInHierarchy_) return;
    activeInHierarchy_ = false;
    // Only the components that were enabled or host routines have anything to undo: a put-away
    // bullet's dozen switched-off hit shapes are not even read. Nothing can enable a component or
    // start a routine on it while the object is off, so none has work once the walk is done.
    const uint64_t work = offWork_;
    offWork_ = 0;
    Component* few[32];
    std::vector<Component*> many;
    Component** comps = few;
    // Each visited component is asked for as it is listed, and the children with them, so that
    // their misses overlap instead of coming one after another in the walk.
    __builtin_prefetch(transform_->children_.data());
    const size_t n = ListMarked(components_, work, few, many, comps, true);
    World& world = World::Instance();
    for (size_t i = 0; i < n; ++i) {
        Component* c = comps[i];
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            world.Untrack(c);
            c->OnDisable();
        }
        if (c->routines_) c->StopAllRoutines();
    }
    // The hooks may move or destroy children: read the live list afresh at every step and walk it
    // again until no child under this object is still on (a child moved here meanwhile was
    // switched off as it came). A hook that switched this object on again ends the walk.
    for (bool again = true; again && !activeInHierarchy_;) {
        again = false;
        const std::vector<Transform*>& children = transform_->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            SceneObject* child = children[i]->object();
            if (!child->activeInHierarchy_) continue;
            child->DeactivateHierarchy();
            again = true;
        }
    }
}

void SceneObject::RefreshActiveInHierarchy() {
    Transform* p = transform_->parent();
    bool shouldBeActive = activeSelf_ && (!p || p->object()->activeInHierarchy());
    if (shouldBeActive && !activeInHierarchy_) ActivateHierarchy();
    else if (!shouldBeActive && activeInHierarchy_) DeactivateHierarchy();
}

bool SceneObject::CallOnComponents(const std::string& method, const MethodArg& arg) {
    bool any = false;
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c && c->CallMethod(method, arg)) any = true;
    return any;
}

bool SceneObject::CallOnComponents(const std::string& method) { return CallOnComponents(method, MethodArg{}); }

void SceneObject::SendToComponents(void (Component::*hook)()) {
    uint8_t bit = hook == &Component::OnSpawned                 ? FrameHook::SPAWNED
                  : hook == &Component::OnDespawned             ? FrameHook::DESPAWNED
                  : hook == &Component::OnParticleSystemStopped ? FrameHook::PARTICLE_STOPPED
                                                                : FrameHook::ALL;
    bool known = bit != FrameHook::ALL;
    // Most objects have no component that takes the message: their components are not even read.
    // (Transforms take none of these.)
    if (known && !(frameHooks_ & bit)) return;
    // A hook may destroy components of the object, or the object itself.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_)
        if (!known || (c->frameHooks() & bit)) comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (Component* c = ref.Get(); c && !c->destroyed_) (c->*hook)();
}

bool SceneObject::CallInTree(const std::string& method, const MethodArg& arg) {
    bool any = CallOnComponents(method, arg);
    std::vector<Ref<SceneObject>> children;
    for (Transform* t : transform_->Children()) children.emplace_back(t->object());
    for (auto& child : children)
        if (child && child->CallInTree(method, arg)) any = true;
    return any;
}

SceneObject* SceneObject::Find(const std::string& path) { return World::Instance().FindByPath(path, false); }

SceneObject* SceneObject::FindByTag(const std::string& tag) {
    for (auto& o : World::Instance().Objects())
        if (!o->IsDestroyed() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindAllByTag(const std::string& tag) {
    std::vector<SceneObject*> out;
    for (auto& o : World::Instance().Objects())
        if (!o->IsDestroyed() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

} // namespace engine
