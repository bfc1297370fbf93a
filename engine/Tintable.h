#pragma once
// Components with a colour that tweens and animation clips can drive (sprites, images, texts).
// Alpha is the colour's alpha; a sprite change is optional.
#include "engine/Math.h"

#include <string>

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    float GetAlpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    // Switches the drawn sprite by art name; false when this component draws no sprite.
    virtual bool SetSpriteName(const std::string& /*name*/) { return false; }
};

} // namespace engine
