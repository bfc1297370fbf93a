#pragma once
// The fire patterns of the ten ships by power level 0..13 (13 is super mode): where each bullet
// of one shot leaves, its angle and damage, and the shot's speed. `superWing` marks damages that
// the super-wing factor multiplies.
#include <array>
#include <vector>

struct PatternBullet {
    float dx = 0, dy = 0, angle = 0, damage = 0;
    bool superWing = false;
};

// Ships 1, 2, 3 and 8: one list of bullets per level.
struct BulletRow {
    std::vector<PatternBullet> bullets;
    float speed = 0;
};

// Ship 4: the main bullet's image type and damage, then homing side pairs (dx, angle).
struct Ship4Row {
    int type = 0;
    float damage = 0;
    bool superWing = false;
    std::vector<std::array<float, 2>> sides;
};

// Ship 6: two side bullets and one centre bullet.
struct Ship6Row {
    float sideDamage = 0, sideSpeed = 0, centreDamage = 0, centreSpeed = 0;
    bool superWing = false;
};

// Ship 7: main bullet count and damage, side shot damage.
struct Ship7Row {
    int count = 0;
    float mainDamage = 0, sideDamage = 0;
    bool superWing = false;
};

struct ShipPatterns {
    static constexpr int LEVELS = 14;
    static const std::array<BulletRow, LEVELS>& Ship1();
    static const std::array<BulletRow, LEVELS>& Ship2();
    static const std::array<BulletRow, LEVELS>& Ship3();
    static const std::array<Ship4Row, LEVELS>& Ship4();
    static const std::array<Ship6Row, LEVELS>& Ship6();
    static const std::array<Ship7Row, LEVELS>& Ship7();
    static const std::array<BulletRow, LEVELS>& Ship8();
    // Ship 6's images by level (plain skin and skin 1).
    static int Ship6SideImage(int level, bool skin1);
    static int Ship6CentreImage(int level, bool skin1);
    // Ship 10's image group by level.
    static int Ship10Group(int level);
};
