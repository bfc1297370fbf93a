#pragma once
// A fill bar with an optional percentage label, for enemy and boss-module health.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class QXProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> imgFill;
    engine::Ref<engine::Text> txtPercentage;

    // The fill amount 0..1; the label shows it in whole percent, rounded up.
    float progress() const;
    void SetProgress(float value);

    bool WantsUpdate() const override { return false; }

private:
    float value_ = 1;
};
