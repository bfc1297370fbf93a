#pragma once
// An on/off control; in a group, turning one on turns the others off.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn = true;
    Ref<Graphic> graphic;     // shown while on (a check mark)
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    ~Toggle() override;
    void SetIsOn(bool value);
    // Changes the value (and the check mark, and the group) without firing onValueChanged.
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* newGroup);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEvent& e) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic(bool instant);
    Ref<ToggleGroup> registeredGroup_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    ~ToggleGroup() override;
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the others off (with their events) when one turns on.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    void SetAllTogglesOff(bool notify = true);
    // Without switch-off, one toggle stays on.
    void EnsureValidState();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    std::vector<Toggle*> toggles_;
};

} // namespace engine
