/*
 * Switching the object on starts a flight: OnEnable sets life and level, and CheckState turns the
 * level into the stats of the wingman's type. Update then counts life down, moves the ship towards
 * its slot and lets Shoot start a volley whenever sec reaches shootDelay. Many volleys are
 * routines that read the shared stats between waits, so changing those fields affects a volley
 * under way. Slots live in GameManager and are tied to this object by posOrder, which has to be
 * set while it flies and cleared only after FreeSlot has used it.
 */
#include "battle/MiniShipController.h"

#include "battle/BulletController.h"
#include "battle/DroneWings.h"
#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/LaserHit.h"
#include "battle/Player.h"
#include "battle/Stone.h"
#include "battle/ThunderEffect.h"
#include "core/SoundManager.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

NR_COMPONENT(MiniShipController) {
    type.Field("typeMiniShip", &MiniShipController::typeMiniShip)
        .Field("lifeTimeParent", &MiniShipController::lifeTimeParent)
        .Field("imgTimeLife", &MiniShipController::imgTimeLife)
        .Field("targetLeft1", &MiniShipController::targetLeft1)
        .Field("targetLeft2", &MiniShipController::targetLeft2)
        .Field("targetRight1", &MiniShipController::targetRight1)
        .Field("targetRight2", &MiniShipController::targetRight2)
        .Field("maskCheck", &MiniShipController::maskCheck)
        .Field("playerTrans", &MiniShipController::playerTrans)
        .Field("laserObj", &MiniShipController::laserObj)
        .Field("bulletLaser", &MiniShipController::bulletLaser)
        .Field("thunderObjLeft", &MiniShipController::thunderObjLeft)
        .Field("thunderObjRight", &MiniShipController::thunderObjRight)
        .Field("lrThunderLeft", &MiniShipController::lrThunderLeft)
        .Field("lrThunderRight", &MiniShipController::lrThunderRight)
        .Field("thunderBulletLeft", &MiniShipController::thunderBulletLeft)
        .Field("thunderBulletRight", &MiniShipController::thunderBulletRight)
        .Field("droneWings", &MiniShipController::droneWings)
        .Field("speedMove", &MiniShipController::speedMove);
}

namespace {

constexpr const char* BULL_PLAYER = "BullPlayer";
constexpr const char* ROCKET_MINI = "RocketMiniShip";

void PlaySound(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(clip);
}

void Show(const Ref<SceneObject>& obj, bool show) {
    if (SceneObject* go = obj.Get()) go->SetActive(show);
}

// An unset object counts as hidden, which also ends the laser's damage loop.
bool Shown(const Ref<SceneObject>& obj) {
    SceneObject* go = obj.Get();
    return go && go->activeSelf();
}

} // namespace

// --- Pickup, slots and life ----------------------------------------------------------------------

State_Miniship MiniShipController::StateOfLevel(int L) {
    // Levels share a stage in pairs after the first three: 0 to 2 give STATE1, 3 and 4 STATE2, and
    // 9 upwards STATE5.
    if (L <= 2) return State_Miniship::STATE1;
    if (L <= 4) return State_Miniship::STATE2;
    if (L <= 6) return State_Miniship::STATE3;
    if (L <= 8) return State_Miniship::STATE4;
    return State_Miniship::STATE5;
}

// Each step of the saved card adds two seconds, so a card at 3 adds 6. With isPvpFullSkill the
// card is left out. The value stays in timeCurrent as the divisor for the life bar.
float MiniShipController::CalculatorDroneTime() {
    timeCurrent = ItemManager::isPvpFullSkill
                      ? static_cast<float>(SyncDataUtil::LIFE_TIME_MINI)
                      : static_cast<float>(SyncDataUtil::LIFE_TIME_MINI + 2 * Prefs::GetInt("CardDroneTime", 0));
    return timeCurrent;
}

bool MiniShipController::InTrial() const {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isCampaign && GameManager::levelScene == 0;
}

bool MiniShipController::Flying() const { return object()->activeSelf(); }

void MiniShipController::OnCreate() {
    mTrans = transform();
    // The parent only fills in when no ship was assigned.
    if (!playerTrans.Get())
        if (Transform* parent = mTrans->parent()) playerTrans = parent;
}

void MiniShipController::OnEnable() {
    isSound = false;
    isFly = false;
    timeLife = CalculatorDroneTime();
    // Kept before the flight moves the wingman, so that OnDisable can put it back for the next
    // one.
    savePosition = mTrans->localPosition();
    int stored = ItemManager::GetPowerMiniShip(typeMiniShip);
    // The level is an index into tables of MAX_LEVEL + 1 entries, so a stored 14 becomes 10 and a
    // negative one 0.
    levelPower = std::clamp(stored, 0, MAX_LEVEL);
    if (levelPower != stored) Log::WarnOnce("a saved wingman level is out of range; it flies at the nearest one");
    if (Transform* bar = lifeTimeParent.Get()) bar->object()->SetActive(true);
    // This overrides the saved level and must come before CheckState, which reads levelPower.
    if (InTrial() || ItemManager::isPvpFullSkill) levelPower = MAX_LEVEL;
    CheckState();
}

void MiniShipController::OnDisable() {
    if (Transform* bar = lifeTimeParent.Get()) bar->object()->SetActive(false);
    mTrans->SetLocalPosition(savePosition);
    // FreeSlot finds the slot through posOrder, so the reset to 0 has to follow it.
    FreeSlot();
    posOrder = 0;
    // With both slots empty the next tie starts from the left again.
    if (GameManager* gm = GameManager::Instance(); gm && gm->miniLeft == 0 && gm->miniRight == 0) gm->replaceTurn = 0;
}

// A posOrder of 0 matches neither slot and changes nothing. Leave calls this and then switches the
// object off, so it runs twice in that flight; the second call only writes 0 again.
void MiniShipController::FreeSlot() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (posOrder == 1) gm->miniLeft = 0;
    else if (posOrder == 2) gm->miniRight = 0;
}

// Loads every stat that depends on type and level. waitFire has a different use by type: the gap
// between shots for most, the time the laser stays on for type 4, the time a bolt stays for type
// 5.
void MiniShipController::CheckState() {
    const int L = std::clamp(levelPower, 0, MAX_LEVEL);
    const float Lf = static_cast<float>(L);
    stateMini = StateOfLevel(L);
    switch (typeMiniShip) {
    case 1:
        // Higher levels fire sooner: level 0 waits 0.8 seconds between volleys, level 6 only 0.6.
        shootDelay = 0.8f - Lf / 30;
        damage = dmgBulletMini1[L];
        speedFire = speedBulletMini1[L];
        waitFire = 0.01f;
        break;
    case 2:
        shootDelay = 1.3f - Lf / 20;
        damage = dmgBulletMini2[L];
        // Type 2 shares the bullet speeds of type 1.
        speedFire = speedBulletMini1[L];
        waitFire = 0.1f;
        break;
    case 3:
        shootDelay = 2.5f - Lf / 20;
        damage = dmgBulletMini3[L];
        speedFire = speedBulletMini3[L];
        waitFire = 0.1f;
        break;
    case 4:
        // The first volley comes after a second; each volley then sets the next pause itself.
        shootDelay = 1;
        damage = dmgBulletMini4[L];
        // The width is 0.2 at level 0 and 0.5 at level 10. FireLazeMini4 uses the same value, so
        // the rays that hurt spread as wide as the line is set.
        widthLaser = 0.2f + 0.03f * Lf;
        if (LineRenderer* line = bulletLaser.Get()) line->SetWidth(widthLaser, widthLaser);
        waitFire = 2.5f;
        waitLaseFire = 0.2f;
        break;
    case 5:
        shootDelay = 2 - Lf / 20;
        damage = dmgBulletMini5[L];
        waitFire = 0.3f;
        // Sideways offset of the drawn bolts, used by FollowBolts once two of them can strike.
        posThunder = {0.3f, 0, 0};
        if (LineRenderer* line = lrThunderLeft.Get()) line->widthMultiplier = Lf / 20 + 0.3f;
        if (LineRenderer* line = lrThunderRight.Get()) line->widthMultiplier = Lf / 20 + 0.3f;
        break;
    case 6:
        shootDelay = 2 - 0.05f * Lf;
        damage = dmgBulletMini6[L];
        speedFire = 15 + 0.5f * Lf;
        damageFrost = dmgFrostMini6[L];
        speedFrost = 16 + 0.6f * Lf;
        waitFire = 0.1f;
        shotDelayFrost = waitFrost = 2 - 0.1f * Lf;
        // Frost shots run on a clock of their own, apart from sec and shootDelay. Every CheckState
        // of type 6 starts such a loop.
        StartRoutine(FireFrostMini6());
        break;
    case 7:
        shootDelay = 2 - 0.1f * Lf;
        damage = dmgBulletMini7[L];
        speedFire = 15 + 0.5f * Lf;
        waitTurnFire = 0.1f;
        // StartTrial does not open the wings itself, so a trial gets them here.
        if (InTrial()) ShowWings();
        break;
    default: Log::ErrorOnce("wingman of unknown type " + std::to_string(typeMiniShip)); break;
    }
}

void MiniShipController::TakePickup() {
    if (Flying()) {
        // A pickup during the flight only refills the life; slot and level stay as they are.
        timeLife = CalculatorDroneTime();
        return;
    }
    GameManager* gm = GameManager::Instance();
    // OnEnable must have set life and stats before the flight goes on; the slot is filled in
    // below.
    object()->SetActive(true);
    if (typeMiniShip == 7) ShowWings();
    if (!gm) return;
    int order = 0;
    if (gm->miniLeft == 0) order = 1;
    else if (gm->miniRight == 0) order = 2;
    else {
        // Both slots taken: the lower type gives way; between equals the turn alternates.
        bool left = gm->miniLeft < typeMiniShip    ? true
                    : gm->miniRight < typeMiniShip ? false
                                                   : gm->replaceTurn == 0;
        int replacedType = left ? gm->miniLeft : gm->miniRight;
        // Types count from 1, the ship's list from 0. The replaced wingman goes off before the
        // slot is written below, because its OnDisable sets that slot to 0.
        if (Player* ship = Player::Instance())
            if (MiniShipController* replaced = ship->Wingman(replacedType - 1)) replaced->object()->SetActive(false);
        order = left ? 1 : 2;
        // Remembers which side gave way, so the next tie takes the other one.
        gm->replaceTurn = left ? 1 : 0;
    }
    posOrder = order;
    if (order == 1) gm->miniLeft = typeMiniShip;
    else gm->miniRight = typeMiniShip;
}

void MiniShipController::StartTrial() {
    object()->SetActive(true);
    posOrder = 1;
    // Set after the object is switched on, since OnEnable fills in the ordinary life.
    timeLife = TRIAL_LIFE;
    // The trial's wingman holds the left slot, so a pickup in the same run takes the right one.
    if (GameManager* gm = GameManager::Instance()) gm->miniLeft = typeMiniShip;
}

void MiniShipController::ShowWings() { StartRoutine(OpenWings()); }

Routine MiniShipController::OpenWings() {
    // The time is fixed before the wait: 6 seconds at level 0, 10 at level 10.
    timeShield = 6 + 0.4f * LevelF();
    co_await Wait(2);
    if (DroneWings* wings = droneWings.Get()) wings->SetInfo(timeShield);
}

void MiniShipController::SetLifeBar(float share) {
    if (Transform* bar = imgTimeLife.Get()) {
        // Only x carries the share; y and z keep their scale. Ten seconds left of twenty give 0.5.
        Vec3 s = bar->localScale();
        bar->SetLocalScale({math::Clamp01(share), s.y, s.z});
    }
}

void MiniShipController::Leave() {
    SetLifeBar(0);
    FreeSlot();
    if (typeMiniShip == 4) Show(laserObj, false);
    // OnEnable clears the flag, so the sound plays once per flight.
    if (!isSound) {
        isSound = true;
        PlaySound(GAMESTATE::SOUND_MINI_FLY);
    }
    // Read before the position is restored, so both effects appear where the wingman was flying.
    Vec3 at = mTrans->position();
    BulletController::SpawnImpact("EffHitBull10", at, 0, ImpactType::BulletImpact);
    BulletController::SpawnImpact("EffHitBull7", at, 0, ImpactType::BulletImpact);
    mTrans->SetLocalPosition(savePosition);
    object()->SetActive(false);
}

void MiniShipController::Update() {
    float dt = Time::deltaTime();
    timeLife -= dt;
    Player* ship = Player::Instance();
    // The ship's death ends the flight at once, however much life is left.
    if (timeLife <= 0 || (ship && ship->isDie)) {
        Leave();
        return;
    }
    // The check on timeCurrent keeps the division from meeting zero. A trial's life is far longer
    // than timeCurrent, so its bar is left alone.
    if (!InTrial() && timeCurrent > 0) SetLifeBar(timeLife / timeCurrent);
    if (GameManager::state == GameManager::State::GameOver) {
        // This branch is reached every frame after the game ends, and isFly lets the departure
        // start only once. The bolts are stopped here because FollowBolts no longer runs to keep
        // them on their targets.
        if (!isFly) {
            isFly = true;
            StopThunder();
            Tweens::MoveY(mTrans, 1000, 2).SetEase(Ease::InQuad);
            StartRoutine(LeaveAfterGameOver());
        }
        return;
    }
    // Moving comes before shooting, because the volleys read the position that FollowSlot sets.
    FollowSlot();
    sec += dt;
    Shoot();
    FollowBolts();
}

Routine MiniShipController::LeaveAfterGameOver() {
    // As long as the upward move, so the wingman is switched off when that ends.
    co_await Wait(2);
    object()->SetActive(false);
}

// A wingman changes sides when the ship nears the edge on its own side. With the ship at x -3 the
// left one goes to the right, to the second place if the right slot is taken and otherwise to the
// first. Without a slot there is no target and it stays put.
void MiniShipController::FollowSlot() {
    GameManager* gm = GameManager::Instance();
    Transform* target = nullptr;
    float shipX = playerTrans.Get() ? playerTrans.Get()->position().x : 0;
    if (posOrder == 1) {
        target = targetLeft1.Get();
        if (shipX < -SWITCH_SIDE_X) target = gm && gm->miniRight != 0 ? targetRight2.Get() : targetRight1.Get();
    } else if (posOrder == 2) {
        target = targetRight1.Get();
        if (shipX > SWITCH_SIDE_X) target = gm && gm->miniLeft != 0 ? targetLeft2.Get() : targetLeft1.Get();
    }
    if (!target) return;
    Vec3 p = mTrans->position();
    // Each call closes a share of the gap that is left: at 0.15 a gap of 1 becomes 0.85, then
    // about 0.72. The clamp keeps it from overshooting.
    mTrans->SetPosition(p + (target->position() - p) * math::Clamp01(speedMove));
}

// --- Fire -------------------------------------------------------------------------------------------

void MiniShipController::Shoot() {
    // sec also grows while the game is not in Playing, so a volley that came due meanwhile starts
    // as soon as Playing returns.
    if (GameManager::state != GameManager::State::Playing || sec < shootDelay) return;
    Fire();
    // Counted from the start of a volley, so shootDelay includes the time the volley itself takes.
    sec = 0;
}

void MiniShipController::Fire() {
    switch (typeMiniShip) {
    case 1: StartRoutine(FireMiniShip1()); break;
    case 2: FireMiniShip2(); break;
    case 3: StartRoutine(FireMiniShip3()); break;
    case 4: StartRoutine(FireMiniShip4()); break;
    case 5:
        StartRoutine(FireMiniShip5_Left());
        // From level 6 a second bolt strikes on the right, and the left one moves aside for it.
        if (levelPower >= 6) StartRoutine(FireMiniShip5_Right());
        break;
    case 6: StartRoutine(FireMiniShip6()); break;
    case 7: StartRoutine(FireMiniShip7()); break;
    default: break;
    }
}

void MiniShipController::FireMiniShip1(Vec3 position) {
    // When Take gives no bullet the shot is dropped; the other shot methods do the same.
    if (BulletController* b = BulletController::Take(BULL_PLAYER, position, 0))
        b->setBullMini(0, 8, damage, speedFire, nullptr, 0);
}

void MiniShipController::FireMiniShip2(Vec3 position, float rot) {
    if (BulletController* b = BulletController::Take(BULL_PLAYER, position, rot))
        b->setBullMini(1, 8, damage, speedFire, nullptr, 0);
}

void MiniShipController::FireMiniShip3(Vec3 position, float rot, Transform* target) {
    PlaySound(GAMESTATE::SOUND_MINI_3);
    if (BulletController* b = BulletController::Take(ROCKET_MINI, position, rot))
        b->setBulletRocketMini(damage, speedFire, target, LevelF() / 60 + 0.65f, 60, 15);
}

void MiniShipController::FireMiniShip6(Vec3 position, float rot, Transform* target) {
    PlaySound(GAMESTATE::SOUND_MINI_FLY);
    if (BulletController* b = BulletController::Take(BULL_PLAYER, position, rot))
        b->setBullMini(3, 8, damage, speedFire, target, 0);
}

void MiniShipController::FireFrost(Vec3 position) {
    PlaySound(GAMESTATE::SOUND_MINI_1_2);
    if (BulletController* b = BulletController::Take(BULL_PLAYER, position, 0))
        b->setBullMini(4, 8, damageFrost, speedFrost, nullptr, BulletController::BULLET_MINISHIP6);
}

void MiniShipController::FireMini7(Vec3 position) {
    if (BulletController* b = BulletController::Take(BULL_PLAYER, position, 0))
        b->setBullMini(5, 11, damage, speedFire, nullptr, BulletController::BULLET_MINISHIP7);
}

// Sweeps a wide circle along the wingman's up direction and gives the first thing met within
// maskCheck, or null. The shift of one unit to a side changes what the circle meets first, so the
// rockets can choose different targets.
Transform* MiniShipController::Search(float side) {
    Vec3 origin = mTrans->position() + Vec3(side, 0, 0);
    RaycastHit2D found =
        Physics2D::CircleCast(origin.xy(), SEARCH_RADIUS, mTrans->up().xy(), SEARCH_DISTANCE, maskCheck);
    return found ? found.transform() : nullptr;
}

Transform* MiniShipController::getDirCenter() { return Search(0); }
Transform* MiniShipController::getDirLeft() { return Search(-1); }
Transform* MiniShipController::getDirRight() { return Search(1); }

Routine MiniShipController::FireMiniShip1() {
    PlaySound(GAMESTATE::SOUND_MINI_1_2);
    // Taken once, so the later groups of a volley leave from where it began, even if the wingman
    // has moved on.
    const Vec3 m = mTrans->position() + Vec3(0, 0.2f, 0);
    // The capture by reference holds across the waits because m lives in the routine's own frame.
    auto group = [&](std::initializer_list<float> dxs) {
        for (float dx : dxs) FireMiniShip1(m + Vec3(dx, 0, 0));
    };
    switch (stateMini) {
    case State_Miniship::STATE1: group({0}); break;
    case State_Miniship::STATE2: group({-0.1f, 0.1f}); break;
    case State_Miniship::STATE3: group({0, -0.15f, 0.15f}); break;
    case State_Miniship::STATE4:
        group({-0.1f, 0.1f});
        co_await Wait(waitFire);
        group({-0.2f, 0.2f});
        break;
    case State_Miniship::STATE5:
        // The last stage opens outwards: one shot in the middle, then pairs at 0.1 and 0.2, five
        // in all.
        group({0});
        co_await Wait(waitFire);
        group({-0.1f, 0.1f});
        co_await Wait(waitFire);
        group({-0.2f, 0.2f});
        break;
    }
}

void MiniShipController::FireMiniShip2() {
    PlaySound(GAMESTATE::SOUND_MINI_1_2);
    const Vec3 p = mTrans->position();
    const Vec3 m = p + Vec3(0, 0.2f, 0);
    struct Shot {
        float dx, rot;
    };
    // All shots leave in the same call. Offsets and angles are mirrored, so each shot on the left
    // with a negative angle has a partner on the right.
    auto fan = [&](Vec3 from, std::initializer_list<Shot> shots) {
        for (const Shot& s : shots) FireMiniShip2(from + Vec3(s.dx, 0, 0), s.rot);
    };
    switch (stateMini) {
    case State_Miniship::STATE1: fan(m, {{-0.12f, -5}, {0.12f, 5}}); break;
    case State_Miniship::STATE2: fan(m, {{0, 0}, {-0.12f, -6}, {0.12f, 6}}); break;
    case State_Miniship::STATE3: fan(m, {{-0.1f, 0}, {0.1f, 0}, {-0.15f, -6}, {0.15f, 6}}); break;
    case State_Miniship::STATE4: fan(m, {{0, 0}, {-0.1f, -3}, {0.1f, 3}, {-0.15f, -6}, {0.15f, 6}}); break;
    case State_Miniship::STATE5:
        fan(m, {{-0.1f, 0}, {0.1f, 0}, {-0.15f, -3.5f}, {0.15f, 3.5f}});
        // The widest pair starts 0.2 lower than the other four.
        fan(p, {{-0.15f, -7}, {0.15f, 7}});
        break;
    }
}

Routine MiniShipController::FireMiniShip3() {
    // C: straight at the target ahead; L(a) and R(a): turned by a at the targets beside.
    enum class Aim { C, L, R };
    struct Rocket {
        Aim aim;
        float rot;
    };
    auto fire = [this](Rocket r) {
        // Position and target are looked up at each launch, so a rocket fired after a wait aims at
        // what is there by then.
        Vec3 from = mTrans->position() + Vec3(0, 0.2f, 0);
        Transform* target = r.aim == Aim::C ? getDirCenter() : r.aim == Aim::L ? getDirLeft() : getDirRight();
        FireMiniShip3(from, r.rot, target);
    };
    std::vector<Rocket> rockets;
    switch (stateMini) {
    case State_Miniship::STATE1:
        // The single rocket waits first, while in the other stages the first one leaves at once.
        // Five rockets with waits of 0.1 take about 0.4 seconds.
        co_await Wait(waitFire);
        fire({Aim::C, 0});
        co_return;
    case State_Miniship::STATE2: rockets = {{Aim::C, 0}, {Aim::L, -15}}; break;
    case State_Miniship::STATE3: rockets = {{Aim::C, 0}, {Aim::L, -15}, {Aim::R, 15}}; break;
    case State_Miniship::STATE4: rockets = {{Aim::C, 0}, {Aim::L, -10}, {Aim::R, 10}, {Aim::C, 0}}; break;
    case State_Miniship::STATE5: rockets = {{Aim::C, 0}, {Aim::L, -10}, {Aim::R, 10}, {Aim::L, -5}, {Aim::R, 5}}; break;
    }
    bool first = true;
    for (const Rocket& r : rockets) {
        if (!first) co_await Wait(waitFire);
        first = false;
        fire(r);
    }
}

Routine MiniShipController::FireMiniShip4() {
    co_await Wait(1);
    PlaySound(GAMESTATE::SOUND_MINI_4);
    // The laser has to be shown before the damage routine starts, since that one ends as soon as
    // it finds the laser hidden.
    Show(laserObj, true);
    StartRoutine(DmgFireMiniShip4());
    co_await Wait(waitFire);
    // Replaces the opening delay of one second: 5 seconds at level 0, 4 at level 10.
    shootDelay = 5 - LevelF() / 10;
    Show(laserObj, false);
}

Routine MiniShipController::DmgFireMiniShip4() {
    while (Shown(laserObj)) {
        FireLazeMini4();
        co_await Wait(waitLaseFire);
    }
}

// One tick of damage, for the one collider FirstHit returns. The middle ray starts 0.5 above the
// wingman, the outer two 1 above and half the beam's width to each side, 0.25 at level 10.
void MiniShipController::FireLazeMini4() {
    Vec3 p = mTrans->position();
    Vec3 up = mTrans->up();
    Collider* target = LaserHit::FirstHit(
        {(p + Vec3(0, 0.5f, 0)).xy(), Vec2{p.x - widthLaser / 2, p.y + 1}, Vec2{p.x + widthLaser / 2, p.y + 1}}, up.xy(),
        SEARCH_DISTANCE, maskCheck);
    LaserHit::Hurt(target, damage);
}

// Serves both bolts, with the caller passing the fields of its side. A miss clears the target and
// returns false, so the caller does not raise its flag and FollowBolts has nothing to draw.
bool MiniShipController::StrikeWithBolt(Vec3 origin, RaycastHit2D& result, Ref<SceneObject>& target, LineRenderer* line,
                                        SceneObject* bolt) {
    result = Physics2D::CircleCast(origin.xy(), SEARCH_RADIUS, mTrans->up().xy(), SEARCH_DISTANCE, maskCheck);
    if (!result) {
        target = nullptr;
        return false;
    }
    target = result.collider->object();
    if (line) line->SetPositionCount(2);
    if (bolt) bolt->SetActive(true);
    // Bolts deal whole points.
    int points = static_cast<int>(damage);
    // An Enemy is tried first, then a Stone. Anything else in maskCheck shows the bolt but takes
    // no damage here.
    if (Enemy* enemy = result.collider->GetComponent<Enemy>()) enemy->TakeDame(points);
    else if (Stone* rock = result.collider->GetComponent<Stone>()) rock->TakeDame(points);
    PlaySound(GAMESTATE::SOUND_MINI_5);
    return true;
}

Routine MiniShipController::FireMiniShip5_Left() {
    // The search starts one unit to the left only when the right bolt fires too; below level 6 it
    // starts from the middle.
    Vec3 origin = mTrans->position() - (levelPower >= 6 ? Vec3(1, 0, 0) : Vec3());
    if (StrikeWithBolt(origin, hit, targetEnemy, lrThunderLeft.Get(), thunderObjLeft.Get())) isFireThunder1 = true;
    co_await Wait(waitFire);
    StopThunder();
}

Routine MiniShipController::FireMiniShip5_Right() {
    Vec3 origin = mTrans->position() + Vec3(1, 0, 0);
    if (StrikeWithBolt(origin, hit2, targetEnemy2, lrThunderRight.Get(), thunderObjRight.Get())) isFireThunder2 = true;
    co_await Wait(waitFire);
    // StopThunder ends both bolts. The two routines start together and wait equally long, so they
    // also end together.
    StopThunder();
}

// The wingman and its target both move, so the ends of a bolt are set again each frame. A target
// that is gone or switched off stops both bolts at once.
void MiniShipController::FollowBolts() {
    auto alive = [](const Ref<SceneObject>& t) { return t.Get() && t.Get()->activeInHierarchy(); };
    Vec3 p = mTrans->position();
    if (isFireThunder1) {
        if (!alive(targetEnemy)) StopThunder();
        else if (ThunderEffect* bolt = thunderBulletLeft.Get())
            bolt->Setup(p - (levelPower >= 6 ? posThunder : Vec3()), targetEnemy.Get()->transform()->position());
    }
    if (isFireThunder2) {
        if (!alive(targetEnemy2)) StopThunder();
        else if (ThunderEffect* bolt = thunderBulletRight.Get())
            bolt->Setup(p + posThunder, targetEnemy2.Get()->transform()->position());
    }
}

// The flags make repeated calls harmless, which matters because both bolt routines, FollowBolts
// and the end of the game all call this. Setting the point count to 0 undoes the 2 from
// StrikeWithBolt.
void MiniShipController::StopThunder() {
    auto stop = [](bool& flag, LineRenderer* line, SceneObject* bolt) {
        if (!flag) return;
        if (line) line->SetPositionCount(0);
        if (bolt) bolt->SetActive(false);
        flag = false;
    };
    stop(isFireThunder1, lrThunderLeft.Get(), thunderObjLeft.Get());
    stop(isFireThunder2, lrThunderRight.Get(), thunderObjRight.Get());
}

Routine MiniShipController::FireMiniShip6() {
    // The first two stages fire three shots, the first at once. Later stages fire five and wait
    // before the first one. Each shot searches for its target anew.
    if (stateMini <= State_Miniship::STATE2) {
        for (int i = 0; i < 3; ++i) {
            if (i > 0) co_await Wait(waitFire);
            FireMiniShip6(mTrans->position(), 0, getDirCenter());
        }
        co_return;
    }
    co_await Wait(waitFire);
    Vec3 from;
    for (int i = 0; i < 5; ++i) {
        // The fifth shot leaves from where the fourth did.
        if (i < 4) from = mTrans->position();
        FireMiniShip6(from, 0, getDirCenter());
        if (i < 4) co_await Wait(waitFire);
    }
}

// The loop has no end of its own and waits before its first shot. At level 10 the wait is one
// second.
Routine MiniShipController::FireFrostMini6() {
    for (;;) {
        co_await Wait(waitFrost);
        Vec3 p = mTrans->position();
        // From STATE4, that is level 7, two frost shots leave side by side, 0.4 apart.
        if (stateMini < State_Miniship::STATE4) {
            FireFrost(p);
        } else {
            FireFrost(p - Vec3(0.2f, 0, 0));
            FireFrost(p + Vec3(0.2f, 0, 0));
        }
    }
}

Routine MiniShipController::FireMiniShip7() {
    PlaySound(GAMESTATE::SOUND_MINI_7);
    int shots = stateMini == State_Miniship::STATE1   ? 2
                : stateMini == State_Miniship::STATE2 ? 3
                : stateMini == State_Miniship::STATE3 ? 4
                                                      : 5;
    for (int i = 0; i < shots; ++i) {
        // Waiting comes before each shot, so even the first is 0.1 seconds behind the sound.
        // STATE4 and STATE5 both fire five, over half a second, each from where the wingman is by
        // then.
        co_await Wait(waitTurnFire);
        FireMini7(mTrans->position());
    }
}
