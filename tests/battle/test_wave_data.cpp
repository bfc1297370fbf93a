/*
 * Checks how WaveData turns JSON rows into EnemyObject, EnemyFlyObject and StoneObject, and how it
 * finds wave files by name. The row tests start from a valid row, change it and compare the filled
 * struct or the error text. The file tests write small files into a temporary folder and load them
 * through engine::Resources. That class keeps its data directory and cache for the whole process,
 * so the fixture sets the directory and clears the cache before each of those tests.
 */
#include "battle/WaveData.h"

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using engine::Json;

namespace {

// Holds exactly the nine fixed keys and no typeEnemy. The reader picks the optional keys by the
// size of the row, so a key added here would shift each case that counts on nine.
Json EnemyRow() {
    return Json::parse(R"({"Hp": 12, "point": 100, "isDrop": true, "percentDrop": 5, "isFire": true, "isLoop": false,
                          "timeLoop": 2.5, "delayStartFire": 1, "speedBullet": 6})");
}

// A valid path row without the optional flyEndless. totalPaths is 2, which calls for x0, y0, x1
// and y1; the coordinates are picked for the rounding test, and y1 is text to show that quoted
// numbers are read too.
Json PathRow() {
    return Json::parse(R"({"isCuver": true, "loopPath": false, "delayTimeStart": 0.5, "durationMove": 4,
                          "hitToFly": false, "durationHit": 0, "jumpToChar": false, "delayJump": 0,
                          "moveToChar": false, "durationMoveToChar": 0, "newType": false, "totalPaths": 2,
                          "x0": 0.123456, "y0": 0.03125, "x1": 0.09375, "y1": "-1.5"})");
}

} // namespace

// The size of the row decides which optional keys are read, not their presence. Nine keys plus
// typeEnemy and isFrozenAttack make 11, so the frozen flag counts; "thirteen" carries the shield
// pair and the frozen flag, yet only its typeEnemy is taken.
TEST(WaveDataTest, EnemyRowOptionalKeysFollowTheKeyCount) {
    struct Case {
        const char* name;
        Json extra;
        bool shield;
        float shieldDelay;
        bool frozen;
        int type;
    };
    const Case cases[] = {
        // 10 keys: the nine fixed ones and the kind.
        {"ten", {{"typeEnemy", 4}}, false, 0, false, 4},
        // 12 keys: the shield pair, never the frozen flag even when it is one of them.
        {"twelve", {{"typeEnemy", 2}, {"isShield", true}, {"timeDelayShield", 3.5}}, true, 3.5f, false, 2},
        {"twelveWithFrozen", {{"isFrozenAttack", true}, {"isShield", true}, {"timeDelayShield", 1}}, true, 1, false, 0},
        // 11 keys: the frozen flag.
        {"eleven", {{"typeEnemy", 7}, {"isFrozenAttack", "TRUE"}}, false, 0, true, 7},
        // 13 keys: neither.
        {"thirteen", {{"typeEnemy", 1}, {"isShield", true}, {"timeDelayShield", 2}, {"isFrozenAttack", true}}, false, 0, false, 1},
        // 9 keys: no kind, kind 0.
        {"nine", Json::object(), false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json row = EnemyRow();
        // None of the extra names is among the nine fixed ones, so each adds a key and the row
        // ends at nine plus the number of extras.
        for (auto& [k, v] : c.extra.items()) row[k] = v;
        EnemyObject e;
        std::string error;
        ASSERT_TRUE(WaveData::ReadEnemyRow(row, e, error)) << error;
        EXPECT_EQ(e.isShield, c.shield);
        EXPECT_FLOAT_EQ(e.timeDelayShield, c.shieldDelay);
        EXPECT_EQ(e.isFrozenAttack, c.frozen);
        EXPECT_EQ(e.typeEnemy, c.type);
        EXPECT_EQ(e.hp, 12);
        EXPECT_EQ(e.pointForDie, 100);
        EXPECT_TRUE(e.dropBonus);
        EXPECT_EQ(e.percentBonus, 5);
        EXPECT_TRUE(e.isFire);
        EXPECT_FALSE(e.isLoop);
        EXPECT_FLOAT_EQ(e.timeLoop, 2.5f);
        EXPECT_FLOAT_EQ(e.delayStartFire, 1);
    }
}

TEST(WaveDataTest, TwelveKeyRowWithoutShieldKeysIsAFormatError) {
    // Twelve keys promise the shield pair; a row with other extra keys is missing them.
    Json row = EnemyRow();
    row["typeEnemy"] = 1;
    row["isFrozenAttack"] = true;
    // The third extra key, which brings the row to 9 + 3 = 12. Its name is unknown to the reader,
    // but it still counts towards the size.
    row["extra"] = 0;
    EnemyObject e;
    std::string error;
    EXPECT_FALSE(WaveData::ReadEnemyRow(row, e, error));
    // The error has to name the missing key, otherwise a failure for some other reason would pass
    // here.
    EXPECT_NE(error.find("isShield"), std::string::npos);
}

// The range is 2 to 13 with both ends included: 1.5 and -4 become 2, 20 becomes 13, and the text
// "7.25" is converted and kept. A speed out of range is corrected and the row still reads as
// valid.
TEST(WaveDataTest, BulletSpeedIsClamped) {
    const std::pair<Json, float> cases[] = {{1.5, 2}, {20, 13}, {13, 13}, {2, 2}, {"7.25", 7.25f}, {-4, 2}};
    for (const auto& [speed, expected] : cases) {
        SCOPED_TRACE(speed.dump());
        Json row = EnemyRow();
        row["speedBullet"] = speed;
        EnemyObject e;
        std::string error;
        ASSERT_TRUE(WaveData::ReadEnemyRow(row, e, error)) << error;
        EXPECT_FLOAT_EQ(e.speedBullet, expected);
    }
}

// Runs the three parsers on the same value, so each case shows which of them accept it. 4294967296
// is 2 to the power 32: too large for an int, but fine as a float. Likewise 12.0 is a real number
// only, because its text has a decimal point.
TEST(WaveDataTest, ValuesAreReadFromTheirText) {
    struct Case {
        Json value;
        bool intOk;
        int asInt;
        bool realOk;
        float asReal;
        bool boolOk;
        bool asBool;
    };
    const Case cases[] = {
        {12, true, 12, true, 12, false, false},
        {"12", true, 12, true, 12, false, false},
        {" 12 ", true, 12, true, 12, false, false},
        {12.5, false, 0, true, 12.5f, false, false},
        {"12.5", false, 0, true, 12.5f, false, false},
        {"12,5", false, 0, false, 0, false, false}, // a comma is never a decimal separator
        {12.0, false, 0, true, 12, false, false},   // integer fields take integer text only
        {"abc", false, 0, false, 0, false, false},
        {"", false, 0, false, 0, false, false},
        {nullptr, false, 0, false, 0, false, false},
        {true, false, 0, false, 0, true, true},
        {"False", false, 0, false, 0, true, false},
        {"tRuE", false, 0, false, 0, true, true},
        {1, true, 1, true, 1, false, false}, // 1 is not a boolean
        {"1e3", false, 0, true, 1000, false, false},
        {"NaN", false, 0, false, 0, false, false},
        {"1e40", false, 0, false, 0, false, false}, // past a float
        {4294967296LL, false, 0, true, 4294967296.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        auto i = WaveData::ParseInt(&c.value);
        auto r = WaveData::ParseReal(&c.value);
        auto b = WaveData::ParseBool(&c.value);
        ASSERT_EQ(i.has_value(), c.intOk);
        // Agreeing on "no value" also passes the check above, so the optional is read only when it
        // holds something.
        if (i) { EXPECT_EQ(*i, c.asInt); }
        ASSERT_EQ(r.has_value(), c.realOk);
        if (r) { EXPECT_FLOAT_EQ(*r, c.asReal); }
        ASSERT_EQ(b.has_value(), c.boolOk);
        if (b) { EXPECT_EQ(*b, c.asBool); }
    }
    // A null pointer, unlike the JSON null in the table, means there is no value at all; it must
    // give an empty result.
    EXPECT_FALSE(WaveData::ParseInt(nullptr));
}

// 0.03125 and 0.09375 are exact in binary, so at four decimals they are true ties: 312.5 goes down
// to the even 312 and 937.5 goes up to the even 938. Plain rounding half up would give 0.0313 for
// the first. 0.123456 is no tie and becomes 0.1235.
TEST(WaveDataTest, WaypointsRoundToFourDecimalsHalfToEven) {
    EnemyFlyObject f;
    std::string error;
    ASSERT_TRUE(WaveData::ReadPathRow(PathRow(), f, error)) << error;
    ASSERT_EQ(f.paths.size(), 2u);
    EXPECT_FLOAT_EQ(f.paths[0].x, 0.1235f);
    EXPECT_FLOAT_EQ(f.paths[0].y, 0.0312f);
    EXPECT_FLOAT_EQ(f.paths[1].x, 0.0938f);
    EXPECT_FLOAT_EQ(f.paths[1].y, -1.5f);
    EXPECT_FLOAT_EQ(f.paths[1].z, 0);
    EXPECT_TRUE(f.isCuver);
    EXPECT_FLOAT_EQ(f.delayTimeStart, 0.5f);
    EXPECT_FLOAT_EQ(f.durationMove, 4);
    EXPECT_FLOAT_EQ(f.flyEndless, 0); // absent key
}

// Shows which faults reject a path row. An absent flyEndless is fine, but one that is present must
// be a number. A count of 0 is valid and the leftover coordinates do no harm, while a count above
// the waypoints given is an error. Key names are matched with their case, so "hitTofly" does not
// stand in for "hitToFly".
TEST(WaveDataTest, PathRowFaults) {
    struct Case {
        const char* name;
        void (*edit)(Json&);
        bool ok;
    };
    const Case cases[] = {
        {"flyEndless present", [](Json& r) { r["flyEndless"] = 2.5; }, true},
        {"flyEndless bad", [](Json& r) { r["flyEndless"] = "soon"; }, false},
        {"missing waypoint", [](Json& r) { r.erase("y1"); }, false},
        {"count too high", [](Json& r) { r["totalPaths"] = 1000000000; }, false},
        {"count negative", [](Json& r) { r["totalPaths"] = -1; }, false},
        {"no points", [](Json& r) { r["totalPaths"] = 0; }, true},
        {"missing fixed key", [](Json& r) { r.erase("newType"); }, false},
        {"hitTofly spelled as the field", [](Json& r) { r.erase("hitToFly"); r["hitTofly"] = true; }, false},
        {"not an object", [](Json& r) { r = Json::array(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits a fresh row, so no edit carries over into the next one.
        Json row = PathRow();
        c.edit(row);
        EnemyFlyObject f;
        std::string error;
        EXPECT_EQ(WaveData::ReadPathRow(row, f, error), c.ok) << error;
        if (!c.ok) { EXPECT_FALSE(error.empty()); }
    }
}

// The reader adds 3 to the drop chance for each step of size: 10 with type 2 gives 10 + 3 * 2 =
// 16. The row has no "y", so that field stays 0, and hp may be fractional here, unlike an enemy's.
TEST(WaveDataTest, RockRowRaisesTheDropChanceBySize) {
    Json row = Json::parse(R"({"x": -1.25, "percentDrop": 10, "isDrop": "true", "point": 50, "type": 2,
                               "hp": 30.5, "speed": 3, "delayTime": 1.5})");
    StoneObject s;
    std::string error;
    ASSERT_TRUE(WaveData::ReadRockRow(row, s, error)) << error;
    EXPECT_EQ(s.percentDrop, 16);
    EXPECT_EQ(s.type, 2);
    EXPECT_FLOAT_EQ(s.x, -1.25f);
    EXPECT_FLOAT_EQ(s.hp, 30.5f);
    EXPECT_FLOAT_EQ(s.speed, 3);
    EXPECT_FLOAT_EQ(s.delayTime, 1.5f);
    EXPECT_TRUE(s.isDrop);
    EXPECT_EQ(s.point, 50);
    EXPECT_FLOAT_EQ(s.y, 0);

    // A size that is not an integer fails the whole row; it does not fall back to a default.
    row["type"] = "big";
    EXPECT_FALSE(WaveData::ReadRockRow(row, s, error));
}

// Gives each test its own folder, named after the process and the test, so that test processes
// running side by side do not share files.
class WaveDataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("nr_wave_data_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "data/DataEnemy/Paths");
        std::filesystem::create_directories(dir / "data/DataRockWave");
        // The resource directory is the parent of "data", not "data" itself, which is why Write
        // adds that step to its paths.
        engine::Resources::SetDataDir(dir.string());
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        engine::Resources::ClearCache();
        std::filesystem::remove_all(dir);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a loader looks for it. It creates no folders: the target must be one of those made in
    // SetUp.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / "data" / rel) << text; }
    std::filesystem::path dir;
};

TEST_F(WaveDataFileTest, MissingMalformedAndNonArrayFilesReadAsAbsent) {
    Write("DataEnemy/Broken.json", "[{\"Hp\": 1,");
    Write("DataEnemy/Object.json", "{\"Hp\": 1}");
    Write("DataEnemy/Good.txt", "[{\"Hp\": 1}]");
    EXPECT_EQ(WaveData::LoadEnemyRows("Nowhere"), nullptr);
    EXPECT_EQ(WaveData::LoadEnemyRows("Broken"), nullptr);
    EXPECT_EQ(WaveData::LoadEnemyRows("Object"), nullptr);
    EXPECT_EQ(WaveData::LoadEnemyRows("../../etc/passwd"), nullptr);
    const Json* good = WaveData::LoadEnemyRows("Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->size(), 1u);
}

// The second row lacks delayTime and is dropped, and the rows after it move up. Thus rocks[1] is
// the third row of the file, with a drop chance of 15 + 3 * 3 = 24.
TEST_F(WaveDataFileTest, BadRockRowsAreSkipped) {
    Write("DataRockWave/Rocks.json", R"([
        {"x": 0, "percentDrop": 5, "isDrop": false, "point": 1, "type": 1, "hp": 10, "speed": 2, "delayTime": 0},
        {"x": 1, "percentDrop": 5, "isDrop": false, "point": 1, "type": 1, "hp": 10, "speed": 2},
        {"x": 2, "percentDrop": 15, "isDrop": false, "point": 1, "type": 3, "hp": 10, "speed": 2, "delayTime": 3}
    ])");
    auto rocks = WaveData::ReadRocks("Rocks");
    ASSERT_EQ(rocks.size(), 2u);
    EXPECT_FLOAT_EQ(rocks[0].x, 0);
    EXPECT_FLOAT_EQ(rocks[1].x, 2);
    EXPECT_EQ(rocks[1].percentDrop, 24);
    EXPECT_TRUE(WaveData::ReadRocks("NoSuchRocks").empty());
}
