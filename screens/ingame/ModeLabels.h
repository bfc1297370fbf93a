#pragma once
// The difficulty labels of the HUD: ModeCampaign for the campaign and the special missions,
// ModeTxt for the boss mode.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

class ModeCampaign : public engine::Component {
public:
    engine::Ref<engine::Text> txtMode;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

class ModeTxt : public engine::Component {
public:
    engine::Ref<engine::Text> txtMode;

    void UpdateText();
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};

// "title_mode" with the difficulty's localized name put in ("Mode: Hard").
std::string ModeText(const char* difficultyKey);
