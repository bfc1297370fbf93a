// Ship 10's ring: balls that shield, the refill after the ring is spent, the second life that fires
// the balls one by one, and what a ball does to what it meets.
#include "BattleTest.h"

#include "battle/BallProtectShip10.h"

#include "engine/Prefs.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Builds a ship 10 by hand on top of the shared battle fixture: a controller, a hidden ring and
// five tagged balls with trigger circles. The tests then drive it by game time and read countBall,
// the ring's active flag and the live skill bullets.
class Ship10Test : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ctrl = MakeShip({0, -3, 0});
        body = ctrl->GetComponent<Player>();
        Frames(1); // the ship's start picks its first weapon
        PlayerController::typeBull = 9;
        // Created switched off and switched on only at the end of the setup, when the controller
        // already has its ring, its second sprite and its balls.
        SceneObject* shipBody = World::Instance().CreateObject("Ship10", ctrl->transform(), false);
        SceneObject* ring = World::Instance().CreateObject("Ring", shipBody->transform(), false);
        ring->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        ship10 = shipBody->AddComponent<Ship10Controller>();
        ship10->skillShip10 = ring;
        ship10->sprBallSkin2 = "ball_ship10_skin2";
        for (int i = 0; i < 5; ++i) {
            SceneObject* ball = World::Instance().CreateObject("Ball" + std::to_string(i), ring->transform());
            ball->SetTag("protect10");
            // The balls stand at x = -1, -0.5, 0, 0.5 and 1. With a radius of 0.2, neighbours
            // leave a gap of 0.1 between them.
            ball->transform()->SetLocalPosition({-1.0f + 0.5f * i, 1, 0});
            ball->AddComponent<SpriteRenderer>()->sprite = "ball_ship10";
            auto* c = ball->AddComponent<CircleCollider2D>();
            c->SetIsTrigger(true);
            c->SetRadius(0.2f);
            ball->AddComponent<BallProtectShip10>();
            ship10->ballShip10.push_back(ball);
        }
        body->ship10Controller = ship10;
        shipBody->SetActive(true); // ship 10 becomes the ship in use
    }

    bool RingShown() const { return ship10->skillShip10.Get()->activeSelf(); }
    // Counts the bullets alive now, not the shots ever fired, so the number falls again when a
    // bullet goes.
    static int SkillShots() {
        int n = 0;
        for (BulletController* b : LiveBullets()) n += b->typeBull == BulletController::BULLET_SKILL10;
        return n;
    }
    // Steps until the condition holds; the game seconds it took, or -1.
    static double SecondsUntil(const std::function<bool()>& done, double most) {
        // The condition is tested before each step, so one that already holds gives 0. The -1 of a
        // timeout lies outside the ranges the callers expect and fails their checks.
        double start = Time::timeAsDouble();
        while (Time::timeAsDouble() - start < most) {
            if (done()) return Time::timeAsDouble() - start;
            Frames(1);
        }
        return -1;
    }

    PlayerController* ctrl = nullptr;
    Player* body = nullptr;
    Ship10Controller* ship10 = nullptr;
};

} // namespace

TEST_F(Ship10Test, TheRingAppearsFullAfterTheFirstPause) {
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(ship10->countBall, 5);
    EXPECT_NEAR(SecondsUntil([&] { return RingShown(); }, 10), 5, 0.05);
    Seconds(20);
    EXPECT_EQ(SkillShots(), 0) << "before the second life the balls only shield";
}

TEST_F(Ship10Test, ASpentRingComesBackFullFiveToTenSecondsLater) {
    Seconds(5.1);
    ASSERT_TRUE(RingShown());
    Seconds(1.3); // somewhere inside a five-second step
    // Spends the balls by hand. The count drops before each check, so the fifth call finds 0 balls
    // left.
    for (const Ref<SceneObject>& ball : ship10->ballShip10) {
        ball.Get()->SetActive(false);
        --ship10->countBall;
        ship10->CheckBallState();
    }
    EXPECT_FALSE(RingShown()) << "the fifth ball gone: the ring goes at once";
    double back = SecondsUntil([&] { return RingShown(); }, 12);
    EXPECT_GT(back, 5);
    EXPECT_LE(back, 10);
    EXPECT_EQ(ship10->countBall, 5);
    for (const Ref<SceneObject>& ball : ship10->ballShip10) EXPECT_TRUE(ball.Get()->activeSelf());
}

TEST_F(Ship10Test, TheTransformedShipFiresItsBallsFourSecondsApartThenRefills) {
    Seconds(5.1);
    ship10->ChangeLife();
    EXPECT_TRUE(ship10->isRelife);
    for (const Ref<SceneObject>& ball : ship10->ballShip10)
        EXPECT_EQ(ball.Get()->GetComponent<SpriteRenderer>()->sprite, "ball_ship10_skin2");
    // A shot is a new skill bullet (the ring refills in the frame the last ball goes).
    std::vector<double> shots;
    // Only a rise between frames marks a shot. When a bullet goes, live follows the count down, so
    // the next shot shows as a rise again.
    int live = 0;
    for (int i = 0; i < 60 * 30 && shots.size() < 5; ++i) {
        Frames(1);
        int now = SkillShots();
        if (now > live) shots.push_back(Time::timeAsDouble());
        live = now;
    }
    // Asserted before the gaps are measured: with fewer than two shots the loop below would
    // compare nothing and pass.
    ASSERT_EQ(shots.size(), 5u);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 4, 0.05);
    EXPECT_FALSE(RingShown());
    // The count is already back at 5 while the ring is still hidden.
    EXPECT_EQ(ship10->countBall, 5);
    EXPECT_NEAR(SecondsUntil([&] { return RingShown(); }, 10), 4, 0.05);
    double resumed = SecondsUntil([&] { return ship10->countBall < 5; }, 10);
    EXPECT_NEAR(resumed, 4, 0.05);
}

TEST_F(Ship10Test, SkillShotsAndBallsHitHarderWithPower) {
    PlayerController::levelBull = 13;
    ship10->FireSkill({0, 0, 0}, ship10->dmgSkill[13]);
    Prefs::SetInt("PowerUpShip10", 2);
    ship10->FireSkill({1, 0, 0}, ship10->dmgSkill[13]);
    std::vector<float> dmg;
    for (BulletController* b : LiveBullets()) dmg.push_back(b->dmg);
    std::sort(dmg.begin(), dmg.end());
    // Each level adds 9 percent: 2 * 9 * 80 / 100 = 14.4, so 94.4 against the plain 80. The sort
    // makes the comparison independent of the order of the bullets.
    EXPECT_EQ(dmg, (std::vector<float>{80, 80 + 2 * 9 * 80 / 100.0f}));
    for (BulletController* b : LiveBullets()) {
        EXPECT_TRUE(b->isSkill10);
        EXPECT_EQ(b->ImageIndex(), 56);
    }
    Seconds(5.1); // the ring shown at power 13
    EXPECT_FLOAT_EQ(ship10->ballShip10[0].Get()->GetComponent<BallProtectShip10>()->dmg, 75);
}

TEST_F(Ship10Test, TheTransformationHoldsTheMainGunForASecondAndAHalf) {
    GameManager::state = GameManager::State::Playing;
    GameManager::countMove = 2;
    ship10->ChangeLife();
    auto mainShots = [] {
        int n = 0;
        for (BulletController* b : LiveBullets()) n += b->typeBull == 50;
        return n;
    };
    // 1.45 s falls just short of the hold; 0.6 s more makes 2.05 s, which leaves the gun about
    // half a second to fire.
    Seconds(1.45);
    EXPECT_EQ(mainShots(), 0);
    EXPECT_FALSE(ship10->isAllowAttack);
    Seconds(0.6);
    EXPECT_TRUE(ship10->isAllowAttack);
    EXPECT_GT(mainShots(), 0);
}

TEST_F(Ship10Test, ABallThatMeetsAnEnemyDestroysItAndIsSpent) {
    Seconds(5.1);
    // Spawned on the centre of ball 0, so the two meet without having to travel. The count of 4
    // shows that only one ball was spent.
    Enemy* e = Spawn(ship10->ballShip10[0].Get()->transform()->position(), 50);
    Frames(2);
    EXPECT_TRUE(e->Removed());
    EXPECT_FALSE(ship10->ballShip10[0].Get()->activeSelf());
    EXPECT_EQ(ship10->countBall, 4);
}
