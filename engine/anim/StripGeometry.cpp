/*
 * Turns points with widths into triangles, and builds the small quads and dots, appending to the
 * caller's vertex list and leaving what is already in it. BuildStrip works in two passes: it gives
 * each kept point a left and a right edge point, then joins neighbouring edges with quads, so
 * adjoining quads share corners and leave no gap at a bend. With wrapped tiles a quad is split
 * further at whole values of u. The output is a plain triangle list, three vertices per triangle
 * without indices.
 */
#include "engine/anim/StripGeometry.h"

#include <array>
#include <cmath>

namespace engine {
namespace {
constexpr int MAX_TILES_PER_SEGMENT = 512;
constexpr float MAX_MITER = 2.0f;

Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

// The strip's cross-section at one point; left is on the left-hand side when walking along the
// strip with y up. The left side takes v1 and the right side v0.
struct Edge {
    Vec2 left, right;
    Color color;
    float u;
};

void EmitQuad(std::vector<Vertex>& out, const Edge& a, const Edge& b, float ua, float ub, float v0, float v1) {
    Vertex la{a.left, a.color, {ua, v1}}, ra{a.right, a.color, {ua, v0}};
    Vertex lb{b.left, b.color, {ub, v1}}, rb{b.right, b.color, {ub, v0}};
    out.push_back(la); out.push_back(ra); out.push_back(rb);
    out.push_back(la); out.push_back(rb); out.push_back(lb);
}

Edge LerpEdge(const Edge& a, const Edge& b, float t) {
    return {Vec2::Lerp(a.left, b.left, t), Vec2::Lerp(a.right, b.right, t), Color::Lerp(a.color, b.color, t),
            a.u + (b.u - a.u) * t};
}
} // namespace

void BuildStrip(const std::vector<StripPoint>& input, bool wrapTiles, float v0, float v1, std::vector<Vertex>& out) {
    std::vector<StripPoint> pts;
    pts.reserve(input.size());
    // Repeated points must go first, because two points at one place have no direction to take a
    // normal from.
    for (const auto& p : input)
        if (pts.empty() || (p.position - pts.back().position).SqrLength() > 1e-12f) pts.push_back(p);
    if (pts.size() < 2) return;
    size_t n = pts.size();
    std::vector<Edge> edges(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 dPrev = i > 0 ? (pts[i].position - pts[i - 1].position).Normalized() : Vec2{};
        Vec2 dNext = i + 1 < n ? (pts[i + 1].position - pts[i].position).Normalized() : Vec2{};
        Vec2 normal;
        float scale = 1;
        if (i == 0) normal = Perp(dNext);
        else if (i + 1 == n) normal = Perp(dPrev);
        else {
            // An inner point uses the averaged normal, and c is the cosine of half the turn.
            // Dividing by c keeps the strip at full width through the bend: a 90 degree turn gives
            // c = 0.707 and scale 1.414. Past 120 degrees MAX_MITER caps the scale, so sharp bends
            // grow no long spikes.
            Vec2 sum = Perp(dPrev) + Perp(dNext);
            if (sum.SqrLength() < 1e-8f) normal = Perp(dPrev); // a full turn back
            else {
                normal = sum.Normalized();
                float c = Vec2::Dot(normal, Perp(dPrev));
                scale = c > 1.0f / MAX_MITER ? 1.0f / c : MAX_MITER;
            }
        }
        float half = pts[i].width * 0.5f * scale;
        edges[i] = {pts[i].position + normal * half, pts[i].position - normal * half, pts[i].color, pts[i].u};
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const Edge& a = edges[i];
        const Edge& b = edges[i + 1];
        if (!wrapTiles) {
            EmitQuad(out, a, b, a.u, b.u, v0, v1);
            continue;
        }
        float lo = std::min(a.u, b.u), hi = std::max(a.u, b.u);
        // Equal u values would divide by zero in the cut below, and a huge span would flood the
        // list, so both give one quad whose u may run past 1.
        if (hi - lo > MAX_TILES_PER_SEGMENT || a.u == b.u) {
            float tile = std::floor(lo);
            EmitQuad(out, a, b, a.u - tile, b.u - tile, v0, v1);
            continue;
        }
        // Walk from a to b tile by tile, cutting at every whole u. The tiles are counted, not found
        // again from u, so a long or far-scrolled strip cannot lose its place to rounding.
        const float dir = b.u > a.u ? 1.0f : -1.0f;
        // Going down, a start on a whole u belongs to the tile below it: u from 2 to 0.5 starts in
        // tile 1 and gives the quads 1 to 0 and 1 to 0.5.
        float tile = dir > 0 ? std::floor(a.u) : std::ceil(a.u) - 1;
        float cur = a.u;
        Edge e0 = a;
        for (int guard = 0;; ++guard) {
            float boundary = dir > 0 ? tile + 1 : tile;
            bool last = dir > 0 ? boundary >= b.u : boundary <= b.u;
            if (last || guard > MAX_TILES_PER_SEGMENT) {
                EmitQuad(out, e0, b, cur - tile, b.u - tile, v0, v1);
                break;
            }
            // Each cut is interpolated over the whole segment, not from e0, so errors do not add
            // up from tile to tile.
            Edge e1 = LerpEdge(a, b, (boundary - a.u) / (b.u - a.u));
            EmitQuad(out, e0, e1, cur - tile, boundary - tile, v0, v1);
            e0 = e1;
            cur = boundary;
            tile += dir;
        }
    }
}

void AddQuad(std::vector<Vertex>& out, const Vec2 (&c)[4], Color color) {
    Vertex ll{c[0], color, {0, 0}}, lr{c[1], color, {1, 0}}, ur{c[2], color, {1, 1}}, ul{c[3], color, {0, 1}};
    out.push_back(ll); out.push_back(lr); out.push_back(ur);
    out.push_back(ll); out.push_back(ur); out.push_back(ul);
}

void AddQuad(std::vector<Vertex>& out, Vec2 center, Vec2 half, float rotation, Color color) {
    Vec2 ax{half.x, 0}, ay{0, half.y};
    if (rotation != 0) {
        ax = ax.Rotated(rotation);
        ay = ay.Rotated(rotation);
    }
    Vec2 corners[4] = {center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
    AddQuad(out, corners, color);
}

void AddSoftDot(std::vector<Vertex>& out, Vec2 center, float radius, Color color) {
    constexpr int SEGMENTS = 8;
    // Computed once and shared by later calls; the ninth entry closes the circle, so i + 1 needs
    // no wrap-around.
    static const auto rim = [] {
        std::array<Vec2, SEGMENTS + 1> r{};
        for (int i = 0; i <= SEGMENTS; ++i) {
            float a = 2 * PI * i / SEGMENTS;
            r[i] = {std::cos(a), std::sin(a)};
        }
        return r;
    }();
    Color edge = color.WithAlpha(0);
    Vertex c{center, color, {0.5f, 0.5f}};
    for (int i = 0; i < SEGMENTS; ++i) {
        out.push_back(c);
        out.push_back({center + rim[i] * radius, edge, {0.5f + rim[i].x * 0.5f, 0.5f + rim[i].y * 0.5f}});
        out.push_back({center + rim[i + 1] * radius, edge, {0.5f + rim[i + 1].x * 0.5f, 0.5f + rim[i + 1].y * 0.5f}});
    }
}

} // namespace engine
