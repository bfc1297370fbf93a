// The in-play boosters: where their buttons stand, the bomb and what it hurts, the shield and its
// countdown, one shield per arming; and the ship's safe time leaving ship 8's shield to end on time.
#include "BattleTest.h"

#include "battle/DownTimeShield.h"
#include "battle/ItemInGamePlay.h"

#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/WorldText.h"
#include "engine/physics/CircleCollider2D.h"

#include <spdlog/sinks/ringbuffer_sink.h>

using namespace engine;

namespace {

// Builds a ship with an ItemInGamePlay beneath it and taps the boosters by calling BoomClick and
// InviClick directly. What is armed and what is running live in ItemManager's static flags, which
// the tests set before ShowItem and read back after a tap. ShowItem also looks at the time scale:
// buttons come up in slow motion, 0.1, and not at full speed, 1. The effects then run out over
// game time, so the tests step the clock to just before or just after an expected end.
class BoosterTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ctrl = MakeShip({0, -3, 0});
        ship = ctrl->GetComponent<Player>();
        // The buttons alone: no fire, and no slow-motion clock of the ship's own.
        ctrl->SetEnabled(false);
        // Must follow MakeShip, which sets the state to GameOver for a ship that is not live.
        GameManager::state = GameManager::State::Playing;
        SceneObject* holder = World::Instance().CreateObject("Boosters", ctrl->transform());
        // At this scale a button's local offset of 150 is 1.5 world units from the ship.
        holder->transform()->SetLocalScale({0.01f, 0.01f, 1});
        boosters = holder->AddComponent<ItemInGamePlay>();
        boosters->objBoom = World::Instance().CreateObject("Bomb", holder->transform(), false);
        boosters->objInvisiable = World::Instance().CreateObject("Shield", holder->transform(), false);
        SceneObject* picture = World::Instance().CreateObject("ShieldPicture", holder->transform(), false);
        countdown = picture->AddComponent<DownTimeShield>();
        countdown->text = picture->AddComponent<WorldText>();
        boosters->objShied = picture;
        Frames(1);
    }
    void TearDown() override {
        // The time scale is global and the tests slow it to 0.1, so it is put back before the next
        // test.
        Time::SetTimeScale(1);
        BattleTest::TearDown();
    }

    SceneObject* Bomb() const { return boosters->objBoom.Get(); }
    SceneObject* Shield() const { return boosters->objInvisiable.Get(); }
    static Vec3 At(SceneObject* button) { return button->transform()->localPosition(); }

    PlayerController* ctrl = nullptr;
    Player* ship = nullptr;
    ItemInGamePlay* boosters = nullptr;
    DownTimeShield* countdown = nullptr;
};

} // namespace

TEST_F(BoosterTest, ButtonsStandAboveTheShipAndStayOnTheScreen) {
    struct Case {
        const char* name;
        bool bomb, shield;
        float shipX;
        Vec3 bombAt, shieldAt;
    };
    // With both armed, the buttons stand 1.5 units to either side. For a ship at x = -3 the bomb
    // would be at -4.5, so it moves to the middle while the shield stays on the right; x = 3
    // mirrors this. A button on its own is centred wherever the ship is.
    const Case cases[] = {
        {"both", true, true, 0, {-150, 150, 0}, {150, 150, 0}},
        {"both at the left edge", true, true, -3, {0, 150, 0}, {150, 150, 0}},
        {"both at the right edge", true, true, 3, {-150, 150, 0}, {0, 150, 0}},
        {"the bomb alone", true, false, 0, {0, 150, 0}, {}},
        {"the shield alone", false, true, 2.5f, {}, {0, 150, 0}},
    };
    Time::SetTimeScale(0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boosters->HiddenItem();
        ItemManager::activeBoom = c.bomb;
        ItemManager::activeInvi = c.shield;
        ctrl->transform()->SetPosition({c.shipX, -3, 0});
        boosters->ShowItem();
        EXPECT_EQ(Bomb()->activeSelf(), c.bomb);
        EXPECT_EQ(Shield()->activeSelf(), c.shield);
        if (c.bomb) {
            EXPECT_EQ(At(Bomb()), c.bombAt);
        }
        if (c.shield) {
            EXPECT_EQ(At(Shield()), c.shieldAt);
        }
    }
    // Full speed (the finger is down), or a booster running: no buttons.
    boosters->HiddenItem();
    Time::SetTimeScale(1);
    boosters->ShowItem();
    EXPECT_FALSE(Bomb()->activeSelf() || Shield()->activeSelf());
    Time::SetTimeScale(0.1f);
    ItemManager::isInvi = true;
    boosters->ShowItem();
    EXPECT_FALSE(Bomb()->activeSelf() || Shield()->activeSelf());
    // checkShow is set after this call even though no button came up.
    EXPECT_TRUE(boosters->checkShow);
}

TEST_F(BoosterTest, TheBombHurtsWhatIsThereAndThenOffersTheShield) {
    ItemManager::activeBoom = ItemManager::activeInvi = true;
    Prefs::SetInt("CardSheildTime", 3);
    Enemy* chicken = Spawn({1, 2, 0}, 500);
    Enemy* boss = Spawn({-1, 3, 0}, 5000);
    // Set after Spawn, whose plain wave row makes an ordinary enemy. With health and maxHp both at
    // 5000, the 9 % comes to 450 and leaves 4550.
    boss->boss = true;
    boss->maxHp = 5000;
    Stone* rock = Rock({2, 1, 0}, 500);
    Time::SetTimeScale(0.1f);
    boosters->ShowItem();
    // The counter is static and may not start at zero, so the test compares it with its value
    // before the tap.
    int uses = AchivermentManager::coutBoosterUse;
    boosters->BoomClick();
    EXPECT_FALSE(ItemManager::activeBoom);
    EXPECT_TRUE(ItemManager::isInvi) << "the ship is unhurt while the bomb goes off";
    EXPECT_EQ(AchivermentManager::coutBoosterUse, uses + 1);
    EXPECT_FALSE(Bomb()->activeSelf() || Shield()->activeSelf());
    // Arrives after the tap and must keep its full 500, so the bomb hurts only enemies that were
    // present when it was tapped.
    Enemy* late = Spawn({0, 4, 0}, 500);
    Seconds(1.05);
    EXPECT_TRUE(chicken->Dead());
    EXPECT_FALSE(rock->object()->activeInHierarchy()) << "the rock broke";
    EXPECT_FLOAT_EQ(boss->health(), 5000 * 0.91f) << "a boss loses 9 % with the shield card at 3, not 1,000";
    EXPECT_FLOAT_EQ(late->health(), 500) << "an enemy that came after the bomb";
    EXPECT_EQ(Pool::Get().SpawnedCount("Explosion") > 10, true);
    // Two seconds on, the finger still off the screen: slow motion and the shield's button.
    Seconds(1.0);
    // About 2.05 s after the tap, the bomb's protection is over. The bomb is spent and the shield
    // still armed, so the shield's button stands alone in the middle.
    EXPECT_FALSE(ItemManager::isInvi);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_TRUE(Shield()->activeSelf());
    EXPECT_FALSE(Bomb()->activeSelf());
    EXPECT_EQ(At(Shield()), (Vec3{0, 150, 0}));
}

TEST_F(BoosterTest, WithTheShieldCardAtThreeTheShieldLastsSixteenSecondsAndCountsDown) {
    Prefs::SetInt("CardSheildTime", 3);
    // The same card level sets both figures: 16 s and 9 % at level 3, 10 s and 5 % at level 0.
    EXPECT_FLOAT_EQ(ItemInGamePlay::ShieldSeconds(), 16);
    EXPECT_FLOAT_EQ(ItemInGamePlay::BombBossPercent(), 9);
    Prefs::SetInt("CardSheildTime", 0);
    EXPECT_FLOAT_EQ(ItemInGamePlay::ShieldSeconds(), 10);
    EXPECT_FLOAT_EQ(ItemInGamePlay::BombBossPercent(), 5);

    Prefs::SetInt("CardSheildTime", 3);
    ItemManager::activeInvi = true;
    boosters->InviClick();
    SceneObject* picture = boosters->objShied.Get();
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_TRUE(ItemManager::isInvi);
    EXPECT_FLOAT_EQ(countdown->timeShield, 16);
    Frames(1);
    // The percentage is rounded down: one frame of 1/60 s leaves 15.98 of 16 s, or 99.9 %, shown
    // as 99. Eight seconds later 7.98 s remain, 49.9 %, shown as 49.
    EXPECT_EQ(countdown->text.Get()->text, "99%");
    Seconds(8);
    EXPECT_EQ(countdown->text.Get()->text, "49%");
    Seconds(7.9);
    // 15.92 s have passed here, and 16.12 s after the next step, so the end is pinned to within
    // 0.2 s.
    EXPECT_TRUE(ItemManager::isInvi);
    Seconds(0.2);
    EXPECT_FALSE(ItemManager::isInvi);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_EQ(countdown->text.Get()->text, "0%");
}

// InviClick once tested no arming: a second tap gave a second shield and spent the booster twice.
TEST_F(BoosterTest, ASecondTapOnTheShieldSpendsNothing) {
    ItemManager::activeInvi = true;
    Time::SetTimeScale(0.1f);
    boosters->ShowItem();
    ASSERT_TRUE(Shield()->activeSelf());
    int uses = AchivermentManager::coutBoosterUse;
    // The first tap spends the arming flag, so the one five seconds later finds nothing armed and
    // must leave both the counter and the running shield as they are.
    boosters->InviClick();
    EXPECT_FALSE(Shield()->activeSelf()) << "the used booster's button goes";
    Seconds(5);
    boosters->InviClick();
    EXPECT_EQ(AchivermentManager::coutBoosterUse, uses + 1);
    // The shield ends 10 s after the first tap, not 10 s after the second.
    Seconds(5.1);
    EXPECT_FALSE(ItemManager::isInvi);
    EXPECT_FALSE(boosters->objShied.Get()->activeSelf());
}

// The safe time cancels the ship's delayed calls, ship 8's pending shield end among them: the
// shield picture once stayed on for good.
TEST_F(BoosterTest, ASafeTimeDuringShipEightsShieldStillEndsTheShield) {
    SceneObject* shield8 = World::Instance().CreateObject("Shield8", ctrl->transform(), false);
    ship->safeSpaceShip8 = shield8;
    ship->safeZone = World::Instance().CreateObject("SafeZone", ctrl->transform(), false);
    ship->ActiveShield();
    ASSERT_TRUE(shield8->activeSelf());
    Seconds(1);
    // One second into the shield, while its end is still pending.
    ship->ActiveSafeZone();
    // By now 4.1 s have passed since the shield came up and 3.1 s since the safe time began; both
    // must be over.
    Seconds(3.1);
    EXPECT_FALSE(shield8->activeSelf());
    EXPECT_FALSE(ship->SafeLife());
}

TEST_F(BoosterTest, FrameByFrameLinesGoToTheDebugLevel) {
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
    // Added last, so the pop_back below removes this sink and no other. The logger is shared, so
    // its level is saved and restored too.
    Log::Get().sinks().push_back(sink);
    auto level = Log::Get().level();
    Log::Get().set_level(spdlog::level::debug);
    // SetUp switched the controller off; it has to run here, because its frame update writes the
    // lines being counted.
    ctrl->SetEnabled(true);
    ItemManager::isDrag = true;
    ctrl->checkPoint = true;
    GameManager::countMove = 2;
    Frames(5);
    ItemManager::isDrag = false;
    Log::Get().sinks().pop_back();
    Log::Get().set_level(level);
    int moves = 0;
    for (const auto& msg : sink->last_raw()) {
        // Other messages may reach the sink in the same frames, so only exact "PlayerMove"
        // payloads count: one per frame, five in total.
        if (msg.payload != "PlayerMove") continue;
        ++moves;
        EXPECT_EQ(msg.level, spdlog::level::debug);
    }
    EXPECT_EQ(moves, 5);
}
