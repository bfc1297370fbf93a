#pragma once
// The one host of every popup: a persistent object (the template "PopupManager") with the popups'
// canvas, the dim panel and the parent new popups are made under, the list of popup templates and
// the stack of shown popups. Popups and the stack survive scene changes with it.
#include "core/BasePopup.h"

#include "engine/FieldCodec.h"
#include "engine/SceneObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/StaticReset.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace LumoraAPI {

class PopupManager : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "PopupManager";
    // Where a popup is looked for when no listed template carries it: "Popups/" + type name.
    static constexpr const char* POPUP_FOLDER = "Popups/";

    engine::Ref<engine::Canvas> canvas;
    int defaultSortingOrder = 0;
    bool usingDefaultTransparent = true;
    // Popup templates, searched in order for the first that carries the popup type asked for.
    std::vector<engine::TemplateRef> prefabs;
    engine::Ref<engine::SceneObject> transparent;
    engine::Ref<engine::Transform> mTransparentTrans;
    std::shared_ptr<PopupStack> popupStacks = std::make_shared<PopupStack>();
    engine::Ref<engine::Transform> parent;
    // A second dim panel that screens switch on and off themselves.
    engine::Ref<engine::SceneObject> menuTransparentPanel;
    // The back key (Escape) steps back through the popups while the scene has no back button of its
    // own (a scene's back button, or a play scene's hub, handles the popups itself).
    bool handleBackKey = true;

    static inline engine::Ref<PopupManager> mInstance;
    static inline engine::StaticReset statics_{mInstance};

    // The manager: the running one, else one found in the scene, else a new one from the template
    // (kept across scenes, named "[PopupManager]").
    static PopupManager* Instance();
    // The running or a found manager; creates nothing.
    static PopupManager* Preload();
    // A new copy of the popup of type T under the manager's parent.
    template <typename T> static T* CreateNewInstance() { return Instance()->template CheckInstancePopupPrebab<T>(); }
    template <typename T> T* CheckInstancePopupPrebab();
    // Whether the template's root object carries a component of type T (or of a type derived from it).
    template <typename T> static bool IsOfType(const engine::Template* tmpl);
    // Loads a template, makes a persistent copy named "[" + name + "]" and returns its T.
    template <typename T> static T* LoadResource(const std::string& name);

    // The dim panel follows the top popup: just below it when shown, behind the popup beneath when
    // it hides (or off when none is left).
    void ChangeTransparentOrder(engine::Transform* topPopupTransform, bool active);
    // One step of the back button: hides the top popup; false when no popup was open.
    bool SequenceHidePopup();
    // The same for calls by name (buttons, scenario steps).
    void BackStep() { SequenceHidePopup(); }
    void SetSortingOrder(int order);
    void ResetOrder();

    // The popup parent's children that count for the dim panel: not being destroyed, and not a
    // popup copy that was made but never shown.
    int LiveChildCount() const;

    void OnCreate() override;
    void Update() override;

private:
    static bool TemplateCarries(const engine::Json& node, const engine::TypeInfo* type, int depth);
    static engine::SceneObject* MakeFromTemplates(const std::vector<engine::TemplateRef>& list, const engine::TypeInfo* type,
                                                 engine::Transform* under);
    static bool SceneHasBackButton();
};

template <typename T> bool PopupManager::IsOfType(const engine::Template* tmpl) {
    const engine::TypeInfo* type = engine::Registry::Of(typeid(T));
    return tmpl && type && TemplateCarries(tmpl->root, type, 0);
}

template <typename T> T* PopupManager::CheckInstancePopupPrebab() {
    const engine::TypeInfo* type = engine::Registry::Of(typeid(T));
    engine::Transform* under = parent ? parent.Get() : transform();
    engine::SceneObject* go = type ? MakeFromTemplates(prefabs, type, under) : nullptr;
    if (T* popup = go ? go->GetComponent<T>() : nullptr) return popup;
    if (go) engine::Destroy(go);
    // A popup with no template still works, shown and hidden at once and without its looks.
    std::string name = type ? type->name : std::string(typeid(T).name());
    engine::Log::ErrorOnce("PopupManager: no popup template carries " + name + "; using a bare popup");
    engine::SceneObject* bare = engine::World::Instance().CreateObject(name, under, true);
    return bare->AddComponent<T>();
}

template <typename T> T* PopupManager::LoadResource(const std::string& name) {
    engine::SceneObject* go = engine::InstantiateTemplate(name);
    if (!go) return nullptr;
    go->SetName("[" + name + "]");
    engine::KeepAcrossScenes(go);
    T* found = go->GetComponent<T>();
    if (!found) engine::Log::Error("the template '{}' has no {} component", name, typeid(T).name());
    return found;
}

} // namespace LumoraAPI
