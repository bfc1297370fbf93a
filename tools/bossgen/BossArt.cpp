// The art recipes of the bosses: each design's body from its outline, its parts by kind, their
// wrecks and death pieces, one look per tier (a turn of the hue and a fiercer glow), and the
// pictures every boss shares (lasers, beams, health bar, shields, hazards, escorts, mini bosses).
#include "tools/bossgen/BossModel.h"

#include <algorithm>
#include <cctype>

namespace bossgen {

namespace {

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Common stem of the names of a design's pictures: a design called "Abc" at tier 2 gives
// "boss_abc_t2". Names that differ only in case would share a stem.
std::string Prefix(const DesignSpec& d, int tier) { return "boss_" + Lower(d.name) + "_t" + std::to_string(tier); }

Json P(double x, double y) { return Json::array({R(x), R(y)}); }

Json Stroke(const std::string& color, double width) { return {{"width", width}, {"color", color}}; }

Json Shadow() { return {{"offset", P(0, -4)}, {"blur", 5}, {"color", "#00000070"}}; }

// A gradient along y, with the first stop at y0. Callers mostly pass the positive half height
// first, so the light colours land at the upper end.
Json Linear(double y0, double y1, Json stops) { return {{"linear", {{"from", P(0, y0)}, {"to", P(0, y1)}, {"stops", stops}}}}; }

// The centre sits off the middle, at (-10, 12) for r = 40, which makes round parts look lit from
// one side.
Json Radial(double r, Json stops) { return {{"radial", {{"center", P(-r * 0.25, r * 0.3)}, {"radius", r}, {"stops", stops}}}}; }

// The layers of a part of a kind, for an image of the given half size.
Json PartLayers(const std::string& kind, double w, double h) {
    // Coordinates run from the centre, -hw to hw and -hh to hh, and nearly all measures scale with
    // w and h. Fills name palette entries such as "hull" and "glow/light" instead of fixed
    // colours, so one drawing serves any design that brings its own palette. Outline widths,
    // shadows and glow radii are fixed and do not grow with the part.
    const double hw = w / 2, hh = h / 2;
    Json L = Json::array();
    auto add = [&](Json layer) { L.push_back(layer); };
    if (kind == "turret") {
        // At 80 by 80 the barrel spans y from -40 to 4. The disc, added next with radius 31.2,
        // hides its inner end, so the barrel has to come first.
        add({{"shape", "rect"}, {"center", P(0, -hh * 0.45)}, {"size", P(w * 0.16, h * 0.55)}, {"radius", 3}, {"fill", "dark"}, {"stroke", Stroke("#1b1b2f", 2)}});
        add({{"shape", "circle"}, {"center", P(0, 0)}, {"radius", hw * 0.78}, {"fill", Radial(hw, Json::array({"hull/light", "hull", "hull/dark"}))},
             {"stroke", Stroke("#1b1b2f", 3)}, {"shadow", Shadow()}});
        add({{"shape", "circle"}, {"center", P(0, hh * 0.05)}, {"radius", hw * 0.42}, {"fill", Radial(hw * 0.5, Json::array({"trim/light", "trim", "trim/dark"}))},
             {"stroke", Stroke("trim/deep", 2)}});
        add({{"shape", "circle"}, {"center", P(0, hh * 0.05)}, {"radius", hw * 0.16}, {"fill", "glow"}, {"glow", {{"color", "glow@0.7"}, {"radius", 6}}}});
    } else if (kind == "cannon" || kind == "horn" || kind == "fang") {
        // Barrel width of the cannon: 70 * 0.34 = 23.8, halved below for the capsule's radius.
        double bw = kind == "cannon" ? w * 0.34 : w * 0.5;
        if (kind == "cannon") {
            add({{"shape", "capsule"}, {"from", P(0, hh * 0.5)}, {"to", P(0, -hh * 0.8)}, {"radius", bw / 2}, {"fill", Linear(hh, -hh, Json::array({"hull/light", "hull", "dark"}))},
                 {"stroke", Stroke("#1b1b2f", 3)}, {"shadow", Shadow()}});
            add({{"shape", "rect"}, {"center", P(0, hh * 0.45)}, {"size", P(w * 0.8, h * 0.3)}, {"radius", 5}, {"fill", "trim"}, {"stroke", Stroke("trim/deep", 2)}});
            // The light shares the point (0, -hh * 0.8) with the lower end of the barrel; move
            // both together.
            add({{"shape", "circle"}, {"center", P(0, -hh * 0.8)}, {"radius", bw * 0.3}, {"fill", "glow"}, {"glow", {{"color", "glow@0.8"}, {"radius", 7}}}});
        } else {
            // The two kinds differ in how far the tip goes: a horn of height 100 ends at -50, a
            // fang of height 90 at -42.75.
            double tip = kind == "horn" ? -hh : -hh * 0.95;
            add({{"shape", "polygon"}, {"points", Json::array({P(-hw * 0.7, hh * 0.8), P(hw * 0.7, hh * 0.8), P(0, tip)})},
                 {"fill", Linear(hh, -hh, Json::array({"hull/light", "hull", "trim/dark"}))}, {"stroke", Stroke("#1b1b2f", 3)}, {"shadow", Shadow()}});
            add({{"shape", "polyline"}, {"points", Json::array({P(-hw * 0.2, hh * 0.5), P(0, -hh * 0.4), P(hw * 0.2, hh * 0.5)})}, {"stroke", Stroke("glow", 3)}});
        }
    } else if (kind == "wing") {
        // The outline is lopsided, unlike the other kinds. At 160 by 80 it runs (-80, 24), (16,
        // 40), (80, 8), (68, -16), (-8, -40), (-64, -8), touching the limits on all four sides.
        Json pts = Json::array({P(-hw, hh * 0.6), P(hw * 0.2, hh), P(hw, hh * 0.2), P(hw * 0.85, -hh * 0.4), P(-hw * 0.1, -hh), P(-hw * 0.8, -hh * 0.2)});
        add({{"shape", "polygon"}, {"points", pts}, {"fill", Linear(hh, -hh, Json::array({"hull/light", "hull", "hull/dark"}))}, {"stroke", Stroke("#1b1b2f", 3)},
             {"shadow", Shadow()}});
        add({{"shape", "polyline"}, {"points", Json::array({P(-hw * 0.7, hh * 0.3), P(hw * 0.7, hh * 0.05)})}, {"stroke", Stroke("trim", 5)}});
        add({{"shape", "polyline"}, {"points", Json::array({P(-hw * 0.5, -hh * 0.2), P(hw * 0.55, -hh * 0.35)})}, {"stroke", Stroke("dark", 3)}});
        add({{"shape", "circle"}, {"center", P(hw * 0.35, -hh * 0.55)}, {"radius", hh * 0.18}, {"fill", "glow"}, {"glow", {{"color", "glow@0.7"}, {"radius", 6}}}});
    } else if (kind == "core" || kind == "orb") {
        // Taking the smaller half side keeps the circle inside an image that is not square. A core
        // of 110 gets r = 47.3, an orb of 70 gets 24.5.
        double r = std::min(hw, hh) * (kind == "core" ? 0.86 : 0.7);
        add({{"shape", "circle"}, {"center", P(0, 0)}, {"radius", r}, {"fill", Radial(r * 1.2, Json::array({"white", "glow/light", "glow", "glow/deep"}))},
             {"glow", {{"color", "glow@0.8"}, {"radius", 10}, {"strength", 1.2}}}});
        // A rim without a fill, so the glowing disc beneath stays visible; it sits just outside
        // the disc to cover its edge.
        add({{"shape", "circle"}, {"center", P(0, 0)}, {"radius", r * 1.02}, {"stroke", Stroke("trim", kind == "core" ? 5 : 3)}});
        if (kind == "core")
            add({{"shape", "star"}, {"center", P(0, 0)}, {"points", 6}, {"outer", r * 0.55}, {"inner", r * 0.25}, {"angle", 15}, {"fill", "white@0.75"}});
    } else if (kind == "eye") {
        double r = std::min(hw, hh) * 0.85;
        add({{"shape", "ellipse"}, {"center", P(0, 0)}, {"radii", P(r, r * 0.8)}, {"fill", Radial(r, Json::array({"white", "hull/pale", "hull"}))},
             {"stroke", Stroke("#1b1b2f", 3)}, {"shadow", Shadow()}});
        // Iris and pupil are shifted towards negative y, the pupil further, so the eye looks that
        // way. The iris reaches 0.7 r, still inside the eyeball's 0.8 r.
        add({{"shape", "circle"}, {"center", P(0, -r * 0.25)}, {"radius", r * 0.45}, {"fill", Radial(r * 0.5, Json::array({"glow/light", "glow", "glow/deep"}))},
             {"glow", {{"color", "glow@0.8"}, {"radius", 8}}}});
        add({{"shape", "circle"}, {"center", P(0, -r * 0.35)}, {"radius", r * 0.18}, {"fill", "#0d0d1a"}});
        add({{"shape", "circle"}, {"center", P(r * 0.12, -r * 0.2)}, {"radius", r * 0.07}, {"fill", "white"}});
    } else if (kind == "arm" || kind == "leg") {
        // t is the thickness of a limb as a radius: 14.4 for an arm 64 wide, 9.8 for a leg 56
        // wide.
        double t = kind == "arm" ? hw * 0.45 : hw * 0.35;
        // The two segments and the joint disc share one point, x = 0 for an arm and hw * 0.5 for a
        // leg. That offset is what bends a leg: at width 56 its knee lies at x = 14. Change the
        // point in all three layers or the limb comes apart.
        add({{"shape", "capsule"}, {"from", P(0, hh * 0.8)}, {"to", P(kind == "leg" ? hw * 0.5 : 0, 0)}, {"radius", t}, {"fill", "hull"}, {"stroke", Stroke("#1b1b2f", 3)},
             {"shadow", Shadow()}});
        add({{"shape", "capsule"}, {"from", P(kind == "leg" ? hw * 0.5 : 0, 0)}, {"to", P(0, -hh * 0.85)}, {"radius", t * 0.85}, {"fill", "hull/dark"},
             {"stroke", Stroke("#1b1b2f", 3)}});
        // Drawn after both segments and slightly wider than the upper one, so it covers the seam
        // between them.
        add({{"shape", "circle"}, {"center", P(kind == "leg" ? hw * 0.5 : 0, 0)}, {"radius", t * 1.05}, {"fill", "trim"}, {"stroke", Stroke("trim/deep", 2)}});
        add({{"shape", "polygon"}, {"points", Json::array({P(-t, -hh * 0.7), P(t, -hh * 0.7), P(0, -hh)})}, {"fill", "glow"}, {"glow", {{"color", "glow@0.6"}, {"radius", 5}}}});
    } else if (kind == "pod" || kind == "emitter") {
        double r = std::min(hw, hh) * 0.85;
        // A pod is a hexagon, an emitter a square. The inner plate below repeats the same sides
        // and angle so that its edges stay parallel to the shell's.
        add({{"shape", "ngon"}, {"center", P(0, 0)}, {"sides", kind == "pod" ? 6 : 4}, {"radius", r}, {"angle", kind == "pod" ? 30 : 45},
             {"fill", Radial(r, Json::array({"hull/light", "hull", "hull/dark"}))}, {"stroke", Stroke("#1b1b2f", 3)}, {"shadow", Shadow()}});
        add({{"shape", "ngon"}, {"center", P(0, 0)}, {"sides", kind == "pod" ? 6 : 4}, {"radius", r * 0.55}, {"angle", kind == "pod" ? 30 : 45}, {"fill", "trim"}});
        add({{"shape", "circle"}, {"center", P(0, 0)}, {"radius", r * 0.28}, {"fill", "glow"}, {"glow", {{"color", "glow@0.8"}, {"radius", 8}}}});
    } else if (kind == "hangar") {
        add({{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(w * 0.92, h * 0.86)}, {"radius", 8}, {"fill", Linear(hh, -hh, Json::array({"hull/light", "hull", "hull/dark"}))},
             {"stroke", Stroke("#1b1b2f", 3)}, {"shadow", Shadow()}});
        // The id lets the next layer be cut to this opening.
        add({{"shape", "rect"}, {"center", P(0, -hh * 0.15)}, {"size", P(w * 0.6, h * 0.45)}, {"radius", 4}, {"fill", "#0d0d1a"}, {"id", "door"}});
        // Five bars, each moved on by w * 0.15. At 110 by 70 they stand at x -33, -16.5, 0, 16.5
        // and 33 in a door from -33 to 33, and they are taller than the door, so without the clip
        // they would stick out on all sides.
        add({{"shape", "rect"}, {"center", P(-w * 0.3, -hh * 0.15)}, {"size", P(w * 0.08, h * 0.6)}, {"fill", "trim"}, {"clip", "door"},
             {"repeat", {{"count", 5}, {"offset", P(w * 0.15, 0)}}}});
        add({{"shape", "circle"}, {"center", P(hw * 0.72, hh * 0.55)}, {"radius", h * 0.07}, {"fill", "glow"}, {"mirrorX", true}, {"glow", {{"color", "glow@0.7"}, {"radius", 5}}}});
    } else { // plate
        // The last branch also takes any kind not named above, so an unknown kind is drawn as a
        // plate.
        add({{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(w * 0.94, h * 0.8)}, {"radius", h * 0.25}, {"fill", Linear(hh, -hh, Json::array({"trim/light", "trim", "trim/dark"}))},
             {"stroke", Stroke("#1b1b2f", 3)}, {"shadow", Shadow()}});
        // mirrorX supplies the bolt on the other side, so one position describes both.
        add({{"shape", "circle"}, {"center", P(hw * 0.75, 0)}, {"radius", h * 0.08}, {"fill", "dark"}, {"mirrorX", true}});
        add({{"shape", "polyline"}, {"points", Json::array({P(-hw * 0.5, 0), P(hw * 0.5, 0)})}, {"stroke", Stroke("glow@0.8", 3)}});
    }
    return L;
}

// Image size of a part kind, in the units PartLayers draws in.
struct KindSize {
    double w, h;
};

KindSize SizeOf(const std::string& kind) {
    static const std::map<std::string, KindSize> sizes = {
        {"turret", {80, 80}},  {"cannon", {70, 100}}, {"wing", {160, 80}}, {"core", {110, 110}}, {"eye", {100, 100}},
        {"arm", {64, 140}},    {"leg", {56, 150}},    {"pod", {80, 80}},   {"hangar", {110, 70}}, {"emitter", {70, 70}},
        {"plate", {140, 56}},  {"orb", {70, 70}},     {"horn", {60, 100}}, {"fang", {48, 90}}};
    // An unlisted kind gets 80 by 80, which matches the plate fallback in PartLayers: the art is
    // still built under the requested name.
    auto it = sizes.find(kind);
    return it != sizes.end() ? it->second : KindSize{80, 80};
}

// Builds the hull picture from the design's body. Each of outline, ring and extra is optional, and
// a body without any of them yields an empty list of layers. The order is hull, markings, ring,
// then the design's own extra layers as given.
Json BodyRecipe(const DesignSpec& d) {
    const Json& b = d.body;
    // The fallback must have two numbers, since both entries are read on the next line.
    Json size = b.value("size", Json::array({300, 200}));
    double w = size[0].get<double>(), h = size[1].get<double>();
    Json layers = Json::array();
    if (b.contains("outline")) {
        Json pts = Json::array();
        // The points should run from one end of the centre line to the other. (0, 50), (40, 0),
        // (0, -50) is followed by (0, -50), (-40, 0), (0, 50), which closes the shape. Points with
        // x = 0 occur twice in the same place, which does no harm to the polygon. An outline
        // starting away from the centre line gets a straight edge across to its mirror point.
        for (const Json& p : b["outline"]) pts.push_back(p);
        // The outline gives the right half; the left is its mirror image, walked back.
        for (auto it = b["outline"].rbegin(); it != b["outline"].rend(); ++it) pts.push_back(P(-(*it)[0].get<double>(), (*it)[1].get<double>()));
        // The id "hull" is what the two stripes below clip to; it is separate from the palette
        // colour of the same name.
        layers.push_back({{"id", "hull"}, {"shape", "polygon"}, {"points", pts}, {"fill", Linear(h / 2, -h / 2, Json::array({"hull/light", "hull", "hull/dark", "dark"}))},
                          {"stroke", Stroke("#1b1b2f", 4)}, {"shadow", Shadow()}});
        // The stripe's length follows the image width, not the outline: 192 units for a width of
        // 300. The clip trims it where the hull is narrower.
        layers.push_back({{"shape", "polyline"}, {"points", Json::array({P(-w * 0.32, h * 0.12), P(w * 0.32, h * 0.12)})}, {"stroke", Stroke("trim", 4)}, {"clip", "hull"}});
        layers.push_back({{"shape", "polyline"}, {"points", Json::array({P(-w * 0.26, -h * 0.16), P(w * 0.26, -h * 0.16)})}, {"stroke", Stroke("dark", 3)}, {"clip", "hull"}});
        layers.push_back({{"shape", "circle"}, {"center", P(w * 0.3, h * 0.02)}, {"radius", 6}, {"fill", "glow"}, {"mirrorX", true}, {"glow", {{"color", "glow@0.7"}, {"radius", 6}}}});
    }
    // The ring's radius comes from the design in absolute units and does not scale with the body
    // size.
    if (b.contains("ring"))
        layers.push_back({{"shape", "circle"}, {"center", P(0, 0)}, {"radius", b["ring"].get<double>()}, {"stroke", Stroke("trim", 6)}, {"glow", {{"color", "glow@0.5"}, {"radius", 8}}}});
    if (b.contains("extra"))
        for (const Json& l : b["extra"]) layers.push_back(l);
    return {{"size", size}, {"palette", d.palette}, {"layers", layers}};
}

// Size and turn both follow from i: s cycles through 30, 36 and 42, and the angle grows by 37
// degrees, so piece 4 has s = 36 and is turned 148. Neighbouring pieces thus look different
// without any random numbers. The glowing crack takes the same turn as the shard, or it would
// slide off it.
Json PieceRecipe(int i) {
    // Jagged shards in the body's colours.
    const double s = 30 + 6 * (i % 3);
    Json pts = Json::array({P(-s, -s * 0.4), P(-s * 0.2, s), P(s * 0.8, s * 0.5), P(s, -s * 0.3), P(s * 0.1, -s)});
    return Json::array({{{"shape", "polygon"}, {"points", pts}, {"rotate", 37 * i}, {"fill", Linear(s, -s, Json::array({"hull/light", "hull", "dark"}))},
                         {"stroke", Stroke("#1b1b2f", 3)}},
                        {{"shape", "polyline"}, {"points", Json::array({P(-s * 0.5, 0), P(s * 0.4, s * 0.2)})}, {"rotate", 37 * i}, {"stroke", Stroke("glow", 3)}}});
}

double TierHue(int tier) {
    static const double shifts[] = {0, 0, 28, -36, 62, -70};
    // Tiers 0 and 1 keep the design's own colours. The clamp keeps the index inside the table:
    // tier 9 uses the last entry, -70, and a negative tier the first.
    return shifts[std::clamp(tier, 0, 5)];
}

// Adds the pictures of one design at one tier: the body, then a part and a wreck per kind, then
// the pieces. The keys built here must match the names returned by BodySprite, PartSprite,
// WreckSprite and PieceSprite, which other code uses to refer to the pictures.
void AddDesignArt(Json& art, const DesignSpec& d, int tier) {
    std::string pre = Prefix(d, tier);
    Json palette = d.palette;
    // Takes the recipe by value and stamps it with the design's palette and the tier's hue. With a
    // hue of 0 the hueShift key is left out altogether.
    auto recipe = [&](Json r) {
        r["palette"] = palette;
        if (TierHue(tier) != 0) r["hueShift"] = TierHue(tier);
        return r;
    };
    art[pre + "_body"] = recipe(BodyRecipe(d));
    // A set, so a design with four turrets gets one turret picture and one wreck that the four
    // share.
    std::set<std::string> kinds;
    for (const PartSpec& p : d.parts) kinds.insert(p.kind);
    for (const std::string& k : kinds) {
        KindSize s = SizeOf(k);
        art[pre + "_" + k] = recipe({{"size", P(s.w, s.h)}, {"layers", PartLayers(k, s.w, s.h)}});
        // A wreck refers to the intact part by name, swaps the palette for greys and adds a crack.
        // It does not go through recipe, which would overwrite the greys with the design's
        // palette.
        Json wreck = {{"base", pre + "_" + k},
                      {"palette", {{"hull", "#3b3b46"}, {"trim", "#4a4a55"}, {"glow", "#2a2a30"}, {"dark", "#1f1f26"}}},
                      {"add", Json::array({{{"shape", "polyline"}, {"points", Json::array({P(-s.w * 0.3, s.h * 0.2), P(-s.w * 0.05, -s.h * 0.05), P(s.w * 0.2, s.h * 0.15), P(s.w * 0.28, -s.h * 0.2)})},
                                            {"stroke", Stroke("#0d0d1a", 4)}}})}};
        art[pre + "_" + k + "_wreck"] = wreck;
    }
    // Indexes run from 0 to pieces - 1, so PieceSprite is valid for that range; a count of 0 adds
    // nothing.
    for (int i = 0; i < d.pieces; ++i) art[pre + "_piece" + std::to_string(i)] = recipe({{"size", P(80, 80)}, {"layers", PieceRecipe(i)}});
}

// One circle picture with a glow.
Json Orb(double size, const std::string& inner, const std::string& outer, Json extra = Json::array()) {
    // Radius 0.34 plus glow 0.12 makes 0.46 of the size, just inside the half width. For size 70
    // that is 23.8 + 8.4 = 32.2 of 35. Pass outer without an opacity, because "@0.7" is appended
    // to it for the glow.
    Json layers = Json::array({{{"shape", "circle"}, {"center", P(0, 0)}, {"radius", size * 0.34},
                                {"fill", {{"radial", {{"center", P(-size * 0.08, size * 0.08)}, {"radius", size * 0.4}, {"stops", Json::array({"white", inner, outer})}}}}},
                                {"glow", {{"color", outer + "@0.7"}, {"radius", size * 0.12}}}}});
    // Extra layers come after the circle, so marks such as a letter or a rim lie on top of it.
    for (const Json& l : extra) layers.push_back(l);
    return {{"size", P(size, size)}, {"layers", layers}};
}

// Pictures that depend on neither design nor tier, under fixed names. BuildArt starts from this
// object and adds the designs' own entries to it.
Json SharedArt() {
    Json a = Json::object();
    a["boss_laser_warn"] = {{"size", P(8, 1200)}, {"layers", Json::array({{{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(4, 1200)}, {"fill", "#ff4d6d@0.7"}}})}};
    // The gradient runs across the ray, from x -17 to 17, brightest in the middle. The strip is 34
    // wide in a picture of 44, which leaves 5 on each side for the glow of radius 5.
    a["boss_laser_ray"] = {{"size", P(44, 1200)},
                           {"layers", Json::array({{{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(34, 1200)},
                                                    {"fill", {{"linear", {{"from", P(-17, 0)}, {"to", P(17, 0)}, {"stops", Json::array({"#ff006e@0.2", "#ffd6e8", "white", "#ffd6e8", "#ff006e@0.2"})}}}}},
                                                    {"glow", {{"color", "#ff4d6d@0.8"}, {"radius", 5}}}}})}};
    a["boss_laser_muzzle"] = Orb(70, "#ffd6e8", "#ff006e");
    // The bar fills x from -30 to -2 of a tile that spans -32 to 32, so copies laid end to end
    // read as dashes.
    a["boss_beam_warn"] = {{"size", P(64, 16)}, {"layers", Json::array({{{"shape", "rect"}, {"center", P(-16, 0)}, {"size", P(28, 8)}, {"fill", "#ffe066@0.8"}}})}};
    // The strip fills the full 64 of the tile's width, so copies laid end to end join without a
    // gap; the gradient runs across it, along y.
    a["boss_beam_ray"] = {{"size", P(64, 32)},
                          {"layers", Json::array({{{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(64, 26)},
                                                   {"fill", {{"linear", {{"from", P(0, -13)}, {"to", P(0, 13)}, {"stops", Json::array({"#7b2cbf@0.3", "#e0aaff", "white", "#e0aaff", "#7b2cbf@0.3"})}}}}}},
                                                  {{"shape", "circle"}, {"center", P(-16, 0)}, {"radius", 5}, {"fill", "white"}}})}};
    a["boss_hp_frame"] = {{"size", P(600, 26)},
                          {"layers", Json::array({{{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(596, 22)}, {"radius", 8}, {"fill", "#1b1b2f@0.85"}, {"stroke", Stroke("#ffd23f", 3)}}})}};
    // The pivot at the left middle keeps the left end in place when the bar's width is changed. It
    // is 20 shorter than the frame, 10 on each side when centred in it.
    a["boss_hp_fill"] = {{"size", P(580, 14)},
                         {"pivot", P(0, 0.5)},
                         {"layers", Json::array({{{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(576, 12)}, {"radius", 5},
                                                  {"fill", {{"linear", {{"from", P(0, 6)}, {"to", P(0, -6)}, {"stops", Json::array({"#ff8fa3", "#ff355e", "#b5002d"})}}}}}}})}};
    // The corner radius is half the height of 40, which makes the ends fully round.
    a["boss_shield"] = {{"size", P(160, 50)},
                        {"layers", Json::array({{{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(156, 40)}, {"radius", 20}, {"fill", "#5ee7ff@0.35"},
                                                 {"stroke", Stroke("#a9f5ff", 3)}, {"glow", {{"color", "#5ee7ff@0.6"}, {"radius", 8}}}}})}};
    a["boss_reflector"] = {{"size", P(20, 1400)}, {"layers", Json::array({{{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(6, 1400)}, {"fill", "#5ee7ff@0.25"}},
                                                                      {{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(2, 1400)}, {"fill", "#bdf6ff@0.8"}}})}};
    a["boss_spark"] = Orb(24, "#ffe066", "#ff7b00");
    a["boss_smoke"] = Orb(40, "#6c6c7a", "#2b2b33");
    a["boss_heal_ray"] = Orb(20, "#b7efc5", "#2dc653");
    // One spoke of length 60 repeated eight times at 45 degrees fills the circle. The rings have
    // eight sides to go with the eight spokes, and the widest, at 58, stays just inside their
    // ends.
    a["boss_web"] = {{"size", P(130, 130)},
                     {"layers", Json::array({{{"shape", "polyline"}, {"points", Json::array({P(0, 0), P(0, 60)})}, {"stroke", Stroke("#e5e5f0@0.85", 3)},
                                              {"repeat", {{"count", 8}, {"rotate", 45}}}},
                                             {{"shape", "ngon"}, {"center", P(0, 0)}, {"sides", 8}, {"radius", 22}, {"stroke", Stroke("#e5e5f0@0.8", 2.5)}},
                                             {{"shape", "ngon"}, {"center", P(0, 0)}, {"sides", 8}, {"radius", 40}, {"stroke", Stroke("#e5e5f0@0.75", 2.5)}},
                                             {{"shape", "ngon"}, {"center", P(0, 0)}, {"sides", 8}, {"radius", 58}, {"stroke", Stroke("#e5e5f0@0.65", 2)}}})}};
    a["boss_web_strand"] = {{"size", P(32, 8)}, {"layers", Json::array({{{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(32, 3)}, {"fill", "#e5e5f0@0.8"}}})}};
    a["boss_jam_orb"] = Orb(48, "#c77dff", "#5a189a", Json::array({{{"shape", "text"}, {"text", "x"}, {"center", P(0, 0)}, {"size", 12}, {"fill", "white"}}}));
    a["boss_dizzy_orb"] = Orb(48, "#80ffdb", "#0a9396", Json::array({{{"shape", "text"}, {"text", "?"}, {"center", P(0, 0)}, {"size", 12}, {"fill", "white"}}}));
    // Black is listed twice to hold the middle dark before the violet starts. The gradient's
    // radius of 60 goes past the disc's 48, so the faint last colour is not fully reached at the
    // rim.
    a["boss_black_hole"] = {{"size", P(130, 130)},
                            {"layers", Json::array({{{"shape", "circle"}, {"center", P(0, 0)}, {"radius", 48},
                                                     {"fill", {{"radial", {{"center", P(0, 0)}, {"radius", 60}, {"stops", Json::array({"#000000", "#000000", "#3c096c", "#9d4edd@0.3"})}}}}},
                                                     {"glow", {{"color", "#9d4edd@0.7"}, {"radius", 12}}}}})}};
    // One curved arm turned four times by 90 degrees. The picture is as large as boss_black_hole
    // and shares its centre, so the two line up when laid over each other.
    a["boss_black_hole_trap"] = {{"size", P(130, 130)},
                                 {"layers", Json::array({{{"shape", "path"}, {"d", "M 0 0 C 20 10 30 30 20 50"}, {"stroke", Stroke("#e0aaff", 4)},
                                                          {"repeat", {{"count", 4}, {"rotate", 90}}}}})}};
    a["boss_burst_orb"] = Orb(44, "#ffe066", "#ff5400");
    a["boss_bounce_orb"] = Orb(40, "#a9f5ff", "#0077b6", Json::array({{{"shape", "circle"}, {"center", P(0, 0)}, {"radius", 17}, {"stroke", Stroke("white", 2)}}}));
    a["stone_bullet"] = {{"size", P(70, 70)},
                         {"layers", Json::array({{{"shape", "polygon"}, {"points", Json::array({P(-26, -10), P(-14, 24), P(16, 26), P(28, 0), P(12, -26), P(-16, -24)})},
                                                  {"fill", {{"radial", {{"center", P(-8, 10)}, {"radius", 34}, {"stops", Json::array({"#c9b79c", "#8d7b68", "#4e4336"})}}}}},
                                                  {"stroke", Stroke("#2b241d", 3)}},
                                                 {{"shape", "polyline"}, {"points", Json::array({P(-12, 4), P(2, -6), P(12, 6)})}, {"stroke", Stroke("#4e4336", 3)}}})}};
    Json escortPalette = {{"hull", "#8d99ae"}, {"trim", "#ef233c"}, {"glow", "#ffd166"}, {"dark", "#2b2d42"}};
    // The wing is drawn for 80 by 60 inside a picture of 80 by 80, which leaves 10 units free
    // above and below.
    a["boss_escort"] = {{"size", P(80, 80)}, {"palette", escortPalette}, {"layers", PartLayers("wing", 80, 60)}};
    // The healer, like the escort and most mini bosses, reuses a part drawing with a palette of
    // its own, without any tier hue. A change to a kind in PartLayers therefore shows up here as
    // well as on the bosses.
    a["boss_healer"] = {{"size", P(80, 80)}, {"palette", {{"hull", "#d8f3dc"}, {"trim", "#2dc653"}, {"glow", "#b7efc5"}, {"dark", "#1b4332"}}},
                        {"layers", PartLayers("pod", 80, 80)}};
    // Mini bosses.
    a["miniboss_mama"] = {{"size", P(170, 150)}, {"palette", {{"hull", "#f4a261"}, {"trim", "#e76f51"}, {"glow", "#ffe066"}, {"dark", "#6d2e0f"}}},
                          {"layers", PartLayers("eye", 170, 150)}};
    a["miniboss_mama_trap"] = {{"size", P(150, 150)},
                               {"layers", Json::array({{{"shape", "ngon"}, {"center", P(0, 0)}, {"sides", 8}, {"radius", 64}, {"stroke", Stroke("#ff7b00", 5)},
                                                        {"glow", {{"color", "#ff7b00@0.6"}, {"radius", 10}}}},
                                                       {{"shape", "star"}, {"center", P(0, 0)}, {"points", 8}, {"outer", 50}, {"inner", 20}, {"fill", "#ffb703@0.5"}}})}};
    a["miniboss_shit"] = {{"size", P(170, 130)}, {"palette", {{"hull", "#6a994e"}, {"trim", "#f2e8cf"}, {"glow", "#bc4749"}, {"dark", "#386641"}}},
                          {"layers", PartLayers("hangar", 170, 130)}};
    a["miniboss_stone"] = {{"size", P(160, 160)}, {"palette", {{"hull", "#a68a64"}, {"trim", "#ffb703"}, {"glow", "#ff7b00"}, {"dark", "#582f0e"}}},
                           {"layers", PartLayers("pod", 160, 160)}};
    // The orb scales with the size passed in: r is 55 * 0.7 = 38.5 here, against 24.5 for an orb
    // part.
    a["miniboss_twin"] = {{"size", P(110, 110)}, {"palette", {{"hull", "#4cc9f0"}, {"trim", "#4361ee"}, {"glow", "#f72585"}, {"dark", "#3a0ca3"}}},
                          {"layers", PartLayers("orb", 110, 110)}};
    a["miniboss_twin_link"] = {{"size", P(64, 16)}, {"layers", Json::array({{{"shape", "rect"}, {"center", P(0, 0)}, {"size", P(64, 6)}, {"fill", "#f72585@0.8"}}})}};
    return a;
}

} // namespace

// These four names must stay equal to the keys AddDesignArt writes; a change to a suffix has to be
// made in both places.
std::string BodySprite(const DesignSpec& d, int tier) { return Prefix(d, tier) + "_body"; }
std::string PartSprite(const DesignSpec& d, int tier, const std::string& kind) { return Prefix(d, tier) + "_" + kind; }
std::string WreckSprite(const DesignSpec& d, int tier, const std::string& kind) { return Prefix(d, tier) + "_" + kind + "_wreck"; }
std::string PieceSprite(const DesignSpec& d, int tier, int i) { return Prefix(d, tier) + "_piece" + std::to_string(i); }

// Collects the shared pictures and then those of each design and tier in use. The same pair may be
// listed several times, and its art is built once.
Json BuildArt(const std::map<std::string, DesignSpec>& designs, const std::vector<std::pair<std::string, int>>& used) {
    Json art = SharedArt();
    std::set<std::pair<std::string, int>> done;
    for (const auto& [name, tier] : used) {
        // insert reports false in second when the pair was there already.
        if (!done.insert({name, tier}).second) continue;
        // at throws std::out_of_range for a name without a design, so a misspelt name stops the
        // build instead of leaving pictures out.
        AddDesignArt(art, designs.at(name), tier);
    }
    return art;
}

} // namespace bossgen
