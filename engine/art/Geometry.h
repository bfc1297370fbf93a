#pragma once
// Shapes of the art recipes as polylines in the recipe's own space (pixels, origin at the image
// centre, y up), flattened paths, stroke outlines and the little stroke font used for glyphs.
#include "engine/art/Raster.h"

#include <string>
#include <vector>

namespace engine::art {

struct Polyline {
    std::vector<Point> points;
    bool closed = true;
};

// Segments for a round shape of this radius after scaling: smooth without wasting edges.
int RoundSegments(float radius);

Polyline Circle(Point c, float r, int segments);
Polyline Ellipse(Point c, float rx, float ry, int segments);
Polyline RoundedRect(Point c, float w, float h, float radius, int cornerSegments);
Polyline Star(Point c, int points, float outer, float inner, float angleDeg);
Polyline RegularPolygon(Point c, int sides, float radius, float angleDeg);
Polyline Capsule(Point a, Point b, float r, int segments);

// An SVG-like path: M L H V Q C Z, upper case absolute and lower case relative. On a syntax error
// `error` says why and what was read so far is returned.
std::vector<Polyline> ParsePath(const std::string& d, std::string& error);

// Polylines through a transform, as closed contours for filling.
std::vector<Contour> ToContours(const std::vector<Polyline>& lines, const Affine& t);
std::vector<Polyline> Transformed(const std::vector<Polyline>& lines, const Affine& t);
// The outline of a stroke of this width along the lines (round joins and caps), as polygons that
// all turn the same way so that filling them with the non-zero rule gives their union.
std::vector<Contour> StrokeOutline(const std::vector<Polyline>& lines, float width);

enum class TextAnchor { Left, Center, Right };
// Centre lines of the glyphs of `text` in the built-in stroke font, with capitals `capHeight`
// tall, the row centred vertically on `origin`. Unknown characters are skipped (logged once).
std::vector<Polyline> StrokeText(const std::string& text, Point origin, float capHeight, float letterSpacing,
                                 TextAnchor anchor);
// The stroke width that suits the font at this size.
inline float StrokeTextWeight(float capHeight) { return capHeight * 0.17f; }

} // namespace engine::art
