#include "tools/levelgen/LevelGen.h"

#include "engine/Regex.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace levelgen {

namespace {

bool Fail(std::string& error, const std::string& what) {
    if (error.empty()) error = what;
    return false;
}

std::string Num(int n) { return std::to_string(n); }

// A small generator of its own, so that the output never depends on the standard library's.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x5DEECE66Dull) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double a, double b) { return a + (b - a) * Unit(); }
    int Int(int a, int b) { return a + static_cast<int>(Next() % static_cast<uint64_t>(b - a + 1)); }
    // One entry of a list, picked so that a list that grows keeps its old picks wherever the new
    // entry does not win: each entry scores a draw of its own and the highest score is taken.
    template <class T> const T& Pick(const std::vector<T>& v) {
        uint64_t draw = Next();
        size_t best = 0;
        uint64_t bestScore = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            uint64_t score = Rng(draw ^ Key(v[i])).Next();
            if (i == 0 || score > bestScore) best = i, bestScore = score;
        }
        return v[best];
    }

    static uint64_t Key(const std::string& s) {
        uint64_t h = 1469598103934665603ull;
        for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
        return h;
    }
    static uint64_t Key(int n) {
        std::string key = "#";
        key += std::to_string(n);
        return Key(key);
    }

private:
    uint64_t s_;
};

// The draws of one wave. Every decision in it (a group's kind, its formation, its path ...) draws
// from a stream of its own, keyed by what it decides and for which group, so that a change to one
// decision, or to the lists it picks from, leaves the others as they were.
class Draws {
public:
    explicit Draws(uint64_t seed) : seed_(seed) {}
    Rng For(const char* what, int group = 0) const {
        return Rng(Rng(seed_ ^ Rng::Key(what)).Next() + static_cast<uint64_t>(group) * 0x632BE59BD9B4E019ull);
    }

private:
    uint64_t seed_;
};

// Two decimals are plenty for a designer's number and keep the files short.
double R2(double v) {
    double r = std::round(v * 100.0) / 100.0;
    return r == 0 ? 0.0 : r;
}

// What is in play: everything a chapter or one before it brought in.
struct Pool {
    std::vector<int> kinds;
    std::vector<std::string> formations, paths, ends, weapons, moves, specials, miniBosses, extras;
    bool rocks = false, sway = false;
};

const std::set<int> KINDS = {0, 1, 2, 3, 4, 12};
const std::set<std::string> FORMATIONS = {"line", "v", "grid", "arc", "column"};
const std::set<std::string> PATHS = {"sweep", "dive", "loop", "zigzag", "circle"};
// An enemy that flies onto the ship would sit under its guns, out of their reach: none does.
const std::set<std::string> ENDS = {"hover", "jump"};
const std::set<std::string> MOVES = {"dive", "teleport", "fly"};
const std::set<std::string> SPECIALS = {"shield", "frozen", "bomb"};
const std::set<std::string> MINI_BOSSES = {"MiniBossStone", "MiniBossTwin", "MiniBossMama", "MiniBossShit"};
// What a wave's template places beside its rows: eggs falling through it that hatch a wanderer
// when shot, and wanderers drifting down; the wave waits for them as for its rows.
const std::set<std::string> EXTRAS = {"eggs", "wanderers"};
// Aimers only carry weapons that lock on to the ship, so that a ship that stays where it is is hit;
// the ring too sends one of its bullets at the ship.
const std::set<std::string> AIMED_WEAPONS = {"single", "fan3", "fan5", "stream", "spray", "ring"};
constexpr int KIND_BOMB = 11, KIND_AIM = 12;

struct Chapter {
    std::string name;
    Pool fresh; // what this chapter brings in
    Pool all;   // with everything before it
    // The chapter's own easing, for its levels only: the share of the move chance its groups keep.
    double moveEase = 1;
};

template <class T> void AddAll(std::vector<T>& to, const std::vector<T>& from) {
    for (const T& v : from)
        if (std::find(to.begin(), to.end(), v) == to.end()) to.push_back(v);
}

bool ReadNames(const Json& c, const char* key, const std::set<std::string>& known, std::vector<std::string>& out,
               const std::string& where, std::string& error) {
    if (!c.contains(key)) return true;
    if (!c[key].is_array()) return Fail(error, where + ": \"" + key + "\" must be a list");
    for (const Json& v : c[key]) {
        if (!v.is_string() || !known.count(v.get<std::string>()))
            return Fail(error, where + ": unknown " + key + " entry " + v.dump());
        out.push_back(v.get<std::string>());
    }
    return true;
}

// A curve: [level, value] points in rising level order, joined by straight lines.
struct Curve {
    std::vector<std::pair<double, double>> pts;
    double At(double x) const {
        if (x <= pts.front().first) return pts.front().second;
        for (size_t i = 1; i < pts.size(); ++i)
            if (x <= pts[i].first) {
                auto [x0, y0] = pts[i - 1];
                auto [x1, y1] = pts[i];
                return x1 == x0 ? y1 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
            }
        return pts.back().second;
    }
};

bool ReadCurve(const Json& parent, const char* key, Curve& out, const std::string& where, std::string& error) {
    if (!parent.contains(key) || !parent[key].is_array() || parent[key].empty())
        return Fail(error, where + ": \"" + key + "\" must be a list of [level, value]");
    for (const Json& p : parent[key]) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return Fail(error, where + ": \"" + key + "\" points are [level, value]");
        double x = p[0].get<double>();
        if (!out.pts.empty() && x < out.pts.back().first) return Fail(error, where + ": \"" + key + "\" levels must rise");
        out.pts.push_back({x, p[1].get<double>()});
    }
    return true;
}

struct Design {
    Curve hp, enemies, groups, fireShare, fireInterval, fireSpeed, percentDrop, point, moveChance, rockCount, rockHp, rockSpeed;
    Curve warmup; // by the wave's place in its level: the share of the level's health its enemies have
    std::vector<double> saw, crowdSaw; // health and numbers by a level's place in its chapter
    Curve waves; // the waves a level plays, but for a boss level: its ten, the boss the tenth
    std::vector<Chapter> chapters;
    Curve eventWaves, eventFrom, eventTo, eventBoss;
    struct Mission {
        int mission, level, waves;
    };
    std::vector<Mission> missions;
    Json tutorial;
    Json trial;

    const Chapter& ChapterOf(int level) const {
        size_t i = static_cast<size_t>((level - 1) / 4);
        return chapters[std::min(i, chapters.size() - 1)];
    }
    int PlayedOf(int level) const { return level % 4 == 0 ? 10 : static_cast<int>(std::lround(waves.At(level))); }
    // The modes draw waves 1..10 of every level from 4 on, whatever the level plays of them.
    int WavesOf(int level) const { return level < 4 ? PlayedOf(level) : 10; }
};

bool ReadDesign(const Json& j, Design& d, std::string& error) {
    if (!j.is_object()) return Fail(error, "the design must be an object");
    const Json& c = j.value("curve", Json::object());
    struct Named {
        const char* key;
        Curve* curve;
    };
    for (Named n : {Named{"hp", &d.hp}, {"enemies", &d.enemies}, {"groups", &d.groups}, {"fireShare", &d.fireShare},
                    {"fireInterval", &d.fireInterval}, {"fireSpeed", &d.fireSpeed}, {"percentDrop", &d.percentDrop},
                    {"point", &d.point}, {"moveChance", &d.moveChance}, {"rockCount", &d.rockCount}, {"rockHp", &d.rockHp},
                    {"rockSpeed", &d.rockSpeed}, {"warmup", &d.warmup}})
        if (!ReadCurve(c, n.key, *n.curve, "curve", error)) return false;
    for (auto [key, saw] : {std::pair{"saw", &d.saw}, {"crowdSaw", &d.crowdSaw}}) {
        if (!c.contains(key) || !c[key].is_array() || c[key].size() != 4)
            return Fail(error, std::string("curve: \"") + key + "\" has one factor for each level of a chapter");
        for (const Json& v : c[key]) {
            if (!v.is_number() || v.get<double>() <= 0) return Fail(error, std::string("curve: ") + key + " factors are numbers above 0");
            saw->push_back(v.get<double>());
        }
    }
    if (!ReadCurve(j, "waves", d.waves, "design", error)) return false;
    for (int level = 1; level <= LAST_LEVEL; ++level)
        if (d.PlayedOf(level) < 6 || d.PlayedOf(level) > 10) return Fail(error, "waves: a level plays 6 to 10 waves");

    if (!j.contains("chapters") || !j["chapters"].is_array() || j["chapters"].empty())
        return Fail(error, "chapters: a list of chapters");
    Pool all;
    for (const Json& cj : j["chapters"]) {
        Chapter ch;
        std::string where = "chapter " + Num(static_cast<int>(d.chapters.size()) + 1);
        if (!cj.is_object()) return Fail(error, where + " must be an object");
        ch.name = cj.value("name", std::string());
        if (cj.contains("kinds")) {
            if (!cj["kinds"].is_array()) return Fail(error, where + ": \"kinds\" must be a list");
            for (const Json& k : cj["kinds"]) {
                if (!k.is_number_integer() || !KINDS.count(k.get<int>())) return Fail(error, where + ": unknown kind " + k.dump());
                ch.fresh.kinds.push_back(k.get<int>());
            }
        }
        if (!ReadNames(cj, "formations", FORMATIONS, ch.fresh.formations, where, error) ||
            !ReadNames(cj, "paths", PATHS, ch.fresh.paths, where, error) || !ReadNames(cj, "ends", ENDS, ch.fresh.ends, where, error) ||
            !ReadNames(cj, "weapons", AIMED_WEAPONS, ch.fresh.weapons, where, error) ||
            !ReadNames(cj, "moves", MOVES, ch.fresh.moves, where, error) ||
            !ReadNames(cj, "specials", SPECIALS, ch.fresh.specials, where, error) ||
            !ReadNames(cj, "extras", EXTRAS, ch.fresh.extras, where, error))
            return false;
        if (cj.contains("miniBoss")) {
            std::string mb = cj["miniBoss"].is_string() ? cj["miniBoss"].get<std::string>() : "";
            if (!MINI_BOSSES.count(mb)) return Fail(error, where + ": unknown mini boss " + cj["miniBoss"].dump());
            ch.fresh.miniBosses.push_back(mb);
        }
        if (cj.contains("ease")) {
            const Json& ease = cj["ease"];
            if (!ease.is_object()) return Fail(error, where + ": \"ease\" must be an object");
            for (const auto& [key, v] : ease.items()) {
                if (key != "moveChance") return Fail(error, where + ": unknown ease \"" + key + "\"");
                if (!v.is_number() || v.get<double>() <= 0 || v.get<double>() > 1)
                    return Fail(error, where + ": ease \"moveChance\" is a share above 0 and at most 1");
                ch.moveEase = v.get<double>();
            }
        }
        ch.fresh.rocks = cj.value("rocks", false);
        ch.fresh.sway = cj.value("sway", false);
        AddAll(all.kinds, ch.fresh.kinds);
        AddAll(all.formations, ch.fresh.formations);
        AddAll(all.paths, ch.fresh.paths);
        AddAll(all.ends, ch.fresh.ends);
        AddAll(all.weapons, ch.fresh.weapons);
        AddAll(all.moves, ch.fresh.moves);
        AddAll(all.specials, ch.fresh.specials);
        AddAll(all.miniBosses, ch.fresh.miniBosses);
        AddAll(all.extras, ch.fresh.extras);
        all.rocks = all.rocks || ch.fresh.rocks;
        all.sway = all.sway || ch.fresh.sway;
        ch.all = all;
        d.chapters.push_back(std::move(ch));
    }
    const Pool& first = d.chapters.front().all;
    if (first.kinds.empty() || first.formations.empty() || first.paths.empty() || first.ends.empty())
        return Fail(error, "chapter 1 brings in at least one kind, formation, path and end");
    // A kind that aims needs a weapon from the chapter it comes in.
    for (const Chapter& ch : d.chapters)
        if (std::count(ch.all.kinds.begin(), ch.all.kinds.end(), KIND_AIM) && ch.all.weapons.empty())
            return Fail(error, ch.name + ": the aiming kind comes in with a weapon");

    const Json& ev = j.value("events", Json::object());
    if (!ReadCurve(ev, "waves", d.eventWaves, "events", error) || !ReadCurve(ev, "from", d.eventFrom, "events", error) ||
        !ReadCurve(ev, "to", d.eventTo, "events", error) || !ReadCurve(ev, "boss", d.eventBoss, "events", error))
        return false;
    const Json& sp = j.value("specials", Json::object());
    if (!sp.contains("missions") || !sp["missions"].is_array() || sp["missions"].size() != SPECIAL_MISSIONS)
        return Fail(error, "specials: one entry for each of the 10 missions");
    for (const Json& m : sp["missions"]) {
        Design::Mission mi{m.value("mission", 0), m.value("level", 0), m.value("waves", 0)};
        if (mi.mission != static_cast<int>(d.missions.size()) + 1) return Fail(error, "specials: missions 1 to 10 in order");
        if (mi.level < 1 || mi.level > 68 || mi.waves < 3 || mi.waves > 10)
            return Fail(error, "specials: a mission takes a campaign level 1..68 and 3..10 waves");
        d.missions.push_back(mi);
    }
    d.tutorial = j.value("tutorial", Json::object()).value("waves", Json::array());
    if (!d.tutorial.is_array() || d.tutorial.empty()) return Fail(error, "tutorial: its waves");
    d.trial = j.value("trial", Json::object()).value("waves", Json::array());
    if (!d.trial.is_array() || d.trial.empty()) return Fail(error, "trial: its waves");
    return true;
}

// --- Waves ------------------------------------------------------------------------------------

enum class Role { Calm, Mixed, Finale, Special };

struct Context {
    const Design& d;
    int level;  // the campaign level whose strength the wave has
    int wave;   // 1-based place in its level
    bool first; // the first level of its chapter: the calm wave shows what is new
    const Chapter& ch;
};

// Most picks lean towards what the chapter brings in, so that it shows.
template <class T> const T& Lean(Rng& rng, const std::vector<T>& fresh, const std::vector<T>& all) {
    if (!fresh.empty() && rng.Unit() < 0.5) return rng.Pick(fresh);
    return rng.Pick(all);
}

double KindHealth(int kind) {
    switch (kind) {
    case 2: return 1.1;
    case 3: return 1.15;
    case 4: return 1.2;
    case KIND_BOMB: return 0.8;
    case KIND_AIM: return 0.9;
    default: return 1.0;
    }
}

Json EndOfFlight(Rng& rng, const std::string& end) {
    if (end == "jump")
        return {{"jumpToChar", true}, {"durationHit", R2(rng.Range(2.4, 3.0))}, {"delayJump", R2(rng.Range(6.0, 8.0))}};
    return {{"moveToChar", true}, {"durationMoveToChar", R2(rng.Range(3.5, 5.0))}, {"newType", true}};
}

// How many enemies a formation holds.
int Holds(const Json& formation) {
    return formation["shape"] == "grid" ? formation["rows"].get<int>() * formation["cols"].get<int>() : formation["count"].get<int>();
}

// One group's formation around height y, of about count enemies: each shape has a smallest size of
// its own (a V of three, a grid of two by two, an arc of five), a line has any.
Json Formation(const std::string& shape, int count, double y) {
    if (shape == "grid") {
        int rows = count >= 12 ? 3 : 2;
        int cols = std::clamp((count + rows - 1) / rows, 2, 7);
        return {{"shape", "grid"}, {"rows", rows}, {"cols", cols}, {"center", {0, R2(y)}}, {"spacing", {0.9, 0.75}}};
    }
    if (shape == "v") {
        int n = std::clamp(count | 1, 3, 9);
        return {{"shape", "v"}, {"count", n}, {"center", {0, R2(y - 0.9)}}, {"spacing", {0.7, 0.45}}};
    }
    if (shape == "arc") {
        int n = std::clamp(count, 5, 11);
        return {{"shape", "arc"}, {"count", n}, {"center", {0, R2(y + 2.2)}}, {"radius", 2.8}, {"from", 210}, {"to", 330}};
    }
    if (shape == "column") {
        // A tall column in the top band is lowered until its top enemy is no higher than a grid's.
        int n = std::clamp(count, 3, 5);
        constexpr double SPACING = 0.75, TOP = 5.75;
        return {{"shape", "column"}, {"count", n}, {"center", {0, R2(std::min(y, TOP - (n - 1) / 2.0 * SPACING))}}, {"spacing", SPACING}};
    }
    int n = std::clamp(count, 1, 8);
    return {{"shape", "line"}, {"count", n}, {"center", {0, R2(y)}}, {"spacing", R2(std::min(0.9, 6.0 / (n - 1)))}};
}

Json Path(Rng& rng, const std::string& shape, const std::string& side) {
    Json p = {{"shape", shape}, {"side", side}, {"duration", R2(rng.Range(3.6, 4.6))}};
    if (shape == "loop") {
        p["radius"] = R2(rng.Range(1.2, 1.5));
        p["turns"] = rng.Unit() < 0.5 ? 1.0 : 1.5;
    } else if (shape == "zigzag") {
        p["width"] = R2(rng.Range(1.0, 1.3));
    } else if (shape == "circle") {
        p["radius"] = R2(rng.Range(0.9, 1.2));
        p["turns"] = rng.Unit() < 0.5 ? 1.0 : 1.5;
    }
    return p;
}

Json Enemy(const Context& c, Rng& rng, int kind, Role role, bool fires) {
    const Design& d = c.d;
    double hp = d.hp.At(c.level) * d.saw[static_cast<size_t>((c.level - 1) % 4)] * d.warmup.At(c.wave) * KindHealth(kind);
    if (role == Role::Calm) hp *= 0.85;
    Json e = {{"hp", std::max(1, static_cast<int>(std::lround(hp)))},
              {"point", static_cast<int>(std::lround(d.point.At(c.level) / 10) * 10)},
              {"percentDrop", static_cast<int>(std::lround(d.percentDrop.At(c.level)))},
              {"type", kind}};
    if (fires && kind != KIND_AIM)
        e["fire"] = {{"interval", R2(d.fireInterval.At(c.level) * rng.Range(0.97, 1.03))},
                     {"delay", R2(rng.Range(1.5, 2.5))},
                     {"speed", R2(std::clamp(d.fireSpeed.At(c.level) * rng.Range(0.95, 1.05), 2.0, 13.0))}};
    return e;
}

// The heights the groups of a wave hold, top first.
std::vector<double> Bands(int groups) {
    if (groups == 1) return {3.6};
    if (groups == 2) return {4.5, 2.6};
    return {5.0, 3.6, 2.2};
}

struct EnemyWave {
    Json data;      // the wave as the wave tool reads it
    bool sway = false;
    Json placed = Json::array(); // what its template places beside the rows
};

// Lanes across the view in a shuffled order, so that placed things do not read as a staircase.
std::vector<double> ShuffledLanes(Rng& rng) {
    std::vector<double> lanes = {-2.7, -1.8, -0.9, 0.0, 0.9, 1.8, 2.7};
    for (size_t i = lanes.size() - 1; i > 0; --i) std::swap(lanes[i], lanes[rng.Next() % (i + 1)]);
    return lanes;
}

// Eggs wait above the view, one above the other, and fall in one after another; wanderers wait
// just above it and drift in. Both take the wave's strength.
Json Placed(const Context& c, Rng rng, const std::string& extra) {
    const Design& d = c.d;
    std::vector<double> lanes = ShuffledLanes(rng);
    double hp = d.hp.At(c.level) * d.saw[static_cast<size_t>((c.level - 1) % 4)] * d.warmup.At(c.wave);
    int point = static_cast<int>(std::lround(d.point.At(c.level) / 10) * 10);
    Json out = Json::array();
    if (extra == "eggs") {
        int n = std::clamp(static_cast<int>(std::lround(3 + c.level / 40.0)), 3, 6);
        double speed = R2(std::min(2.0, 1.2 + c.level * 0.004));
        for (int i = 0; i < n; ++i)
            out.push_back({{"template", "Egg"},
                           {"name", "Egg" + Num(i + 1)},
                           {"position", {lanes[static_cast<size_t>(i) % lanes.size()], R2(7.4 + 1.3 * i)}},
                           {"components", Json::array({{{"type", "EggController"},
                                                        {"hp", std::max(1, static_cast<int>(std::lround(hp * 0.6)))},
                                                        {"speed", speed},
                                                        {"point", point}}})}});
        return out;
    }
    int n = std::clamp(static_cast<int>(std::lround(2 + c.level / 50.0)), 2, 4);
    int h = std::max(1, static_cast<int>(std::lround(hp)));
    for (int i = 0; i < n; ++i)
        out.push_back({{"template", "EnemyWander"},
                       {"name", "Wanderer" + Num(i + 1)},
                       {"position", {lanes[static_cast<size_t>(i) % lanes.size()], R2(6.9 + 0.5 * i)}},
                       {"components", Json::array({{{"type", "Enemy"},
                                                    {"hp", h},
                                                    {"maxHp", h},
                                                    {"pointForDie", point},
                                                    {"percentBonus", static_cast<int>(std::lround(d.percentDrop.At(c.level)))}}})}});
    return out;
}

EnemyWave MakeEnemyWave(const Context& c, const Draws& draws, Role role, const std::string& special) {
    const Design& d = c.d;
    const Pool& all = c.ch.all;
    const Pool& fresh = c.first ? c.ch.fresh : Pool{};
    int groups = std::clamp(static_cast<int>(std::lround(d.groups.At(c.level))), 1, 3);
    double total = d.enemies.At(c.level) * d.crowdSaw[static_cast<size_t>((c.level - 1) % 4)] * (1 + 0.02 * (c.wave - 1));
    if (role == Role::Calm) {
        groups = 1;
        total *= 0.7;
    } else if (role == Role::Finale) {
        groups = std::min(3, groups + 1);
        total *= 1.25;
    } else if (role == Role::Special) {
        groups = std::min(2, groups);
        if (special == "frozen") total *= 0.6;
    }
    double fireShare = d.fireShare.At(c.level);
    if (role == Role::Calm) fireShare = c.level == 1 ? 0 : fireShare * 0.5;
    std::vector<double> bands = Bands(groups);
    EnemyWave out;
    Json list = Json::array();
    bool onlyJumpsOrAims = true, aimers = false, jumpers = false;
    for (int g = 0; g < groups; ++g) {
        int count = std::max(3, static_cast<int>(std::lround(total / groups)));
        Rng kindDraw = draws.For("kind", g);
        int kind = Lean(kindDraw, fresh.kinds, all.kinds);
        // One small group of aimers at most: their locked-on volleys add up fast.
        bool noAimer = aimers || special == "shield" || special == "frozen" || all.kinds.size() == 1;
        if (special == "bomb") kind = KIND_BOMB;
        else if (noAimer && kind == KIND_AIM) {
            std::vector<int> others;
            for (int k : all.kinds)
                if (k != KIND_AIM) others.push_back(k);
            kind = kindDraw.Pick(others);
        }
        if (kind == KIND_AIM) {
            aimers = true;
            count = std::min(count, 2 + c.level / 32);
        }
        Rng formationDraw = draws.For("formation", g);
        std::string shape = Lean(formationDraw, fresh.formations, all.formations);
        Json formation = Formation(shape, count, bands[static_cast<size_t>(g)]);
        // Aimers keep to their number: a pair of columns would double them, and a shape whose
        // smallest size is above it would raise it, so they fly in a line instead.
        if (kind == KIND_AIM && (shape == "column" || Holds(formation) > count)) {
            shape = "line";
            formation = Formation(shape, count, bands[static_cast<size_t>(g)]);
        }
        Rng pathDraw = draws.For("path", g);
        std::string pathShape = Lean(pathDraw, fresh.paths, all.paths);
        bool fires = draws.For("fires", g).Unit() < fireShare;
        Rng timingDraw = draws.For("timing", g);
        Json timing = {{"start", g == 0 ? 0.0 : R2(g * timingDraw.Range(1.4, 2.2))},
                       {"interval", R2(std::max(0.12, timingDraw.Range(0.18, 0.32) - c.level * 0.0008))}};
        Rng sideDraw = draws.For("side", g);
        std::string side = shape == "column" ? "left" : sideDraw.Unit() < 0.7 ? "alternate" : sideDraw.Unit() < 0.5 ? "left" : "right";
        Rng enemyDraw = draws.For("enemy", g);
        Json group = {{"formation", formation},
                      {"path", Path(pathDraw, pathShape, side)},
                      {"timing", timing},
                      {"enemy", Enemy(c, enemyDraw, kind, role, fires)}};
        if (special == "shield") group["enemy"]["shield"] = R2(draws.For("shield", g).Range(2.0, 3.0));
        if (special == "frozen") group["enemy"]["frozen"] = true;
        Json attack = Json::object();
        if (kind == KIND_AIM) {
            Rng weaponDraw = draws.For("weapon", g);
            attack["weapon"] = Lean(weaponDraw, fresh.weapons, all.weapons);
        } else {
            Rng endDraw = draws.For("end", g);
            std::string end = Lean(endDraw, fresh.ends, all.ends);
            // One group of jumpers at most, the top one: each jump lands where the ship was, a sky
            // full of them leaves no place to be, and from the top band a jump is seen coming longest.
            // A pair of columns would be two groups of jumpers.
            if (end == "jump" && (jumpers || g > 0 || shape == "column")) end = "hover";
            if (end == "jump") jumpers = true;
            if (end != "jump") onlyJumpsOrAims = false;
            group["after"] = EndOfFlight(endDraw, end);
            Rng moveDraw = draws.For("move", g);
            if (!all.moves.empty() && role != Role::Calm && moveDraw.Unit() < 0.4) {
                attack["move"] = Lean(moveDraw, fresh.moves, all.moves);
                // A blinker or a flyer keeps at it for as long as it lives, each time somewhere new
                // (a flyer sweeps the field firing): fewer of them are armed than divers, which
                // dive once and are gone.
                double chance = d.moveChance.At(c.level) * c.ch.moveEase * (attack["move"] == "dive" ? 1.0 : 0.5);
                attack["chance"] = R2(chance);
            }
        }
        if (!attack.empty()) group["attack"] = attack;
        if (shape == "column") {
            // Columns come in pairs, one down each side.
            group["formation"]["center"] = {-2.0, group["formation"]["center"][1]};
            Json mirror = group;
            mirror["formation"]["center"] = {2.0, group["formation"]["center"][1]};
            mirror["path"]["side"] = "right";
            list.push_back(group);
            list.push_back(mirror);
            continue;
        }
        list.push_back(group);
    }
    // Past the calm opening every enemy wave fires, so that no wave is only a target.
    bool anyFire = std::any_of(list.begin(), list.end(), [](const Json& g) {
        return g["enemy"].contains("fire") || (g.contains("attack") && g["attack"].contains("weapon"));
    });
    if (role != Role::Calm && !anyFire) {
        Rng fireDraw = draws.For("fire");
        list[0]["enemy"]["fire"] = Enemy(c, fireDraw, 0, role, true)["fire"];
    }
    out.data = {{"groups", list}};
    out.sway = all.sway && onlyJumpsOrAims && role != Role::Calm && draws.For("sway").Unit() < 0.5;
    // What a chapter brings in to place shows in its calm opening; later waves carry it now and
    // then. A swaying wave would drag what it placed along, and a special wave is about its special.
    Rng extraDraw = draws.For("extra");
    bool showsFresh = role == Role::Calm && !fresh.extras.empty();
    bool carries = role != Role::Calm && role != Role::Special && !all.extras.empty() && extraDraw.Unit() < 0.3;
    if (!out.sway && (showsFresh || carries))
        out.placed = Placed(c, draws.For("placed"), showsFresh ? extraDraw.Pick(fresh.extras) : Lean(extraDraw, fresh.extras, all.extras));
    return out;
}

Json RockWave(const Context& c, Rng rng) {
    const Design& d = c.d;
    static const std::vector<double> LANES = {-3.0, -2.0, -1.0, 0.0, 1.0, 2.0, 3.0};
    std::vector<double> lanes = LANES;
    // A shuffled order of the lanes, so that the rows do not read as a staircase.
    for (size_t i = lanes.size() - 1; i > 0; --i) std::swap(lanes[i], lanes[rng.Next() % (i + 1)]);
    int count = static_cast<int>(std::lround(d.rockCount.At(c.level)));
    double hp = d.rockHp.At(c.level);
    Json sizes = c.level < 12 ? Json{1, 1, 2, 1, 2} : c.level < 40 ? Json{1, 2, 1, 3, 2} : Json{2, 1, 3, 2, 3, 1};
    Json lanesJson = Json::array();
    for (double x : lanes) lanesJson.push_back(x);
    return {{"rocks",
             {{{"lanes", lanesJson},
               {"count", count},
               {"sizes", sizes},
               {"hp", {R2(hp), R2(hp * 2), R2(hp * 3.5)}},
               {"speed", R2(d.rockSpeed.At(c.level))},
               {"start", 0.5},
               {"interval", R2(std::max(0.25, 0.6 - c.level * 0.003))},
               {"percentDrop", 5},
               {"point", static_cast<int>(std::lround(d.point.At(c.level) / 20) * 10)}}}}};
}

Json SpawnerTemplate(const std::string& name, bool sway, Rng rng, const Json& placed = Json::array()) {
    Json components = Json::array({{{"type", "SpawnEnemy"}, {"nameData", name}, {"randomTimeShot", 0.5}}});
    if (sway) {
        double reach = R2(rng.Range(0.7, 1.2));
        components.push_back({{"type", "MoveWave"},
                              {"min", -reach},
                              {"max", reach},
                              {"delayTime", R2(rng.Range(5.0, 8.0))},
                              {"speed", R2(rng.Range(1.2, 1.8))},
                              {"moveX", true},
                              {"moveY", rng.Unit() < 0.3}});
    }
    Json wave = {{"name", name}, {"components", components}};
    if (!placed.empty()) wave["children"] = placed;
    return wave;
}

Json RockTemplate(const std::string& name) {
    return {{"name", name}, {"components", Json::array({{{"type", "SpawnRock"}, {"nameData", name}, {"posSpawn", {0, 7.4, 0}}}})}};
}

Json LevelTemplate(const std::string& name, int level, int waves) {
    return {{"name", name},
            {"components", Json::array({{{"type", "LevelManager"}, {"level", level}, {"waveLength", waves}, {"waveNum", waves}}})}};
}

// One enemy or rock wave: its template, and its rows for the wave tool.
void AddWave(Plan& plan, const std::string& name, const Context& c, const Draws& draws, Role role, const std::string& special) {
    if (special == "rocks") {
        Json w = RockWave(c, draws.For("rocks"));
        w["name"] = name;
        plan.waves["waves"].push_back(std::move(w));
        plan.templates.push_back({"templates/" + name + ".json", RockTemplate(name)});
        return;
    }
    EnemyWave w = MakeEnemyWave(c, draws, role, special);
    Json named = {{"name", name}};
    for (auto& [k, v] : w.data.items()) named[k] = v;
    plan.waves["waves"].push_back(std::move(named));
    plan.templates.push_back({"templates/" + name + ".json", SpawnerTemplate(name, w.sway, draws.For("spawner"), w.placed)});
}

uint64_t Seed(int salt, int level, int wave) { return static_cast<uint64_t>(salt) * 1000003ull + static_cast<uint64_t>(level) * 101ull + wave; }

void CampaignLevel(const Design& d, int level, Plan& plan) {
    int waves = d.WavesOf(level), played = d.PlayedOf(level);
    bool bossLevel = level % 4 == 0;
    // The waves past those the level plays are there for the modes.
    int lastNormal = bossLevel ? played - 1 : played;
    const Chapter& ch = d.ChapterOf(level);
    bool first = (level - 1) % 4 == 0;
    std::string levelName = "Level" + Num(level);
    plan.templates.push_back({"templates/" + levelName + ".json", LevelTemplate(levelName, level, played)});
    int miniBossWave = bossLevel && !ch.all.miniBosses.empty() ? 5 : 0;
    int rockWave = ch.all.rocks && level >= 2 ? (miniBossWave == 5 ? 7 : 5) : 0;
    // A level with a mini boss has had its special wave.
    int specialWave = !ch.all.specials.empty() && played >= 8 && !miniBossWave ? 7 : 0;
    for (int w = 1; w <= waves; ++w) {
        std::string name = levelName + "-" + Num(w);
        Draws draws(Seed(1, level, w));
        Context c{d, level, w, first, ch};
        if (bossLevel && w == waves) {
            plan.templates.push_back({"templates/" + name + ".json", bossgen::BossWave(level, name)});
        } else if (w == miniBossWave) {
            // The chapter's own mini boss when it brings one, else one of those met before, in turn.
            const auto& mbs = ch.fresh.miniBosses.empty() ? ch.all.miniBosses : ch.fresh.miniBosses;
            const std::string& mb = mbs[static_cast<size_t>(level / 4) % mbs.size()];
            // A mini boss that dies ends the wave it sits in; the twins' pair goes by itself once both
            // are down, so the pair is the wave.
            Json wave = mb == "MiniBossTwin"
                            ? Json{{"name", name}, {"template", mb}}
                            : Json{{"name", name}, {"children", Json::array({{{"template", mb}, {"position", {0, 9.5}}}})}};
            plan.templates.push_back({"templates/" + name + ".json", wave});
        } else if (w == rockWave) {
            AddWave(plan, name, c, draws, Role::Mixed, "rocks");
        } else if (w == specialWave) {
            Rng specialDraw = draws.For("special");
            AddWave(plan, name, c, draws, Role::Special, Lean(specialDraw, first ? ch.fresh.specials : std::vector<std::string>{}, ch.all.specials));
        } else {
            Role role = w == 1 ? Role::Calm : w == lastNormal ? Role::Finale : Role::Mixed;
            AddWave(plan, name, c, draws, role, "");
        }
    }
}

void SpecialMission(const Design& d, const Design::Mission& m, Plan& plan) {
    std::string levelName = "LevelSpecial" + Num(m.mission);
    Json level = LevelTemplate(levelName, m.mission, m.waves);
    // Ships 1 to 8 have a skin mission too, played on the same level: its bombs drop in from above
    // the view through the whole level (the spawner stays idle in the ship mission).
    if (m.mission <= SKIN_MISSIONS)
        level["children"] = Json::array({{{"name", "Bombs"}, {"position", {0, 7.4}}, {"components", Json::array({{{"type", "SpawnEnemyBomb"}}})}}});
    plan.templates.push_back({"templates/" + levelName + ".json", level});
    const Chapter& ch = d.ChapterOf(m.level);
    for (int w = 1; w <= m.waves; ++w) {
        std::string name = levelName + "-" + Num(w);
        Draws draws(Seed(2, m.mission, w));
        Context c{d, m.level, w, false, ch};
        if (w == 3 && ch.all.rocks) AddWave(plan, name, c, draws, Role::Mixed, "rocks");
        else if (w == m.waves - 1 && !ch.all.specials.empty()) AddWave(plan, name, c, draws, Role::Special, draws.For("special").Pick(ch.all.specials));
        else AddWave(plan, name, c, draws, w == 1 ? Role::Calm : w == m.waves ? Role::Finale : Role::Mixed, "");
    }
}

void EventLevel(const Design& d, int n, Plan& plan) {
    int waves = std::clamp(static_cast<int>(std::lround(d.eventWaves.At(n))), 2, 10);
    double from = d.eventFrom.At(n), to = d.eventTo.At(n);
    Rng rng(Seed(3, n, 0));
    Json entries = Json::array();
    for (int i = 0; i < waves - 1; ++i) {
        double t = waves > 2 ? static_cast<double>(i) / (waves - 2) : 0;
        int level = std::clamp(static_cast<int>(std::lround(from + (to - from) * t)) + rng.Int(-1, 1), 1, LAST_LEVEL);
        // Any wave of the level but its boss.
        int last = d.WavesOf(level) - (level % 4 == 0 ? 1 : 0);
        int wave = std::clamp(rng.Int(1 + i * 8 / waves, 3 + i * 8 / waves), 1, last);
        // No wave twice in one event level.
        auto seen = [&](int w) { return std::find(entries.begin(), entries.end(), Num(level) + "-" + Num(w)) != entries.end(); };
        while (seen(wave) && wave < last) ++wave;
        while (seen(wave) && wave > 1) --wave;
        entries.push_back(Num(level) + "-" + Num(wave));
    }
    int boss = std::clamp(4 * static_cast<int>(std::lround(d.eventBoss.At(n) / 4)), 4, LAST_LEVEL);
    entries.push_back(Num(boss));
    Json t = LevelTemplate("Level" + Num(n), n, waves);
    t["components"][0]["levelEvent"] = entries;
    plan.templates.push_back({"templates/DataEvent/Level" + Num(n) + ".json", t});
}

// Waves the design gives as they are: "{prefix}-{w}" for each row, each with its own spawner.
void WavesAsGiven(const Json& rows, const std::string& prefix, int seedKind, Plan& plan) {
    for (int w = 1; w <= static_cast<int>(rows.size()); ++w) {
        std::string name = prefix + "-" + Num(w);
        Json wave = rows[static_cast<size_t>(w - 1)];
        wave["name"] = name;
        plan.waves["waves"].push_back(wave);
        plan.templates.push_back({"templates/" + name + ".json", SpawnerTemplate(name, false, Draws(Seed(seedKind, 0, w)).For("spawner"))});
    }
}

void Tutorial(const Design& d, Plan& plan) {
    int waves = static_cast<int>(d.tutorial.size());
    // Its last wave is the tutorial's boss, which the level names by itself.
    plan.templates.push_back({"templates/LevelTutorial.json", LevelTemplate("LevelTutorial", 0, waves + 1)});
    WavesAsGiven(d.tutorial, "LevelTutorial", 4, plan);
}

// The hangar's trial flight (level 0): a few short waves with the tried ship, skin or wingman, no boss.
void Trial(const Design& d, Plan& plan) {
    int waves = static_cast<int>(d.trial.size());
    plan.templates.push_back({"templates/Level0.json", LevelTemplate("Level0", 0, waves)});
    WavesAsGiven(d.trial, "Level0", 5, plan);
}

} // namespace

std::string FileText(const Json& content) { return content.dump(2) + "\n"; }

bool Build(const Json& design, Plan& plan, std::string& error) {
    error.clear();
    plan = Plan{};
    Design d;
    if (!ReadDesign(design, d, error)) return false;
    Tutorial(d, plan);
    Trial(d, plan);
    for (int level = 1; level <= LAST_LEVEL; ++level) CampaignLevel(d, level, plan);
    for (int n = 1; n <= EVENT_LEVELS; ++n) EventLevel(d, n, plan);
    for (const Design::Mission& m : d.missions) SpecialMission(d, m, plan);
    // The wave tool checks every wave; a design that makes a bad one is refused here, not half written.
    for (const Json& w : plan.waves["waves"]) {
        Json a, b, e;
        std::string why;
        bool ok = w.contains("rocks") ? wavegen::BuildRockWave(w, a, why) : wavegen::BuildWave(w, a, b, e, why);
        if (!ok) return Fail(error, w.value("name", std::string()) + ": " + why);
    }
    return true;
}

namespace {

// The names this tool gives its files: a level, a special mission or the tutorial, and their waves.
bool OwnFileName(const std::string& file) {
    static const std::regex name(R"(Level(\d+|Special\d+|Tutorial)(-\d+)?\.json)");
    return std::regex_match(file, name);
}

// Every file a run of the plan leaves below the resources folder, as the wave tool lays them out.
std::set<std::filesystem::path> MadeFiles(const Plan& plan, const std::filesystem::path& resources) {
    namespace fs = std::filesystem;
    std::set<fs::path> made;
    for (const Output& t : plan.templates) made.insert(resources / t.path);
    const fs::path enemies = resources / "data" / "DataEnemy";
    for (const Json& wave : plan.waves["waves"]) {
        std::string file = wave["name"].get<std::string>() + ".json";
        if (wave.contains("rocks")) {
            made.insert(resources / "data" / "DataRockWave" / file);
            continue;
        }
        Json rows, paths, attacks;
        std::string error;
        if (!wavegen::BuildWave(wave, rows, paths, attacks, error)) continue;
        made.insert(enemies / file);
        made.insert(enemies / "Paths" / file);
        // A wave without attacks has no attack file, however its older self had one.
        if (std::any_of(attacks.begin(), attacks.end(), [](const Json& a) { return !a.empty(); }))
            made.insert(enemies / "Attacks" / file);
    }
    return made;
}

// A design that stops making a file must not leave the old one behind for the game to read. Only
// this tool's folders and names are touched: whatever else lives there stays.
bool RemoveStale(const Plan& plan, const std::filesystem::path& resources, std::vector<std::string>& log) {
    namespace fs = std::filesystem;
    const std::set<fs::path> made = MadeFiles(plan, resources);
    bool ok = true;
    for (const fs::path& folder : {resources / "templates", resources / "templates" / "DataEvent", resources / "data" / "DataEnemy",
                                   resources / "data" / "DataEnemy" / "Paths", resources / "data" / "DataEnemy" / "Attacks",
                                   resources / "data" / "DataRockWave"}) {
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(folder, ec)) || !fs::is_directory(folder, ec)) continue;
        std::vector<fs::path> stale;
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (e.is_regular_file(ec) && !e.is_symlink(ec) && OwnFileName(e.path().filename().string()) && !made.count(e.path()))
                stale.push_back(e.path());
        for (const fs::path& f : stale) {
            std::string shown = fs::relative(f, resources, ec).generic_string();
            if (fs::remove(f, ec)) {
                log.push_back("removed " + shown);
            } else {
                log.push_back("error: could not remove " + shown);
                ok = false;
            }
        }
    }
    return ok;
}

} // namespace

bool Write(const Plan& plan, const std::filesystem::path& resources, std::vector<std::string>& log) {
    bool ok = bossgen::Write(plan.templates, resources, log, FileText);
    ok = wavegen::Generate(plan.waves, resources / "data" / "DataEnemy", resources / "data" / "DataRockWave", log) && ok;
    // After a failed write the plan is not what lies on disk; nothing is removed on its word.
    return ok && RemoveStale(plan, resources, log);
}

} // namespace levelgen
