// The duel's 48-wave list and the tournament's 500-wave level: their shape in every bracket, the
// ranges their draws reach, the same level for the same seed, the list's text and the texts a room
// may hand over that the game must refuse.
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"

#include "online/PvPLevelGenerator.h"
#include "online/TournamentLevelGenerator.h"
#include "state/ItemManager.h"

#include "engine/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

using engine::Random;

namespace {

// Checks the two level generators by drawing levels from fixed seeds and comparing them with
// tables of expected ranges per bracket. DrawDuel and BuildTournament seed the shared random state
// before drawing, so the same seed and bracket give the same level. Span states an allowed range
// and Seen gathers the values met, so a test can show that draws stay inside and reach both ends.
// The duel part also hands broken lists to the parser and expects a new list in their place.
struct Span {
    Span() = default;
    Span(int l, int h) : lo(l), hi(h) {}
    int lo = 0, hi = 0;
    bool Holds(int v) const { return v >= lo && v <= hi; }
};

// What was seen over many lists, to show that a draw reaches both ends of its span.
struct Seen {
    // Starts inside out, so the first Add sets both ends, and a Seen that got no value matches
    // none of the spans it is compared with.
    int lo = 1 << 30, hi = -(1 << 30);
    void Add(int v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

std::vector<PvPLevelData> DrawDuel(int range, uint32_t seed) {
    // The random state is shared and must be set right before the draw. The list also stays in the
    // single generator instance, replacing the one it held; the caller gets a copy.
    Random::InitState(seed);
    PvPLevelGenerator* g = PvPLevelGenerator::Instance();
    g->CreateLevelData(static_cast<CPRange>(range));
    return g->pvpLevelData;
}

// Waves 1 and 6 give one value per list, so it takes many seeds to meet both ends: bracket 5's
// first boss has seven possible levels, 4 to 28 in steps of 4, and 60 draws to hit both 4 and 28.
constexpr uint32_t SEEDS = 60;

} // namespace

class DuelLevels : public EngineTest {};

TEST_F(DuelLevels, EveryBracketDrawsFortyEightWavesInItsSpans) {
    // By bracket: the levels of wave 1 and of waves 20 on, the boss levels of wave 6 and of the last
    // boss wave, the strongest boss mode.
    struct Row {
        Span first, late, firstBoss, lastBoss;
        int maxMode;
    };
    const Row rows[5] = {
        {{4, 8}, {23, 46}, {4, 12}, {88, 96}, 1},   {{6, 10}, {25, 48}, {4, 16}, {88, 112}, 1},
        {{8, 12}, {46, 69}, {4, 20}, {88, 112}, 2}, {{10, 14}, {67, 90}, {4, 24}, {88, 112}, 2},
        {{12, 16}, {69, 111}, {4, 28}, {88, 112}, 2},
    };
    for (int asked : {0, 1, 2, 3, 4, 5, 6, 7}) {
        // Brackets outside 1 to 5 draw as the nearest one: 0 as 1, and 6 and 7 as 5. The same seed
        // must then give an identical list.
        const int range = std::clamp(asked, 1, 5);
        const Row& row = rows[range - 1];
        SCOPED_TRACE("bracket " + std::to_string(asked));
        Seen first, late, firstBoss, lastBoss, mode;
        for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
            std::vector<PvPLevelData> list = DrawDuel(asked, seed);
            ASSERT_EQ(list.size(), 48u);
            if (asked != range) {
                EXPECT_EQ(list, DrawDuel(range, seed)) << "draws as bracket " << range;
            }
            for (int wave = 1; wave <= 48; ++wave) {
                const PvPLevelData& d = list[static_cast<size_t>(wave - 1)];
                SCOPED_TRACE("wave " + std::to_string(wave) + ": " + d.ToLevelNamePath());
                // Each sixth wave is a boss, so a list has eight, from wave 6 to wave 48. For
                // these L is a multiple of 4 and W is the boss mode, not a wave number.
                ASSERT_EQ(d.B, wave % 6 == 0);
                if (d.B) {
                    EXPECT_EQ(d.L % 4, 0);
                    EXPECT_TRUE(Span(4, 112).Holds(d.L));
                    EXPECT_TRUE(Span(1, row.maxMode).Holds(d.W));
                    mode.Add(d.W);
                    if (wave == 6) firstBoss.Add(d.L);
                    if (wave == 48) lastBoss.Add(d.L);
                    continue;
                }
                // Waves 2 to 19 lie between the two spans, so they are held to the outer limits
                // alone, 4 to 46 in bracket 1; exact ends are checked for wave 1 and from wave 20
                // on.
                EXPECT_TRUE(Span(row.first.lo, row.late.hi).Holds(d.L));
                if (wave == 1) first.Add(d.L);
                if (wave >= 20) late.Add(d.L);
                // Up to wave 8 an ordinary wave takes its own position as its number. Later ones
                // are drawn: level 7 may give 1 to 10, level 8 stops at 9.
                if (wave <= 8) EXPECT_EQ(d.W, wave);
                else EXPECT_TRUE(Span(1, d.L % 4 == 0 ? 9 : 10).Holds(d.W)) << "a boss level's last wave is its boss";
            }
        }
        auto same = [](const Seen& s, const Span& want) { return s.lo == want.lo && s.hi == want.hi; };
        EXPECT_TRUE(same(first, row.first)) << first.lo << ".." << first.hi;
        EXPECT_TRUE(same(late, row.late)) << late.lo << ".." << late.hi;
        EXPECT_TRUE(same(firstBoss, row.firstBoss)) << firstBoss.lo << ".." << firstBoss.hi;
        EXPECT_TRUE(same(lastBoss, row.lastBoss)) << lastBoss.lo << ".." << lastBoss.hi;
        EXPECT_TRUE(same(mode, Span(1, row.maxMode))) << mode.lo << ".." << mode.hi;
    }
}

TEST_F(DuelLevels, ASeedDrawsOneListAndANewListStartsAtItsFirstWave) {
    EXPECT_EQ(DrawDuel(3, 7), DrawDuel(3, 7));
    EXPECT_NE(DrawDuel(3, 7), DrawDuel(3, 8));
    PvPLevelGenerator* g = PvPLevelGenerator::Instance();
    // 48 is one past the last index, 47, so the list counts as played out until a new one resets
    // the index.
    g->playingWaveIndex = 48;
    EXPECT_TRUE(g->IsLevelEnded());
    g->CreateLevelData(CPRange::Range_2);
    EXPECT_EQ(g->playingWaveIndex, 0);
    EXPECT_FALSE(g->IsLevelEnded());
    EXPECT_EQ(g->GetNextWave(47), g->pvpLevelData[47]);
    EXPECT_EQ(g->GetNextWave(48), PvPLevelData{});
    EXPECT_EQ(g->GetNextWave(-1), PvPLevelData{});
}

TEST_F(DuelLevels, TheListsTextReadsBackAsTheSameWaves) {
    PvPLevelGenerator* g = PvPLevelGenerator::Instance();
    std::vector<PvPLevelData> list = DrawDuel(5, 11);
    list[2] = {7, 3, false};
    list[11] = {12, 2, true};
    g->pvpLevelData = list;
    const std::string text = g->ToJsonString();
    EXPECT_NE(text.find(R"({"L":7,"W":3,"B":false})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"L":12,"W":2,"B":true})"), std::string::npos) << text;
    EXPECT_EQ(text.front(), '[');

    g->pvpLevelData.clear();
    g->playingWaveIndex = 30;
    EXPECT_TRUE(g->ParseLevelData(text));
    EXPECT_EQ(g->pvpLevelData, list);
    EXPECT_EQ(g->playingWaveIndex, 0);
    EXPECT_EQ(g->pvpLevelData[2].ToLevelNamePath(), "Level7-3");
    EXPECT_EQ(g->pvpLevelData[11].ToLevelNamePath(), "DataBossCampaign/LevelBoss12-2");

    // No text: the list there is stays.
    g->playingWaveIndex = 30;
    EXPECT_TRUE(g->ParseLevelData(""));
    EXPECT_EQ(g->pvpLevelData, list);
    EXPECT_EQ(g->playingWaveIndex, 0);
}

TEST_F(DuelLevels, ABrokenListIsRefusedAndAListOfTheirOwnBracketIsDrawn) {
    const std::string good = [] {
        PvPLevelGenerator::Instance()->pvpLevelData = DrawDuel(1, 3);
        return PvPLevelGenerator::Instance()->ToJsonString();
    }();
    // One wave of the good list changed; entry 3 is a normal wave, entry 6 a boss wave.
    auto with = [&](size_t index, const char* member, nlohmann::ordered_json value) {
        nlohmann::ordered_json list = nlohmann::ordered_json::parse(good);
        // A discarded value is the marker for removing the member; a null would still leave the
        // member in place.
        if (value.is_discarded()) list[index].erase(member);
        else list[index][member] = value;
        return list.dump();
    };
    auto sized = [&](size_t n) {
        nlohmann::ordered_json list = nlohmann::ordered_json::parse(good);
        while (list.size() > n) list.erase(list.size() - 1);
        while (list.size() < n) list.push_back(list[0]);
        return list.dump();
    };
    const nlohmann::ordered_json gone = nlohmann::ordered_json::value_t::discarded;
    struct Case {
        const char* what;
        std::string text;
        // Text the logged error must contain. Places are written as index/member counted from 0,
        // so 2/L is the level of wave 3.
        const char* says;
    };
    // 1e12 is far above what a 32-bit int holds, so it has to be refused before it is narrowed.
    // Index 5 is wave 6, a boss wave, where level 7 fails for not being a multiple of 4.
    const Case cases[] = {
        {"not JSON", "[{\"L\":7,", "not JSON"},
        {"an object", R"({"L":7,"W":3,"B":false})", "expected a list"},
        {"47 waves", sized(47), "47 waves"},
        {"49 waves", sized(49), "49 waves"},
        {"no waves", "[]", "0 waves"},
        {"a wave that is a number", [&] {
             auto l = nlohmann::ordered_json::parse(good);
             l[4] = 7;
             return l.dump();
         }(), "4"},
        {"a level as text", with(2, "L", "7"), "2/L"},
        {"no boss flag", with(2, "B", gone), "2/B"},
        {"a boss flag as a number", with(2, "B", 1), "2/B"},
        {"level 0", with(2, "L", 0), "2/L"},
        {"a level past the known ones", with(2, "L", 117), "2/L"},
        {"a huge level", with(2, "L", 1e12), "2/L"},
        {"wave 11", with(2, "W", 11), "2/W"},
        {"wave 0", with(2, "W", 0), "2/W"},
        {"a boss on a level without one", with(5, "L", 7), "5/L"},
        {"boss mode 4", with(5, "W", 4), "5/W"},
    };
    PvPLevelGenerator* g = PvPLevelGenerator::Instance();
    // The player's own bracket is the full-skill one, which draws as bracket 5.
    ItemManager::isPvpFullSkill = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bracket 1 list and a moved index go in first, so that the effect of the refusal shows.
        // Bracket 1 starts at levels 4 to 8 and the player's bracket at 12 to 16, so the first
        // wave tells which list is there.
        g->pvpLevelData = DrawDuel(1, 3);
        g->playingWaveIndex = 12;
        LogCapture log;
        EXPECT_FALSE(g->ParseLevelData(c.text));
        EXPECT_TRUE(log.Has("[error]", "level list", "refused", c.says));
        EXPECT_EQ(g->playingWaveIndex, 0);
        ASSERT_EQ(g->pvpLevelData.size(), 48u);
        EXPECT_TRUE(Span(12, 16).Holds(g->pvpLevelData[0].L)) << "drawn in the player's bracket";
        for (size_t i = 0; i < 48; ++i) EXPECT_EQ(g->pvpLevelData[i].B, (i + 1) % 6 == 0);
    }
    // Members the list does not use are passed over.
    const std::vector<PvPLevelData> expected = DrawDuel(1, 3);
    // DrawDuel has just left the same list in the generator, so it is cleared to make the parser
    // supply it.
    g->pvpLevelData.clear();
    EXPECT_TRUE(g->ParseLevelData(with(2, "note", "hello")));
    EXPECT_EQ(g->pvpLevelData, expected);
    // The flag is static and would keep its value after the test, so it is put back here.
    ItemManager::isPvpFullSkill = false;
}

namespace {

struct Wave {
    bool boss = false;
    int level = 0, number = 0; // the wave's number or the boss's mode
};

// The name of a generated wave, read back.
bool ReadName(const std::string& name, Wave& w) {
    // Catches anything after the second number: Level7-3 fills two values and passes, Level7-3x
    // fills three and is refused. The boss pattern is tried first, and on a plain name it fails at
    // the first letter without writing to w.
    char tail = 0;
    if (std::sscanf(name.c_str(), "DataBossCampaign/LevelBoss%d-%d%c", &w.level, &w.number, &tail) == 2) {
        w.boss = true;
        return true;
    }
    w.boss = false;
    return std::sscanf(name.c_str(), "Level%d-%d%c", &w.level, &w.number, &tail) == 2;
}

TournamentLevelGenerator* BuildTournament(int bracket, uint32_t seed) {
    Random::InitState(seed);
    // Each call gets its own component, because one that has built its level keeps it. Init sets
    // the bracket and has to come before GenerateLevel.
    auto* g = engine::SceneObject::Create("Tournament")->AddComponent<TournamentLevelGenerator>();
    g->Init(static_cast<CPRange>(bracket));
    g->GenerateLevel();
    return g;
}

} // namespace

class TournamentLevels : public EngineTest {};

TEST_F(TournamentLevels, EveryBracketBuildsFiveHundredWavesOfItsLeague) {
    // By bracket: the campaign levels, the first waves' levels, the ordinary and the boss hit points
    // from the first to the highest.
    struct Row {
        Span levels, firstLevels;
        Span enemyHP, bossHP;
    };
    const Row rows[5] = {
        {{10, 50}, {10, 30}, {7, 56}, {2000, 37000}},     {{20, 75}, {20, 30}, {10, 158}, {3500, 83000}},
        {{30, 90}, {30, 30}, {13, 280}, {5000, 135000}},  {{40, 105}, {30, 40}, {16, 432}, {6500, 199000}},
        {{50, 120}, {30, 50}, {20, 615}, {8000, 275000}},
    };
    for (int asked : {1, 2, 3, 4, 5, 6}) {
        const int bracket = std::min(asked, 5);
        const Row& row = rows[bracket - 1];
        SCOPED_TRACE("bracket " + std::to_string(asked));
        for (uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            TournamentLevelGenerator* g = BuildTournament(asked, seed);
            ASSERT_EQ(g->levels.size(), 500u);
            if (asked != bracket) {
                TournamentLevelGenerator* same = BuildTournament(bracket, seed);
                for (size_t i = 0; i < 500; ++i) ASSERT_EQ(g->levels[i].levelName, same->levels[i].levelName) << i;
            }
            Seen enemyHP, bossHP;
            float lastEnemyHP = 0, lastBossHP = 0;
            // Bracket 1 has the fewest names to draw from: levels 10 to 50 without the multiples
            // of 4 leave 31 levels of 10 waves, 310 names for 401 ordinary positions. Repeats have
            // to come there, but not among the first 300.
            std::set<std::string> early;
            int ordinary = 0;
            for (size_t p = 0; p < 500; ++p) {
                const TourLevelInfo& info = g->levels[p];
                SCOPED_TRACE("position " + std::to_string(p) + ": " + info.levelName);
                Wave w;
                ASSERT_TRUE(ReadName(info.levelName, w));
                // Positions count from 0 and the first is ordinary, so bosses stand at 5, 10 and
                // on to 495: 99 bosses and 401 ordinary waves.
                const bool boss = p > 0 && p % 5 == 0;
                ASSERT_EQ(w.boss, boss);
                EXPECT_EQ(info.bossHP != 0, boss);
                EXPECT_EQ(info.enemyHP != 0, !boss);
                EXPECT_EQ(w.level % 4 == 0, boss) << "boss levels only as bosses, and only they";
                if (boss) {
                    EXPECT_TRUE(row.levels.Holds(w.level));
                    EXPECT_TRUE(Span(1, 3).Holds(w.number));
                    // Hit points may stay level but must not fall as the run goes on; bosses and
                    // ordinary waves are followed separately.
                    EXPECT_GE(info.bossHP, lastBossHP);
                    lastBossHP = info.bossHP;
                    bossHP.Add(static_cast<int>(info.bossHP));
                    continue;
                }
                EXPECT_TRUE((p < 3 ? row.firstLevels : row.levels).Holds(w.level));
                if (p < 3) EXPECT_EQ(w.number, static_cast<int>(p) + 1);
                else EXPECT_TRUE(Span(1, 10).Holds(w.number));
                EXPECT_GE(info.enemyHP, lastEnemyHP);
                lastEnemyHP = info.enemyHP;
                enemyHP.Add(static_cast<int>(info.enemyHP));
                // No ordinary wave comes back while most of the league's are still to be played.
                if (++ordinary <= 300) {
                    EXPECT_TRUE(early.insert(info.levelName).second) << "repeated";
                }
            }
            // These ends must be met in each seed by itself, unlike the duel's spans, which are
            // gathered over 60 lists; the lowest and highest hit points must not depend on the
            // draw.
            EXPECT_EQ(enemyHP.lo, row.enemyHP.lo);
            EXPECT_EQ(enemyHP.hi, row.enemyHP.hi);
            EXPECT_EQ(bossHP.lo, row.bossHP.lo);
            EXPECT_EQ(bossHP.hi, row.bossHP.hi);
        }
    }
}

TEST_F(TournamentLevels, TheFirstWavesAreTheEasyOnesAndTheFifthIsABoss) {
    TournamentLevelGenerator* g = BuildTournament(1, 5);
    const float hp[3] = {7, 8, 9};
    for (int p = 0; p < 3; ++p) {
        Wave w;
        ASSERT_TRUE(ReadName(g->levels[static_cast<size_t>(p)].levelName, w));
        EXPECT_EQ(w.number, p + 1);
        EXPECT_TRUE(Span(10, 30).Holds(w.level) && w.level % 4 != 0) << w.level;
        EXPECT_EQ(g->levels[static_cast<size_t>(p)].enemyHP, hp[p]);
    }
    Wave boss;
    ASSERT_TRUE(ReadName(g->levels[5].levelName, boss));
    // Position 5 is the sixth entry, after the five ordinary ones at 0 to 4. The multiples of 4
    // within bracket 1's levels, 10 to 50, run from 12 to 48.
    EXPECT_TRUE(boss.boss && Span(12, 48).Holds(boss.level)) << g->levels[5].levelName;
    EXPECT_EQ(g->levels[5].bossHP, 2000);
}

TEST_F(TournamentLevels, ALevelIsBuiltOnceAndASeedBuildsOneLevel) {
    TournamentLevelGenerator* g = BuildTournament(2, 9);
    // A copy, so that a rebuild by the calls below could not change both sides of the comparison.
    const std::vector<TourLevelInfo> first = g->levels;
    // Each preload of the run asks again, with whatever bracket is in force then.
    g->Init(CPRange::Range_5);
    g->GenerateLevel();
    ASSERT_EQ(g->levels.size(), 500u);
    for (size_t i = 0; i < 500; ++i) EXPECT_EQ(g->levels[i].levelName, first[i].levelName);

    TournamentLevelGenerator* again = BuildTournament(2, 9);
    TournamentLevelGenerator* other = BuildTournament(2, 10);
    bool differs = false;
    for (size_t i = 0; i < 500; ++i) {
        EXPECT_EQ(again->levels[i].levelName, first[i].levelName);
        EXPECT_EQ(again->levels[i].enemyHP, first[i].enemyHP);
        EXPECT_EQ(again->levels[i].bossHP, first[i].bossHP);
        differs = differs || other->levels[i].levelName != first[i].levelName;
    }
    EXPECT_TRUE(differs);
}

// The generator belongs to its play scene: the next tournament run builds a level of its own.
TEST_F(TournamentLevels, TheNextSceneBuildsANewLevel) {
    TournamentLevelGenerator* g = TournamentLevelGenerator::Instance();
    g->Init(CPRange::Range_1);
    g->GenerateLevel();
    ASSERT_EQ(g->levels.size(), 500u);
    ASSERT_TRUE(engine::SceneLoader::Instance().LoadNow("first"));
    Frames(1);
    // Fetched again because the earlier component belonged to the scene that was replaced; g must
    // not be used from here on.
    TournamentLevelGenerator* next = TournamentLevelGenerator::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isLevelCreated);
    EXPECT_TRUE(next->levels.empty());
}
