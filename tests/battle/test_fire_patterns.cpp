// Every ship at every power level: the bullets one shot makes (place, angle, damage, speed, type,
// image) and the fire interval. The expectations are written out from the design tables, in
// their own words ("as level 8 with ... replaced by ..."), not taken from the game's tables.
#include "ShipTest.h"

#include "state/GAMESTATE.h"

#include "engine/Prefs.h"
#include "engine/Regex.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

using namespace engine;

namespace {

// The pattern test writes this same value into dmgSuperWing before firing, so the expected
// super-mode damages and the fired ones scale together.
constexpr float W = 1.2f; // super-wing factor used in every super-mode case

// Serves both for an expected bullet and for a snapshot of a fired one. It is filled by position
// all over the code below, so the order of the fields is part of the contract: x, y, angle,
// damage, speed, type, img, angleMax, ranged.
struct Shot {
    float x = 0, y = 0, angle = 0, damage = 0, speed = 0;
    int type = 0;
    int img = -1;        // -1: not checked
    float angleMax = 0;  // with `ranged`: a random whole angle in [angle, angleMax]
    bool ranged = false;
};

// Turns the typographic minus and plus-minus of the table texts into '-' and '~', since stof and
// the patterns below accept only ASCII signs. Each search restarts from the beginning of the
// string, so a replacement must not contain the text it replaces, or the loop would not end.
std::string Ascii(std::string s) {
    auto rep = [&](const std::string& a, const std::string& b) {
        for (size_t p; (p = s.find(a)) != std::string::npos;) s.replace(p, a.size(), b);
    };
    rep("\u2212", "-");
    rep("\u00b1", "~");
    return s;
}

// "+-2, +-5, 0" (written with the plus-minus sign) -> +2, -2, +5, -5, 0.
std::vector<float> Angles(const std::string& text) {
    std::vector<float> out;
    std::stringstream ss(Ascii(text));
    std::string item;
    while (std::getline(ss, item, ',')) {
        // Strips the blank after the comma so that a pair sign sits at index 0, where the next
        // test looks for it. A blank item would become empty here and make stof throw.
        item.erase(0, item.find_first_not_of(' '));
        if (item[0] == '~') {
            float a = std::stof(item.substr(1));
            out.push_back(a);
            out.push_back(-a);
        } else {
            out.push_back(std::stof(item));
        }
    }
    return out;
}

// Ship 2 entries "(dx, angle)" or "(dx, dy D, angle)"; dx may carry the plus-minus sign, which
// gives the pair (+dx, angle) and (-dx, angle).
std::vector<Shot> Entries(const std::string& text, float damage) {
    std::vector<Shot> out;
    std::string s = Ascii(text);
    // Group 1 is dx with an optional '~', group 2 the optional dy, group 3 the angle. The iterator
    // steps over text that does not match, so a mistyped entry yields no Shot instead of an error
    // and shows up as a wrong bullet count. The iterator also refers to both the pattern and the
    // string, which is why each is a named local that outlives the loop.
    std::regex entry(R"(\(\s*(~?[-+]?[0-9.]+)\s*,\s*(?:dy\s*([0-9.]+)\s*,\s*)?([-+]?[0-9.]+)\s*\))");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), entry); it != std::sregex_iterator(); ++it) {
        std::string dx = (*it)[1];
        // Most entries leave dy out and sit at height 1; "(−0.65, dy 0.9, +10)" becomes x -0.65, y
        // 0.9, angle 10.
        float dy = (*it)[2].matched ? std::stof((*it)[2]) : 1.0f;
        float angle = std::stof((*it)[3]);
        if (dx[0] == '~') {
            float v = std::stof(dx.substr(1));
            // Only x is mirrored; both shots keep the angle as written. Speed, type and image stay
            // at their defaults until Fill or the caller sets them.
            out.push_back({v, dy, angle, damage});
            out.push_back({-v, dy, angle, damage});
        } else {
            out.push_back({std::stof(dx), dy, angle, damage});
        }
    }
    return out;
}

// Ship 3 / ship 8 entries "(dx, dy)" or "(dx, dy, damage)"; the plus-minus sign gives a pair.
std::vector<Shot> Points(const std::string& text, float damage) {
    std::vector<Shot> out;
    std::string s = Ascii(text);
    // Here the optional third number is a damage, not an angle. With a default of 1.15, "(±0.15,
    // 0.8)" gives two shots of 1.15, while "(−0.1, −0.15, 2)" carries its own 2. The angle is 0
    // for all of them.
    std::regex entry(R"(\(\s*(~?[-+]?[0-9.]+)\s*,\s*([-+]?[0-9.]+)\s*(?:,\s*([0-9.]+)\s*)?\))");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), entry); it != std::sregex_iterator(); ++it) {
        std::string dx = (*it)[1];
        float dy = std::stof((*it)[2]);
        float d = (*it)[3].matched ? std::stof((*it)[3]) : damage;
        if (dx[0] == '~') {
            float v = std::stof(dx.substr(1));
            out.push_back({v, dy, 0, d});
            out.push_back({-v, dy, 0, d});
        } else {
            out.push_back({std::stof(dx), dy, 0, d});
        }
    }
    return out;
}

// "0 and those of level 11".
std::vector<float> Plus0(std::vector<float> a) {
    // The place in the list is of no importance, as the test pairs bullets regardless of order.
    // Level 11 has 12 angles, so level 12 ends up with 13.
    a.insert(a.begin(), 0.0f);
    return a;
}

// Takes the first list by value, so a base pattern such as l10 can be extended several times
// without changing.
std::vector<Shot> Plus(std::vector<Shot> a, const std::vector<Shot>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Replaces the entry at (dx, dy, angle) with others.
std::vector<Shot> Replace(std::vector<Shot> a, float dx, float angle, const std::vector<Shot>& with) {
    // Only x and angle are compared, and exactly. That works because callers look for the centre
    // shot at 0, 0, which parses to exact zeros.
    auto it = std::find_if(a.begin(), a.end(), [&](const Shot& s) { return s.x == dx && s.angle == angle; });
    EXPECT_NE(it, a.end());
    // EXPECT_NE records the failure but lets the function run on, and erasing at end() would be
    // undefined.
    if (it == a.end()) return a;
    // The position is kept as an index because erase invalidates the iterator. In ship 2's level
    // 8, swapping the centre shot for a pair turns 9 shots into 10.
    size_t at = it - a.begin();
    a.erase(it);
    a.insert(a.begin() + at, with.begin(), with.end());
    return a;
}

// Finds shots by place with a small tolerance and changes all that match. A place that is not in
// the list fails the test, so a typing error in a level's description cannot pass as "no change".
void SetDamage(std::vector<Shot>& a, float dx, float dy, float d) {
    bool found = false;
    for (Shot& s : a)
        if (std::abs(s.x - dx) < 1e-6f && std::abs(s.y - dy) < 1e-6f) s.damage = d, found = true;
    EXPECT_TRUE(found) << dx << "," << dy;
}

// Overwrites speed, type and image of the whole list, so shots that differ in these must be added
// afterwards, as Ship8 does with its side pair.
std::vector<Shot> Fill(std::vector<Shot> v, float speed, int type, int img) {
    for (Shot& s : v) s.speed = speed, s.type = type, s.img = img;
    return v;
}

// Levels 0 to 2 fire parallel shots set side by side; from level 3 on, all shots start at (0, 1)
// and differ only in angle. Super mode, counted as level 13 throughout, uses the level 10 fan of
// 11 shots with damage 2 x 1.2 = 2.4 and speed 16.
std::vector<Shot> Ship1(int L) {
    static const std::map<int, std::string> fans = {
        {3, "±2, ±5"}, {4, "±2.5, ±5, 0"}, {5, "±2, ±4, ±6"}, {6, "±2.5, ±5, 0, ±7.5"}, {7, "±2, ±4, ±6, ±8"},
        {8, "±2.5, ±5, 0, ±7.5, ±10"}, {9, "±2, ±4, ±6, ±8, ±10"}, {10, "±2.5, ±5, 0, ±7.5, ±10, ±12.5"},
        {11, "±1.5, ±3.5, ±5.5, ±7.5, ±9.5, ±11.5"}};
    float d = L == 13 ? 2 * W : 1, sp = L == 13 ? 16 : 14;
    std::vector<Shot> v;
    if (L == 0) v = {{0, 1, 0, d}};
    else if (L == 1) v = {{0.08f, 1, 0, d}, {-0.08f, 1, 0, d}};
    else if (L == 2) v = {{0, 1.1f, 0, d}, {-0.16f, 1, 0, d}, {0.16f, 1, 0, d}};
    else {
        // The map ends at 11 and at() throws for a missing key, so levels 12 and 13 have to be
        // redirected to the fans they build on.
        std::vector<float> a = L == 12 ? Plus0(Angles(fans.at(11))) : Angles(fans.at(L == 13 ? 10 : L));
        for (float x : a) v.push_back({0, 1, x, d});
    }
    return Fill(v, sp, 0, 0);
}

// Later levels are edits of earlier ones: 7 comes from 6, 9 from 8, 10 from 9, and both 11 and 12
// from 10. A change to l8 therefore moves levels 9 to 12 as well. Shots right of the centre have
// negative angles, so the pattern spreads outward.
std::vector<Shot> Ship2(int L) {
    const float d = L == 0 ? 1.2f : 1.452f;
    auto E = [&](const char* t) { return Entries(t, d); };
    auto l6 = E("(−0.25, +6.5), (−0.25, +10), (−0.65, dy 0.9, +10), (0, 0), (+0.25, −10), (+0.25, −6.5), (+0.65, dy 0.9, −10)");
    auto l8 = E("(−0.65, dy 0.9, +15), (−0.65, dy 0.9, +10), (−0.25, +10), (−0.25, +5), (0, 0), (+0.25, −5), (+0.25, −10), (+0.65, dy 0.9, −10), (+0.65, dy 0.9, −15)");
    auto pairC = E("(+0.075, −2.5), (−0.075, +2.5)");
    auto l9 = Replace(l8, 0, 0, pairC);
    auto l10 = Plus(l9, E("(−0.075, 0)"));
    std::vector<Shot> v;
    switch (L) {
    case 0: v = E("(0, 0)"); break;
    case 1: v = E("(±0.25, 0)"); break;
    case 2: v = E("(−0.25, 0), (0, 0), (+0.25, 0)"); break;
    case 3: v = E("(−0.25, +7.5), (+0.075, −2.5), (−0.075, +2.5), (+0.25, −7.5)"); break;
    case 4: v = E("(−0.25, +5), (−0.25, +10), (0, 0), (+0.25, −10), (+0.25, −5)"); break;
    case 5: v = E("(−0.25, +6.5), (−0.25, +10), (+0.075, −2.5), (−0.075, +2.5), (+0.25, −10), (+0.25, −6.5)"); break;
    case 6: v = l6; break;
    case 7: v = Replace(l6, 0, 0, pairC); break;
    case 8: v = l8; break;
    case 9: v = l9; break;
    case 10: v = l10; break;
    case 11: v = Plus(l10, E("(+0.075, 0)")); break;
    case 12: v = Plus(l10, E("(−0.85, dy 0.6, +15), (+0.85, dy 0.6, −15)")); break;
    case 13:
        // The damage differs between groups here, so each group is parsed with its own value
        // instead of through E. The size check below guards against an entry that the pattern
        // skipped: 4 + 2 + 6 + 3 = 15.
        v = Entries("(−0.85, dy 0.6, +15), (−0.85, dy 0.6, +20), (−0.65, dy 0.9, +15), (−0.65, dy 0.9, +10)", 1.452f * W);
        v = Plus(v, Entries("(−0.25, +10), (−0.25, +5)", 2.52f * W));
        v = Plus(v, Entries("(+0.075, −2.5), (−0.075, 0), (−0.075, +2.5), (+0.25, −5), (+0.25, −10), (+0.65, dy 0.9, −10)", 2.64f * W));
        v = Plus(v, Entries("(+0.65, dy 0.9, −15), (+0.85, dy 0.6, −15), (+0.85, dy 0.6, −20)", 1.452f * W));
        EXPECT_EQ(v.size(), 15u);
        break;
    }
    return Fill(v, 14, 0, 1);
}

std::vector<Shot> Ship3(int L) {
    const float d = 1.15f;
    auto P = [&](const char* t) { return Points(t, d); };
    auto l6 = P("(0, 0.85), (±0.15, 0.8), (±0.32, 0.75), (±0.47, 0.7)");
    auto l7 = l6;
    // Level 7 is level 6 with the centre shot doubled from 1.15 to 2.3; l6 itself must stay
    // unchanged because levels 6, 9 and 13 start from it.
    SetDamage(l7, 0, 0.85f, 2.3f);
    static const float speed[14] = {14, 14, 14, 14, 14, 14, 14, 14, 16, 18, 20, 22, 23, 28};
    std::vector<Shot> v;
    switch (L) {
    case 0: v = P("(0, 0.7)"); break;
    case 1: v = P("(±0.1, 0.7)"); break;
    case 2: v = P("(0, 0.7), (±0.28, 0.6)"); break;
    case 3: v = P("(±0.08, 0.7), (±0.28, 0.6)"); break;
    case 4: v = P("(0, 0.73), (±0.15, 0.7), (±0.28, 0.6)"); break;
    case 5: v = P("(±0.15, 0.8), (±0.32, 0.75), (±0.47, 0.7)"); break;
    case 6: v = l6; break;
    // These three levels share one pattern and differ only in speed: 14, 16 and 20.
    case 7: case 8: case 10: v = l7; break;
    case 9: v = l6; break;
    // Only the right shot of the ±0.15 pair gets stronger, so the pattern is not symmetric in
    // damage. Level 12 likewise raises just the left outermost shot.
    case 11: v = l7; SetDamage(v, 0.15f, 0.8f, 2.3f); break;
    case 12: v = l7; SetDamage(v, -0.47f, 0.7f, 1.75f); break;
    case 13:
        v = l6;
        // All seven shots first get 1.15 x 1.2 = 1.38, then the four listed places are raised to
        // 2.3 x 1.2 = 2.76. The order matters, since the loop would otherwise overwrite the raised
        // values.
        for (Shot& s : v) s.damage = 1.15f * W;
        for (auto [x, y] : {std::pair{0.0f, 0.85f}, {0.15f, 0.8f}, {-0.15f, 0.8f}, {0.32f, 0.75f}}) SetDamage(v, x, y, 2.3f * W);
        break;
    }
    return Fill(v, speed[L], 0, 5);
}

std::vector<Shot> Ship4(int L) {
    // t is the image of the main shot, d its damage, and sides lists "(dx, angle)" once for each
    // mirrored pair.
    struct Row { int t; float d; const char* sides; };
    static const Row rows[14] = {
        {6, 1, ""}, {7, 2, ""}, {6, 1, "(0.5, 15)"}, {7, 2, "(0.5, 15)"}, {8, 3, "(0.5, 15)"}, {9, 4, "(0.5, 15)"},
        {8, 3, "(0.5, 15), (0.7, 30)"}, {9, 4, "(0.5, 15), (0.7, 30)"}, {9, 5, "(0.5, 15), (0.7, 30)"},
        {8, 4, "(0.6, 15), (0.7, 30), (0.5, 5)"}, {9, 5, "(0.6, 15), (0.7, 30), (0.5, 5)"},
        {8, 4, "(0.6, 15), (0.7, 30), (0.5, 5), (0.8, 45)"}, {9, 5, "(0.6, 15), (0.7, 30), (0.5, 5), (0.8, 45)"},
        {9, 11 * W, "(0.6, 15), (0.7, 30), (0.5, 5), (0.8, 45), (0.8, 60)"}};
    const Row& r = rows[L];
    std::vector<Shot> v = {{0, 0.7f, 0, r.d, 23, 0, r.t}};
    // With nothing to chase, the homing side shots turn straight up.
    for (const Shot& s : Entries(r.sides, L == 13 ? W : 1)) {
        // The tabled angle is parsed but not used, because 0 is expected when there is no target.
        // Each entry stands for two shots, so level 13 makes 1 + 2 x 5 = 11 bullets.
        v.push_back({s.x, 0.7f, 0, s.damage, 15, 0, 10});
        v.push_back({-s.x, 0.7f, 0, s.damage, 15, 0, 10});
    }
    return v;
}

std::vector<Shot> Ship6(int L) {
    // The columns are side damage, side speed, centre damage and centre speed. Row 13 already
    // contains the super-wing factor.
    static const float rows[14][4] = {{0.55f, 10, 1.1f, 20}, {1.1f, 10, 2.2f, 20}, {1.65f, 10, 3.3f, 20},
                                      {2.2f, 15, 4.4f, 25},  {2.75f, 15, 5.5f, 25}, {2.75f, 15, 6.6f, 25},
                                      {2.75f, 20, 7.7f, 25}, {2.75f, 20, 8.25f, 25}, {2.75f, 20, 8.8f, 25},
                                      {3.3f, 25, 8.8f, 30},  {3.3f, 25, 9.35f, 30}, {3.85f, 25, 9.35f, 30},
                                      {3.85f, 30, 9.9f, 30}, {4.4f * W, 40, 13.2f * W, 40}};
    const auto& r = rows[L];
    int side = L <= 3 ? 16 : L <= 7 ? 17 : 18;
    int centre = L <= 2 ? 11 : L <= 5 ? 12 : L <= 8 ? 13 : 14;
    // The centre shot's type rises with the level, from 1 at level 0 to 13 at level 12, but super
    // mode uses 16 instead of the 14 that the formula would give.
    return {{0.52f, 0.7f, 0, r[0], r[1], 0, side},
            {-0.52f, 0.7f, 0, r[0], r[1], 0, side},
            {0, 0.7f, 0, r[2], r[3], L == 13 ? 16 : L + 1, centre}};
}

// Needs both numbers because super mode reads row 13 of the table while the game's power level is
// 12, and the angle range follows the latter. The columns are main bullet count, main damage and
// side damage.
std::vector<Shot> Ship7(int L, int levelBull) {
    static const float rows[14][3] = {{1, 1.6f, 1}, {2, 1.6f, 2}, {3, 1.5f, 3}, {4, 1.5f, 4}, {4, 2.25f, 5},
                                      {5, 2.2f, 6}, {5, 2.5f, 6}, {6, 2.3f, 6}, {6, 2.7f, 6}, {7, 2.6f, 6},
                                      {7, 2.6f, 6}, {7, 2.8f, 7}, {7, 3.0f, 8}, {9, 3 * W, 8 * W}};
    const auto& r = rows[L];
    std::vector<Shot> v;
    // The division is on whole numbers, so the range widens every third level: -4 to 3 at level 0,
    // -5 to 4 at level 4, -8 to 7 at level 12.
    float lo = static_cast<float>(-(levelBull / 3) - 4), hi = static_cast<float>(levelBull / 3 + 3);
    for (int i = 0; i < static_cast<int>(r[0]); ++i) v.push_back({0, 1.3f, lo, r[1], 30, 20, 21, hi, true});
    v.push_back({-0.5f, 1.1f, 0, r[2], 10, 21, -1});
    v.push_back({0.5f, 1.1f, 0, r[2], 10, 21, -1});
    return v;
}

std::vector<Shot> Ship8(int L) {
    static const char* rows[14] = {
        "(0, 0, 1.9)", "(±0.05, 0, 1.9)", "(0, 0, 1.5), (+0.1, −0.15, 1.5), (−0.1, −0.15, 2)",
        "(0, 0, 2.5), (±0.1, −0.15, 2.5)", "(0, 0, 3), (+0.1, −0.15, 4), (−0.1, −0.15, 3)",
        "(±0.05, 0, 3), (±0.15, −0.15, 3)", "(±0.05, 0, 3.5), (±0.15, −0.15, 3.5)", "(±0.05, 0, 4), (±0.15, −0.15, 4)",
        "(0, 0, 4), (±0.1, −0.15, 4), (+0.2, −0.3, 4), (−0.2, −0.3, 2)",
        "(0, 0, 3.5), (±0.1, −0.15, 4), (±0.2, −0.3, 4)", "(±0.05, 0, 3), (±0.15, −0.15, 3), (±0.25, −0.3, 3.4)",
        "(±0.05, 0, 3), (±0.15, −0.15, 3), (+0.25, −0.3, 3), (−0.25, −0.3, 4)",
        "(±0.05, 0, 3.5), (±0.15, −0.15, 3.5), (±0.25, −0.3, 4)",
        "(0, 0, 4), (±0.1, −0.15, 4), (+0.2, −0.3, 4), (−0.2, −0.3, 5), (±0.3, −0.45, 5)"};
    static const float speed[14] = {20, 25, 25, 30, 30, 35, 35, 35, 40, 40, 45, 45, 45, 60};
    // Each entry in the rows names its own damage, so the default of 0 is not used.
    std::vector<Shot> v = Points(rows[L], 0);
    if (L == 13)
        for (Shot& s : v) s.damage *= W;
    v = Fill(v, speed[L], 30, 22);
    float side = static_cast<float>(L + 1);
    // The side pair is appended after the scaling and after Fill: it keeps speed 30, and at level
    // 13 its damage is a plain 14 without the super-wing factor.
    v.push_back({0.38f, 0.5f, 0, side, 30, 30, 23});
    v.push_back({-0.38f, 0.5f, 0, side, 30, 30, 23});
    return v;
}

std::vector<Shot> Ship9(int L) {
    static const float main[14] = {2.05f, 4.39f, 5.76f, 9.28f, 13.09f, 14.57f, 17.05f,
                                   19.49f, 23.08f, 24.12f, 26.34f, 26.8f, 31.76f, 47.13f};
    // Only the main bullet takes the super-wing factor, 47.13 x 1.2 = 56.556; the fire ball stays
    // at 0.5 on all levels.
    return {{0, 0.7f, 0, L == 13 ? main[L] * W : main[L], 15, 35, 41},
            {0, 1, 0, 0.5f, 4, 31, 39}}; // the first fire ball leaves at once
}

std::vector<Shot> Ship10(int L) {
    float table = L == 13 ? 50 : 2.5f * (L + 1);
    // Level 0 gives 2.5 x 2 x 1.1 = 5.5 and super mode 50 x 2 x 1.2 x 1.1 = 132.
    float d = table * 2 * (L == 13 ? W : 1) * 1.1f;
    int a = L <= 2 ? 0 : L <= 4 ? 1 : L <= 6 ? 2 : L <= 8 ? 3 : 4;
    return {{0, 1, 0, d, 40, 50, a + 50}};
}

// Ships are numbered from 1 here, while the game's typeBull counts from 0. The empty list for ship
// 5 is a real expectation: the test then demands that no bullet appears.
std::vector<Shot> Expected(int ship, int L, int levelBull) {
    switch (ship) {
    case 1: return Ship1(L);
    case 2: return Ship2(L);
    case 3: return Ship3(L);
    case 4: return Ship4(L);
    case 5: return {}; // the laser draws, no bullets
    case 6: return Ship6(L);
    case 7: return Ship7(L, levelBull);
    case 8: return Ship8(L);
    case 9: return Ship9(L);
    default: return Ship10(L);
    }
}

// The tolerance is relative for large values and absolute below 1, so 132 may be off by 0.132 and
// 0.5 by 0.001. The expected value belongs in b, since it sets the scale.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::abs(b)); }

Shot Seen(BulletController* b) {
    Vec3 p = b->transform()->position();
    return {p.x, p.y, b->transform()->rotation(), b->dmg, b->speed, b->typeBull, b->ImageIndex()};
}

// A ranged shot passes with any angle inside its limits that is also a whole number; other shots
// must match the tabled angle. A negative wanted image switches the image check off.
bool Matches(const Shot& seen, const Shot& want) {
    bool angle = want.ranged
                     ? seen.angle >= want.angle - 1e-4f && seen.angle <= want.angleMax + 1e-4f &&
                           Near(seen.angle, std::round(seen.angle))
                     : Near(seen.angle, want.angle);
    return Near(seen.x, want.x) && Near(seen.y, want.y) && angle && Near(seen.damage, want.damage) &&
           Near(seen.speed, want.speed) && seen.type == want.type && (want.img < 0 || seen.img == want.img);
}

// For a ranged expectation the printed angle is only the lower limit.
std::string Show(const Shot& s) {
    std::ostringstream o;
    o << "(" << s.x << ", " << s.y << ") angle " << s.angle << " dmg " << s.damage << " speed " << s.speed
      << " type " << s.type << " img " << s.img;
    return o.str();
}

} // namespace

// The ship counts from 1; levels 0 to 12 are ordinary power levels and 13 stands for super mode.
struct PatternCase {
    int ship;
    int level;
};

class FirePatternTest : public ShipTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(FirePatternTest, OneShotMakesTheTabledBullets) {
    const auto [ship, level] = GetParam();
    PlayerController* ctrl = MakeShip();
    Frames(1);
    bool superMode = level == 13;
    // Super mode is a flag on top of power level 12, not a thirteenth level in the game's state.
    int levelBull = superMode ? 12 : level;
    PlayerController::typeBull = ship - 1;
    PlayerController::levelBull = levelBull;
    PlayerController::super = superMode;
    ctrl->dmgSuperWing = W;
    ctrl->Fire(superMode);
    // Each bullet as it is when it appears (ship 7's main bullets leave within 0.1 s).
    std::vector<BulletController*> known;
    std::vector<Shot> seen;
    // Bullets are recognised by address and recorded only at first sight, so movement in later
    // frames does not alter the snapshot.
    auto record = [&] {
        for (BulletController* b : LiveBullets())
            if (std::find(known.begin(), known.end(), b) == known.end()) {
                known.push_back(b);
                seen.push_back(Seen(b));
            }
    };
    record();
    if (ship == 7)
        for (int f = 0; f < 9; ++f) {
            // Checking after every single frame catches each delayed bullet close to where it
            // started.
            Frames(1);
            record();
        }

    std::vector<Shot> want = Expected(ship, level, levelBull);
    // Equal counts, together with the used flags below, make the pairing one to one: a surplus
    // bullet fails here and a wrong one fails in the loop.
    ASSERT_EQ(seen.size(), want.size()) << "ship " << ship << " level " << level;
    // Pair each expected bullet with one seen bullet.
    std::vector<bool> used(seen.size(), false);
    for (const Shot& w : want) {
        bool found = false;
        // A seen bullet can be claimed once, so ship 7's nine identical main expectations in super
        // mode need nine separate bullets.
        for (size_t i = 0; i < seen.size() && !found; ++i)
            if (!used[i] && Matches(seen[i], w)) used[i] = found = true;
        EXPECT_TRUE(found) << "ship " << ship << " level " << level << ": no bullet " << Show(w);
    }
    // After a failed match, lists what was really fired, to be read beside the missing
    // expectations.
    if (::testing::Test::HasFailure())
        for (const Shot& s : seen) ADD_FAILURE() << "seen " << Show(s);
}

// Ten ships with fourteen levels each give 140 cases.
std::vector<PatternCase> AllCases() {
    std::vector<PatternCase> out;
    for (int ship = 1; ship <= 10; ++ship)
        for (int level = 0; level <= 13; ++level) out.push_back({ship, level});
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllShips, FirePatternTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<PatternCase>& i) {
                             // Test names must be unique and hold only letters, digits and
                             // underscores; this gives names such as Ship3Level12.
                             return "Ship" + std::to_string(i.param.ship) + "Level" + std::to_string(i.param.level);
                         });

// --- Fire interval -----------------------------------------------------------------------------

TEST_F(ShipTest, FireIntervalByShipAndLevel) {
    for (int L = 0; L <= 12; ++L) {
        // The index is typeBull, one less than the ship number. Ship 3 stays at 0.115 up to level
        // 4, then drops from 0.1125 at level 5 to 0.06 at level 12.
        float normal[10] = {0.108f, 0.115f, L < 5 ? 0.115f : 0.12f - 0.0075f * (L - 4), 0.08f, 0.115f,
                            0.15f - 0.005f * L, 0.08f, 0.08f, 0.07f, 0.45f - 0.015f * L};
        // None of these depends on L, so the outer loop also checks that super mode ignores the
        // power level.
        float superMode[10] = {0.108f, 0.12f, 0.05f, 0.12f, 0.12f, 0.07f, 0.08f, 0.08f, 0.07f, 0.225f};
        for (int t = 0; t < 10; ++t) {
            EXPECT_NEAR(PlayerController::FireInterval(t, L, false), normal[t], 1e-6) << "ship " << t + 1 << " L " << L;
            EXPECT_NEAR(PlayerController::FireInterval(t, L, true), superMode[t], 1e-6) << "ship " << t + 1;
        }
    }
}

TEST_F(ShipTest, TheShipFiresAtItsIntervalWhileInPlay) {
    MakeShip({0, -4, 0}, true);
    // Six frames make 0.1 s, which is too short, and the seventh reaches 0.117 s. The expected 60
    // / 7 = 8 shots also imply that the excess is dropped after a shot; carrying it over would
    // give 9.
    Frames(60);
    // 0.108 s is reached on every 7th frame.
    EXPECT_EQ(Pool::Get().SpawnedCount("BullPlayer"), 60 / 7);
}

TEST_F(ShipTest, AFrozenGunFiresNothing) {
    PlayerController* ctrl = MakeShip({0, -4, 0}, true);
    ctrl->isFrozen = true;
    // Long enough for four shots at the interval above if the gun were not frozen.
    Frames(30);
    EXPECT_EQ(Pool::Get().SpawnedCount("BullPlayer"), 0);
}

TEST_F(ShipTest, Ship10HoldsFireWhileNotAllowed) {
    PlayerController* ctrl = MakeShip();
    Ship10Controller* ship10 = GiveShip10(ctrl->GetComponent<Player>());
    PlayerController::typeBull = 9;
    ship10->isAllowAttack = false;
    // The same call is made twice with only the permission changed, so the flag alone explains the
    // difference.
    ctrl->Fire(false);
    EXPECT_TRUE(LiveBullets().empty());
    ship10->isAllowAttack = true;
    ctrl->Fire(false);
    EXPECT_EQ(LiveBullets().size(), 1u);
}

// --- Side weapons and bonuses ------------------------------------------------------------------

TEST_F(ShipTest, Ship9RocketsAndScatterKeepTheirOwnIntervals) {
    PlayerController* ctrl = MakeShip();
    PlayerController::typeBull = 8;
    auto count = [](const char* tmpl) { return Pool::Get().SpawnedCount(tmpl); };
    ctrl->secSubAimBulet9 = 4.0f; // not above 4.0 s yet at level 0
    // The limit for the scatter is strict as well: exactly 5.0 s does not fire it yet.
    ctrl->secSubBulet9 = 5.0f;
    ctrl->Fire(false);
    EXPECT_EQ(count("Rocket"), 0);
    // Taken after the first shot, so its main bullet and the fire ball it released are not counted
    // below.
    int before = count("BullPlayer");
    ctrl->secSubAimBulet9 = 4.01f;
    ctrl->secSubBulet9 = 5.01f;
    ctrl->Fire(false);
    EXPECT_EQ(count("Rocket"), 4);
    // main bullet + 4 scatter bullets (the fire shield already runs)
    EXPECT_EQ(count("BullPlayer") - before, 1 + 4);
    // Both timers start again from zero once their weapon has fired.
    EXPECT_EQ(ctrl->secSubAimBulet9, 0);
    EXPECT_EQ(ctrl->secSubBulet9, 0);
    int scatter = 0;
    for (BulletController* b : LiveBullets())
        if (b->ImageIndex() == 40) {
            ++scatter;
            float a = b->transform()->rotation();
            EXPECT_GE(a, -45);
            EXPECT_LE(a, 44);
            EXPECT_GE(b->speed, 15);
            EXPECT_LE(b->speed, 19);
        }
    EXPECT_EQ(scatter, 4);
    // Super mode: rockets by the power level (1.0 s at 13 is not used), scatter at 3.6 s and 12 bullets.
    PlayerController::super = true;
    // Below the ordinary 5 s limit but above the one for super mode, so the 12 scatter bullets
    // show that the shorter limit is in force.
    ctrl->secSubBulet9 = 3.61f;
    before = count("BullPlayer");
    ctrl->Fire(true);
    EXPECT_EQ(count("BullPlayer") - before, 1 + 12);
}

TEST_F(ShipTest, Ship8SidePairCoolsDown) {
    PlayerController* ctrl = MakeShip();
    PlayerController::typeBull = 7;
    PlayerController::levelBull = 4;
    ctrl->Fire(false);
    EXPECT_TRUE(ctrl->checkFire);
    // Level 4 has 3 main bullets, so this is 5 with the side pair. checkFire is set while the pair
    // cools down, and the second shot adds only the 3.
    size_t first = LiveBullets().size();
    ctrl->Fire(false);
    EXPECT_EQ(LiveBullets().size(), first + 3); // main bullets only
    // The cooldown shrinks by 0.05 s per level, to 0.6 s at level 4; the extra 0.02 s covers a
    // little more than one frame.
    Seconds(0.8 - 0.05 * 4 + 0.02);
    EXPECT_FALSE(ctrl->checkFire);
    // The shield went up with the first shot.
    EXPECT_TRUE(Player::Instance()->safeLife);
    EXPECT_TRUE(Player::Instance()->checkActive);
}

TEST_F(ShipTest, UpgradeAndSkinBonusesApplyPerShip) {
    PlayerController* ctrl = MakeShip();
    Prefs::SetInt("PowerUpShip1", 2);
    ItemManager::indexSkinSpaceship1 = 2;
    // The checks read the last element of LiveBullets, so they rely on the newest bullet being at
    // the end of that list.
    ctrl->FireRed(Vec3{0, 0, 0}, 0, 1, 14);
    // d (1 + 0.09 x 2) + 0.5 d
    BulletController* b = LiveBullets().back();
    EXPECT_NEAR(b->dmg, 1.18f + 0.5f, 1e-5);
    EXPECT_EQ(b->ImageIndex(), 25);
    // Ship 4's side shots take 1 + Own/10 as their whole damage.
    Prefs::SetInt("SpaceShip4", 1);
    // An ownership of 1 still gives a damage of 1, which agrees with Own/10 in whole numbers,
    // where 1/10 is 0.
    ctrl->FireAim(Vec3{0, 0, 0}, 15, nullptr);
    EXPECT_NEAR(LiveBullets().back()->dmg, 1, 1e-6);
    // Ship 9's scatter reads ship 1's upgrade level.
    ctrl->FireBull9Rotate(Vec3{0, 0, 0}, 0, 1, 15);
    // Ship 1's skin 2 is still set at this point, yet the result has only the upgrade factor and
    // not the extra 0.5.
    EXPECT_NEAR(LiveBullets().back()->dmg, 1.18f, 1e-5);
    // Ship 6's operation: 0.085 per ownership and x 1.3 with skin 1.
    Prefs::SetInt("SpaceShip6", 1);
    ItemManager::indexSkinSpaceship6 = 1;
    ctrl->FireBull6(Vec3{0, 0, 0}, 2, 10, 65, 7, 0);
    EXPECT_NEAR(LiveBullets().back()->dmg, 2 * 1.085f * 1.3f, 1e-5);
}

TEST_F(ShipTest, HomingSideShotsTurnTowardTheirTargets) {
    // One enemy on each side at equal distance, so each side shot has a target on its own side.
    MakeEnemy({6, 9, 0});
    MakeEnemy({-6, 9, 0});
    Frames(1);
    PlayerController* ctrl = MakeShip();
    PlayerController::typeBull = 3;
    // The lowest level with side shots, and it has exactly one pair.
    PlayerController::levelBull = 2;
    ctrl->Fire(false);
    int right = 0, left = 0;
    for (BulletController* b : LiveBullets())
        if (b->ImageIndex() == 10) {
            float a = b->transform()->rotation();
            // Started at -15 (right) or +15 (left) and turned up to 15 degrees toward the enemy.
            if (b->transform()->position().x > 0) {
                ++right;
                // The comparison is strict: a shot left at its starting angle would fail, so some
                // turn outward must have happened.
                EXPECT_LT(a, -15);
            } else {
                ++left;
                EXPECT_GT(a, 15);
            }
            EXPECT_TRUE(b->Homing());
        }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 1);
}

// --- Power level -------------------------------------------------------------------------------

TEST_F(ShipTest, PowerLevelFollowsTheCapOfTheShipInUse) {
    PlayerController* ctrl = MakeShip();
    Prefs::SetInt("LimitPower1", 3); // ship 1 caps at 12
    PlayerController::typeBull = 0;
    ctrl->levelBulletSave = 11;
    PlayerController::levelBull = 11;
    // The cap limits only the level in use. levelBulletSave keeps 11, which is why going back to
    // ship 1 restores it.
    ctrl->UpdateLevelBull(1); // ship 2 caps at 9
    EXPECT_EQ(PlayerController::levelBull, 9);
    EXPECT_EQ(ctrl->levelBulletSave, 11);
    ctrl->UpdateLevelBull(0);
    EXPECT_EQ(PlayerController::levelBull, 11);

    ctrl->UpdateLevelBull(1);
    ctrl->LevelBullUp(1); // at (above) the cap: the level stays at the cap
    EXPECT_EQ(PlayerController::levelBull, 9);
    EXPECT_EQ(ctrl->levelBulletSave, 11);

    // The final 5 is 3 + 2, so the argument acts as the new level and not as an amount to subtract
    // from 9. From here the saved level follows, and the old 11 is gone.
    ctrl->DownBull(3);
    ctrl->LevelBullUp(2);
    EXPECT_EQ(PlayerController::levelBull, 5);
    EXPECT_EQ(ctrl->levelBulletSave, 5);
}

TEST_F(ShipTest, ChangingWeaponClearsTheDropTurnOfTheOldShip) {
    PlayerController* ctrl = MakeShip();
    GAMESTATE::turnDropSpaceShip[0] = 3;
    // Must be set before the change, because the counter to clear is picked by the ship being
    // left.
    PlayerController::typeBull = 0;
    ctrl->UpdateLevelBull(4);
    EXPECT_EQ(GAMESTATE::turnDropSpaceShip[0], 0);
    EXPECT_EQ(PlayerController::typeBull, 4);
}

TEST_F(ShipTest, LevelsOutsideTheTablesFireNothing) {
    PlayerController* ctrl = MakeShip();
    // Type 4 is left out because the laser makes no bullets at any level, and types 8 and 9
    // because they clamp the level instead.
    for (int t : {0, 1, 2, 3, 5, 6, 7}) {
        PlayerController::typeBull = t;
        PlayerController::levelBull = 14;
        ctrl->Fire(false);
        PlayerController::levelBull = -1;
        ctrl->Fire(false);
    }
    // Gives delayed bullets, such as ship 7's main ones, time to appear before the list is
    // checked.
    Frames(10);
    EXPECT_TRUE(LiveBullets().empty());
    // Ships 9 and 10 read their tables at the nearest level instead of past the end.
    PlayerController::typeBull = 9;
    PlayerController::levelBull = 20;
    ctrl->Fire(false);
    EXPECT_EQ(LiveBullets().size(), 1u);
}

TEST_F(ShipTest, Ship7SideShotsOnlyWhileTheirWindowIsOpen) {
    PlayerController* ctrl = MakeShip();
    Frames(1);
    PlayerController::typeBull = 6;
    PlayerController::levelBull = 4;
    // A value above zero means that the side window is closed. Level 4 then yields just its 4 main
    // bullets, and the wait lets all of them leave.
    ctrl->secCD = 0.01f;
    ctrl->Fire(false);
    Seconds(0.15);
    EXPECT_EQ(Pool::Get().SpawnedCount("BullPlayerNew2"), 0);
    EXPECT_EQ(Pool::Get().SpawnedCount("BullPlayer"), 4);
    // The window opens for 0.07 s each time (14 - L) x 0.15 s have passed.
    GameManager::state = GameManager::State::Playing;
    ctrl->isFrozen = true; // keep the ship from firing on its own
    ctrl->secCD = 0;
    // At level 4 the window opens after 1.5 s; the extra 0.02 s lands inside the 0.07 s for which
    // it stays open.
    Seconds((14 - 4) * 0.15 + 0.02);
    EXPECT_LE(ctrl->secCD, 0);
    ItemManager::indexSkinSpaceship7 = 2;
    ctrl->Fire(false);
    EXPECT_EQ(Pool::Get().SpawnedCount("BullPlayerNew2"), 0); // skin 2 fires its two skill bullets instead
}
