/*
 * Keeps a clamped fill value and mirrors it to an optional image and label.
 */
#include "battle/QXProgressBar.h"

#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

NR_COMPONENT(QXProgressBar) {
    type.Field("imgFill", &QXProgressBar::imgFill).Field("txtPercentage", &QXProgressBar::txtPercentage);
}

float QXProgressBar::progress() const {
    if (engine::Image* img = imgFill.Get()) return img->fillAmount;
    return value_;
}

void QXProgressBar::SetProgress(float value) {
    value_ = engine::math::Clamp01(value);
    // The image is set before the label because progress() reads the fill back from it; value_
    // serves only when there is no image.
    if (engine::Image* img = imgFill.Get()) img->SetFillAmount(value_);
    // Rounded up on the single-precision value, so 0.333 shows 34%.
    if (engine::Text* txt = txtPercentage.Get())
        txt->SetText(std::to_string(static_cast<int>(std::ceil(progress() * 100.0f))) + "%");
}
