#pragma once
// A row that shows a level, a gold and a crystal amount side by side.
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class GameStateItem : public engine::Component {
public:
    // The three text labels.
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> gold;
    engine::Ref<engine::Text> crystal;

    // The texts last shown.
    std::string levelText;
    std::string goldText;
    std::string crystalText;

    bool WantsUpdate() const override { return false; }
    // The level as a plain number; gold and crystals with group separators.
    void SetInfo(int32_t levelValue, int32_t goldValue, int32_t crystalValue);
};
