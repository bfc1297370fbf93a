/*
 * Keeps settings texts in step with the static flags of ItemManager. CheckingTouch compares the
 * drag flag on every update and repaints its row only after a change, while UpdateTextValue asks
 * for no updates: its label is written at start and again whenever UpdateText is called.
 */
#include "core/ControlModeLabels.h"

#include "state/ItemManager.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"

using namespace engine;

NR_COMPONENT(CheckingTouch) {
    type.Field("title", &CheckingTouch::title)
        .Field("content", &CheckingTouch::content)
        .Field("boxButton", &CheckingTouch::boxButton)
        .Field("clButton", &CheckingTouch::clButton);
}
NR_COMPONENT(UpdateTextValue) {
    type.Field("mesh", &UpdateTextValue::mesh).Field("isDrag", &UpdateTextValue::isDrag).Method("UpdateText", &UpdateTextValue::UpdateText);
}

// Starts as the opposite of the real setting, so the first UpdateColor sees a change and paints
// the row.
void CheckingTouch::Start() { check = !ItemManager::isDrag; }

void CheckingTouch::UpdateColor() {
    bool on = ItemManager::isDrag;
    if (check == on) return;
    check = on;
    Color white{1, 1, 1, on ? 1.0f : 0.3f};
    if (title) title->color = white;
    if (content) content->color = white;
    if (clButton) clButton->color = white;
    if (boxButton) boxButton->SetEnabled(on);
}

std::string UpdateTextValue::LabelText() const {
    if (isDrag) return ItemManager::isDrag ? "Touch" : "Drag";
    return ItemManager::isBottom ? "Bottom" : "Center";
}

void UpdateTextValue::Start() {
    // A mesh assigned beforehand wins over the text on the same object.
    if (!mesh) mesh = GetComponent<WorldText>();
    UpdateText();
}

void UpdateTextValue::UpdateText() {
    if (mesh) mesh->text = LabelText();
}
