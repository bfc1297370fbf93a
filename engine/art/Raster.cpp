/*
 * Turns polygons into per-pixel coverage, then blurs, shifts and combines that coverage and paints
 * it onto a premultiplied canvas that ends up as an SDL surface. FillCoverage writes into a Mask,
 * whose box bounds the pixels that may be other than zero, and Canvas::Composite visits only that
 * box. Code that writes through Ref has to call Touch or Reserve first, because storage covers
 * just the reserved rectangle. Masks take their storage from one shared pool and hand it back when
 * released. Paint gives the colour at a pixel centre, and ToSurface divides the alpha back out at
 * the end.
 */
#include "engine/art/Raster.h"

#include "engine/EngineContext.h"

#include <SDL.h>

#include <algorithm>

namespace engine::art {
namespace {
// Samples down each pixel; across a row the coverage is exact.
constexpr int SUB_ROWS = 5;

// A polygon side turned to run down the image; `dir` keeps which way it ran in the contour (1
// down, -1 up), which the winding count needs. Horizontal sides are never stored, so `dxdy` never
// divides by zero.
struct Edge {
    float x0, y0, x1, y1; // y0 < y1
    float dxdy;
    int dir;
};

// Whole-pixel spans, clamped to the row; `lo` and `hi` widen to the pixels written.
void AddSpan(float* row, int width, float xa, float xb, float weight, int& lo, int& hi) {
    xa = std::clamp(xa, 0.0f, static_cast<float>(width));
    xb = std::clamp(xb, 0.0f, static_cast<float>(width));
    if (!(xb > xa)) return; // also when a crossing is not a number
    // After the test above xa < width, so `ia` is a valid pixel, while `ib` may equal width and is
    // guarded below. With xa 2.25, xb 5.5 and weight 0.2, pixel 2 gets 0.15, pixels 3 and 4 get
    // 0.2 and pixel 5 gets 0.1.
    int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    lo = std::min(lo, ia);
    if (ia == ib) {
        row[ia] += (xb - xa) * weight;
        hi = std::max(hi, ia);
        return;
    }
    row[ia] += (static_cast<float>(ia + 1) - xa) * weight;
    for (int i = ia + 1; i < ib; ++i) row[i] += weight;
    if (ib < width) row[ib] += (xb - static_cast<float>(ib)) * weight;
    hi = std::max(hi, std::min(ib, width - 1));
}

// One box pass over the lines crossing the box, each line only across the box (zero outside).
void BoxPass(Mask& m, int radius, bool horizontal) {
    if (radius <= 0 || m.BoxEmpty()) return;
    int from = horizontal ? m.x0 : m.y0, to = horizontal ? m.x1 : m.y1;
    int lineFrom = horizontal ? m.y0 : m.x0, lineTo = horizontal ? m.y1 : m.x1;
    int len = to - from;
    std::vector<float> line(len), out(len);
    float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = lineFrom; l < lineTo; ++l) {
        // One accessor for rows and columns, so the loop below serves both directions. It goes
        // through Ref, which is valid because the box lies inside the reserved area.
        auto at = [&](int i) -> float& { return horizontal ? m.Ref(from + i, l) : m.Ref(l, from + i); };
        for (int i = 0; i < len; ++i) line[i] = at(i);
        float sum = 0;
        // The window around pixel 0 holds only 0..radius, and from there the sum slides: one value
        // enters, one leaves, so the cost does not depend on the radius. With radius 1, {0, 3, 0}
        // becomes {1, 1, 1}.
        for (int i = 0; i <= radius && i < len; ++i) sum += line[i];
        for (int i = 0; i < len; ++i) {
            out[i] = sum * norm;
            int add = i + radius + 1, drop = i - radius;
            if (add < len) sum += line[add];
            if (drop >= 0) sum -= line[drop];
        }
        for (int i = 0; i < len; ++i) at(i) = out[i];
    }
}

Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

// Mask storage handed back for the next mask: drawing a sprite makes and drops many masks of
// similar sizes, and fresh memory costs a page fault per page on first touch.
struct BufferPool {
    static constexpr size_t KEPT = 16;
    static constexpr size_t MAX_FLOATS = size_t{1} << 22; // the largest image, 2048 x 2048
    std::vector<std::vector<float>> free;

    // Hands out n zeros, whatever the buffer held before. `free` is sorted by capacity, smallest
    // first, and the erase keeps that order.
    std::vector<float> Take(size_t n) {
        // The smallest kept buffer that fits, else the largest one grown.
        size_t best = free.size();
        for (size_t i = 0; i < free.size(); ++i)
            if (free[i].capacity() >= n && (best == free.size() || free[i].capacity() < free[best].capacity())) best = i;
        if (best == free.size() && !free.empty()) best = free.size() - 1;
        std::vector<float> v;
        if (best < free.size()) {
            v = std::move(free[best]);
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(best));
        }
        // Clears stale values from the buffer's former use and grows it if it is too small. Masks
        // rely on new storage being zero.
        v.assign(n, 0.0f);
        return v;
    }
    void Give(std::vector<float>&& v) {
        // A buffer that is turned away is not moved from: it stays with the caller's vector.
        if (v.capacity() == 0 || v.capacity() > MAX_FLOATS) return;
        if (free.size() >= KEPT) {
            // Keep the larger ones: they are the costly ones to make again.
            auto smallest = std::min_element(free.begin(), free.end(),
                                             [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
            if (smallest->capacity() >= v.capacity()) return;
            *smallest = std::move(v);
        } else {
            free.push_back(std::move(v));
        }
        // Largest last, so that a buffer that fits nothing is grown from the biggest.
        std::sort(free.begin(), free.end(), [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
    }
};
EngineState<BufferPool> pool;
} // namespace

Mask::Mask(const Mask& o)
    : width(o.width), height(o.height), x0(o.x0), y0(o.y0), x1(o.x1), y1(o.y1), sx0_(o.sx0_), sy0_(o.sy0_), sx1_(o.sx1_),
      sy1_(o.sy1_) {
    if (!o.a_.empty()) {
        a_ = pool->Take(o.a_.size());
        std::copy(o.a_.begin(), o.a_.end(), a_.begin());
    }
}

// Copies into a temporary and moves that in, so this mask's old buffer goes back to the pool
// through the move assignment.
Mask& Mask::operator=(const Mask& o) {
    if (this != &o) *this = Mask(o);
    return *this;
}

Mask::Mask(Mask&& o) noexcept
    : width(o.width), height(o.height), x0(o.x0), y0(o.y0), x1(o.x1), y1(o.y1), sx0_(o.sx0_), sy0_(o.sy0_), sx1_(o.sx1_),
      sy1_(o.sy1_), a_(std::move(o.a_)) {
    // The source keeps its size and box but has no storage now: At on it gives 0 and Ref must not
    // be used until it is assigned again.
    o.a_.clear();
    o.sx0_ = o.sy0_ = o.sx1_ = o.sy1_ = 0;
}

Mask& Mask::operator=(Mask&& o) noexcept {
    if (this == &o) return *this;
    // Gives the old buffer back first; otherwise the assignment below would drop it instead of
    // returning it to the pool.
    Release();
    width = o.width, height = o.height, x0 = o.x0, y0 = o.y0, x1 = o.x1, y1 = o.y1;
    sx0_ = o.sx0_, sy0_ = o.sy0_, sx1_ = o.sx1_, sy1_ = o.sy1_;
    a_ = std::move(o.a_);
    o.a_.clear();
    o.sx0_ = o.sy0_ = o.sx1_ = o.sy1_ = 0;
    return *this;
}

Mask::~Mask() { Release(); }

// Empties the storage and the reserved rectangle, so that At gives 0 everywhere. The box is left
// as it was, and a caller that goes on using the mask sets new storage.
void Mask::Release() {
    if (a_.capacity() != 0) pool->Give(std::move(a_));
    a_ = {};
    sx0_ = sy0_ = sx1_ = sy1_ = 0;
}

// Grows storage to the rectangle spanning the old area and the new one, so no value is lost. If
// 10..20 is reserved and 5..12 is asked for, the new rows span 5..20 and old ones are copied in at
// offset 5. Growing moves the values, so references from Ref do not outlive it.
void Mask::Reserve(int xa, int ya, int xb, int yb) {
    xa = std::max(0, xa), ya = std::max(0, ya), xb = std::min(width, xb), yb = std::min(height, yb);
    if (xb <= xa || yb <= ya) return;
    if (!a_.empty() && xa >= sx0_ && ya >= sy0_ && xb <= sx1_ && yb <= sy1_) return;
    int nx0 = xa, ny0 = ya, nx1 = xb, ny1 = yb;
    if (!a_.empty()) nx0 = std::min(nx0, sx0_), ny0 = std::min(ny0, sy0_), nx1 = std::max(nx1, sx1_), ny1 = std::max(ny1, sy1_);
    std::vector<float> grown = pool->Take(static_cast<size_t>(nx1 - nx0) * (ny1 - ny0));
    int ow = sx1_ - sx0_, nw = nx1 - nx0;
    for (int y = sy0_; y < sy1_ && !a_.empty(); ++y)
        std::copy_n(a_.begin() + static_cast<std::ptrdiff_t>(y - sy0_) * ow, ow,
                    grown.begin() + static_cast<std::ptrdiff_t>(y - ny0) * nw + (sx0_ - nx0));
    Release();
    a_ = std::move(grown);
    sx0_ = nx0, sy0_ = ny0, sx1_ = nx1, sy1_ = ny1;
}

void Mask::Touch(int xa, int ya, int xb, int yb) {
    // A new mask has x0 = width and x1 = 0, an inside-out box, so the first min and max simply
    // take over the rectangle given.
    x0 = std::max(0, std::min(x0, xa));
    y0 = std::max(0, std::min(y0, ya));
    x1 = std::min(width, std::max(x1, xb));
    y1 = std::min(height, std::max(y1, yb));
    if (!BoxEmpty()) Reserve(x0, y0, x1, y1);
}

void Mask::Max(const Mask& o) {
    // A mask of another size is ignored here, whereas Multiply treats one as zero everywhere.
    if (o.BoxEmpty() || o.width != width || o.height != height) return;
    Touch(o.x0, o.y0, o.x1, o.y1);
    for (int y = o.y0; y < o.y1; ++y)
        for (int x = o.x0; x < o.x1; ++x) {
            float& v = Ref(x, y);
            v = std::max(v, o.At(x, y));
        }
}

void Mask::Max(Mask&& o) {
    // Onto nothing yet, the union is the other mask itself.
    if (Pristine() && !o.BoxEmpty() && o.width == width && o.height == height) *this = std::move(o);
    else Max(static_cast<const Mask&>(o));
}

// Pixels outside this box are zero already and need no work. The box does not shrink, so it may
// hold only zeros afterwards, which is why Empty looks at the values.
void Mask::Multiply(const Mask& o) {
    if (BoxEmpty()) return;
    bool same = o.width == width && o.height == height;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Ref(x, y) *= same ? o.At(x, y) : 0.0f;
}

void Mask::Scale(float factor) {
    // Runs over the whole reserved area, where pixels outside the box are zero and stay so. Only
    // the top is limited: a negative factor leaves negative values, which Composite skips.
    for (float& v : a_) v = std::min(1.0f, v * factor);
}

bool Mask::Empty() const {
    if (BoxEmpty()) return true;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (At(x, y) > 0.0f) return false;
    return true;
}

// A scanline fill: edges sorted by their top enter an active list row by row, their crossings with
// each sample line are paired into spans by the fill rule, and the spans add up in `acc` before
// going into the mask.
void FillCoverage(const std::vector<Contour>& contours, Mask& out, FillRule rule) {
    std::vector<Edge> edges;
    float minY = 1e30f, maxY = -1e30f, minX = 1e30f, maxX = -1e30f;
    for (const Contour& c : contours) {
        size_t n = c.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            Point p = c[i], q = c[(i + 1) % n];
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) continue;
            // A horizontal side crosses no sample line, and its slope would divide by zero.
            if (p.y == q.y) continue;
            int dir = q.y > p.y ? 1 : -1;
            if (dir < 0) std::swap(p, q);
            edges.push_back({p.x, p.y, q.x, q.y, (q.x - p.x) / (q.y - p.y), dir});
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, q.y);
            minX = std::min({minX, p.x, q.x});
            maxX = std::max({maxX, p.x, q.x});
        }
    }
    if (edges.empty()) return;
    // The `next` cursor below depends on this order. `active` holds pointers into `edges`, so
    // nothing may be added to the vector from here on.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    // Clamped before the conversion: a far-away shape must not overflow an int.
    auto clampTo = [](float v, int hi) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi))); };
    int rowStart = clampTo(std::floor(minY), out.height);
    int rowEnd = clampTo(std::ceil(maxY), out.height);
    // Room for the shape's extent up front (a pixel either side for rounding); a row that reaches
    // further still grows it.
    out.Reserve(clampTo(std::floor(minX) - 1, out.width), rowStart, clampTo(std::ceil(maxX) + 2, out.width), rowEnd);
    std::vector<float> acc(static_cast<size_t>(out.width) + 1);
    std::vector<const Edge*> active;
    std::vector<std::pair<float, int>> crossings;
    size_t next = 0;
    for (int py = rowStart; py < rowEnd; ++py) {
        float rowTop = static_cast<float>(py), rowBottom = rowTop + 1;
        while (next < edges.size() && edges[next].y0 < rowBottom) active.push_back(&edges[next++]);
        // An edge that ended at or above this row's top can meet no later sample line.
        std::erase_if(active, [&](const Edge* e) { return e->y1 <= rowTop; });
        if (active.empty()) continue;
        int lo = out.width, hi = -1; // the pixels of `acc` written in this row
        for (int s = 0; s < SUB_ROWS; ++s) {
            // Samples sit in the middle of each fifth of the row: 0.1, 0.3, 0.5, 0.7 and 0.9 below
            // its top.
            float y = rowTop + (static_cast<float>(s) + 0.5f) / SUB_ROWS;
            crossings.clear();
            for (const Edge* e : active)
                if (y >= e->y0 && y < e->y1) crossings.emplace_back(e->x0 + (y - e->y0) * e->dxdy, e->dir);
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            float spanStart = 0;
            for (auto& [x, dir] : crossings) {
                // Two nested circles turning the same way count 0, 1, 2, 1, 0 along a line.
                // NonZero makes one span of that; EvenOdd makes two and leaves the inner circle as
                // a hole.
                bool wasInside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                winding += dir;
                bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (!wasInside && inside) spanStart = x;
                else if (wasInside && !inside) AddSpan(acc.data(), out.width, spanStart, x, 1.0f / SUB_ROWS, lo, hi);
            }
        }
        if (hi < lo) continue;
        int first = -1, last = -1;
        for (int x = lo; x <= hi; ++x)
            if (acc[x] > 0) {
                if (first < 0) first = x;
                last = x;
            }
        if (first >= 0) {
            // Has to come before Ref, since it may grow the storage. Trimming to first..last keeps
            // the box tight.
            out.Touch(first, py, last + 1, py + 1);
            for (int x = first; x <= last; ++x)
                if (acc[x] > 0) {
                    float& v = out.Ref(x, py);
                    // Coverage adds to what the mask held, so two shapes overlapping in one mask
                    // could pass 1 without the limit.
                    v = std::min(1.0f, v + acc[x]);
                }
        }
        // `acc` is shared by the rows, so just the pixels this row wrote are cleared.
        std::fill(acc.begin() + lo, acc.begin() + hi + 1, 0.0f);
    }
}

void Blur(Mask& mask, float radius) {
    if (!(radius >= 0.5f) || mask.width <= 0 || mask.height <= 0) return;
    // A blur wider than the image spreads it evenly all the same.
    float sigma = std::min(radius, static_cast<float>(std::max(mask.width, mask.height)) * 2) / 2.0f;
    // Three boxes of width w have a variance of (w*w - 1) / 4 together; solving that for sigma
    // squared gives this width. Radius 6 means sigma 3 and a box of 6, so half is 3 and each pass
    // averages 7 pixels.
    int box = static_cast<int>(std::lround(std::sqrt(4.0f * sigma * sigma + 1.0f)));
    int half = std::max(1, box / 2);
    if (mask.BoxEmpty()) return;
    int grow = 3 * half + 1; // how far three passes spread
    // BoxPass reads zero outside the box and writes nothing there, so the box must grow before the
    // passes or the blur would be cut off at the old edge.
    mask.Touch(mask.x0 - grow, mask.y0 - grow, mask.x1 + grow, mask.y1 + grow);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(mask, half, true);
        BoxPass(mask, half, false);
    }
}

Mask Shifted(const Mask& mask, int dx, int dy) {
    Mask out(mask.width, mask.height);
    if (mask.BoxEmpty()) return out;
    // Clips to the image: coverage moved past an edge is dropped.
    out.Touch(mask.x0 + dx, mask.y0 + dy, mask.x1 + dx, mask.y1 + dy);
    for (int y = out.y0; y < out.y1; ++y)
        for (int x = out.x0; x < out.x1; ++x) out.Ref(x, y) = mask.At(x - dx, y - dy);
    return out;
}

Color Paint::At(float x, float y) const {
    if (kind == Kind::Solid || stops.empty()) return stops.empty() ? color : stops.front().color;
    float t = 0;
    if (kind == Kind::Linear) {
        float dx = to.x - from.x, dy = to.y - from.y, len2 = dx * dx + dy * dy;
        // t is not limited here; before the first stop and after the last one the end colours
        // carry on.
        t = len2 > 1e-6f ? ((x - from.x) * dx + (y - from.y) * dy) / len2 : 0.0f;
    } else {
        float dx = x - center.x, dy = y - center.y;
        t = radius > 1e-6f ? std::sqrt(dx * dx + dy * dy) / radius : 0.0f;
    }
    if (t <= stops.front().t) return stops.front().color;
    // Expects the stops in ascending t. With stops at 0.5 and 0.75, t = 0.6 mixes 0.4 of the way
    // between them.
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t) {
            float span = stops[i].t - stops[i - 1].t;
            return Lerp(stops[i - 1].color, stops[i].color, span > 1e-6f ? (t - stops[i - 1].t) / span : 1.0f);
        }
    }
    return stops.back().color;
}

void Canvas::Composite(const Mask& mask, const Paint& paint, float opacity, Blend blend) {
    int yEnd = std::min(height_, mask.y1), xEnd = std::min(width_, mask.x1);
    for (int y = mask.y0; y < yEnd; ++y) {
        for (int x = mask.x0; x < xEnd; ++x) {
            float m = mask.At(x, y);
            if (m <= 0) continue;
            Color c = paint.kind == Paint::Kind::Solid ? paint.color : paint.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float alpha = std::clamp(c.a * m * opacity, 0.0f, 1.0f);
            if (alpha <= 0) continue;
            Premul& d = px_[static_cast<size_t>(y) * width_ + x];
            if (blend == Blend::Add) {
                // Adds light without dimming what lies beneath, so channels can grow past the
                // alpha; ToSurface limits them.
                d.r += c.r * alpha;
                d.g += c.g * alpha;
                d.b += c.b * alpha;
                d.a += alpha * (1 - d.a);
            } else {
                float keep = 1 - alpha;
                d.r = c.r * alpha + d.r * keep;
                d.g = c.g * alpha + d.g * keep;
                d.b = c.b * alpha + d.b * keep;
                d.a = alpha + d.a * keep;
            }
        }
    }
}

SDL_Surface* Canvas::ToSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height_; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < width_; ++x) {
            const Premul& p = px_[static_cast<size_t>(y) * width_ + x];
            float a = std::clamp(p.a, 0.0f, 1.0f);
            auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            uint8_t* o = row + x * 4;
            // Avoids dividing by an alpha close to zero. Otherwise a premultiplied 0.25 at alpha
            // 0.5 comes out as 0.5, byte 128.
            if (a <= 1e-5f) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            o[0] = byte(p.r / a);
            o[1] = byte(p.g / a);
            o[2] = byte(p.b / a);
            o[3] = byte(a);
        }
    }
    // Transparent pixels take their neighbours' colour so filtering never pulls in black fringes.
    std::vector<uint8_t> copy(static_cast<uint8_t*>(s->pixels), static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(s->pitch) * height_);
    auto px = [&](int x, int y) { return copy.data() + static_cast<size_t>(y) * s->pitch + x * 4; };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (px(x, y)[3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    const uint8_t* q = px(nx, ny);
                    if (q[3] == 0) continue;
                    for (int k = 0; k < 3; ++k) sum[k] += q[k];
                    ++n;
                }
            if (n == 0) continue;
            uint8_t* o = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + x * 4;
            // Only the colour is written and alpha stays 0, so the pixel remains invisible until
            // filtering blends it with a neighbour.
            for (int k = 0; k < 3; ++k) o[k] = static_cast<uint8_t>(sum[k] / n);
        }
    return s;
}

} // namespace engine::art
