// The wave sequencer on scripted waves that the test ends itself, and on the game's own level
// templates.
#include "BuildPaths.h"
#include "battle/Install.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/LevelManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/SpawnRock.h"
#include "battle/VlyBackground.h"
#include "battle/WaveDisplay.h"
#include "bosses/parts/NameBossView.h"
#include "online/PvPLevelGenerator.h"
#include "online/TournamentLevelGenerator.h"
#include "screens/ingame/UIGameplay.h"
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"
#include "battle/PvPGameManager.h"
#include "state/ItemManager.h"

#include "engine/SceneObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Text.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

using engine::SceneObject;

namespace {
constexpr double FRAME = 1.0 / 60;
}

class LevelManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("nr_level_manager_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "templates");
        engine::Resources::SetDataDir(dir.string());
        engine::Resources::ClearCache();
        GameManager::state = GameManager::State::Playing;
        GameManager::difficultLevelCampaign = 1;
        ItemManager::isSpecialMode = false;
        ItemManager::sizeYCamera = 6.4f;
        NameBossView::ResetRun();
        MakeSceneObjects();
    }
    // The banner and the background the sequencer talks to.
    void MakeSceneObjects() {
        WaveDisplay::bannersShown = 0;
        SceneObject* banner = SceneObject::Create("WaveDisplay");
        display = banner->AddComponent<WaveDisplay>();
        SceneObject* title = SceneObject::Create("TitleWave");
        title->transform()->SetParent(banner->transform(), false);
        display->titleWave = title;
        display->waveText = title->AddComponent<engine::Text>();
        background = SceneObject::Create("Background")->AddComponent<VlyBackground>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A scripted wave: one child that shows while the wave runs.
    void WriteWave(const std::string& name) {
        std::ofstream(dir / "templates" / (name + ".json"))
            << R"({"name": ")" << name << R"(", "children": [{"name": "Foe"}]})";
    }
    void WriteLevelWaves(int level, int waves) {
        for (int i = 1; i <= waves; ++i) WriteWave("Level" + std::to_string(level) + "-" + std::to_string(i));
    }
    static LevelManager* MakeLevel(int level, int waves, bool isTest = false) {
        auto* lm = SceneObject::Create("Level" + std::to_string(level))->AddComponent<LevelManager>();
        lm->level = level;
        lm->waveLength = waves;
        lm->isTest = isTest;
        return lm;
    }

    struct Record {
        std::vector<double> banners, starts, ends;
        std::vector<std::string> labels;
        std::vector<int> bossIndexAtBanner;
        int movingFromBanner = -1;
        double waitWin = -1;
    };

    // Plays the level: each wave is ended `runFor` seconds after its foe shows, as its spawner would.
    Record Play(LevelManager* lm, double runFor = 0.5, double limit = 120) {
        Record r;
        SceneObject* running = nullptr;
        double startedAt = 0;
        while (engine::Time::timeAsDouble() < limit) {
            Frames(1);
            double now = engine::Time::timeAsDouble();
            if (WaveDisplay::bannersShown > static_cast<int>(r.banners.size())) {
                r.banners.push_back(now);
                r.labels.push_back(display->waveText->text);
                r.bossIndexAtBanner.push_back(NameBossView::typeBossNow ? NameBossView::levelBossNow : -1);
            }
            if (background->isMovingMap && r.movingFromBanner < 0) r.movingFromBanner = static_cast<int>(r.banners.size());
            if (GameManager::state == GameManager::State::WaitWin) {
                r.waitWin = now;
                break;
            }
            SceneObject* wave = lm->assignedWaveObj.Get();
            if (!running && wave && wave->activeSelf() && wave->transform()->childCount() > 0 &&
                wave->transform()->Children()[0]->object()->activeSelf()) {
                running = wave;
                startedAt = now;
                r.starts.push_back(now);
            }
            if (running && now - startedAt + 1e-9 >= runFor) {
                engine::Destroy(running);
                r.ends.push_back(now);
                running = nullptr;
            }
        }
        return r;
    }

    std::filesystem::path dir;
    WaveDisplay* display = nullptr;
    VlyBackground* background = nullptr;
};

// N banners numbered 1/N..N/N, 2 s from each banner to its wave, 1 s from a wave's end to the next
// banner, WaitWin as soon as the last wave is gone; the boss banner on the last wave of a boss
// level, naming the boss the boss tab gives that level (level 4n fights boss n), the moving map
// from wave 10 of the listed levels only.
TEST_F(LevelManagerTest, ACampaignLevelPlaysEveryWaveInTurnAndEndsRightAfterTheLast) {
    struct Case {
        int level, waves, bossIndex;
        bool moving;
    };
    for (const Case& c : {Case{3, 6, -1, false}, Case{40, 3, 10, false}, Case{16, 10, 4, true}, Case{12, 10, 3, false},
                          Case{4, 2, 1, false}, Case{8, 2, 2, false}, Case{20, 2, 5, false}, Case{0, 2, -1, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        engine::World::Instance().Reset();
        engine::Time::Reset();
        SetUp();
        WriteLevelWaves(c.level, c.waves);
        LevelManager* lm = MakeLevel(c.level, c.waves);
        Record r = Play(lm);

        ASSERT_EQ(r.banners.size(), static_cast<size_t>(c.waves));
        ASSERT_EQ(r.starts.size(), static_cast<size_t>(c.waves));
        ASSERT_EQ(r.ends.size(), static_cast<size_t>(c.waves));
        for (int i = 0; i < c.waves; ++i) {
            SCOPED_TRACE("wave " + std::to_string(i + 1));
            EXPECT_EQ(r.labels[i], std::to_string(i + 1) + "/" + std::to_string(c.waves));
            EXPECT_NEAR(r.starts[i] - r.banners[i], 2.0, 2 * FRAME);
            if (i > 0) {
                EXPECT_NEAR(r.banners[i] - r.ends[i - 1], 1.0, 4 * FRAME);
            }
            bool last = i == c.waves - 1;
            EXPECT_EQ(r.bossIndexAtBanner[i], last ? c.bossIndex : -1);
        }
        if (c.bossIndex >= 0) {
            EXPECT_EQ(NameBossView::typeBossNow, GameManager::difficultLevelCampaign + 1);
        }
        EXPECT_EQ(r.movingFromBanner, c.moving ? 10 : -1);
        ASSERT_GE(r.waitWin, 0);
        EXPECT_LE(r.waitWin - r.ends.back(), 3 * FRAME);
        EXPECT_EQ(lm->GetWave(), c.waves);
    }
}

TEST_F(LevelManagerTest, ATestLevelEndsAfterItsFirstWave) {
    WriteLevelWaves(5, 4);
    Record r = Play(MakeLevel(5, 4, true));
    EXPECT_EQ(r.banners.size(), 1u);
    ASSERT_EQ(r.ends.size(), 1u);
    ASSERT_GE(r.waitWin, 0);
    EXPECT_LE(r.waitWin - r.ends[0], 3 * FRAME);
}

// Missing wave templates are skipped, and a level whose waves could not be created at all ends
// instead of waiting for ever.
TEST_F(LevelManagerTest, MissingWavesAreSkippedAndNeverHoldTheLevel) {
    WriteWave("Level6-1");
    WriteWave("Level6-3");
    Record r = Play(MakeLevel(6, 4));
    EXPECT_EQ(r.labels, (std::vector<std::string>{"1/4", "3/4"}));
    EXPECT_GE(r.waitWin, 0);

    engine::World::Instance().Reset();
    MakeSceneObjects();
    GameManager::state = GameManager::State::Playing;
    Record none = Play(MakeLevel(7, 3), 0.5, engine::Time::timeAsDouble() + 30);
    EXPECT_TRUE(none.banners.empty());
    EXPECT_GE(none.waitWin, 0);

    // A sequencer that is no level at all (it only holds the wave number) never ends the run.
    engine::World::Instance().Reset();
    MakeSceneObjects();
    GameManager::state = GameManager::State::Playing;
    SceneObject::Create("Holder")->AddComponent<LevelManager>();
    Seconds(10);
    EXPECT_EQ(GameManager::state, GameManager::State::Playing);
    EXPECT_EQ(WaveDisplay::bannersShown, 0);
}

// The sequencer stands still in the result states and goes on where it was afterwards.
TEST_F(LevelManagerTest, NothingMovesWhileTheRunIsOver) {
    WriteLevelWaves(2, 2);
    LevelManager* lm = MakeLevel(2, 2);
    GameManager::state = GameManager::State::GameOver;
    Seconds(10);
    EXPECT_EQ(WaveDisplay::bannersShown, 0);
    GameManager::state = GameManager::State::Playing;
    Record r = Play(lm);
    EXPECT_EQ(r.banners.size(), 2u);
    EXPECT_GE(r.waitWin, 0);
}

TEST_F(LevelManagerTest, BatchesStartWhereTheLastEndedAndStopAtTheCount) {
    struct Case {
        int lastLoaded, target, max, start, end, after;
    };
    for (const Case& c : {Case{0, 20, 45, 0, 20, 20}, Case{40, 20, 45, 40, 45, 60}, Case{480, 20, 500, 480, 500, 500},
                          Case{500, 20, 500, 500, 500, 520}, Case{27, 20, 1000, 27, 47, 47}}) {
        auto* lm = SceneObject::Create("L")->AddComponent<LevelManager>();
        lm->lastLoadedIndex = c.lastLoaded;
        int start = -1, end = -1;
        lm->CalculateNextLoadParameter(c.target, c.max, start, end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(lm->lastLoadedIndex, c.after);
    }
}

// The shipped levels: every wave template exists, carries its spawner and reads its data rows;
// levels 2 and 3 have a rock wave as their fifth.
TEST_F(LevelManagerTest, TheShippedLevelsCreateEveryWaveWithItsSpawner) {
    engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    engine::Resources::ClearCache();
    const int lengths[] = {7, 7, 8};
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        SceneObject* go = engine::InstantiateTemplate("Level" + std::to_string(level));
        ASSERT_NE(go, nullptr);
        auto* lm = go->GetComponent<LevelManager>();
        ASSERT_NE(lm, nullptr);
        EXPECT_EQ(lm->level, level);
        EXPECT_EQ(lm->waveLength, lengths[level - 1]);
        Frames(3);
        ASSERT_EQ(lm->levelWaveObjs.size(), static_cast<size_t>(lm->waveLength));
        for (size_t i = 0; i < lm->levelWaveObjs.size(); ++i) {
            SceneObject* wave = lm->levelWaveObjs[i].Get();
            ASSERT_NE(wave, nullptr);
            if (level > 1 && i == 4) {
                auto* rocks = wave->GetComponent<SpawnRock>();
                ASSERT_NE(rocks, nullptr);
                EXPECT_EQ(rocks->nameData, "Level" + std::to_string(level) + "-5");
                EXPECT_GE(rocks->rockData.size(), 10u);
                EXPECT_FALSE(wave->activeSelf());
                continue;
            }
            auto* spawner = wave->GetComponent<SpawnEnemy>();
            ASSERT_NE(spawner, nullptr);
            EXPECT_EQ(spawner->nameData, "Level" + std::to_string(level) + "-" + std::to_string(i + 1));
            ASSERT_NE(spawner->eData, nullptr);
            EXPECT_GT(spawner->eData->size(), 0u);
            EXPECT_FALSE(wave->activeSelf()) << "waits for its turn";
        }
        engine::World::Instance().Reset();
    }
}

TEST_F(LevelManagerTest, CampaignLevelsTakeTheirBackgroundPictureFourAtATime) {
    struct Case {
        int level, picture;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{72, 17}, Case{73, 0}, Case{76, 3}})
        EXPECT_EQ(VlyBackground::CampaignPictureIndex(c.level), c.picture) << "level " << c.level;
}

// The play scene: the ship with its ten animated bodies, the hub with its dialogs hidden, the
// banner, and a level that starts its first wave.
TEST_F(LevelManagerTest, ThePlaySceneCarriesTheShipTheHubAndALevel) {
    engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    engine::Resources::ClearCache();
    engine::World::Instance().Reset();
    InstallBattle(GameSetup{});
    GameManager::levelScene = 1;
    ASSERT_TRUE(engine::SceneLoader::Instance().LoadNow("Level"));
    Frames(1);
    Player* ship = Player::Instance();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->object()->tag(), "Player");
    EXPECT_EQ(ship->object()->layer(), engine::LayerMask::NameToLayer("Player"));
    ASSERT_NE(ship->GetComponent<PlayerController>(), nullptr);
    ASSERT_EQ(ship->playerType.size(), 10u);
    std::set<std::string> looks;
    for (size_t i = 0; i < ship->playerType.size(); ++i) {
        SceneObject* body = ship->playerType[i].Get();
        ASSERT_NE(body, nullptr) << "ship " << i + 1;
        ASSERT_GT(body->transform()->childCount(), 0u);
        auto* skel = body->transform()->Children()[0]->GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(skel, nullptr);
        const engine::SkeletonData* data = engine::SkeletonData::Load(skel->skeletonData).get();
        ASSERT_NE(data, nullptr) << skel->skeletonData;
        for (const char* anim : {"run", "left", "right"}) EXPECT_NE(data->FindAnimation(anim), nullptr) << anim;
        for (int skin = 1; skin <= 4; ++skin) EXPECT_NE(data->FindSkin("body " + std::to_string(skin)), nullptr);
        looks.insert(skel->skeletonData);
    }
    EXPECT_EQ(looks.size(), 10u);
    UIGameplay* ui = UIGameplay::instance();
    ASSERT_NE(ui, nullptr);
    for (auto* dialog : {&ui->dialogWin, &ui->dialogLose, &ui->dialogSaveMe, &ui->dialogOutOfTime})
        EXPECT_FALSE(UIGameplay::IsShown(*dialog));
    EXPECT_TRUE(UIGameplay::IsShown(ui->btnPause));
    ASSERT_NE(WaveDisplay::Instance(), nullptr);
    Seconds(5);
    LevelManager* lm = LevelManager::Existing();
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(lm->level, 1);
    EXPECT_EQ(lm->GetWave(), 1);
    EXPECT_EQ(WaveDisplay::bannersShown, 1);
}

// Tournament and duel runs create their waves from their generators' levels, only as many as
// exist; a duel's boss wave is its boss template.
TEST_F(LevelManagerTest, GeneratedTournamentAndDuelLevelsCreateTheirWaves) {
    WriteWave("Level7-1");
    WriteWave("Level7-2");
    std::filesystem::create_directories(dir / "templates" / "DataBossCampaign");
    WriteWave("DataBossCampaign/LevelBoss4-2");
    auto* gm = SceneObject::Create("GameManager")->AddComponent<GameManager>();
    auto* generator = TournamentLevelGenerator::Instance();
    auto& tournament = generator->levels;
    auto& duel = PvPLevelGenerator::Instance()->pvpLevelData;

    gm->isTournament = true;
    // A level already built is played as it stands.
    generator->isLevelCreated = true;
    tournament = {TourLevelInfo{"Level7-1", 100, 0}, TourLevelInfo{"Level7-2", 0, 900}};
    LevelManager* lm = MakeLevel(0, 0);
    Frames(3);
    ASSERT_EQ(lm->levelWaveObjs.size(), 2u);
    EXPECT_EQ(lm->levelWaveObjs[1]->name(), "Level7-2");
    EXPECT_EQ(lm->waveLength, LevelManager::TOURNAMENT_WAVES);
    tournament.clear();
    engine::Destroy(lm->object());
    Frames(1);

    gm->isTournament = false;
    gm->multiPlayer = true;
    duel = {PvPLevelData{7, 1, false}, PvPLevelData{4, 2, true}};
    lm = MakeLevel(0, 0);
    Frames(3);
    ASSERT_EQ(lm->levelWaveObjs.size(), 2u);
    EXPECT_EQ(lm->levelWaveObjs[0]->name(), "Level7-1");
    EXPECT_EQ(lm->levelWaveObjs[1]->name(), "DataBossCampaign/LevelBoss4-2");
    EXPECT_EQ(lm->waveLength, 3);
    duel.clear();
}

// A duel's or a tournament's generated list ends the run right after its last wave, as a campaign
// level does, without claiming that a wave past the list is missing; a list with nothing in it is
// still an error. The full-skill bracket's stand-in league is noted once, not at every batch.
TEST_F(LevelManagerTest, AGeneratedListEndsRightAfterItsLastWave) {
    WriteWave("Level7-1");
    WriteWave("Level7-2");
    WriteWave("Level7-3");
    auto* gm = SceneObject::Create("GameManager")->AddComponent<GameManager>();
    auto& duel = PvPLevelGenerator::Instance()->pvpLevelData;
    ItemManager::isPvpFullSkill = true;
    PvPGameManager::playerData.life = 3;
    struct Case {
        const char* what;
        bool tournament;
        int waves; // 0: an empty list
    };
    for (const Case& c : {Case{"tournament", true, 3}, Case{"duel", false, 3}, Case{"empty duel list", false, 0}}) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        GameManager::state = GameManager::State::Playing;
        gm->isTournament = c.tournament;
        gm->multiPlayer = !c.tournament;
        auto* generator = TournamentLevelGenerator::Instance();
        generator->isLevelCreated = true;
        generator->levels.clear();
        duel.clear();
        for (int i = 1; i <= c.waves; ++i) {
            if (c.tournament) generator->levels.push_back(TourLevelInfo{"Level7-" + std::to_string(i), 10, 0});
            else duel.push_back(PvPLevelData{7, i, false});
        }
        LevelManager* lm = MakeLevel(0, 0);
        // A batch of one wave at a time: the tournament selects its bracket again at every batch.
        lm->TOURNAMENT_PRELOAD_DURATION = lm->PVP_PRELOAD_DURATION = 1;
        lm->startPVPGameCalled = true;
        Record r = Play(lm, 0.5, engine::Time::timeAsDouble() + 60);
        ASSERT_GE(r.waitWin, 0);
        EXPECT_EQ(r.ends.size(), static_cast<size_t>(c.waves));
        if (c.waves > 0) {
            EXPECT_LE(r.waitWin - r.ends.back(), 3 * FRAME);
            EXPECT_FALSE(log.Has("was never created")) << "the normal end of the list is no error";
        } else {
            EXPECT_TRUE(log.Has("[error]", "wave 1 of", "was never created"));
        }
        if (c.tournament) {
            EXPECT_EQ(log.Count("bracket 6 plays as bracket 5"), 1u);
        }
        engine::Destroy(lm->object());
        Frames(1);
    }
    ItemManager::isPvpFullSkill = false;
    duel.clear();
}
