/*
 * Keeps a book of sprite recipes written in JSON, works out their inheritance and draws a resolved
 * recipe into an SDL surface. AddFile and AddFileText enter recipes and variants by name, and a
 * later entry replaces an earlier one of the same name. An entry may start as a mere range of the
 * file's text, which JsonOf parses when Resolve first needs it. Resolve merges a recipe over its
 * chain of bases, and Render takes the recipe's JSON, sets up size, hue and palette, and draws its
 * layers in order. A Context carries palette, errors and the masks of layers with an id through
 * the drawing, so a layer can clip only to one drawn before it.
 */
#include "engine/art/Recipe.h"

#include "engine/DataCheck.h"
#include "engine/JsonScan.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/art/Geometry.h"
#include "engine/art/Raster.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace engine::art {

// ---- the book ----

void RecipeBook::AddFile(Json&& root, const std::string& file) {
    // The recipes sit either under "sprites" or directly at the top. `root` is taken apart by the
    // moves below and is of no use to the caller afterwards.
    Json& sprites = root.is_object() && root.contains("sprites") ? root["sprites"] : root;
    if (!sprites.is_object()) return;
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
        if (!it.value().is_object()) continue;
        Json recipe = std::move(it.value());
        if (recipe.contains("variants") && recipe["variants"].is_object()) {
            for (auto v = recipe["variants"].begin(); v != recipe["variants"].end(); ++v) {
                // A variant that is not an object becomes an empty one, which resolves to a plain
                // copy of its recipe. The "base" set next overrides one the variant wrote itself.
                Json variant = v.value().is_object() ? std::move(v.value()) : Json::object();
                variant["base"] = it.key();
                entries_[v.key()] = {std::move(variant), file, nullptr, 0, 0, {}, false};
            }
            // The variants have been moved out, and leaving the key would pass it on to everything
            // that builds on this recipe.
            recipe.erase("variants");
        }
        // Entered after its variants, so a variant bearing the recipe's own name loses to the
        // recipe.
        entries_[it.key()] = {std::move(recipe), file, nullptr, 0, 0, {}, false};
    }
}

namespace {
// Whether the members hold "abstract": true.
bool MarkedAbstract(const std::vector<JsonScan::Member>& members) {
    for (const auto& m : members)
        if (m.key == "abstract") return m.kind == 't';
    return false;
}
} // namespace

std::unordered_map<std::string, RecipeBook::KnownFile>& RecipeBook::KnownFiles() {
    // Not put back by a restart of the engine: it is only ever used for the very text it was made
    // from, which it holds, and a level played after another (the campaign simulator plays
    // hundreds, each from a restarted engine) then finds its art without reading it all again.
    static std::unordered_map<std::string, KnownFile> known;
    return known;
}

// Tries three ways, cheapest first: a plan kept from the same text, a quick outline that notes
// where each recipe lies, and a full parse. It returns false only when the full parse fails, and
// `entries_` is then untouched.
bool RecipeBook::AddFileText(std::string text, const std::string& file, const std::string& fileForErrors) {
    // The same text of the same file as read before: the recipes lie where they lay.
    auto& known = KnownFiles();
    // Both names form the key, since an entry records `file`. The newline keeps the two parts from
    // running together.
    std::string knownAs = fileForErrors;
    knownAs += '\n';
    knownAs += file;
    if (auto it = known.find(knownAs); it != known.end() && *it->second.text == text) {
        // Entries are copied, so when JsonOf later fills one in, the kept plan stays unparsed and
        // ready for the next book.
        for (const Planned& p : it->second.planned) entries_[p.name] = p.entry;
        return true;
    }
    // Most of a file's recipes are never drawn in a run: only where each lies is noted now. The
    // entries are made as AddFile makes them, in the same order, so the same one wins a name.
    auto shared = std::make_shared<const std::string>(std::move(text));
    std::vector<Planned> planned;
    // False means the outline cannot be relied on and the file needs a full parse; true with an
    // empty plan means there are no recipes. Results gather in `planned` and not in `entries_`, so
    // giving up halfway leaves nothing behind.
    auto indexed = [&]() -> bool {
        // Levels of objects: the file, its "sprites", a recipe, its variants, a variant.
        auto outline = JsonScan::OutlineOf(*shared, 5);
        if (!outline) return false;
        const std::vector<JsonScan::Member>* recipes = outline->MembersOf(outline->whole);
        if (!recipes) return true; // no object: no recipes, as AddFile finds none
        auto wrapped = std::find_if(recipes->begin(), recipes->end(), [](const auto& m) { return m.key == "sprites"; });
        // A "sprites" that is not an object yields no recipes, as in AddFile.
        if (wrapped != recipes->end()) recipes = wrapped->kind == '{' ? outline->MembersOf(wrapped->value) : nullptr;
        if (!recipes) return true;
        for (const auto& recipe : *recipes) {
            if (recipe.kind != '{') continue;
            const auto* fields = outline->MembersOf(recipe.value);
            // An object whose members the outline does not list cannot be checked for variants or
            // "abstract", so the whole file goes to the parser.
            if (!fields) return false;
            for (const auto& f : *fields) {
                if (f.key != "variants" || f.kind != '{') continue;
                const auto* variants = outline->MembersOf(f.value);
                if (!variants) return false;
                for (const auto& v : *variants) {
                    // Holds offsets into the shared text and the recipe's name; JsonOf turns that
                    // name into the "base" once the variant is parsed.
                    Entry e{std::nullopt, file, shared, v.value.begin, v.value.end, recipe.key, false};
                    if (v.kind == '{') {
                        const auto* own = outline->MembersOf(v.value);
                        if (!own) return false;
                        e.abstract = MarkedAbstract(*own);
                    } else {
                        // There is no object to parse later, so the JSON is supplied now and the
                        // text range goes unused.
                        e.json = Json{{"base", recipe.key}};
                    }
                    planned.push_back({v.key, std::move(e)});
                }
            }
            planned.push_back({recipe.key, {std::nullopt, file, shared, recipe.value.begin, recipe.value.end, {}, MarkedAbstract(*fields)}});
        }
        return true;
    };
    if (!indexed()) {
        // Anything the quick look does not vouch for is read in full, with the parser's report.
        auto json = Resources::ParseJson(*shared, fileForErrors);
        if (!json) return false;
        // This route leaves nothing in `known`, so the same text is parsed in full again next
        // time.
        AddFile(std::move(*json), file);
        return true;
    }
    // Copied and not moved, because the plan itself is stored below.
    for (const auto& p : planned) entries_[p.name] = p.entry;
    // Files of passing data folders (tests make many) do not pile up.
    constexpr size_t MOST_KNOWN = 64;
    // Forgets all of them at once. Entries already made are unharmed, as each shares ownership of
    // its text.
    if (known.size() >= MOST_KNOWN) known.clear();
    known[knownAs] = {shared, std::move(planned)};
    return true;
}

bool RecipeBook::IsAbstract(const Json& recipe) { return recipe.contains("abstract") && recipe["abstract"] == true; }

// Parses an entry on first use and keeps the result, so the method is const yet changes the entry.
// The pointer is good only until the entry is replaced. It gives null when the text does not
// parse.
const Json* RecipeBook::JsonOf(const std::string& name, Entry& e) const {
    if (e.json) return &*e.json;
    const char* text = e.text->data();
    // The last two arguments make the parser return a discarded value instead of throwing, and let
    // it skip comments in the text.
    Json json = Json::parse(text + e.begin, text + e.end, nullptr, false, true);
    if (json.is_discarded()) {
        // The quick look accepted what the parser refuses: a fault of ours, not of the file.
        Log::ErrorOnce("art " + e.file + ": the recipe " + name + " could not be read");
        return nullptr;
    }
    if (e.variantOf.empty()) {
        // Brings the parsed recipe to the form AddFile would have stored: no "variants" in a
        // recipe, a forced "base" in a variant.
        if (json.contains("variants") && json["variants"].is_object()) json.erase("variants");
    } else {
        json["base"] = e.variantOf;
    }
    e.json = std::move(json);
    // The entry gives up its share of the file's text, which is freed once no other entry or kept
    // plan holds it.
    e.text.reset();
    return &*e.json;
}

std::vector<std::string> RecipeBook::Names() const {
    std::vector<std::string> out;
    // An unparsed entry answers from the flag noted by the outline, so listing the names parses
    // nothing.
    for (const auto& [name, e] : entries_)
        if (e.json ? !IsAbstract(*e.json) : !e.abstract) out.push_back(name);
    return out;
}

std::optional<Json> RecipeBook::Resolve(const std::string& name, std::string& error) const {
    try {
        return ResolveDepth(name, error, 0);
    } catch (const Json::exception& e) {
        // A value of another kind where a base's lists are merged ("layers" that is no list).
        error = name + ": " + e.what();
        return std::nullopt;
    }
}

// Resolves the base first and lays this recipe's keys over the result, so the one nearest to the
// name asked for wins. Whenever it returns nothing, `error` has been set.
std::optional<Json> RecipeBook::ResolveDepth(const std::string& name, std::string& error, int depth) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        error = "no recipe named " + name;
        return std::nullopt;
    }
    // The recipe asked for is depth 0, so 16 bases in a row still work. A longer chain is refused
    // with the same message even if it is no circle.
    if (depth > 16) {
        error = "the bases of " + name + " go round in a circle";
        return std::nullopt;
    }
    const Json* read = JsonOf(name, it->second);
    if (!read) {
        error = "the recipe " + name + " could not be read";
        return std::nullopt;
    }
    const Json& raw = *read;
    // The end of the chain: nothing to merge, but its own "add" still goes after its "layers", so
    // a recipe can use "add" with or without a base.
    if (!raw.contains("base")) {
        Json out = raw;
        if (out.contains("add") && out["add"].is_array()) {
            if (!out.contains("layers")) out["layers"] = Json::array();
            for (const auto& l : out["add"]) out["layers"].push_back(l);
            out.erase("add");
        }
        // Being abstract is not inherited; otherwise recipes built on an abstract one would carry
        // the mark as well.
        out.erase("abstract");
        return out;
    }
    if (!raw["base"].is_string()) {
        error = name + ": \"base\" names another recipe";
        return std::nullopt;
    }
    auto base = ResolveDepth(raw["base"].get<std::string>(), error, depth + 1);
    if (!base) return std::nullopt;
    Json out = *base;
    // Keys apply in the order the object yields them, so "add" and "hide" act on the layers
    // present at that moment: a "hide" that comes after an "add" can drop a layer just added.
    for (auto k = raw.begin(); k != raw.end(); ++k) {
        const std::string& key = k.key();
        if (key == "base" || key == "abstract") continue;
        if (key == "palette" && k.value().is_object()) {
            // Palettes merge entry by entry, so a variant can change "main" alone and keep the
            // base's other colours.
            if (!out.contains("palette") || !out["palette"].is_object()) out["palette"] = Json::object();
            for (auto p = k.value().begin(); p != k.value().end(); ++p) out["palette"][p.key()] = p.value();
        } else if (key == "add" && k.value().is_array()) {
            if (!out.contains("layers")) out["layers"] = Json::array();
            for (const auto& l : k.value()) out["layers"].push_back(l);
        } else if (key == "hide" && k.value().is_array() && out.contains("layers")) {
            // Keeps each layer whose "id" is not in the list. A layer without an id cannot be
            // hidden.
            Json kept = Json::array();
            for (const auto& l : out["layers"]) {
                bool hidden = false;
                if (l.is_object() && l.contains("id"))
                    for (const auto& h : k.value()) hidden = hidden || h == l["id"];
                if (!hidden) kept.push_back(l);
            }
            out["layers"] = kept;
        } else if (key == "hueShift" && k.value().is_number()) {
            // Shifts add up along the bases; a sum past a float is refused when the recipe is drawn.
            double base = out.contains("hueShift") && out["hueShift"].is_number() ? out["hueShift"].get<double>() : 0.0;
            out["hueShift"] = base + k.value().get<double>();
        } else {
            // Other keys replace the base's value whole: a recipe with its own "layers" drops
            // those of its base.
            out[key] = k.value();
        }
    }
    return out;
}

// ---- reading values ----

namespace {

// What the layers of one drawing share. Palette colours are stored with the hue shift already
// applied, and `errors` points at the caller's list, which must outlive the drawing.
struct Context {
    int width = 64, height = 64;
    std::unordered_map<std::string, Color> palette;
    float hueShift = 0;
    std::vector<std::string>* errors = nullptr;
    std::unordered_map<std::string, Mask> masks; // by layer id, for clipping
    void Error(const std::string& e) const {
        if (errors) errors->push_back(e);
    }
};

// Every length, angle and factor of a recipe lies within this: far past any image, and small
// enough that the drawing's arithmetic stays finite.
constexpr float MAX_RECIPE_NUMBER = 1e6f;

// A number of the recipe; a DataError (the layer is skipped) when it is out of range.
float Checked(const Json& v, const Json& where, const std::string& key) {
    if (!v.is_number()) throw DataError(where, key, std::string("expected a number, found ") + v.type_name());
    auto n = NumberAs<float>(v);
    // -1e6 and 1e6 still pass. NumberAs comes first so that a value it cannot give as a float is
    // reported like one that is too large.
    if (!n || std::fabs(*n) > MAX_RECIPE_NUMBER)
        throw DataError(where, key, "the number " + v.dump() + " is out of range (at most 1e6 either way)");
    return *n;
}

float Num(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    // A missing key or a value of another kind quietly gives the fallback, but a number out of
    // range throws.
    return it != j.end() && it->is_number() ? Checked(*it, j, key) : fallback;
}

// A count of the recipe (points of a star, sides, repeats), kept within lo..hi.
int Count(const Json& j, const char* key, int fallback, int lo, int hi) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // Unlike Num, a value that is present but not a number throws here. It is limited before the
    // cast, which drops the fraction: 5.9 points make 5.
    return static_cast<int>(std::clamp(Checked(*it, j, key), static_cast<float>(lo), static_cast<float>(hi)));
}

Point Pt(const Json& j, Point fallback = {}) {
    // Extra elements are ignored and anything that is not a pair of numbers gives the fallback.
    if (j.is_array() && j.size() >= 2 && j[0].is_number() && j[1].is_number()) return {Checked(j[0], j, "0"), Checked(j[1], j, "1")};
    return fallback;
}

Point PtKey(const Json& j, const char* key, Point fallback = {}) {
    auto it = j.find(key);
    return it != j.end() ? Pt(*it, fallback) : fallback;
}

// Expects a string that starts with '#', which it cuts off. `ok` turns false for a wrong digit or
// a length other than 3, 4, 6 or 8.
Color Hex(const std::string& s, bool& ok) {
    std::string h = s.substr(1);
    // Checking the digits first means std::stoi below gets only hex digits and cannot throw.
    ok = h.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!ok) return Color::White();
    // Doubles a single digit: 'a' is 10, and 10 * 17 = 170 = 0xaa, so "#abc" equals "#aabbcc".
    auto nib = [&](char c) { return static_cast<uint8_t>(std::stoi(std::string(1, c), nullptr, 16) * 17); };
    auto byte = [&](size_t i) { return static_cast<uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)); };
    if (h.size() == 3) return Color::FromBytes(nib(h[0]), nib(h[1]), nib(h[2]));
    if (h.size() == 4) return Color::FromBytes(nib(h[0]), nib(h[1]), nib(h[2]), nib(h[3]));
    if (h.size() == 6) return Color::FromBytes(byte(0), byte(2), byte(4));
    if (h.size() == 8) return Color::FromBytes(byte(0), byte(2), byte(4), byte(6));
    ok = false;
    return Color::White();
}

// Goes through hue, saturation and value, changing only the hue; alpha is kept. Red (1, 0, 0)
// shifted by 120 gets hue 120, cc = 1 and x = 0, which is green (0, 1, 0).
Color ShiftHue(Color c, float degrees) {
    if (degrees == 0) return c;
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    // Greys have no hue to turn, and `d` would be a division by nearly zero.
    if (d < 1e-5f) return c;
    float h;
    if (mx == c.r) h = std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g) h = (c.b - c.r) / d + 2;
    else h = (c.r - c.g) / d + 4;
    // Adding 720 keeps the sum positive for ordinary negative shifts: hue -60 shifted by -90 gives
    // 570, which wraps to 210.
    h = std::fmod(h * 60 + degrees + 720.0f, 360.0f);
    float s = d / mx, v = mx, cc = v * s, x = cc * (1 - std::fabs(std::fmod(h / 60, 2.0f) - 1)), m = v - cc;
    float r = 0, g = 0, b = 0;
    if (h < 60) { r = cc; g = x; }
    else if (h < 120) { r = x; g = cc; }
    else if (h < 180) { g = cc; b = x; }
    else if (h < 240) { g = x; b = cc; }
    else if (h < 300) { r = x; b = cc; }
    else { r = cc; b = x; }
    return {r + m, g + m, b + m, c.a};
}

// "#rrggbb", "#rgb", "#rrggbbaa", a palette name, or a named colour, then optional modifiers:
// "/dark", "/deep", "/light", "/pale" and "@alpha" ("main/light@0.5").
Color ParseColor(const Json& j, const Context& ctx, bool applyHue = true) {
    if (j.is_array() && j.size() >= 3) {
        // Values are taken as they are, not limited to 0..1.
        Color c{Checked(j[0], j, "0"), Checked(j[1], j, "1"), Checked(j[2], j, "2"), j.size() > 3 ? Checked(j[3], j, "3") : 1.0f};
        return applyHue ? ShiftHue(c, ctx.hueShift) : c;
    }
    if (!j.is_string()) {
        ctx.Error("a colour is \"#rrggbb\", a palette name or [r, g, b, a]: " + j.dump());
        // Mistakes are reported and drawn in bright magenta, so the layer still appears.
        return {1, 0, 1, 1};
    }
    std::string s = j.get<std::string>();
    // Below zero stands for no "@alpha" given.
    float alpha = -1;
    if (auto at = s.find('@'); at != std::string::npos) {
        alpha = std::strtof(s.c_str() + at + 1, nullptr);
        s = s.substr(0, at);
    }
    std::vector<std::string> mods;
    // Cuts modifiers off the right end and puts each in front, so "main/light/dark" is lightened
    // first and darkened second. A slash at the very start stays part of the name.
    while (true) {
        auto slash = s.rfind('/');
        if (slash == std::string::npos || slash == 0) break;
        mods.insert(mods.begin(), s.substr(slash + 1));
        s = s.substr(0, slash);
    }
    Color c;
    bool ok = true;
    if (!s.empty() && s[0] == '#') {
        c = Hex(s, ok);
        if (applyHue) c = ShiftHue(c, ctx.hueShift);
    } else if (auto p = ctx.palette.find(s); p != ctx.palette.end()) {
        c = p->second; // palette colours are already shifted
    } else {
        static const std::unordered_map<std::string, Color> named = {
            {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()}, {"transparent", Color::Clear()},
            {"red", {0.95f, 0.2f, 0.2f}}, {"green", {0.25f, 0.85f, 0.3f}}, {"blue", {0.2f, 0.45f, 1.0f}},
            {"yellow", {1.0f, 0.86f, 0.2f}}, {"orange", {1.0f, 0.55f, 0.1f}}, {"cyan", {0.2f, 0.9f, 1.0f}},
            {"magenta", {0.95f, 0.25f, 0.85f}}, {"gray", {0.5f, 0.5f, 0.55f}}, {"gold", {1.0f, 0.78f, 0.2f}}};
        auto n = named.find(s);
        if (n == named.end()) ok = false;
        else c = applyHue ? ShiftHue(n->second, ctx.hueShift) : n->second;
    }
    if (!ok) {
        ctx.Error("unknown colour " + j.get<std::string>());
        return {1, 0, 1, 1};
    }
    // Modifiers work on the colour after its hue shift. A channel of 0.5 becomes 0.31 with "/dark"
    // and 0.71 with "/light"; alpha stays the same.
    for (const auto& m : mods) {
        if (m == "dark") c = {c.r * 0.62f, c.g * 0.62f, c.b * 0.62f, c.a};
        else if (m == "deep") c = {c.r * 0.36f, c.g * 0.36f, c.b * 0.36f, c.a};
        else if (m == "light") c = Color::Lerp(c, Color::White().WithAlpha(c.a), 0.42f);
        else if (m == "pale") c = Color::Lerp(c, Color::White().WithAlpha(c.a), 0.75f);
        else ctx.Error("unknown colour modifier /" + m);
    }
    if (alpha >= 0) c.a *= std::clamp(alpha, 0.0f, 1.0f);
    return c;
}

std::vector<GradientStop> Stops(const Json& j, const Context& ctx) {
    std::vector<GradientStop> out;
    if (!j.is_array()) {
        ctx.Error("gradient stops are a list");
        return out;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& s = j[i];
        // A two-element list starting with a number is a placed stop. Anything else is read as a
        // colour and spaced evenly by its index, so three plain colours sit at 0, 0.5 and 1.
        if (s.is_array() && s.size() == 2 && s[0].is_number()) out.push_back({Checked(s[0], s, "0"), ParseColor(s[1], ctx)});
        else out.push_back({j.size() > 1 ? static_cast<float>(i) / static_cast<float>(j.size() - 1) : 0.0f, ParseColor(s, ctx)});
    }
    // Paint::At needs ascending stops. Two stops at the same place keep their written order, which
    // makes a hard edge run the intended way.
    std::stable_sort(out.begin(), out.end(), [](const GradientStop& a, const GradientStop& b) { return a.t < b.t; });
    return out;
}

// A fill in the layer's space, moved into image pixels by the copy's transform.
Paint ParsePaint(const Json& j, const Affine& t, const Context& ctx) {
    Paint p;
    // Throws before anything is read, so DrawGroup reports the layer and skips it.
    for (const char* kind : {"linear", "radial"})
        if (j.is_object() && j.contains(kind) && !j[kind].is_object())
            throw DataError(j, kind, "a gradient is an object {\"stops\": [...]}");
    if (j.is_object() && j.contains("linear")) {
        const Json& g = j["linear"];
        p.kind = Paint::Kind::Linear;
        // The end points move with the copy, so the gradient turns and mirrors along with it. By
        // default it runs from 10 below to 10 above the layer's origin.
        p.from = t.Apply(PtKey(g, "from", {0, -10}));
        p.to = t.Apply(PtKey(g, "to", {0, 10}));
        p.stops = Stops(g.contains("stops") ? g["stops"] : Json::array(), ctx);
    } else if (j.is_object() && j.contains("radial")) {
        const Json& g = j["radial"];
        p.kind = Paint::Kind::Radial;
        p.center = t.Apply(PtKey(g, "center"));
        // Uses the average scale, so a radial gradient stays round even when the layer is
        // stretched unevenly.
        p.radius = Num(g, "radius", 10) * t.Scale();
        p.stops = Stops(g.contains("stops") ? g["stops"] : Json::array(), ctx);
    } else {
        p.color = ParseColor(j, ctx);
    }
    if (p.kind != Paint::Kind::Solid && p.stops.empty()) p.stops = {{0, Color::White()}};
    return p;
}

// Scales first, then rotates, then moves. With offset [10, 0] and rotate 90, the point (1, 0)
// turns to (0, 1) and lands at (10, 1).
Affine LocalTransform(const Json& j) {
    Affine t;
    Point off = PtKey(j, "offset");
    t = Affine::Translate(off.x, off.y);
    if (j.contains("rotate") && j["rotate"].is_number()) t = t * Affine::Rotation(Num(j, "rotate", 0));
    if (j.contains("scale")) {
        const Json& s = j["scale"];
        if (s.is_number()) t = t * Affine::Scaling(Num(j, "scale", 1), Num(j, "scale", 1));
        else if (s.is_array()) { Point sc = Pt(s, {1, 1}); t = t * Affine::Scaling(sc.x, sc.y); }
    }
    return t;
}

// Every placement of a layer: itself, its repeats, and the mirror images of those.
std::vector<Affine> Copies(const Json& layer, const Affine& parent) {
    Affine local = LocalTransform(layer);
    std::vector<Affine> steps{Affine{}};
    if (layer.contains("repeat") && layer["repeat"].is_object()) {
        const Json& r = layer["repeat"];
        // At least one, so there is always a copy, and at most 512, or 2048 placements with both
        // mirrors.
        int count = Count(r, "count", 1, 1, 512);
        Affine step = LocalTransform(r);
        // `acc` starts as no change, so the first repeat is the layer itself and each next one
        // applies the step once more: count 3 with rotate 120 gives 0, 120 and 240 degrees.
        Affine acc;
        steps.clear();
        for (int i = 0; i < count; ++i) {
            steps.push_back(acc);
            acc = acc * step;
        }
    }
    bool mx = data::Get(layer, "mirrorX", false), my = data::Get(layer, "mirrorY", false);
    std::vector<Affine> mirrors{Affine{}};
    if (mx) mirrors.push_back(Affine::Scaling(-1, 1));
    if (my) mirrors.push_back(Affine::Scaling(1, -1));
    if (mx && my) mirrors.push_back(Affine::Scaling(-1, -1));
    std::vector<Affine> out;
    for (const Affine& m : mirrors)
        for (const Affine& s : steps) out.push_back(parent * m * s * local);
    return out;
}

struct Shape {
    std::vector<Polyline> lines;
    bool fillable = true; // open lines only stroke
    bool text = false;    // glyph centre lines: the fill is a stroke of them
    float textWeight = 0;
};

bool ReadPoints(const Json& j, std::vector<Point>& out) {
    if (!j.is_array()) return false;
    for (const auto& p : j) {
        // Stops at the first bad entry with the earlier points left in `out`; the caller throws
        // the shape away.
        if (!p.is_array() || p.size() < 2) return false;
        out.push_back(Pt(p));
    }
    return true;
}

// Builds the outline in the layer's own space. `scale` only decides how finely curves are divided.
// Nothing comes back for a layer that cannot be drawn.
std::optional<Shape> BuildShape(const Json& layer, float scale, const Context& ctx) {
    Shape s;
    std::string kind = data::Get(layer, "shape", "");
    Point c = PtKey(layer, "center");
    if (kind == "circle") {
        float r = Num(layer, "radius", 10);
        s.lines.push_back(Circle(c, r, RoundSegments(r * scale)));
    } else if (kind == "ellipse") {
        Point r = PtKey(layer, "radii", {10, 10});
        s.lines.push_back(Ellipse(c, r.x, r.y, RoundSegments(std::max(r.x, r.y) * scale)));
    } else if (kind == "rect") {
        Point size = PtKey(layer, "size", {10, 10});
        float radius = Num(layer, "radius", 0);
        // A corner is a quarter of a circle, so it gets a quarter of the segments, and never fewer
        // than 3.
        s.lines.push_back(RoundedRect(c, size.x, size.y, radius, std::max(3, RoundSegments(radius * scale) / 4)));
    } else if (kind == "polygon" || kind == "polyline") {
        Polyline p;
        if (!ReadPoints(layer.contains("points") ? layer["points"] : Json(), p.points) || p.points.size() < 2) {
            ctx.Error(kind + " needs \"points\": [[x, y], ...]");
            return std::nullopt;
        }
        p.closed = kind == "polygon";
        s.fillable = p.closed;
        s.lines.push_back(std::move(p));
    } else if (kind == "star") {
        float outer = Num(layer, "outer", 20);
        s.lines.push_back(Star(c, Count(layer, "points", 5, 2, 512), outer, Num(layer, "inner", outer * 0.45f), Num(layer, "angle", 0)));
    } else if (kind == "ngon") {
        s.lines.push_back(RegularPolygon(c, Count(layer, "sides", 6, 3, 512), Num(layer, "radius", 10), Num(layer, "angle", 0)));
    } else if (kind == "capsule") {
        float r = Num(layer, "radius", 5);
        s.lines.push_back(Capsule(PtKey(layer, "from", {0, -10}), PtKey(layer, "to", {0, 10}), r, RoundSegments(r * scale)));
    } else if (kind == "path") {
        std::string err;
        s.lines = ParsePath(data::Get(layer, "d", ""), err);
        if (!err.empty()) ctx.Error("path: " + err);
        // A path of open lines alone is filled only if the layer asks for a fill; otherwise it
        // just strokes.
        s.fillable = std::any_of(s.lines.begin(), s.lines.end(), [](const Polyline& l) { return l.closed; }) ||
                     layer.contains("fill");
        if (s.lines.empty()) return std::nullopt;
    } else if (kind == "text") {
        float size = Num(layer, "size", 20);
        std::string anchor = data::Get(layer, "align", "center");
        s.lines = StrokeText(data::Get(layer, "text", ""), c, size, Num(layer, "spacing", 0),
                             anchor == "left" ? TextAnchor::Left : anchor == "right" ? TextAnchor::Right : TextAnchor::Center);
        s.text = true;
        s.textWeight = Num(layer, "weight", StrokeTextWeight(size));
    } else {
        ctx.Error("unknown shape \"" + kind + "\"");
        return std::nullopt;
    }
    return s;
}

Mask CoverageOf(const Shape& shape, const Affine& t, const Context& ctx, bool stroke, float strokeWidth) {
    // Each call starts from an empty mask, and an open shape without a stroke returns it empty.
    Mask m(ctx.width, ctx.height);
    if (shape.text) {
        auto lines = Transformed(shape.lines, t);
        // Text is stroked centre lines, so an outline widens that stroke on both sides: size 20
        // gives weight 3.4, and an outline of 2 makes it 7.4. The result covers the glyph as well
        // as its rim.
        float w = (shape.textWeight + (stroke ? 2 * strokeWidth : 0)) * t.Scale();
        FillCoverage(StrokeOutline(lines, w), m);
    } else if (stroke) {
        // The lines are transformed before they are stroked, so the stroke has an even width even
        // where the layer is stretched unevenly.
        FillCoverage(StrokeOutline(Transformed(shape.lines, t), strokeWidth * t.Scale()), m);
    } else if (shape.fillable) {
        FillCoverage(ToContours(shape.lines, t), m);
    }
    return m;
}

// Declared ahead because groups and layers call each other.
void DrawLayer(const Json& layer, const Affine& parent, float parentOpacity, Canvas& canvas, Context& ctx);

void DrawGroup(const Json& layers, const Affine& t, float opacity, Canvas& canvas, Context& ctx) {
    if (!layers.is_array()) {
        ctx.Error("\"layers\" is a list");
        return;
    }
    // In list order: later layers cover earlier ones, and "clip" finds only ids already drawn.
    for (const auto& l : layers) {
        try {
            DrawLayer(l, t, opacity, canvas, ctx);
        } catch (const std::exception& e) {
            // A value of the wrong kind (a number where a list belongs): skip the layer, keep the rest.
            ctx.Error(std::string("layer ") + l.dump().substr(0, 80) + ": " + e.what());
        }
    }
}

// Draws one layer from back to front: shadow, glow, then fill and stroke. Coverage of all copies
// is gathered first, because shadow, glow and clipping work on the combined shape.
void DrawLayer(const Json& layer, const Affine& parent, float parentOpacity, Canvas& canvas, Context& ctx) {
    if (!layer.is_object()) {
        ctx.Error("a layer is an object");
        return;
    }
    if (!data::Get(layer, "visible", true)) return;
    // Opacity multiplies down through groups and applies to each layer separately, so overlapping
    // layers in a half-clear group show through one another.
    float opacity = parentOpacity * std::clamp(Num(layer, "opacity", 1), 0.0f, 1.0f);
    std::vector<Affine> copies = Copies(layer, parent);
    if (data::Get(layer, "shape", "") == "group") {
        const Json none = Json::array();
        for (const Affine& t : copies) DrawGroup(layer.contains("layers") ? layer["layers"] : none, t, opacity, canvas, ctx);
        return;
    }
    // All copies share one shape, with its fineness chosen from the first copy's scale.
    auto shape = BuildShape(layer, copies.empty() ? 1.0f : copies.front().Scale(), ctx);
    if (!shape) return;

    Blend blend = data::Get(layer, "blend", "normal") == "add" ? Blend::Add : Blend::Normal;
    const Json* fill = layer.contains("fill") ? &layer["fill"] : nullptr;
    const Json* strokeJson = layer.contains("stroke") && layer["stroke"].is_object() ? &layer["stroke"] : nullptr;
    float strokeWidth = strokeJson ? Num(*strokeJson, "width", 2) : 0;
    bool hasFill = fill && (shape->fillable || shape->text);
    bool hasStroke = strokeJson && strokeWidth > 0;
    // True by default for text, whose outline coverage also fills the glyph and would hide the
    // fill if drawn on top.
    bool strokeBelow = data::Get(layer, "strokeBelow", shape->text);
    // Points into ctx.masks, so that map must not be changed until the last use below; the layer's
    // own mask is stored at the very end for this reason.
    const Mask* clip = nullptr;
    if (layer.contains("clip") && layer["clip"].is_string()) {
        auto it = ctx.masks.find(layer["clip"].get<std::string>());
        // The layer is still drawn, just without clipping.
        if (it == ctx.masks.end()) ctx.Error("clip: no earlier layer with id " + layer["clip"].get<std::string>());
        else clip = &it->second;
    }

    Mask fillUnion(ctx.width, ctx.height), strokeUnion(ctx.width, ctx.height);
    for (const Affine& t : copies) {
        // Joins copies by their largest value, so a half-clear layer does not get darker where its
        // copies overlap.
        if (hasFill) fillUnion.Max(CoverageOf(*shape, t, ctx, false, 0));
        if (hasStroke) strokeUnion.Max(CoverageOf(*shape, t, ctx, true, strokeWidth));
    }
    if (clip) {
        // Clipped before the shadow and glow are made: they follow the clipped shape but may
        // themselves spread beyond the clip.
        fillUnion.Multiply(*clip);
        strokeUnion.Multiply(*clip);
    }
    Mask all = fillUnion;
    all.Max(strokeUnion);

    if (layer.contains("shadow") && layer["shadow"].is_object()) {
        const Json& sh = layer["shadow"];
        Point off = PtKey(sh, "offset", {3, -3});
        // The offset is in whole image pixels and is not scaled or turned with the layer. Its y
        // points up, so it is negated: the default [3, -3] moves the shadow 3 right and 3 down.
        Mask m = Shifted(all, static_cast<int>(std::lround(off.x)), static_cast<int>(std::lround(-off.y)));
        Blur(m, Num(sh, "blur", 4));
        Paint p;
        p.color = ParseColor(sh.contains("color") ? sh["color"] : Json("#00000080"), ctx);
        canvas.Composite(m, p, opacity, Blend::Normal);
    }
    if (layer.contains("glow") && layer["glow"].is_object()) {
        const Json& g = layer["glow"];
        Mask m = all;
        Blur(m, Num(g, "radius", 6));
        // Comes after the blur, so a strength above 1 fills out the soft edge: 0.4 at strength 2
        // becomes 0.8, and the middle stays at 1.
        m.Scale(Num(g, "strength", 1));
        Paint p;
        p.color = ParseColor(g.contains("color") ? g["color"] : Json("white"), ctx);
        canvas.Composite(m, p, opacity, data::Get(g, "blend", "normal") == "add" ? Blend::Add : Blend::Normal);
    }

    auto composite = [&](bool stroke, const Json& paintJson, const Mask& unionMask) {
        Paint first = ParsePaint(paintJson, copies.front(), ctx);
        // One colour looks the same on each copy, so the combined mask is painted once.
        if (first.kind == Paint::Kind::Solid || copies.size() == 1) {
            canvas.Composite(unionMask, first, opacity, blend);
            return;
        }
        // Gradients follow each copy (a mirrored wing gets a mirrored gradient).
        for (const Affine& t : copies) {
            // The combined mask cannot tell the copies apart, so coverage is worked out and
            // clipped again for each one. Here overlapping copies do paint over one another.
            Mask m = CoverageOf(*shape, t, ctx, stroke, strokeWidth);
            if (clip) m.Multiply(*clip);
            canvas.Composite(m, ParsePaint(paintJson, t, ctx), opacity, blend);
        }
    };
    const Json strokePaint = strokeJson ? (strokeJson->contains("color") ? (*strokeJson)["color"] : Json("black")) : Json();
    if (hasStroke && strokeBelow) composite(true, strokePaint, strokeUnion);
    if (hasFill) composite(false, *fill, fillUnion);
    if (hasStroke && !strokeBelow) composite(true, strokePaint, strokeUnion);

    // Later clips see the clipped fill and stroke without shadow or glow. A repeated id replaces
    // the earlier mask, and groups return too early to record one.
    if (layer.contains("id") && layer["id"].is_string()) ctx.masks[layer["id"].get<std::string>()] = std::move(all);
}

} // namespace

SpriteInfo InfoOf(const Json& recipe, const std::string& name) {
    SpriteInfo info;
    info.name = name;
    Point size = PtKey(recipe, "size", {64, 64});
    // Fractions are dropped and the size stays within 1..2048, so a zero or negative size still
    // gives a valid image.
    info.width = static_cast<int>(std::clamp(size.x, 1.0f, 2048.0f));
    info.height = static_cast<int>(std::clamp(size.y, 1.0f, 2048.0f));
    info.pixelsPerUnit = std::max(0.01f, Num(recipe, "pixelsPerUnit", 100));
    Point pivot = PtKey(recipe, "pivot", {0.5f, 0.5f});
    info.pivot = {pivot.x, pivot.y};
    // A border without exactly four entries is ignored, leaving the default.
    if (recipe.contains("border") && recipe["border"].is_array() && recipe["border"].size() == 4)
        for (int i = 0; i < 4; ++i)
            info.border[i] = recipe["border"][i].is_number() ? Checked(recipe["border"][i], recipe["border"], std::to_string(i)) : 0.0f;
    return info;
}

// Problems inside the layer list end up in `errors` and the rest is still drawn. An out-of-range
// size, hue shift, scale or palette number throws to the caller, since only DrawGroup catches. The
// caller frees the surface, which is null if SDL could not make it.
SDL_Surface* Render(const Json& recipe, std::vector<std::string>& errors) {
    SpriteInfo info = InfoOf(recipe, "");
    Context ctx;
    ctx.width = info.width;
    ctx.height = info.height;
    ctx.errors = &errors;
    // Must be set before the palette is read, because ParseColor applies it to the entries there.
    ctx.hueShift = Num(recipe, "hueShift", 0);
    if (recipe.contains("palette") && recipe["palette"].is_object()) {
        // Entries may name earlier entries ("trim": "main/light").
        for (auto it = recipe["palette"].begin(); it != recipe["palette"].end(); ++it)
            ctx.palette[it.key()] = ParseColor(it.value(), ctx);
    }
    Canvas canvas(ctx.width, ctx.height);
    // Recipe space (origin at the centre, y up) to image pixels (origin top left, y down).
    Affine toImage{1, 0, 0, -1, ctx.width / 2.0f, ctx.height / 2.0f};
    float scale = Num(recipe, "scale", 1);
    // Scales about the image centre. In a 64 x 64 image with scale 2, the recipe point (10, 5)
    // lands on pixel position (52, 22).
    toImage = toImage * Affine::Scaling(scale, scale);
    // The size is divided by the scale that toImage puts back, plus a margin: 64 pixels at scale 2
    // give 34 units, or 68 pixels, so no edge pixel is left half covered.
    if (recipe.contains("background"))
        DrawLayer(Json{{"shape", "rect"}, {"size", {ctx.width / scale + 2, ctx.height / scale + 2}}, {"fill", recipe["background"]}},
                  toImage, 1, canvas, ctx);
    DrawGroup(recipe.contains("layers") ? recipe["layers"] : Json::array(), toImage, 1, canvas, ctx);
    return canvas.ToSurface();
}

} // namespace engine::art
