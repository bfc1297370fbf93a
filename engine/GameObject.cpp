/*
 * Holds an object's components together and carries activation down the tree of transforms. An
 * object is active in the hierarchy when its own flag and its parent's hierarchy state are both
 * on; changes run through the components first, then the children. A component awakes once, before
 * its first enable, and is handed to the world for tracking once enabled. Hooks may alter the tree
 * in mid-walk, so the walks that call them go over copies.
 */
#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) { return World::Instance().CreateObject(name); }

Scene* GameObject::scene() const {
    // The root's scene answers for the whole tree, so the object must already have its transform.
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* c : transform_->Children()) c->gameObject()->SetLayerRecursively(layer);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component* c = component.get();
    c->gameObject_ = this;
    // The owner and type are set before Awake can run below; without a given type, the registry is
    // asked by the component's dynamic type.
    c->type_ = type ? type : Registry::Of(typeid(*c));
    if (auto* t = dynamic_cast<Transform*>(c)) {
        // A transform of a richer kind (a UI rect) takes the place of the plain one.
        if (transform_) {
            // The old transform must hand over its state first, since the assignment in the loop
            // destroys it.
            t->AdoptFrom(*transform_);
            for (auto& existing : components_)
                if (existing.get() == transform_) { existing = std::move(component); break; }
        } else {
            components_.insert(components_.begin(), std::move(component));
        }
        transform_ = t;
        return c;
    }
    components_.push_back(std::move(component));
    if (uint8_t events = c->handledContacts()) {
        // The mask joins the contact bits of the components added here, beside the list of those
        // that handle contacts.
        contactEvents_ |= events;
        contactHandlers_.push_back(c);
    }
    // On an inactive object the component waits until ActivateHierarchy reaches it.
    if (activeInHierarchy_) AwakeAndEnable(c);
    return c;
}

void GameObject::AwakeAndEnable(Component* c) {
    if (!c->awoken_) {
        // Set before the call, so a hook that leads back here does not run Awake twice.
        c->awoken_ = true;
        c->Awake();
    }
    // Tested after Awake, which may have disabled or destroyed the component or deactivated the
    // object.
    if (c->enabled_ && !c->enableCalled_ && activeInHierarchy_ && !c->destroyed_) {
        c->enableCalled_ = true;
        c->OnEnable();
        // OnEnable may deactivate the object, which clears the flag; tracking the component then
        // would undo that.
        if (c->enableCalled_) World::Instance().Track(c);
    }
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->parent();
    // Under an inactive parent only the flag changes, and the parent's next activation acts on it.
    bool parentActive = !p || p->gameObject()->activeInHierarchy();
    if (active && parentActive) ActivateHierarchy();
    else if (!active && activeInHierarchy_) DeactivateHierarchy();
}

void GameObject::ActivateHierarchy() {
    if (activeInHierarchy_ || !activeSelf_ || destroyed_) return;
    // Set before the hooks run, because AwakeAndEnable tests it.
    activeInHierarchy_ = true;
    // Hooks may add or remove components and children: walk copies and re-check as we go.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // A hook has deactivated the object, so the rest must not be enabled.
        if (!activeInHierarchy_) return;
        if (!c->destroyed_) AwakeAndEnable(c);
    }
    std::vector<Ref<GameObject>> children;
    for (Transform* t : transform_->Children()) children.emplace_back(t->gameObject());
    for (auto& child : children) {
        if (!activeInHierarchy_) return;
        // Skips children that an earlier hook destroyed or moved to another parent.
        if (child && child->transform()->parent() == transform_) child->ActivateHierarchy();
    }
}

void GameObject::DeactivateHierarchy() {
    if (!activeInHierarchy_) return;
    activeInHierarchy_ = false;
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->enableCalled_) {
            // Cleared before OnDisable, so a nested deactivation cannot call it a second time.
            // Components that were not enabled get no OnDisable, but their routines stop too.
            c->enableCalled_ = false;
            World::Instance().Untrack(c);
            c->OnDisable();
        }
        c->StopAllRoutines();
    }
    std::vector<Ref<GameObject>> children;
    for (Transform* t : transform_->Children()) children.emplace_back(t->gameObject());
    for (auto& child : children)
        if (child && child->activeInHierarchy_) child->DeactivateHierarchy();
}

// Brings the state in line with the present parent, and does nothing when it already agrees.
void GameObject::RefreshActiveInHierarchy() {
    Transform* p = transform_->parent();
    bool shouldBeActive = activeSelf_ && (!p || p->gameObject()->activeInHierarchy());
    if (shouldBeActive && !activeInHierarchy_) ActivateHierarchy();
    else if (!shouldBeActive && activeInHierarchy_) DeactivateHierarchy();
}

bool GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    bool any = false;
    // Each reference is tested before its call, as an earlier call may destroy a later component.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c && c->CallMethod(method, arg)) any = true;
    return any;
}

bool GameObject::SendMessage(const std::string& method) { return SendMessage(method, MethodArg{}); }

bool GameObject::BroadcastMessage(const std::string& method, const MethodArg& arg) {
    bool any = SendMessage(method, arg);
    // Copied after this object has handled the message, so children it added by then are reached
    // too.
    std::vector<Ref<GameObject>> children;
    for (Transform* t : transform_->Children()) children.emplace_back(t->gameObject());
    for (auto& child : children)
        if (child && child->BroadcastMessage(method, arg)) any = true;
    return any;
}

GameObject* GameObject::Find(const std::string& path) { return World::Instance().FindByPath(path, false); }

GameObject* GameObject::FindWithTag(const std::string& tag) {
    // A linear search in the world's order; inactive objects are passed over.
    for (auto& o : World::Instance().Objects())
        if (!o->IsDestroyed() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& o : World::Instance().Objects())
        if (!o->IsDestroyed() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

} // namespace engine
