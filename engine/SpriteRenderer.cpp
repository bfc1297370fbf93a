/*
 * Turns a sprite name into art and draws it in one of three ways: as a single quad, as a bordered
 * grid, or as repeated tiles. Geometry is first laid out in local units with the pivot at zero,
 * then flipped, scaled, turned and moved into the world. Draw fills one item of the draw list per
 * visible sprite, while bounds repeats the same arithmetic to get the enclosing box, so a change
 * to the placement must be made in both. The art lookup and the last turn's sine and cosine are
 * remembered between frames.
 */
#include "engine/SpriteRenderer.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine {

NR_COMPONENT(SpriteRenderer) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size);
}

// Looked up again only when the name or the art library changed.
const SpriteInfo* SpriteRenderer::Find(uint64_t generation) const {
    // A miss is stored like a hit: found_ may be null while the name and generation beside it are
    // current.
    found_ = sprite.empty() ? nullptr : Art::Find(sprite);
    foundName_ = sprite;
    foundGeneration_ = generation;
    return found_;
}

namespace {
// The size drawn, for a sprite already looked up: each frame looks it up once.
Vec2 SizeOf(const SpriteInfo& info, SpriteDrawMode mode, Vec2 size) {
    // Both sides must be positive for the custom size to count: a sliced sprite of size (2, 0)
    // gets the art's own size.
    if (mode != SpriteDrawMode::Simple && size.x > 0 && size.y > 0) return size;
    return info.WorldSize();
}
} // namespace

Vec2 SpriteRenderer::LocalSize() const {
    const SpriteInfo* info = Info();
    return info ? SizeOf(*info, drawMode, size) : Vec2{};
}

namespace {
struct Quad {
    float x0, y0, x1, y1; // local
    float u0, v0, u1, v1;
};

// Cuts the sprite into a 3 by 3 grid, the borders given in pixels as left, bottom, right, top.
void Slices(const SpriteInfo& info, Vec2 sz, Vec2 origin, float ppu, std::vector<Quad>& out) {
    // Borders keep their world size; the middle stretches. Shrinks the borders if the size is smaller.
    float l = info.border[0] / ppu, b = info.border[1] / ppu, r = info.border[2] / ppu, t = info.border[3] / ppu;
    // With left and right borders of 0.2 and a width of 0.3, sx is 0.75: each border shrinks to
    // 0.15 and the middle column has no width. The texture cuts below use the unshrunk borders, so
    // border art is squeezed, not cropped.
    float sx = (l + r) > sz.x && l + r > 0 ? sz.x / (l + r) : 1, sy = (b + t) > sz.y && b + t > 0 ? sz.y / (b + t) : 1;
    l *= sx; r *= sx; b *= sy; t *= sy;
    float xs[4] = {origin.x, origin.x + l, origin.x + sz.x - r, origin.x + sz.x};
    float ys[4] = {origin.y, origin.y + b, origin.y + sz.y - t, origin.y + sz.y};
    float w = static_cast<float>(info.width), h = static_cast<float>(info.height);
    float us[4] = {0, info.border[0] / w, 1 - info.border[2] / w, 1};
    float vs[4] = {0, info.border[1] / h, 1 - info.border[3] / h, 1};
    // Cells without width or height are skipped, so a sprite with no borders yields just the
    // middle quad.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j]) out.push_back({xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]});
}

void Tiles(const SpriteInfo& info, Vec2 sz, Vec2 origin, std::vector<Quad>& out) {
    Vec2 tile = info.WorldSize();
    if (tile.x <= 0 || tile.y <= 0) return;
    // The small slack keeps a rounding error from adding a sliver of a tile. At most 256 tiles are
    // laid along an axis; anything beyond stays undrawn.
    int nx = std::min(256, static_cast<int>(std::ceil(sz.x / tile.x - 1e-4f)));
    int ny = std::min(256, static_cast<int>(std::ceil(sz.y / tile.y - 1e-4f)));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            float x0 = origin.x + i * tile.x, y0 = origin.y + j * tile.y;
            // The last column and row are cut to fit: a width of 2.5 with tiles of 1 gives three
            // columns, the third 0.5 wide and showing u from 0 to 0.5.
            float x1 = std::min(x0 + tile.x, origin.x + sz.x), y1 = std::min(y0 + tile.y, origin.y + sz.y);
            out.push_back({x0, y0, x1, y1, 0, 0, (x1 - x0) / tile.x, (y1 - y0) / tile.y});
        }
}
} // namespace

namespace {
// Where a point of the sprite (before flip and scale) lands in the world.
struct Placement {
    Vec3 pos;
    float cs, sn, sx, sy; // the turn's cosine and sine; the scale with the flips
    // Scale and flip come before the turn, so a flip mirrors about the pivot along the sprite's
    // own axes. With pos (5, 0), sx -2 and a quarter turn, the point (1, 0) lands at (5, -2).
    Vec2 operator()(float x, float y) const {
        float lx = x * sx, ly = y * sy;
        return Vec2{pos.x + lx * cs - ly * sn, pos.y + lx * sn + ly * cs};
    }
};

// Sliced and tiled sprites, several quads an item, gathered in a list kept for the purpose.
[[gnu::noinline]] void DrawPieces(DrawItem& item, const SpriteInfo& info, Vec2 sz, Vec2 origin, bool sliced,
                                  const Placement& world, Color color) {
    // Shared by all sprites and refilled on each call, so calls must not overlap.
    static std::vector<Quad> many;
    many.clear();
    if (sliced) Slices(info, sz, origin, info.pixelsPerUnit, many);
    else Tiles(info, sz, origin, many);
    // Six vertices a quad: two triangles sharing the diagonal from the first corner to the third.
    item.vertices.resize(many.size() * 6);
    Vertex* v = item.vertices.data();
    for (const Quad& q : many) {
        v[0] = {world(q.x0, q.y0), color, {q.u0, q.v0}};
        v[1] = {world(q.x1, q.y0), color, {q.u1, q.v0}};
        v[2] = {world(q.x1, q.y1), color, {q.u1, q.v1}};
        v[3] = v[0];
        v[4] = v[2];
        v[5] = {world(q.x0, q.y1), color, {q.u0, q.v1}};
        v += 6;
    }
}
} // namespace

void SpriteRenderer::Draw(DrawList& list) {
    const SpriteInfo* info = Info(list.ArtGeneration());
    if (!info || color.a <= 0) return;
    const Vec2 sz = SizeOf(*info, drawMode, size);
    // The pivot is a fraction of the size: pivot (0.5, 0) on a 2 by 1 sprite puts the origin at
    // (-1, 0).
    Vec2 origin{-info->pivot.x * sz.x, -info->pivot.y * sz.y};
    // Same size test as SizeOf: without a usable size, a sliced or tiled sprite is drawn as a
    // simple quad.
    const bool sliced = drawMode == SpriteDrawMode::Sliced && size.x > 0 && size.y > 0;
    const bool tiled = drawMode == SpriteDrawMode::Tiled && size.x > 0 && size.y > 0;

    const Transform* t = transform();
    Placement world;
    world.pos = t->position();
    // Unturned, as most sprites are: the sine and cosine of nought.
    const float turn = t->rotation();
    world.cs = 1;
    world.sn = 0;
    if (turn != 0) {
        if (turn != turnFor_) {
            turnFor_ = turn;
            turnCos_ = std::cos(turn * DEG2RAD);
            turnSin_ = std::sin(turn * DEG2RAD);
        }
        world.cs = turnCos_;
        world.sn = turnSin_;
    }
    const Vec3 sc = t->lossyScale();
    // As x * flip * scale was always worked out: a flip of one or minus one changes no bits.
    world.sx = (flipX ? -1.0f : 1.0f) * sc.x;
    world.sy = (flipY ? -1.0f : 1.0f) * sc.y;

    // Taken after the early returns, so an invisible sprite takes no item.
    DrawItem& item = list.Next();
    item.sortingLayer = SortingLayerId(list.LayersGeneration());
    item.sortingOrder = sortingOrder;
    item.depth = world.pos.z;
    item.art = info;
    if (sliced || tiled) [[unlikely]] {
        DrawPieces(item, *info, sz, origin, sliced, world, color);
        return;
    }
    // A simple sprite is one quad, its corners alone.
    item.quad = true;
    item.corners[0] = world(origin.x, origin.y);
    item.corners[1] = world(origin.x + sz.x, origin.y);
    item.corners[2] = world(origin.x + sz.x, origin.y + sz.y);
    item.corners[3] = world(origin.x, origin.y + sz.y);
    item.quadColor = color;
    item.u0 = item.v0 = 0;
    item.u1 = item.v1 = 1;
}

// The upright box around the turned sprite; a 2 by 2 sprite with a centred pivot turned 45 degrees
// gives about 2.83 by 2.83. Without art it is an empty box at the object's position, and colour
// plays no part.
Rect SpriteRenderer::bounds() const {
    const SpriteInfo* info = Info();
    const Transform* t = transform();
    Vec3 pos = t->position();
    if (!info) return {pos.x, pos.y, 0, 0};
    const Vec2 sz = SizeOf(*info, drawMode, size);
    Vec3 sc = t->lossyScale();
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    float rot = t->rotation() * DEG2RAD, cs = std::cos(rot), sn = std::sin(rot);
    float x0 = -info->pivot.x * sz.x, y0 = -info->pivot.y * sz.y;
    // Starts inside out, so that the first corner sets all four limits.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float x : {x0, x0 + sz.x})
        for (float y : {y0, y0 + sz.y}) {
            float lx = x * fx * sc.x, ly = y * fy * sc.y;
            float wx = pos.x + lx * cs - ly * sn, wy = pos.y + lx * sn + ly * cs;
            minX = std::min(minX, wx); maxX = std::max(maxX, wx);
            minY = std::min(minY, wy); maxY = std::max(maxY, wy);
        }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Reaches the root and its descendants, inactive ones included, and gives them one order, losing
// any differences between them.
void SetSortingOrderRecursive(SceneObject* root, int order) {
    if (!root) return;
    for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) r->sortingOrder = order;
}

// Keeps the renderers' relative order: 1 and 3 with a delta of 10 become 11 and 13. Calls add up,
// so undoing one takes the opposite delta.
void AddSortingOrderRecursive(SceneObject* root, int delta) {
    if (!root) return;
    for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) r->sortingOrder += delta;
}

} // namespace engine
