#pragma once
// The level label of the HUD: the level number, the boss number in the boss mode, or the wave
// reached in endless-type runs and special missions; rewritten every second.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Text;
class WorldText;
} // namespace engine

class LevelChontroller : public engine::Component {
public:
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::WorldText> txtMesh;
    engine::Ref<engine::Text> mesh;
    // The label counts waves.
    bool endless = false;

    void UpdateText();
    // What the label shows now ("07" for wave 7 of an endless run).
    std::string Value() const;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
