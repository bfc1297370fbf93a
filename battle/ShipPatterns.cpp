/*
 * Holds the fixed shot tables per ship, one row per level, and picks image and group numbers from
 * a level. Each table is a function-local static, built on the first call and then returned by
 * const reference, so callers share one copy and must not expect to change it. Rows are indexed
 * from 0 to 13, and the last row of each table is the super form, marked by a flag. The small
 * helpers build bullets and lists, so many rows are derived from earlier rows or from shared
 * lists.
 */
#include "battle/ShipPatterns.h"

namespace {

using List = std::vector<PatternBullet>;

// A bullet straight from the muzzle at an angle.
PatternBullet A(float angle, float damage) { return {0, 0, angle, damage, false}; }

// +a then -a for each angle; 0 gives one bullet.
List Fan(std::initializer_list<float> angles, float damage) {
    // Fan({2.5, 5, 0}, 1) gives 2.5, -2.5, 5, -5 and 0: five bullets, in that order.
    List out;
    for (float a : angles) {
        out.push_back(A(a, damage));
        if (a != 0) out.push_back(A(-a, damage));
    }
    return out;
}

List Join(List a, const List& b) {
    // The first list is taken by value, so a table row passed in is extended only as a copy.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Ship 2 entries are (dx, dy, angle); its bullets all take the row's damage unless given.
PatternBullet G(float dx, float angle, float dy = 1) { return {dx, dy, angle, 1.452f, false}; }

} // namespace

const std::array<BulletRow, ShipPatterns::LEVELS>& ShipPatterns::Ship1() {
    static const std::array<BulletRow, LEVELS> rows = [] {
        std::array<BulletRow, LEVELS> r;
        r[0] = {{A(0, 1)}, 14};
        r[1] = {{{0.08f, 0, 0, 1}, {-0.08f, 0, 0, 1}}, 14};
        r[2] = {{{0, 0.1f, 0, 1}, {-0.16f, 0, 0, 1}, {0.16f, 0, 0, 1}}, 14};
        // From here to r[12] each row has one bullet more than the row before: lists without a 0
        // give even counts, those with a 0 odd ones.
        r[3] = {Fan({2, 5}, 1), 14};
        r[4] = {Fan({2.5f, 5, 0}, 1), 14};
        r[5] = {Fan({2, 4, 6}, 1), 14};
        r[6] = {Fan({2.5f, 5, 0, 7.5f}, 1), 14};
        r[7] = {Fan({2, 4, 6, 8}, 1), 14};
        r[8] = {Fan({2.5f, 5, 0, 7.5f, 10}, 1), 14};
        r[9] = {Fan({2, 4, 6, 8, 10}, 1), 14};
        r[10] = {Fan({2.5f, 5, 0, 7.5f, 10, 12.5f}, 1), 14};
        r[11] = {Fan({1.5f, 3.5f, 5.5f, 7.5f, 9.5f, 11.5f}, 1), 14};
        // Reads r[11], so that row must be filled first. The centre bullet goes in front, making
        // 13.
        r[12] = {Join({A(0, 1)}, r[11].bullets), 14};
        // The same angles as r[10], so 11 bullets, two fewer than r[12]; doubled damage lifts the
        // row's total from 13 to 22.
        r[13] = {Fan({2.5f, 5, 0, 7.5f, 10, 12.5f}, 2), 16};
        for (auto& b : r[13].bullets) b.superWing = true;
        return r;
    }();
    return rows;
}

const std::array<BulletRow, ShipPatterns::LEVELS>& ShipPatterns::Ship2() {
    static const std::array<BulletRow, LEVELS> rows = [] {
        std::array<BulletRow, LEVELS> r;
        // Written out in full because G fixes the damage at 1.452 and this bullet uses 1.2.
        r[0] = {{{0, 1, 0, 1.2f}}, 14};
        r[1] = {{G(0.25f, 0), G(-0.25f, 0)}, 14};
        r[2] = {{G(-0.25f, 0), G(0, 0), G(0.25f, 0)}, 14};
        // G takes the angle before dy, unlike the field order of PatternBullet. The pairs are
        // mirrored, with the angle's sign opposite to that of dx.
        r[3] = {{G(-0.25f, 7.5f), G(0.075f, -2.5f), G(-0.075f, 2.5f), G(0.25f, -7.5f)}, 14};
        r[4] = {{G(-0.25f, 5), G(-0.25f, 10), G(0, 0), G(0.25f, -10), G(0.25f, -5)}, 14};
        r[5] = {{G(-0.25f, 6.5f), G(-0.25f, 10), G(0.075f, -2.5f), G(-0.075f, 2.5f), G(0.25f, -10), G(0.25f, -6.5f)}, 14};
        // The third argument, 0.9, sets the outer bullets slightly behind the default dy of 1.
        r[6] = {{G(-0.25f, 6.5f), G(-0.25f, 10), G(-0.65f, 10, 0.9f), G(0, 0), G(0.25f, -10), G(0.25f, -6.5f),
                 G(0.65f, -10, 0.9f)},
                14};
        r[7] = {{G(-0.25f, 6.5f), G(-0.25f, 10), G(-0.65f, 10, 0.9f), G(0.075f, -2.5f), G(-0.075f, 2.5f),
                 G(0.25f, -10), G(0.25f, -6.5f), G(0.65f, -10, 0.9f)},
                14};
        r[8] = {{G(-0.65f, 15, 0.9f), G(-0.65f, 10, 0.9f), G(-0.25f, 10), G(-0.25f, 5), G(0, 0), G(0.25f, -5),
                 G(0.25f, -10), G(0.65f, -10, 0.9f), G(0.65f, -15, 0.9f)},
                14};
        r[9] = {{G(-0.65f, 15, 0.9f), G(-0.65f, 10, 0.9f), G(-0.25f, 10), G(-0.25f, 5), G(0.075f, -2.5f),
                 G(-0.075f, 2.5f), G(0.25f, -5), G(0.25f, -10), G(0.65f, -10, 0.9f), G(0.65f, -15, 0.9f)},
                14};
        // Rows 10 to 12 build on rows already filled, so a change to r[9] carries through to all
        // three.
        r[10] = {Join(r[9].bullets, {G(-0.075f, 0)}), 14};
        r[11] = {Join(r[10].bullets, {G(0.075f, 0)}), 14};
        // Starts from r[10], not r[11]: the extra bullet at +0.075 gives way to an outer pair, for
        // 13 bullets.
        r[12] = {Join(r[10].bullets, {G(-0.85f, 15, 0.6f), G(0.85f, -15, 0.6f)}), 14};
        auto w = [](float dx, float dy, float angle, float dmg) { return PatternBullet{dx, dy, angle, dmg, true}; };
        // Has the positions and angles of r[12] plus a pair at 20 and -20 degrees, 15 bullets in
        // all. Damage is set per bullet and is not mirrored: 1.452 at (-0.65, angle 10) but 2.64
        // at (0.65, angle -10), so changing one side leaves the other as it is.
        r[13] = {{w(-0.85f, 0.6f, 15, 1.452f), w(-0.85f, 0.6f, 20, 1.452f), w(-0.65f, 0.9f, 15, 1.452f),
                  w(-0.65f, 0.9f, 10, 1.452f), w(-0.25f, 1, 10, 2.52f), w(-0.25f, 1, 5, 2.52f),
                  w(0.075f, 1, -2.5f, 2.64f), w(-0.075f, 1, 0, 2.64f), w(-0.075f, 1, 2.5f, 2.64f),
                  w(0.25f, 1, -5, 2.64f), w(0.25f, 1, -10, 2.64f), w(0.65f, 0.9f, -10, 2.64f),
                  w(0.65f, 0.9f, -15, 1.452f), w(0.85f, 0.6f, -15, 1.452f), w(0.85f, 0.6f, -20, 1.452f)},
                 14};
        return r;
    }();
    return rows;
}

const std::array<BulletRow, ShipPatterns::LEVELS>& ShipPatterns::Ship3() {
    static const std::array<BulletRow, LEVELS> rows = [] {
        // All of ship 3's bullets have angle 0; rows differ in offsets, damage and the row's
        // second value.
        auto Y = [](float dx, float dy, float dmg = 1.15f) { return PatternBullet{dx, dy, 0, dmg, false}; };
        std::array<BulletRow, LEVELS> r;
        r[0] = {{Y(0, 0.7f)}, 14};
        r[1] = {{Y(0.1f, 0.7f), Y(-0.1f, 0.7f)}, 14};
        r[2] = {{Y(0, 0.7f), Y(0.28f, 0.6f), Y(-0.28f, 0.6f)}, 14};
        r[3] = {{Y(0.08f, 0.7f), Y(-0.08f, 0.7f), Y(0.28f, 0.6f), Y(-0.28f, 0.6f)}, 14};
        r[4] = {{Y(0, 0.73f), Y(0.15f, 0.7f), Y(-0.15f, 0.7f), Y(0.28f, 0.6f), Y(-0.28f, 0.6f)}, 14};
        r[5] = {{Y(0.15f, 0.8f), Y(-0.15f, 0.8f), Y(0.32f, 0.75f), Y(-0.32f, 0.75f), Y(0.47f, 0.7f), Y(-0.47f, 0.7f)}, 14};
        // Despite the names, both lists hold seven bullets; seven is a copy whose centre bullet
        // does 2.3 instead of 1.15. Later rows change damage by index, so reordering this list
        // would move those changes to other bullets.
        List six = {Y(0, 0.85f),      Y(0.15f, 0.8f),  Y(-0.15f, 0.8f), Y(0.32f, 0.75f),
                    Y(-0.32f, 0.75f), Y(0.47f, 0.7f), Y(-0.47f, 0.7f)};
        List seven = six;
        seven[0].damage = 2.3f;
        r[6] = {six, 14};
        // Rows copy the list, so the changes made to r[11] don't reach r[12], which starts from
        // seven again.
        r[7] = {seven, 14};
        r[8] = {seven, 16};
        r[9] = {six, 18};
        r[10] = {seven, 20};
        r[11] = {seven, 22};
        r[11].bullets[1].damage = 2.3f; // (+0.15, 0.8)
        r[12] = {seven, 23};
        r[12].bullets[6].damage = 1.75f; // (-0.47, 0.7)
        // Starts from the even list: four bullets at 2.3 and three at 1.15 total 12.65, against
        // 9.2 for seven.
        List super = six;
        for (int i : {0, 1, 2, 3}) super[i].damage = 2.3f; // centre, +-0.15, +0.32
        for (auto& b : super) b.superWing = true;
        r[13] = {super, 28};
        return r;
    }();
    return rows;
}

const std::array<Ship4Row, ShipPatterns::LEVELS>& ShipPatterns::Ship4() {
    static const std::array<Ship4Row, LEVELS> rows = [] {
        using S = std::vector<std::array<float, 2>>;
        // Rows share these lists by name, so editing one changes every row that uses it. From
        // three on, the first pair is 0.6 rather than 0.5, so the longer lists don't simply extend
        // the shorter ones.
        const S one = {{0.5f, 15}};
        const S two = {{0.5f, 15}, {0.7f, 30}};
        const S three = {{0.6f, 15}, {0.7f, 30}, {0.5f, 5}};
        const S four = {{0.6f, 15}, {0.7f, 30}, {0.5f, 5}, {0.8f, 45}};
        const S five = {{0.6f, 15}, {0.7f, 30}, {0.5f, 5}, {0.8f, 45}, {0.8f, 60}};
        // The leading numbers alternate instead of rising steadily: row 8 has 9 and 5 with two
        // pairs, row 9 drops to 8 and 4 but carries three. The outer braces are for std::array,
        // the inner ones for the array inside it.
        return std::array<Ship4Row, LEVELS>{{
            {6, 1, false, {}},     {7, 2, false, {}},     {6, 1, false, one},    {7, 2, false, one},
            {8, 3, false, one},    {9, 4, false, one},    {8, 3, false, two},    {9, 4, false, two},
            {9, 5, false, two},    {8, 4, false, three},  {9, 5, false, three},  {8, 4, false, four},
            {9, 5, false, four},   {9, 11, true, five},
        }};
    }();
    return rows;
}

const std::array<Ship6Row, ShipPatterns::LEVELS>& ShipPatterns::Ship6() {
    // No column ever falls from one row to the next. Only the last row gives the fifth value; the
    // others leave it at its default.
    static const std::array<Ship6Row, LEVELS> rows = {{
        {0.55f, 10, 1.1f, 20},  {1.1f, 10, 2.2f, 20},  {1.65f, 10, 3.3f, 20},  {2.2f, 15, 4.4f, 25},
        {2.75f, 15, 5.5f, 25},  {2.75f, 15, 6.6f, 25}, {2.75f, 20, 7.7f, 25},  {2.75f, 20, 8.25f, 25},
        {2.75f, 20, 8.8f, 25},  {3.3f, 25, 8.8f, 30},  {3.3f, 25, 9.35f, 30},  {3.85f, 25, 9.35f, 30},
        {3.85f, 30, 9.9f, 30},  {4.4f, 40, 13.2f, 40, true},
    }};
    return rows;
}

const std::array<Ship7Row, ShipPatterns::LEVELS>& ShipPatterns::Ship7() {
    // The second number may dip where the first rises, yet their product still grows: 5 and 2.5
    // make 12.5, the next row's 6 and 2.3 make 13.8.
    static const std::array<Ship7Row, LEVELS> rows = {{
        {1, 1.6f, 1}, {2, 1.6f, 2}, {3, 1.5f, 3}, {4, 1.5f, 4}, {4, 2.25f, 5}, {5, 2.2f, 6}, {5, 2.5f, 6},
        {6, 2.3f, 6}, {6, 2.7f, 6}, {7, 2.6f, 6}, {7, 2.6f, 6}, {7, 2.8f, 7}, {7, 3.0f, 8}, {9, 3, 8, true},
    }};
    return rows;
}

const std::array<BulletRow, ShipPatterns::LEVELS>& ShipPatterns::Ship8() {
    static const std::array<BulletRow, LEVELS> rows = [] {
        // The bullets fly at angle 0 and form a wedge, each step 0.1 further out and 0.15 further
        // back. Odd counts start from a centre bullet, even counts from a pair at 0.05 either
        // side.
        auto E = [](float dx, float dy, float dmg) { return PatternBullet{dx, dy, 0, dmg, false}; };
        std::array<BulletRow, LEVELS> r;
        r[0] = {{E(0, 0, 1.9f)}, 20};
        r[1] = {{E(0.05f, 0, 1.9f), E(-0.05f, 0, 1.9f)}, 25};
        // The two sides can differ in damage, so the row's total is what to compare: 5 here, then
        // 7.5, 10, 12, 14, 16 and 18 up to r[8].
        r[2] = {{E(0, 0, 1.5f), E(0.1f, -0.15f, 1.5f), E(-0.1f, -0.15f, 2)}, 25};
        r[3] = {{E(0, 0, 2.5f), E(0.1f, -0.15f, 2.5f), E(-0.1f, -0.15f, 2.5f)}, 30};
        r[4] = {{E(0, 0, 3), E(0.1f, -0.15f, 4), E(-0.1f, -0.15f, 3)}, 30};
        r[5] = {{E(0.05f, 0, 3), E(-0.05f, 0, 3), E(0.15f, -0.15f, 3), E(-0.15f, -0.15f, 3)}, 35};
        r[6] = {{E(0.05f, 0, 3.5f), E(-0.05f, 0, 3.5f), E(0.15f, -0.15f, 3.5f), E(-0.15f, -0.15f, 3.5f)}, 35};
        r[7] = {{E(0.05f, 0, 4), E(-0.05f, 0, 4), E(0.15f, -0.15f, 4), E(-0.15f, -0.15f, 4)}, 35};
        r[8] = {{E(0, 0, 4), E(0.1f, -0.15f, 4), E(-0.1f, -0.15f, 4), E(0.2f, -0.3f, 4), E(-0.2f, -0.3f, 2)}, 40};
        r[9] = {{E(0, 0, 3.5f), E(0.1f, -0.15f, 4), E(-0.1f, -0.15f, 4), E(0.2f, -0.3f, 4), E(-0.2f, -0.3f, 4)}, 40};
        r[10] = {{E(0.05f, 0, 3), E(-0.05f, 0, 3), E(0.15f, -0.15f, 3), E(-0.15f, -0.15f, 3), E(0.25f, -0.3f, 3.4f),
                  E(-0.25f, -0.3f, 3.4f)},
                 45};
        r[11] = {{E(0.05f, 0, 3), E(-0.05f, 0, 3), E(0.15f, -0.15f, 3), E(-0.15f, -0.15f, 3), E(0.25f, -0.3f, 3),
                  E(-0.25f, -0.3f, 4)},
                 45};
        r[12] = {{E(0.05f, 0, 3.5f), E(-0.05f, 0, 3.5f), E(0.15f, -0.15f, 3.5f), E(-0.15f, -0.15f, 3.5f),
                  E(0.25f, -0.3f, 4), E(-0.25f, -0.3f, 4)},
                 45};
        // Seven bullets with a total damage of 31, against 22 in the row before.
        r[13] = {{E(0, 0, 4), E(0.1f, -0.15f, 4), E(-0.1f, -0.15f, 4), E(0.2f, -0.3f, 4), E(-0.2f, -0.3f, 5),
                  E(0.3f, -0.45f, 5), E(-0.3f, -0.45f, 5)},
                 60};
        for (auto& b : r[13].bullets) b.superWing = true;
        return r;
    }();
    return rows;
}

int ShipPatterns::Ship6SideImage(int level, bool skin1) {
    // Gives 16 to 18, or 65 to 67 with skin1: level 5 is step 1, so 17 or 66. Levels past the last
    // bound stay on the last step.
    int step = level <= 3 ? 0 : level <= 7 ? 1 : 2;
    return (skin1 ? 65 : 16) + step;
}

int ShipPatterns::Ship6CentreImage(int level, bool skin1) {
    // Has four steps with bounds of its own, so the centre can change at a level where the side
    // doesn't: level 3 is step 1 here but step 0 for the side. Results run from 11 to 14, or from
    // 68 to 71 with skin1.
    int step = level <= 2 ? 0 : level <= 5 ? 1 : level <= 8 ? 2 : 3;
    return (skin1 ? 68 : 11) + step;
}

int ShipPatterns::Ship10Group(int level) {
    // Two levels share a group from 3 up to 8. Anything at or below 2, negatives included, gives
    // 0, and everything from 9 up gives 4.
    if (level <= 2) return 0;
    if (level <= 4) return 1;
    if (level <= 6) return 2;
    if (level <= 8) return 3;
    return 4;
}
