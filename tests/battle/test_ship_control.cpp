// Steering the ship with the finger: touch mode (the ship follows the finger's movement, inside the
// play field), drag mode (the ship sits under the finger), the slow motion that offers an armed
// booster, debuffs and the frozen gun.
#include "ShipTest.h"

#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

using namespace engine;

namespace {

// One frame with the finger at a pixel of the 720 x 1280 view (no camera: 100 pixels a unit,
// the view's centre at the origin).
void Finger(float px, float py, bool down) {
    // The pointer is set after the input frame opens and before the world steps, so the step sees
    // it. Pixel (360, 640) is the origin, and 50 pixels to the right are 0.5 units.
    Input::BeginFrame();
    Input::SetPointer({px, py}, down);
    World::Instance().Step();
}

} // namespace

TEST_F(ShipTest, TouchModeMovesTheShipByTheFingerMovementInsideTheField) {
    PlayerController* ctrl = MakeShip({0, -3, 0}, true);
    Frames(1);
    Finger(100, 100, true);
    EXPECT_NEAR(ctrl->transform()->position().x, 0, 1e-5); // going down does not move it
    Finger(150, 120, true);
    // 50 pixels across and 20 up move the ship by 0.5 and 0.2 units: x from 0 to 0.5, y from -3 to
    // -2.8.
    EXPECT_NEAR(ctrl->transform()->position().x, 0.5f, 1e-4);
    EXPECT_NEAR(ctrl->transform()->position().y, -2.8f, 1e-4);
    // Twenty moves of 60 pixels ask for 12 units on each axis, more than the field has room for.
    for (int i = 0; i < 20; ++i) Finger(150 + 60.0f * (i + 1), 120 + 60.0f * (i + 1), true);
    // The whole hull stays in view: its centre stops half a hull short of the side edge.
    EXPECT_NEAR(ctrl->transform()->position().x, 3.0f, 1e-4);
    EXPECT_NEAR(ctrl->transform()->position().y, 6.4f, 1e-4);
    // Starts from (1350, 1320), where the last loop ended, so the finger does not jump; 40 moves
    // of 80 pixels ask for 32 units back.
    for (int i = 0; i < 40; ++i) Finger(1350 - 80.0f * (i + 1), 1320 - 80.0f * (i + 1), true);
    EXPECT_NEAR(ctrl->transform()->position().x, -3.0f, 1e-4);
    EXPECT_NEAR(ctrl->transform()->position().y, -6.4f, 1e-4);
    Finger(0, 0, false);
    EXPECT_FALSE(ctrl->CheckTouch());
}

TEST_F(ShipTest, DisorientedTurnsTheTouchMovementAroundButNotTheDrag) {
    PlayerController* ctrl = MakeShip({0, 0, 0}, true);
    Frames(1);
    ctrl->ApplyDebuff(PlayerDebuff::Disoriented, 5);
    Finger(360, 640, true);
    Finger(410, 640, true);
    EXPECT_NEAR(ctrl->transform()->position().x, -0.5f, 1e-4);
    // Lifted, so that the drag below begins with a new touch.
    Finger(410, 640, false);

    ItemManager::isDrag = true;
    Finger(460, 700, true);
    Finger(460, 700, true);
    // Pixel (460, 700) is 100 right of the centre and 60 above it, hence (1.0, 0.6): the debuff is
    // still running but does not mirror a position.
    EXPECT_NEAR(ctrl->transform()->position().x, 1.0f, 1e-4);
    EXPECT_NEAR(ctrl->transform()->position().y, 0.6f, 1e-4);
}

TEST_F(ShipTest, DragModePlacesTheShipUnderTheFingerInsideTheField) {
    PlayerController* ctrl = MakeShip({0, 0, 0}, true);
    Frames(1);
    ItemManager::isDrag = true;
    ItemManager::isBottom = true;
    Finger(500, 640, true);
    Finger(500, 640, true);
    EXPECT_NEAR(ctrl->transform()->position().x, 1.4f, 1e-4);
    // The finger is at height 0, so the 0.8 is how far isBottom lifts the ship above the finger.
    EXPECT_NEAR(ctrl->transform()->position().y, 0.8f, 1e-4);
    // A mouse dragged out of the window leaves the whole hull in view at the edge.
    Finger(900, 1400, true);
    // Without the limits x would be 5.4 and the height 7.6 even before the lift.
    EXPECT_NEAR(ctrl->transform()->position().x, 3.0f, 1e-4);
    EXPECT_NEAR(ctrl->transform()->position().y, 6.4f, 1e-4);
    Finger(-300, 640, true);
    EXPECT_NEAR(ctrl->transform()->position().x, -3.0f, 1e-4);
    Finger(-300, 640, false);
    EXPECT_FALSE(ctrl->checkPoint);
    // A raised finger at (-2.6, -5.4) must not draw the ship there.
    Finger(100, 100, false);
    EXPECT_NEAR(ctrl->transform()->position().x, -3.0f, 1e-4); // lifted: stays where it was
}

TEST_F(ShipTest, DebuffsKeepTheLongerTimeAndEndTheFrameAfter) {
    PlayerController* ctrl = MakeShip({0, 0, 0}, true);
    ctrl->ApplyDebuff(PlayerDebuff::Disoriented, 5);
    // The shorter time must neither replace the 5 s nor add to it. The first would end the debuff
    // at 2 s, the second at 7 s, and the checks at 4.9 s and 5.05 s rule out both.
    ctrl->ApplyDebuff(PlayerDebuff::Disoriented, 2);
    EXPECT_FLOAT_EQ(ctrl->debuffDuration[PlayerDebuff::Disoriented], 5);
    Seconds(4.9);
    EXPECT_TRUE(ctrl->debuffStatus[PlayerDebuff::Disoriented]);
    Seconds(0.15);
    EXPECT_FALSE(ctrl->debuffStatus[PlayerDebuff::Disoriented]);
    EXPECT_EQ(ctrl->debuffDuration[PlayerDebuff::Disoriented], -1);
}

TEST_F(ShipTest, DebuffsShowTheirEffectOnTheShipAndFlashTheScreen) {
    PlayerController* ctrl = MakeShip({0, 0, 0}, true);
    struct Case {
        const char* name;
        PlayerDebuff debuff;
        ScreenEffect screen;
    };
    for (Case c : {Case{"disoriented: blind", PlayerDebuff::Disoriented, ScreenEffect::Blind},
                   Case{"jammed: frozen", PlayerDebuff::Jammed, ScreenEffect::Frozen}}) {
        SCOPED_TRACE(c.name);
        ctrl->ApplyDebuff(c.debuff, 1);
        SceneObject* fx = ctrl->debuffEffects[c.debuff].Get();
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->transform()->parent(), ctrl->transform());
        EXPECT_TRUE(fx->activeSelf());
        SceneObject* screen = ctrl->screenEffects[c.screen].Get();
        ASSERT_TRUE(screen);
        Animator* anim = screen->GetComponentInChildren<Animator>();
        auto* picture = screen->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(anim && picture);
        Seconds(0.5);
        EXPECT_TRUE(anim->IsName("Effect"));
        EXPECT_GT(picture->color.a, 0.5f) << "the screen is covered";
        // Kept to compare with the time after the second hit: without a restart the animation
        // would have moved past it.
        float into = anim->NormalizedTime();
        ctrl->ApplyDebuff(c.debuff, 1);
        Frames(1);
        EXPECT_LT(anim->NormalizedTime(), into) << "a second hit flashes the screen from the start";
        // The second hit began a new 1 s, so 3 s outlast both the debuff and its flash.
        Seconds(3);
        EXPECT_FALSE(fx->activeSelf()) << "the debuff ran out";
        EXPECT_LT(picture->color.a, 0.05f) << "the flash is over";
    }
}

TEST_F(ShipTest, LiftingTheFingerOffersAnArmedBoosterInSlowMotion) {
    MakeShip({0, 0, 0}, true);
    Frames(1);
    ItemManager::activeBoom = true;
    Finger(360, 640, true);
    EXPECT_EQ(Time::timeScale(), 1);
    Finger(360, 640, false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    // Untouched, the offer lasts 2.5 s of real time.
    for (int i = 0; i < 140; ++i) Finger(360, 640, false);
    // 140 frames are about 2.3 s at 60 frames a second, and the 15 below pass 2.5 s. At a scale of
    // 0.1 that is only about a quarter of a second of game time, so a timer running on game time
    // would fail here.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    for (int i = 0; i < 15; ++i) Finger(360, 640, false);
    EXPECT_EQ(Time::timeScale(), 1);
    // A touch ends it at once.
    Finger(360, 640, true);
    Finger(360, 640, false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    Finger(360, 640, true);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(ShipTest, NoSlowMotionWhereBoostersDoNotExist) {
    for (int mode = 0; mode < 3; ++mode)
        for (bool drag : {false, true}) {
            // Each of the six passes builds its own world and clock, so slow motion left by one
            // cannot show in the next.
            World::Instance().Reset();
            Time::Reset();
            Time::SetTimeScale(1);
            SceneObject* run = SceneObject::Create("GameManager");
            GameManager* gm = run->AddComponent<GameManager>();
            gm->multiPlayer = mode == 0;
            gm->bossCampaign = mode == 1;
            gm->isEvent = mode == 2;
            GameManager::countMove = 0;
            ItemManager::isDrag = drag;
            // A booster is armed, so it is the mode that has to keep the time scale at 1.
            ItemManager::activeInvi = true;
            MakeShip({0, 0, 0}, true);
            Frames(1);
            Finger(360, 640, true);
            Finger(360, 640, false);
            EXPECT_EQ(Time::timeScale(), 1) << mode << drag;
        }
}

TEST_F(ShipTest, TheTutorialShipHoldsFireUntilTheFirstTouch) {
    PlayerController* ctrl = MakeShip({0, -4, 0}, true);
    ctrl->isTutorial = true;
    Frames(30);
    EXPECT_EQ(Pool::Get().SpawnedCount("BullPlayer"), 0);
    Finger(360, 300, true);
    EXPECT_FALSE(ctrl->isTutorial);
    // Ten more frames give the gun time to spawn a bullet after the touch has released it.
    for (int i = 0; i < 10; ++i) Finger(360, 300, true);
    EXPECT_GT(Pool::Get().SpawnedCount("BullPlayer"), 0);
}

TEST_F(ShipTest, AFrozenGunThawsAfterThreeSecondsOrAtDeath) {
    PlayerController* ctrl = MakeShip({0, -4, 0}, true);
    // Frozen before the first frame, so a pool count of 0 covers the whole 2.9 s.
    ctrl->isFrozen = true;
    ctrl->StartCooldownFrozen();
    Seconds(2.9);
    EXPECT_TRUE(ctrl->isFrozen);
    EXPECT_EQ(Pool::Get().SpawnedCount("BullPlayer"), 0);
    Seconds(0.2);
    EXPECT_FALSE(ctrl->isFrozen);
    ctrl->isFrozen = true;
    ctrl->StartCooldownFrozen();
    // No frame passes after this call: the thaw takes effect at once, ahead of the timer.
    ctrl->BreakFrozen();
    EXPECT_FALSE(ctrl->isFrozen);
}

TEST_F(ShipTest, SuperModeEndsAfterItsTimeAndTheCards) {
    PlayerController* ctrl = MakeShip({0, -4, 0}, true);
    Frames(1);
    Player::Instance()->SuperPower();
    EXPECT_TRUE(PlayerController::super);
    // Set after the mode has begun and still counted: 8 + 2 + 2 * 1 = 12 s, which lies between the
    // checks at 11.9 s and 12.1 s.
    Prefs::SetInt("CardTimeSuper", 1);
    // timeEndSuper 8 + 2 blinking + 2 per card level
    Seconds(11.9);
    EXPECT_TRUE(PlayerController::super);
    EXPECT_TRUE(ctrl->checkFade);
    Seconds(0.2);
    EXPECT_FALSE(PlayerController::super);
}
