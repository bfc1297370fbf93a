// Wingmen: the pickup that brings one, the two slots and who gives way, the life of a flight, the
// trial wingman, and each type's volley.
#include "BattleTest.h"

#include "battle/BonusMiniController.h"
#include "battle/DroneWings.h"
#include "battle/MiniShipController.h"
#include "battle/ThunderEffect.h"
#include "core/PoolUtils.h"

#include "engine/Prefs.h"
#include "engine/anim/LineRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace engine;

namespace {

// The tests share one rig: a ship with four slot objects as its children, one switched-off wingman
// of each type, and a switched-off wings object that all the wingmen point to. A test usually sets
// a level, picks up a type, then either calls Fire itself or lets time run and reads the public
// state of the ship, the game manager and the bullets.
class WingmanTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        gm->isCampaign = true;
        ctrl = MakeShip({0, -3, 0}, true);
        ctrl->SetEnabled(false); // the ship's own fire stays out of the counts
        auto* c = ctrl->object()->AddComponent<CircleCollider2D>();
        c->SetIsTrigger(true);
        c->SetRadius(0.3f);
        ctrl->object()->SetLayer(GameLayers::PLAYER);
        ship = ctrl->GetComponent<Player>();
        Transform* st = ship->transform();
        // The slots are children of the ship, so they move with it. The inner pair sits 1.0 to the
        // side and the outer pair 1.8, mirrored left and right.
        for (auto [name, x, y] : {std::tuple{"L1", -1.0f, -0.3f}, {"L2", -1.8f, -0.8f}, {"R1", 1.0f, -0.3f},
                                  {"R2", 1.8f, -0.8f}}) {
            SceneObject* slot = World::Instance().CreateObject(name, st);
            slot->transform()->SetLocalPosition({x, y, 0});
            slots[name] = slot->transform();
        }
        SceneObject* wings = World::Instance().CreateObject("Wings", st, false);
        wings->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        wings->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        droneWings = wings->AddComponent<DroneWings>();
        SceneObject* root = World::Instance().CreateObject("Wingmen");
        // Types count from 1 while the ship's list counts from 0, so the creation order matters:
        // type n must land at index n - 1 for W() to find it.
        for (int n = 1; n <= MiniShipController::TYPE_COUNT; ++n) {
            SceneObject* go = World::Instance().CreateObject("Wingman" + std::to_string(n), root->transform(), false);
            // The wingmen start below the ship, away from their slots. Tests that need one in
            // place let 60 frames pass after the pickup.
            go->transform()->SetLocalPosition({0, -6, 0});
            auto* w = go->AddComponent<MiniShipController>();
            w->typeMiniShip = n;
            w->targetLeft1 = slots["L1"];
            w->targetLeft2 = slots["L2"];
            w->targetRight1 = slots["R1"];
            w->targetRight2 = slots["R2"];
            w->playerTrans = st;
            w->maskCheck = LayerMask::GetMask("Enemy");
            w->droneWings = droneWings;
            ship->miniShip.push_back(go);
        }
        Frames(1);
    }

    // Takes the type from 1, as the tests write it, and converts it to the ship's index.
    MiniShipController* W(int type) { return ship->Wingman(type - 1); }
    // The wingman pickup of a type, touching the ship now.
    void Pick(int type) {
        Transform* t = PoolUtils::Spawn(BonusMiniController::TEMPLATE, ship->transform()->position(), 0);
        // The type has to be set before the frame below runs, because that frame is the one in
        // which the pickup touches the ship and is used.
        t->object()->GetComponent<BonusMiniController>()->SetType(type - 1);
        // One frame completes the pickup, so callers can check the result at once. It also means
        // that a new flight has already used up a frame of its life.
        Frames(1);
    }
    // Writes the saved level of a type. Call it before Pick: a wingman that is already flying is
    // switched off and picked again when a test wants it at another level.
    static void Level(int type, int level) { Prefs::SetInt("PowerMiniShip" + std::to_string(type), level); }

    PlayerController* ctrl = nullptr;
    Player* ship = nullptr;
    DroneWings* droneWings = nullptr;
    std::map<std::string, Transform*> slots;
};

} // namespace

// --- Slots and life ------------------------------------------------------------------------------

TEST_F(WingmanTest, AFlightLastsItsLifeAndASecondPickupRestoresIt) {
    Prefs::SetInt("CardDroneTime", 3);
    Pick(2);
    MiniShipController* w = W(2);
    ASSERT_TRUE(w->Flying());
    EXPECT_FLOAT_EQ(w->timeCurrent, 20);
    EXPECT_EQ(gm->miniLeft, 2);
    EXPECT_EQ(w->posOrder, 1);
    // 15 of the 20 s pass, so about 5 are left when the same type is picked again. Still flying
    // 19.5 s after that shows that the life was reset; one more second ends it.
    Seconds(15);
    Pick(2);
    // The tolerance covers the frame that Pick has run since the life was restored.
    EXPECT_NEAR(w->timeLife, 20, 0.05) << "the same type again: a full life, no second wingman";
    EXPECT_EQ(gm->miniRight, 0);
    Seconds(19.5);
    EXPECT_TRUE(w->Flying());
    Seconds(1);
    EXPECT_FALSE(w->Flying());
    EXPECT_EQ(gm->miniLeft, 0);
    EXPECT_EQ(w->posOrder, 0);
    // Set only after the flight has ended, so that the 20 s above are measured with the card
    // counted.
    ItemManager::isPvpFullSkill = true;
    EXPECT_FLOAT_EQ(w->CalculatorDroneTime(), 14) << "the all-upgrades versus mode ignores the card";
}

TEST_F(WingmanTest, ALowerTypeGivesWayAndEqualsTakeTurns) {
    // Left and right are the types flying before the pickup, and turn is the side that gives way
    // when type does not decide: 0 for left, 1 for right. With 2 and 5 flying, a 4 replaces the 2.
    // With 6 and 7 flying, a 3 goes wherever the turn points. In these cases the turn afterwards
    // points to the side that was not replaced.
    struct Case {
        const char* name;
        int left, right, turn, picked;
        int leftAfter, rightAfter, turnAfter;
    };
    const Case cases[] = {
        {"2 gives way to 4", 2, 5, 0, 4, 4, 5, 1},
        {"the right one is lower", 6, 2, 0, 4, 6, 4, 0},
        {"equals, left's turn", 6, 7, 0, 3, 3, 7, 1},
        {"equals, right's turn", 6, 7, 1, 3, 6, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switching the wingmen off frees both slots, so the next two pickups fill left and then
        // right without replacing anything.
        for (int n = 1; n <= 7; ++n) W(n)->object()->SetActive(false);
        Pick(c.left);
        Pick(c.right);
        // Set after the slots are filled, because emptying them puts the turn back to 0, as the
        // last check of this test shows.
        gm->replaceTurn = c.turn;
        Pick(c.picked);
        EXPECT_EQ(gm->miniLeft, c.leftAfter);
        EXPECT_EQ(gm->miniRight, c.rightAfter);
        EXPECT_EQ(gm->replaceTurn, c.turnAfter);
        // Exactly the two expected types may fly: the replaced wingman has to be gone, not just
        // missing from the slot numbers.
        for (int n = 1; n <= 7; ++n) {
            EXPECT_EQ(W(n)->Flying(), n == c.leftAfter || n == c.rightAfter) << "wingman " << n;
        }
    }
    for (int n = 1; n <= 7; ++n) W(n)->object()->SetActive(false);
    EXPECT_EQ(gm->replaceTurn, 0) << "both slots empty: the turn starts over";
}

TEST_F(WingmanTest, AtTheEdgeTheLeftWingmanCrossesToTheFreeSide) {
    Pick(1);
    MiniShipController* left = W(1);
    // With the ship at x = -3 the left slots lie at -4 and -4.8, while the right ones lie at -2
    // and -1.2. The left wingman therefore goes to R1, and moves out to R2 once a second wingman
    // needs R1.
    ship->transform()->SetPosition({-3, -3, 0});
    Frames(60);
    EXPECT_NEAR(Vec3::Distance(left->transform()->position(), slots["R1"]->position()), 0, 0.01);
    Pick(3); // the right slot is taken now
    Frames(60);
    EXPECT_NEAR(Vec3::Distance(left->transform()->position(), slots["R2"]->position()), 0, 0.01);
    EXPECT_NEAR(Vec3::Distance(W(3)->transform()->position(), slots["R1"]->position()), 0, 0.01);
}

TEST_F(WingmanTest, WhenTheShipDiesEveryWingmanBurstsAtOnce) {
    Pick(1);
    Pick(2);
    Frames(5);
    // The count is taken as a baseline, so effects spawned before the death don't matter. The two
    // effect names are summed, and the check below expects four more for two wingmen.
    int bursts = Pool::Get().SpawnedCount("EffHitBull10") + Pool::Get().SpawnedCount("EffHitBull7");
    // Setting the flag alone is enough: the wingmen notice it in their next frame, without any
    // call from the ship.
    ship->isDie = true;
    Frames(1);
    EXPECT_FALSE(W(1)->Flying());
    EXPECT_FALSE(W(2)->Flying());
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitBull10") + Pool::Get().SpawnedCount("EffHitBull7"), bursts + 4);
    EXPECT_EQ(gm->miniLeft + gm->miniRight, 0);
}

TEST_F(WingmanTest, ATrialWingmanFliesAtLevelTenWithoutALifeBarUpdate) {
    GameManager::levelScene = 0;
    // The bar is attached so that a life update would have something to shrink. Its x scale is
    // still 1 after 30 frames of flight.
    SceneObject* bar = World::Instance().CreateObject("Bar", W(3)->transform());
    W(3)->imgTimeLife = bar->transform();
    // This call takes the type counted from 1, unlike Wingman() and SetType(), which take it from
    // 0. No level is saved beforehand, so the level 10 checked below comes from the trial itself.
    ship->ChangeMiniShip(3);
    Frames(30);
    EXPECT_TRUE(W(3)->Flying());
    EXPECT_EQ(W(3)->levelPower, 10);
    EXPECT_EQ(W(3)->stateMini, State_Miniship::STATE5);
    EXPECT_EQ(W(3)->posOrder, 1);
    EXPECT_GT(W(3)->timeLife, 1000);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1) << "the trial's life bar stays as it is";
}

TEST_F(WingmanTest, LevelsGiveStagesAndEachTypeItsPauseBetweenVolleys) {
    const struct {
        int level;
        State_Miniship state;
    } stages[] = {{0, State_Miniship::STATE1}, {2, State_Miniship::STATE1}, {3, State_Miniship::STATE2},
                  {4, State_Miniship::STATE2}, {6, State_Miniship::STATE3}, {8, State_Miniship::STATE4},
                  {9, State_Miniship::STATE5}, {10, State_Miniship::STATE5}};
    for (const auto& s : stages) {
        EXPECT_EQ(MiniShipController::StateOfLevel(s.level), s.state) << s.level;
    }

    struct Case {
        int type, level;
        float shootDelay, damage;
    };
    // The expected pauses are written as base minus level bonus to show where they come from. Type
    // 2 at level 4 waits 1.3 - 4/20 = 1.1 s, and type 5 at level 6 waits 2 - 6/20 = 1.7 s.
    const Case cases[] = {{1, 10, 0.8f - 10.0f / 30, 5},   {2, 4, 1.3f - 4.0f / 20, 3.5f}, {3, 0, 2.5f, 5},
                          {4, 5, 1, 13},                    {5, 6, 2 - 6.0f / 20, 36},      {6, 10, 1.5f, 14.4f},
                          {7, 3, 2 - 0.3f, 9.9f}};
    for (const Case& c : cases) {
        Level(c.type, c.level);
        Pick(c.type);
        MiniShipController* w = W(c.type);
        EXPECT_NEAR(w->shootDelay, c.shootDelay, 1e-5) << "wingman " << c.type;
        EXPECT_FLOAT_EQ(w->damage, c.damage) << "wingman " << c.type;
        // Frees the slot, so that the next type in the table starts alone and replaces nobody.
        w->object()->SetActive(false);
    }
}

// --- Volleys ---------------------------------------------------------------------------------------

TEST_F(WingmanTest, TwinGunsAtLevelTenFireFiveBulletsInThreeGroups) {
    Level(1, 10);
    Pick(1);
    MiniShipController* w = W(1);
    // Restarts the wingman's own volley timer. Its pause at level 10 is about 0.47 s, so no
    // automatic volley can mix into the 0.02 s measured here.
    w->sec = 0;
    w->Fire();
    // The first bullet leaves within the call, and two more pairs follow 0.01 s apart: 1, then 3,
    // then 5.
    EXPECT_EQ(LiveBullets().size(), 1u);
    Seconds(0.01);
    EXPECT_EQ(LiveBullets().size(), 3u);
    Seconds(0.01);
    EXPECT_EQ(LiveBullets().size(), 5u);
    for (BulletController* b : LiveBullets()) {
        EXPECT_FLOAT_EQ(b->dmg, 5);
    }
}

TEST_F(WingmanTest, TheSpreadAtLevelThreeFansThreeBulletsAtOnce) {
    Level(2, 3);
    Pick(2);
    W(2)->Fire();
    std::vector<float> angles;
    // Rotations are rounded to whole degrees so they can be compared exactly, and sorted so that
    // the order of the live bullets doesn't matter. No time passes after Fire, so the three must
    // come from the call itself.
    for (BulletController* b : LiveBullets()) angles.push_back(std::round(b->transform()->rotation()));
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<float>{-6, 0, 6}));
}

TEST_F(WingmanTest, ARocketWithoutATargetFliesStraightAtHalfSpeed) {
    Level(3, 0);
    Pick(3);
    MiniShipController* w = W(3);
    // The volley step is called directly with angle 0 and no target, which makes the result
    // independent of what the target search finds.
    w->FireMiniShip3(w->transform()->position(), 0, nullptr);
    std::vector<BulletController*> rockets = LiveBullets();
    ASSERT_EQ(rockets.size(), 1u);
    Rigidbody2D* body = rockets[0]->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->velocity().x, 0, 1e-4);
    EXPECT_NEAR(body->velocity().y, w->speedFire / 2, 1e-4);
    EXPECT_NEAR(rockets[0]->transform()->localScale().x, 0.65f, 1e-5);
}

TEST_F(WingmanTest, LightningStrikesTheNearestEnemyWithWholePoints) {
    Level(5, 0);
    Pick(5);
    MiniShipController* w = W(5);
    w->sec = -100; // only the volleys fired here
    Frames(60);    // in its slot
    // The enemy is placed relative to the wingman, so this has to wait until the wingman has
    // settled in its slot.
    Enemy* e = Spawn(w->transform()->position() + Vec3(0, 3, 0), 100);
    Frames(1);
    w->Fire();
    // The base damage of 8.5 is cut to 8 before it is applied: 100 - 8 = 92.
    EXPECT_FLOAT_EQ(e->health(), 92) << "8.5 with the fraction dropped";
    EXPECT_TRUE(w->isFireThunder1);
    EXPECT_FALSE(w->isFireThunder2) << "one bolt below level 6";
    Seconds(0.35);
    EXPECT_FALSE(w->isFireThunder1);

    // A new flight is needed for the new level: switch off, save level 6, pick up again. From this
    // level both bolts fire.
    w->object()->SetActive(false);
    Level(5, 6);
    Pick(5);
    w->sec = -100;
    Frames(60);
    e->transform()->SetPosition(w->transform()->position() + Vec3(0, 3, 0));
    Frames(1);
    float before = e->health();
    w->Fire();
    EXPECT_TRUE(w->isFireThunder1);
    EXPECT_TRUE(w->isFireThunder2);
    // Both bolts hit the same enemy when it is the only one, so it loses 2 x 36 = 72.
    EXPECT_FLOAT_EQ(e->health(), before - 2 * 36);

    // With no enemy in reach a rock takes the bolts.
    PoolUtils::Despawn(e->transform());
    Stone* rock = Rock(w->transform()->position() + Vec3(0, 3, 0), 100);
    // Gives the bolts of the previous volley time to end. The first half of the test shows that
    // 0.35 s is enough for the flag to clear.
    Seconds(0.35);
    w->Fire();
    EXPECT_FLOAT_EQ(rock->hp, 100 - 2 * 36);
}

TEST_F(WingmanTest, TheLaserHurtsTheFirstEnemyUnderItEveryTick) {
    Level(4, 0);
    Pick(4);
    MiniShipController* w = W(4);
    SceneObject* laser = World::Instance().CreateObject("Laser", w->transform(), false);
    w->laserObj = laser;
    w->sec = -100; // only the volley started here
    Frames(60);
    Enemy* near = Spawn(w->transform()->position() + Vec3(0, 3, 0), 100);
    Enemy* far = Spawn(w->transform()->position() + Vec3(0, 6, 0), 100);
    Frames(1);
    w->Fire();
    // The beam begins about 1 s after Fire, so at 1.05 s there has been a single tick of 1.3.
    Seconds(1.05);
    EXPECT_TRUE(laser->activeSelf());
    EXPECT_FLOAT_EQ(near->health(), 100 - 1.3f);
    // This reaches 3.55 s after Fire, just past the 1 s lead-in and the 2.5 s beam. The 13 ticks
    // of 1.3 take 16.9 from the near enemy.
    Seconds(2.5);
    EXPECT_FALSE(laser->activeSelf());
    // Ticks at 0, 0.2 .. 2.4 s of the 2.5 s beam.
    EXPECT_NEAR(near->health(), 100 - 13 * 1.3f, 1e-3);
    // The far enemy stands in the same line, 3 units behind the near one, and stays unhurt because
    // the beam stops at the first enemy it meets.
    EXPECT_FLOAT_EQ(far->health(), 100);
    // The pause reads 5 once the beam has been used, whereas the table test reads 1 for this type
    // straight after a pickup at level 5.
    EXPECT_FLOAT_EQ(w->shootDelay, 5);
}

TEST_F(WingmanTest, FrostShotsComeInPairsEverySecondAtLevelTen) {
    Level(6, 10);
    Pick(6);
    MiniShipController* w = W(6);
    // Holding back the main volley timer does not stop the frost shots, which keep their own
    // one-second rhythm from the pickup on.
    w->sec = -100; // no homing volley
    // Frost shots still close to the wingman: the ones just fired.
    auto frost = [w] {
        int n = 0;
        for (BulletController* b : LiveBullets())
            n += b->typeBull == BulletController::BULLET_MINISHIP6 &&
                 Vec3::Distance(b->transform()->position(), w->transform()->position()) < 1;
        return n;
    };
    // The checks fall at 0.95, 1.05, 1.55 and 2.05 s. Half a second after a pair is fired it has
    // flown more than 1 unit away, so the count drops to 0 before the next pair.
    Seconds(0.95);
    EXPECT_EQ(frost(), 0);
    Seconds(0.1);
    EXPECT_EQ(frost(), 2);
    Seconds(0.5);
    EXPECT_EQ(frost(), 0);
    Seconds(0.5);
    EXPECT_EQ(frost(), 2);
}

TEST_F(WingmanTest, NoVolleyStartsOutsidePlay) {
    Level(7, 0);
    Pick(7);
    // The wingman is already flying when play stops, so the 5 s that follow, longer than its
    // pause, test the volley itself and not the pickup.
    GameManager::state = GameManager::State::WaitWin;
    Seconds(5);
    EXPECT_TRUE(LiveBullets().empty());
    GameManager::state = GameManager::State::Playing;
    // Long enough after play resumes for exactly one volley of two shots.
    Seconds(2.3);
    int growing = 0;
    for (BulletController* b : LiveBullets()) growing += b->typeBull == BulletController::BULLET_MINISHIP7;
    EXPECT_EQ(growing, 2) << "two growing shots at the first stage";
}

TEST_F(WingmanTest, WingmanSevensWingsOpenBelowTheShipForTheirTime) {
    Level(7, 5);
    Pick(7);
    SceneObject* wings = droneWings->object();
    // The wings open about 2 s after the pickup: still closed at 1.9 s, open at 2.1 s.
    Seconds(1.9);
    EXPECT_FALSE(wings->activeSelf());
    Seconds(0.2);
    ASSERT_TRUE(wings->activeSelf());
    EXPECT_FLOAT_EQ(droneWings->timeCooldown, 8);
    EXPECT_FLOAT_EQ(wings->transform()->localPosition().y, -1.5f);
    float minX = 10, maxX = -10;
    // Samples every frame for 7 s, since the ends of the patrol would be missed by looking at a
    // few moments. That takes the test to about 9.1 s, still inside the 8 s that began near 2 s.
    for (int i = 0; i < 60 * 7; ++i) {
        Frames(1);
        float x = wings->transform()->localPosition().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    EXPECT_TRUE(wings->activeSelf());
    EXPECT_GT(maxX, 2.19f) << "the wings patrol from side to side";
    EXPECT_LT(minX, -1.0f);
    // At about 10.6 s the time is over. The collider goes off first while the object is still
    // closing, and the object itself is switched off by about 11.9 s.
    Seconds(1.5);
    EXPECT_FALSE(wings->GetComponent<BoxCollider2D>()->enabled()) << "closing after 8 s";
    Seconds(1.3);
    EXPECT_FALSE(wings->activeSelf());
}

// The rotation is in degrees and depends on direction alone, not on where the line starts. A line
// pointing left gives -180, not 180, and the comparison would tell them apart.
TEST(ThunderLine, ThePictureLiesAlongTheLine) {
    const struct {
        Vec3 from, to;
        float rotation;
    } cases[] = {{{0, 0, 0}, {0, 3.5f, 0}, 90}, {{0, 0, 0}, {3.5f, 0, 0}, 0}, {{0, 0, 0}, {-3.5f, 0, 0}, -180},
                 {{1, 1, 0}, {2, 2, 0}, 45}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ThunderEffect::LineRotation(c.from, c.to), c.rotation, 1e-3);
    }
}

TEST_F(WingmanTest, ALightningWallCarriesItsColliderAlongTheLine) {
    SceneObject* wall = World::Instance().CreateObject("Wall");
    auto* line = wall->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    auto* thunder = wall->AddComponent<ThunderEffect>();
    thunder->isCreateBox = true;
    thunder->m_LineRenderer = line;
    thunder->m_StartObject = World::Instance().CreateObject("Start", wall->transform());
    thunder->m_EndObject = World::Instance().CreateObject("End", wall->transform());
    thunder->m_SpriteList = {"fx_thunder_1", "fx_thunder_2", "fx_thunder_3"};
    // Keeps the last 64 log messages in memory so the test can read their levels afterwards. The
    // sink is removed again by pop_back, which relies on it still being the last one added; the
    // local pointer keeps its messages readable.
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    Log::Get().sinks().push_back(sink);
    Frames(1);
    // The line runs 2 across and 2 up, so its length is the root of 8, about 2.83, and its angle
    // is 45 degrees. The collider has to match both.
    thunder->Setup({-1, 0, 0}, {1, 2, 0});
    std::string texture = line->texture;
    // Four frames are a little longer than the 0.05 s between textures, so the texture read
    // straight after Setup has been replaced.
    Frames(4);
    Log::Get().sinks().pop_back();
    BoxCollider2D* box = thunder->lineCollider.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(box->object()->tag(), "ShieldEnemy");
    EXPECT_NEAR(box->size().x, std::sqrt(8.0f), 1e-4);
    EXPECT_NEAR(box->transform()->rotation(), 45, 1e-3);
    EXPECT_NE(line->texture, texture) << "the texture changes every 0.05 s";
    for (const auto& msg : sink->last_raw()) {
        // The payload is a pointer with a length and need not end in a zero, so the view is built
        // from both.
        if (std::string_view(msg.payload.data(), msg.payload.size()).starts_with("Set angle:")) {
            EXPECT_EQ(msg.level, spdlog::level::debug);
        }
    }
}
