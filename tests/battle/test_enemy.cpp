// The enemy: its set-up from a wave row (special-attack chances by mode, health multipliers), its
// straight fire and bullet, the damage a player bullet does by ship, what happens to the bullet,
// and the death: reports once per life, the clearing objects, lasers and the death fire.
#include "BattleTest.h"

#include "battle/EBull.h"
#include "battle/Enemy.h"
#include "battle/LevelManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/VlyBullet.h"
#include "battle/VlyShotCtrl.h"
#include "core/PoolUtils.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "screens/ingame/Score.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GameContext.h"

#include "engine/Prefs.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

#include <cmath>

using namespace engine;

namespace {

// Adds to the battle fixture the objects an enemy meets: player bullets, tagged triggers and a
// score counter. Tests either place them on an enemy and step a frame, so that physics reports the
// contact, or hand a bullet's collider straight to the enemy.
class EnemyTest : public BattleTest {
protected:
    // A still player bullet of a given damage where it touches whatever is there.
    BulletController* Bullet(Vec3 pos, float dmg, int type = 0, int img = 0) {
        BulletController* b = Take("BullPlayer", pos, 0);
        b->setBull(img, 0, dmg, 0, nullptr, type);
        return b;
    }

    // DoCollideWithBullet takes a collider, so tests that skip the physics step pass the bullet's
    // first one.
    static Collider* ColliderOf(BulletController* b) { return b->coll[0].Get(); }

    // A trigger object with a tag, like the clearing objects of some templates.
    static SceneObject* Tagged(const char* tag, Vec3 pos) {
        SceneObject* go = SceneObject::Create(tag);
        go->SetTag(tag);
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetIsTrigger(true);
        c->SetRadius(0.3f);
        return go;
    }

    // The score is linked through the UIGameplay component, so both must exist before a kill can
    // be seen in the score.
    Score* MakeScore() {
        SceneObject* go = SceneObject::Create("UIGameplay");
        UIGameplay* ui = go->AddComponent<UIGameplay>();
        Score* s = go->AddComponent<Score>();
        ui->scoreController = s;
        return s;
    }
};

} // namespace

// --- Set-up --------------------------------------------------------------------------------------

TEST_F(EnemyTest, SpecialAttackChancesFollowModeLevelAndDifficulty) {
    enum Mode { CAMPAIGN, ENDLESS, PVP, TOURNAMENT, EVENT };
    struct Case {
        const char* name;
        Mode mode;
        int level, difficulty, wave, bracket;
        float fire, fast, tele; // fast < 0: either 0 or 14, drawn
    };
    // Both ends of the tables are covered. Wave 10 of the endless mode gives 2 while wave 150
    // stops at the cap of 20; bracket 6 uses the last row and bracket 0 the first, so a bracket
    // outside the table never indexes past it.
    const Case cases[] = {
        {"campaign 125 d0", CAMPAIGN, 125, 0, 3, 1, 7, 0, 5},
        {"campaign 125 d1", CAMPAIGN, 125, 1, 3, 1, 7, 0, 5},
        {"campaign 130 d0", CAMPAIGN, 130, 0, 3, 1, 10, 0, 10},
        {"campaign 140 d0", CAMPAIGN, 140, 0, 3, 1, 12, 0, 15},
        {"campaign 60 d0", CAMPAIGN, 60, 0, 3, 1, 0, 0, 0},
        {"campaign 60 d2", CAMPAIGN, 60, 2, 3, 1, 14, -1, 0},
        {"endless wave 150 caps at 20", ENDLESS, 1, 0, 150, 1, 20, 20, 0},
        {"endless wave 10", ENDLESS, 1, 0, 10, 1, 2, 2, 0},
        {"pvp bracket 3", PVP, 1, 0, 10, 3, 7, 7, 0},
        {"tournament bracket 2", TOURNAMENT, 1, 0, 10, 2, 2.5f, 0, 0},
        {"tournament caps at 30", TOURNAMENT, 1, 0, 200, 5, 30, 0, 0},
        {"tournament bracket 6 takes the last row", TOURNAMENT, 1, 0, 10, 6, 4, 0, 0},
        {"unset bracket takes the first row", PVP, 1, 0, 10, 0, 5, 5, 0},
        {"event: none", EVENT, 1, 2, 10, 1, 0, 0, 0},
    };
    int fastSeen = 0, fastNot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five mode flags are written for each case, since the manager keeps them from one
        // case to the next.
        gm->isCampaign = c.mode == CAMPAIGN;
        gm->endless = c.mode == ENDLESS;
        gm->multiPlayer = c.mode == PVP;
        gm->isTournament = c.mode == TOURNAMENT;
        gm->isEvent = c.mode == EVENT;
        GameManager::levelScene = c.level;
        GameManager::difficultLevelCampaign = c.difficulty;
        level->coutWave = c.wave;
        ItemManager::activeTourCP = static_cast<CPRange>(c.bracket);
        // A drawn chance needs many spawns to show both outcomes; a fixed one needs a single
        // spawn.
        for (int i = 0; i < (c.fast < 0 ? 40 : 1); ++i) {
            Enemy* e = Spawn({0, 0, 0}, 10);
            ASSERT_TRUE(e);
            EXPECT_FLOAT_EQ(e->maxRandomFire, c.fire);
            EXPECT_FLOAT_EQ(e->maxTeleAttack, c.tele);
            if (c.fast >= 0) {
                EXPECT_FLOAT_EQ(e->maxFastAttack, c.fast);
            } else {
                EXPECT_TRUE(e->maxFastAttack == 0 || e->maxFastAttack == 14);
                (e->maxFastAttack == 14 ? fastSeen : fastNot)++;
            }
            // A roll happens exactly when there is a chance.
            EXPECT_EQ(e->randomFireSpecial != -1, c.fire != 0);
            e->Des();
        }
    }
    // Without these two checks a generator stuck on 0 or on 14 would pass the loop.
    EXPECT_GT(fastSeen, 0);
    EXPECT_GT(fastNot, 0);
}

TEST_F(EnemyTest, KindTwelveAndSpecialMissionsRollNothing) {
    gm->endless = true;
    level->coutWave = 150; // 20 % chances
    bool anyFast = false;
    for (int i = 0; i < 30; ++i) {
        Enemy* e = Spawn({0, 0, 0}, 10, Enemy::KIND_AIM);
        // The flag is set by hand and StartNew is run again, so a false afterwards proves that
        // StartNew clears it for this kind.
        e->isFire = true;
        e->StartNew(0, 0);
        EXPECT_FALSE(e->isFire);
        EXPECT_FALSE(e->isFast);
        EXPECT_FLOAT_EQ(e->randomFastAttack, -1);
        e->Des();
        Enemy* plain = Spawn({0, 0, 0}, 10);
        // Ordinary enemies are the control. At 20 % the odds that thirty of them all draw no dive
        // are about 0.1 %, so the checks above are not passing just because nobody dives.
        anyFast = anyFast || plain->isFast;
        plain->Des();
    }
    EXPECT_TRUE(anyFast) << "ordinary enemies do dive at this chance";

    ItemManager::isSpecialMode = true;
    gm->endless = false;
    gm->isCampaign = true;
    GameManager::difficultLevelCampaign = 2;
    Enemy* e = Spawn({0, 0, 0}, 10);
    // The chance itself is still set to 14; a special mission skips only the roll, which leaves -1
    // and keeps the fire effect hidden.
    EXPECT_FLOAT_EQ(e->maxRandomFire, 14);
    EXPECT_FLOAT_EQ(e->randomFireSpecial, -1);
    EXPECT_FALSE(e->fxFire->activeSelf());
}

TEST_F(EnemyTest, HealthMultipliersChangeOnlyTheMaximum) {
    struct Case {
        int difficulty;
        bool frozen, skin;
        float factor;
    };
    // Frozen at difficulty 2 gives 3.6, and the special skin multiplies that by 1.15 to 4.14. From
    // 50 health the maximum becomes 180 or 207.
    const Case cases[] = {{0, false, false, 1}, {1, false, false, 1.4f}, {2, true, false, 3.6f}, {2, true, true, 4.14f}};
    for (const Case& c : cases) {
        GameManager::difficultLevelCampaign = c.difficulty;
        ItemManager::isSpecialSkin = c.skin;
        SceneObject* go = Pool::Get().Spawn("EnemyNew", {0, 0, 0}, 0);
        Enemy* e = go->GetComponent<Enemy>();
        e->SetInfo(50, 0, 0, 0, 0, false, false, 0, false, 0, c.frozen, 0, 0);
        e->StartNew(0, 0);
        // Health stays at the row's 50 although the maximum grows, so an enemy can start well
        // below its maximum.
        EXPECT_FLOAT_EQ(e->hp, 50);
        EXPECT_NEAR(e->maxHp, 50 * c.factor, 1e-3);
        EXPECT_EQ(e->fxFrozenAtt->activeSelf(), c.frozen);
        PoolUtils::Despawn(e->transform());
    }

    Enemy* m = SceneObject::Create("Module")->AddComponent<Enemy>();
    m->maxHp = 100;
    m->hp = 50;
    m->SetHealthMult(2);
    // The second call replaces the first instead of stacking on it: 100 x 3 = 300, not 600. Health
    // keeps its share of the maximum, one half, and so becomes 150.
    m->SetHealthMult(3);
    EXPECT_FLOAT_EQ(m->maxHp, 300) << "scaled from the first maximum";
    EXPECT_FLOAT_EQ(m->hp, 150);
    m->hp = 10;
    m->UpHp(25);
    EXPECT_FLOAT_EQ(m->hp, 18);
    // UpHp sets the maximum to the new health as well, so the earlier 300 is gone.
    EXPECT_FLOAT_EQ(m->maxHp, 18);
}

TEST_F(EnemyTest, TheLookFollowsTheKind) {
    // Kind k shows sprite k + 1, and kinds outside the set fall back to the first. The largest int
    // is listed because adding 1 to it overflows, so the range has to be checked before the sum.
    const std::pair<int, const char*> cases[] = {{0, "enemy_1"}, {1, "enemy_2"}, {2, "enemy_3"}, {3, "enemy_4"},
                                                 {11, "enemy_12"}, {12, "enemy_13"}, {40, "enemy_1"},
                                                 {-1, "enemy_1"}, {2147483647, "enemy_1"}}; // a kind from data may be any int
    for (auto [kind, sprite] : cases) {
        Enemy* e = Spawn({0, 0, 0}, 5, kind);
        auto* skin = e->transform()->Find("Body/Skin")->object()->GetComponent<SpriteRenderer>();
        EXPECT_EQ(skin->sprite, sprite) << kind;
        e->Des();
    }
}

TEST_F(EnemyTest, EveryBattleTemplateComesFromThePoolAndEffectsPutThemselvesAway) {
    const char* effects[] = {"Explosion",     "ExplosionSpecial",  "EffDie",       "EffBossHit",
                             "EffHitBull7",   "EffHitBull8",       "EffHitBull8Skin1", "EffHitBull10",
                             "EffHitShield",  "FxEnemyBombDestroy"};
    for (const char* name : effects) EXPECT_TRUE(Pool::Get().Spawn(name, {0, 0, 0}, 0)) << name;
    EXPECT_TRUE(Pool::Get().Spawn<EBull>(Enemy::BULLET_TEMPLATE, {0, 0, 0}));
    EXPECT_TRUE(Pool::Get().Spawn<Enemy>("EnemyNew", {0, 0, 0}));
    // The effects get a little over a second to end by themselves. One that stayed out would keep
    // its pooled copy in use for the rest of the battle.
    Seconds(1.1f);
    for (const char* name : effects) EXPECT_EQ(Pool::Get().SpawnedCount(name), 0) << name;
}

// --- Fire ------------------------------------------------------------------------------------------

TEST_F(EnemyTest, StraightFireKeepsItsIntervalAndSpeed) {
    // The saved card lowers bullet speed. It is deleted at the end of the test because it is a
    // stored preference and not part of the enemy.
    Prefs::SetInt("CardSnowBullet", 1);
    GameManager::difficultLevelCampaign = 1;
    SceneObject* go = Pool::Get().Spawn("EnemyNew", {0, 4, 0}, 0);
    Enemy* e = go->GetComponent<Enemy>();
    // 0.05 s between shots is raised to 0.1 s.
    e->SetInfo(10, 0, 0, 0.5f, 4, true, true, 0.05f, false, 0, false, 1, 0);
    e->StartNew(0, 0);
    // The first shot waits for the 0.5 s delay: none at 0.45 s, one at 0.55 s.
    Seconds(0.45f);
    EXPECT_EQ(Pool::Get().SpawnedCount(Enemy::BULLET_TEMPLATE), 0);
    Seconds(0.1f);
    ASSERT_EQ(Pool::Get().SpawnedCount(Enemy::BULLET_TEMPLATE), 1);
    Seconds(1.0f);
    int shots = Pool::Get().SpawnedCount(Enemy::BULLET_TEMPLATE);
    // At 0.1 s between shots, one more second adds about ten to the first. The range leaves room
    // for frame rounding, yet an interval of 0.05 s would give about twenty and fail.
    EXPECT_GE(shots, 10);
    EXPECT_LE(shots, 12);
    // 130 % at difficulty 1, less the card's 10 %.
    EBull* b = FindComponent<EBull>();
    ASSERT_TRUE(b);
    // Both percentages are taken from the base speed 4: 5.2 - 0.4 = 4.8. Taking 10 % off the
    // raised speed would give 4.68.
    EXPECT_FLOAT_EQ(b->speed, 4 * 1.3f - 4 * 0.1f);

    // Its removal stops the fire.
    e->Des();
    int after = Pool::Get().SpawnedCount(Enemy::BULLET_TEMPLATE);
    Seconds(0.5f);
    EXPECT_EQ(Pool::Get().SpawnedCount(Enemy::BULLET_TEMPLATE), after);

    // Put away by anything else, a hidden copy does not go on shooting.
    e = Pool::Get().Spawn("EnemyNew", {0, 4, 0}, 0)->GetComponent<Enemy>();
    e->SetInfo(10, 0, 0, 0, 4, true, true, 0.2f, false, 0, false, 1, 0);
    e->StartNew(0, 0);
    Seconds(0.1f);
    // Despawn goes around Des, so the fire has to stop because the object is put away and not
    // because Des was called.
    PoolUtils::Despawn(e->transform());
    after = Pool::Get().SpawnedCount(Enemy::BULLET_TEMPLATE);
    Seconds(0.5f);
    EXPECT_EQ(Pool::Get().SpawnedCount(Enemy::BULLET_TEMPLATE), after);
    Prefs::DeleteKey("CardSnowBullet");
}

TEST_F(EnemyTest, AnEnemyThatFiresEndsTheShip) {
    PlayerController* ctrl = MakeShip({0, -3, 0});
    GameManager::state = GameManager::State::Playing;
    // The ship's controller is switched off, so the ship stays in the line of fire; it needs only
    // a collider to be hit.
    ctrl->SetEnabled(false);
    ItemManager::life = false;
    auto* c = ctrl->object()->AddComponent<CircleCollider2D>();
    c->SetIsTrigger(true);
    c->SetRadius(0.3f);
    SceneObject* go = Pool::Get().Spawn("EnemyNew", {0, 3, 0}, 0);
    Enemy* e = go->GetComponent<Enemy>();
    e->SetInfo(10, 0, 0, 0.5f, 4, true, false, 3, false, 0, false, 2, 0);
    e->StartNew(0, 0);
    // The shot leaves after 0.5 s and covers the six units at speed 4 in about 1.5 s, so it
    // arrives well within three seconds.
    Seconds(3);
    EXPECT_TRUE(ctrl->GetComponent<Player>()->IsDeath());
    EXPECT_EQ(GameManager::state, GameManager::State::GameOver);
    EXPECT_EQ(Pool::Get().SpawnedCount(Enemy::BULLET_TEMPLATE), 0) << "the bullet ended on the ship";
}

TEST_F(EnemyTest, EnemyBulletEndsOnShieldsAndLaterOnTheFloor) {
    EBull* b = Pool::Get().Spawn<EBull>(Enemy::BULLET_TEMPLATE, {0, 0, 0});
    ASSERT_TRUE(b);
    // The bullet is almost still, so it stays on the object under test and does not leave it or
    // the field during the waits.
    b->speed = 0.001f;
    b->floorDestroyDelay = 0.5f;
    SceneObject* floor = Tagged("flore", {0, 0, 0});
    Frames(1);
    // The floor is gone after one frame, yet the bullet must still end 0.5 s after the touch: the
    // countdown does not need the contact to last.
    engine::Destroy(floor);
    Seconds(0.4f);
    EXPECT_TRUE(b->object()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(b->object()->activeSelf());

    b = Pool::Get().Spawn<EBull>(Enemy::BULLET_TEMPLATE, {2, 0, 0});
    b->speed = 0.001f;
    Tagged("shield", {2, 0, 0});
    // A shield ends the bullet in the same frame and leaves a spark, with no delay as on the
    // floor.
    Frames(1);
    EXPECT_FALSE(b->object()->activeSelf());
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitBull8"), 1);

    // Leaving the play field ends it too.
    b = Pool::Get().Spawn<EBull>(Enemy::BULLET_TEMPLATE, {-3, -13.9f, 0});
    b->speed = 6;
    Frames(2);
    EXPECT_FALSE(b->object()->activeSelf());
}

TEST_F(EnemyTest, OnlyShipNinesNightmareAndShipTensSkillShotsEndEnemyBullets) {
    struct Case {
        const char* name;
        int ship, shot;
        bool ends, spark;
    };
    const Case cases[] = {
        {"ship 9's nightmare shot, with a spark", 8, BulletController::NIGHT_MARE, true, true},
        {"ship 10's skill shot", 9, BulletController::BULLET_SKILL10, true, false},
        {"ship 10's main shot", 9, 0, false, false},
        {"a nightmare shot left over after a change of ship", 9, BulletController::NIGHT_MARE, false, false},
        {"a skill shot under ship 9", 8, BulletController::BULLET_SKILL10, false, false},
        {"ship 1's shot", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // typeBull counts from 0, so 8 is ship 9 and 9 is ship 10. Both the current ship and the
        // shot type must match, which is why a nightmare shot does nothing once ship 10 is in
        // play.
        PlayerController::typeBull = c.ship;
        EBull* e = Pool::Get().Spawn<EBull>(Enemy::BULLET_TEMPLATE, {2, 2, 0});
        e->speed = 0.001f;
        // Sparks from earlier cases may still be showing, so only the difference counts.
        int sparks = Pool::Get().SpawnedCount("EffHitBull8");
        BulletController* b = Bullet({2, 2, 0}, 1, c.shot);
        Frames(1);
        EXPECT_EQ(!e->object()->activeSelf(), c.ends);
        EXPECT_EQ(Pool::Get().SpawnedCount("EffHitBull8") - sparks, c.spark ? 1 : 0);
        // An enemy bullet that survived is cleared together with the player's shot; the next case
        // uses the same point and would otherwise meet both.
        e->HitFlore();
        b->Destroy2(false);
        Frames(1);
    }
}

TEST_F(EnemyTest, OrdinaryShotsCrossEnemyBulletsUnpairedAndOnlyBreakingShotsMeetThem) {
    // On a crowded screen almost every shot crosses enemy bullets: the physics world pairs the two
    // only for the shots that end them.
    struct Case {
        const char* name;
        int ship, shot;
        bool ends;
    };
    // The order matters: the last case follows the skill shot, so a reused bullet that kept its
    // permission to meet enemy bullets would show up here.
    const Case cases[] = {
        {"ship 1's shot", 0, 0, false},
        {"ship 9's main shot", 8, 0, false},
        {"ship 9's nightmare shot", 8, BulletController::NIGHT_MARE, true},
        {"ship 10's skill shot", 9, BulletController::BULLET_SKILL10, true},
        {"ship 10's main shot after its skill shot", 9, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerController::typeBull = c.ship;
        EBull* e = Pool::Get().Spawn<EBull>(Enemy::BULLET_TEMPLATE, {2, 2, 0});
        e->speed = 0.001f;
        Collider* enemyBullet = e->object()->GetComponentInChildren<Collider>();
        ASSERT_NE(enemyBullet, nullptr);
        BulletController* b = Bullet({2, 2, 0}, 1, c.shot);
        Frames(1);
        EXPECT_EQ(!e->object()->activeSelf(), c.ends);
        if (!c.ends) {
            // The two colliders overlap at the same point, so a false here means that the pair was
            // filtered out, not that it missed.
            EXPECT_FALSE(Physics2D::IsTouching(ColliderOf(b), enemyBullet));
        }
        e->HitFlore();
        b->Destroy2(false);
        Frames(1);
    }
}

// --- Damage --------------------------------------------------------------------------------------

TEST_F(EnemyTest, BulletDamageDependsOnTheShip) {
    struct Case {
        const char* name;
        int ship;
        bool boss;
        float dmg, perEnemy, pctEnemy, pctBoss;
        float loss;
    };
    // Ship 9 uses its enemy damage on ordinary enemies when it has one, and its normal damage on
    // bosses. A percentage replaces the flat damage instead of adding to it: 10 % of 400 is 40,
    // not 43, and 2 % of a boss's 400 is 8, not 13.
    const Case cases[] = {
        {"ship 1", 0, false, 5, 3, 0, 0, 5},
        {"ship 9 on an enemy uses its enemy damage", 8, false, 5, 3, 0, 0, 3},
        {"ship 9 without enemy damage", 8, false, 5, 0, 0, 0, 5},
        {"ship 9 on a boss", 8, true, 5, 3, 0, 0, 5},
        {"ship 9 percentage of the enemy's maximum", 8, false, 5, 3, 10, 0, 40},
        {"ship 9 percentage of a boss's maximum", 8, true, 5, 3, 10, 2, 8},
        {"percentages mean nothing to other ships", 3, false, 5, 3, 10, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerController::typeBull = c.ship;
        Enemy* e = Spawn({0, 0, 0}, 1000);
        e->boss = c.boss;
        // Health and maximum differ on purpose: a percentage taken from the current 1000 would
        // give 100 instead of 40.
        e->maxHp = 400; // the difficulty multiplier lives in here
        // The bullet lies away from the enemy, so the direct call below is the only hit.
        BulletController* b = Bullet({5, 5, 0}, 0);
        b->dmg = c.dmg;
        b->dmgPerEnemy = c.perEnemy;
        b->dmgPercentagePerEnemy = c.pctEnemy;
        b->dmgPercentagePerBoss = c.pctBoss;
        e->DoCollideWithBullet(ColliderOf(b));
        EXPECT_FLOAT_EQ(1000 - e->hp, c.loss);
        // Des does not take out a boss, so the flag is cleared first to let the enemy go back to
        // the pool.
        e->boss = false;
        e->Des();
        b->Destroy2(false);
    }
}

TEST_F(EnemyTest, WhatHappensToTheBullet) {
    struct Case {
        const char* name;
        bool boss;
        int type;
        bool invisible, skill10;
        bool fliesOn;
        float dmgAfter;
    };
    // A shot that flies on may lose damage per hit: from 10, an invisible one keeps 7 and wingman
    // 7's keeps 6. Nightmare and skill 10 shots keep the full 10, on bosses too.
    const Case cases[] = {
        {"boss, nightmare", true, BulletController::NIGHT_MARE, false, false, true, 10},
        {"boss, skill 10", true, BulletController::BULLET_SKILL10, false, true, true, 10},
        {"boss, any other", true, 0, false, false, false, 10},
        {"enemy, invisible loses 30 %", false, 0, true, false, true, 7},
        {"enemy, nightmare", false, BulletController::NIGHT_MARE, false, false, true, 10},
        {"enemy, wingman 7", false, BulletController::BULLET_MINISHIP7, false, false, true, 6},
        {"enemy, skill 10", false, BulletController::BULLET_SKILL10, false, true, true, 10},
        {"enemy, any other", false, 0, false, false, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy* e = Spawn({0, 0, 0}, 1000);
        e->boss = c.boss;
        BulletController* b = Bullet({5, 5, 0}, 10, c.type, c.invisible ? BulletController::INVISIBLE_IMAGE : 0);
        b->dmg = 10;
        // Both damage values are 10, so the result does not depend on which of them the current
        // ship would use.
        b->dmgPerEnemy = 10;
        // These two confirm that setBull turned the image and type into the flags the case relies
        // on, before the hit is judged.
        ASSERT_EQ(b->InvisibleBullet(), c.invisible);
        ASSERT_EQ(b->isSkill10, c.skill10);
        e->DoCollideWithBullet(ColliderOf(b));
        EXPECT_EQ(b->object()->activeSelf(), c.fliesOn);
        // A bullet that ended is back in the pool, where its damage no longer means anything.
        if (c.fliesOn) {
            EXPECT_FLOAT_EQ(b->dmg, c.dmgAfter);
        }
        e->boss = false;
        e->Des();
        b->Destroy2(false);
    }
    // The effect may have put itself away already, so copies in use and free copies are added up;
    // one of either kind proves it was spawned.
    EXPECT_GE(Pool::Get().SpawnedCount("EffHitBull8Skin1") + Pool::Get().FreeCount("EffHitBull8Skin1"), 1);
}

TEST_F(EnemyTest, BulletsAreIgnoredUnderShieldOutOfPlayAndAfterDeath) {
    Enemy* e = Spawn({0, 0, 0}, 20);
    e->protectByShield = true;
    BulletController* b = Bullet({0, 0, 0}, 5);
    Frames(1);
    EXPECT_FLOAT_EQ(e->hp, 20);
    // The ignored bullet stays alive and is removed by hand, or it would hit as soon as the shield
    // is lifted.
    EXPECT_TRUE(b->object()->activeSelf()) << "an ignored bullet flies on";
    b->Destroy2(false);

    e->protectByShield = false;
    // With the game paused a contact may still be reported, but it must not cost health.
    GameManager::state = GameManager::State::Pause;
    b = Bullet({0, 0, 0}, 5);
    Frames(1);
    EXPECT_FLOAT_EQ(e->hp, 20);
    b->Destroy2(false);
    GameManager::state = GameManager::State::Playing;

    // Laser damage is ignored while the shield picture shows.
    e->objShield->SetActive(true);
    e->TakeDamageByLazer(50, 0);
    EXPECT_FLOAT_EQ(e->hp, 20);
}

// --- Death ---------------------------------------------------------------------------------------

TEST_F(EnemyTest, AKillIsCountedOnceHoweverManyContactsArrive) {
    gm->endless = true;
    Score* score = MakeScore();
    Enemy* victim = Spawn({0, 0, 0}, 5);
    Enemy* other = Spawn({3, 0, 0}, 5);
    ASSERT_EQ(SpawnEnemy::count, 2);
    Frames(1);
    // Two bullets and a health cut reach the enemy in the same step; each alone would kill it.
    BulletController* b1 = Bullet({0, 0, 0}, 10);
    BulletController* b2 = Bullet({0.1f, 0, 0}, 10);
    SceneObject* cut = Tagged("enemydestroyall", {0, 0.1f, 0});
    Frames(1);
    EXPECT_FALSE(victim->object()->activeSelf());
    EXPECT_EQ(SpawnEnemy::count, 1);
    EXPECT_EQ(AchivermentManager::coutChickenKill, 1);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::CAMPAIN, 4), 1);
    // One ordinary kill is worth 100, so 200 would mean that two contacts were paid.
    EXPECT_EQ(score->score, 100);
    // Late calls on the dead enemy change nothing.
    victim->CheckDie();
    victim->Des();
    victim->TakeDamageByLazer(10, 0);
    EXPECT_EQ(SpawnEnemy::count, 1);
    EXPECT_EQ(score->score, 100);

    // A clearing object removes without score, but the kill still counts for the reports.
    SceneObject* clear = Tagged("destroyall", {3, 0, 0});
    Frames(1);
    EXPECT_FALSE(other->object()->activeSelf());
    EXPECT_EQ(SpawnEnemy::count, 0);
    EXPECT_EQ(score->score, 100);
    EXPECT_EQ(AchivermentManager::coutChickenKill, 2);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::CAMPAIN, 4), 2);
    // The cut and the clearing object must go before the next spawn: the cut lies where the new
    // enemy appears and would kill its 5 health at once.
    engine::Destroy(clear);
    engine::Destroy(cut);
    b1->Destroy2(false);
    b2->Destroy2(false);
    Frames(1);

    // A pooled copy serves its next row with a fresh life.
    Enemy* again = Spawn({0, 0, 0}, 5);
    // Getting one of the two old copies back is the point of the check: the mark that blocks a
    // second death must be reset for the new row.
    ASSERT_TRUE(again == victim || again == other);
    again->TakeDame(9);
    EXPECT_EQ(SpawnEnemy::count, 0);
    EXPECT_EQ(score->score, 200);
}

TEST_F(EnemyTest, TheHealthCutKillsAtTenAndCutsAbove) {
    struct Case {
        float hp;
        bool dies;
        float left;
    };
    // Health of exactly 10 dies. Above that the cut takes 30 %: 10.5 becomes 7.35 and 100 becomes
    // 70.
    const Case cases[] = {{10, true, 0}, {10.5f, false, 7.35f}, {2, true, 0}, {100, false, 70}};
    float x = -3;
    for (const Case& c : cases) {
        Enemy* e = Spawn({x, 0, 0}, 1);
        e->SetHealth(c.hp);
        Frames(1);
        SceneObject* cut = Tagged("enemydestroyall", {x, 0, 0});
        Frames(1);
        EXPECT_EQ(!e->object()->activeSelf(), c.dies) << c.hp;
        EXPECT_NEAR(e->hp, c.left, 1e-4) << c.hp;
        engine::Destroy(cut);
        // Survivors stay in the scene, so each case moves two units along, out of reach of the
        // next cut with its 0.3 radius.
        x += 2;
    }
}

TEST_F(EnemyTest, DeathReportsByWhatTheEnemyCarried) {
    gm->isCampaign = true;
    Enemy* shielded = Spawn({-2, 0, 0}, 5);
    // The enemy is marked by hand, since the report looks at what it carried when it died. A
    // shield and a dive both count towards report 6, on top of the ordinary kill in report 4.
    shielded->isShield = true;
    shielded->TakeDame(10);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::CAMPAIN, 6), 1);
    Enemy* diver = Spawn({2, 0, 0}, 5);
    diver->isFast = true;
    diver->TakeDame(10);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::CAMPAIN, 6), 2);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::CAMPAIN, 4), 2);

    // In the tutorial no kill is counted.
    GameContext::Instance()->isTutorial = true;
    Spawn({0, 0, 0}, 5)->TakeDame(10);
    // The count stays at the two kills made before the tutorial flag was set.
    EXPECT_EQ(AchivermentManager::coutChickenKill, 2);
    GameContext::Instance()->isTutorial = false;

    // A pending power booster drops (and is reported) instead of the enemy's own pickup.
    ItemManager::powerUp = true;
    Spawn({0, 0, 0}, 5)->TakeDame(10);
    EXPECT_FALSE(ItemManager::powerUp);
    EXPECT_EQ(AchivermentManager::coutBoosterUse, 1);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::OTHER, 22), 1);
    // In an event run it is only cleared; a pending super booster still drops there.
    gm->isCampaign = false;
    gm->isEvent = true;
    // One death settles one booster, the power booster first. The first kill clears it without
    // counting a use and leaves the super booster, which the second kill drops and counts.
    ItemManager::powerUp = ItemManager::superPower = true;
    Spawn({0, 0, 0}, 5)->TakeDame(10);
    EXPECT_FALSE(ItemManager::powerUp);
    EXPECT_TRUE(ItemManager::superPower);
    EXPECT_EQ(AchivermentManager::coutBoosterUse, 1);
    Spawn({0, 0, 0}, 5)->TakeDame(10);
    EXPECT_FALSE(ItemManager::superPower);
    EXPECT_EQ(AchivermentManager::coutBoosterUse, 2);
}

TEST_F(EnemyTest, ABossDiesThroughItsOwnRemoval) {
    gm->endless = true;
    SceneObject* holder = SceneObject::Create("BossWave");
    SceneObject* go = InstantiateTemplate("EnemyNew", holder->transform());
    ASSERT_TRUE(go);
    Enemy* e = go->GetComponent<Enemy>();
    e->boss = true;
    e->SetHealth(30);
    // The boss is built from the template and not through the spawner, so the count is set by hand
    // to stand for it.
    SpawnEnemy::count = 1;
    Frames(1);
    e->Des();
    EXPECT_EQ(SpawnEnemy::count, 1) << "a boss is never taken out as an ordinary enemy";
    e->TakeDame(40);
    // More damage before the removal takes effect (lightning, tools) kills nothing twice.
    e->TakeDame(5);
    EXPECT_EQ(AchivermentManager::timesKillboss, 1);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::ENDLESS, 16), 1);
    // A boss has its own report and does not also count as an ordinary kill.
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::CAMPAIN, 4), 0);
    // The handle turns empty when its object is destroyed, so it can be tested afterwards where a
    // plain pointer could not.
    Ref<SceneObject> wave(holder);
    Frames(1);
    EXPECT_FALSE(wave) << "the boss's parent goes with it";
}

TEST_F(EnemyTest, AHiddenBossIsRemovedLaterByTheStoreWhichLeavesAGoneTargetAlone) {
    // The wait runs on the ItemManager, outside the boss's wave, because the wave is hidden at
    // once and removed later.
    SceneObject::Create("ItemManager")->AddComponent<ItemManager>();
    auto boss = [](const char* wave) {
        SceneObject* holder = SceneObject::Create(wave);
        SceneObject* go = InstantiateTemplate("EnemyNew", holder->transform());
        Enemy* e = go->GetComponent<Enemy>();
        e->boss = true;
        return std::pair{holder, e};
    };
    Frames(1);

    auto [holder, e] = boss("BossWave");
    Ref<SceneObject> wave(holder);
    e->ObjBossDes(true, 1.0f);
    EXPECT_FALSE(holder->activeSelf());
    // The removal is due at 1.0 s; the checks at 0.9 and 1.1 s sit on either side of it.
    Seconds(0.9);
    EXPECT_TRUE(wave) << "hidden, not yet removed";
    Seconds(0.2);
    EXPECT_FALSE(wave);

    // The wave was removed by something else while the store waited: it wakes to an empty handle.
    auto [holder2, e2] = boss("BossWave2");
    e2->ObjBossDes(true, 1.0f);
    Destroy(holder2);
    Frames(1);
    // Counted after the wave is gone and while the wait is still running, so exactly one routine
    // less later shows that the wait ended by itself with no target left.
    size_t waiting = RoutineScheduler::Instance().Count();
    Seconds(1.5);
    EXPECT_EQ(RoutineScheduler::Instance().Count(), waiting - 1) << "the store's wait ended";
}

TEST_F(EnemyTest, ALaserKillScoresOnceAndBossesTakePercentages) {
    gm->endless = true;
    Score* score = MakeScore();
    Enemy* e = Spawn({0, 0, 0}, 20);
    // The 50 is a percentage and has no effect on an ordinary enemy: 20 - 8 = 12, where half of
    // the maximum would have left less.
    e->TakeDamageByLazer(8, 50);
    EXPECT_FLOAT_EQ(e->hp, 12) << "percentages are for bosses";
    // The short hit reaction ends by itself.
    EXPECT_TRUE(e->checkTake);
    Seconds(0.3f);
    EXPECT_FALSE(e->checkTake);
    // The remaining 12 health is less than 15, so the kill must come through the laser path and be
    // paid like a bullet kill.
    e->TakeDamageByLazer(15, 0);
    EXPECT_FALSE(e->object()->activeSelf());
    EXPECT_EQ(score->score, 100);
    EXPECT_EQ(SpawnEnemy::count, 0);
    EXPECT_EQ(AchivermentManager::coutChickenKill, 1);

    Enemy* b = Spawn({0, 0, 0}, 1000);
    b->boss = true;
    b->maxHp = 500;
    b->TakeDamageByLazer(8, 2);
    // For a boss the percentage replaces the flat 8: 2 % of the maximum 500 is 10, leaving 990.
    // Adding both would leave 982, and 2 % of the current 1000 would leave 980.
    EXPECT_FLOAT_EQ(b->hp, 990);
    b->boss = false;
}

TEST_F(EnemyTest, TheDeathFireNeedsTheShipFartherThanThreeUnits) {
    MakeShip({0, 0, 0});
    struct Case {
        float y;
        bool fires;
    };
    // The cases close in on the limit from both sides: at 2.9 units the enemy dies without firing,
    // at 3.5 it fires.
    const Case cases[] = {{2, false}, {2.9f, false}, {3.5f, true}, {6, true}};
    int fired = 0;
    for (const Case& c : cases) {
        Enemy* e = Spawn({0, c.y, 0}, 5);
        e->maxRandomFire = 10;
        // The roll is set by hand to 4, under the chance of 10, so only the distance decides
        // whether the volley comes.
        e->randomFireSpecial = 4;
        VlyShotCtrl* shot = e->fireSpecial.Get();
        ASSERT_TRUE(shot);
        // Bullets of earlier volleys may still be moving, so the count is compared with the one
        // taken just before the death.
        int before = VlyBullet::MovingCount();
        e->TakeDame(10);
        // The death fire is one volley, out in the frame the enemy dies.
        EXPECT_EQ(VlyBullet::MovingCount() > before, c.fires) << c.y;
        EXPECT_NEAR(e->distanceToPlayer, c.y, 1e-4);
        fired += c.fires ? 1 : 0;
    }
    // Report 5 counts the deaths that fired, here two, and not the deaths as such.
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::CAMPAIN, 5), fired);

    // An enemy that was never rolled never fires at death.
    Enemy* e = Spawn({0, 5, 0}, 5);
    // The chance is 100 and the ship is 5 units away, so only the missing roll holds the fire
    // back. A plain comparison would take -1 as a hit, since it is below 100.
    e->maxRandomFire = 100;
    int before = VlyBullet::MovingCount();
    e->TakeDame(10);
    EXPECT_EQ(VlyBullet::MovingCount(), before);
}

TEST_F(EnemyTest, AFreezingEnemyJamsTheGunsOnceWhileTheyAreJammed) {
    PlayerController* ship = MakeShip({0, -5, 0});
    auto freezer = [this] {
        SceneObject* go = Pool::Get().Spawn("EnemyNew", {0, 3, 0}, 0);
        Enemy* e = go->GetComponent<Enemy>();
        e->SetInfo(5, 0, 0, 0, 0, false, false, 0, false, 0, true, 0, 0);
        e->StartNew(0, 0);
        // This enemy does not come from the fixture's Spawn, so it is added to the count by hand;
        // its death takes one off again.
        ++SpawnEnemy::count;
        return e;
    };
    Enemy* first = freezer();
    EXPECT_TRUE(first->fxFrozenAtt->activeSelf());
    first->TakeDame(10);
    EXPECT_TRUE(ship->isFrozen);
    EXPECT_FALSE(first->fxFrozenAtt->activeSelf());
    // The second freezer dies two seconds into the jam and the check follows at 3.1 s. A jam
    // started anew by that death would still be running then.
    Seconds(2);
    freezer()->TakeDame(10);
    Seconds(1.1f);
    EXPECT_FALSE(ship->isFrozen) << "the second death did not restart the jam";
}
