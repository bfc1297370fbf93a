// Endless-type runs: the save and resume of a run, the ship's lives, and the tournament's drawn waves.
#include "test_run_fixture.h"

#include "battle/Enemy.h"
#include "battle/SpawnEnemy.h"
#include "online/PvPLevelGenerator.h"
#include "online/TournamentLevelGenerator.h"

using namespace engine;

namespace {

// Plays endless, tournament and versus runs in a scene built in code and checks what GameManager
// stores, restores and takes away. A test writes its stored values first, then MakeScene sets the
// flags before the manager wakes, MakeBody adds the ship, and Frames or Seconds let the timed
// steps happen. Run state sits in static fields and in Prefs, so loops over several cases call
// Restart before each one. The last two tests switch to the game's own resources and add a
// LevelManager, which creates and plays real waves.
class RunEndlessTest : public RunTest {
protected:
    // MakeScene sets isCampaign to true before it applies the flags, so an endless scene has to
    // clear it as well as set its own flag.
    static void EndlessScene(GameManager& g) {
        g.endless = true;
        g.isCampaign = false;
    }
};

// Runs one prepared state through three kinds of scene. The values differ from each other (ship 3,
// power 5, lives 2, wave 12), so a value stored under the wrong key shows up.
TEST_F(RunEndlessTest, SaveWritesTheRunOnlyInEndless) {
    struct Case {
        const char* name;
        void (*scene)(GameManager&);
        bool saves;
    };
    const Case cases[] = {
        {"endless", EndlessScene, true},
        {"tournament", [](GameManager& g) { EndlessScene(g); g.isTournament = true; }, false},
        {"campaign", [](GameManager&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeScene(c.scene);
        MakeBody();
        Frames(1);
        PlayerController::typeBull = 3;
        PlayerController::levelBull = 5;
        gm->endlessLife = 2;
        GameManager::countSave = 1;
        ItemManager::activeBoom = true;
        ItemManager::isInvi = true;
        AtWave(7);
        level->waveNum = 12;
        // Empties the store after the scene has started, so a key found below can only come from
        // SaveEndless.
        Prefs::DeleteAll();

        gm->SaveEndless();

        EXPECT_EQ(Prefs::HasKey("SaveGameNew"), c.saves);
        // The tournament and campaign rows end here: for them the missing SaveGameNew key is the
        // whole check.
        if (!c.saves) continue;
        EXPECT_EQ(Pref("SaveGameNew"), 1);
        EXPECT_EQ(Pref("SaveLife"), 2);
        EXPECT_EQ(Pref("CountSaveMe"), 1);
        EXPECT_EQ(Pref("SaveTypeShip"), 3);
        EXPECT_EQ(Pref("SavePower"), 5);
        // The wave number saved for the resume comes from waveNum (12), while the record below
        // comes from coutWave: at wave 7 the highest wave stored is 6.
        EXPECT_EQ(Pref("SaveNumOfWave"), 12);
        EXPECT_EQ(Pref("ActiveItemBoom"), 1);
        // isInvi was on before the save, yet it is stored as 0 and is off afterwards, so a resumed
        // run does not get it back.
        EXPECT_EQ(Pref("ActiveItemInvi"), 0);
        EXPECT_EQ(Pref("ActiveLife"), 0);
        EXPECT_EQ(Pref("highestEndlessWave"), 6);
        EXPECT_FALSE(ItemManager::isInvi);
    }
}

// The restore has two stages. Lives and the revive count are back once MakeScene returns, while
// ship, power and items follow about one second into the run.
TEST_F(RunEndlessTest, ResumeRestoresLivesAtOnceAndTheShipASecondLater) {
    // 0 means no ship was chosen before the start, so the saved ship 3 comes back; 6 is a chosen
    // ship, which wins over the saved one.
    for (int keptShip : {0, 6}) {
        SCOPED_TRACE(keptShip);
        Restart();
        SetPref("SaveGameNew", 1);
        SetPref("SaveLife", 2);
        SetPref("CountSaveMe", 1);
        SetPref("SaveTypeShip", 3);
        SetPref("SavePower", 5);
        SetPref("ActiveItemBoom", 1);
        SetPref("ActiveLife", 0);
        ItemManager::life = true; // bought before the start: a stored 0 leaves it
        ItemManager::startShip = keptShip;
        MakeScene(EndlessScene);
        EXPECT_EQ(gm->endlessLife, 2);
        EXPECT_EQ(GameManager::countSave, 1);
        MakeBody();
        Frames(1);
        EXPECT_EQ(gm->startShip, keptShip);
        // Stops just short of the second stage: the save is still marked as present and the bomb
        // item is still off. The 0.3 seconds further down carry the run past it.
        Seconds(0.8);
        EXPECT_EQ(Pref("SaveGameNew"), 1);
        EXPECT_FALSE(ItemManager::activeBoom);
        Seconds(0.3);
        // The flag drops to 0 once the ship is restored, so one save feeds one resume.
        EXPECT_EQ(Pref("SaveGameNew"), 0);
        EXPECT_EQ(PlayerController::typeBull, keptShip ? keptShip : 3);
        // The saved power 5 is checked only where the saved ship returns; with ship 6 the test
        // leaves the power open.
        if (!keptShip) {
            EXPECT_EQ(PlayerController::levelBull, 5);
        }
        EXPECT_TRUE(ItemManager::activeBoom);
        EXPECT_TRUE(ItemManager::life);
        EXPECT_EQ(GameManager::difficultLevelCampaign, 0);
    }
}

TEST_F(RunEndlessTest, TournamentNeverResumes) {
    SetPref("SaveGameNew", 1);
    SetPref("SaveLife", 1);
    SetPref("SaveTypeShip", 3);
    MakeScene([](GameManager& g) { EndlessScene(g); g.isTournament = true; });
    // Three lives are what a run without a resume starts with; the stored 1 would show here if the
    // save had been read.
    EXPECT_EQ(gm->endlessLife, 3);
    MakeBody();
    // Longer than the second an endless resume needs, so the untouched flag and ship 0 below prove
    // that no late restore ran.
    Seconds(1.2);
    EXPECT_EQ(Pref("SaveGameNew"), 1);
    EXPECT_EQ(PlayerController::typeBull, 0);
    EXPECT_EQ(AchivermentManager::timeJoinTournament, 1);
}

// Follows a run from three lives to none. Each of the first two hits costs a life and some power
// (13 to 6, then 6 to 2) and play goes on; the third ends the run.
TEST_F(RunEndlessTest, HitsCostLivesThenEndTheRun) {
    MakeScene(EndlessScene);
    gm->StopAllRoutines(); // no wave sequence: only the hits matter
    Player* body = MakeBody();
    Frames(1);
    PlayerController::levelBull = 13;
    const int lives[] = {2, 1};
    const int power[] = {6, 2};
    for (int i = 0; i < 2; ++i) {
        Hit(body);
        EXPECT_EQ(gm->endlessLife, lives[i]);
        EXPECT_EQ(Pref("SaveLife"), lives[i]); // stored at once
        EXPECT_EQ(PlayerController::levelBull, power[i]);
        EXPECT_FALSE(body->isDie);
        EXPECT_EQ(GameManager::state, GameManager::State::Playing);
        Hit(body); // still safe: nothing happens
        EXPECT_EQ(gm->endlessLife, lives[i]);
        // Outlasts the protection that follows a hit. With a shorter wait the next hit would be
        // ignored and the counts would no longer match.
        Seconds(3.1);
    }
    Hit(body);
    EXPECT_EQ(gm->endlessLife, 0);
    EXPECT_EQ(Pref("SaveLife"), 0);
    EXPECT_TRUE(body->isDie);
    EXPECT_FALSE(body->object()->activeSelf());
    EXPECT_EQ(GameManager::state, GameManager::State::GameOver);
    // The hit only sets the GameOver state; the manager reacts to it on the next frame and opens
    // the revive screen.
    Frames(1);
    EXPECT_EQ(UIGameplay::saveMeShown, 1);
}

// A resumed save without lives must still end the run when the ship dies.
TEST_F(RunEndlessTest, HitWithoutLivesEndsTheRun) {
    MakeScene(EndlessScene);
    Player* body = MakeBody();
    Frames(1);
    // Set after the start, because a run without a save begins with three lives.
    gm->endlessLife = 0;
    Hit(body);
    EXPECT_TRUE(body->isDie);
    EXPECT_EQ(GameManager::state, GameManager::State::GameOver);
}

// A versus scene also has endless set, so this checks which counter a hit uses: the match's
// playerData.life falls from 1 to 0 and endlessLife keeps its 3.
TEST_F(RunEndlessTest, VersusHitsCountTheMatchLives) {
    MakeScene([](GameManager& g) { EndlessScene(g); g.multiPlayer = true; });
    Player* body = MakeBody();
    Frames(1);
    PvPGameManager::playerData.life = 1;
    Hit(body);
    EXPECT_EQ(PvPGameManager::playerData.life, 0);
    EXPECT_EQ(gm->endlessLife, 3);
    EXPECT_TRUE(body->isDie);
    EXPECT_EQ(GameManager::state, GameManager::State::Playing); // the match decides
}

// The first hit on this ship is paid for by its change of form and not by a life. The 2 in the
// store is what remembers the change.
TEST_F(RunEndlessTest, Ship10FirstHitTransformsAndIsRemembered) {
    MakeScene(EndlessScene);
    Player* body = MakeBody();
    Ship10Controller* ship10 = GiveShip10(body);
    Frames(1);
    PlayerController::typeBull = 9;
    Hit(body);
    EXPECT_EQ(gm->endlessLife, 3);
    EXPECT_EQ(Pref(GAMESTATE::STATE_GUN10_ENDLESS), 2);
    EXPECT_TRUE(ship10->isRelife);
}

} // namespace

// A tournament run creates the waves its generator drew from the game's own templates, and the
// enemies of the wave being played get the hit points the level gives that wave.
TEST_F(RunEndlessTest, TournamentPlaysItsDrawnWavesWithTheirHitPoints) {
    // Replaces the small test data directory chosen in SetUp, since the drawn waves name templates
    // of the real game.
    Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    MakeScene([](GameManager& g) { EndlessScene(g); g.isTournament = true; });
    MakeBody();
    auto* lm = SceneObject::Create("Level")->AddComponent<LevelManager>();
    Frames(2);
    const std::vector<TourLevelInfo>& drawn = TournamentLevelGenerator::Instance()->levels;
    ASSERT_EQ(drawn.size(), 500u);
    // Only the first waves of the 500 drawn are created up front, so index i in levelWaveObjs
    // matches index i in the drawn list.
    ASSERT_EQ(lm->levelWaveObjs.size(), static_cast<size_t>(lm->TOURNAMENT_PRELOAD_DURATION));
    for (size_t i = 0; i < lm->levelWaveObjs.size(); ++i) {
        SceneObject* wave = lm->levelWaveObjs[i].Get();
        ASSERT_NE(wave, nullptr) << drawn[i].levelName;
        // A normal wave carries the name of its template. An entry with bossHP set is built around
        // a boss, so the test looks for an Enemy in it instead of a name.
        if (drawn[i].bossHP == 0) EXPECT_EQ(wave->name(), drawn[i].levelName);
        else EXPECT_FALSE(wave->GetComponentsInChildren<Enemy>(true).empty()) << drawn[i].levelName << " holds its boss";
    }
    auto* spawner = dynamic_cast<SpawnEnemy*>(lm->spawnEnemys[0].Get());
    ASSERT_NE(spawner, nullptr) << drawn[0].levelName;
    // Gives the run time to begin the first wave; TourLevelInfo is empty unless a drawn wave is in
    // play, hence the check before it is read.
    Seconds(6);
    ASSERT_TRUE(lm->TourLevelInfo().has_value());
    EXPECT_EQ(lm->TourLevelInfo()->levelName, drawn[0].levelName);
    EXPECT_EQ(spawner->forceHP, 7) << "the first wave of the first league";
    std::vector<Enemy*> enemies = lm->levelWaveObjs[0]->GetComponentsInChildren<Enemy>(false);
    ASSERT_FALSE(enemies.empty());
    for (Enemy* e : enemies) EXPECT_EQ(e->health(), 7.0f);
}

// A duel creates the waves of the room's list from the game's own templates, its boss entries as
// the campaign's bosses, and plays them from the first.
TEST_F(RunEndlessTest, DuelPlaysTheWavesOfItsList) {
    Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    PvPLevelGenerator* list = PvPLevelGenerator::Instance();
    // The list is filled before the LevelManager exists, because the level takes its waves from it
    // as it starts.
    list->CreateLevelData(CPRange::Range_3);
    MakeScene([](GameManager& g) { g.endless = g.multiPlayer = true; g.isCampaign = false; });
    MakeBody();
    PvPGameManager::playerData.life = 3;
    auto* lm = SceneObject::Create("Level")->AddComponent<LevelManager>();
    Frames(2);
    ASSERT_EQ(lm->levelWaveObjs.size(), static_cast<size_t>(lm->PVP_PRELOAD_DURATION));
    for (size_t i = 0; i < lm->levelWaveObjs.size(); ++i) {
        const PvPLevelData& entry = list->pvpLevelData[i];
        SceneObject* wave = lm->levelWaveObjs[i].Get();
        ASSERT_NE(wave, nullptr) << entry.ToLevelNamePath();
        if (!entry.B) EXPECT_EQ(wave->name(), entry.ToLevelNamePath());
        else EXPECT_FALSE(wave->GetComponentsInChildren<Enemy>(true).empty()) << entry.ToLevelNamePath() << " holds its boss";
    }
    // Enough for the first wave to be assigned; the match counts waves from 1, so wave object 0
    // goes with playerData.wave 1.
    Seconds(3);
    EXPECT_EQ(lm->assignedWaveObj.Get(), lm->levelWaveObjs[0].Get());
    EXPECT_EQ(PvPGameManager::playerData.wave, 1);
}
