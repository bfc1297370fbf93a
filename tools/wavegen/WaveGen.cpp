/*
 * Turns wave descriptions in JSON into row files. A description is walked wave by wave; a wave
 * with rocks gives rock rows, any other is split into groups whose formation yields slots and
 * whose path yields waypoints ending on them. Enemy, path and attack rows are built in step, so
 * the same index in each array means the same enemy. Bad input is reported as text through an
 * error string, where the first failure is kept, and one bad wave does not stop the next. Files
 * are rewritten only when their text differs.
 */
#include "tools/wavegen/WaveGen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace wavegen {

namespace {

constexpr float TOP_ENTRY = 7.6f;  // above the view
constexpr float SIDE_ENTRY = 4.8f; // beside the view
// Caps one formation or one rock group, not a whole wave: a wave with three groups may hold three
// times as many.
constexpr int MAX_ENEMIES = 64;
// Where a path may end: inside the view, half an enemy clear of its edges, so that no enemy holds
// its place out of sight.
constexpr double SLOT_HALF_WIDTH = 3.2, SLOT_HALF_HEIGHT = 6.0;
// The limits are repeated as plain text in the message of BuildWave that refuses a speed; change
// both together.
constexpr double MIN_BULLET_SPEED = 2, MAX_BULLET_SPEED = 13;

struct Point {
    double x, y;
};

// Four decimals, as the reader keeps them; no negative zero.
double R4(double v) {
    // 1.23456 becomes 12345.6, then 12346, then 1.2346. A tiny negative such as -0.00001 rounds to
    // -0, which the next line turns into plain 0.
    double r = std::round(v * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;
}

// Typed access to one JSON object with defaults. It holds references only, so the object and the
// error string must outlive it. Several readers may share one error string, which then keeps the
// first failure among them all.
struct Reader {
    const Json& j;
    std::string where;
    std::string& error;

    // Guards each lookup below, because indexing a const Json with an absent key is not allowed. A
    // value that is not an object counts as having no keys, so the defaults apply.
    bool Has(const char* key) const { return j.is_object() && j.contains(key); }
    // A missing key quietly gives the default. A key of the wrong type records a failure and still
    // returns the default, so callers can read on and test the error string once at the end.
    double Num(const char* key, double def) {
        if (!Has(key)) return def;
        if (!j[key].is_number()) Fail(std::string("\"") + key + "\" must be a number");
        return j[key].is_number() ? j[key].get<double>() : def;
    }
    bool Bool(const char* key, bool def) {
        if (!Has(key)) return def;
        if (!j[key].is_boolean()) Fail(std::string("\"") + key + "\" must be true or false");
        return j[key].is_boolean() ? j[key].get<bool>() : def;
    }
    std::string Str(const char* key, const std::string& def) {
        if (!Has(key)) return def;
        if (!j[key].is_string()) Fail(std::string("\"") + key + "\" must be text");
        return j[key].is_string() ? j[key].get<std::string>() : def;
    }
    // A single number stands for both axes: 0.5 gives {0.5, 0.5}. That lets a line take x and a
    // column take y from the same short form.
    Point Pt(const char* key, Point def) {
        if (!Has(key)) return def;
        const Json& v = j[key];
        if (v.is_number()) return {v.get<double>(), v.get<double>()};
        if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) return {v[0].get<double>(), v[1].get<double>()};
        Fail(std::string("\"") + key + "\" must be a number or [x, y]");
        return def;
    }
    // Later failures are dropped, so the message names the first thing that went wrong and not a
    // consequence of it.
    void Fail(const std::string& what) {
        if (error.empty()) error = where + ": " + what;
    }
};

// Shallow merge of wave defaults and a group; "enemy", "after" and their "fire" merge key by key.
Json Merge(const Json& defaults, const Json& group) {
    // The group wins over the defaults. With a default enemy of hp 20 and point 50, a group enemy
    // of hp 5 ends with hp 5 and point 50.
    Json out = defaults;
    for (auto& [k, v] : group.items()) {
        // Other blocks are replaced whole: a group with its own "path" loses every path field of
        // the defaults, even those it does not mention. The recursion is what lets "fire" inside
        // "enemy" merge too.
        if ((k == "enemy" || k == "after" || k == "fire" || k == "attack") && v.is_object() && out.contains(k) &&
            out[k].is_object())
            out[k] = Merge(out[k], v);
        else out[k] = v;
    }
    return out;
}

// Returns the resting places in enemy order, which later sets the spawn order and the alternating
// side. On a failure the list may be partial, so the caller must look at the error before using
// it.
std::vector<Point> Formation(const Json& j, std::string& error) {
    Reader r{j, "formation", error};
    std::string shape = r.Str("shape", "line");
    // The cast drops a fraction: 3.9 gives 3.
    int count = static_cast<int>(r.Num("count", 1));
    Point c = r.Pt("center", {0, 3});
    std::vector<Point> slots;
    if (shape == "grid") {
        int rows = static_cast<int>(r.Num("rows", 1)), cols = static_cast<int>(r.Num("cols", 1));
        Point sp = r.Pt("spacing", {0.8, 0.8});
        if (rows < 1 || cols < 1) r.Fail("rows and cols must be at least 1");
        // Row 0 is the top row and the block is centred on c. Three columns at 0.8 sit at -0.8, 0
        // and 0.8; two rows sit at +0.4 and -0.4.
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                slots.push_back({c.x + (col - (cols - 1) / 2.0) * sp.x, c.y + ((rows - 1) / 2.0 - row) * sp.y});
    } else {
        if (count < 1) r.Fail("count must be at least 1");
        for (int i = 0; i < count; ++i) {
            if (shape == "line") {
                // Four enemies at 0.8 sit at -1.2, -0.4, 0.4 and 1.2 from the centre.
                double sp = r.Pt("spacing", {0.8, 0}).x;
                slots.push_back({c.x + (i - (count - 1) / 2.0) * sp, c.y});
            } else if (shape == "column") {
                // The first enemy is the topmost; y falls as i grows.
                double sp = r.Pt("spacing", {0, 0.8}).y;
                slots.push_back({c.x, c.y + ((count - 1) / 2.0 - i) * sp});
            } else if (shape == "v") {
                Point sp = r.Pt("spacing", {0.7, 0.5});
                // Enemy 0 is the tip with k 0; enemies 1 and 2 are the first pair with k 1, left
                // then right; 3 and 4 are the next with k 2. With a positive y spacing the arms
                // rise from the tip.
                int k = (i + 1) / 2;
                double side = i % 2 == 1 ? -1 : 1;
                slots.push_back({c.x + side * k * sp.x, c.y + k * sp.y});
            } else if (shape == "arc") {
                double radius = r.Num("radius", 2.5), from = r.Num("from", 200), to = r.Num("to", 340);
                // Both ends of the arc are used: three enemies from 200 to 340 degrees stand at
                // 200, 270 and 340. A lone enemy takes the middle, 270, since count - 1 would
                // divide by zero.
                double a = (count == 1 ? (from + to) / 2 : from + (to - from) * i / (count - 1)) * std::numbers::pi / 180;
                slots.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
            } else {
                r.Fail("unknown shape \"" + shape + "\"");
                break;
            }
        }
    }
    // A grid ignores "count", so the limit is tested on the slots made and covers rows times cols.
    if (slots.size() > static_cast<size_t>(MAX_ENEMIES)) r.Fail("more than " + std::to_string(MAX_ENEMIES) + " enemies");
    // The small tolerance lets a slot meant to lie on the limit pass despite rounding. Nine
    // enemies in a centred line at 0.8 reach 3.2 and pass; ten reach 3.6 and are refused.
    for (const Point& p : slots)
        if (std::fabs(p.x) > SLOT_HALF_WIDTH + 1e-9 || std::fabs(p.y) > SLOT_HALF_HEIGHT + 1e-9) {
            std::ostringstream at;
            at << "slot (" << R4(p.x) << ", " << R4(p.y) << ") lies outside the view";
            r.Fail(at.str());
            break;
        }
    return slots;
}

// The path fields shared by a whole group; Path adds the enemy index and slot. BuildWave checks
// them first, because Path takes an unknown side as left and gives an unknown shape nothing but
// the slot.
struct PathSpec {
    std::string shape;
    std::string side;
    double width, radius, turns;
    bool repeat;
};

// The waypoints of enemy i, ending on its slot (a repeated circle is the closed circle alone).
std::vector<Point> Path(const PathSpec& p, int i, Point slot) {
    // The sign mirrors a path: -1 for left, 1 for right. With "alternate", even enemies get -1 and
    // odd ones 1.
    double s = p.side == "right" ? 1 : p.side == "alternate" ? (i % 2 == 0 ? -1 : 1) : -1;
    std::vector<Point> pts;
    // Adds points along an arc with both ends included; a negative sweep runs clockwise. One turn
    // at 8 per turn gives n = 8, so 9 points 45 degrees apart. The minimum of 3 steps keeps a
    // short arc from becoming a straight line.
    auto circle = [&](Point centre, double radius, double startDeg, double sweepDeg, int perTurn) {
        int n = std::max(3, static_cast<int>(std::ceil(std::fabs(sweepDeg) / 360.0 * perTurn)));
        for (int k = 0; k <= n; ++k) {
            double a = (startDeg + sweepDeg * k / n) * std::numbers::pi / 180;
            pts.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
    };
    if (p.shape == "sweep") {
        pts = {{s * SIDE_ENTRY, TOP_ENTRY}, {s * 2.2, 3.6}, {-s * 1.0, 0.6}, {-s * 2.8, 1.8}};
    } else if (p.shape == "loop") {
        // Down the outer side, round under and over the top, then off to the slot.
        Point centre{s * 1.2, 1.0};
        // The entry has the same x as the circle's first point, so the enemy comes straight down
        // onto it. On the right with radius 1.4 that is x = 1.2 + 1.4 = 2.6.
        pts.push_back({centre.x + s * p.radius, TOP_ENTRY});
        double start = s > 0 ? 0 : 180;
        // The sweep direction depends on the side, so that motion at the outer edge goes downward
        // and continues the entry: clockwise from 0 degrees on the right, counterclockwise from
        // 180 on the left.
        circle(centre, p.radius, start, (s > 0 ? -360 : 360) * p.turns, 8);
    } else if (p.shape == "dive") {
        // Points away from the middle, on the slot's own side. After the low point the path swings
        // outside the slot and climbs to it from below. For slot (1, 3) the last points are (2.2,
        // -1.4), (1.6, 2) and the slot.
        double out = slot.x >= 0 ? 1 : -1;
        pts = {{slot.x, TOP_ENTRY}, {slot.x * 0.6, 1.4}, {slot.x * 0.3 + s * 0.6, -3.2}, {slot.x + out * 1.2, -1.4},
               {slot.x + out * 0.6, slot.y - 1.0}};
    } else if (p.shape == "zigzag") {
        const int steps = 4;
        for (int k = 0; k <= steps; ++k) {
            // Dividing by steps + 1 leaves the last step for the slot itself, which is added at
            // the end. With the slot at y 2.6 the corners lie at 7.6, 6.6, 5.6, 4.6 and 3.6.
            double y = TOP_ENTRY - k * (TOP_ENTRY - slot.y) / (steps + 1);
            pts.push_back({slot.x + (k % 2 == 0 ? p.width : -p.width) * -s, y});
        }
    } else if (p.shape == "circle") {
        // Round a circle whose top is the slot. The first pass drops onto its side so that it
        // joins the circle along its tangent, and ends on the top; a repeated circle is closed.
        Point centre{slot.x, slot.y - p.radius};
        if (p.repeat) {
            // Starts at 90 degrees, the top and so the slot. It returns early because a repeated
            // path must hold no entry points and no extra slot at its end.
            circle(centre, p.radius, 90, -s * 360 * p.turns, 10);
            return pts;
        }
        pts.push_back({slot.x + s * p.radius, TOP_ENTRY});
        pts.push_back({slot.x + s * p.radius, centre.y + 0.6 * p.radius});
        // A quarter turn less than the full count, as the circle is joined at its side and left at
        // its top. On the right, one turn runs from 0 by -270 degrees, which is the top again; on
        // the left, from 180 by +270.
        circle(centre, p.radius, s > 0 ? 0 : 180, -s * (360 * p.turns - 90), 10);
    }
    // A whole number of turns already ends on the slot; a repeated point would kink the curve.
    if (pts.empty() || std::fabs(pts.back().x - slot.x) > 1e-6 || std::fabs(pts.back().y - slot.y) > 1e-6)
        pts.push_back(slot);
    return pts;
}

} // namespace

// Dots and path separators are dropped, so the result is a single file name: "Level 1/2" becomes
// "Level12". The loop uses unsigned char because isalnum is undefined for negative values.
std::string CleanName(const std::string& name) {
    std::string out;
    for (unsigned char ch : name)
        if (std::isalnum(ch) || ch == '-' || ch == '_') out += static_cast<char>(ch);
    return out;
}

// The attack rows are built and thrown away, so a bad "attack" block still makes this fail.
bool BuildWave(const Json& wave, Json& enemyRows, Json& pathRows, std::string& error) {
    Json attacks;
    return BuildWave(wave, enemyRows, pathRows, attacks, error);
}

// The outputs are emptied first and filled group by group. A failure in a later group leaves the
// rows of earlier ones behind, so use them only when this returns true.
bool BuildWave(const Json& wave, Json& enemyRows, Json& pathRows, Json& attackRows, std::string& error) {
    error.clear();
    enemyRows = Json::array();
    pathRows = Json::array();
    attackRows = Json::array();
    if (!wave.is_object()) {
        error = "a wave must be an object";
        return false;
    }
    // What is left after the two erasures is both the base for each group and, when there is no
    // "groups", the single group itself.
    Json defaults = wave;
    defaults.erase("name");
    defaults.erase("groups");
    std::vector<Json> groups;
    if (wave.contains("groups")) {
        if (!wave["groups"].is_array() || wave["groups"].empty()) {
            error = "\"groups\" must be a non-empty array";
            return false;
        }
        for (const Json& g : wave["groups"]) groups.push_back(Merge(defaults, g));
    } else {
        groups.push_back(defaults);
    }
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const Json& g = groups[gi];
        std::string where = "group " + std::to_string(gi);
        // Stands in for blocks that are absent, so the readers find no keys and use their
        // defaults. The references below may point at it, so it must live as long as they do.
        Json empty = Json::object();
        const Json& fj = g.contains("formation") ? g["formation"] : empty;
        const Json& pj = g.contains("path") ? g["path"] : empty;
        const Json& tj = g.contains("timing") ? g["timing"] : empty;
        const Json& ej = g.contains("enemy") ? g["enemy"] : empty;
        const Json& aj = g.contains("after") ? g["after"] : empty;
        const Json& firej = ej.contains("fire") ? ej["fire"] : empty;
        const Json& atkj = g.contains("attack") ? g["attack"] : empty;
        // Shared by Formation and all readers of this group. The checks below just record, and the
        // result is tested before any row of the group is made.
        std::string err;
        std::vector<Point> slots = Formation(fj, err);
        Reader pr{pj, where + " path", err}, tr{tj, where + " timing", err}, er{ej, where + " enemy", err},
            ar{aj, where + " after", err}, fr{firej, where + " fire", err};
        PathSpec spec{pr.Str("shape", "sweep"), pr.Str("side", "left"), pr.Num("width", 1.2), pr.Num("radius", 1.4),
                      pr.Num("turns", 1), pr.Bool("repeat", false)};
        static const std::set<std::string> SHAPES = {"sweep", "loop", "dive", "zigzag", "circle"};
        static const std::set<std::string> SIDES = {"left", "right", "alternate"};
        if (!SHAPES.contains(spec.shape)) pr.Fail("unknown shape \"" + spec.shape + "\"");
        if (!SIDES.contains(spec.side)) pr.Fail("unknown side \"" + spec.side + "\"");
        // The limit on turns also bounds the number of waypoints: four turns of a repeated circle
        // make 41.
        if (spec.turns <= 0 || spec.turns > 4 || spec.radius <= 0) pr.Fail("turns must be in (0, 4], radius above 0");
        if (spec.repeat && spec.shape != "circle") pr.Fail("only a circle can repeat");
        double duration = pr.Num("duration", 4);
        // A zigzag defaults to uncurved, the other shapes to curved; an explicit "curved"
        // overrides either.
        bool curved = pr.Bool("curved", spec.shape != "zigzag");
        double start = tr.Num("start", 0), interval = tr.Num("interval", 0.3);
        if (duration <= 0) pr.Fail("duration must be above 0");
        if (start < 0 || interval < 0) tr.Fail("start and interval must not be negative");
        double hp = er.Num("hp", 10);
        // Comparing with floor refuses fractions such as 2.5, so the later cast to an integer
        // loses nothing.
        if (hp < 1 || hp != std::floor(hp) || hp > 1e9) er.Fail("hp must be a whole number from 1");
        int point = static_cast<int>(er.Num("point", 100)), percent = static_cast<int>(er.Num("percentDrop", 3));
        int type = static_cast<int>(er.Num("type", 0));
        // The presence of the key decides, not its content: an empty "fire" makes the enemy fire
        // with interval 3, delay 1 and speed 4. Without the key those defaults pass the checks
        // below.
        bool fires = ej.contains("fire");
        double fireInterval = fr.Num("interval", 3), fireDelay = fr.Num("delay", 1), fireSpeed = fr.Num("speed", 4);
        bool fireLoop = fr.Bool("loop", true);
        if (fireSpeed < MIN_BULLET_SPEED || fireSpeed > MAX_BULLET_SPEED) fr.Fail("speed must be in 2..13");
        if (fireInterval <= 0 || fireDelay < 0) fr.Fail("interval must be above 0 and delay not negative");
        // Presence is kept apart from the value, so an explicit 0 is refused while a missing
        // "shield" means none.
        bool shield = ej.contains("shield");
        double shieldTime = er.Num("shield", 0);
        bool frozen = er.Bool("frozen", false);
        if (shield && shieldTime <= 0) er.Fail("shield must be a phase length above 0");
        if (shield && frozen) er.Fail("a row carries either a shield or a frozen attack, not both");
        Reader kr{atkj, where + " attack", err};
        // Stays {} when the group has no attack. It is still added once per enemy, which keeps the
        // attack rows aligned with the enemy rows.
        Json attack = Json::object();
        if (g.contains("attack")) {
            if (!atkj.is_object()) kr.Fail("must be an object");
            std::string weapon = kr.Str("weapon", ""), move = kr.Str("move", "");
            double chance = kr.Num("chance", 0);
            const auto& known = Weapons();
            if (!weapon.empty() && std::find(known.begin(), known.end(), weapon) == known.end())
                kr.Fail("unknown weapon \"" + weapon + "\"");
            if (!move.empty() && move != "dive" && move != "teleport" && move != "fly")
                kr.Fail("move must be dive, teleport or fly");
            // Move and chance come as a pair: "dive" with no chance fails, and so does a chance of
            // 20 with no move. A weapon alone, with neither, is accepted.
            if (chance < 0 || chance > 100 || (!move.empty() && chance == 0) || (move.empty() && chance != 0))
                kr.Fail("a move takes a chance of 1..100 percent, and a chance needs a move");
            if (!weapon.empty()) attack["weapon"] = weapon;
            if (!move.empty()) {
                attack["move"] = move;
                attack["chance"] = R4(chance);
            }
        }
        if (!err.empty()) {
            error = err;
            return false;
        }

        // Each pass adds exactly one row to each of the three arrays, and that is what keeps their
        // indices matched.
        for (size_t i = 0; i < slots.size(); ++i) {
            Json e = Json::object();
            e["Hp"] = static_cast<int64_t>(hp); // whole-number text: the reader parses it as an integer
            e["point"] = point;
            e["isDrop"] = true;
            e["percentDrop"] = percent;
            e["isFire"] = fires;
            // The loop default is true, so it is combined with fires to keep the flag off for an
            // enemy that does not fire. The timing values are written either way.
            e["isLoop"] = fires && fireLoop;
            e["timeLoop"] = R4(fireInterval);
            e["delayStartFire"] = R4(fireDelay);
            e["speedBullet"] = R4(fireSpeed);
            e["typeEnemy"] = type;
            if (shield) {
                e["isShield"] = true;
                e["timeDelayShield"] = R4(shieldTime);
            } else if (frozen) {
                e["isFrozenAttack"] = true;
            }
            enemyRows.push_back(std::move(e));
            attackRows.push_back(attack);

            std::vector<Point> pts = Path(spec, static_cast<int>(i), slots[i]);
            Json p = Json::object();
            p["isCuver"] = curved;
            p["loopPath"] = spec.repeat;
            // With start 1 and interval 0.3, enemy 4 sets off at 2.2. The index restarts at 0 in
            // each group, so groups overlap unless their "start" values keep them apart.
            p["delayTimeStart"] = R4(start + interval * static_cast<double>(i));
            p["durationMove"] = R4(duration);
            p["hitToFly"] = ar.Bool("hitToFly", false);
            p["durationHit"] = R4(ar.Num("durationHit", 0));
            p["jumpToChar"] = ar.Bool("jumpToChar", false);
            p["delayJump"] = R4(ar.Num("delayJump", 0));
            p["moveToChar"] = ar.Bool("moveToChar", false);
            p["durationMoveToChar"] = R4(ar.Num("durationMoveToChar", 0));
            p["newType"] = ar.Bool("newType", false);
            // Written only when the description names it, unlike the fields above, which get a
            // default.
            if (aj.contains("flyEndless")) p["flyEndless"] = R4(ar.Num("flyEndless", 0));
            // The points follow as numbered keys x0, y0, x1, y1 and so on; this count must match
            // how many pairs are written.
            p["totalPaths"] = static_cast<int>(pts.size());
            for (size_t k = 0; k < pts.size(); ++k) {
                std::string index = std::to_string(k);
                p[std::string("x").append(index)] = R4(pts[k].x);
                p[std::string("y").append(index)] = R4(pts[k].y);
            }
            pathRows.push_back(std::move(p));
        }
        // The "after" fields are read inside the loop above, so their type errors show up only now
        // and need this second test.
        if (!err.empty()) {
            error = err;
            return false;
        }
    }
    return true;
}

// Each rock group is checked in full before its rows are added. As with BuildWave, rows of earlier
// groups remain after a failure, so the return value decides whether they may be used.
bool BuildRockWave(const Json& wave, Json& rockRows, std::string& error) {
    error.clear();
    rockRows = Json::array();
    if (!wave.is_object() || !wave.contains("rocks") || !wave["rocks"].is_array() || wave["rocks"].empty()) {
        error = "\"rocks\" must be a non-empty array";
        return false;
    }
    for (size_t gi = 0; gi < wave["rocks"].size(); ++gi) {
        const Json& g = wave["rocks"][gi];
        std::string err;
        Reader r{g, "rock group " + std::to_string(gi), err};
        std::vector<double> lanes;
        if (g.is_object() && g.contains("lanes") && g["lanes"].is_array() && !g["lanes"].empty()) {
            for (const Json& x : g["lanes"]) {
                if (!x.is_number() || std::fabs(x.get<double>()) > 3.6) r.Fail("lanes are numbers within -3.6..3.6");
                // A wrong entry still adds a placeholder so that reading can go on; the recorded
                // failure stops the group before it reaches a row.
                lanes.push_back(x.is_number() ? x.get<double>() : 0);
            }
        } else {
            r.Fail("\"lanes\" must be a non-empty list of x");
        }
        std::vector<int> sizes;
        if (g.is_object() && g.contains("sizes")) {
            if (!g["sizes"].is_array() || g["sizes"].empty()) r.Fail("\"sizes\" must be a non-empty list");
            else
                for (const Json& v : g["sizes"]) {
                    // Anything but a JSON integer, 2.0 included, becomes 0 and fails the range
                    // test below.
                    int size = v.is_number_integer() ? v.get<int>() : 0;
                    if (size < 1 || size > 3) r.Fail("rock sizes are 1, 2 or 3");
                    sizes.push_back(size);
                }
        } else {
            sizes.push_back(1);
        }
        // One value per size, small first. A list sets them singly, a plain number sets all three,
        // and a list entry that is not a number becomes -1 so that the test for hp above 0 refuses
        // it.
        std::vector<double> hp(3, 10);
        if (g.is_object() && g.contains("hp") && g["hp"].is_array()) {
            if (g["hp"].size() != 3) r.Fail("\"hp\" is one number or three (small, medium, large)");
            for (size_t k = 0; k < std::min<size_t>(3, g["hp"].size()); ++k)
                hp[k] = g["hp"][k].is_number() ? g["hp"][k].get<double>() : -1;
        } else {
            hp.assign(3, r.Num("hp", 10));
        }
        for (double h : hp)
            if (h <= 0) r.Fail("hp must be above 0");
        int count = static_cast<int>(r.Num("count", 1));
        double speed = r.Num("speed", 2.5), start = r.Num("start", 0), interval = r.Num("interval", 0.6);
        int percent = static_cast<int>(r.Num("percentDrop", 3)), point = static_cast<int>(r.Num("point", 50));
        if (count < 1 || count > MAX_ENEMIES) r.Fail("count must be 1.." + std::to_string(MAX_ENEMIES));
        if (speed <= 0) r.Fail("speed must be above 0");
        if (start < 0 || interval < 0) r.Fail("start and interval must not be negative");
        // Must come before the loop: it guarantees that lanes and sizes are not empty, which the
        // modulo needs, and that size - 1 is a valid index into hp.
        if (!err.empty()) {
            error = err;
            return false;
        }
        for (int i = 0; i < count; ++i) {
            // Sizes and lanes cycle separately. With lanes -2, 0, 2 and sizes 1, 3 the rocks are
            // -2/1, 0/3, 2/1, -2/3, and the pattern repeats after six.
            int size = sizes[static_cast<size_t>(i) % sizes.size()];
            // The keys in the order the game's own rock writer uses.
            Json row = Json::object();
            row["x"] = R4(lanes[static_cast<size_t>(i) % lanes.size()]);
            row["percentDrop"] = percent;
            row["isDrop"] = true;
            row["point"] = point;
            row["type"] = size;
            row["hp"] = R4(hp[static_cast<size_t>(size - 1)]);
            row["speed"] = R4(speed);
            row["delayTime"] = R4(start + interval * i);
            rockRows.push_back(std::move(row));
        }
    }
    return true;
}

std::string RowsText(const Json& rows) {
    std::string text = "[\n";
    // No comma follows the last row. The ordered Json type keeps keys in the order they were set,
    // so equal input gives equal text and the comparison in WriteIfChanged works.
    for (size_t i = 0; i < rows.size(); ++i) text += "  " + rows[i].dump() + (i + 1 < rows.size() ? ",\n" : "\n");
    return text + "]\n";
}

namespace {

// Writes the text unless the file already holds it. Refuses links, which could lead outside.
bool WriteIfChanged(const fs::path& file, const std::string& text, std::vector<std::string>& log) {
    std::error_code ec;
    // symlink_status looks at the link itself; plain status would follow it and report on the
    // target.
    if (fs::is_symlink(fs::symlink_status(file, ec))) {
        log.push_back("error: " + file.string() + " is a link; not written");
        return false;
    }
    if (fs::exists(file, ec)) {
        // Binary mode here and in the write below keeps line ends as they are, so the bytes on
        // disk compare directly with the text.
        std::ifstream in(file, std::ios::binary);
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == text) return true;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing first flushes the buffer, so a write that fails only at that point, as on a full
    // disk, is seen by the test that follows.
    out.close();
    if (!out) {
        log.push_back("error: cannot write " + file.string());
        return false;
    }
    log.push_back("wrote " + file.string());
    return true;
}

bool SafeFolder(const fs::path& dir, std::vector<std::string>& log) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(dir, ec))) {
        log.push_back("error: " + dir.string() + " is a link; nothing written there");
        return false;
    }
    // The return value is not used, as it is false for a folder that already exists. The error
    // code and the directory test decide instead.
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        log.push_back("error: cannot make folder " + dir.string());
        return false;
    }
    return true;
}

} // namespace

fs::path DefaultRockDir(const fs::path& outDir) {
    // A path ending in a separator has no file name, and its parent is the same folder without the
    // separator. So "data/Enemy" and "data/Enemy/" both lead to "data/DataRockWave".
    fs::path base = outDir.has_filename() ? outDir : outDir.parent_path();
    return base.parent_path() / "DataRockWave";
}

bool Generate(const Json& description, const fs::path& outDir, std::vector<std::string>& log) {
    return Generate(description, outDir, DefaultRockDir(outDir), log);
}

bool Generate(const Json& description, const fs::path& outDir, const fs::path& rockDir, std::vector<std::string>& log) {
    if (!description.is_object() || !description.contains("waves") || !description["waves"].is_array()) {
        log.push_back("error: a description is {\"waves\": [...]}");
        return false;
    }
    fs::path pathsDir = outDir / "Paths";
    // Without these folders no wave is tried at all; later failures only clear ok and move on to
    // the next wave.
    if (!SafeFolder(outDir, log) || !SafeFolder(pathsDir, log)) return false;
    // The rock folder is made at the first valid rock wave, so a description without one creates
    // no such folder.
    bool rockFolderReady = false;
    bool ok = true;
    std::set<std::string> seen;
    for (const Json& wave : description["waves"]) {
        std::string raw = wave.is_object() && wave.contains("name") && wave["name"].is_string() ? wave["name"].get<std::string>() : "";
        std::string name = CleanName(raw);
        if (name.empty()) {
            log.push_back("error: wave without a usable name \"" + raw + "\"");
            ok = false;
            continue;
        }
        // Only a note: a changed name does not make the run fail.
        if (name != raw) log.push_back("note: wave \"" + raw + "\" written as \"" + name + "\"");
        // Compared after cleaning, since "A 1" and "A1" would write the same file. The name is
        // taken even if its first wave then fails to build.
        if (!seen.insert(name).second) {
            log.push_back("error: wave " + name + " appears twice; the second is skipped");
            ok = false;
            continue;
        }
        Json enemies, paths;
        std::string error;
        // "rocks" takes precedence: a wave that also has "groups" is written as rocks alone.
        if (wave.contains("rocks")) {
            Json rocks;
            if (!BuildRockWave(wave, rocks, error)) {
                log.push_back("error: rock wave " + name + ": " + error);
                ok = false;
                continue;
            }
            if (!rockFolderReady) rockFolderReady = SafeFolder(rockDir, log);
            if (!rockFolderReady) {
                ok = false;
                continue;
            }
            // The write stands left of && so that it runs even when ok is already false; swapped,
            // one earlier error would suppress all later files. The same order is used for the
            // writes below.
            ok = WriteIfChanged(rockDir / (name + ".json"), RowsText(rocks), log) && ok;
            continue;
        }
        Json attacks;
        if (!BuildWave(wave, enemies, paths, attacks, error)) {
            log.push_back("error: wave " + name + ": " + error);
            ok = false;
            continue;
        }
        ok = WriteIfChanged(outDir / (name + ".json"), RowsText(enemies), log) && ok;
        ok = WriteIfChanged(pathsDir / (name + ".json"), RowsText(paths), log) && ok;
        // One enemy with an attack is enough to write the whole list, {} rows included, so that
        // indices still match the enemy file.
        bool attacked = std::any_of(attacks.begin(), attacks.end(), [](const Json& a) { return !a.empty(); });
        fs::path attackFile = outDir / "Attacks" / (name + ".json");
        std::error_code ec;
        if (attacked || fs::exists(attackFile, ec)) {
            // A wave that lost its attacks keeps a file, emptied, so nothing stale is read.
            if (!SafeFolder(outDir / "Attacks", log)) {
                ok = false;
                continue;
            }
            ok = WriteIfChanged(attackFile, attacked ? RowsText(attacks) : "[]\n", log) && ok;
        }
    }
    return ok;
}

bool GenerateFile(const fs::path& descriptionFile, const fs::path& outDir, std::vector<std::string>& log) {
    return GenerateFile(descriptionFile, outDir, DefaultRockDir(outDir), log);
}

bool GenerateFile(const fs::path& descriptionFile, const fs::path& outDir, const fs::path& rockDir,
                  std::vector<std::string>& log) {
    std::ifstream in(descriptionFile);
    if (!in) {
        log.push_back("error: cannot read " + descriptionFile.string());
        return false;
    }
    // The arguments turn exceptions off, so bad text comes back as a discarded value, and let the
    // description contain comments.
    Json description = Json::parse(in, nullptr, false, true);
    if (description.is_discarded()) {
        log.push_back("error: " + descriptionFile.string() + " is not valid JSON");
        return false;
    }
    return Generate(description, outDir, rockDir, log);
}

} // namespace wavegen
