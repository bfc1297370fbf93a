#pragma once
// Singleton bases: a class derives from one with itself as the argument and is reached through
// the static Instance(). They differ in how an absent instance is found or made and in whether a
// made one survives scene changes. "Absent" means never set or destroyed (Ref reads empty), and
// "find" looks for an active object carrying the type, skipping objects about to be destroyed.
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/StaticReset.h"
#include "engine/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace singleton_detail {

// The type's name with its namespaces ("Localization::LocalizationManager").
template <typename T> std::string FullTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
}

// The type's name alone ("LocalizationManager").
template <typename T> std::string ShortTypeName() {
    std::string full = FullTypeName<T>();
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

// The names of the objects singletons are made on: "(singleton)" + the full type name for a
// scene singleton, "[" + the type name + "]" for the others.
template <typename T> std::string SceneObjectName() { return fmt::format("(singleton){}", FullTypeName<T>()); }
template <typename T> std::string KeptObjectName() { return fmt::format("[{}]", ShortTypeName<T>()); }

template <typename T> std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (T* c : engine::FindComponents<T>())
        if (!c->object()->IsDestroyPending()) found.push_back(c);
    return found;
}

template <typename T> T* FindFirst() {
    auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

template <typename T> T* CreateOn(const std::string& objectName, bool persistent) {
    engine::SceneObject* go = engine::SceneObject::Create(objectName);
    if (persistent) engine::KeepAcrossScenes(go);
    return go->template AddComponent<T>();
}

// The first live instance in the scene, else a new one on an object of that name; kept in slot.
template <typename T> T* FindOrCreate(engine::Ref<T>& slot, const std::string& objectName, bool persistent) {
    T* current = FindFirst<T>();
    if (!current) current = CreateOn<T>(objectName, persistent);
    slot = current;
    return current;
}

// A static field of a class template is made only where it is named: the singletons name their
// reset list wherever they fill their slot, so it exists whenever the slot is used.
inline void Registered(const engine::StaticReset&) {}

} // namespace singleton_detail

// A manager kept across scenes claims its static slot when it is created. When an earlier copy is
// still alive (a scene holding the manager was entered again), the newcomer removes its own object
// instead of running beside it, so music, ad set-up and subscriptions are never doubled. Returns
// whether this copy is the one that stays.
template <typename T> bool ClaimPersistentInstance(T* self, engine::Ref<T>& slot) {
    T* current = slot.Get();
    if (current && current != self && !current->object()->IsDestroyPending()) {
        engine::Log::Info("{}: a copy already runs; removing the new one on '{}'", singleton_detail::ShortTypeName<T>(),
                          self->object()->name());
        engine::Destroy(self->object());
        return false;
    }
    slot = self;
    engine::KeepAcrossScenes(self->object());
    return true;
}

// Scene singleton: an instance whose object is switched off is replaced by another active one, or by
// a new object "(singleton)" + type name. Never made persistent.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        singleton_detail::Registered(statics_);
        T* current = _instance.Get();
        if (!current || current->object()->IsDestroyPending() || !current->object()->activeInHierarchy()) {
            // Find yields active objects only, so the first found is the first active one.
            current = singleton_detail::FindOrCreate(_instance, singleton_detail::SceneObjectName<T>(), false);
        }
        return current;
    }
    // The cached instance, without finding or creating (may be null).
    static T* Existing() { return _instance.Get(); }

protected:
    static inline engine::Ref<T> _instance;
    static inline engine::StaticReset statics_{_instance};
};

// Play-scene singleton: like Singleton but without the activity test, so an instance on a
// switched-off object stays cached.
template <typename T>
class SingletonGame : public engine::Component {
public:
    static T* Instance() {
        singleton_detail::Registered(statics_);
        T* current = _instance.Get();
        if (!current) current = singleton_detail::FindOrCreate(_instance, singleton_detail::SceneObjectName<T>(), false);
        return current;
    }
    static T* Existing() { return _instance.Get(); }

protected:
    static inline engine::Ref<T> _instance;
    static inline engine::StaticReset statics_{_instance};
};

// Persistent singleton: found in the scene, or created as "[" + type name + "]" that survives scene
// changes. A found instance is not made persistent: it lives as long as its scene.
template <typename T>
class TSingleton : public engine::Component {
public:
    static T* Instance() {
        singleton_detail::Registered(statics_);
        T* current = _instance.Get();
        if (!current) current = singleton_detail::FindOrCreate(_instance, singleton_detail::KeptObjectName<T>(), true);
        return current;
    }
    static T* Existing() { return _instance.Get(); }

protected:
    static inline engine::Ref<T> _instance;
    static inline engine::StaticReset statics_{_instance};
};

namespace LumoraAPI {

// Found or created as "[" + type name + "]" (not persistent); a second copy removes itself and its
// object when it is created.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        singleton_detail::Registered(statics_);
        T* current = _instance.Get();
        if (!current) current = singleton_detail::FindOrCreate(_instance, singleton_detail::KeptObjectName<T>(), false);
        return current;
    }
    static T* Existing() { return _instance.Get(); }

    // The creation hook.
    void OnCreate() override {
        if (Instance() != static_cast<T*>(this)) engine::Destroy(object());
    }

protected:
    static inline engine::Ref<T> _instance;
    static inline engine::StaticReset statics_{_instance};
};

} // namespace LumoraAPI

namespace Localization {

// Found, or created on a new unnamed object that survives scene changes; the creation hook takes
// the slot.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        singleton_detail::Registered(statics_);
        T* current = _instance.Get();
        if (!current) current = singleton_detail::FindOrCreate(_instance, "", true);
        return current;
    }
    static T* Existing() { return _instance.Get(); }

    void OnCreate() override {
        singleton_detail::Registered(statics_);
        _instance = static_cast<T*>(this);
    }

protected:
    static inline engine::Ref<T> _instance;
    static inline engine::StaticReset statics_{_instance};
};

} // namespace Localization
