// The boss modules on small fixtures: bursting, bouncing and thrown bullets, lasers, escorts and
// healers, hazards, the scripted components, the banner and the mini bosses.
#include "../battle/ShipTest.h"
#include "bosses/BossRig.h"

#include "battle/BulletController.h"
#include "battle/Enemy.h"
#include "battle/SpawnEnemy.h"
#include "battle/BonusController.h"
#include "bosses/parts/MiniBossTwin.h"
#include "bosses/parts/MiniBosses.h"
#include "bosses/parts/NameBossView.h"
#include "bosses/parts/QXBossBullets.h"
#include "bosses/parts/QXHazards.h"
#include "bosses/parts/QXLasers.h"
#include "bosses/parts/QXSpawner.h"
#include "bosses/parts/ScriptedBosses.h"
#include "bosses/parts/BossMinimove.h"
#include "bosses/framework/QXAttach.h"
#include "core/LocalizationManager.h"
#include "state/GameContext.h"

#include "core/PoolUtils.h"
#include "engine/Pool.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LineRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <set>

using namespace engine;
using bosstest::Json;

namespace {

// Shared ground for the tests below: they describe objects as JSON, build them through the
// engine's own builder and then step the world. Objects that the code under test spawns by name
// must first be registered with MakeTemplate.
class BossParts : public ShipTest {
protected:
    // Templates made here live as long as the test.
    const Template* MakeTemplate(const std::string& name, Json root) {
        // The name goes into the JSON root as well, so the built object, the template and the
        // pool's entry all carry the same one.
        root["name"] = name;
        // Held by unique_ptr so that a template keeps its address when the vector grows; the pool
        // is handed that raw address and does not own it.
        templates_.push_back(std::make_unique<Template>(Template{name, root}));
        Pool::Get().Add(name, templates_.back().get());
        return templates_.back().get();
    }
    SceneObject* Build(const Json& node) { return Builder::BuildObject(node, nullptr, "parts test"); }
    // An empty path means the root itself. The result is null both when the path leads nowhere and
    // when the object lacks the component.
    template <typename T> T* Find(SceneObject* root, const std::string& path) {
        Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
        return t ? t->object()->GetComponent<T>() : nullptr;
    }

private:
    std::vector<std::unique_ptr<Template>> templates_;
};

// Builds the JSON of one node. Fields without a parameter here, such as layer or position, are set
// on the returned value before it is built.
Json Obj(const std::string& name, Json components = Json::array(), Json children = Json::array(), bool active = true) {
    return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}

} // namespace

// --- Boss bullets --------------------------------------------------------------------------------

TEST_F(BossParts, BurstsTurnByTheirStepAndKeepTheFirstSeenSpeed) {
    // The angles are kept in a static map by explosion id, so an angle left by an earlier burst
    // with the id "fan" would shift the expected ones.
    QXEBullExplosion::currentRotation.clear();
    MakeTemplate("TestBurst", Obj("TestBurst", {{{"type", "QXEBullExplosion"}, {"explosionRotateStep", 15}, {"explosionId", "fan"},
                                                 {"shot", bosstest::Ref("Ring")}}},
                                  {Obj("Ring", {{{"type", "TestCountingShot"}, {"_BulletSpeed", 4}}})}));
    SceneObject* bullet = Build(Obj("Bullet", {{{"type", "QXEBull"}, {"prefabExplosion", "TestBurst"}, {"speedMult", 1.5}}}));
    auto* ebull = bullet->GetComponent<QXEBull>();
    std::vector<float> angles;
    for (int i = 0; i < 3; ++i) {
        // Explode switches the bullet off, so it has to be switched on again before each burst.
        bullet->SetActive(true);
        ebull->Explode();
        EXPECT_FALSE(bullet->activeSelf()) << "the bullet goes with its burst";
        QXEBullExplosion* burst = ebull->explosion.Get();
        ASSERT_NE(burst, nullptr);
        angles.push_back(burst->transform()->rotation());
        EXPECT_FALSE(burst->object()->activeSelf()) << "a burst without a delay goes off in the same step";
        auto* ring = burst->shot->object()->GetComponent<bosstest::CountingShot>();
        EXPECT_EQ(ring->fired, i + 1) << "one burst object, reused";
        // The shot's speed is 4 in the template and the bullet multiplies by 1.5. As the burst
        // object is reused, multiplying its current speed each time would give 6, 9 and 13.5;
        // working from the first speed gives 6 every time.
        EXPECT_FLOAT_EQ(ring->_BulletSpeed, 6) << "4 x 1.5, never compounded";
    }
    EXPECT_EQ(angles, (std::vector<float>{0, 15, 30}));
    // The map holds the angle of the last burst, not of the next: three bursts at 0, 15 and 30
    // leave 30 behind, not 45.
    EXPECT_EQ(QXEBullExplosion::currentRotation["fan"], 30) << "a new run goes on from the stored angle";
}

// A timed burst needs two delays, both above 0. Two zeros, a single value, or a second value of 0
// all leave the bullet flying, even after a second, well past the 0.5 given.
TEST_F(BossParts, ABulletWithoutTwoPositiveDelaysNeverBursts) {
    MakeTemplate("TestBurst2", Obj("TestBurst2", {{{"type", "QXEBullExplosion"}}}));
    for (Json range : {Json::array({0, 0}), Json::array({0.5}), Json::array({0.5, 0})}) {
        SceneObject* bullet = Build(Obj("Bullet", {{{"type", "QXEBull"}, {"prefabExplosion", "TestBurst2"}, {"explodeDelayRange", range}}}));
        Seconds(1);
        EXPECT_TRUE(bullet->activeSelf()) << range.dump();
    }
    // With delays of 0.5 and 0.6 the bullet must still be there at 0.45 s and be gone by 0.65 s,
    // wherever between the two the burst falls.
    SceneObject* timed = Build(Obj("Bullet", {{{"type", "QXEBull"}, {"prefabExplosion", "TestBurst2"}, {"explodeDelayRange", {0.5, 0.6}}}}));
    Seconds(0.45);
    EXPECT_TRUE(timed->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(timed->activeSelf()) << "bursts between its two delays";
}

TEST_F(BossParts, ABulletBouncesOffAReflectorOnceInItsCooldown) {
    // A side wall: its right axis is the surface normal the bullet is reflected about.
    SceneObject* wall = Build(Obj("BoxReflect", {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.2, 4}}}}));
    // The wall is 0.2 wide and centred on x = 1, so its near face is 0.9 from the bullet. That is
    // within the bounce distance of 0.95, and the bullet bounces without having to move first.
    wall->transform()->SetPosition({1, 0});
    SceneObject* bullet = Build(Obj("Bullet", {{{"type", "QXBouncingBullet"}, {"rayLength", 2}, {"bounceDistance", 0.95}}}));
    bullet->transform()->SetRotation(-90); // heading for the wall on its right
    auto* bounce = bullet->GetComponent<QXBouncingBullet>();
    Frames(1);
    EXPECT_NEAR(bullet->transform()->rotation(), 90, 1e-3) << "sent back the way it came";
    // While this is above 0 the bullet may not bounce again; otherwise it could turn back and
    // forth against the wall it is still next to.
    EXPECT_GT(bounce->curBounceCooldown, 0);
    EXPECT_EQ(bounce->lastHitPoint, Vec2(0, 0)) << "the bounce starts the search afresh";

    // This box has the same shape and lies in the bullet's new path on the left. Only its name
    // differs, so the test shows that reflectors are told apart by name.
    SceneObject* other = Build(Obj("Other", {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.2, 4}}}}));
    other->transform()->SetPosition({-1, 0});
    Seconds(0.5);
    EXPECT_NEAR(bullet->transform()->rotation(), 90, 1e-3) << "a box of another name reflects nothing";
}

// The stone first moves to the place it is given, rests there, and starts to fall about 2 s after
// the throw: the checks at 1.9 s and 2.1 s lie on either side of that moment.
TEST_F(BossParts, AStoneRestsThenFallsAndTakesAPlayerBulletWithIt) {
    Json stoneNode = Obj("StoneBullet", {{{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.3}}, {{"type", "StoneBullet"}}});
    stoneNode["layer"] = "Stone";
    MakeTemplate("StoneBullet", stoneNode);
    Transform* t = PoolUtils::Spawn("StoneBullet", {0, 2, 0}, 0);
    auto* stone = t->object()->GetComponent<StoneBullet>();
    stone->StartMove({1, 2, 0});
    Seconds(1.9);
    EXPECT_NEAR(t->position().x, 1, 1e-3);
    EXPECT_FALSE(stone->isFire);
    Seconds(0.2);
    EXPECT_TRUE(stone->isFire);
    EXPECT_EQ(stone->target.y, -9);
    EXPECT_LT(t->position().y, 2) << "it falls toward its target";
    // A second tween still running would fight the fall for the stone's position.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1) << "one move carries the whole fall";

    MakeShip({0, -5, 0});
    // The bullet is put right on the stone so that they overlap from the start.
    BulletController* shot = Take("BullPlayer", t->position(), 0);
    ASSERT_NE(shot, nullptr);
    shot->setBull(0, 0, 1, 0, nullptr, 0);
    Frames(2);
    EXPECT_FALSE(shot->object()->activeSelf()) << "the player's bullet goes back to the pool";
    EXPECT_TRUE(t->object()->activeSelf()) << "the stone falls on";

    // Returning to the pool has to stop the running fall. If it did not, the tween would go on
    // moving the object, even after the pool had handed it out for another throw.
    PoolUtils::Despawn(t, false);
    Vec3 put = t->position();
    Frames(5);
    EXPECT_EQ(t->position(), put) << "back in the pool, no move of its last throw pulls it";
}

// --- Lasers --------------------------------------------------------------------------------------

namespace {
// The beam's own times of 9 s are far from those the matrix gives, so it shows if the override
// fails. Its three parts start switched off. References are paths from the root of the built tree,
// which is why each one begins with the beam's name.
Json Beam(const std::string& name) {
    return Obj(name, {{{"type", "QXLaserMatrixBeam"}, {"laser", bosstest::Ref(name + "/Laser")}, {"ray", bosstest::Ref(name + "/Ray")},
                       {"muzzle", bosstest::Ref(name + "/Muzzle")}, {"chargeTime", 9}, {"lifeTime", 9}}},
               {Obj("Laser", {}, {}, false), Obj("Ray", {}, {}, false), Obj("Muzzle", {}, {}, false)});
}
} // namespace

// Timeline: A charges as soon as Play is called and B one frame later. After 0.5 s of charge A
// swaps its laser for the ray and muzzle, which last 1 s. Playing A again in mid-fire starts that
// cycle over.
TEST_F(BossParts, ALaserMatrixChargesAndFiresItsStepsInOrder) {
    Json grid = Obj("Grid", {{{"type", "QXLaserMatrix"}, {"chargeTime", 0.5}, {"lifeTime", 1}, {"playOnAwake", false},
                              {"sequences", {{{"beams", {bosstest::Ref("A")}}, {"delayAfter", 0}}, {{"beams", {bosstest::Ref("B")}}, {"delayAfter", 0}}}}}},
                    {Beam("A"), Beam("B")});
    SceneObject* root = Build(grid);
    auto* matrix = root->GetComponent<QXLaserMatrix>();
    auto* a = Find<QXLaserMatrixBeam>(root, "A");
    auto* b = Find<QXLaserMatrixBeam>(root, "B");
    EXPECT_FLOAT_EQ(a->chargeTime, 0.5f) << "the matrix's times override the beams'";
    EXPECT_FLOAT_EQ(b->lifeTime, 1);
    matrix->Play();
    EXPECT_TRUE(a->laser->activeSelf()) << "charging";
    EXPECT_FALSE(b->laser->activeSelf()) << "a wait of 0 lasts one frame";
    Frames(1);
    EXPECT_TRUE(b->laser->activeSelf());
    Seconds(0.55);
    EXPECT_FALSE(a->laser->activeSelf());
    EXPECT_TRUE(a->ray->activeSelf() && a->muzzle->activeSelf()) << "firing";
    a->Play();
    EXPECT_FALSE(a->ray->activeSelf()) << "playing a firing beam starts a new charge";
    EXPECT_TRUE(a->laser->activeSelf());
    // A new cycle takes 0.5 + 1 = 1.5 s, so after 1.6 s all three parts have to be off.
    Seconds(1.6);
    EXPECT_FALSE(a->ray->activeSelf() || a->laser->activeSelf() || a->muzzle->activeSelf()) << "dark after its life";
}

// The width multiplier of 2 lies between the minimum 1 and maximum 3 and is used as it is. The
// last of the eight nodes sits at 175 degrees on an arc twice as tall as it is wide: about x =
// 0.09, y = -1.99.
TEST_F(BossParts, LineBeamsTakeTheirWidthAndArc) {
    Json nodes = Json::array();
    Json refs = Json::array();
    for (int i = 0; i < 8; ++i) {
        nodes.push_back(Obj("N" + std::to_string(i)));
        refs.push_back(bosstest::Ref("N" + std::to_string(i)));
    }
    SceneObject* root = Build(Obj("Beam", {{{"type", "LineRenderer"}}, {{"type", "LineBeamAnimator"}, {"chainNodes", refs}, {"autoArc", true},
                                            {"widthMult", 2}, {"maxMult", 3}, {"minWidth", 1}, {"maxWidth", 3}}},
                              nodes));
    auto* beam = root->GetComponent<LineBeamAnimator>();
    Frames(1);
    EXPECT_FLOAT_EQ(beam->Width(), 2);
    Vec3 last = root->transform()->Find("N7")->localPosition();
    EXPECT_NEAR(last.x, std::sin(175 * DEG2RAD), 1e-5) << "eight nodes end at 175 degrees";
    EXPECT_NEAR(last.y, 2 * std::cos(175 * DEG2RAD), 1e-5);
    EXPECT_EQ(root->GetComponent<LineRenderer>()->positionCount(), 8);
    // Width is worked out when it is asked for, so the change shows without running another frame.
    beam->maxMult = 1;
    EXPECT_FLOAT_EQ(beam->Width(), 1) << "a max multiplier of 1 pins the width";
}

TEST_F(BossParts, ALineColliderSpansToItsTarget) {
    SceneObject* root = Build(Obj("Col", {{{"type", "BoxCollider2D"}, {"isTrigger", true}}, {{"type", "QXBoxCol2DLine"}, {"target", bosstest::Ref("End")}}},
                              {Obj("End")}));
    Transform* end = root->transform()->Find("End");
    // The target is taken out of the collider's tree with its world position kept. As a child it
    // would swing round whenever the collider turned toward it.
    end->SetParent(nullptr, true);
    end->SetPosition({0, 3});
    Frames(1);
    auto* box = root->GetComponent<BoxCollider2D>();
    // The target is 3 units straight up, so the box is 3 long, its centre is shifted by half of
    // that, 1.5, and the object is turned by 90 degrees.
    EXPECT_NEAR(box->size().x, 3, 1e-4);
    EXPECT_NEAR(box->offset().x, 1.5f, 1e-4);
    EXPECT_NEAR(root->transform()->rotation(), 90, 1e-3) << "its x axis points at the target";
    // The target is destroyed while the component still refers to it. The following frame must
    // cope with the empty reference and leave the box alone.
    World::Instance().DestroyImmediate(end->object());
    Frames(1);
    EXPECT_NEAR(box->size().x, 3, 1e-4) << "without a target it keeps its last size";
}

// --- Escorts and healers -------------------------------------------------------------------------

namespace {
// An escort with 10 health, so a hit of 100 kills it outright.
Json EscortTemplate() {
    return Obj("Escort", {{{"type", "BoxCollider2D"}, {"isTrigger", true}}, {{"type", "QXEnemy"}, {"hp", 10}, {"maxHp", 10}}});
}
} // namespace

// One ship comes at once and then one every 2 s, so the cap of 10 is reached after 18 s; the test
// has run for 22 s by the time it counts.
TEST_F(BossParts, ASpawnerLaunchesUpToItsCapAndPausesAfterAKillWhileFull) {
    MakeTemplate("TestEscort", EscortTemplate());
    SceneObject* root = Build(Obj("Spawner", {{{"type", "QXSpawner"}, {"prefabShip", "TestEscort"}}}));
    auto* spawner = root->GetComponent<QXSpawner>();
    EXPECT_EQ(spawner->GetAliveShipCount(), 1) << "the first launch at once";
    Seconds(2.02);
    EXPECT_EQ(spawner->GetAliveShipCount(), 2) << "then one every 2 s";
    Seconds(20);
    EXPECT_EQ(spawner->GetAliveShipCount(), 10) << "up to the cap";

    QXEnemy* first = spawner->spawnedShips.front().Get();
    first->TakeDame(100);
    // The pause is about 5 s: 4.5 s after the kill there are still nine ships, and 1.2 s later the
    // tenth is back.
    EXPECT_GT(spawner->currentDeathPenalty, 4.9f) << "a kill while full pauses the launches";
    Seconds(4.5);
    EXPECT_EQ(spawner->GetAliveShipCount(), 9);
    Seconds(1.2);
    EXPECT_EQ(spawner->GetAliveShipCount(), 10);
    // The pointer to the dead ship can still be used because the ship went back to the pool and
    // was launched again, with its health restored.
    EXPECT_EQ(first->hp, 10) << "the pooled ship came back whole";
    EXPECT_EQ(spawner->spawnedShips.size(), 10u) << "a pooled ship launched again is listed once";

    // The rule holds over the example: a kill with nine others alive (the spawner full) pauses,
    // one with eight others alive does not start a pause of its own.
    spawner->spawnedShips[1]->TakeDame(100);
    // This kill happens with nine others alive, as the first one did, so the pause starts at about
    // 5 s again.
    EXPECT_GT(spawner->currentDeathPenalty, 4.9f);
    Seconds(1);
    float left = spawner->currentDeathPenalty;
    spawner->spawnedShips[2]->TakeDame(100);
    // No time passes between the two reads, so the values must match exactly. A pause restarted by
    // this kill would jump from about 4 s back to 5 s.
    EXPECT_FLOAT_EQ(spawner->currentDeathPenalty, left);

    // Copied first because the spawner empties its own list when it is switched off, and the ships
    // still have to be checked after that.
    std::vector<engine::Ref<QXEnemy>> ships = spawner->spawnedShips;
    root->SetActive(false);
    int alive = 0;
    for (const auto& s : ships)
        if (s && s->hp > 0) ++alive;
    EXPECT_EQ(alive, 0) << "switching the spawner off kills its living ships";
    EXPECT_TRUE(spawner->spawnedShips.empty());
}

// Without the loop the first launch is also the last, so the count is still 1 after 5 s, time
// enough for two more launches. A cap of 0 holds back even that first one.
TEST_F(BossParts, ASpawnerWithoutLoopLaunchesOnceAndNotAtAllWhenFull) {
    MakeTemplate("TestEscort", EscortTemplate());
    SceneObject* once = Build(Obj("Spawner", {{{"type", "QXSpawner"}, {"prefabShip", "TestEscort"}, {"loop", false}}}));
    Seconds(5);
    EXPECT_EQ(once->GetComponent<QXSpawner>()->GetAliveShipCount(), 1);
    SceneObject* none = Build(Obj("Spawner", {{{"type", "QXSpawner"}, {"prefabShip", "TestEscort"}, {"loop", false}, {"maxShipCount", 0}}}));
    Seconds(5);
    EXPECT_EQ(none->GetComponent<QXSpawner>()->GetAliveShipCount(), 0);
}

// The weakest part is the one with the lowest share of its health, not the fewest points. The
// right arm has 360 of 720 left and the left arm 540 of 1080: both are at half, and the left is
// chosen because it comes earlier.
TEST_F(BossParts, AHealerRepairsTheWeakestLivingPart) {
    bosstest::Rig r = bosstest::Build(bosstest::BossNode());
    Frames(1);
    SceneObject* go = Build(Obj("Healer", {{{"type", "QXHealer"}, {"hp", 5}, {"maxHp", 5}, {"healingRate", 0.5}}}));
    auto* healer = go->GetComponent<QXHealer>();
    healer->targetShip = r.boss;
    r.armR->TakeDame(360); // half
    r.armL->TakeDame(540); // half: a tie, the earlier part wins
    Frames(2);
    EXPECT_EQ(healer->targetModule.Get(), r.armL);
    float before = r.armL->hp;
    float boss = r.boss->hp;
    Seconds(1);
    EXPECT_GT(r.armL->hp, before);
    // The boss's own health has to rise by exactly what the part gains, or the total would drift
    // away from the sum of its parts.
    EXPECT_NEAR(r.boss->hp - boss, r.armL->hp - before, 1e-2) << "the boss's total moves with the part";

    // The healer still has this arm as its target when the arm dies. Its health must stay put even
    // before the healer makes its next choice.
    r.armL->Kill();
    float dead = r.armL->hp;
    Seconds(1);
    EXPECT_EQ(r.armL->hp, dead) << "a part that died is not healed back";
    Seconds(2);
    EXPECT_EQ(healer->targetModule.Get(), r.armR) << "the next choice skips the dead part";

    GameManager::state = GameManager::State::Pause;
    // The target is chosen afresh only from time to time, so the test waits a little over 2 s
    // before expecting it to be empty.
    Seconds(2.1);
    EXPECT_EQ(healer->targetModule.Get(), nullptr) << "out of play it chooses no target";
}

TEST_F(BossParts, APartRevivesAtItsShareWhenSwitchedOn) {
    bosstest::Rig r = bosstest::Build(bosstest::BossNode());
    Frames(1);
    r.armL->Kill();
    r.armL->object()->SetActive(false);
    // The component is added while the part is switched off. Its work is done on enabling, so the
    // share has to be set before SetActive(true).
    auto* revive = r.armL->object()->AddComponent<QXSetHealthOnEnable>();
    revive->targetHealthPerc = 0;
    r.armL->object()->SetActive(true);
    EXPECT_TRUE(r.armL->isDead) << "a share of 0 leaves it dead";
    r.armL->object()->SetActive(false);
    revive->targetHealthPerc = 0.5f;
    revive->removeBurning = true;
    r.armL->object()->SetActive(true);
    EXPECT_FALSE(r.armL->isDead);
    // Half of the left arm's 1080. The part also has to get its hit box back, or it would be alive
    // but impossible to hit.
    EXPECT_FLOAT_EQ(r.armL->hp, 540);
    EXPECT_TRUE(r.armL->hitBox->enabled());
    EXPECT_TRUE(r.armL->prefabBurning.empty());
}

// --- Hazards -------------------------------------------------------------------------------------

namespace {
// Gives the ship a small trigger circle for the webs to touch, and returns the same ship so that
// the call can wrap MakeShip.
PlayerController* WithBody(PlayerController* ship) {
    auto* body = ship->object()->AddComponent<CircleCollider2D>();
    body->SetIsTrigger(true);
    body->SetRadius(0.3f);
    return ship;
}

// The empty reference points at the web's own object, which is where the pulling component sits.
Json Web(const std::string& name, float breakDistance = 4) {
    return Obj(name, {{{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.6}},
                      {{"type", "QXSpiderWeb"}, {"puller", bosstest::Ref("")}, {"breakDistance", breakDistance}},
                      {{"type", "QXPullPlayer"}}});
}
} // namespace

// Both webs lie on the ship, and which of them catches it first is left open. The test therefore
// asks the shared pullingWeb for the holder and calls the remaining one the other.
TEST_F(BossParts, OneWebPullsAtATimeAndASwitchedOffWebForgetsItsPull) {
    PlayerController* ship = WithBody(MakeShip({0, 0, 0}));
    GameManager::state = GameManager::State::Playing;
    SceneObject* w1 = Build(Web("W1"));
    SceneObject* w2 = Build(Web("W2"));
    auto* web1 = w1->GetComponent<QXSpiderWeb>();
    auto* web2 = w2->GetComponent<QXSpiderWeb>();
    Frames(2);
    QXSpiderWeb* caught = QXSpiderWeb::pullingWeb.Get();
    ASSERT_TRUE(caught == web1 || caught == web2);
    QXSpiderWeb* other = caught == web1 ? web2 : web1;
    EXPECT_FALSE(other->IsPulling()) << "a second web does not catch a ship being pulled";
    EXPECT_TRUE(caught->puller->enabled());

    caught->object()->SetActive(false);
    // The reference is shared by all webs. If the web that is switched off left itself in it, no
    // other web could catch the ship any more.
    EXPECT_FALSE(QXSpiderWeb::pullingWeb);
    EXPECT_FALSE(caught->IsPulling()) << "switched off mid-pull, the pull is forgotten";
    caught->object()->SetActive(true);
    EXPECT_FALSE(caught->IsPulling());
    Frames(2);
    EXPECT_TRUE(QXSpiderWeb::pullingWeb) << "another web can catch the ship at once";
    (void)ship;
}

// A break distance of 0 turns the distance limit off: with the ship moved 20 units away the pull
// still holds, and it ends only when its time of about 3 s is up.
TEST_F(BossParts, AWebLetsGoAfterItsTimeOrBeyondItsReach) {
    PlayerController* ship = WithBody(MakeShip({0, 0, 0}));
    GameManager::state = GameManager::State::Playing;
    SceneObject* w = Build(Web("W", 0));
    auto* web = w->GetComponent<QXSpiderWeb>();
    Frames(2);
    ASSERT_TRUE(web->IsPulling());
    ship->transform()->SetPosition({0, -20, 0});
    Frames(2);
    EXPECT_TRUE(web->IsPulling()) << "without a break distance only the time ends it";
    Seconds(3.1);
    EXPECT_FALSE(web->IsPulling());
}

// Every result is held between 0.1 and 12. With a speed of 1, the additive type gives 1 at
// distance 0 and 2 at distance 2, while the elastic type drops to the lower limit at distance 0.
TEST_F(BossParts, PullSpeedsByTypeAreClamped) {
    SceneObject* go = Build(Obj("Puller", {{{"type", "QXPullPlayer"}, {"speed", 30}}}));
    auto* p = go->GetComponent<QXPullPlayer>();
    EXPECT_FLOAT_EQ(p->PullSpeed(2), 12) << "a web's 30 is clamped to 12";
    p->speed = 1;
    p->pullType = QXPullPlayer::PullType::additive;
    EXPECT_FLOAT_EQ(p->PullSpeed(0), 1) << "additive at distance 0 uses the plain speed";
    EXPECT_FLOAT_EQ(p->PullSpeed(2), 2);
    p->pullType = QXPullPlayer::PullType::elastic;
    EXPECT_FLOAT_EQ(p->PullSpeed(0), 0.1f) << "clamped up to the minimum";
    p->standardDistance = 0;
    // A standard distance of 0 cannot serve as a divisor; the elastic type then gives the plain
    // speed of 1, even at distance 8.
    EXPECT_FLOAT_EQ(p->PullSpeed(8), 1);
}

TEST_F(BossParts, ABlackHoleIsMirroredOnTheRightAndGoesAfterThreeSeconds) {
    MakeTemplate("TestHole", Obj("TestHole", {{{"type", "BlackHole"}, {"trap", bosstest::Ref("Trap")}}}, {Obj("Trap")}));
    // The two places lie on either side of the rule: exactly 0 is not mirrored, and anything above
    // 0 is. The hole may come back from the pool for the second turn, so its scale has to be set
    // on every spawn.
    for (float x : {0.0f, 0.01f}) {
        Transform* t = PoolUtils::Spawn("TestHole", {x, 0, 0}, 0);
        EXPECT_EQ(t->Find("Trap")->localScale().x, x > 0 ? -1 : 1) << x;
        Seconds(2.9);
        EXPECT_TRUE(t->object()->activeSelf());
        Seconds(0.2);
        EXPECT_FALSE(t->object()->activeSelf());
    }
}

// The plates are 2 wide and centred on -2 and 2, so they do not overlap, and each bullet starts on
// its own plate. Both settings of the boss flag must swallow it.
TEST_F(BossParts, AnObstructorSwallowsTheShipsBullets) {
    MakeShip({0, -5, 0});
    GameManager::state = GameManager::State::Playing;
    for (bool boss : {true, false}) {
        Json plate = Obj("Plate", {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {2, 2}}}, {{"type", "QXObstructor"}, {"boss", boss}}});
        plate["layer"] = "Enemy";
        Build(plate)->transform()->SetPosition({boss ? -2.0f : 2.0f, 0, 0});
        BulletController* b = Take("BullPlayer", {boss ? -2.0f : 2.0f, 0, 0}, 0);
        ASSERT_NE(b, nullptr);
        b->setBull(0, 0, 1, 0, nullptr, 0);
        Frames(2);
        EXPECT_FALSE(b->object()->activeSelf()) << "boss " << boss;
    }
}

// --- Scripted bosses -----------------------------------------------------------------------------

TEST_F(BossParts, TheSecondStageComesOnceAtHalfHealth) {
    // The stage watches the Enemy on the same object. The scale starts at 0.8 and ends at 0.9
    // after the change. 50.5 of 100 is still too much health; 50 is enough.
    SceneObject* go = Build(Obj("Boss", {{{"type", "Enemy"}, {"hp", 100}, {"maxHp", 100}}, {{"type", "Animator"}},
                                         {{"type", "Boss120Controller"}, {"enemy", bosstest::Ref("")}, {"bossTrans", bosstest::Ref("")}}}));
    auto* stage = go->GetComponent<Boss120Controller>();
    auto* e = go->GetComponent<Enemy>();
    Frames(1);
    EXPECT_EQ(go->transform()->localScale(), Vec3(0.8f, 0.8f, 1));
    e->hp = 50.5f;
    Frames(1);
    EXPECT_FALSE(stage->isChangeState);
    e->hp = 50;
    Frames(1);
    EXPECT_TRUE(stage->isChangeState) << "at exactly half";
    Seconds(1.4);
    EXPECT_NEAR(go->transform()->localScale().x, 0.9f, 1e-4);
    e->hp = 100;
    e->hp = 40;
    Frames(1);
    EXPECT_NEAR(go->transform()->localScale().x, 0.9f, 1e-4) << "and only once";
}

// State 0 lasts 35 s, states 1 and 2 last 10 s each and state 5 lasts 35 s. At 90 s the cycle goes
// back to state 1, not to 0. The checks sit just before or just after these changes, at 34.9,
// 35.1, 45.1, 55.1, 89.9 and 90.3 s.
TEST_F(BossParts, TheWeaponStagesCycleOnTheirTimes) {
    // A bare controller with one looping clip; the integer State is the part that the component
    // drives and the test reads.
    Json controller = {{"parameters", {{{"name", "State"}, {"type", "int"}}}}, {"states", {{{"name", "Idle"}, {"clip", "Idle"}}}},
                       {"clips", {{{"name", "Idle"}, {"length", 1}, {"loop", true}}}}};
    SceneObject* go = Build(Obj("Boss", {{{"type", "Animator"}}, {{"type", "Boss128controller"}, {"animBoss", bosstest::Ref("")}}}));
    auto* anim = go->GetComponent<Animator>();
    anim->SetControllerAsset(AnimatorController::FromJson(controller, "T"));
    Seconds(34.9);
    EXPECT_EQ(anim->GetInteger("State"), 0);
    Seconds(0.2);
    EXPECT_EQ(anim->GetInteger("State"), 1);
    Seconds(10);
    EXPECT_EQ(anim->GetInteger("State"), 2);
    Seconds(10);
    EXPECT_EQ(anim->GetInteger("State"), 5);
    Seconds(34.8);
    EXPECT_EQ(anim->GetInteger("State"), 5) << "state 5 lasts 35 s";
    Seconds(0.4);
    EXPECT_EQ(anim->GetInteger("State"), 1);
}

// Only the row with both the boss mode and a running game may turn into WaitWin. Outside the boss
// mode, or once the game is over, a boss that goes must leave the state as it is.
TEST_F(BossParts, ABossModeBossWinsOnlyWhenItGoesDuringPlay) {
    SceneObject* gmObject = SceneObject::Create("GameManager");
    GameManager* gm = gmObject->AddComponent<GameManager>();
    struct Case {
        bool bossMode;
        GameManager::State before;
        GameManager::State after;
    };
    for (Case c : {Case{false, GameManager::State::Playing, GameManager::State::Playing},
                   Case{true, GameManager::State::Playing, GameManager::State::WaitWin},
                   Case{true, GameManager::State::GameOver, GameManager::State::GameOver}}) {
        gm->bossCampaign = c.bossMode;
        SceneObject* boss = Build(Obj("Boss", {{{"type", "BossCampain"}}}));
        Frames(1);
        GameManager::state = c.before;
        boss->SetActive(false);
        EXPECT_EQ(GameManager::state, c.after) << c.bossMode << " " << static_cast<int>(c.before);
        // Switching off and destroying are two ways for a boss to go, and here one follows the
        // other, so the second must not change the state again.
        World::Instance().DestroyImmediate(boss);
        EXPECT_EQ(GameManager::state, c.after) << "its destruction right after changes nothing more";
    }
    gm->bossCampaign = true;
    SceneObject* boss = Build(Obj("Boss", {{{"type", "BossCampain"}}}));
    GameManager::state = GameManager::State::Playing;
    // The run manager goes before the boss does, as can happen when a scene is torn down; the boss
    // must then manage without one.
    World::Instance().DestroyImmediate(gmObject);
    boss->SetActive(false);
    EXPECT_EQ(GameManager::state, GameManager::State::Playing) << "no run manager, no win";
}

// Above half health the Gun100 set is on and the Gun50 set is off. Exactly 50 of 100 already
// counts as half and swaps them.
TEST_F(BossParts, GunsFollowTheHealth) {
    SceneObject* go = Build(Obj("Boss", {{{"type", "Enemy"}, {"hp", 100}},
                                         {{"type", "ctrl_gun"}, {"currentBoss", bosstest::Ref("")}, {"Gun50", {bosstest::Ref("G50")}}, {"Gun100", {bosstest::Ref("G100")}}}},
                                {Obj("G50"), Obj("G100")}));
    Frames(1);
    SceneObject* g50 = go->transform()->Find("G50")->object();
    SceneObject* g100 = go->transform()->Find("G100")->object();
    EXPECT_FALSE(g50->activeSelf());
    EXPECT_TRUE(g100->activeSelf());
    go->GetComponent<Enemy>()->hp = 50;
    Frames(1);
    EXPECT_TRUE(g50->activeSelf()) << "exactly half shows the half-health guns";
    EXPECT_FALSE(g100->activeSelf());
}

TEST_F(BossParts, ATurningPartFacesTheShipOrStaysUpright) {
    MakeShip({3, 0, 0});
    SceneObject* go = Build(Obj("Part", {{{"type", "BossMinimove"}, {"useLerp", false}}}));
    go->transform()->SetPosition({0, 3, 0});
    Seconds(1);
    // The part faces with its lower side, so the opposite of its up axis is compared with the
    // direction to the ship. From (0, 3) to (3, 0) that is down and to the right at 45 degrees.
    Vec3 down = go->transform()->up() * -1;
    Vec3 toShip = (Vec3{3, 0, 0} - go->transform()->position()).Normalized();
    EXPECT_NEAR(down.x, toShip.x, 1e-3);
    EXPECT_NEAR(down.y, toShip.y, 1e-3);
    go->GetComponent<BossMinimove>()->keepStraight = true;
    Seconds(1);
    EXPECT_NEAR(go->transform()->rotation(), 0, 1e-3);
}

TEST_F(BossParts, TheBannerNamesTheBossAndItsGrade) {
    Localization::LocalizationManager* texts = Localization::LocalizationManager::Instance();
    texts->ReloadLanguageData();
    // Added after the reload, so that reloading the texts cannot drop it.
    texts->localizedText["test_boss_a"] = "Iron Warden";
    SceneObject* go = Build(Obj("Names", {{{"type", "NameBossView"}, {"nameBoss", bosstest::Ref("Banner/Name")}, {"banner", bosstest::Ref("Banner")},
                                           {"listName", Json::array({"test_boss_a", "Second"})}}},
                                {Obj("Banner", {}, {Obj("Name", {{{"type", "Text"}}})})}));
    auto* view = go->GetComponent<NameBossView>();
    GameContext::Instance()->isTutorial = false;
    struct Case {
        int index, type;
        const char* text;
    };
    for (Case c : {Case{1, 1, "Iron Warden - I"}, Case{0, 2, "Iron Warden - II"}, Case{2, 0, "Second - III"},
                   Case{2, 3, "Second - III"}, Case{9, 1, "Second - I"}})
        EXPECT_EQ(view->BannerText(c.index, c.type), c.text) << c.index << " " << c.type;
    GameContext::Instance()->isTutorial = true;
    // In the tutorial the name is fixed and the list is not consulted, but the grade is still
    // added.
    EXPECT_EQ(view->BannerText(1, 2), "Soklo Guardian - II");
    GameContext::Instance()->isTutorial = false;

    Frames(1);
    Transform* name = go->transform()->Find("Banner/Name");
    // Moved away from its place first, so that reaching x = 0 proves that the slide took place.
    name->SetLocalPosition({5, 0, 0});
    Frames(1);
    NameBossView::Show(1, 2);
    EXPECT_EQ(NameBossView::levelBossNow, 1);
    EXPECT_EQ(NameBossView::typeBossNow, 2);
    EXPECT_TRUE(go->transform()->Find("Banner")->object()->activeSelf());
    Seconds(2.05);
    EXPECT_NEAR(name->localPosition().x, 0, 1e-3) << "slid in over 2 s";
    NameBossView::Show(1, 2);
    Seconds(2);
    // The second showing is only 2 s old here, while 4.05 s have passed since the first. The first
    // one's timer is not cancelled by showing the banner again.
    EXPECT_FALSE(go->transform()->Find("Banner")->object()->activeSelf()) << "the first showing's timer still hides it";
}

namespace {
// The field of the first component of a type in a scene or template file.
Json FieldOf(const Json& node, const std::string& type, const std::string& field) {
    // Searches depth first and returns the first match. A node of the right type without the field
    // does not end the search; it goes on into the children and yields null when nothing is found.
    if (node.is_object() && node.value("type", std::string()) == type && node.contains(field)) return node[field];
    if (node.is_structured())
        for (const auto& child : node)
            if (Json found = FieldOf(child, type, field); !found.is_null()) return found;
    return nullptr;
}
Json ReadResource(const std::string& path) {
    std::ifstream in(std::string(NR_SOURCE_DIR "/resources/") + path);
    // With exceptions off, a file that is missing or malformed gives a discarded value. FieldOf
    // finds nothing in it and returns null, so the test fails on a check instead of throwing.
    return Json::parse(in, nullptr, false);
}
} // namespace

// Every play scene's banner gives boss n the text the boss tab gives the boss of level 4n, so the
// banner names the boss fought in every language the boss tab speaks.
TEST(BossBanner, NamesEachBossAsTheBossTab) {
    const Json tab = FieldOf(ReadResource("scenes/ChoseLevel.json"), "UIChooseLevel", "listNameBoss");
    // Needed before the comparisons: if the tab's list were null, a HUD without a list would
    // compare equal to it and pass.
    ASSERT_TRUE(tab.is_array());
    EXPECT_EQ(tab.size(), 35u);
    for (const char* hud : {"InGame/HudCampaign", "InGame/HudBoss", "InGame/HudEndless", "InGame/HudBossWorld"})
        EXPECT_EQ(FieldOf(ReadResource(std::string("templates/") + hud + ".json"), "NameBossView", "listName"), tab) << hud;
}

// --- Mini bosses ---------------------------------------------------------------------------------

TEST_F(BossParts, MiniBossesRaiseTheirHealthOnceByDifficulty) {
    SceneObject* gmObject = SceneObject::Create("GameManager");
    gmObject->AddComponent<GameManager>();
    // Set before the build, because the health is already raised by the time the object is ready.
    // At difficulty 2 it goes from 1000 to 1500.
    GameManager::difficultLevelCampaign = 2;
    SceneObject* go = Build(Obj("Mama", {{{"type", "Enemy"}, {"hp", 1000}, {"maxHp", 1000}}, {{"type", "MiniBossMama"}, {"enemy", bosstest::Ref("")}}}));
    Enemy* e = go->GetComponent<Enemy>();
    EXPECT_FLOAT_EQ(e->hp, 1500);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(e->hp, 1500) << "switched on again, not raised again";
    // The difficulty is static and outlives this test, so it is put back for the tests that
    // follow.
    GameManager::difficultLevelCampaign = 0;
}

// The mini boss can go because its enemy is killed or because the object is destroyed outright.
// Each way must take the count from 5 to 4, with no second deduction if both a death and a removal
// are noticed.
TEST_F(BossParts, AMiniBossLowersTheWaveCountOnce) {
    for (bool removedByItsEnemy : {true, false}) {
        SpawnEnemy::count = 5;
        SceneObject* go = Build(Obj("Stone", {{{"type", "Enemy"}, {"hp", 10}, {"maxHp", 10}}, {{"type", "MiniBossStone"}, {"enemy", bosstest::Ref("")}}}));
        Frames(1);
        if (removedByItsEnemy) go->GetComponent<Enemy>()->TakeDame(100);
        else World::Instance().DestroyImmediate(go);
        Frames(1);
        EXPECT_EQ(SpawnEnemy::count, 4) << removedByItsEnemy;
    }
}

// The targets are drawn at random, hence the 50 rounds. Called with -3 and 0, index 0 gives a
// place up to the left, with x from -4 to -3.5, and index 3 one down to the right, with x from -2
// to 3.5.
TEST_F(BossParts, StonesAreThrownLeftAndRightOfTheMiniBoss) {
    for (int i = 0; i < 50; ++i) {
        Vec3 leftHigh = MiniBossStone::StoneTarget(0, -3, 0);
        EXPECT_TRUE(leftHigh.x >= -4 && leftHigh.x <= -3.5f) << "bounds in reverse order still bound the draw";
        EXPECT_TRUE(leftHigh.y >= 0.5f && leftHigh.y <= 2);
        Vec3 rightLow = MiniBossStone::StoneTarget(3, -3, 0);
        EXPECT_TRUE(rightLow.x >= -2 && rightLow.x <= 3.5f);
        EXPECT_TRUE(rightLow.y <= -0.5f && rightLow.y >= -2);
    }
}

TEST_F(BossParts, TheFirstGunOfTheTwoGunMiniBossIsTheSecond) {
    // Both guns have start on awake and loop switched off, so a shot is fired only when the mini
    // boss starts the gun, and the counters show which gun was started and how often.
    SceneObject* go = Build(Obj("Shit", {{{"type", "Enemy"}, {"hp", 10}},
                                         {{"type", "MiniBossShit"}, {"enemy", bosstest::Ref("")}, {"delayAttack", 1}, {"gun1", bosstest::Ref("G1")}, {"gun2", bosstest::Ref("G2")}}},
                                {Obj("G1", {{{"type", "VlyShotCtrl"}, {"_StartOnAwake", false}, {"_Loop", false},
                                             {"_ShotList", {{{"_ShotObj", bosstest::Ref("G1/S")}, {"_AfterDelay", 0.1}}}}}},
                                     {Obj("S", {{{"type", "TestCountingShot"}}})}),
                                 Obj("G2", {{{"type", "VlyShotCtrl"}, {"_StartOnAwake", false}, {"_Loop", false},
                                             {"_ShotList", {{{"_ShotObj", bosstest::Ref("G2/S")}, {"_AfterDelay", 0.1}}}}}},
                                     {Obj("S", {{{"type", "TestCountingShot"}}})})}));
    auto* s1 = go->transform()->Find("G1/S")->object()->GetComponent<bosstest::CountingShot>();
    auto* s2 = go->transform()->Find("G2/S")->object()->GetComponent<bosstest::CountingShot>();
    // By 2.3 s only the second gun has fired. By 5 s, one interval of 2.7 s later, it is the first
    // gun's turn.
    Seconds(2.3);
    EXPECT_EQ(s2->fired, 1);
    EXPECT_EQ(s1->fired, 0);
    Seconds(2.7);
    EXPECT_EQ(s1->fired, 1) << "then the guns alternate, every 2.7 s";
}

TEST_F(BossParts, TheTwinsCloseInAndTheSurvivorStopsAttacking) {
    // The partner keeps 0.65 away and changes sides: from 0 it stands to the left at -0.65, from
    // -1 to the right at -1 + 0.65 = -0.35.
    EXPECT_FLOAT_EQ(MiniBossTwin::PartnerX(0), -0.65f);
    EXPECT_FLOAT_EQ(MiniBossTwin::PartnerX(-1), -0.35f);
    Json twin = Obj("Twins", {{{"type", "MiniBossTwin"}, {"lineThunder", bosstest::Ref("Link")}, {"groupTrans", bosstest::Ref("Group")},
                               {"enemy1", bosstest::Ref("Group/A")}, {"enemy2", bosstest::Ref("Group/B")}, {"posStart", 2},
                               {"timeDelayAttack", 1}}},
                    {Obj("Link", {}, {}, false),
                     Obj("Group", {}, {Obj("A", {{{"type", "Enemy"}, {"hp", 10}, {"maxHp", 10}}}), Obj("B", {{{"type", "Enemy"}, {"hp", 10}, {"maxHp", 10}}})})});
    // The group is the second child. It starts at y = 8, so it has a way to fly down to posStart
    // at 2.
    twin["children"][1]["position"] = {0, 8};
    SceneObject* root = Build(twin);
    auto* twins = root->GetComponent<MiniBossTwin>();
    // Covers the flight of 2 s and the attack delay of 1 s, after which the link between the twins
    // is switched on.
    Seconds(3.1);
    EXPECT_NEAR(root->transform()->Find("Group")->position().y, 2, 1e-3) << "the pair flies to its y in 2 s";
    EXPECT_TRUE(root->transform()->Find("Link")->object()->activeSelf());
    root->transform()->Find("Group/A")->object()->GetComponent<Enemy>()->TakeDame(100);
    Frames(2);
    EXPECT_TRUE(twins->isCheck) << "one twin lost: the other stops";
    EXPECT_FALSE(root->transform()->Find("Link")->object()->activeSelf());
    // A Ref turns empty when its object is destroyed, whereas the raw pointer could no longer be
    // tested after the second kill.
    Ref<SceneObject> kept(root);
    root->transform()->Find("Group/B")->object()->GetComponent<Enemy>()->TakeDame(100);
    Frames(2);
    EXPECT_FALSE(kept) << "with both gone the pair goes";
}

TEST_F(BossParts, ABossDropsAtItsIntervalByTheModeOfPlay) {
    // Every endless milestone done: the run brings in no waves whose enemies could drop their own.
    engine::Prefs::SetInt("mileStoneWave", 22);
    SceneObject* gmObject = SceneObject::Create("GameManager");
    GameManager* gm = gmObject->AddComponent<GameManager>();
    gm->endless = true;
    GameContext::Instance()->lastSpawShipTime = 0;
    PlayerController* ship = MakeShip({3, -6, 0});
    GameManager::state = GameManager::State::Playing;
    auto bonuses = [] {
        int n = 0;
        for (BonusController* b : FindComponents<BonusController>())
            if (b->object()->activeInHierarchy()) ++n;
        return n;
    };
    bosstest::Rig r = bosstest::Build(bosstest::BossNode());
    r.boss->transform()->SetPosition({0, 3, 0});
    Frames(1);
    // The first attempt falls inside this gap of 6 s and so gives nothing. Attempts come 10 s
    // apart, so the later ones are past the gap.
    ship->minDropBonusDuration = 6;
    EXPECT_EQ(bonuses(), 0) << "the first attempt comes before the minimum gap between drops has passed";
    Seconds(9.7);
    EXPECT_EQ(bonuses(), 0) << "nothing between attempts";
    int drops = 0;
    // Each turn lasts 0.6 + 9.4 = 10 s, the interval between attempts, so the count is always
    // taken about 0.3 s after one. Finding at most one pickup also means that the one from the
    // turn before has gone by then.
    for (int i = 0; i < 4; ++i) {
        Seconds(0.6); // just past an attempt
        int now = bonuses();
        EXPECT_LE(now, 1) << "one pickup per attempt";
        drops += now;
        for (BonusController* b : FindComponents<BonusController>())
            if (b->object()->activeInHierarchy()) {
                EXPECT_EQ(b->type, BonusController::BULLET_ITEM_INDEX) << "a power-up";
            }
        Seconds(9.4);
    }
    EXPECT_GE(drops, 3) << "at power level 0 nearly every attempt drops";

    gm->endless = false;
    gm->isCampaign = true;
    // Clears what the endless part left lying about, so that any pickup seen after the next 30 s,
    // time for three attempts, would be the campaign's.
    for (BonusController* b : FindComponents<BonusController>()) b->object()->SetActive(false);
    Seconds(30);
    EXPECT_EQ(bonuses(), 0) << "a campaign boss drops nothing of its own";
}

// --- Shaking -------------------------------------------------------------------------------------

TEST_F(BossParts, ATargetShakesForOneShakerAndOnlyItGivesItBack) {
    // The shakers start switched off because they take hold of their target on being enabled, and
    // the target is only assigned below.
    SceneObject* root = Build(Obj("Boss", {}, {Obj("Body"), Obj("ShakeA", {}, {}, false), Obj("ShakeB", {}, {}, false)}));
    Transform* body = root->transform()->Find("Body");
    body->SetLocalPosition({1, 2, 0});
    auto* first = root->transform()->Find("ShakeA")->object()->AddComponent<QXAnimShake>();
    auto* second = root->transform()->Find("ShakeB")->object()->AddComponent<QXAnimShake>();
    first->target = second->target = body;

    first->object()->SetActive(true);
    Frames(1);
    EXPECT_NE(body->localPosition(), (Vec3{1, 2, 0})) << "the first shaker takes the target";
    // The second shaker comes and goes while the first holds the target. It must neither take over
    // nor, on leaving, restore a position that is not its own to restore.
    second->object()->SetActive(true);
    second->object()->SetActive(false);
    std::set<float> heights;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        heights.insert(body->localPosition().y);
    }
    // The shake jumps between two heights, neither of them the resting height of 2. One height
    // would mean the shaking had stopped; a third would mean something else was moving the body.
    EXPECT_EQ(heights.size(), 2u) << "the second one switched off leaves the first one shaking";
    EXPECT_FALSE(heights.count(2)) << "and does not put the target back";
    first->object()->SetActive(false);
    // The target is back in its exact place as soon as the owner is switched off, without a frame
    // in between, and the wait after it shows that no late shake moves it again.
    EXPECT_EQ(body->localPosition(), (Vec3{1, 2, 0})) << "the first one puts it back";
    Seconds(0.1f);
    EXPECT_EQ(body->localPosition(), (Vec3{1, 2, 0}));
}
