/*
 * Builds outlines as point lists: basic shapes, parsed path strings, widened strokes and text from
 * a built-in stroke font. Polylines are the working form, and ToContours or StrokeOutline turns
 * them into the contours of an area. Text goes through the same route: StrokeText only places the
 * centre lines of its glyphs, and they gain thickness when passed to StrokeOutline. Curves are
 * flattened to straight pieces as they are made, so enlarging the result later shows the corners.
 */
#include "engine/art/Geometry.h"

#include "engine/Log.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace engine::art {
namespace {
// The shoelace sum: positive when the points run counter-clockwise with y up, negative when
// clockwise. The modulo joins the last point to the first, so the contour need not repeat its
// start.
float SignedArea(const Contour& c) {
    float a = 0;
    for (size_t i = 0, n = c.size(); i < n; ++i) {
        const Point& p = c[i];
        const Point& q = c[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

void Orient(Contour& c) {
    if (SignedArea(c) < 0) std::reverse(c.begin(), c.end());
}

Point Lerp(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
} // namespace

// Aims at pieces about 2.5 units long, between 12 and 160 of them: radius 10 has a circumference
// of 62.8 and gives 26. NaN is caught and the range clamped before the cast, since converting a
// NaN or an out-of-range float to int is undefined.
int RoundSegments(float radius) {
    float n = std::ceil(2 * PI * std::fabs(radius) / 2.5f);
    return std::isnan(n) ? 12 : static_cast<int>(std::clamp(n, 12.0f, 160.0f));
}

Polyline Circle(Point c, float r, int segments) { return Ellipse(c, r, r, segments); }

// The first point is not repeated at the end. Fewer than 3 segments are raised to 3, the least
// that encloses an area.
Polyline Ellipse(Point c, float rx, float ry, int segments) {
    Polyline p;
    segments = std::max(3, segments);
    for (int i = 0; i < segments; ++i) {
        float a = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
        p.points.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return p;
}

// Walks four quarter arcs from the corner at +x, -y, turning towards +y; the straight sides appear
// where the end of one arc joins the start of the next. The radius is cut to half the shorter
// side, so 10 by 4 with radius 5 uses 2. Width and height must not be negative, because std::clamp
// needs its upper bound at or above 0.
Polyline RoundedRect(Point c, float w, float h, float radius, int cornerSegments) {
    Polyline p;
    float hw = w / 2, hh = h / 2;
    radius = std::clamp(radius, 0.0f, std::min(hw, hh));
    if (radius <= 0.01f) {
        p.points = {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}};
        return p;
    }
    cornerSegments = std::max(2, cornerSegments);
    const Point centers[4] = {{c.x + hw - radius, c.y - hh + radius},
                              {c.x + hw - radius, c.y + hh - radius},
                              {c.x - hw + radius, c.y + hh - radius},
                              {c.x - hw + radius, c.y - hh + radius}};
    for (int k = 0; k < 4; ++k) {
        float start = -PI / 2 + static_cast<float>(k) * PI / 2;
        for (int i = 0; i <= cornerSegments; ++i) {
            float a = start + (PI / 2) * static_cast<float>(i) / static_cast<float>(cornerSegments);
            p.points.push_back({centers[k].x + radius * std::cos(a), centers[k].y + radius * std::sin(a)});
        }
    }
    return p;
}

// Alternates outer and inner points, starting with an outer one towards +y when angleDeg is 0.
// Five points make 10 vertices 36 degrees apart.
Polyline Star(Point c, int points, float outer, float inner, float angleDeg) {
    Polyline p;
    points = std::max(2, points);
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        float a = (90.0f + angleDeg) * DEG2RAD + PI * static_cast<float>(i) / static_cast<float>(points);
        p.points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

Polyline RegularPolygon(Point c, int sides, float radius, float angleDeg) {
    Polyline p;
    sides = std::max(3, sides);
    for (int i = 0; i < sides; ++i) {
        float a = (90.0f + angleDeg) * DEG2RAD + 2 * PI * static_cast<float>(i) / static_cast<float>(sides);
        p.points.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return p;
}

// A half circle around b, then one around a, each with half + 1 points; the long sides are the
// joins between them. When a and b coincide no direction exists, so base is 0 and the two halves
// make a full circle.
Polyline Capsule(Point a, Point b, float r, int segments) {
    Polyline p;
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    float base = len > 1e-5f ? std::atan2(dy, dx) : 0.0f;
    int half = std::max(4, segments / 2);
    for (int i = 0; i <= half; ++i) {
        float t = base - PI / 2 + PI * static_cast<float>(i) / static_cast<float>(half);
        p.points.push_back({b.x + r * std::cos(t), b.y + r * std::sin(t)});
    }
    for (int i = 0; i <= half; ++i) {
        float t = base + PI / 2 + PI * static_cast<float>(i) / static_cast<float>(half);
        p.points.push_back({a.x + r * std::cos(t), a.y + r * std::sin(t)});
    }
    return p;
}

// Reads M, L, H, V, Q, C and Z, where a lower-case letter means coordinates relative to the pen.
// On a mistake it sets error and stops, but still returns the lines read up to there, so callers
// must look at error as well as the result. Pass error in empty: it is not cleared here, and old
// text would hide the message about missing numbers.
std::vector<Polyline> ParsePath(const std::string& d, std::string& error) {
    std::vector<Polyline> out;
    Polyline cur;
    cur.closed = false;
    Point pen, start;
    size_t i = 0;
    char cmd = 0;
    auto skip = [&] {
        while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
    };
    // strtof stops at the first character that cannot continue the number, so "10-5" reads as 10
    // and then -5 without a separator.
    auto number = [&](float& v) {
        skip();
        if (i >= d.size()) return false;
        const char* begin = d.c_str() + i;
        char* end = nullptr;
        v = std::strtof(begin, &end);
        if (end == begin) return false;
        i += static_cast<size_t>(end - begin);
        return true;
    };
    auto point = [&](bool relative, Point& p) {
        float x, y;
        if (!number(x) || !number(y)) return false;
        p = relative ? Point{pen.x + x, pen.y + y} : Point{x, y};
        return true;
    };
    // Stores the line collected so far and starts an empty one. A lone point, such as an M
    // directly followed by another M, is dropped.
    auto finish = [&](bool closed) {
        if (cur.points.size() >= 2) {
            cur.closed = closed;
            out.push_back(cur);
        }
        cur = {};
        cur.closed = false;
    };
    while (true) {
        skip();
        if (i >= d.size()) break;
        char ch = d[i];
        // Without a new letter the previous command stays in force and takes the next numbers, so
        // "L 1 2 3 4" draws two lines.
        if (std::isalpha(static_cast<unsigned char>(ch))) {
            cmd = ch;
            ++i;
        } else if (cmd == 0) {
            error = "a path starts with a command letter";
            break;
        }
        bool rel = std::islower(static_cast<unsigned char>(cmd)) != 0;
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        if (up == 'Z') {
            // The pen returns to the start of the closed line, where a relative command continues
            // from. Clearing cmd makes numbers straight after Z an error, as Z takes none.
            finish(true);
            pen = start;
            cmd = 0;
            continue;
        }
        Point p, c1, c2;
        bool ok = true;
        switch (up) {
        case 'M':
            ok = point(rel, p);
            if (!ok) break;
            // The new point is read before the old line is stored, because a relative M counts
            // from the pen's last position.
            finish(false);
            pen = start = p;
            cur.points.push_back(p);
            cmd = rel ? 'l' : 'L'; // further pairs are line-tos
            break;
        case 'L':
            ok = point(rel, p);
            if (ok) { cur.points.push_back(p); pen = p; }
            break;
        case 'H': {
            float x;
            ok = number(x);
            if (ok) { pen.x = rel ? pen.x + x : x; cur.points.push_back(pen); }
            break;
        }
        case 'V': {
            float y;
            ok = number(y);
            if (ok) { pen.y = rel ? pen.y + y : y; cur.points.push_back(pen); }
            break;
        }
        case 'Q':
            ok = point(rel, c1) && point(rel, p);
            if (ok) {
                // Right after Z the line is empty, so the curve has to add its own starting point.
                // Otherwise the pen is already the last point, which is why k starts at 1.
                if (cur.points.empty()) cur.points.push_back(pen);
                for (int k = 1; k <= 16; ++k) {
                    float t = static_cast<float>(k) / 16.0f;
                    // Repeated interpolation gives the curve point at t. The pen must keep its old
                    // value until the loop ends, since every step starts from it.
                    cur.points.push_back(Lerp(Lerp(pen, c1, t), Lerp(c1, p, t), t));
                }
                pen = p;
            }
            break;
        case 'C':
            ok = point(rel, c1) && point(rel, c2) && point(rel, p);
            if (ok) {
                if (cur.points.empty()) cur.points.push_back(pen);
                for (int k = 1; k <= 20; ++k) {
                    float t = static_cast<float>(k) / 20.0f;
                    Point a = Lerp(pen, c1, t), b = Lerp(c1, c2, t), c = Lerp(c2, p, t);
                    cur.points.push_back(Lerp(Lerp(a, b, t), Lerp(b, c, t), t));
                }
                pen = p;
            }
            break;
        default:
            error = std::string("unknown path command '") + cmd + "'";
            ok = false;
        }
        if (!ok) {
            if (error.empty()) error = std::string("missing numbers after '") + cmd + "'";
            break;
        }
    }
    finish(false);
    return out;
}

std::vector<Polyline> Transformed(const std::vector<Polyline>& lines, const Affine& t) {
    std::vector<Polyline> out = lines;
    for (auto& l : out)
        for (auto& p : l.points) p = t.Apply(p);
    return out;
}

// Lines with fewer than 3 points enclose nothing and are dropped. The closed flag is not
// consulted, so an open line becomes a contour as if its ends were joined.
std::vector<Contour> ToContours(const std::vector<Polyline>& lines, const Affine& t) {
    std::vector<Contour> out;
    for (const auto& l : lines) {
        if (l.points.size() < 3) continue;
        Contour c;
        c.reserve(l.points.size());
        for (const auto& p : l.points) c.push_back(t.Apply(p));
        out.push_back(std::move(c));
    }
    return out;
}

// Returns overlapping pieces, not one merged outline: a rectangle for each segment and a circle at
// each end and noticeable turn. A width of 0.02 or less gives nothing, and a line of one point
// gives a dot.
std::vector<Contour> StrokeOutline(const std::vector<Polyline>& lines, float width) {
    std::vector<Contour> out;
    float hw = width / 2;
    if (hw <= 0.01f) return out;
    // Dividing and multiplying by 2 rounds down to an even count, for example 27 to 26.
    int roundSegs = std::max(8, RoundSegments(hw) / 2 * 2);
    auto cap = [&](Point p) {
        Polyline c = Circle(p, hw, roundSegs);
        out.push_back(std::move(c.points));
    };
    for (const auto& l : lines) {
        const auto& pts = l.points;
        size_t n = pts.size();
        if (n == 0) continue;
        if (n == 1) { cap(pts[0]); continue; }
        size_t segments = l.closed ? n : n - 1;
        for (size_t i = 0; i < segments; ++i) {
            Point p = pts[i], q = pts[(i + 1) % n];
            float dx = q.x - p.x, dy = q.y - p.y, len = std::sqrt(dx * dx + dy * dy);
            // A segment this short has no usable direction. Its end points can still get circles
            // below, so a tiny stroke shows as a dot.
            if (len < 1e-4f) continue;
            float nx = -dy / len * hw, ny = dx / len * hw;
            Contour quad = {{p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny}};
            Orient(quad);
            out.push_back(std::move(quad));
        }
        // Round joins where the line turns (gentle turns of flattened curves need none) and caps.
        for (size_t i = 0; i < n; ++i) {
            bool end = !l.closed && (i == 0 || i == n - 1);
            if (!end) {
                Point a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
                float ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
                float lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
                if (lu > 1e-4f && lv > 1e-4f) {
                    float cosTurn = (ux * vx + uy * vy) / (lu * lv);
                    // A cosine above 0.995 is a turn of less than about 5.7 degrees, whose gap is
                    // too small to need a circle. If a neighbouring segment is too short to
                    // measure the turn, the circle is added anyway.
                    if (cosTurn > 0.995f) continue;
                }
            }
            cap(pts[i]);
        }
    }
    // Every piece must wind the same way: under a non-zero winding fill, overlapping pieces of
    // opposite direction would cancel out and leave holes.
    for (auto& c : out) Orient(c);
    return out;
}

// The stroke font: capitals on a 4 x 6 grid, strokes separated by ';'.
namespace {
// Points are "x,y" with y up, 0 at the foot and 6 at the top of a capital; a few signs reach
// outside that range, such as the comma at -1. Strokes 0.01 long are dots, made visible by the
// round caps of the stroke. The map is built on first use.
const std::map<char32_t, const char*>& Glyphs() {
    static const std::map<char32_t, const char*> g = {
        {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
        {'1', "1,5 2,6 2,0; 1,0 3,0"},
        {'2', "0,5 1,6 3,6 4,5 4,4 0,0 4,0"},
        {'3', "0,5 1,6 3,6 4,5 4,4 3,3 1.5,3; 3,3 4,2 4,1 3,0 1,0 0,1"},
        {'4', "3,0 3,6 0,2 4,2"},
        {'5', "4,6 0,6 0,3.5 3,3.5 4,2.5 4,1 3,0 1,0 0,1"},
        {'6', "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,2.5 3,3.5 0,3.5"},
        {'7', "0,6 4,6 1.2,0"},
        {'8', "1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3 1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3"},
        {'9', "0,1 1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,3.5 1,2.5 4,2.5"},
        {'A', "0,0 0,4 2,6 4,4 4,0; 0,2.5 4,2.5"},
        {'B', "0,0 0,6 3,6 4,5 4,4 3,3 0,3; 3,3 4,2 4,1 3,0 0,0"},
        {'C', "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1"},
        {'D', "0,0 0,6 2,6 4,4 4,2 2,0 0,0"},
        {'E', "4,6 0,6 0,0 4,0; 0,3 3,3"},
        {'F', "4,6 0,6 0,0; 0,3 3,3"},
        {'G', "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,3 2,3"},
        {'H', "0,0 0,6; 4,0 4,6; 0,3 4,3"},
        {'I', "1,6 3,6; 2,6 2,0; 1,0 3,0"},
        {'J', "4,6 4,1 3,0 1,0 0,1"},
        {'K', "0,0 0,6; 4,6 0,2; 1.3,3.3 4,0"},
        {'L', "0,6 0,0 4,0"},
        {'M', "0,0 0,6 2,3 4,6 4,0"},
        {'N', "0,0 0,6 4,0 4,6"},
        {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
        {'P', "0,0 0,6 3,6 4,5 4,4 3,3 0,3"},
        {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0; 2.5,1.5 4,0"},
        {'R', "0,0 0,6 3,6 4,5 4,4 3,3 0,3; 2,3 4,0"},
        {'S', "4,5 3,6 1,6 0,5 0,4 1,3 3,3 4,2 4,1 3,0 1,0 0,1"},
        {'T', "0,6 4,6; 2,6 2,0"},
        {'U', "0,6 0,1 1,0 3,0 4,1 4,6"},
        {'V', "0,6 2,0 4,6"},
        {'W', "0,6 1,0 2,4 3,0 4,6"},
        {'X', "0,0 4,6; 0,6 4,0"},
        {'Y', "0,6 2,3 4,6; 2,3 2,0"},
        {'Z', "0,6 4,6 0,0 4,0"},
        {'x', "0.6,0.4 3.4,3.6; 0.6,3.6 3.4,0.4"},
        {'+', "0,3 4,3; 2,1 2,5"},
        {'-', "0.5,3 3.5,3"},
        {'=', "0.5,2 3.5,2; 0.5,4 3.5,4"},
        {'!', "2,6 2,2; 2,0 2,0.01"},
        {'?', "0,5 1,6 3,6 4,5 4,4 2,3 2,2; 2,0 2,0.01"},
        {'.', "2,0 2,0.01"},
        {',', "2,0.5 1.5,-1"},
        {':', "2,4 2,4.01; 2,1 2,1.01"},
        {'/', "0.5,0 3.5,6"},
        {'%', "0,5 1,6 1,5 0,5; 3,1 4,0 3,0 3,1; 0,0 4,6"},
        {'$', "4,5 3,6 1,6 0,5 0,4 1,3 3,3 4,2 4,1 3,0 1,0 0,1; 2,7 2,-1"},
        {'#', "1,0 1.5,6; 2.5,0 3,6; 0,2 4,2; 0,4 4,4"},
        {'*', "2,1 2,5; 0.3,2 3.7,4; 0.3,4 3.7,2"},
        {'<', "4,5 0,3 4,1"},
        {'>', "0,5 4,3 0,1"},
    };
    return g;
}

// Splits the glyph's text at ';' and reads each part as one open line in grid units. A character
// without a glyph gives an empty list.
std::vector<Polyline> GlyphLines(char32_t ch) {
    std::vector<Polyline> out;
    auto it = Glyphs().find(ch);
    if (it == Glyphs().end()) return out;
    std::string err;
    std::string spec = it->second;
    size_t start = 0;
    while (start <= spec.size()) {
        size_t end = spec.find(';', start);
        std::string part = spec.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Polyline l;
        l.closed = false;
        const char* s = part.c_str();
        while (*s) {
            char* e = nullptr;
            float x = std::strtof(s, &e);
            // Stepping over a character that is not a number is what lets the loop end on stray
            // text.
            if (e == s) { ++s; continue; }
            s = e;
            while (*s == ',' || *s == ' ') ++s;
            float y = std::strtof(s, &e);
            if (e == s) break;
            s = e;
            l.points.push_back({x, y});
        }
        if (!l.points.empty()) out.push_back(std::move(l));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}
} // namespace

// The origin's y is the middle of the capitals' height, and anchor decides whether its x is the
// left edge, centre or right edge. Text is taken byte by byte, so a character of several bytes
// takes one advance for each. A byte without a glyph is logged but still takes up its space.
std::vector<Polyline> StrokeText(const std::string& text, Point origin, float capHeight, float letterSpacing,
                                 TextAnchor anchor) {
    float unit = capHeight / 6.0f;
    float advance = (4.0f + 1.6f + letterSpacing) * unit;
    std::vector<char32_t> chars;
    for (unsigned char c : text) chars.push_back(c);
    // The gap after the last character is not counted, so centred text sits evenly. With capHeight
    // 12 and no extra spacing, unit is 2 and advance 11.2; two characters are 22.4 - 3.2 = 19.2
    // wide.
    float width = chars.empty() ? 0 : advance * static_cast<float>(chars.size()) - (1.6f + letterSpacing) * unit;
    float x = origin.x - (anchor == TextAnchor::Center ? width / 2 : anchor == TextAnchor::Right ? width : 0);
    float y = origin.y - capHeight / 2;
    std::vector<Polyline> out;
    for (char32_t c : chars) {
        char32_t key = c;
        // Small letters are drawn as capitals, except 'x', which has a smaller glyph of its own.
        if (c >= 'a' && c <= 'z' && c != 'x') key = c - 'a' + 'A';
        if (c != ' ' && !Glyphs().count(key)) Log::WarnOnce(std::string("art: the stroke font has no glyph '") + static_cast<char>(c) + "'");
        for (auto& l : GlyphLines(key)) {
            for (auto& p : l.points) p = {x + p.x * unit, y + p.y * unit};
            out.push_back(std::move(l));
        }
        x += advance;
    }
    return out;
}

} // namespace engine::art
