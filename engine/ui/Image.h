#pragma once
// An interface picture: an art sprite by name (or flat colour), drawn simple, nine-sliced, tiled or
// filled (a bar or a clock wipe by fillAmount).
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

struct SpriteInfo;

class Image : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 lower
    // left, 1 upper left, 2 upper right, 3 lower right; Radial180 and Radial360 0 bottom, 1 left
    // (Radial360: right), 2 top, 3 right (Radial360: left).
    std::string sprite;
    Type type = Type::Simple; // "imageType" in files
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    ~Image() override;
    // The sprite's art entry, or null without one.
    const SpriteInfo* spriteInfo() const;
    // Size in canvas units the sprite has at its own resolution.
    Vec2 NativeSize() const;
    void SetNativeSize();
    void SetFillAmount(float amount) { fillAmount = math::Clamp01(amount); }

    bool SetSpriteName(const std::string& name) override { sprite = name; return true; }
    std::string TextureName() const override { return sprite; }
    void PopulateMesh(UiMesh& mesh) override;

    float PreferredSize(int axis) override;
    uint64_t LayoutInputs() const override;

private:
    void SimpleMesh(UiMesh& mesh, Rect r);
    void SlicedMesh(UiMesh& mesh, Rect r);
    void TiledMesh(UiMesh& mesh, Rect r);
    void FilledMesh(UiMesh& mesh, Rect r);
    // Border in canvas units (left, bottom, right, top).
    void Border(float out[4]) const;
};

// An interface picture of a whole texture (an art name) with a chosen part of it.
class RawImage : public Graphic {
public:
    std::string texture;
    // The part of the texture shown, in fractions of it from its lower left.
    Vec2 uvPosition{0, 0};
    Vec2 uvSize{1, 1};
    Rect uvRect() const { return {uvPosition.x, uvPosition.y, uvSize.x, uvSize.y}; }
    void SetUvRect(Rect r) { uvPosition = {r.x, r.y}; uvSize = {r.width, r.height}; }

    ~RawImage() override;
    bool SetSpriteName(const std::string& name) override { texture = name; return true; }
    std::string TextureName() const override { return texture; }
    void PopulateMesh(UiMesh& mesh) override;
    void SetNativeSize();
};

} // namespace engine
