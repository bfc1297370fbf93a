#pragma once
// A popup reached through its static Instance(): the copy that is up, else an active one found in
// the loaded scenes, else a new copy from the popup manager's first template that carries T. A
// copy being destroyed (at the end of its hide) counts as gone, so the next show starts afresh.
#include "core/BasePopup.h"
#include "core/PopupManager.h"
#include "core/Singleton.h"

namespace LumoraAPI {

template <typename T>
class SingletonPopup : public BasePopup {
public:
    static T* Instance() {
        singleton_detail::Registered(statics_);
        T* current = _instance.Get();
        if (!current || current->object()->IsDestroyPending()) {
            current = singleton_detail::FindFirst<T>();
            if (!current) current = PopupManager::Instance()->template CheckInstancePopupPrebab<T>();
            _instance = current;
        }
        return current;
    }
    // The copy kept, without finding or making one (may be null or on its way out).
    static T* Existing() {
        T* current = _instance.Get();
        return current && !current->object()->IsDestroyPending() ? current : nullptr;
    }

    void OnCreate() override {
        singleton_detail::Registered(statics_);
        if (!Existing()) _instance = static_cast<T*>(this);
        BasePopup::OnCreate();
    }

protected:
    static inline engine::Ref<T> _instance;
    static inline engine::StaticReset statics_{_instance};
};

} // namespace LumoraAPI
