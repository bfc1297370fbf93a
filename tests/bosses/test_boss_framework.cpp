// The modular boss framework on a small boss: health shares, phases, shot selection, the death
// chain, the animation speed and the event bridge driven by a clip.
#include "bosses/BossRig.h"

#include "economy/AchivermentManager.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <set>

using namespace engine;
using bosstest::CountingShot;
using bosstest::Json;

namespace {

// Every test starts in the Playing state, which the fire gate needs, and with a fixed random seed,
// so shot draws repeat from run to run.
class BossFramework : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameManager::state = GameManager::State::Playing;
        Random::InitState(7);
    }
    // Builds the boss and runs its first frame, after which health, phases and shot lists are set
    // up. Changes to the setup have to be made in the node beforehand.
    bosstest::Rig Started(const Json& node = bosstest::BossNode()) {
        bosstest::Rig r = bosstest::Build(node);
        Frames(1);
        return r;
    }
};

// Draws n shots in a row. Each draw takes from the boss's pool, so calling this changes what later
// draws return.
std::vector<int> Draws(QXBossController* boss, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(boss->GetNextShotIndex());
    return out;
}

} // namespace

// Registers the counting pattern under the type name used in the boss node, without which the node
// could not be built. Naming the base lets the multiplier test fetch GunA as a VlyBaseShot.
NR_COMPONENT_NAMED(CountingShot, "TestCountingShot") { type.Base<VlyBaseShot>(); }

TEST_F(BossFramework, HealthSharesAndTheBossSum) {
    bosstest::Rig r = Started();
    EXPECT_FLOAT_EQ(r.armL->hp, 1080) << "0.6 of 1,000 x 1.8";
    EXPECT_FLOAT_EQ(r.armR->hp, 720);
    EXPECT_FLOAT_EQ(r.core->hp, 500) << "a share of 0 keeps the template's health";
    // The boss's own 1,000 is replaced by the sum of its parts: 1080 + 720 + 500. The core counts
    // although it is still switched off.
    EXPECT_FLOAT_EQ(r.boss->hp, 2300) << "the parts of all three phases";
    EXPECT_FLOAT_EQ(r.boss->maxHp, 2300);

    // With a multiplier of 0.5 a hit of 100 costs the arm 50: 1080 becomes 1030. The boss loses
    // the same 50, not the 100 that was dealt.
    r.armL->dmgRecvMult = 0.5f;
    r.armL->TakeDame(100);
    EXPECT_FLOAT_EQ(r.armL->hp, 1030);
    EXPECT_FLOAT_EQ(r.boss->hp, 2250) << "the parent loses what the part lost";

    SpriteRenderer* flash = r.armR->object()->AddComponent<SpriteRenderer>();
    // The flash starts transparent, so any alpha above 0 after the healing would show an unwanted
    // flash.
    flash->color = QXBaseModule::COLOR_FLASH_OFF;
    r.armR->hitFlash = flash;
    r.armR->SetHealth(r.armR->hp + 30);
    EXPECT_FLOAT_EQ(r.boss->hp, 2280);
    EXPECT_FLOAT_EQ(flash->color.a, 0) << "healing does not flash";
    r.armR->TakeDame(10);
    EXPECT_EQ(flash->color, Color::Red()) << "a hit flashes red";
    Seconds(0.3);
    EXPECT_NEAR(flash->color.a, 0, 1e-4) << "and fades out in 0.2 s";
}

TEST_F(BossFramework, MultipliersReapplyTheStoredOneAndKeepTheHealthShare) {
    bosstest::Rig r = Started();
    r.armL->TakeDame(540); // half of its health left
    // The maximum doubles from 1080 to 2160 and the arm, at half health, goes from 540 to 1080.
    // Keeping the old 540 would have turned half health into a quarter.
    r.boss->SetHPMult(2);
    EXPECT_FLOAT_EQ(r.armL->maxHp, 2160);
    EXPECT_FLOAT_EQ(r.armL->hp, 1080) << "the health fraction is kept";
    r.boss->SetHPMult(0);
    r.boss->SetHPMult(-1);
    EXPECT_FLOAT_EQ(r.boss->healthMult, 2) << "0 and below keep the stored multiplier";
    // All three parts are doubled once: 1080, 720 and 500 become 2160, 1440 and 1000. Had a
    // repeated call multiplied again, the sum would be higher.
    EXPECT_FLOAT_EQ(r.boss->maxHp, 2160 + 1440 + 1000);

    VlyBaseShot* gun = r.boss->transform()->Find("GunA")->object()->GetComponent<VlyBaseShot>();
    // Unlike health, where 0 means "keep", a bullet speed multiplier of 0 is applied; a negative
    // one reapplies the stored value. Setting 3 straight after 0 also shows that the original
    // speed is remembered, since 3 times the current 0 would stay 0.
    r.boss->SetBulletSpeedMult(0);
    EXPECT_FLOAT_EQ(gun->_BulletSpeed, 0) << "0 is a bullet speed multiplier like any other";
    r.boss->SetBulletSpeedMult(3);
    r.boss->SetBulletSpeedMult(-1);
    EXPECT_FLOAT_EQ(gun->_BulletSpeed, 6) << "from the first-seen speed of 2, never compounded";
}

TEST_F(BossFramework, AnimationSpeedScalesPausesAndMovesWithAFloor) {
    bosstest::Rig r = Started();
    VlyShotCtrl* ctrl = r.boss->transform()->Find("Ctrl")->object()->GetComponent<VlyShotCtrl>();
    QXBossMove* move = r.boss->GetComponent<QXBossMove>();
    // Remembered before the change, because the multiplier rewrites jumpDuration in place.
    float jump = move->jumpDuration;
    r.boss->SetAnimSpeedMult(1.5f);
    EXPECT_FLOAT_EQ(ctrl->shotDelayMult, 0.5f);
    EXPECT_FLOAT_EQ(move->moveDurMult, 0.5f);
    EXPECT_FLOAT_EQ(move->jumpDuration, jump * 0.5f);
    EXPECT_FLOAT_EQ(r.anim->speed, 1.5f);
    // At 1.5 the pauses are already down to half. Falling at that rate they would reach 0 at 2 and
    // go negative at 3, so these two speeds are where the floor has to hold.
    for (float fast : {2.0f, 3.0f}) {
        r.boss->SetAnimSpeedMult(fast);
        EXPECT_GT(ctrl->shotDelayMult, 0) << fast << ": a pause never reaches 0";
        EXPECT_GT(move->moveDurMult, 0) << fast;
        EXPECT_GT(move->jumpDuration, 0) << fast;
    }
    // The earlier calls set 1.5, 2 and 3. Applied on top of one another they would make the
    // animator run at 9; it reads 3 because each starts from the first-seen speed.
    r.boss->SetAnimSpeedMult(0);
    EXPECT_FLOAT_EQ(r.boss->animSpeedMult, 3) << "0 keeps the stored multiplier";
    EXPECT_FLOAT_EQ(r.anim->speed, 3) << "from the first-seen speed, not compounded";
}

TEST_F(BossFramework, PhasesMoveOnAsTheirPartsFallAndStopAtAnEmptyPhase) {
    bosstest::Rig r = Started();
    EXPECT_FALSE(r.core->object()->activeSelf()) << "a later phase waits switched off";
    r.armL->Kill();
    EXPECT_EQ(r.boss->currentPhase, 0);
    EXPECT_FALSE(r.anim->GetBool("ArmL")) << "the part's parameter reads dead";
    // The last living part of phase 0 falls here, and the change of phase happens inside the call:
    // the number, the animator parameter and the core are all switched before another frame runs.
    r.armR->Kill();
    EXPECT_EQ(r.boss->currentPhase, 1);
    EXPECT_EQ(r.anim->GetInteger("phase"), 1);
    EXPECT_TRUE(r.core->object()->activeSelf());
    Frames(1);
    // Killing the core ends phase 1, but there is nothing to move on to. The boss must neither
    // advance its phase number nor die.
    r.boss->KillCurrentPhase();
    EXPECT_TRUE(r.core->isDead);
    EXPECT_EQ(r.boss->currentPhase, 1) << "phase 2 is empty: the boss keeps its last phase";
    EXPECT_EQ(r.anim->GetInteger("phase"), 1);
    EXPECT_TRUE(r.boss->object()->activeInHierarchy()) << "no critical part fell: the boss lives";
}

TEST_F(BossFramework, ShotsAreDrawnWithoutRepeatAndLostWithTheirLastCarrier) {
    bosstest::Rig r = Started();
    // Three draws empty the pool of special shots. Their order is random, so they are compared as
    // a set; a repeat would make the set smaller than three.
    std::vector<int> first = Draws(r.boss, 3);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{1, 2, 3})) << "every special shot once";
    int fourth = r.boss->GetNextShotIndex();
    EXPECT_TRUE(fourth >= 1 && fourth <= 3) << "then the pool is rebuilt; shot 0 is never drawn";

    r.boss->InitPhaseShotRandom();
    // One shot is taken out first, so the pool is incomplete when the arm dies. Finding both 1 and
    // 3 in it afterwards proves that it was rebuilt and not just trimmed.
    r.boss->GetNextShotIndex();
    r.armL->Kill();
    EXPECT_EQ(r.boss->listPhaseShots[0], (std::vector<int>{0, 1, 3})) << "ArmR still carries shot 3";
    EXPECT_FALSE(r.anim->GetBool("P0_S2"));
    EXPECT_TRUE(r.anim->GetBool("P0_S3"));
    EXPECT_EQ(r.boss->phaseShotRandom, (std::vector<int>{1, 3})) << "the pool is rebuilt at the loss";

    // The pool is set by hand to make the result certain. The first draw can only give 1; the
    // second finds nothing but the held-back 3, refills, and gives 1 again.
    r.boss->phaseShotRandom = {1, 3};
    r.boss->tmpDisabledShots = {3};
    EXPECT_EQ(Draws(r.boss, 2), (std::vector<int>{1, 1})) << "a held-back shot is filtered out of every draw";
    r.boss->tmpDisabledShots = {1, 3};
    // With both remaining special shots held back, -1 stands for "nothing to draw". Callers must
    // expect it, as SwitchShotType does below by leaving the state name alone.
    EXPECT_EQ(r.boss->GetNextShotIndex(), -1);
    r.boss->currentShotTypeName = "P0_S0";
    r.boss->SwitchShotType(-1, "");
    EXPECT_EQ(r.boss->currentShotTypeName, "P0_S0") << "nothing to draw: the boss stays on its state";
}

TEST_F(BossFramework, AShotHeldBackComesBackAfterItsDelayInTheSamePhase) {
    Json node = bosstest::BossNode();
    // Path through the node: the boss, its second child ArmR, and that part's module, which
    // follows the collider.
    node["children"][0]["children"][1]["components"][1]["enableShotOnDes"] = 2;
    bosstest::Rig r = Started(node);
    r.boss->tmpDisabledShots = {2};
    // Only ArmR dies, so ArmL keeps the boss in phase 0 while the delay runs. The shot is still
    // held at 4.9 s and free at 5.1 s.
    r.armR->Kill();
    Seconds(4.9);
    EXPECT_EQ(r.boss->tmpDisabledShots, (std::vector<int>{2}));
    Seconds(0.2);
    EXPECT_TRUE(r.boss->tmpDisabledShots.empty()) << "after enableShotDelay";
}

TEST_F(BossFramework, EndOfCycleDecisions) {
    bosstest::Rig r = Started();
    // Takes chance out of the decision, so the first cycle never switches and the second does so
    // by the count alone.
    r.boss->switchShotChance = 0;
    // Stands in for a clip reaching its end. The frame between is needed for the animator to be in
    // the state, since the handler looks at which clip has ended.
    auto endCycle = [&](const char* state) {
        r.anim->Play(state);
        Frames(1);
        r.events->OnShotTypeEnd("");
    };
    endCycle("P0_S0");
    EXPECT_EQ(r.boss->mainShotCount, 1);
    EXPECT_EQ(r.boss->currentShotTypeName, "");
    endCycle("P0_S0");
    EXPECT_EQ(r.boss->mainShotCount, 0) << "after exactly two cycles with no chance";
    EXPECT_TRUE(r.boss->currentShotTypeIndex >= 1 && r.boss->currentShotTypeIndex <= 3);
    // The new state is only requested during the handler; the animator enters it in the next
    // frame.
    Frames(1);
    EXPECT_EQ(r.anim->GetCurrentStateName(), r.boss->currentShotTypeName);

    // Two cycles would normally force a switch and reset the count. During a jump the count stays
    // at 2, so the switch has been put off.
    r.boss->isJumping = true;
    endCycle("P0_S0");
    endCycle("P0_S0");
    EXPECT_EQ(r.boss->mainShotCount, 2) << "counted while jumping, never switched";
    r.boss->isJumping = false;

    r.armL->Kill();
    r.armR->Kill();
    ASSERT_EQ(r.boss->currentPhase, 1);
    r.boss->mainShotCount = 0;
    // The boss is in phase 1 while the animator plays a state of phase 0, as can happen when a
    // phase ends in the middle of a clip. Such an ending must not count towards the new phase's
    // main shot.
    endCycle("P0_S1");
    EXPECT_EQ(r.boss->mainShotCount, 0) << "a clip of an earlier phase changes nothing";

    // The state now holds back special shots. After two cycles the boss returns to the lead-in of
    // its main shot instead of drawing one.
    GameManager::state = GameManager::State::Pause;
    r.boss->manualMainShot = true;
    endCycle("P1_S0");
    endCycle("P1_S0");
    EXPECT_EQ(r.boss->currentShotTypeName, "P1_S0_Pre") << "out of play: back to the main shot's lead-in only";
}

TEST_F(BossFramework, AMainShotWithoutCarriersIsLeftAtOnce) {
    Json node = bosstest::BossNode();
    // Takes the main shot away from ArmR, which leaves ArmL as its only carrier in phase 0.
    node["children"][0]["children"][1]["components"][1]["phaseMainShot"] = -1;
    bosstest::Rig r = Started(node);
    r.boss->switchShotChance = 0;
    r.events->OnMainShotStart();
    EXPECT_EQ(r.boss->mainShotCount, 0) << "ArmL carries the main shot: the boss stays";
    // Raised by hand so that its clearing can be seen. ArmR is still alive, so the boss stays in
    // phase 0 and the switch is due to the missing carrier, not to a new phase.
    r.boss->isUsingBeam = true;
    r.armL->Kill();
    r.events->OnMainShotStart();
    EXPECT_FALSE(r.boss->isUsingBeam);
    EXPECT_EQ(r.boss->mainShotCount, 0);
    EXPECT_GE(r.boss->currentShotTypeIndex, 1) << "no living carrier: the boss switches at once";
}

TEST_F(BossFramework, TwoCriticalPartsKillTheBossOnce) {
    Json node = bosstest::BossNode();
    // Both arms are critical. Killing ArmL kills the boss, which in turn kills ArmR, so the boss's
    // death is asked for a second time while the first is still running.
    for (int i : {0, 1}) node["children"][0]["children"][i]["components"][1]["isCritical"] = true;
    // Appended after the standard parts, so the indices used for the arms stay valid.
    node["children"][0]["children"].push_back(
        {{"name", "Piece"}, {"active", false}, {"components", Json::array({{{"type", "Rigidbody2D"}}})}});
    node["children"][0]["components"][0]["deadExpPieces"] = {bosstest::Ref("Boss/Piece")};
    bosstest::Rig r = Started(node);
    SceneObject* piece = r.boss->transform()->Find("Piece")->object();
    // The counter is static and may already hold kills from elsewhere, so the test compares the
    // difference.
    int kills = AchivermentManager::timesKillboss;

    r.armL->Kill();
    EXPECT_EQ(AchivermentManager::timesKillboss, kills + 1) << "the second critical part does not kill again";
    EXPECT_TRUE(r.armR->isDead) << "the boss's death kills its remaining parts";
    EXPECT_TRUE(r.core->isDead);
    EXPECT_FALSE(r.wave->activeSelf()) << "the boss's parent is switched off at once";
    EXPECT_EQ(piece->transform()->parent(), nullptr) << "the pieces outlive the wave";
    EXPECT_EQ(piece->GetComponent<Rigidbody2D>()->gravityScale(), 0);
    // Engine references turn false when their object is destroyed, which the raw pointers of the
    // rig cannot show. They have to be taken now, while both objects still exist.
    Ref<SceneObject> wave(r.wave), kept(piece);
    Seconds(0.1);
    EXPECT_FALSE(wave) << "and destroyed 0.01 s later";
    ASSERT_TRUE(kept);
    Seconds(4.0);
    EXPECT_FALSE(kept) << "the pieces go 4 s after the death";
}

TEST_F(BossFramework, TheBridgeFiresWhatTheClipsCallWithinTheFireGate) {
    Json controller = bosstest::ContractController();
    // These go on P0_S0, the default state, which loops every second. "Nobody" matches no pattern,
    // and the events after it still have to be carried out.
    controller["clips"][0]["events"] = Json::array({{{"time", 0.1}, {"function", "OnFire"}, {"string", "GunA"}},
                                                    {{"time", 0.2}, {"function", "OnFireGroup"}, {"string", "Ctrl"}},
                                                    {{"time", 0.3}, {"function", "OnFire"}, {"string", "Nobody"}},
                                                    {{"time", 0.4}, {"function", "OnUseBeam"}, {"int", 1}},
                                                    {{"time", 0.9}, {"function", "OnStopFireGroup"}, {"string", "Ctrl"}}});
    // Built without a first frame, so the clip's time starts together with the measured seconds.
    bosstest::Rig r = bosstest::Build(bosstest::BossNode(), controller);
    auto* gun = r.boss->transform()->Find("GunA")->object()->GetComponent<CountingShot>();
    auto* ctrlShot = r.boss->transform()->Find("CtrlShot")->object()->GetComponent<CountingShot>();
    VlyShotCtrl* ctrl = r.boss->transform()->Find("Ctrl")->object()->GetComponent<VlyShotCtrl>();
    // In 1.95 s the events at 0.1 and 0.2 come round twice, at 1.1 and 1.2 as well, hence two
    // firings each. The stop at 0.9 recurs at 1.9, so the controller has ended by the check.
    Seconds(1.95);
    EXPECT_EQ(gun->fired, 2) << "one per loop of the main shot";
    EXPECT_EQ(ctrlShot->fired, 2) << "the controller's list started twice";
    EXPECT_FALSE(ctrl->_Shooting);
    EXPECT_TRUE(r.boss->isUsingBeam);

    GameManager::state = GameManager::State::Pause;
    // One second is a full cycle of the clip, so an open gate would let both patterns fire again.
    Seconds(1);
    EXPECT_EQ(gun->fired, 2) << "out of play nothing fires";
    EXPECT_EQ(ctrlShot->fired, 2);
    GameManager::state = GameManager::State::Playing;
    r.boss->isJumping = true;
    Seconds(1);
    EXPECT_EQ(gun->fired, 2) << "nor during a jump";
    EXPECT_EQ(ctrlShot->fired, 2);
}

TEST_F(BossFramework, TrackingFollowsTheTargetThenHoldsAndReturns) {
    Json node = bosstest::BossNode();
    node["children"][0]["children"].push_back({{"name", "Tracker"}, {"position", {0, -1}}});
    node["children"][0]["components"][2]["bossTrackXTarget"] = bosstest::Ref("Boss/Tracker");
    bosstest::Rig r = Started(node);
    Transform* tracker = r.boss->transform()->Find("Tracker");
    // Without a ship the aim keeps the target's own x: tracking starts and holds in place.
    r.events->OnBossTrackX(0.5f);
    // Slightly longer than the 0.5 s asked for, so the tracking has run out and its position is
    // being held.
    Seconds(0.6);
    EXPECT_EQ(r.events->trackXDur, 0);
    Vec3 held = r.events->trackXPos;
    EXPECT_FALSE(held == Vec3(0, 0, 0)) << "held where the tracking left it";
    // A return time of 0 takes effect inside the call: the held offset and the target's local x
    // are back at 0 with no frame in between.
    r.events->OnBossTrackXReturn(0);
    EXPECT_EQ(r.events->trackXPos, Vec3(0, 0, 0));
    EXPECT_EQ(tracker->localPosition().x, 0);
}

TEST_F(BossFramework, MovesNeverHangOrRepeatWithinAFrame) {
    Json node = bosstest::BossNode();
    node["children"][0]["components"][3]["listtranform"] = {bosstest::Ref("Boss/Point0")};
    // A single waypoint with no travel time is the hardest case: a hop that ends where and when it
    // began could repeat forever within one frame. Getting past the 5 s below shows that it
    // doesn't.
    node["children"][0]["components"][3]["moveDurMult"] = 0;
    node["children"][0]["components"][3]["speed"] = 1;
    bosstest::Rig r = Started(node);
    QXBossMove* move = r.boss->GetComponent<QXBossMove>();
    Seconds(5);
    EXPECT_EQ(move->CurrrentPoint, 0) << "one waypoint: the boss holds it";
    // Point0 lies 1.5 to the left of the boss's starting x of 0.
    EXPECT_NEAR(r.boss->transform()->position().x, -1.5f, 1e-3);
}

TEST_F(BossFramework, TwoWaypointsAlternateAndTheFirstHopLeavesWaypointZero) {
    Json node = bosstest::BossNode();
    node["children"][0]["components"][3]["listtranform"] = {bosstest::Ref("Boss/Point0"), bosstest::Ref("Boss/Point1")};
    bosstest::Rig r = Started(node);
    QXBossMove* move = r.boss->GetComponent<QXBossMove>();
    // The checks fall at 3.05, 5.1 and 7.15 s, just after hops at 3, 5 and 7 s. The first goes to
    // waypoint 1, because the boss counts as standing on waypoint 0 after its fly-in.
    Seconds(3.05);
    EXPECT_EQ(move->CurrrentPoint, 1) << "fly-in of 3 s, then the first hop";
    Seconds(2.05);
    EXPECT_EQ(move->CurrrentPoint, 0);
    Seconds(2.05);
    EXPECT_EQ(move->CurrrentPoint, 1);
}
