/*
 * Keeps a toggle's value, its check graphic and the other toggles of its group in step. A toggle
 * joins its group when enabled and leaves when disabled; the group holds plain pointers, so that
 * pairing must be kept. Changes requested on a toggle go through Set, which applies the group's
 * rule, while the group's NotifyToggleOn writes the other toggles' values directly.
 */
#include "engine/ui/Toggle.h"

#include "engine/Registry.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

NR_COMPONENT(Toggle) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

NR_COMPONENT(ToggleGroup) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

Toggle::~Toggle() = default;
ToggleGroup::~ToggleGroup() = default;

// The base class is enabled first because SetGroup registers only an active and enabled toggle.
// The graphic is set without a fade.
void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.Get());
    ShowGraphic(true);
}

// Leaves the group it actually joined, since the public group field may have been reassigned
// meanwhile. That field is kept, so OnEnable can join again.
void Toggle::OnDisable() {
    if (ToggleGroup* g = registeredGroup_.Get()) g->UnregisterToggle(this);
    registeredGroup_.Reset();
    Selectable::OnDisable();
}

// On an inactive toggle this only records the group; OnEnable registers it later. A toggle that is
// on when it joins turns the others off, with their events.
void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = Ref<ToggleGroup>(newGroup);
    if (ToggleGroup* old = registeredGroup_.Get(); old && old != newGroup) old->UnregisterToggle(this);
    registeredGroup_.Reset();
    if (newGroup && isActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        registeredGroup_ = Ref<ToggleGroup>(newGroup);
        if (isOn) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    ToggleGroup* g = group.Get();
    // In a group that must keep one on, the one that is on stays on.
    if (!value && g && registeredGroup_.Get() == g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        // If A is the only one on, switching A off finds no other and returns before the value,
        // graphic or event changes.
        for (Toggle* t : g->Toggles())
            if (t != this && t->isOn) othersOn = true;
        if (!othersOn) return;
    }
    // Written before the group is told, so listeners of the toggles going off already see this one
    // as on. Its own event comes last.
    isOn = value;
    if (value && g && registeredGroup_.Get() == g) g->NotifyToggleOn(this, notify);
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* gr = graphic.Get()) gr->CrossFadeAlpha(isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Listeners may register or unregister toggles, which would disturb a loop over the member
    // list.
    auto copy = toggles_;
    for (Toggle* t : copy)
        if (t != toggle && t->isOn) {
            t->isOn = false;
            t->ShowGraphic(false);
            if (notify) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Raised for the loop, because Set would otherwise refuse to switch off the last toggle.
    // Listeners see it as true meanwhile, and a change they make to it is overwritten at the end.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (Toggle* t : copy) {
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

// With none on, the first registered toggle is turned on if switch-off is not allowed. With
// several on, the earliest registered stays: of the second and fourth, the second.
void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    auto on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

} // namespace engine
