/*
 * Maps transforms into the plane, tests points, circles and convex polygons for overlap, casts
 * rays and circles against them, and splits outlines into convex pieces. The polygon tests rest on
 * one outward normal per edge and so need counter-clockwise vertices, the order ConvexPieces
 * delivers. Overlap tests compare squares or signs and take no roots. Casts need a unit direction,
 * which makes t a distance, and the circle casts reuse the ray and overlap tests by growing the
 * target by the moving radius.
 */
#include "engine/physics/Geometry.h"

#include "engine/Transform.h"

#include <algorithm>
#include <limits>

namespace engine {

Affine2 Affine2::FromTransform(const Transform* t) {
    Affine2 world;
    bool first = true;
    for (; t; t = t->parent()) {
        Vec3 p = t->localPosition();
        Vec3 s = t->localScale();
        float rot = t->localRotation();
        bool unit = s.x == 1 && s.y == 1;
        Affine2 local{s.x, 0, 0, s.y, p.x, p.y, unit};
        if (rot != 0) {
            float r = rot * DEG2RAD, cs = std::cos(r), sn = std::sin(r);
            local = {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, p.x, p.y, unit};
        }
        // The first map is taken as it is: a default Affine2 is not marked rigid, and multiplying
        // by it would lose the flag. A null transform gives the identity.
        world = first ? local : local * world;
        first = false;
    }
    return world;
}

namespace geom {
namespace {
// Compared with cross products and squared lengths, not lengths: points 0.0003 apart (9e-8
// squared) count as one.
constexpr float EPS = 1e-7f;

// The edge turned a quarter clockwise, not normalized: (0, 0) to (1, 0) gives (0, -1), which
// points out below the bottom edge. Its length is the edge's length, which callers must allow for.
Vec2 OutwardNormal(Vec2 a, Vec2 b) { return {b.y - a.y, a.x - b.x}; }

// True when b lies wholly on the outer side of one of a's edges.
bool SeparatedByEdgesOf(const Vec2* a, int na, const Vec2* b, int nb) {
    // A vertex exactly on the edge's line gives 0 and stops the separation, so touching polygons
    // overlap. A zero-length edge has a zero normal and never separates.
    for (int i = 0; i < na; ++i) {
        Vec2 p = a[i];
        Vec2 n = OutwardNormal(p, a[i + 1 == na ? 0 : i + 1]);
        bool allOutside = true;
        for (int j = 0; j < nb; ++j)
            if (Vec2::Dot(n, b[j] - p) <= 0) { allOutside = false; break; }
        if (allOutside) return true;
    }
    return false;
}

bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}
} // namespace

float SqrDistancePointSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.SqrLength();
    // Clamping keeps the nearest point on the segment; a zero-length segment falls back to a.
    float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - p).SqrLength();
}

float SignedArea(const Vec2* v, int n) {
    float area = 0;
    for (int i = 0; i < n; ++i) area += Vec2::Cross(v[i], v[i + 1 == n ? 0 : i + 1]);
    return area * 0.5f;
}

bool IsConvex(const Vec2* v, int n) {
    for (int i = 0; i < n; ++i) {
        Vec2 a = v[i], b = v[(i + 1) % n], c = v[(i + 2) % n];
        if (Vec2::Cross(b - a, c - b) < -EPS) return false;
    }
    return true;
}

bool PointInCircle(Vec2 p, Vec2 c, float r) { return (p - c).SqrLength() <= r * r; }

bool PointInConvex(Vec2 p, const Vec2* v, int n) {
    for (int i = 0; i < n; ++i)
        if (Vec2::Dot(OutwardNormal(v[i], v[i + 1 == n ? 0 : i + 1]), p - v[i]) > 0) return false;
    // With fewer than three vertices nothing counts as inside, even if no edge ruled the point
    // out.
    return n >= 3;
}

bool CircleCircle(Vec2 c1, float r1, Vec2 c2, float r2) {
    float r = r1 + r2;
    return (c1 - c2).SqrLength() <= r * r;
}

bool CircleConvex(Vec2 c, float r, const Vec2* v, int n) {
    bool inside = true;
    float best = std::numeric_limits<float>::max();
    float r2 = r * r;
    for (int i = 0; i < n; ++i) {
        Vec2 a = v[i], b = v[i + 1 == n ? 0 : i + 1];
        Vec2 e = b - a;
        // s is the distance from the edge's line times the edge's length, hence the squared length
        // on the other side. For an edge of length 2, a centre 3 outside and r = 1, s is 6 and 36
        // > 4 rules out contact.
        float s = Vec2::Dot(OutwardNormal(a, b), c - a);
        if (s > 0) {
            inside = false;
            // Farther than r from this edge's line: a separating axis.
            if (s * s > r2 * e.SqrLength()) return false;
        }
        best = std::min(best, SqrDistancePointSegment(c, a, b));
    }
    // Near a corner the line test alone is not enough: a centre 0.9 beyond both sides of a right
    // angle passes it for r = 1, but its squared distance of 1.62 to the corner does not.
    return inside || best <= r2;
}

bool ConvexConvex(const Vec2* a, int na, const Vec2* b, int nb) {
    // Both directions are needed, as the separating line may run along an edge of either polygon.
    return !SeparatedByEdgesOf(a, na, b, nb) && !SeparatedByEdgesOf(b, nb, a, na);
}

bool RayCircle(Vec2 origin, Vec2 dir, float maxT, Vec2 c, float r, CastHit& hit) {
    Vec2 m = origin - c;
    float cc = m.SqrLength() - r * r;
    if (cc <= 0) {
        hit = {0, -dir, origin};
        return true;
    }
    // Solves t*t + 2bt + cc = 0, which holds only for a unit direction. From (-3, 0) along (1, 0)
    // to a unit circle at the origin, b = -3, cc = 8, disc = 1 and t = 3 - 1 = 2. A positive b
    // means the ray starts outside and moves away.
    float b = Vec2::Dot(m, dir);
    if (b > 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t > maxT) return false;
    t = std::max(t, 0.0f);
    Vec2 p = origin + dir * t;
    hit = {t, r > 0 ? (p - c) / r : -dir, p};
    return true;
}

bool RayConvex(Vec2 origin, Vec2 dir, float maxT, const Vec2* v, int n, CastHit& hit) {
    if (n < 3) return false;
    // Clips the ray against each edge's line, keeping the latest entry and the earliest exit; once
    // they cross, the ray misses. With a square spanning x from 1 to 2, a ray from x = 0 enters at
    // 1 and exits at 2.
    float tEnter = 0, tExit = maxT;
    int enterEdge = -1;
    for (int i = 0; i < n; ++i) {
        Vec2 a = v[i];
        Vec2 normal = OutwardNormal(a, v[i + 1 == n ? 0 : i + 1]);
        float num = Vec2::Dot(normal, a - origin);
        float den = Vec2::Dot(normal, dir);
        if (den == 0) {
            if (num < 0) return false; // parallel and outside
            continue;
        }
        float t = num / den;
        if (den < 0) {
            if (t > tEnter) { tEnter = t; enterEdge = i; }
        } else if (t < tExit) {
            tExit = t;
        }
        if (tEnter > tExit) return false;
    }
    // No edge was entered after the start, so the origin is already inside or on the outline.
    if (enterEdge < 0) {
        hit = {0, -dir, origin};
        return true;
    }
    Vec2 normal = OutwardNormal(v[enterEdge], v[enterEdge + 1 == n ? 0 : enterEdge + 1]).Normalized();
    hit = {tEnter, normal, origin + dir * tEnter};
    return true;
}

bool CircleCastCircle(Vec2 origin, float radius, Vec2 dir, float maxT, Vec2 c, float r, CastHit& hit) {
    if (!RayCircle(origin, dir, maxT, c, r + radius, hit)) return false;
    if (hit.t == 0) {
        Vec2 toOrigin = (origin - c).Normalized();
        // For a start in overlap the contact is the target's outline point towards the origin, or
        // its centre when the two centres coincide.
        hit.point = toOrigin == Vec2{} ? c : c + toOrigin * r;
        hit.normal = -dir;
        return true;
    }
    Vec2 centre = origin + dir * hit.t;
    hit.normal = (centre - c).Normalized();
    hit.point = c + hit.normal * r;
    return true;
}

bool CircleCastConvex(Vec2 origin, float radius, Vec2 dir, float maxT, const Vec2* v, int n, CastHit& hit) {
    if (n < 3) return false;
    if (CircleConvex(origin, radius, v, n)) {
        // Already touching: the nearest point of the polygon's outline, or the start when inside.
        Vec2 best = origin;
        if (!PointInConvex(origin, v, n)) {
            float bestD = std::numeric_limits<float>::max();
            for (int i = 0; i < n; ++i) {
                Vec2 a = v[i], b = v[i + 1 == n ? 0 : i + 1], ab = b - a;
                float len2 = ab.SqrLength();
                float s = len2 > 0 ? std::clamp(Vec2::Dot(origin - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
                Vec2 q = a + ab * s;
                float d = (q - origin).SqrLength();
                if (d < bestD) { bestD = d; best = q; }
            }
        }
        hit = {0, -dir, best};
        return true;
    }
    // The polygon grown by the radius is bounded by edges shifted outwards and a circle round each
    // corner. bestT shrinks with each hit, so the nearest one remains.
    bool found = false;
    float bestT = maxT;
    for (int i = 0; i < n; ++i) {
        Vec2 a = v[i], b = v[i + 1 == n ? 0 : i + 1];
        Vec2 nh = OutwardNormal(a, b).Normalized();
        float den = Vec2::Dot(nh, dir);
        // Only edges facing against the motion can be hit from outside. For radius 1 moving right
        // from x = -5 to a left side at x = 0, the shifted edge lies at -1 and t is 4.
        if (den < 0) {
            Vec2 shifted = a + nh * radius;
            float t = Vec2::Dot(nh, shifted - origin) / den;
            if (t >= 0 && t <= bestT) {
                Vec2 centre = origin + dir * t;
                Vec2 e = b - a;
                float s = Vec2::Dot(centre - shifted, e) / e.SqrLength();
                // Beyond the ends of the shifted edge the contact belongs to a corner's circle.
                if (s >= 0 && s <= 1) {
                    bestT = t;
                    hit = {t, nh, centre - nh * radius};
                    found = true;
                }
            }
        }
        CastHit corner;
        if (RayCircle(origin, dir, bestT, a, radius, corner) && corner.t <= bestT) {
            bestT = corner.t;
            hit = {corner.t, corner.normal, a};
            found = true;
        }
    }
    return found;
}

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon) {
    std::vector<Vec2> p;
    p.reserve(polygon.size());
    for (Vec2 v : polygon)
        if (p.empty() || (v - p.back()).SqrLength() > EPS) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).SqrLength() <= EPS) p.pop_back();
    // Points in the middle of a straight edge only add pieces.
    for (size_t i = 0; p.size() >= 3 && i < p.size();) {
        Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
        // The dot product keeps a spike that doubles back on itself. After an erase, i stays put
        // because the next point has moved into its place.
        if (std::fabs(Vec2::Cross(b - a, c - b)) <= EPS && Vec2::Dot(b - a, c - b) >= 0) p.erase(p.begin() + i);
        else ++i;
    }
    int n = static_cast<int>(p.size());
    if (n < 3) return {};
    float area = SignedArea(p.data(), n);
    if (std::fabs(area) < 1e-9f) return {};
    if (area < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p.data(), n)) return {p};

    std::vector<std::vector<Vec2>> pieces;
    std::vector<int> idx(n);
    for (int i = 0; i < n; ++i) idx[i] = i;
    // Ear clipping: cuts off a convex corner whose triangle holds no other vertex, until three
    // remain. An outline of n corners gives at most n - 2 triangles, so an L with 6 corners gives
    // at most 4.
    while (idx.size() > 3) {
        int m = static_cast<int>(idx.size());
        int ear = -1, flat = -1;
        for (int k = 0; k < m && ear < 0; ++k) {
            Vec2 a = p[idx[(k + m - 1) % m]], b = p[idx[k]], c = p[idx[(k + 1) % m]];
            float turn = Vec2::Cross(b - a, c - b);
            if (std::fabs(turn) <= EPS) { flat = k; continue; }
            if (turn < 0) continue; // reflex corner
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                if (j == k || j == (k + 1) % m || j == (k + m - 1) % m) continue;
                Vec2 q = p[idx[j]];
                // A vertex in the same place as one of the triangle's corners must not block the
                // ear.
                if (q == a || q == b || q == c) continue;
                if (PointInTriangle(q, a, b, c)) empty = false;
            }
            if (empty) ear = k;
        }
        if (ear < 0) {
            if (flat < 0) break; // self-intersecting outline: keep what was cut so far
            // A flat corner has practically no area, so it is dropped without a piece, and the
            // loop still gets shorter.
            idx.erase(idx.begin() + flat);
            continue;
        }
        pieces.push_back({p[idx[(ear + m - 1) % m]], p[idx[ear]], p[idx[(ear + 1) % m]]});
        idx.erase(idx.begin() + ear);
    }
    if (idx.size() == 3) {
        std::vector<Vec2> last = {p[idx[0]], p[idx[1]], p[idx[2]]};
        if (SignedArea(last.data(), 3) > 1e-9f) pieces.push_back(last);
    }
    return pieces;
}

} // namespace geom
} // namespace engine
