// The wave data tool, on its own and on the first campaign levels the level tool gives it.
#include "BuildPaths.h"
#include "tools/levelgen/LevelGen.h"
#include "tools/wavegen/WaveGen.h"

#include "battle/WaveData.h"

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Both paths lead into the source tree, so the tests compare the checked-in design with the
// checked-in data. A change to one without the other fails.
const fs::path DESIGN = fs::path(NR_SOURCE_DIR) / "tools/levelgen/campaign.json";
const fs::path SHIPPED = fs::path(NR_SOURCE_DIR) / "resources/data";

// Maps each file's path relative to root to its bytes, so two folders can be compared with a
// single ==, whatever order the file system lists them in. Binary mode keeps line endings as they
// are. Empty folders leave no trace in the result.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        files[fs::relative(entry.path(), root).string()] = s.str();
    }
    return files;
}

class WaveGenTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("nr_wavegen_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A folder left by an interrupted run with the same process number would add stray files
        // to the comparisons.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // The waves of campaign levels 1 to 3 as the level tool describes them to the wave tool.
    static wavegen::Json FirstLevels() {
        std::ifstream in(DESIGN);
        levelgen::Plan plan;
        std::string error;
        // ASSERT_TRUE can't be used here, because it returns without a value and this function
        // returns one.
        EXPECT_TRUE(levelgen::Build(levelgen::Json::parse(in), plan, error)) << error;
        wavegen::Json description = {{"waves", wavegen::Json::array()}};
        for (const auto& w : plan.waves["waves"]) {
            std::string name = w["name"];
            // The dash is part of the prefix, so "Level1-" does not also take in a name such as
            // "Level10-1".
            if (name.rfind("Level1-", 0) == 0 || name.rfind("Level2-", 0) == 0 || name.rfind("Level3-", 0) == 0)
                description["waves"].push_back(w);
        }
        return description;
    }
    // Generates the three levels into out, with enemy and rock waves in separate folders. Each
    // "error" line of the log becomes a test failure of its own, so the reason is shown and not
    // just a false result.
    bool GenerateLevels(const fs::path& out) {
        std::vector<std::string> log;
        bool ok = wavegen::Generate(FirstLevels(), out / "DataEnemy", out / "DataRockWave", log);
        for (const auto& line : log)
            if (line.rfind("error", 0) == 0) ADD_FAILURE() << line;
        return ok;
    }
    fs::path root;
};

} // namespace

// Only ASCII letters, digits, "-" and "_" survive in these cases; other bytes are dropped, not
// replaced. So "Lvl 1.5" becomes "Lvl15", and both bytes of an accented letter vanish. Different
// names can therefore end up equal, and a name can end up empty; Generate has to refuse both.
TEST(WaveGenNameTest, NamesAreCleanedBeforeTheyBecomePaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"Level1-1", "Level1-1"},      {"../../etc/passwd", "etcpasswd"}, {"/abs/olute", "absolute"},
        {"a\\b:c", "abc"},              {"..", ""},                        {"", ""},
        {"Lvl 1.5", "Lvl15"},           {"wave_\xc3\xa9t\xc3\xa9", "wave_t"}, {"~/x", "x"}};
    for (auto [raw, clean] : cases) EXPECT_EQ(wavegen::CleanName(raw), clean) << raw;
}

// Covers three things in turn: two runs into fresh folders agree byte for byte, a repeated run
// leaves existing files untouched, and the result equals the data in the source tree.
TEST_F(WaveGenTest, RunningTwiceGivesTheSameFilesAsTheShippedOnes) {
    ASSERT_TRUE(GenerateLevels(root / "a"));
    ASSERT_TRUE(GenerateLevels(root / "b"));
    auto a = ReadTree(root / "a");
    auto b = ReadTree(root / "b");
    EXPECT_EQ(a, b);
    // Two files for each enemy wave, one for each rock wave and for each wave that arms its enemies.
    size_t expected = 0;
    const wavegen::Json description = FirstLevels();
    for (const auto& w : description["waves"]) {
        bool armed = false;
        for (const auto& g : w.value("groups", wavegen::Json::array())) armed = armed || g.contains("attack");
        // An enemy wave has a file of rows and one of paths, which makes 2; attacks add a third. A
        // rock wave has just its own file.
        expected += w.contains("rocks") ? 1 : armed ? 3 : 2;
    }
    EXPECT_EQ(a.size(), expected);

    // A second run into the same folder changes nothing.
    auto stamp = fs::last_write_time(root / "a/DataEnemy/Level1-1.json");
    std::vector<std::string> log;
    // Calls the tool directly because GenerateLevels keeps its log to itself, and the log is
    // needed to see that no file was written again.
    ASSERT_TRUE(wavegen::Generate(FirstLevels(), root / "a/DataEnemy", root / "a/DataRockWave", log));
    for (const auto& line : log) EXPECT_EQ(line.rfind("wrote", 0), std::string::npos) << line;
    EXPECT_EQ(fs::last_write_time(root / "a/DataEnemy/Level1-1.json"), stamp);

    // The checked-in data is the tool's current output.
    for (const auto& [name, text] : a) {
        // A file missing from the source tree reads as empty text and so fails below under its
        // name. Shipped files of later levels are not looked at, since only three levels were
        // generated.
        std::ifstream in(SHIPPED / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        // Comparing inside EXPECT_TRUE keeps a mismatch short; EXPECT_EQ would print both files in
        // full.
        EXPECT_TRUE(s.str() == text) << name << " is out of date: run the level_data target";
    }
}

TEST_F(WaveGenTest, NeverWritesOutsideItsFolderNorDeletes) {
    fs::path out = root / "out";
    fs::create_directories(out);
    std::ofstream(out / "Keep.json") << "[]";
    wavegen::Json desc = wavegen::Json::parse(R"({"waves": [
        {"name": "../../Escape", "formation": {"count": 2}},
        {"name": "/tmp/Abs", "formation": {"count": 1}},
        {"name": "..", "formation": {"count": 1}},
        {"name": "Escape", "formation": {"count": 1}}]})");
    std::vector<std::string> log;
    // A bad wave makes the whole call return false, but the other waves are still written.
    // "../../Escape" is cleaned to "Escape" and comes first, so the later plain "Escape" is the
    // one refused.
    EXPECT_FALSE(wavegen::Generate(desc, out, log)); // ".." has no usable name, "Escape" is a repeat
    // Reads from root, the parent of out, so a file written beside out would show up in the list.
    auto files = ReadTree(root);
    std::vector<std::string> names;
    for (const auto& [n, _] : files) names.push_back(n);
    // The two accepted waves give two files each, and Keep.json makes five. The names come from a
    // map, so they are in byte order, with capitals before small letters.
    EXPECT_EQ(names, (std::vector<std::string>{"out/Escape.json", "out/Keep.json", "out/Paths/Escape.json",
                                               "out/Paths/tmpAbs.json", "out/tmpAbs.json"}));
    EXPECT_EQ(files["out/Keep.json"], "[]");

    // A link inside the folder could lead anywhere: it is not written through.
    fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere);
    fs::path linked = root / "linked";
    fs::create_directories(linked);
    // Only the Paths subfolder is a link, while the output folder itself is a real one. The check
    // therefore has to cover the folders the tool writes to further down.
    fs::create_directory_symlink(elsewhere, linked / "Paths");
    log.clear();
    EXPECT_FALSE(wavegen::Generate(wavegen::Json::parse(R"({"waves": [{"name": "W", "formation": {"count": 1}}]})"), linked, log));
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

// A wave with nothing but a name is valid, as a later test shows, so each refusal comes from the
// one part added here. A shield and a frozen attack can't go together because the row format has a
// size for each but none for both. Speed 20 is refused here, although the reader would clamp it to
// 13. A move needs a chance, and a chance needs a move.
TEST_F(WaveGenTest, BadDescriptionsAreRefused) {
    const char* cases[] = {
        R"({"name": "W", "enemy": {"shield": 2, "frozen": true}})",
        R"({"name": "W", "enemy": {"fire": {"speed": 20}}})",
        R"({"name": "W", "path": {"shape": "spiral"}})",
        R"({"name": "W", "formation": {"shape": "blob"}})",
        R"({"name": "W", "formation": {"count": 0}})",
        R"({"name": "W", "formation": {"count": 500}})",
        R"({"name": "W", "enemy": {"hp": 2.5}})",
        R"({"name": "W", "path": {"duration": 0}})",
        R"({"name": "W", "path": {"shape": "dive", "repeat": true}})",
        R"({"name": "W", "groups": []})",
        R"({"name": "W", "timing": {"interval": "soon"}})",
        R"({"name": "W", "attack": {"weapon": "laser"}})",
        R"({"name": "W", "attack": {"move": "roll", "chance": 10}})",
        R"({"name": "W", "attack": {"move": "dive"}})",
        R"({"name": "W", "attack": {"chance": 10}})",
        R"({"name": "W", "attack": {"move": "dive", "chance": 120}})",
        R"({"name": "W", "attack": "fan5"})",
    };
    for (const char* text : cases) {
        wavegen::Json enemies, paths;
        std::string error;
        EXPECT_FALSE(wavegen::BuildWave(wavegen::Json::parse(text), enemies, paths, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(WaveGenTest, AFlightMustEndInsideTheView) {
    struct Case {
        const char* formation;
        bool inside;
    };
    // The first element names its type so that the compiler can deduce the type of the list; the
    // others then need only braces.
    for (const Case& c : {Case{R"({"shape": "column", "count": 5, "center": [0, 5.0], "spacing": 0.75})", false},
                          {R"({"shape": "column", "count": 5, "center": [0, 4.25], "spacing": 0.75})", true},
                          {R"({"shape": "line", "count": 2, "center": [0, 6.0]})", true},
                          {R"({"shape": "line", "count": 2, "center": [0, -6.2]})", false},
                          {R"({"shape": "line", "count": 9, "center": [0, 3], "spacing": 0.9})", false},
                          {R"({"shape": "grid", "rows": 3, "cols": 7, "center": [0, 5.0], "spacing": [0.9, 0.75]})", true}}) {
        SCOPED_TRACE(c.formation);
        wavegen::Json wave = {{"name", "W"}, {"formation", wavegen::Json::parse(c.formation)}};
        wavegen::Json enemies, paths;
        std::string error;
        EXPECT_EQ(wavegen::BuildWave(wave, enemies, paths, error), c.inside) << error;
        if (!c.inside) {
            // Makes sure the wave was refused for its position and not for some other fault in the
            // description.
            EXPECT_NE(error.find("outside the view"), std::string::npos) << error;
        }
    }
}

// Reads the generated files back with the game's own reader, then compares averages per level:
// enemy hp must rise and the pause between shots must shrink from level 1 to 3.
TEST_F(WaveGenTest, OutputFollowsTheReadersRulesAndLevelsGetHarder) {
    ASSERT_TRUE(GenerateLevels(root));
    // The number of waves in levels 1, 2 and 3. It has to match the campaign design: a number too
    // high makes the file check below fail, and one too low leaves waves unread.
    const int waves[] = {6, 7, 8};
    double meanHp[3] = {}, meanFireGap[3] = {};
    std::set<std::string> shapesSeen;
    for (int level = 1; level <= 3; ++level) {
        int enemies = 0, shooters = 0;
        for (int w = 1; w <= waves[level - 1]; ++w) {
            std::string name = "Level" + std::to_string(level) + "-" + std::to_string(w);
            SCOPED_TRACE(name);
            // A rock wave has no enemy or path rows, so it takes no part in the averages.
            if (fs::exists(root / "DataRockWave" / (name + ".json"))) continue;
            std::ifstream ein(root / "DataEnemy" / (name + ".json")), pin(root / "DataEnemy/Paths" / (name + ".json"));
            ASSERT_TRUE(ein && pin);
            engine::Json erows = engine::Json::parse(ein), prows = engine::Json::parse(pin);
            // The two files are paired by position: row i of the paths is the flight of enemy i.
            ASSERT_EQ(erows.size(), prows.size());
            for (size_t i = 0; i < erows.size(); ++i) {
                EnemyObject e;
                EnemyFlyObject f;
                std::string error;
                ASSERT_TRUE(WaveData::ReadEnemyRow(erows[i], e, error)) << error;
                ASSERT_TRUE(WaveData::ReadPathRow(prows[i], f, error)) << error;
                size_t keys = erows[i].size();
                // The reader chooses optional keys by row size, so a wrong count would lose a
                // shield or frozen flag without an error. Ten is the nine fixed keys plus
                // typeEnemy; the shield pair makes 12 and the frozen flag 11.
                EXPECT_TRUE(keys == 10 || (keys == 12 && e.isShield) || (keys == 11 && e.isFrozenAttack)) << keys;
                EXPECT_EQ(e.speedBullet, erows[i]["speedBullet"].get<float>()); // never clamped
                ASSERT_GE(f.paths.size(), 2u);
                // Enemies come in from off the view and end their first pass inside it.
                EXPECT_TRUE(f.paths.front().y > 6.4f || std::fabs(f.paths.front().x) > 3.6f);
                EXPECT_LT(std::fabs(f.paths.back().x), 3.6f);
                EXPECT_LT(std::fabs(f.paths.back().y), 6.4f);
                // The reader rounds waypoints to four decimals. Finding the same x after reading
                // shows that the tool's numbers already have that precision.
                for (size_t k = 0; k < f.paths.size(); ++k)
                    EXPECT_FLOAT_EQ(f.paths[k].x, prows[i]["x" + std::to_string(k)].get<float>());
                meanHp[level - 1] += e.hp;
                ++enemies;
                if (e.isFire) {
                    meanFireGap[level - 1] += e.timeLoop;
                    ++shooters;
                }
            }
        }
        // Dividing by the number of enemies keeps a level from looking harder just because it has
        // more of them. The fire gap is averaged over shooters only; a level with none would give
        // NaN, and the comparisons below would fail.
        meanHp[level - 1] /= enemies;
        meanFireGap[level - 1] /= shooters;
    }
    EXPECT_LT(meanHp[0], meanHp[1]);
    EXPECT_LT(meanHp[1], meanHp[2]);
    EXPECT_GT(meanFireGap[0], meanFireGap[1]);
    EXPECT_GT(meanFireGap[1], meanFireGap[2]);
}

// Lanes and sizes are each repeated in turn over the five rocks. Rock 3 takes lane 3 % 3 = 0,
// which is x -2, and size entry 3 % 2 = 1, which is size 3.
TEST_F(WaveGenTest, RockWavesFollowTheRockReader) {
    wavegen::Json desc = wavegen::Json::parse(R"({"waves": [{"name": "R", "rocks": [
        {"lanes": [-2, 0, 2], "count": 5, "sizes": [1, 3], "hp": [5, 9, 20], "speed": 2.5, "start": 1, "interval": 0.5,
         "percentDrop": 4, "point": 30}]}]})");
    std::vector<std::string> log;
    ASSERT_TRUE(wavegen::Generate(desc, root / "DataEnemy", root / "DataRockWave", log));
    EXPECT_FALSE(fs::exists(root / "DataEnemy/R.json"));
    std::ifstream in(root / "DataRockWave/R.json");
    engine::Json rows = engine::Json::parse(in);
    ASSERT_EQ(rows.size(), 5u);
    const float xs[] = {-2, 0, 2, -2, 0};
    const int sizes[] = {1, 3, 1, 3, 1};
    for (size_t i = 0; i < rows.size(); ++i) {
        StoneObject s;
        std::string error;
        ASSERT_TRUE(WaveData::ReadRockRow(rows[i], s, error)) << error;
        EXPECT_FLOAT_EQ(s.x, xs[i]);
        EXPECT_EQ(s.type, sizes[i]);
        // The hp list is indexed by size, not by rock: size 1 takes the first entry, 5, and size 3
        // the third, 20. The 9 belongs to size 2, which this wave does not use.
        EXPECT_FLOAT_EQ(s.hp, sizes[i] == 1 ? 5 : 20);
        EXPECT_FLOAT_EQ(s.delayTime, 1 + 0.5f * static_cast<float>(i));
        // The file holds the plain 4 from the description, and the reader adds 3 per size: 4 + 3 *
        // 3 = 13 for a large rock. A tool that added the bonus itself would have it counted twice.
        EXPECT_EQ(s.percentDrop, 4 + 3 * sizes[i]);
    }
    // The keys in the order the game's own rock writer uses.
    std::vector<std::string> keys;
    // This works because engine::Json keeps keys in file order; a type that sorts them would hide
    // the order being tested.
    for (auto& [k, v] : rows[0].items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "percentDrop", "isDrop", "point", "type", "hp", "speed", "delayTime"}));

    // The faults in turn: no rocks at all, a lane too far to the side, a size above 3, an hp list
    // without an entry for each of the three sizes, and a speed of zero.
    for (const char* bad : {R"({"name": "R", "rocks": []})", R"({"name": "R", "rocks": [{"lanes": [9]}]})",
                            R"({"name": "R", "rocks": [{"lanes": [0], "sizes": [4]}]})",
                            R"({"name": "R", "rocks": [{"lanes": [0], "hp": [1, 2]}]})",
                            R"({"name": "R", "rocks": [{"lanes": [0], "speed": 0}]})"}) {
        wavegen::Json out;
        std::string error;
        EXPECT_FALSE(wavegen::BuildRockWave(wavegen::Json::parse(bad), out, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(WaveGenTest, AttacksFollowTheirReaderAndNameTheTemplatesWeapons) {
    // The tool's weapons are the enemy template's.
    std::ifstream tin(fs::path(NR_SOURCE_DIR) / "resources/templates/EnemyNew.json");
    engine::Json enemy = engine::Json::parse(tin);
    std::vector<std::string> inTemplate;
    for (const auto& child : enemy["children"])
        if (child["name"] == "Weapons")
            for (const auto& w : child["children"]) inTemplate.push_back(w["name"].get<std::string>());
    // Comparing the vectors checks the order as well as the names, so moving a weapon in the
    // template also needs a change in the tool.
    EXPECT_EQ(inTemplate, wavegen::Weapons());

    wavegen::Json desc = wavegen::Json::parse(R"({"waves": [{"name": "A",
        "attack": {"weapon": "fan3"},
        "groups": [{"formation": {"count": 2}, "attack": {"move": "teleport", "chance": 35}},
                   {"formation": {"count": 1}, "attack": {"weapon": "", "move": ""}}]}]})");
    std::vector<std::string> log;
    ASSERT_TRUE(wavegen::Generate(desc, root / "data/DataEnemy", log));
    // Remembers the process-wide data directory so that it can be put back at the end for the
    // tests that follow.
    const std::string dataDir = engine::Resources::DataDir();
    engine::Resources::SetDataDir(root.string());
    engine::Resources::ClearCache();
    auto attacks = WaveData::ReadAttacks("A");
    // One entry per enemy across the groups, 2 + 1 = 3, in the order of the enemy rows. The second
    // group sets both fields itself, so the wave's fan3 does not reach its enemy.
    ASSERT_EQ(attacks.size(), 3u);
    EXPECT_EQ(attacks[0].weapon, "fan3"); // the wave's own, merged into the group's
    EXPECT_EQ(attacks[1].move, "teleport");
    EXPECT_FLOAT_EQ(attacks[1].chance, 35);
    EXPECT_TRUE(attacks[2].weapon.empty() && attacks[2].move.empty());

    // A wave that loses its attacks leaves no stale ones behind; a plain wave gets no file.
    desc = wavegen::Json::parse(R"({"waves": [{"name": "A"}, {"name": "B"}]})");
    ASSERT_TRUE(wavegen::Generate(desc, root / "data/DataEnemy", log));
    // Without this the attacks loaded before the second run could still come from the cache, and
    // the check would say nothing about the files.
    engine::Resources::ClearCache();
    EXPECT_TRUE(WaveData::ReadAttacks("A").empty());
    EXPECT_FALSE(fs::exists(root / "data/DataEnemy/Attacks/B.json"));

    // A bad row gives its enemy nothing and the others keep theirs.
    std::ofstream(root / "data/DataEnemy/Attacks/C.json")
        << R"([{"weapon": 3}, {"move": "dive", "chance": "50"}, 7, {"chance": [1]}])";
    engine::Resources::ClearCache();
    attacks = WaveData::ReadAttacks("C");
    // Bad rows keep their place, unlike bad rock rows, because the index ties an attack to its
    // enemy. Dropping the first would hand "dive" to the wrong one.
    ASSERT_EQ(attacks.size(), 4u);
    EXPECT_TRUE(attacks[0].weapon.empty());
    EXPECT_EQ(attacks[1].move, "dive");
    EXPECT_FLOAT_EQ(attacks[1].chance, 50);
    EXPECT_TRUE(attacks[2].move.empty());
    // A chance that is no number, here an array, falls back to 0, whereas the text "50" above is
    // read as 50.
    EXPECT_FLOAT_EQ(attacks[3].chance, 0);
    engine::Resources::SetDataDir(dataDir);
    engine::Resources::ClearCache();
}
