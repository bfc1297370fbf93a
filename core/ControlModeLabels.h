#pragma once
// The settings rows of the control mode: an option row that is lit and tappable only in the drag
// mode, and a label that names the current control or ship-position choice.
#include "engine/Component.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"
#include "engine/physics/Collider.h"

#include <string>

class CheckingTouch : public engine::Component {
public:
    engine::Ref<engine::WorldText> title;
    engine::Ref<engine::WorldText> content;
    engine::Ref<engine::Collider> boxButton;
    engine::Ref<engine::SpriteRenderer> clButton;
    // The drag setting last applied.
    bool check = false;

    void UpdateColor();
    void Start() override;
    void Update() override { UpdateColor(); }
};

class UpdateTextValue : public engine::Component {
public:
    engine::Ref<engine::WorldText> mesh;
    // A control label ("Touch"/"Drag") rather than a position label ("Bottom"/"Center").
    bool isDrag = false;

    // The label's text for the current settings.
    std::string LabelText() const;
    void UpdateText();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};
