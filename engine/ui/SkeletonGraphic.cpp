/*
 * Loads a skeleton's data, picks a skin and draws its parts as flat quads fitted into the
 * rectangle. Initialize must have loaded the data before SetSkin or DrawInto have any effect.
 * Drawing takes two passes: the first collects the pieces and their common bounds, the second maps
 * them into the rectangle, since the scale depends on all the pieces.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/Art.h"
#include "engine/Registry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine {

NR_COMPONENT(SkeletonGraphic) {
    type.Base<Graphic>()
        .Field("skeletonData", &SkeletonGraphic::skeletonData)
        .Field("initialSkinName", &SkeletonGraphic::initialSkinName);
}

// The skin falls back from the configured name to "default", then to the first one listed, and
// stays empty if the data has none.
void SkeletonGraphic::Initialize() {
    data_ = skeletonData.empty() ? nullptr : SkeletonData::Load(skeletonData);
    skin_.clear();
    if (!data_) return;
    if (!initialSkinName.empty() && data_->FindSkin(initialSkinName)) skin_ = initialSkinName;
    else if (data_->FindSkin("default")) skin_ = "default";
    else if (!data_->skins.empty()) skin_ = data_->skins.front().name;
}

bool SkeletonGraphic::SetSkin(const std::string& skinName) {
    if (!data_) return false;
    if (!data_->CheckSkin(skinName)) return false;
    skin_ = skinName;
    return true;
}

void SkeletonGraphic::DrawInto(DrawList& list, const UiContext& context, int sortingLayer, int sortingOrder) {
    if (!data_) return;
    const SkeletonSkin* skin = data_->FindSkin(skin_);
    struct Piece {
        std::string sprite;
        Vec2 lo, hi;
        int order;
    };
    std::vector<Piece> pieces;
    // The bounds start inside out, so the first piece replaces all four.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const SkeletonPart& part : data_->parts) {
        std::string sprite = data_->SpriteFor(part, skin);
        // Parts without a sprite or without art are left out of the bounds too, so they don't
        // shrink the picture.
        if (sprite.empty() || !Art::Has(sprite)) continue;
        const SpriteInfo* info = Art::Find(sprite);
        Vec2 size = part.size;
        if (size.x <= 0 || size.y <= 0) size = info->WorldSize();
        size = {size.x * part.scale.x, size.y * part.scale.y};
        // The pivot is a fraction of the size: width 10, pivot 0.5 and offset 3 span -2 to 8.
        Vec2 lo{part.offset.x - info->pivot.x * size.x, part.offset.y - info->pivot.y * size.y};
        Vec2 hi{lo.x + size.x, lo.y + size.y};
        minX = std::min(minX, lo.x), minY = std::min(minY, lo.y), maxX = std::max(maxX, hi.x), maxY = std::max(maxY, hi.y);
        pieces.push_back({sprite, lo, hi, part.order});
    }
    // An empty extent would make the scale below divide by zero.
    if (pieces.empty() || maxX <= minX || maxY <= minY) return;
    // Stable, so parts of equal order keep their order in the data.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.order < b.order; });
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{-50, -50, 100, 100};
    // The smaller ratio keeps the proportions: a 50 by 50 skeleton in a 200 by 100 rectangle is
    // scaled by 2, not 4.
    float k = std::min(r.width / (maxX - minX), r.height / (maxY - minY));
    Vec2 centre{(minX + maxX) / 2, (minY + maxY) / 2};
    Vec2 rc{r.x + r.width / 2, r.y + r.height / 2};
    for (const Piece& p : pieces) {
        UiMesh mesh;
        Vec2 lo{rc.x + (p.lo.x - centre.x) * k, rc.y + (p.lo.y - centre.y) * k};
        Vec2 hi{rc.x + (p.hi.x - centre.x) * k, rc.y + (p.hi.y - centre.y) * k};
        mesh.AddQuad(lo, hi, {0, 0}, {1, 1}, color);
        EmitMesh(list, mesh, context, sortingLayer, sortingOrder, p.sprite);
    }
}

} // namespace engine
