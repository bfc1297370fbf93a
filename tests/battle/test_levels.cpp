// Every level the game can name: the level tool writes exactly the checked-in files, the same bytes
// on every run, and refuses a broken design; every level, wave and wave data file loads, no wave
// can wait forever for a ship that stays where it is or sends more than its top group jumping at
// it, and every flight ends inside the view; the chapters bring in the eggs and wanderers, and the
// skin missions their bombs; the endless, duel and tournament sequences name only waves that are
// there.
#include "ShipTest.h"
#include "helpers/EngineTest.h"

#include "battle/EndlessLevelGenerator.h"
#include "battle/Enemy.h"
#include "battle/SpawnEnemy.h"
#include "battle/ThunderEffect.h"
#include "battle/VlyBullet.h"
#include "battle/VlyShotCtrl.h"
#include "bosses/parts/MiniBossTwin.h"
#include "battle/WaveData.h"
#include "online/PvPLevelGenerator.h"
#include "online/TournamentLevelGenerator.h"
#include "tools/levelgen/LevelGen.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

const fs::path SOURCE = NR_SOURCE_DIR;
const fs::path RESOURCES = SOURCE / "resources";

levelgen::Json Design() {
    std::ifstream in(SOURCE / "tools/levelgen/campaign.json");
    return levelgen::Json::parse(in);
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The files below root, by their path relative to it.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).generic_string()] = Read(e.path());
    return files;
}

// What the level tool owns among the checked-in files.
bool LevelFile(const std::string& path) {
    auto starts = [&](const char* p) { return path.rfind(p, 0) == 0; };
    return starts("data/DataEnemy/") || starts("data/DataRockWave/") || starts("templates/DataEvent/") ||
           ((starts("templates/Level")) && path.find('/', 10) == std::string::npos);
}

} // namespace

TEST(LevelTool, WritesTheCheckedInFilesAndTheSameBytesAgain) {
    levelgen::Plan plan;
    std::string error;
    ASSERT_TRUE(levelgen::Build(Design(), plan, error)) << error;
    fs::path out = fs::temp_directory_path() / ("nr_levelgen_" + std::to_string(::getpid()));
    fs::remove_all(out);
    std::vector<std::string> log;
    ASSERT_TRUE(levelgen::Write(plan, out, log));
    auto written = Tree(out);

    // A second run changes nothing.
    log.clear();
    ASSERT_TRUE(levelgen::Write(plan, out, log));
    for (const std::string& line : log) {
        EXPECT_EQ(line.rfind("wrote", 0), std::string::npos) << line;
        EXPECT_EQ(line.rfind("removed", 0), std::string::npos) << line;
    }

    // What an older design made and this one does not goes; what is not the tool's stays.
    std::string quiet; // a wave that fires no attacks, so has no attack file
    for (const auto& [path, text] : written)
        if (path.rfind("data/DataEnemy/Level", 0) == 0 && !written.count("data/DataEnemy/Attacks/" + path.substr(15))) {
            quiet = path.substr(15);
            break;
        }
    ASSERT_FALSE(quiet.empty());
    const std::vector<std::string> stale = {"templates/Level141.json", "templates/LevelSpecial11-1.json", "templates/DataEvent/Level21.json",
                                            "data/DataEnemy/Level141-3.json", "data/DataEnemy/Paths/Level141-3.json",
                                            "data/DataEnemy/Attacks/" + quiet, "data/DataRockWave/Level141-4.json"};
    const std::vector<std::string> foreign = {"templates/LevelSelect.json", "templates/DataBossCampaign/Level141.json",
                                              "data/DataEnemy/Attacks/Notes.json", "data/DataEnemy/Level141-3.json.bak",
                                              "data/Level141-3.json"};
    for (const std::string& f : stale) std::ofstream(out / f) << "[]\n";
    for (const std::string& f : foreign) {
        fs::create_directories((out / f).parent_path());
        std::ofstream(out / f) << "[]\n";
    }
    log.clear();
    ASSERT_TRUE(levelgen::Write(plan, out, log));
    for (const std::string& f : stale) {
        EXPECT_FALSE(fs::exists(out / f)) << f << " is left behind";
        EXPECT_NE(std::find(log.begin(), log.end(), "removed " + f), log.end()) << f;
    }
    for (const std::string& f : foreign) EXPECT_TRUE(fs::exists(out / f)) << f << " is not the tool's to remove";
    EXPECT_EQ(Tree(out).size(), written.size() + foreign.size());
    fs::remove_all(out);

    for (const auto& [path, text] : written) EXPECT_TRUE(Read(RESOURCES / path) == text) << path << " is out of date: run the level_data target";
    // Nothing left over from an older design.
    for (const auto& [path, text] : Tree(RESOURCES))
        if (LevelFile(path)) {
            EXPECT_TRUE(written.count(path)) << path << " is no longer made by the level tool";
        }
}

TEST(LevelTool, RefusesABrokenDesign) {
    struct Case {
        const char* what;
        std::function<void(levelgen::Json&)> spoil;
    };
    for (const Case& c : std::vector<Case>{
             {"an unknown kind", [](levelgen::Json& d) { d["chapters"][1]["kinds"] = {7}; }},
             {"an unknown path", [](levelgen::Json& d) { d["chapters"][1]["paths"] = {"spiral"}; }},
             {"an aimer without a weapon", [](levelgen::Json& d) { d["chapters"][0]["kinds"].push_back(12); }},
             {"an unknown weapon for the aimers", [](levelgen::Json& d) { d["chapters"][2]["weapons"] = {"laser"}; }},
             {"an unknown move", [](levelgen::Json& d) { d["chapters"][4]["moves"] = {"spin"}; }},
             {"a first chapter without an end of flight", [](levelgen::Json& d) { d["chapters"][0].erase("ends"); }},
             {"a level of five waves", [](levelgen::Json& d) { d["waves"] = {{1, 5}, {140, 10}}; }},
             {"a level of eleven waves", [](levelgen::Json& d) { d["waves"] = {{1, 6}, {140, 11}}; }},
             {"no warm-up", [](levelgen::Json& d) { d["curve"].erase("warmup"); }},
             {"a crowd saw of three", [](levelgen::Json& d) { d["curve"]["crowdSaw"].erase(0); }},
             {"falling levels in a curve", [](levelgen::Json& d) { d["curve"]["hp"] = {{10, 5}, {4, 8}}; }},
             {"a saw of three", [](levelgen::Json& d) { d["curve"]["saw"].erase(0); }},
             {"nine special missions", [](levelgen::Json& d) { d["specials"]["missions"].erase(9); }},
             {"a tutorial wave the wave tool refuses", [](levelgen::Json& d) { d["tutorial"]["waves"][0]["enemy"]["hp"] = 0; }},
             {"an unknown mini boss", [](levelgen::Json& d) { d["chapters"][0]["miniBoss"] = "MiniBossNobody"; }},
             {"an unknown thing to place", [](levelgen::Json& d) { d["chapters"][9]["extras"] = {"ducks"}; }},
             {"an ease that is not an object", [](levelgen::Json& d) { d["chapters"][4]["ease"] = 0.5; }},
             {"an unknown ease", [](levelgen::Json& d) { d["chapters"][4]["ease"] = {{"fireShare", 0.5}}; }},
             {"no moves at all", [](levelgen::Json& d) { d["chapters"][4]["ease"] = {{"moveChance", 0}}; }},
             {"more moves than the curve", [](levelgen::Json& d) { d["chapters"][4]["ease"] = {{"moveChance", 1.5}}; }},
             {"a move chance in words", [](levelgen::Json& d) { d["chapters"][4]["ease"] = {{"moveChance", "half"}}; }},
         }) {
        levelgen::Json d = Design();
        c.spoil(d);
        levelgen::Plan plan;
        std::string error;
        EXPECT_FALSE(levelgen::Build(d, plan, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

namespace {

// What a design makes, by name: each template's content and each wave's rows for the wave tool.
std::map<std::string, levelgen::Json> Made(const levelgen::Json& design) {
    levelgen::Plan plan;
    std::string error;
    EXPECT_TRUE(levelgen::Build(design, plan, error)) << error;
    std::map<std::string, levelgen::Json> made;
    for (const auto& t : plan.templates) made[t.path] = t.content;
    for (const auto& w : plan.waves["waves"]) made["wave " + w["name"].get<std::string>()] = w;
    return made;
}

// The campaign level a name belongs to ("Level12-3", "templates/Level12.json"), or 0.
int LevelOf(const std::string& name) {
    size_t at = name.find("/Level");
    at = at == std::string::npos ? name.find(" Level") : at;
    if (at == std::string::npos || !std::isdigit(static_cast<unsigned char>(name[at + 6]))) return 0;
    return std::stoi(name.substr(at + 6));
}

} // namespace

// A change to one chapter stays there: each wave draws on its own, so an easing of one chapter
// leaves every other level byte for byte, and a move brought in earlier changes later levels only
// in the attacks that now take it up.
TEST(LevelTool, AChangeToOneChapterChangesOnlyWhereItReaches) {
    const levelgen::Json design = Design();
    const auto before = Made(design);

    levelgen::Json eased = design;
    eased["chapters"][9]["ease"] = {{"moveChance", 0.5}}; // levels 37..40
    int changed = 0;
    for (const auto& [name, content] : Made(eased)) {
        if (before.at(name) == content) continue;
        ++changed;
        int level = LevelOf(name);
        // The special mission that opens at level 37 flies that chapter's waves too.
        bool mission = name.find("LevelSpecial8") != std::string::npos;
        EXPECT_TRUE(mission || (level >= 37 && level <= 40)) << name << " changed";
    }
    EXPECT_GT(changed, 0) << "the ease reached no wave";

    levelgen::Json flyEarlier = design;
    flyEarlier["chapters"][13]["moves"] = {"fly"}; // from level 53, four chapters early
    int flyers = 0;
    for (const auto& [name, content] : Made(flyEarlier)) {
        const levelgen::Json& old = before.at(name);
        if (old == content) continue;
        int level = LevelOf(name);
        // The last special mission flies the waves of level 62.
        bool mission = name.find("LevelSpecial10") != std::string::npos;
        EXPECT_TRUE(mission || level >= 53) << name << " changed before the move comes in";
        ASSERT_TRUE(content.contains("groups")) << name << ": only enemy waves carry moves";
        ASSERT_EQ(content["groups"].size(), old["groups"].size()) << name;
        for (size_t g = 0; g < content["groups"].size(); ++g) {
            levelgen::Json now = content["groups"][g], was = old["groups"][g];
            if (now == was) continue;
            levelgen::Json attack = now.value("attack", levelgen::Json::object());
            now.erase("attack");
            was.erase("attack");
            EXPECT_EQ(now, was) << name << " group " << g << " changed more than its attack";
            // Past the chapter's first level the move's own draw is the same, and only fly can win it.
            if (level > 53 && level < 68) {
                EXPECT_EQ(attack.value("move", std::string()), "fly") << name << " group " << g;
            }
            flyers += attack.value("move", std::string()) == "fly";
        }
    }
    EXPECT_GT(flyers, 0) << "no group took up the move";
}

// Aimers keep to their number whatever shape they fly in (2, and one more every 32 levels), and a
// wave sends one group of jumpers at most: a pair of columns is two groups.
TEST(LevelTool, AWaveKeepsItsAimersAndJumpersFew) {
    levelgen::Plan plan;
    std::string error;
    ASSERT_TRUE(levelgen::Build(Design(), plan, error)) << error;
    for (const auto& w : plan.waves["waves"]) {
        const std::string name = w["name"];
        int level = LevelOf(" " + name);
        if (level == 0 || !w.contains("groups")) continue;
        int jumping = 0;
        for (const auto& g : w["groups"]) {
            const auto& f = g["formation"];
            int holds = f["shape"] == "grid" ? f["rows"].get<int>() * f["cols"].get<int>() : f["count"].get<int>();
            if (g["enemy"].value("type", 0) == 12) {
                EXPECT_LE(holds, 2 + level / 32) << name << " has too many aimers in a group";
            }
            jumping += g.contains("after") && g["after"].value("jumpToChar", false);
        }
        EXPECT_LE(jumping, 1) << name << " sends more than one group of jumpers";
    }
}

// The kinds the later chapters bring in, each in the first wave the level tool writes it into,
// played from the shipped files in a battle whose ship cannot be hurt: the aimers fire their ring,
// the flyers carry the fly move with its chance, the twins come down and strike.
class LevelToolKinds : public ShipTest {};

TEST_F(LevelToolKinds, TheFirstWaveOfEachLaterKindPlays) {
    levelgen::Plan plan;
    std::string error;
    ASSERT_TRUE(levelgen::Build(Design(), plan, error)) << error;
    auto groupWith = [&](const std::string& key, const std::string& value) {
        for (const auto& w : plan.waves["waves"])
            for (const auto& g : w.value("groups", levelgen::Json::array()))
                if (g.contains("attack") && g["attack"].value(key, std::string()) == value) return w["name"].get<std::string>();
        return std::string();
    };
    std::string twinWave;
    for (const auto& t : plan.templates)
        if (twinWave.empty() && t.content.value("template", std::string()) == "MiniBossTwin") twinWave = t.content["name"];

    SceneObject* go = SceneObject::Create("GameManager");
    go->AddComponent<GameManager>()->isCampaign = true;
    go->GetComponent<GameManager>()->SetEnabled(false); // only its mode flags are read
    GameManager::difficultLevelCampaign = 0;
    ItemManager::isSpecialMode = false;
    ItemManager::isInvi = true;
    MakeShip({0, -5, 0}, true);

    struct Case {
        const char* what;
        std::string wave;
        std::function<void(SceneObject* wave, int& seen)> watch; // each frame
        int want;                                                // what it must have seen
    };
    const Case cases[] = {
        {"ring aimers", groupWith("weapon", "ring"),
         [](SceneObject* w, int& most) {
             int aimers = 0, rings = 0;
             for (Enemy* e : w->GetComponentsInChildren<Enemy>(false))
                 if (e->typeEnemy == Enemy::KIND_AIM) {
                     ++aimers;
                     rings += e->vlyAimFire && e->vlyAimFire->object()->name() == "ring";
                 }
             if (aimers > 0 && rings == aimers) most = std::max(most, VlyBullet::MovingCount());
         },
         9},
        {"flyers", groupWith("move", "fly"),
         [](SceneObject* w, int& armed) {
             int n = 0;
             for (Enemy* e : w->GetComponentsInChildren<Enemy>(false)) n += e->maxFlyAttack > 0;
             armed = std::max(armed, n);
         },
         1},
        {"lightning twins", twinWave,
         [](SceneObject* w, int& strikes) {
             for (ThunderEffect* t : w->GetComponentsInChildren<ThunderEffect>(false)) strikes += t->object()->activeInHierarchy();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.wave.empty()) << "the design brings it in nowhere";
        const engine::Template* t = Resources::LoadTemplate(c.wave);
        ASSERT_NE(t, nullptr) << c.wave;
        Ref<SceneObject> wave = Instantiate(t, Vec3{0, 0, 0}, 0, nullptr);
        ASSERT_TRUE(wave);
        Frames(1);
        // Its turn comes, as the sequencer gives it.
        wave->SetActive(true);
        if (SpawnEnemy* s = wave->GetComponent<SpawnEnemy>()) s->StartSpawn();
        int seen = 0;
        for (int frame = 0; frame < 60 * 12 && wave; ++frame) {
            Frames(1);
            if (wave) c.watch(wave.Get(), seen);
        }
        EXPECT_GE(seen, c.want) << c.wave;
        if (c.wave == twinWave && wave) {
            // The wave ends with the pair, once both twins are down.
            for (MiniBossTwin* twin : wave->GetComponentsInChildren<MiniBossTwin>(false))
                for (Transform* one : {twin->enemy1.Get(), twin->enemy2.Get()})
                    if (one) one->object()->GetComponent<Enemy>()->TakeDame(100000);
            Seconds(3);
            EXPECT_FALSE(wave) << "the twins' wave would wait for ever";
        }
        if (wave) engine::Destroy(wave.Get());
        for (VlyBullet* b : VlyBullet::Moving()) b->object()->SetActive(false);
        Frames(2);
    }
    ItemManager::isInvi = false;
}

namespace {

class ShippedLevels : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetDataDir(RESOURCES.string());
    }

    static levelgen::Json File(const std::string& templateName) {
        std::ifstream in(RESOURCES / "templates" / (templateName + ".json"));
        return in ? levelgen::Json::parse(in, nullptr, false) : levelgen::Json();
    }
    // Whether a wave template is a boss of the boss tool (a mini boss may be a wave by itself too).
    static bool HoldsBoss(const levelgen::Json& t) {
        return t.is_object() && t.value("template", std::string()).rfind("DataBossCampaign/", 0) == 0;
    }
    static const levelgen::Json* Component(const levelgen::Json& t, const std::string& type) {
        if (!t.is_object() || !t.contains("components")) return nullptr;
        for (const auto& c : t["components"])
            if (c.value("type", std::string()) == type) return &c;
        return nullptr;
    }

    // The waves a level template plays, by the rules of its mode, with their boss flag.
    static std::vector<std::pair<std::string, bool>> Waves(const std::string& level, const levelgen::Json& lm) {
        std::vector<std::pair<std::string, bool>> waves;
        int n = lm.value("waveLength", 0);
        int L = lm.value("level", 0);
        for (int i = 1; i <= n; ++i) {
            std::string w = std::to_string(i);
            if (level == "LevelTutorial") waves.push_back({i == n ? "DataBossCampaign/LevelBossTutorial" : "LevelTutorial-" + w, i == n});
            else if (level.rfind("LevelSpecial", 0) == 0) waves.push_back({level + "-" + w, false});
            else if (level.rfind("DataEvent/", 0) == 0) {
                const auto& entries = lm["levelEvent"];
                std::string e = entries[static_cast<size_t>(i - 1)];
                waves.push_back({i == n ? "DataBossCampaign/LevelBoss" + e + "-3" : "Level" + e, i == n});
            } else waves.push_back({level + "-" + w, i == n && L % 4 == 0});
        }
        return waves;
    }

    // A wave that holds enemies: its rows load and read, and every enemy reaches a ship that stays.
    void CheckEnemyWave(const std::string& wave, const std::string& data) {
        const Json* enemies = WaveData::LoadEnemyRows(data);
        const Json* paths = WaveData::LoadEnemyRows(std::string(WaveData::PATH_FOLDER) + data);
        ASSERT_TRUE(enemies && paths) << wave;
        ASSERT_FALSE(enemies->empty()) << wave;
        ASSERT_EQ(enemies->size(), paths->size()) << wave;
        std::vector<WaveData::WaveAttack> attacks = WaveData::ReadAttacks(data);
        // The jumpers of a wave are one group, the first (top) one: each jump lands where the ship
        // was, and two groups of them leave it no place to be.
        std::set<std::pair<float, float>> jumps;
        bool pastJumpers = false;
        for (size_t i = 0; i < enemies->size(); ++i) {
            EnemyObject e;
            EnemyFlyObject f;
            std::string error;
            ASSERT_TRUE(WaveData::ReadEnemyRow((*enemies)[i], e, error)) << wave << " row " << i << ": " << error;
            ASSERT_TRUE(WaveData::ReadPathRow((*paths)[i], f, error)) << wave << " row " << i << ": " << error;
            bool aims = e.typeEnemy == 12 && i < attacks.size() && !attacks[i].weapon.empty();
            EXPECT_TRUE(aims || f.moveToChar || f.jumpToChar) << wave << " row " << i << " would wait for the ship forever";
            EXPECT_FALSE(f.loopPath) << wave << " row " << i;
            if (f.jumpToChar) {
                jumps.insert({f.durationHit, f.delayJump});
                EXPECT_FALSE(pastJumpers) << wave << " row " << i << " jumps from a lower group";
            } else {
                pastJumpers = true;
            }
        }
        EXPECT_LE(jumps.size(), 1u) << wave << " sends more than one group of jumpers";
    }
};

} // namespace

TEST_F(ShippedLevels, EveryLevelAndWaveLoadsAndNoWaveWaitsForever) {
    std::vector<std::string> levels = {"LevelTutorial"};
    for (int L = 1; L <= levelgen::LAST_LEVEL; ++L) levels.push_back("Level" + std::to_string(L));
    for (int n = 1; n <= levelgen::EVENT_LEVELS; ++n) levels.push_back("DataEvent/Level" + std::to_string(n));
    for (int n = 1; n <= levelgen::SPECIAL_MISSIONS; ++n) levels.push_back("LevelSpecial" + std::to_string(n));
    std::set<std::string> checked;
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        ASSERT_NE(Resources::LoadTemplate(level), nullptr);
        const levelgen::Json file = File(level);
        const levelgen::Json* lm = Component(file, "LevelManager");
        ASSERT_NE(lm, nullptr);
        int n = lm->value("waveLength", 0);
        EXPECT_EQ(lm->value("waveNum", 0), n);
        int L = lm->value("level", 0);
        if (level.rfind("Level", 0) == 0 && std::isdigit(static_cast<unsigned char>(level[5]))) {
            EXPECT_EQ(L, std::stoi(level.substr(5)));
            // A boss level's boss is its tenth wave.
            EXPECT_TRUE(n >= 6 && n <= 10 && (L % 4 != 0 || n == 10)) << n << " waves";
            // The modes draw waves 1..10 of every level from 4 on, whatever the level plays of them.
            for (int w = n + 1; L >= 4 && w <= 10; ++w)
                EXPECT_NE(Resources::LoadTemplate(level + "-" + std::to_string(w)), nullptr) << "wave " << w;
        }
        if (level.rfind("DataEvent/", 0) == 0) {
            ASSERT_TRUE(lm->contains("levelEvent"));
            ASSERT_EQ((*lm)["levelEvent"].size(), static_cast<size_t>(n));
            EXPECT_EQ(std::stoi((*lm)["levelEvent"].back().get<std::string>()) % 4, 0) << "the last wave is a boss level's boss";
        }
        for (const auto& [wave, boss] : Waves(level, *lm)) {
            SCOPED_TRACE(wave);
            ASSERT_NE(Resources::LoadTemplate(wave), nullptr);
            if (!checked.insert(wave).second) continue;
            levelgen::Json t = File(wave);
            if (boss) {
                // The boss waves' bosses are the boss tool's, checked with its templates.
                if (t.contains("template")) {
                    EXPECT_EQ(t["template"], "DataBossCampaign/LevelBoss" + std::to_string(L) + "-1");
                }
                continue;
            }
            EXPECT_FALSE(HoldsBoss(t)) << "a boss in the middle of a level";
            if (const levelgen::Json* spawner = Component(t, "SpawnEnemy")) {
                CheckEnemyWave(wave, (*spawner)["nameData"]);
            } else if (const levelgen::Json* rocks = Component(t, "SpawnRock")) {
                std::vector<StoneObject> rows = WaveData::ReadRocks((*rocks)["nameData"]);
                EXPECT_GE(rows.size(), 6u);
            } else if (t.contains("template")) {
                EXPECT_EQ(t["template"], "MiniBossTwin") << "only the twins are a wave by themselves";
            } else {
                ASSERT_TRUE(t.contains("children")) << "a wave holds enemies, rocks or a mini boss";
                EXPECT_EQ(t["children"].size(), 1u);
                EXPECT_EQ(t["children"][0]["template"].get<std::string>().rfind("MiniBoss", 0), 0u);
            }
        }
    }
}

TEST_F(ShippedLevels, EveryFlightEndsInsideTheView) {
    // Half an enemy inside the view's edges (x -3.6..3.6, y -6.4..6.4), so that none holds its
    // place out of sight.
    constexpr float HALF_WIDTH = 3.2f, HALF_HEIGHT = 6.0f;
    int rows = 0;
    for (const auto& e : fs::directory_iterator(RESOURCES / "data/DataEnemy/Paths")) {
        const std::string data = e.path().stem().string();
        const Json* paths = WaveData::LoadEnemyRows(std::string(WaveData::PATH_FOLDER) + data);
        ASSERT_NE(paths, nullptr) << data;
        for (size_t i = 0; i < paths->size(); ++i, ++rows) {
            EnemyFlyObject f;
            std::string error;
            ASSERT_TRUE(WaveData::ReadPathRow((*paths)[i], f, error)) << data << " row " << i << ": " << error;
            ASSERT_FALSE(f.paths.empty()) << data << " row " << i;
            const Vec3 end = f.paths.back();
            EXPECT_TRUE(std::fabs(end.x) <= HALF_WIDTH + 1e-4f && std::fabs(end.y) <= HALF_HEIGHT + 1e-4f)
                << data << " row " << i << " ends at (" << end.x << ", " << end.y << ")";
        }
    }
    EXPECT_GT(rows, 1000);
}

// The chapters that bring in the eggs and the wanderers show them in their first level's calm
// opening, later waves carry them, and the levels of ships 1 to 8, which are skin missions too,
// drop the bomb enemies.
TEST_F(ShippedLevels, ChaptersBringInEggsAndWanderersAndSkinMissionsDropBombs) {
    const levelgen::Json design = Design();
    const std::map<std::string, std::string> templateOf = {{"eggs", "Egg"}, {"wanderers", "EnemyWander"}};
    std::map<std::string, int> opensAt;
    for (size_t i = 0; i < design["chapters"].size(); ++i)
        for (const auto& extra : design["chapters"][i].value("extras", levelgen::Json::array()))
            opensAt[templateOf.at(extra.get<std::string>())] = 4 * static_cast<int>(i) + 1;
    ASSERT_EQ(opensAt.size(), templateOf.size());
    std::map<std::string, int> firstSeen, wavesWith;
    for (int L = 1; L <= 68; ++L)
        for (int w = 1; w <= 10; ++w) {
            const levelgen::Json t = File("Level" + std::to_string(L) + "-" + std::to_string(w));
            if (!Component(t, "SpawnEnemy") || !t.contains("children")) continue;
            std::set<std::string> here;
            for (const auto& child : t["children"]) here.insert(child.value("template", std::string()));
            for (const auto& [name, level] : opensAt) {
                if (!here.count(name)) continue;
                ++wavesWith[name];
                if (firstSeen.emplace(name, L).second) {
                    EXPECT_EQ(w, 1) << name << " first comes in level " << L << "'s wave " << w << ", not its calm opening";
                }
            }
        }
    for (const auto& [name, level] : opensAt) {
        EXPECT_EQ(firstSeen[name], level) << name;
        EXPECT_GE(wavesWith[name], 4) << name << " is met once and never again";
    }
    const levelgen::Json eggFile = File("Egg"), wandererFile = File("EnemyWander");
    const levelgen::Json* egg = Component(eggFile, "EggController");
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ((*egg)["chicken"], "EnemyWander") << "an egg hatches a wanderer";
    const levelgen::Json* wanderer = Component(wandererFile, "Enemy");
    ASSERT_NE(wanderer, nullptr);
    EXPECT_TRUE(wanderer->value("enemyOld", false)) << "a placed enemy, destroyed when it dies";
    EXPECT_NE(Component(wandererFile, "ChickenHair"), nullptr);

    for (int n = 1; n <= levelgen::SPECIAL_MISSIONS; ++n) {
        bool bombs = false;
        const levelgen::Json level = File("LevelSpecial" + std::to_string(n));
        for (const auto& child : level.value("children", levelgen::Json::array()))
            bombs = bombs || Component(child, "SpawnEnemyBomb");
        EXPECT_EQ(bombs, n <= levelgen::SKIN_MISSIONS) << "mission " << n;
    }
}

TEST_F(ShippedLevels, EveryEndlessMilestoneNamesOnlyShippedWaves) {
    // A wave the game did not ship would be stood in for, or left out, with a warning.
    auto warnings = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    warnings->set_level(spdlog::level::warn);
    warnings->set_pattern("%v");
    Log::Get().sinks().push_back(warnings);
    for (int milestone = 1; milestone <= EndlessLevelGenerator::MILESTONES; ++milestone)
        for (uint32_t seed : {1u, 2u, 3u}) {
            Random::InitState(seed);
            SceneObject* go = SceneObject::Create("Generator");
            auto* g = go->AddComponent<EndlessLevelGenerator>();
            g->GenerateLevel(milestone - 1, false);
            ASSERT_EQ(static_cast<int>(g->levels.size()), g->GetTargetMileStone(milestone));
            for (const EndlessWave& w : g->levels)
                EXPECT_NE(Resources::LoadTemplate(w.LevelName()), nullptr) << "milestone " << milestone << ": " << w.LevelName();
            World::Instance().DestroyImmediate(go);
        }
    auto& sinks = Log::Get().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), warnings), sinks.end());
    for (const std::string& line : warnings->last_formatted()) ADD_FAILURE() << line;
}

TEST_F(ShippedLevels, EveryDuelAndTournamentLevelNamesOnlyShippedWaves) {
    // Every name a duel or a tournament can draw, by bracket (the out-of-range ones included) and seed,
    // with whether it is meant as a boss wave.
    std::map<std::string, bool> names;
    for (int range = 0; range <= 7; ++range)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            Random::InitState(seed);
            PvPLevelGenerator* duel = PvPLevelGenerator::Instance();
            duel->CreateLevelData(static_cast<CPRange>(range));
            for (const PvPLevelData& d : duel->pvpLevelData) names[d.ToLevelNamePath()] = d.B;
        }
    for (int bracket = 1; bracket <= 6; ++bracket)
        for (uint32_t seed : {1u, 2u, 3u}) {
            Random::InitState(seed);
            SceneObject* go = SceneObject::Create("Tournament");
            auto* g = go->AddComponent<TournamentLevelGenerator>();
            g->Init(static_cast<CPRange>(bracket));
            g->GenerateLevel();
            ASSERT_EQ(g->levels.size(), 500u);
            for (const TourLevelInfo& w : g->levels) names[w.levelName] = w.bossHP != 0;
            World::Instance().DestroyImmediate(go);
        }
    for (const auto& [name, boss] : names) {
        SCOPED_TRACE(name);
        ASSERT_NE(Resources::LoadTemplate(name), nullptr);
        // A level's last wave holds its boss: an ordinary wave of the list must not be one.
        if (!boss) {
            EXPECT_FALSE(HoldsBoss(File(name))) << "a boss where an ordinary wave was drawn";
        }
    }
}
