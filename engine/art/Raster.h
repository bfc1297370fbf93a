#pragma once
// The software rasteriser behind the art recipes: anti-aliased coverage of polygons (exact across
// each row, several samples down each pixel), blurred masks for glows and shadows, and a
// premultiplied canvas that layers are composited onto.
#include "engine/Math.h"

#include <vector>

struct SDL_Surface;

namespace engine::art {

struct Point {
    float x = 0, y = 0;
};
using Contour = std::vector<Point>; // a closed polygon in image pixels (y down)

// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty};
    }
    // How much lengths grow on average (strokes and radii scale by this).
    float Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Rotation(float degrees) {
        float r = degrees * DEG2RAD, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

// Coverage 0..1 per pixel of a width x height image. Only pixels inside the box (x1, y1 exclusive)
// can be other than zero, and only the box has storage, taken from a pool of buffers that later
// masks reuse: a small shape on a large image costs its own size, not the image's.
class Mask {
public:
    int width = 0, height = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), x0(w), y0(h) {}
    Mask(const Mask& o);
    Mask& operator=(const Mask& o);
    Mask(Mask&& o) noexcept;
    Mask& operator=(Mask&& o) noexcept;
    ~Mask();

    float At(int x, int y) const {
        if (x < sx0_ || y < sy0_ || x >= sx1_ || y >= sy1_) return 0.0f;
        return a_[static_cast<size_t>(y - sy0_) * (sx1_ - sx0_) + (x - sx0_)];
    }
    bool BoxEmpty() const { return x1 <= x0 || y1 <= y0; }
    // Grows the box to take in this rectangle (clipped to the image).
    void Touch(int xa, int ya, int xb, int yb);
    // Makes room for this rectangle (clipped to the image) without growing the box.
    void Reserve(int xa, int ya, int xb, int yb);
    void Max(const Mask& o);
    void Max(Mask&& o);
    void Multiply(const Mask& o);
    // Every value times `factor`, at most 1.
    void Scale(float factor);
    bool Empty() const;
    // A pixel inside the reserved area.
    float& Ref(int x, int y) { return a_[static_cast<size_t>(y - sy0_) * (sx1_ - sx0_) + (x - sx0_)]; }

private:
    bool Pristine() const { return x0 == width && y0 == height && x1 == 0 && y1 == 0 && a_.empty(); }
    void Release();
    // The reserved area; the box always lies inside it.
    int sx0_ = 0, sy0_ = 0, sx1_ = 0, sy1_ = 0;
    std::vector<float> a_;
};

enum class FillRule { NonZero, EvenOdd };

// Adds the anti-aliased coverage of the contours to the mask (clamped to 1).
void FillCoverage(const std::vector<Contour>& contours, Mask& out, FillRule rule = FillRule::NonZero);
// Approximates a gaussian of this radius by three box passes.
void Blur(Mask& mask, float radius);
// Moves the mask by whole pixels (shadows).
Mask Shifted(const Mask& mask, int dx, int dy);

struct GradientStop {
    float t;
    Color color;
};

struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    Color color = Color::White();
    Point from, to;      // linear, image pixels
    Point center;        // radial
    float radius = 1;
    std::vector<GradientStop> stops;
    Color At(float x, float y) const;
};

enum class Blend { Normal, Add };

struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

class Canvas {
public:
    Canvas(int w, int h) : width_(w), height_(h), px_(static_cast<size_t>(w) * h) {}
    int width() const { return width_; }
    int height() const { return height_; }
    void Composite(const Mask& mask, const Paint& paint, float opacity, Blend blend);
    Premul At(int x, int y) const { return px_[static_cast<size_t>(y) * width_ + x]; }
    // Straight-alpha RGBA32 pixels; the caller frees the surface.
    SDL_Surface* ToSurface() const;

private:
    int width_, height_;
    std::vector<Premul> px_;
};

} // namespace engine::art
