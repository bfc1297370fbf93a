// The ship's hits: what an enemy bullet does to it, and what absorbs the hit (safe time, shields,
// the life booster, ship 10's second life), the tutorial respawn and the power a lost life leaves.
#include "ShipTest.h"

#include "state/GameContext.h"

#include "engine/Prefs.h"

#include "engine/physics/CircleCollider2D.h"

using namespace engine;

namespace {

// Sets up a ship that can be hit and delivers single hits to it. A test calls MakeBody, runs a
// frame so the ship can start, changes what it wants to try, then calls Shoot. The order matters
// because the start sets the ship's type and MakeBody sets the game state.
class ShipHitTest : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        // A booster left on by another test would absorb the first hit, and a leftover start ship
        // would change the type the ship begins with.
        ItemManager::life = false;
        ItemManager::startShip = 0;
        if (GameContext* c = GameContext::Instance()) c->isTutorial = false;
    }
    void TearDown() override {
        // The context can outlive a test, and the tutorial flag would turn a later death into a
        // respawn.
        if (GameContext* c = GameContext::Instance()) c->isTutorial = false;
        ShipTest::TearDown();
    }

    Player* MakeBody() {
        PlayerController* ctrl = MakeShip({0, -3, 0});
        // Hits count while playing; in WaitWin, for one, the ship ignores them.
        GameManager::state = GameManager::State::Playing;
        ctrl->SetEnabled(false); // no fire: only the hits matter here
        auto* c = ctrl->object()->AddComponent<CircleCollider2D>();
        c->SetIsTrigger(true);
        c->SetRadius(0.3f);
        return ctrl->GetComponent<Player>();
    }

    // An enemy bullet that touches the ship on the next step.
    void Shoot(Player* body) {
        SceneObject* b = SceneObject::Create("BullEnemy");
        b->SetTag("Ebull");
        // The bullet is placed on the ship's own centre, so the two triggers overlap on the next
        // step without any flight.
        b->transform()->SetPosition(body->transform()->position());
        auto* c = b->AddComponent<CircleCollider2D>();
        c->SetIsTrigger(true);
        c->SetRadius(0.1f);
        Frames(1);
        // The bullet is removed after one step and a second frame lets that take effect. If it
        // stayed, it would hit again as soon as a safe time ran out.
        engine::Destroy(b);
        Frames(1);
    }
};

} // namespace

TEST_F(ShipHitTest, AnEnemyBulletKillsTheShipAndEndsTheRun) {
    Player* body = MakeBody();
    Frames(1);
    Shoot(body);
    EXPECT_TRUE(body->IsDeath());
    EXPECT_FALSE(body->object()->activeSelf());
    EXPECT_EQ(GameManager::state, GameManager::State::GameOver);
}

TEST_F(ShipHitTest, SafeShipsIgnoreHits) {
    struct Case {
        const char* name;
        void (*set)(Player*);
    };
    // The lambdas capture nothing, so they convert to the plain function pointers that Case holds.
    const Case cases[] = {
        {"safeLife", [](Player* p) { p->safeLife = true; }},
        {"shieldBomb", [](Player* p) { p->safeLifeShieldBomb = true; }},
        {"isInvi", [](Player*) { ItemManager::isInvi = true; }},
        {"WaitWin", [](Player*) { GameManager::state = GameManager::State::WaitWin; }},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty world, but isInvi is a static that the reset of the world
        // doesn't cover, so it is cleared by hand here and after the loop.
        World::Instance().Reset();
        ItemManager::isInvi = false;
        Player* body = MakeBody();
        Frames(1);
        c.set(body);
        // The state is taken after the case is applied, so WaitWin is compared with itself and not
        // with Playing.
        GameManager::State before = GameManager::state;
        Shoot(body);
        EXPECT_FALSE(body->IsDeath()) << c.name;
        EXPECT_EQ(GameManager::state, before) << c.name;
    }
    ItemManager::isInvi = false;
}

TEST_F(ShipHitTest, TheLifeBoosterTakesTheFirstHit) {
    Player* body = MakeBody();
    Frames(1);
    ItemManager::life = true;
    Shoot(body);
    EXPECT_FALSE(ItemManager::life);
    EXPECT_FALSE(body->IsDeath());
    EXPECT_TRUE(body->SafeLife());
    // The booster gives about 2 s of safe time. The wait goes just past it, so the next hit finds
    // neither booster nor protection.
    Seconds(2.05);
    EXPECT_FALSE(body->SafeLife());
    Shoot(body);
    EXPECT_TRUE(body->IsDeath());
}

TEST_F(ShipHitTest, Ship10SurvivesItsFirstHit) {
    Player* body = MakeBody();
    Ship10Controller* ship10 = GiveShip10(body);
    Frames(1);
    // The type goes in after the first frame, as the ship's start would replace it.
    PlayerController::typeBull = 9;
    Shoot(body);
    EXPECT_FALSE(body->IsDeath());
    EXPECT_TRUE(ship10->isRelife);
    EXPECT_TRUE(body->SafeLife());
    // The safe time here is 3 s: still on after 2.9 and over by 3.1. The second hit then kills, so
    // the extra life works once.
    Seconds(2.9);
    EXPECT_TRUE(body->SafeLife());
    Seconds(0.2);
    EXPECT_FALSE(body->SafeLife());
    Shoot(body);
    EXPECT_TRUE(body->IsDeath());
}

TEST_F(ShipHitTest, TheTutorialShipComesBackAfterASecond) {
    GameContext::Instance()->isTutorial = true;
    Player* body = MakeBody();
    Frames(1);
    // The ship is moved away first, so finding it at (0, -3) later shows that the respawn puts it
    // back.
    body->transform()->SetPosition({2, 1, 0});
    Shoot(body);
    EXPECT_FALSE(body->object()->activeSelf());
    Seconds(1.0);
    EXPECT_TRUE(body->object()->activeSelf());
    EXPECT_EQ(body->transform()->localPosition(), Vec3(0, -3, 0));
    EXPECT_EQ(GameManager::countMove, 2);
    EXPECT_TRUE(body->SafeLife());
    EXPECT_NE(GameManager::state, GameManager::State::GameOver);
}

TEST_F(ShipHitTest, Ship8ShieldLastsFourSecondsAndReturnsLater) {
    Player* body = MakeBody();
    Frames(1);
    body->ActiveShield();
    float cooldown = body->cooldownShield8;
    EXPECT_GE(cooldown, 14);
    EXPECT_LE(cooldown, 21);
    EXPECT_TRUE(body->SafeLife());
    body->ActiveShield(); // while cooling down nothing happens
    // The cooldown is drawn at random, so an unchanged value shows that the second call didn't
    // start the shield again.
    EXPECT_EQ(body->cooldownShield8, cooldown);
    Seconds(4.05);
    EXPECT_FALSE(body->SafeLife());
    EXPECT_TRUE(body->checkActive);
    // 4.05 s have already passed, so this waits for the rest plus a small margin. A cooldown of 14
    // leaves 10 s, 14.05 in all.
    Seconds(cooldown - 4.05 + 0.05);
    EXPECT_FALSE(body->checkActive);
}

TEST(ShipPower, ALostLifeHalvesThePower) {
    // The result is (level - 1) / 2 rounded down and never below 0: 12 gives 5, 13 gives 6, and
    // both 1 and 2 give 0.
    const int table[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {12, 5}, {13, 6}};
    for (auto [level, left] : table) EXPECT_EQ(Player::HalvedPower(level), left) << level;
}

TEST(ShipPower, OpponentShipPictures) {
    struct Case {
        int type, skin;
        bool two;
        int index;
    };
    // Type and skin together choose the picture: type 4 gives 16 with skin 2 but 13 with skin 1.
    // Different pairs can share one, as 0/1 and 9/0 do with 18.
    for (Case c : {Case{0, 3, true, 10}, Case{0, 2, true, 9}, Case{0, 1, false, 18}, Case{0, 0, true, 0},
                   Case{4, 2, true, 16}, Case{4, 1, true, 13}, Case{5, 1, true, 5}, Case{6, 1, false, 15},
                   Case{9, 0, true, 18}, Case{12, 0, true, 0}})
        EXPECT_EQ(Player::GetPvPShipImageIndex(c.type, c.skin, c.two), c.index) << c.type << "/" << c.skin;
}

TEST_F(ShipHitTest, TheRunStartsWithTheLoadoutShipAtItsCap) {
    // The start ship and both saved values must be in place before the first frame, when the ship
    // reads them.
    ItemManager::startShip = 3;
    Prefs::SetInt("LimitPower4", 1);
    Prefs::SetInt("CardPower", 2);
    Player* body = MakeBody();
    Frames(1);
    EXPECT_EQ(PlayerController::typeBull, 3);
    EXPECT_EQ(body->currentType, 3);
    EXPECT_EQ(PlayerController::levelBull, 2); // the power card's start power
    // The choice is used up by the start, so it doesn't carry over to the next run.
    EXPECT_EQ(ItemManager::startShip, 0);
}
