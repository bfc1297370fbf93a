/*
 * Finds or makes the one popup manager, builds popup copies from templates and steps back through
 * the shown ones. Instance tries the running manager, then one in the scene, then the template,
 * then a bare object; OnCreate claims mInstance and fills in canvas and parent when they are
 * empty. New popups go under the shared parent, where ChangeTransparentOrder moves the dim panel
 * among them.
 */
#include "core/PopupManager.h"

#include "core/Singleton.h"

#include "screens/frontend/HomeController.h"
#include "state/ItemManager.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/World.h"

#include <algorithm>
#include <filesystem>

namespace LumoraAPI {

NR_COMPONENT(PopupManager) {
    // The name SequenceHidePopup is bound to BackStep, which drops the bool result.
    type.Field("canvas", &PopupManager::canvas)
        .Field("usingDefaultTransparent", &PopupManager::usingDefaultTransparent)
        .Field("prefabs", &PopupManager::prefabs)
        .Field("transparent", &PopupManager::transparent)
        .Field("parent", &PopupManager::parent)
        .Field("menuTransparentPanel", &PopupManager::menuTransparentPanel)
        .Field("handleBackKey", &PopupManager::handleBackKey)
        .Method("SequenceHidePopup", &PopupManager::BackStep)
        .Method("ResetOrder", &PopupManager::ResetOrder)
        .Method("SetSortingOrder", &PopupManager::SetSortingOrder);
}

PopupManager* PopupManager::Preload() {
    PopupManager* current = mInstance.Get();
    // A manager waiting to be destroyed is passed over and the scene is searched instead.
    if (current && !current->object()->IsDestroyPending()) return current;
    return singleton_detail::FindFirst<PopupManager>();
}

PopupManager* PopupManager::Instance() {
    if (PopupManager* found = Preload()) return found;
    PopupManager* made = LoadResource<PopupManager>(TEMPLATE);
    if (!made) {
        engine::Log::ErrorOnce("the popup manager template is missing; popups open on a bare manager");
        engine::SceneObject* go = engine::SceneObject::Create(std::string("[") + TEMPLATE + "]");
        engine::KeepAcrossScenes(go);
        // A bare manager has no dim panel, so ChangeTransparentOrder returns at its first check,
        // and its own transform becomes the parent of new popups.
        made = go->AddComponent<PopupManager>();
    }
    return made;
}

void PopupManager::OnCreate() {
    // A second manager (a scene holding one entered again) removes itself: the first keeps the
    // open popups and their stack.
    if (!ClaimPersistentInstance(this, mInstance)) return;
    if (transparent) mTransparentTrans = transparent->transform();
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    defaultSortingOrder = canvas ? canvas->sortingOrder : 0;
    if (!parent) parent = transform();
}

// True when an enabled handler sits on an active object. The type has to match exactly, so a class
// derived from a handler does not count; a handler name the registry does not know gives null and
// is skipped.
bool PopupManager::SceneHasBackButton() {
    // A play scene's hub answers the back key itself, popups included.
    const engine::TypeInfo* handlers[] = {engine::Registry::Find("EventBackButton"), engine::Registry::Find("UIGameplay")};
    for (const auto& object : engine::World::Instance().Objects()) {
        if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->Components())
            for (const engine::TypeInfo* handler : handlers)
                if (handler && c->Type() == handler && c->enabled()) return true;
    }
    return false;
}

// The scene walk is the last condition, so it runs on a key press and not on every frame.
void PopupManager::Update() {
    // Not while an ad covers the game: the press is the ad's.
    if (handleBackKey && engine::Input::GetKeyDown(engine::Key::Escape) && !engine::Application::IsPaused() &&
        !SceneHasBackButton())
        SequenceHidePopup();
}

// A child without a BasePopup counts, so the dim panel is included when it sits under parent; the
// limit of 3 in ChangeTransparentOrder relies on that.
int PopupManager::LiveChildCount() const {
    if (!parent) return 0;
    return static_cast<int>(std::count_if(parent->Children().begin(), parent->Children().end(), [](engine::Transform* t) {
        engine::SceneObject* go = t->object();
        if (go->IsDestroyPending() || go->IsDestroyed()) return false;
        BasePopup* popup = go->GetComponent<BasePopup>();
        return !popup || popup->IsShowed() || popup->IsHiding();
    }));
}

void PopupManager::ChangeTransparentOrder(engine::Transform* topPopupTransform, bool active) {
    if (!mTransparentTrans || !transparent || !topPopupTransform) return;
    // The panel only moves among the popups it shares a parent with.
    if (topPopupTransform->parent() != mTransparentTrans->parent()) {
        if (active) transparent->SetActive(usingDefaultTransparent);
        return;
    }
    if (active) {
        // A popup shown at index 3 puts the panel at 2. The max keeps a popup at index 0 from
        // giving -1.
        mTransparentTrans->SetSiblingIndex(std::max(0, topPopupTransform->GetSiblingIndex() - 1));
        transparent->SetActive(usingDefaultTransparent);
    } else if (LiveChildCount() >= 3) {
        // Three live children are, for example, popup A, the panel and the hiding popup C at 0, 1
        // and 2. C's index 2 gives 0, which puts the panel behind A.
        mTransparentTrans->SetSiblingIndex(std::max(0, topPopupTransform->GetSiblingIndex() - 2));
    } else {
        transparent->SetActive(false);
    }
}

bool PopupManager::SequenceHidePopup() {
    PopupStack& stack = *popupStacks;
    if (BasePopup* top = stack.Peek()) top->Hide();
    else if (transparent) transparent->SetActive(false);
    if (ItemManager::isHome && stack.Count() <= 1 && !ItemManager::isVipShow)
        HomeController::Instance()->CheckShowAvatar(true);
    return !stack.Empty();
}

void PopupManager::SetSortingOrder(int order) {
    if (canvas) canvas->sortingOrder = order;
}

void PopupManager::ResetOrder() {
    if (canvas) canvas->sortingOrder = defaultSortingOrder;
}

// Looks at the root node's own components, then follows its "template" name to the base and looks
// there. Depths 0 to 8 are searched, so a chain that leads back to itself ends with false.
bool PopupManager::TemplateCarries(const engine::Json& node, const engine::TypeInfo* type, int depth) {
    if (!node.is_object() || depth > 8) return false;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& c : *it) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
            const engine::TypeInfo* t = engine::Registry::Find(c["type"].get<std::string>());
            if (t && (t == type || t->IsA(type->name))) return true;
        }
    if (auto it = node.find("template"); it != node.end() && it->is_string())
        if (const engine::Template* base = engine::Resources::LoadTemplate(it->get<std::string>()))
            return TemplateCarries(base->root, type, depth + 1);
    return false;
}

engine::SceneObject* PopupManager::MakeFromTemplates(const std::vector<engine::TemplateRef>& list,
                                                    const engine::TypeInfo* type, engine::Transform* under) {
    for (const auto& ref : list) {
        if (ref.empty()) continue;
        // List order decides when several templates carry the type; an entry that does not load is
        // passed over.
        const engine::Template* tmpl = engine::Resources::LoadTemplate(ref.name);
        if (tmpl && TemplateCarries(tmpl->root, type, 0)) return engine::Instantiate(tmpl, under);
    }
    // Popups added later need not be listed: their template sits in the popup folder by type name.
    std::string byName = std::string(POPUP_FOLDER) + type->name;
    std::error_code ec;
    // A type named ShopPopup is looked for as templates/Popups/ShopPopup.json in the data folder.
    // Without that file no load is tried, and the null result makes CheckInstancePopupPrebab build
    // a bare popup.
    if (std::filesystem::exists(std::filesystem::path(engine::Resources::DataDir()) / "templates" / (byName + ".json"), ec))
        if (const engine::Template* tmpl = engine::Resources::LoadTemplate(byName); tmpl && TemplateCarries(tmpl->root, type, 0))
            return engine::Instantiate(tmpl, under);
    return nullptr;
}

} // namespace LumoraAPI
