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

// Coverage 0..1 per pixel, with the box outside which everything is zero (x1, y1 exclusive), so
// small shapes on a large image cost little.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> a;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Mask() = default;
    Mask(int w, int h) : width(w), height(h), a(static_cast<size_t>(w) * h, 0.0f), x0(w), y0(h) {}
    float At(int x, int y) const { return a[static_cast<size_t>(y) * width + x]; }
    bool BoxEmpty() const { return x1 <= x0 || y1 <= y0; }
    void Touch(int xa, int ya, int xb, int yb);
    void Max(const Mask& o);
    void Multiply(const Mask& o);
    bool Empty() const;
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
