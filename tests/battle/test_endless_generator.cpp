// The endless mode's milestone tables, its generated sequences (seeded), its saved values and the
// stand-ins for the waves the game does not ship yet.
#include "helpers/EngineTest.h"
#include "helpers/ScratchDir.h"

#include "battle/EndlessLevelGenerator.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <filesystem>
#include <fstream>
#include <numeric>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh engine, a fixed random seed and the endless scene, plus a way to build a
// generator over a complete set of templates. The base set-up runs first because the seed and the
// scene are laid on top of it.
class EndlessGeneratorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(21);
        World::Instance().BeginScene("EndLess");
    }

    // A data folder in which every wave the endless mode names has a template (only their being
    // there counts), so the sequences come out as the tables make them.
    static const std::string& FullDataDir() {
        // The static is filled by a lambda on first use, so the 1280 wave files are written once
        // per process and shared by the tests that ask for them.
        static const std::string dir = [] {
            fs::path root = ScratchDir("endless");
            fs::create_directories(root / "templates" / "DataBossCampaign");
            for (int level = 1; level <= 128; ++level) {
                for (int wave = 1; wave <= 10; ++wave)
                    std::ofstream(root / "templates" / ("Level" + std::to_string(level) + "-" + std::to_string(wave) + ".json"))
                        << "{}";
                // Boss templates exist only for levels divisible by four, which matches the
                // tables: a boss number n stands for level 4 x n.
                if (level % 4 == 0)
                    std::ofstream(root / "templates" / "DataBossCampaign" / ("LevelBoss" + std::to_string(level) + "-1.json"))
                        << "{}";
            }
            return root.string();
        }();
        return dir;
    }

    // Takes the milestone counted from 1, while GenerateLevel counts from 0. The data folder is
    // set before generating because the sequence depends on which templates exist, and the seed is
    // set again so that earlier draws in the test cannot shift the result.
    static EndlessLevelGenerator* Generated(int milestone, uint32_t seed = 21, bool fromLastSave = false) {
        Resources::SetDataDir(FullDataDir());
        Random::InitState(seed);
        SceneObject* go = SceneObject::Create("Generator");
        auto* g = go->AddComponent<EndlessLevelGenerator>();
        g->GenerateLevel(milestone - 1, fromLastSave);
        return g;
    }
};

TEST_F(EndlessGeneratorTest, TheTablesHoldTogether) {
    EndlessLevelGenerator g;
    int total = 0;
    for (int m = 0; m < EndlessLevelGenerator::MILESTONES; ++m) {
        SCOPED_TRACE(m + 1);
        total += g.stageMileStones[m];
        // The points are running totals of the stage lengths: 10 after the first milestone, 25
        // after the second.
        EXPECT_EQ(g.mileStonePoints[m], total);
        std::vector<int> places = g.GetBossWave(m), bosses = g.GetBossNumber(m);
        EXPECT_EQ(places.size(), bosses.size());
        // The last boss place equals the stage length, so each milestone ends on a boss.
        EXPECT_EQ(places.back(), g.stageMileStones[m]);
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
        EXPECT_EQ(g.normalWaveCount[m], g.stageMileStones[m] - static_cast<int>(places.size()));
        // The pool of normal waves is three openers plus two waves per level, and it must cover
        // the places that are not bosses. Milestone 21 is the tight one: 3 + 2 x 85 = 173 waves
        // for 180 - 11 = 169 places.
        EXPECT_GE(3 + 2 * (g.maxLevel[m] - g.minLevel[m] + 1), g.normalWaveCount[m]);
    }
    struct Row {
        int m, waves, lo, hi;
        EndlessRewardType reward;
        int quality;
        std::vector<int> places, bossLevels;
    };
    for (const Row& r : {Row{1, 10, 4, 8, EndlessRewardType::Gold, 3000, {10}, {8}},
                         Row{10, 60, 28, 54, EndlessRewardType::Crystal, 2, {10, 20, 30, 40, 50, 60}, {12, 20, 36, 52, 60, 68}},
                         Row{21, 180, 44, 128, EndlessRewardType::Epic, 2,
                             {20, 40, 60, 75, 90, 105, 120, 135, 150, 165, 180},
                             {80, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128}}}) {
        SCOPED_TRACE(r.m);
        EXPECT_EQ(g.GetTargetMileStone(r.m), r.waves);
        EXPECT_EQ(g.minLevel[r.m - 1], r.lo);
        EXPECT_EQ(g.maxLevel[r.m - 1], r.hi);
        EXPECT_EQ(g.GetRewardInfo(r.m - 1).type, r.reward);
        EXPECT_EQ(g.GetRewardInfo(r.m - 1).quality, r.quality);
        EXPECT_EQ(g.GetBossWave(r.m - 1), r.places);
        std::vector<int> levels;
        // The table holds boss numbers, not levels: milestone 1 stores 2, which is the boss of
        // level 8.
        for (int n : g.GetBossNumber(r.m - 1)) levels.push_back(4 * n);
        EXPECT_EQ(levels, r.bossLevels);
    }
}

TEST_F(EndlessGeneratorTest, SavedMilestoneBestWaveAndPoints) {
    // An unset value of 0 reads as milestone 1, so saving from 0 or from 1 both store 2.
    for (auto [stored, reads, after] : std::vector<std::tuple<int, int, int>>{{0, 1, 2}, {1, 1, 2}, {5, 5, 6}}) {
        Prefs::SetInt("mileStoneWave", stored);
        EXPECT_EQ(EndlessLevelGenerator::GetSaveMileStone(), reads);
        EndlessLevelGenerator::SaveMileStone();
        EXPECT_EQ(Prefs::GetInt("mileStoneWave", 0), after);
    }
    EndlessLevelGenerator g;
    // The saved value is the milestone being played. With 21 the last one is still open; only 22
    // means that all are done.
    Prefs::SetInt("mileStoneWave", 21);
    EXPECT_FALSE(g.IsReachAllMileStone());
    Prefs::SetInt("mileStoneWave", 22);
    EXPECT_TRUE(g.IsReachAllMileStone());

    EndlessLevelGenerator::SaveHighestWave(6);
    EndlessLevelGenerator::SaveHighestWave(4); // only a better wave is kept
    EXPECT_EQ(EndlessLevelGenerator::GetHighestWave(), 6);
    // The points are the best wave plus the stages before the milestone: none for milestone 1, 10
    // + 15 = 25 for milestone 3.
    EXPECT_EQ(g.GetTotalPoints(1), 6);
    EXPECT_EQ(g.GetTotalPoints(3), 6 + 25);
    // Milestone 2 has 15 waves, so a best wave of 6 is 6 / 15 = 0.4.
    EXPECT_FLOAT_EQ(g.GetStageProgress(2), 0.4f);
    EndlessLevelGenerator::ResetHighestWave();
    EXPECT_EQ(EndlessLevelGenerator::GetHighestWave(), 0);

    // Past the tables: no target, no reward, no division by nothing.
    EXPECT_EQ(g.GetTargetMileStone(22), 0);
    EXPECT_EQ(g.GetTargetMileStone(0), 0);
    EXPECT_FLOAT_EQ(g.GetStageProgress(22), 0);
    // GetRewardInfo counts from 0, so 21 is the first index past the table.
    EXPECT_EQ(g.GetRewardInfo(21).quality, 0);
}

TEST_F(EndlessGeneratorTest, MilestoneOneOpensEasyRisesAndEndsWithItsBoss) {
    EndlessLevelGenerator* g = Generated(1);
    ASSERT_EQ(g->WaveCount(), 10);
    // The three openers are waves 1, 2 and 3 in that order, each from a level between 4 and 7.
    for (int i = 0; i < 3; ++i) {
        EndlessWave w = g->WaveAt(i);
        EXPECT_EQ(w.wave, i + 1);
        EXPECT_GE(w.level, 4);
        EXPECT_LE(w.level, 7);
        EXPECT_FALSE(w.isBossWave);
    }
    for (int i = 3; i < 9; ++i) {
        EndlessWave w = g->WaveAt(i);
        EXPECT_GE(w.level, 4);
        EXPECT_LE(w.level, 8);
        EXPECT_GE(w.wave, 4);
        // Level 8 has no normal wave 10: RandomWaveAboveThree(8) stops at 9.
        EXPECT_LE(w.wave, w.level == 8 ? 9 : 10);
        // The rising order is checked only among the six sorted waves; at i = 3 the wave before is
        // an opener.
        if (i > 3) {
            EXPECT_LE(g->WaveAt(i - 1).SumWaveLevel(), w.SumWaveLevel());
        }
    }
    EndlessWave boss = g->WaveAt(9);
    EXPECT_TRUE(boss.isBossWave);
    EXPECT_EQ(boss.LevelName(), "DataBossCampaign/LevelBoss8-1");
    EXPECT_EQ(g->WaveAt(3).LevelName(), "Level" + std::to_string(g->WaveAt(3).level) + "-" + std::to_string(g->WaveAt(3).wave));

    // The same draws again: the sequence took the openers and the six lowest sums of the ten pairs,
    // and nothing left over is easier than what was taken.
    Random::InitState(21);
    // This matches only while GenerateLevel makes no random draw ahead of its normal waves. The
    // pool is 3 openers + 2 x 5 levels = 13 waves, of which the sequence uses 9 and leaves 4.
    std::vector<EndlessWave> normal = g->RandomAndSortNormalLevel(0);
    ASSERT_EQ(normal.size(), 13u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(normal[i].wave, g->WaveAt(static_cast<int>(i)).wave) << i;
        EXPECT_EQ(normal[i].level, g->WaveAt(static_cast<int>(i)).level) << i;
    }
    for (size_t i = 9; i < normal.size(); ++i) {
        EXPECT_GE(normal[i].SumWaveLevel(), normal[8].SumWaveLevel());
    }
}

TEST_F(EndlessGeneratorTest, EveryMilestoneHasItsLengthAndItsBossesInPlace) {
    for (int m = 1; m <= EndlessLevelGenerator::MILESTONES; ++m) {
        SCOPED_TRACE(m);
        // Each milestone gets its own seed, 101 to 121, so the lengths and places cannot hold by
        // the luck of one sequence.
        EndlessLevelGenerator* g = Generated(m, 100 + m);
        ASSERT_EQ(g->WaveCount(), g->stageMileStones[m - 1]);
        std::vector<int> places = g->GetBossWave(m - 1), numbers = g->GetBossNumber(m - 1);
        for (size_t b = 0; b < places.size(); ++b) {
            // Boss places count from 1 and WaveAt counts from 0.
            EndlessWave w = g->WaveAt(places[b] - 1);
            EXPECT_TRUE(w.isBossWave);
            EXPECT_EQ(w.level, 4 * numbers[b]);
        }
        int bosses = 0;
        // Counting the boss waves over the whole sequence also catches a boss standing outside its
        // listed places.
        for (int i = 0; i < g->WaveCount(); ++i) bosses += g->WaveAt(i).isBossWave ? 1 : 0;
        EXPECT_EQ(bosses, static_cast<int>(places.size()));
    }
}

TEST_F(EndlessGeneratorTest, OneSeedGivesOneSequence) {
    auto names = [](EndlessLevelGenerator* g) {
        std::vector<std::string> out;
        for (int i = 0; i < g->WaveCount(); ++i) out.push_back(g->WaveAt(i).LevelName());
        return out;
    };
    // The order in which the two arguments are evaluated is open, but each call seeds for itself
    // and builds its own generator, so it does not matter.
    EXPECT_EQ(names(Generated(6, 5)), names(Generated(6, 5)));
    EXPECT_NE(names(Generated(6, 5)), names(Generated(6, 6)));
}

TEST_F(EndlessGeneratorTest, PairsOfWavesAreTwoDifferentNumbers) {
    for (int i = 0; i < 200; ++i) {
        // Level 8, divisible by four, draws from 4 to 9; level 9 may also draw 10. Repeating the
        // draw gives an equal pair many chances to show.
        auto [a, b] = EndlessLevelGenerator::RandomWaveAboveThree(8);
        EXPECT_NE(a, b);
        for (int w : {a, b}) {
            EXPECT_GE(w, 4);
            EXPECT_LE(w, 9);
        }
        auto [c, d] = EndlessLevelGenerator::RandomWaveAboveThree(9);
        EXPECT_NE(c, d);
        EXPECT_LE(std::max(c, d), 10);
    }
}

TEST_F(EndlessGeneratorTest, HandingOutWavesTracksTheMilestoneAndTheBossesPassed) {
    EndlessLevelGenerator* g = Generated(1);
    EXPECT_FALSE(g->IsReachMileStone(0));
    // GetNextWave takes an index from 0, so these nine calls hand out the normal waves and index 9
    // is the boss.
    for (int i = 0; i < 9; ++i) g->GetNextWave(i);
    EXPECT_TRUE(g->PassedBosses().empty());
    EXPECT_FALSE(g->IsReachMileStone(0));
    EndlessWave last = g->GetNextWave(9);
    EXPECT_TRUE(last.isBossWave);
    EXPECT_TRUE(g->IsReachMileStone(0));
    ASSERT_EQ(g->PassedBosses().size(), 1u);
    EXPECT_EQ(g->PassedBosses()[0].level, 8);

    // The index of the last wave handed out is saved, not the number of waves.
    g->SaveEndless();
    EXPECT_EQ(Prefs::GetInt("EndlessWaveIndex", -1), 9);
    // Past the sequence: a wave with no template, and the place is kept.
    EXPECT_EQ(g->GetNextWave(10).level, 0);
    EXPECT_EQ(g->WaveIndex(), 9);
    // Generated once per scene.
    g->GenerateLevel(0, false);
    EXPECT_EQ(g->WaveCount(), 10);
}

TEST_F(EndlessGeneratorTest, AResumeTakesTheSavedPlaceOnlyOnTheFirstGeneration) {
    Prefs::SetInt("EndlessWaveIndex", 7);
    EndlessLevelGenerator* g = Generated(2, 21, true);
    EXPECT_EQ(g->WaveIndex(), 7);
    // The saved place is changed to 3 so that the second generation would show it if it read the
    // value again. The generator must keep its own place, 8, or a running game would jump back.
    Prefs::SetInt("EndlessWaveIndex", 3);
    g->EnableGenerateLevel();
    g->GetNextWave(8);
    g->GenerateLevel(1, true);
    EXPECT_EQ(g->WaveIndex(), 8);
}

TEST_F(EndlessGeneratorTest, NoSequencePastTheLastMilestone) {
    // Index 21 lies past the tables: the sequence stays empty, isGenerated stays false, and asking
    // about the milestone still has to answer without reading beyond them.
    EndlessLevelGenerator* g = Generated(22);
    EXPECT_EQ(g->WaveCount(), 0);
    EXPECT_FALSE(g->isGenerated);
    EXPECT_FALSE(g->IsReachMileStone(21));
}

TEST_F(EndlessGeneratorTest, WavesNotInTheGameArePlayedAsShippedCampaignWaves) {
    // A game that ships the waves of campaign levels 1 to 4 only, and the bosses of levels 4 and 8.
    fs::path root = ScratchDir("endless-partial");
    fs::create_directories(root / "templates" / "DataBossCampaign");
    for (int level = 1; level <= 4; ++level)
        for (int wave = 1; wave <= 10; ++wave)
            std::ofstream(root / "templates" / ("Level" + std::to_string(level) + "-" + std::to_string(wave) + ".json")) << "{}";
    for (int level : {4, 8}) std::ofstream(root / "templates" / "DataBossCampaign" / ("LevelBoss" + std::to_string(level) + "-1.json")) << "{}";
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    // The bare message pattern leaves out time and level, so the text can be searched as written.
    sink->set_pattern("%v");
    Log::Get().sinks().push_back(sink);
    Resources::SetDataDir(root.string());
    SceneObject* go = SceneObject::Create("Generator");
    auto* g = go->AddComponent<EndlessLevelGenerator>();
    g->GenerateLevel(0, false);
    // The sink is taken off before the first assertion, because a failing ASSERT leaves the test
    // at once and would keep it in the shared log.
    Log::Get().sinks().pop_back();

    ASSERT_GE(g->WaveCount(), 9);
    int sum = 0;
    for (int i = 0; i < g->WaveCount(); ++i) {
        EndlessWave w = g->WaveAt(i);
        // Whatever was drawn, each wave handed out must name a template that exists in the folder.
        EXPECT_TRUE(fs::exists(root / "templates" / (w.LevelName() + ".json"))) << w.LevelName();
        if (!w.isBossWave) {
            EXPECT_GE(w.SumWaveLevel(), sum) << "stand-ins keep the rising order";
            sum = w.SumWaveLevel();
        }
    }
    bool said = false;
    for (const std::string& line : sink->last_formatted())
        said = said || (line.find("endless milestone 1: ") != std::string::npos && line.find("..8 are not in the game yet") != std::string::npos);
    EXPECT_TRUE(said);
    fs::remove_all(root);
}

} // namespace
