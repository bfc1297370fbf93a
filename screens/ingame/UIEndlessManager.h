#pragma once
// A milestone panel of the endless mode: the progress toward the next milestone, its reward and
// the endless points; only the completion mark once every milestone is passed.
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

class UIEndlessManager : public engine::Component {
public:
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> startPoint, targetPoint, endlessPoint, stateButtonText;
    std::vector<engine::Ref<engine::SceneObject>> groupReward;
    std::vector<engine::Ref<engine::Text>> rewardQualityTexts;
    engine::Ref<engine::SceneObject> endlessComplete;

    void CheckProgress();

    void Start() override { CheckProgress(); }
    bool WantsUpdate() const override { return false; }
};
