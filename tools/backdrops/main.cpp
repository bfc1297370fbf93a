// backdrops <art folder>
// Writes backgrounds.json: the eighteen space pictures behind the play scenes, one per four
// campaign levels, from the designs below. Each picture repeats top to bottom, so the colours of
// its top and bottom edges meet and every feature keeps inside them. A second run writes the same
// bytes.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// Designed on 180 x 320, drawn half as large again: 270 x 480 pixels at 37.5 a unit, 7.2 x 12.8,
// the design view.
constexpr int WIDTH = 180, HEIGHT = 320;
constexpr double DRAW_SCALE = 1.5;
constexpr double PIXELS_PER_UNIT = 37.5;

// A glow in design units with the origin at the picture's centre. rx and ry are half extents, and
// strength is the opacity at the centre, fading to 0 at the rim.
struct Cloud {
    double x, y, rx, ry;
    const char* color;
    double strength;
};

// A disc shaded from light through main to dark; r is its radius in design units, and light also
// colours the ring.
struct Planet {
    double x, y, r;
    const char* light;
    const char* main;
    const char* dark;
    bool ring;
};

// One picture's figures. The sky takes edge at the top and bottom and middle between, and starTint
// colours one star in three.
struct Design {
    const char* name;  // what the picture shows, for review
    const char* edge;  // colour at the top and bottom edges
    const char* middle;
    // Cloud positions must keep the vertical reach within 160 of the centre, or the repeat shows a
    // seam. The first cloud of "solar flare" reaches 100 + 50 = 150.
    std::vector<Cloud> clouds;
    std::vector<Planet> planets;
    const char* starTint;
    int stars;
};

// One picture for each chapter of four levels; later chapters grow warmer and busier.
const std::vector<Design>& Designs() {
    // A design's place in this list gives both its picture name and its star seed. Appending
    // leaves the existing pictures as they are; inserting or reordering renames the later ones and
    // scatters their stars anew.
    static const std::vector<Design> designs{
        {"blue calm", "#050a1e", "#0b1a3f", {{-40, 60, 70, 50, "#2a4d9b", 0.45}, {50, -80, 60, 70, "#1f6fb2", 0.35}}, {}, "#cfe4ff", 40},
        {"violet haze", "#0a0518", "#24104a", {{30, 40, 80, 60, "#7b2cbf", 0.45}, {-50, -70, 60, 50, "#c77dff", 0.3}}, {}, "#e0aaff", 40},
        {"teal drift", "#03141a", "#08343f", {{-30, -20, 90, 60, "#0f9d9a", 0.4}}, {{55, 90, 22, "#bdf7f2", "#2ec4b6", "#0b4f4a", false}}, "#d8fff8", 36},
        {"red dwarf", "#140406", "#3a0b12", {{40, 70, 70, 55, "#b5172d", 0.45}, {-45, -60, 55, 45, "#ff5d73", 0.25}},
         {{-50, 100, 26, "#ffd0c2", "#e85d4a", "#5e1a12", false}}, "#ffd9d0", 38},
        {"green aurora", "#03120a", "#0a3019", {{-20, 30, 100, 40, "#2dc653", 0.35}, {30, -50, 80, 35, "#80ed99", 0.25}}, {}, "#e6ffe9", 44},
        {"ringed giant", "#070716", "#191942", {{-60, -90, 60, 50, "#4361ee", 0.3}}, {{40, 40, 44, "#ffe8b6", "#f4a259", "#7a3e12", true}}, "#fff2d6", 34},
        {"ice field", "#06121c", "#123a52", {{0, 0, 90, 90, "#90e0ef", 0.3}, {-55, 95, 40, 30, "#caf0f8", 0.25}},
         {{-55, -60, 18, "#ffffff", "#ade8f4", "#3c6e8f", false}, {60, 110, 10, "#ffffff", "#caf0f8", "#48839f", false}}, "#f0fbff", 46},
        {"amber dust", "#140c03", "#3d260a", {{30, -30, 90, 60, "#e09f3e", 0.4}, {-40, 80, 60, 40, "#ffce6b", 0.25}}, {}, "#fff1cc", 40},
        {"twin moons", "#080812", "#1d1b36", {{0, 60, 80, 50, "#5a4fcf", 0.3}},
         {{-45, -40, 24, "#e9e4ff", "#9d8df1", "#3b2f7a", false}, {50, -95, 14, "#ffe5f1", "#f28fb5", "#6b2346", false}}, "#ece8ff", 38},
        {"magenta storm", "#12030f", "#3a0a34", {{-30, 30, 90, 70, "#d00091", 0.45}, {45, -70, 50, 45, "#ff70c8", 0.3}}, {}, "#ffd6f3", 42},
        {"deep ocean", "#010812", "#02203b", {{-40, -30, 80, 100, "#0353a4", 0.4}, {55, 80, 45, 40, "#006daa", 0.3}},
         {{45, -10, 34, "#cfe9ff", "#3a86ff", "#0b2a66", true}}, "#d6ecff", 36},
        {"solar flare", "#1a0802", "#4a1a05", {{0, 100, 110, 50, "#ff7b00", 0.5}, {-40, -60, 60, 45, "#ffb703", 0.3}}, {}, "#fff3d6", 40},
        {"emerald belt", "#021008", "#063821", {{40, 20, 80, 50, "#1b9c5d", 0.35}},
         {{-60, 70, 12, "#dfffe9", "#52b788", "#1b4332", false}, {-20, -90, 16, "#e6fff0", "#74c69d", "#1b4332", false},
          {55, -40, 9, "#f1fff6", "#95d5b2", "#2d6a4f", false}}, "#eafff2", 44},
        {"crimson nebula", "#100208", "#3b0618", {{-35, 50, 90, 75, "#c9184a", 0.45}, {50, -50, 60, 60, "#ff4d6d", 0.3},
                                                  {-20, -110, 40, 30, "#ff8fa3", 0.25}}, {}, "#ffe0e6", 46},
        {"gold giant", "#0c0a02", "#2e2608", {{-50, -70, 60, 45, "#d4a017", 0.3}}, {{30, 50, 50, "#fff4c2", "#f2c94c", "#7a5a00", true}}, "#fff8db", 36},
        {"ghost galaxy", "#060608", "#1e1e2e", {{0, 0, 110, 36, "#adb5bd", 0.35}, {0, 0, 40, 40, "#f8f9fa", 0.35}}, {}, "#f8f9fa", 52},
        {"black sun", "#070204", "#200a10", {{0, 20, 100, 80, "#6a040f", 0.45}}, {{0, 20, 36, "#3d0a0f", "#140306", "#000000", true}}, "#ffd6cc", 40},
        {"last light", "#0d0508", "#331322", {{-40, 70, 80, 60, "#ff6b35", 0.4}, {45, -60, 70, 55, "#9d4edd", 0.4}},
         {{50, 100, 20, "#ffe1d6", "#ff8c61", "#5c1f0d", false}}, "#fff0e6", 48},
    };
    return designs;
}

// A small fixed generator for the stars: the same picture every run.
struct Lcg {
    uint32_t s;
    double Next() {
        // Unsigned arithmetic wraps at 2^32 by definition, so the sequence is the same on each
        // platform.
        s = s * 1664525u + 1013904223u;
        // Drops the 8 low bits, the least random ones in a generator of this type, and divides the
        // other 24 by 2^24. The result is at least 0 and below 1, and a double holds it exactly.
        return static_cast<double>(s >> 8) / static_cast<double>(1u << 24);
    }
};

// Rounds to one decimal, halves away from zero: 0.25 becomes 0.3. This keeps the written numbers
// short.
double R1(double v) { return std::round(v * 10.0) / 10.0; }

// Builds one picture as a list of layers, appended as sky, clouds, stars, then planets with their
// rings. No layer carries a depth, so the order of the list is the one record of what belongs in
// front.
Json Recipe(const Design& d, int index) {
    Json layers = Json::array();
    // The sky: the edge colour at top and bottom, the middle colour between.
    layers.push_back({{"shape", "rect"}, {"center", {0, 0}}, {"size", {WIDTH, HEIGHT}},
                      {"fill", {{"linear", {{"from", {0, HEIGHT / 2}}, {"to", {0, -HEIGHT / 2}},
                                            {"stops", {d.edge, d.middle, d.edge}}}}}}});
    for (const Cloud& c : d.clouds) {
        std::ostringstream inner, outer;
        inner << c.color << "@" << c.strength;
        outer << c.color << "@0";
        // A round cloud whose glow fades out exactly at its rim; a long cloud is two round ones.
        double r = std::min(c.rx, c.ry);
        // For rx 70 and ry 50, r is 50 and spread is 20, so a cloud at x -40 becomes two circles
        // at x -50 and -30. When ry is the larger, the pair is split along y instead.
        double spread = std::max(c.rx, c.ry) - r;
        for (double side : {-1.0, 1.0}) {
            double cx = c.rx >= c.ry ? c.x + side * spread / 2 : c.x;
            double cy = c.rx >= c.ry ? c.y : c.y + side * spread / 2;
            layers.push_back({{"shape", "circle"}, {"center", {R1(cx), R1(cy)}}, {"radius", r},
                              {"fill", {{"radial", {{"center", {R1(cx), R1(cy)}}, {"radius", r},
                                                    {"stops", {inner.str(), outer.str()}}}}}},
                              {"blend", "add"}});
            // A round cloud has both circles in the same place; adding the second would double its
            // brightness, since the layers blend by addition.
            if (spread == 0) break;
        }
    }
    // The seed depends on the index alone, so each picture gets its own star field and a rerun
    // repeats it.
    Lcg rng{static_cast<uint32_t>(7919 * (index + 1))};
    for (int i = 0; i < d.stars; ++i) {
        // Four numbers are drawn per star, in the order x, y, radius, opacity. Adding or swapping
        // a draw moves the stars that follow. x stays within 87 of the centre and the radius
        // within 1.3, so a star ends before the side at 90; likewise y stays within 157 of 160.
        double x = R1((rng.Next() - 0.5) * (WIDTH - 6));
        double y = R1((rng.Next() - 0.5) * (HEIGHT - 6));
        double r = R1(0.4 + rng.Next() * 0.9);
        double a = std::round((0.35 + rng.Next() * 0.5) * 100) / 100;
        // Stars 0, 3, 6 and so on take the tint: 14 of 40.
        layers.push_back({{"shape", "circle"}, {"center", {x, y}}, {"radius", r}, {"fill", i % 3 == 0 ? d.starTint : "white"},
                          {"opacity", a}});
    }
    // The light is centred up and to the left by 0.35 of the radius. For r 26 at (-50, 100) that
    // is (-59.1, 109.1), with a gradient radius of 33.8. The far rim lies about 1.5 r from that
    // point, past the gradient's 1.3 r, so it is fully dark.
    for (const Planet& p : d.planets) {
        layers.push_back({{"shape", "circle"}, {"center", {p.x, p.y}}, {"radius", p.r},
                          {"fill", {{"radial", {{"center", {R1(p.x - p.r * 0.35), R1(p.y + p.r * 0.35)}},
                                                {"radius", R1(p.r * 1.3)}, {"stops", {p.light, p.main, p.dark}}}}}},
                          {"glow", {{"color", std::string(p.main) + "@0.5"}, {"radius", 6}, {"strength", 1}}}});
        // The ring is an outline without a fill, so the disc shows through it. A planet of r 44
        // gets radii of 79.2 and 16.7.
        if (p.ring)
            layers.push_back({{"shape", "ellipse"}, {"center", {p.x, p.y}}, {"radii", {R1(p.r * 1.8), R1(p.r * 0.38)}},
                              {"fill", "clear"}, {"stroke", {{"width", 3}, {"color", std::string(p.light) + "@0.7"}}},
                              {"rotate", -14}});
    }
    // size is in pixels, 270 by 480, while the layers keep their 180 by 320 design units; scale
    // ties the two together.
    return {{"size", {WIDTH * DRAW_SCALE, HEIGHT * DRAW_SCALE}}, {"pixelsPerUnit", PIXELS_PER_UNIT}, {"scale", DRAW_SCALE},
            {"layers", layers}};
}

} // namespace

int main(int argc, char** argv) {
    // argc counts the program name, so exactly one argument is expected; anything else prints the
    // usage and exits with 2.
    if (argc != 2) {
        std::cerr << "usage: backdrops <art folder>\n";
        return 2;
    }
    Json out = Json::object();
    const auto& designs = Designs();
    for (size_t i = 0; i < designs.size(); ++i) {
        char name[32];
        // Names count from 1 with two digits, bg_space_01 to bg_space_18. The ordered JSON type
        // writes them in this order, which the byte comparison below relies on.
        std::snprintf(name, sizeof name, "bg_space_%02zu", i + 1);
        out[name] = Recipe(designs[i], static_cast<int>(i));
    }
    std::string text = out.dump(1) + "\n";
    std::string path = std::string(argv[1]) + "/backgrounds.json";
    // A missing file reads as empty text, which cannot equal the new text, so a first run goes on
    // to write. Binary mode keeps line ends untranslated and the comparison exact.
    std::ifstream old(path, std::ios::binary);
    std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    // Equal content skips the write, which leaves the file's modification time alone.
    if (before == text) {
        std::cout << path << " unchanged\n";
        return 0;
    }
    // The temporary stream is closed at the end of this statement, before the message is printed.
    std::ofstream(path, std::ios::binary) << text;
    std::cout << "wrote " << path << " (" << designs.size() << " pictures)\n";
    return 0;
}
