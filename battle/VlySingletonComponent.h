#pragma once
// Base of the bullet-pattern family's scene singletons (the pattern clock, the bullet pool, the
// routine runner): found in the scene, or made on a new object named after the type. A second copy
// removes itself at its creation.
#include "core/Singleton.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/StaticReset.h"
#include "engine/World.h"

template <typename T>
class VlySingletonComponent : public engine::Component {
public:
    static T* Instance() {
        singleton_detail::Registered(statics_);
        T* current = _Instance.Get();
        if (current && !current->object()->IsDestroyPending()) return current;
        current = singleton_detail::FindFirst<T>();
        if (!current) current = singleton_detail::CreateOn<T>(singleton_detail::ShortTypeName<T>(), false);
        _Instance = current;
        return current;
    }
    // The instance if there is one, without making it.
    static T* Existing() { return _Instance.Get(); }

    engine::SceneObject* _GameObject() const { return object(); }
    engine::Transform* _Transform() const { return transform(); }

    void OnCreate() override {
        singleton_detail::Registered(statics_);
        T* current = _Instance.Get();
        if (current && current != this && !current->object()->IsDestroyPending()) {
            engine::Destroy(object());
            return;
        }
        _Instance = static_cast<T*>(this);
    }

protected:
    static inline engine::Ref<T> _Instance;
    static inline engine::StaticReset statics_{_Instance};
};
