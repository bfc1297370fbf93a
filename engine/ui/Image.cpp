/*
 * Turns Image and RawImage into quads and triangles for their rectangle, and tells the layout what
 * size an Image would like. Image::PopulateMesh takes the rectangle, may shrink it to the sprite's
 * proportions, and hands it to one of four mesh builders by type; the sliced, tiled and radial
 * ones fall back to SimpleMesh's single quad when there is nothing to divide. NativeSize and
 * Border turn sprite pixels into canvas units with the same canvas scale, so layout and drawing
 * agree.
 */
#include "engine/ui/Image.h"

#include "engine/Art.h"
#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <> struct EnumNames<Image::Type> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Simple", "Sliced", "Tiled", "Filled"};
        return n;
    }
};
template <> struct EnumNames<Image::FillMethod> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
        return n;
    }
};

NR_COMPONENT(Image) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type) // "type" names the component in files
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Method("SetNativeSize", &Image::SetNativeSize)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

NR_COMPONENT(RawImage) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvPosition", &RawImage::uvPosition)
        .Field("uvSize", &RawImage::uvSize)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

Image::~Image() = default;
RawImage::~RawImage() = default;

namespace {

float SpritePixelsPerUnit(const Graphic* g) {
    if (Canvas* c = g->canvas())
        if (auto* s = c->rootCanvas()->GetComponent<CanvasFit>(); s && s->spritePixelsPerUnit > 0)
            return s->spritePixelsPerUnit;
    return 100;
}

Vec2 UvAt(const Rect& r, Vec2 p) {
    return {r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0};
}

// Where a ray from inside (or on the edge of) the rectangle leaves it.
Vec2 Exit(const Rect& r, Vec2 from, float degrees) {
    Vec2 d{std::cos(degrees * DEG2RAD), std::sin(degrees * DEG2RAD)};
    // Each axis the ray moves along gives a distance to the wall ahead, and the nearer wall wins.
    // An axis with almost no movement is skipped: at 90 degrees the computed cosine is only nearly
    // 0.
    float t = 1e30f;
    if (std::fabs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? r.xMax() : r.xMin()) - from.x) / d.x);
    if (std::fabs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? r.yMax() : r.yMin()) - from.y) / d.y);
    if (t > 1e29f || t < 0) t = 0;
    return from + d * t;
}

// The part of the rectangle swept from the pivot, starting at an angle, through sweep degrees
// (negative is clockwise), as a fan of triangles.
void RadialFan(UiMesh& mesh, const Rect& r, Vec2 pivot, float start, float sweep, Color color) {
    // Example: a 100 by 100 rectangle, pivot (50, 50), start -90, sweep -90. The lower left corner
    // lies at -135 degrees, so rel is 45 and it joins; the upper left gets rel 135 and stays out.
    // The rim is (50, 0), (0, 0), (0, 50), which makes two triangles.
    std::vector<std::pair<float, Vec2>> corners;
    const Vec2 cs[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    float span = std::fabs(sweep);
    for (Vec2 c : cs) {
        Vec2 d = c - pivot;
        if (d.SqrLength() < 1e-8f) continue;
        float angle = std::atan2(d.y, d.x) * RAD2DEG;
        float rel = sweep >= 0 ? angle - start : start - angle;
        rel = std::fmod(rel, 360.0f);
        if (rel < 0) rel += 360;
        // Corners at either end of the sweep are left out: Exit supplies those two points, and a
        // repeat would add a triangle without area.
        if (rel > 1e-4f && rel < span - 1e-4f) corners.push_back({rel, c});
    }
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vec2> rim;
    rim.push_back(Exit(r, pivot, start));
    for (auto& c : corners) rim.push_back(c.second);
    rim.push_back(Exit(r, pivot, start + sweep));
    Vertex p{pivot, color, UvAt(r, pivot)};
    for (size_t i = 0; i + 1 < rim.size(); ++i)
        mesh.AddTriangle(p, {rim[i], color, UvAt(r, rim[i])}, {rim[i + 1], color, UvAt(r, rim[i + 1])});
}

} // namespace

const SpriteInfo* Image::spriteInfo() const { return sprite.empty() ? nullptr : Art::Find(sprite); }

Vec2 Image::NativeSize() const {
    const SpriteInfo* info = spriteInfo();
    if (!info) return {};
    float ppu = info->pixelsPerUnit > 0 ? info->pixelsPerUnit : 100;
    // A sprite 200 pixels wide at 50 pixels per unit, on a canvas using 100, gets k = 2 and is 400
    // units wide.
    float k = SpritePixelsPerUnit(this) / ppu;
    return {info->width * k, info->height * k};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !spriteInfo()) return;
    Vec2 n = NativeSize();
    // Both anchors go to one point first: with anchors apart, the size delta adds to the stretch
    // between them and would not be the final size.
    rt->SetAnchors(rt->anchorMin, rt->anchorMin);
    rt->SetSizeDelta(n);
}

void Image::Border(float out[4]) const {
    const SpriteInfo* info = spriteInfo();
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (!info) return;
    float ppu = info->pixelsPerUnit > 0 ? info->pixelsPerUnit : 100;
    float m = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    float k = SpritePixelsPerUnit(this) / ppu / m;
    for (int i = 0; i < 4; ++i) out[i] = info->border[i] * k;
}

// Hashes the fields of this image that PreferredSize reads; one read there but missing here could
// change without InputsChanged noticing.
uint64_t Image::LayoutInputs() const {
    return LayoutSignature().Add(sprite).Add(static_cast<int>(type)).Add(pixelsPerUnitMultiplier).value();
}

float Image::PreferredSize(int axis) {
    const SpriteInfo* info = spriteInfo();
    if (!info) return 0;
    // Sliced and tiled pictures can cover any size, so they ask only for room for their two
    // borders on the axis.
    if (type == Type::Sliced || type == Type::Tiled) {
        float b[4];
        Border(b);
        return axis == 0 ? b[0] + b[2] : b[1] + b[3];
    }
    Vec2 n = NativeSize();
    return axis == 0 ? n.x : n.y;
}

void Image::PopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const SpriteInfo* info = spriteInfo();
    // Fitting changes the local copy of the rectangle, not the RectTransform. Example: a 200 by
    // 100 sprite in a 100 by 100 rectangle gives h = 50, and with pivot.y 0.5 half of the spare 50
    // goes below, so y rises by 25.
    if (preserveAspect && info && info->width > 0 && info->height > 0 && r.width > 0 && r.height > 0 &&
        (type == Type::Simple || type == Type::Filled)) {
        float spriteRatio = static_cast<float>(info->width) / info->height;
        if (spriteRatio > r.width / r.height) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * rt->pivot.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * rt->pivot.x;
            r.width = w;
        }
    }
    switch (type) {
    case Type::Sliced: SlicedMesh(mesh, r); break;
    case Type::Tiled: TiledMesh(mesh, r); break;
    case Type::Filled: FilledMesh(mesh, r); break;
    default: SimpleMesh(mesh, r); break;
    }
}

void Image::SimpleMesh(UiMesh& mesh, Rect r) { mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {0, 0}, {1, 1}, color); }

void Image::SlicedMesh(UiMesh& mesh, Rect r) {
    const SpriteInfo* info = spriteInfo();
    float b[4];
    Border(b);
    if (!info || info->width <= 0 || info->height <= 0 || (b[0] + b[1] + b[2] + b[3]) <= 0) {
        SimpleMesh(mesh, r);
        return;
    }
    // Borders wider than the rectangle shrink together.
    if (b[0] + b[2] > r.width && b[0] + b[2] > 0) {
        // Two borders of 30 in a width of 40 give k = 2/3 and 20 each; the middle column is then
        // empty and skipped below.
        float k = r.width / (b[0] + b[2]);
        b[0] *= k;
        b[2] *= k;
    }
    if (b[1] + b[3] > r.height && b[1] + b[3] > 0) {
        float k = r.height / (b[1] + b[3]);
        b[1] *= k;
        b[3] *= k;
    }
    float xs[4] = {r.xMin(), r.xMin() + b[0], r.xMax() - b[2], r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b[1], r.yMax() - b[3], r.yMax()};
    // Texture cuts come from the unshrunk pixel border, so a shrunken border squeezes its art and
    // does not crop it.
    float us[4] = {0, info->border[0] / info->width, 1 - info->border[2] / info->width, 1};
    float vs[4] = {0, info->border[1] / info->height, 1 - info->border[3] / info->height, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color);
        }
}

void Image::TiledMesh(UiMesh& mesh, Rect r) {
    Vec2 tile = NativeSize();
    if (tile.x <= 0 || tile.y <= 0 || r.width <= 0 || r.height <= 0) {
        SimpleMesh(mesh, r);
        return;
    }
    constexpr float MAX_TILES = 4096;
    float count = std::ceil(r.width / tile.x) * std::ceil(r.height / tile.y);
    // Example: 1000 by 1000 with tiles of 10 would need 10000 quads; the factor sqrt(10000 / 4096)
    // = 1.5625 makes the tiles 15.625, 64 to a side.
    if (count > MAX_TILES) tile = tile * std::sqrt(count / MAX_TILES);
    // The small margin keeps rounding in the running sum from adding a sliver of a tile at the far
    // edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += tile.y)
        for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tile.x) {
            float x1 = std::min(x + tile.x, r.xMax()), y1 = std::min(y + tile.y, r.yMax());
            // The last tile is cropped: in a width of 250 with tiles of 100 it is 50 wide and ends
            // at u = 0.5.
            mesh.AddQuad({x, y}, {x1, y1}, {0, 0}, {(x1 - x) / tile.x, (y1 - y) / tile.y}, color);
        }
}

void Image::FilledMesh(UiMesh& mesh, Rect r) {
    float t = math::Clamp01(fillAmount);
    if (t <= 0) return;
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        // The texture is cut by the same fraction, so the picture is uncovered and not squeezed:
        // 0.25 from the right shows u from 0.75 to 1.
        float w = r.width * t;
        if (fillOrigin == 1) mesh.AddQuad({r.xMax() - w, r.yMin()}, {r.xMax(), r.yMax()}, {1 - t, 0}, {1, 1}, color);
        else mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMin() + w, r.yMax()}, {0, 0}, {t, 1}, color);
        return;
    }
    case FillMethod::Vertical: {
        float h = r.height * t;
        if (fillOrigin == 1) mesh.AddQuad({r.xMin(), r.yMax() - h}, {r.xMax(), r.yMax()}, {0, 1 - t}, {1, 1}, color);
        else mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMax(), r.yMin() + h}, {0, 0}, {1, t}, color);
        return;
    }
    default: break;
    }
    if (t >= 1) {
        SimpleMesh(mesh, r);
        return;
    }
    // Wraps any origin into 0 to 3 for the tables below: 5 becomes 1, -1 becomes 3.
    int origin = ((fillOrigin % 4) + 4) % 4;
    float dir = fillClockwise ? -1.0f : 1.0f;
    Vec2 pivot;
    float start, sweep;
    if (fillMethod == FillMethod::Radial90) {
        const Vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        const float diagonals[4] = {45, -45, -135, 135};
        pivot = corners[origin];
        // The diagonal points into the rectangle and the sweep starts 45 degrees to one side of
        // it. Origin 0 clockwise starts at 90, straight up, and at t = 0.5 has turned to the
        // diagonal.
        start = diagonals[origin] - dir * 45;
        sweep = dir * 90 * t;
    } else if (fillMethod == FillMethod::Radial180) {
        const Vec2 edges[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        const float normals[4] = {90, 0, -90, 180};
        pivot = edges[origin];
        start = normals[origin] - dir * 90;
        sweep = dir * 180 * t;
    } else {
        const float starts[4] = {-90, 0, 90, 180}; // bottom, right, top, left
        pivot = r.center();
        start = starts[origin];
        sweep = dir * 360 * t;
    }
    RadialFan(mesh, r, pivot, start, sweep, color);
}

void RawImage::PopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, uvPosition, uvPosition + uvSize, color);
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const SpriteInfo* info = texture.empty() ? nullptr : Art::Find(texture);
    if (!rt || !info) return;
    rt->SetAnchors(rt->anchorMin, rt->anchorMin);
    // Pixels count as units here, without the canvas scale Image applies, and only for the part
    // shown: 256 wide with uvSize.x 0.5 gives 128.
    rt->SetSizeDelta({info->width * uvSize.x, info->height * uvSize.y});
}

} // namespace engine
