/*
 * Drives the player's ship: it reads touch, moves the ship, fires the current weapon and times
 * super mode, debuffs, boosters and the frozen gun. Update steps FlyOff and TouchMove, advances
 * the shared timers and calls Shoot, which turns typeBull, levelBull and super into one volley
 * through Fire. Pattern methods pick a row or table entry by level; the one-bullet methods then
 * add skin and upgrade factors and hand the result to BulletController. Lasers hurt what their
 * rays meet instead. GameManager::countMove gates touch handling and shooting, and Player supplies
 * the looks and shields.
 */
#include "battle/PlayerController.h"

#include "battle/BulletController.h"
#include "battle/FireBallParticle.h"
#include "battle/GameManager.h"
#include "battle/ItemInGamePlay.h"
#include "battle/LaserHit.h"
#include "battle/Player.h"
#include "battle/PowerController.h"
#include "battle/Ship10Controller.h"
#include "core/SoundManager.h"
#include "hangar/ships/CardCatalogue.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "state/GameContext.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

constexpr const char* BULL_PLAYER = "BullPlayer";
constexpr const char* BULL_PLAYER_NEW2 = "BullPlayerNew2";
constexpr const char* ROCKET = "Rocket";
constexpr const char* FIREBALL = "fireball";

// Upgrade level of ship n.
int Pu(int n) { return Prefs::GetInt("PowerUpShip" + std::to_string(n), 0); }
// The ownership value of ship n (1 for an owned ship).
int Own(int n) { return Prefs::GetInt(n == 9 ? std::string("SpaceShipNew9") : "SpaceShip" + std::to_string(n), 0); }

// Can give null, so the callers test the result before they set the bullet up.
BulletController* TakeBullet(const char* tmpl, Vec3 pos, float rot) { return BulletController::Take(tmpl, pos, rot); }

// Two ways to treat a level outside 0..MAX_LEVEL: the row patterns use ValidLevel and fire
// nothing, while the table lookups use ClampLevel and take the nearest entry.
bool ValidLevel(int level) { return level >= 0 && level <= PlayerController::MAX_LEVEL; }
int ClampLevel(int level) { return std::clamp(level, 0, PlayerController::MAX_LEVEL); }

} // namespace

// Fills the tables indexed by power level, 0 to 13. Entry 13 is the one super mode uses, and in
// most of the formula tables it jumps off the line: dmgLaze[12] is 1.815 * 13 = 23.595, while
// dmgLaze[13] is 37.8125. The rocket table has no such jump and ends at 3 + 0.3 * 13 = 6.9.
PlayerController::PlayerController() {
    for (int i = 0; i < 14; ++i) {
        bool top = i == 13;
        dmgLaze[i] = top ? 37.8125f : 1.815f * (i + 1);
        dmgLazeShip9[i] = top ? 25.0f : 1.2f * (i + 1);
        bullet9SheildDamage[i] = dmgLazeShip9[i];
        bullet9RocketDamage[i] = 3.0f + 0.3f * i;
        dmgBullet10[i] = top ? 50.0f : 2.5f * (i + 1);
        dmgLaze10[i] = top ? 50.0f : 2.4f * (i + 1);
    }
    // The zeros at levels 0 and 1 match FireLaze, which fires these side bullets only above level
    // 1.
    dmgSubShip5 = {0, 0, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f, 3.6f, 3.8f, 4.0f, 4.2f};
    // Seconds that must pass between two scatter volleys; the next table does the same for the
    // rockets. Both shrink as the level rises.
    bullet9SubDuration = {5.0f, 4.9f, 4.8f, 4.7f, 4.6f, 4.5f, 4.4f, 4.3f, 4.2f, 4.1f, 4.0f, 3.8f, 3.7f, 3.6f};
    bullet9SubArmDuration = {4.0f, 3.8f, 3.6f, 3.4f, 3.2f, 3.0f, 2.8f, 2.6f, 2.4f, 2.2f, 2.0f, 1.8f, 1.6f, 1.0f};
    bullet9MainDamage = {2.05f, 4.39f, 5.76f, 9.28f, 13.09f, 14.57f, 17.05f,
                         19.49f, 23.08f, 24.12f, 26.34f, 26.8f, 31.76f, 47.13f};
    // FireBull9Main scales these by MAIN_DAMAGE_DECREASE_RATIO before use; the table above is used
    // without it.
    bullet9MainDamageForEnemy = {1.364f, 2.893f, 4.037f, 5.995f, 8.14f, 9.9f,   11.33f,
                                 13.096f, 14.81f, 16.52f, 17.413f, 18.59f, 21.67f, 31.834f};
    // The counts are even, so FireSubBullet9 sends as many bullets to one side as to the other.
    maxSubBullet = {4, 4, 4, 6, 6, 6, 8, 8, 8, 8, 10, 10, 10, 12};
}

PlayerController* PlayerController::Instance() {
    // A cached controller whose object is about to be destroyed doesn't count; the search below
    // then looks for a live one and caches it. With none in the scene the result is null, so
    // callers must test it.
    if (PlayerController* p = mInstance.Get(); p && !p->object()->IsDestroyPending()) return p;
    for (PlayerController* p : FindComponents<PlayerController>())
        if (!p->object()->IsDestroyPending()) {
            mInstance = p;
            return p;
        }
    return nullptr;
}

void PlayerController::OnCreate() {
    for (PlayerDebuff d : {PlayerDebuff::NONE, PlayerDebuff::Disoriented, PlayerDebuff::Jammed}) debuffStatus[d] = false;
    // The newest controller takes over as the instance, even if an older one still exists.
    mInstance = this;
    if (!player.Get()) player = GetComponent<Player>();
    minDropBonusDuration = SHIP_DROP_INTERVAL;
    isTutorial = GameContext::Instance() && GameContext::Instance()->isTutorial;
    Log::Info("isTutorial {}", isTutorial);
}

void PlayerController::OnDestroy() {
    // Cleared only if it still points here; otherwise an old controller going away would wipe the
    // newer one that replaced it.
    if (mInstance.Get() == this) mInstance = nullptr;
}

Vec3 PlayerController::Pos() const { return transform()->position(); }

Ship10Controller* PlayerController::Ship10() const {
    Player* body = player.Get();
    return body ? body->ship10Controller.Get() : nullptr;
}

bool PlayerController::Ship10AllowsFire() const {
    Ship10Controller* s = Ship10();
    // A ship without this controller counts as allowed to fire. Ship10Transformed takes the
    // opposite default and answers false.
    return !s || s->isAllowAttack;
}

bool PlayerController::Ship10Transformed() const {
    Ship10Controller* s = Ship10();
    return s && s->isRelife;
}

// --- Interval and power level ----------------------------------------------------------------

float PlayerController::FireInterval(int type, int level, bool superMode) {
    // Seconds between volleys for a weapon type. Type 2 holds 0.115 up to level 4, then speeds up:
    // level 5 gives 0.12 - 0.0075 = 0.1125 and level 12 gives 0.06. Type 9 goes from 0.45 at level
    // 0 to 0.315 at level 9, and super mode fixes it at 0.225.
    switch (type) {
    case 0: return 0.108f;
    case 1: return superMode ? 0.12f : 0.115f;
    case 2: return superMode ? 0.05f : level < 5 ? 0.115f : 0.12f - 0.0075f * (level - 4);
    case 3: return superMode ? 0.12f : 0.08f;
    case 4: return superMode ? 0.12f : 0.115f;
    case 5: return superMode ? 0.07f : 0.15f - 0.005f * level;
    case 6: return 0.08f;
    case 7: return 0.08f;
    case 8: return 0.07f;
    case 9: return superMode ? 0.225f : 0.45f - 0.015f * level;
    default: return 0.12f;
    }
}

// Highest level the type may use outside super mode: 9 plus the stored limit, whose key counts
// ships from 1. Type 0 reads LimitPower1, and a stored 2 gives a cap of 11.
int PlayerController::PowerCap(int type) { return Prefs::GetInt("LimitPower" + std::to_string(type + 1), 0) + 9; }

void PlayerController::Shoot() {
    // Only the shot is held back here. Update keeps adding to sec, so the gun fires on the first
    // frame after the thaw if the interval has passed.
    if (isFrozen) return;
    shootDelay = FireInterval(typeBull, levelBull, super);
    if (sec >= shootDelay) {
        Fire(super);
        // The time beyond the interval is dropped, so a slow frame fires one volley and never
        // catches up with several.
        sec = 0;
    }
}

void PlayerController::Fire(bool superMode) {
    if (SoundManager* sound = SoundManager::Instance(); sound && sound->GetSoundPref() == 1) {
        AudioSource* source = GetComponent<AudioSource>();
        bool play = true;
        // These two types fire faster than their sound should repeat, so they have a timer of
        // their own. Type 8 fires every 0.07 s but starts its clip at most once in 0.651 s; Update
        // counts the timer down.
        if (typeBull == 8 || typeBull == 2) {
            play = timeplaySound <= 0;
            if (play) timeplaySound = typeBull == 8 ? 0.651f : 0.12f;
        }
        if (play && source && typeBull >= 0 && typeBull < static_cast<int>(clip.size()) && clip[typeBull]) {
            source->clip = clip[typeBull];
            source->Play();
        }
    }
    // Super mode fires the top row whatever the ship's level. levelBull itself is left alone, so
    // the old level is back as soon as super ends, and the parts that read levelBull directly keep
    // the normal level meanwhile.
    int level = superMode ? 13 : levelBull;
    switch (typeBull) {
    case 0: FireRed(level); break;
    case 1: FireGreen(level); break;
    case 2: FireYellow(level); break;
    case 3: FireBull4(level); break;
    case 4: FireLaze(dmgLaze, superMode); break;
    case 5: FireBull6(level); break;
    case 6: FireBull7(level); break;
    case 7: FireBull8(level); break;
    case 8: FireBull9(level); break;
    case 9:
        // The gate covers the bullets and both beams together; a ship 10 that may not attack fires
        // neither.
        if (Ship10AllowsFire()) {
            FireBull10(level);
            FireLazeBull10(dmgLaze10, superMode);
        }
        break;
    default: break;
    }
}

void PlayerController::UpdateLevelBull(int type) {
    // Must run before typeBull changes: it resets the drop count of the ship being left, not of
    // the new one. The bounds test covers a typeBull that has no entry.
    if (typeBull >= 0 && typeBull < static_cast<int>(GAMESTATE::turnDropSpaceShip.size()))
        GAMESTATE::turnDropSpaceShip[typeBull] = 0;
    typeBull = type;
    int cap = PowerCap(type);
    // levelBulletSave is the level earned, levelBull the level this ship may use of it. With 11
    // earned, a ship capped at 9 fires at 9, and changing to one capped at 12 gives the 11 back.
    levelBull = levelBulletSave < cap ? levelBulletSave : cap;
}

void PlayerController::LevelBullUp(int up) {
    int cap = PowerCap(typeBull);
    if (levelBulletSave < cap) {
        levelBull += up;
        levelBulletSave += up;
    } else {
        // At the cap the earned level no longer grows; only the level in use is set to the cap.
        levelBull = cap;
    }
}

// Sets both levels, so a later ship change can't bring the higher one back.
void PlayerController::DownBull(int levelb) { levelBull = levelBulletSave = levelb; }

// --- Patterns ----------------------------------------------------------------------------------

void PlayerController::FireRed(int level) {
    // Each row of ShipPatterns holds the bullets of one level as offsets from the muzzle, with
    // angle and damage. Bullets marked superWing are multiplied by dmgSuperWing, which Start sets
    // to 1.2 or 1. Skin and upgrade are added later, in the overload that fires one bullet.
    if (!ValidLevel(level)) return;
    const BulletRow& row = ShipPatterns::Ship1()[level];
    Vec3 muzzle = Pos() + Vec3(0, 1, 0);
    for (const PatternBullet& b : row.bullets)
        FireRed(muzzle + Vec3(b.dx, b.dy, 0), b.angle, b.superWing ? b.damage * dmgSuperWing : b.damage, row.speed);
}

void PlayerController::FireGreen(int level) {
    if (!ValidLevel(level)) return;
    const BulletRow& row = ShipPatterns::Ship2()[level];
    Vec3 p = Pos();
    for (const PatternBullet& b : row.bullets)
        FireGreen(p + Vec3(b.dx, b.dy, 0), b.angle, 0, b.superWing ? b.damage * dmgSuperWing : b.damage, row.speed);
}

void PlayerController::FireYellow(int level) {
    if (!ValidLevel(level)) return;
    const BulletRow& row = ShipPatterns::Ship3()[level];
    Vec3 p = Pos();
    for (const PatternBullet& b : row.bullets)
        FireYellow(p + Vec3(b.dx, b.dy, 0), b.superWing ? b.damage * dmgSuperWing : b.damage, row.speed);
}

void PlayerController::FireBull4(int level) {
    if (!ValidLevel(level)) return;
    const Ship4Row& row = ShipPatterns::Ship4()[level];
    Vec3 p = Pos();
    FireBull4(p + Vec3(0, 0.7f, 0), 0, row.type, row.superWing ? row.damage * dmgSuperWing : row.damage, 23);
    // Each entry gives one mirrored pair: side[0] is the distance from the centre and side[1] the
    // angle, negated on the right. Each bullet looks for its own target on its side.
    for (const auto& side : row.sides) {
        FireAim(p + Vec3(side[0], 0.7f, 0), -side[1], getDirRight());
        FireAim(p + Vec3(-side[0], 0.7f, 0), side[1], getDirLeft());
    }
}

void PlayerController::FireBull6(int level) {
    if (!ValidLevel(level)) return;
    const Ship6Row& row = ShipPatterns::Ship6()[level];
    bool skin1 = ItemManager::indexSkinSpaceship6 == 1;
    float w = row.superWing ? dmgSuperWing : 1;
    Vec3 p = Pos();
    int sideImage = ShipPatterns::Ship6SideImage(level, skin1);
    // The two side bullets share one damage, speed and image; the centre bullet has its own. Its
    // last argument follows the level, 1 at level 0 up to 13 at level 12, and jumps to 16 at level
    // 13.
    FireBull6(p + Vec3(0.52f, 0.7f, 0), row.sideDamage * w, row.sideSpeed, sideImage, 7, 0);
    FireBull6(p + Vec3(-0.52f, 0.7f, 0), row.sideDamage * w, row.sideSpeed, sideImage, 7, 0);
    FireBull6(p + Vec3(0, 0.7f, 0), row.centreDamage * w, row.centreSpeed, ShipPatterns::Ship6CentreImage(level, skin1),
              6, level == 13 ? 16 : level + 1);
}

void PlayerController::FireBull7(int level) {
    if (!ValidLevel(level)) return;
    const Ship7Row& row = ShipPatterns::Ship7()[level];
    float w = row.superWing ? dmgSuperWing : 1;
    Vec3 p = Pos();
    // The main bullets start as routines with a random wait of up to 0.1 s, so a volley comes out
    // as a loose stream instead of one stacked bullet.
    for (int i = 0; i < row.count; ++i)
        StartRoutine(Shooting7(p + Vec3(0, 1.3f, 0), row.mainDamage * w, 30, Random::Range(0.0f, 0.1f), 7));
    // Skin 2 swaps the two homing side shots for a straight pair. Both kinds are held back by
    // secCD, so most volleys fire only the main bullets.
    if (ItemManager::indexSkinSpaceship7 != 2) {
        FireAimBull7(p + Vec3(-0.5f, 1.1f, 0), row.sideDamage * w, 90, getDirLeft(), 10);
        FireAimBull7(p + Vec3(0.5f, 1.1f, 0), row.sideDamage * w, -90, getDirRight(), 10);
    } else {
        FireSubBull7Skill(p + Vec3(-0.6f, 0.8f, 0), 1, 30);
        FireSubBull7Skill(p + Vec3(0.6f, 0.8f, 0), 1, 30);
    }
}

void PlayerController::FireBull8(int level) {
    if (!ValidLevel(level)) return;
    // Every volley of this ship asks for the shield again, before any bullet leaves.
    if (Player* body = player.Get()) body->ActiveShield();
    const BulletRow& row = ShipPatterns::Ship8()[level];
    Vec3 p = Pos();
    for (const PatternBullet& b : row.bullets)
        FireBull8(p + Vec3(b.dx, b.dy, 0), b.superWing ? b.damage * dmgSuperWing : b.damage, row.speed);
    FireSub8(level);
}

void PlayerController::FireSub8(int level) {
    // checkFire is the reload flag of the side pair: set after a shot and cleared by EndSub. The
    // wait is 0.8 s at level 0, 0.2 s at level 12 and 0.15 s at level 13.
    if (checkFire) return;
    int skin = ItemManager::indexSkinSpaceship8;
    int img = skin == 1 ? 78 : skin == 2 ? 64 : 23;
    float base = static_cast<float>(level + 1);
    float right = skin == 1 ? base * 1.2f : skin == 2 ? base * 1.4f : base;
    Vec3 p = Pos();
    FireBull6(p + Vec3(0.38f, 0.5f, 0), right, 30, img, 8, skin == 1 || skin == 2 ? 100 : 30);
    FireBull6(p + Vec3(-0.38f, 0.5f, 0), base, 30, img, 8, 30);
    checkFire = true;
    CallLater(&PlayerController::EndSub, level == 13 ? 0.15f : 0.8f - 0.05f * level);
}

void PlayerController::EndSub() { checkFire = false; }

void PlayerController::FireBull9(int level) {
    if (!ValidLevel(level)) return;
    Vec3 p = Pos();
    // Four weapons hang on one trigger. The main shot goes with each volley, the rockets and the
    // scatter wait for their own timers, and the shield bomb runs in a routine that the first
    // volley starts.
    FireBull9Main(level);
    FireSubAimBull9(p);
    FireSubBullet9(p, level);
    FireSheildBomb();
}

void PlayerController::FireBull9Main(int level) {
    level = ClampLevel(level);
    // The wing factor depends on super mode, not on level 13, so a ship that reaches 13 without
    // super gets the table value alone.
    float d = bullet9MainDamage[level] * (super ? dmgSuperWing : 1);
    float perEnemy = bullet9MainDamageForEnemy[level] * MAIN_DAMAGE_DECREASE_RATIO;
    int box = level < 5 ? 8 : level < 10 ? 10 : 11;
    FireBull9Main(Pos() + Vec3(0, 0.7f, 0), d, perEnemy, 15, BulletController::INVISIBLE_IMAGE, box, 35);
    // The bullet is taken with INVISIBLE_IMAGE; what the player sees is the beam that Player sets
    // here, with the super look at level 13.
    if (Player* body = player.Get()) body->SetLevelLaze9(level == 13);
}

void PlayerController::FireSubAimBull9(Vec3 posFire) {
    // Reads levelBull, not the level of the volley, so super mode leaves the rockets at the ship's
    // own level. At level 9 a volley of four does 5.7 each before upgrades and needs more than 2.2
    // s since the last.
    int L = ClampLevel(levelBull);
    if (secSubAimBulet9 <= bullet9SubArmDuration[L]) return;
    float d = bullet9RocketDamage[L];
    FireAimBull9(posFire + Vec3(-1, 0.7f, 0), d, 30, getDirLeft());
    FireAimBull9(posFire + Vec3(1, 0.7f, 0), d, -30, getDirRight());
    FireAimBull9(posFire + Vec3(-1, -0.3f, 0), d, 120, getDirLeft());
    FireAimBull9(posFire + Vec3(1, -0.3f, 0), d, -120, getDirRight());
    secSubAimBulet9 = 0;
}

void PlayerController::FireSubBullet9(Vec3 posFire, int level) {
    level = ClampLevel(level);
    // Level 0 sends 4 bullets once more than 5 s have passed, level 13 sends 12 after 3.6 s. The
    // test is made only when a volley is fired, so the real gap ends on the next volley.
    if (secSubBulet9 <= bullet9SubDuration[level]) return;
    for (int i = 0; i < maxSubBullet[level]; ++i) {
        // Even bullets get a random angle on the negative side and odd ones on the positive side,
        // so the fan stays balanced although each angle is random.
        int angle = i % 2 == 0 ? Random::Range(-45, 0) : Random::Range(0, 45);
        int sp = Random::Range(15, 20);
        FireBull9Rotate(posFire + Vec3(0, 0.7f, 0), static_cast<float>(angle), 1, static_cast<float>(sp));
    }
    secSubBulet9 = 0;
}

void PlayerController::FireSheildBomb() {
    // Called with every volley, but the flag lets only the first one through. If the flag was
    // cleared while the old routine was still waiting, that routine is stopped first, so two bomb
    // loops never run side by side.
    if (isFireSheildStart) return;
    isFireSheildStart = true;
    if (bull9FireShieldCoroutine_.IsRunning()) StopRoutine(bull9FireShieldCoroutine_);
    bull9FireShieldCoroutine_ = StartRoutine(Bull9FireShield());
}

Routine PlayerController::Bull9FireShield() {
    // One round fires the bomb, drops the protection and waits 13 to 22 s. Both conditions are
    // read again only between waits; when one fails, the code after the loop takes down the shield
    // and cancels the warning still to come.
    while (isFireSheildStart && typeBull == 8) {
        if (BulletController* b = TakeBullet(BULL_PLAYER, Pos() + Vec3(0, 1, 0), 0)) {
            if (SceneObject* fx = Pool::Get().Spawn(FIREBALL, b->transform()->position(), 0, b->transform())) {
                // A fireball from the pool may already carry the component from an earlier use;
                // adding it again would give it two.
                if (!fx->GetComponent<FireBallParticle>()) fx->AddComponent<FireBallParticle>();
            }
            bool worldBoss = GameManager::Instance() && GameManager::Instance()->isBossWorld;
            b->setBull(39, 9, 0.5f + 0.04f * Own(9), 4, nullptr, BulletController::NIGHT_MARE, levelBull,
                       worldBoss ? 0.000001f : 3.0f, 10);
        }
        if (Player* body = player.Get()) body->safeLifeShieldBomb = false;
        if (CircleCollider2D* c = sheildCollider.Get()) c->SetEnabled(false);
        int s = Random::Range(13, 22);
        // A warning left from an earlier round must go before a new one is set. The new one comes
        // delayBeforeFireShield seconds ahead of the next bomb: with s = 15 and a delay of 2, the
        // shield rises at 13 s and the bomb leaves at 15 s.
        CancelCalls(&PlayerController::PreparceShieldEffect);
        CallLater(&PlayerController::PreparceShieldEffect, s - delayBeforeFireShield);
        co_await Wait(static_cast<float>(s));
    }
    if (CircleCollider2D* c = sheildCollider.Get()) c->SetEnabled(false);
    if (Player* body = player.Get()) body->safeLifeShieldBomb = false;
    CancelCalls(&PlayerController::PreparceShieldEffect);
}

void PlayerController::PreparceShieldEffect() {
    if (SceneObject* fx = preparceShieldEffect.Get()) {
        fx->SetActive(false);
        fx->SetActive(true); // plays from its start
    }
    // Protection starts together with the warning effect and lasts until Bull9FireShield fires the
    // next bomb and switches both off.
    if (Player* body = player.Get()) body->safeLifeShieldBomb = true;
    if (CircleCollider2D* c = sheildCollider.Get()) c->SetEnabled(true);
}

// Cancels only a warning that hasn't come yet; a shield already up stays up.
void PlayerController::CancelPrepareSheild() { CancelCalls(&PlayerController::PreparceShieldEffect); }

void PlayerController::FireBull10(int level) {
    level = ClampLevel(level);
    // At level 9 this is 25 * 2 = 50 outside super mode, and the overload that fires the bullet
    // adds a tenth, making 55.
    float d = dmgBullet10[level] * 2 * (super ? dmgSuperWing : 1);
    FireBull10(Pos() + Vec3(0, 1, 0), 0, ShipPatterns::Ship10Group(level), d, 40);
}

// --- Lasers ----------------------------------------------------------------------------------------

float PlayerController::LaserDamage(float d) const {
    // Ship 5's laser, like ship 10's, takes the upgrade level stored under ship 10's number.
    d *= 1 + 0.09f * static_cast<float>(Pu(10));
    // The steps multiply in this order: upgrade, cards, super. An upgrade level of 5 makes the
    // first factor 1.45.
    BulletController::CalculateCardDamage(d);
    if (super) d *= dmgSuperWing;
    return d;
}

void PlayerController::FireLaze(const std::array<float, 14>& dmg, bool sp) {
    const int L = ClampLevel(levelBull);
    const float Lf = static_cast<float>(L);
    Vec3 p = Pos();
    Vec2 up = transform()->up().xy();
    // The outer rays move apart as the level rises, from 0.15 either side at level 0 to 0.42 at
    // level 9, so a stronger beam also catches targets beside the ship's line.
    float side = 0.15f + 0.03f * Lf;
    // Three rays yield one target, so this laser hurts once per volley however many rays meet it.
    // Ship 10's beams work differently and count each ray.
    Collider* target =
        LaserHit::FirstHit({{p.x, p.y + 0.5f}, {p.x - side, p.y + 1}, {p.x + side, p.y + 1}}, up, 12.8f, maskCheck);
    if (Player* body = player.Get()) body->SetLevelLaze(false);
    // At level 9 the table gives 18.15, and skin 1 raises it to 30.855 before LaserDamage adds its
    // factors.
    float d = sp ? dmg[MAX_LEVEL] : dmg[L];
    if (ItemManager::indexSkinSpaceship5 == 1) d *= 1.7f;
    if (L > 1) {
        Transform* left = posFireLeft.Get();
        Transform* right = posFireRight.Get();
        // Without a muzzle set on that side, a point near the ship's centre stands in, so the side
        // bullets still fire.
        FireTwoSubBullet5(left ? left->position() : p + Vec3(-0.45f, 0.3f, 0),
                          right ? right->position() : p + Vec3(0.45f, 0.3f, 0), L);
    }
    LaserHit::Hurt(target, LaserDamage(d));
}

void PlayerController::FireTwoSubBullet5(Vec3 posFireMiniL, Vec3 posFireMiniR, int level) {
    // The wait shortens with the level: 1.8 s at level 2, 1.1 s at level 9. It takes levelBull, so
    // super mode doesn't change it.
    if (secSubBulet5 <= 2 - 0.1f * static_cast<float>(levelBull)) return;
    // Three bullets leave one point at one angle; only their speeds differ, which pulls them apart
    // into a line. The right side mirrors the angle.
    for (float sp : {32.0f, 26.0f, 20.0f}) FireSubBull5Skill(posFireMiniL, 0, sp, 10, level);
    for (float sp : {32.0f, 26.0f, 20.0f}) FireSubBull5Skill(posFireMiniR, 0, sp, -10, level);
    secSubBulet5 = 0;
}

void PlayerController::FireSubBull5Skill(Vec3 posFire, float, float speed, float rot, int level) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, rot);
    if (!b) return;
    // The skin factors are 0.56 for skin 1 and 1.19 for skin 2. At level 9 the base of 3.4 becomes
    // 1.904 or 4.046; skin 1 is weaker here but gains 1.7 times on the main beam.
    float a = dmgSubShip5[ClampLevel(level)];
    switch (ItemManager::indexSkinSpaceship5) {
    case 1: b->setBull(73, 0, a * 1.4f * 0.4f, speed, nullptr, 0); break;
    case 2: b->setBull(74, 0, a * 1.7f * 0.7f, speed, nullptr, 0); break;
    default: b->setBull(72, 0, a, speed, nullptr, 0); break;
    }
}

void PlayerController::FireLazeBull10(const std::array<float, 14>& dmg, bool sp) {
    Ship10Controller* ship10 = Ship10();
    if (!ship10) return;
    const int L = ClampLevel(levelBull);
    const float side = 0.1f + 0.02f * static_cast<float>(L);
    // Hits are gathered first and hurt after the loops, so a target destroyed by one ray can't
    // change what the other rays meet.
    std::vector<RaycastHit2D> hits;
    for (auto [from, to] : {std::pair{ship10->posStartLeft.Get(), ship10->posEndLeft.Get()},
                            std::pair{ship10->posStartRight.Get(), ship10->posEndRight.Get()}}) {
        // A beam lacking either end point is left out; the other one still fires.
        if (!from || !to) continue;
        Vec2 start = from->position().xy();
        Vec2 dir = (to->position().xy() - start).Normalized();
        // Three rays per beam: one from its start and two a unit higher, set apart by side. They
        // all run along the line from the start point to the end point.
        for (Vec2 origin : {start, Vec2{start.x - side, start.y + 1}, Vec2{start.x + side, start.y + 1}})
            hits.push_back(Physics2D::Raycast(origin, dir, 10, maskCheck));
    }
    if (Player* body = player.Get()) body->SetLevelLaze10(false);
    // Outside super mode a ray carries 0.6 of the table value: 24 * 0.6 = 14.4 at level 9. Super
    // mode takes the full 50 of the top entry.
    float d = LaserDamage(sp ? dmg[MAX_LEVEL] : dmg[L] * 0.6f);
    // A target under several rays is hurt once per ray.
    for (const RaycastHit2D& hit : hits) CheckHitRaycast(hit, d);
}

void PlayerController::CheckHitRaycast(const RaycastHit2D& hit, float dmg) {
    // A ray that met nothing is dropped here, so callers may pass on every result.
    if (hit) LaserHit::Hurt(hit.collider, dmg);
}

// --- One bullet each ---------------------------------------------------------------------------

void PlayerController::FireRed(Vec3 posFire, float rot, float dmg, float speed) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, rot);
    if (!b) return;
    int s = ItemManager::indexSkinSpaceship1;
    int img = s >= 1 && s <= 3 ? 23 + s : 0;
    float d = dmg * (1 + 0.09f * Pu(1));
    // The skin bonus is a share of the base damage, added beside the upgrade and not multiplied
    // with it. With a base of 10, upgrade 5 and skin 2, the sum is 14.5 + 5 = 19.5.
    if (s == 1) d += 0.25f * dmg;
    else if (s == 2) d += 0.5f * dmg;
    else if (s == 3) d += dmg;
    b->setBull(img, 8, d, speed, nullptr, 0);
}

void PlayerController::FireGreen(Vec3 posFire, float rot, int, float dmg, float speed) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, rot);
    if (!b) return;
    int s = ItemManager::indexSkinSpaceship2;
    // Skin images don't run in sequence: skins 0, 1 and 2 have fixed numbers, and only higher
    // skins follow s + 28.
    int img = s == 0 ? 1 : s == 1 ? 29 : s == 2 ? 76 : s + 28;
    float d = dmg * (1 + 0.09f * Pu(2));
    if (s == 1) d += 0.5f * dmg;
    else if (s == 2) d += dmg;
    b->setBull(img, 1, d, speed, nullptr, 0);
}

void PlayerController::FireYellow(Vec3 posFire, float dmg, float speed) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, 0);
    if (!b) return;
    bool skin1 = ItemManager::indexSkinSpaceship3 == 1;
    float d = dmg * (1 + 0.09f * Pu(3));
    // Here the skin multiplies the upgraded damage, unlike FireRed: base 10 with upgrade 5 and
    // skin 1 gives 14.5 * 1.5 = 21.75.
    b->setBull(skin1 ? 42 : 5, 0, skin1 ? 1.5f * d : d, speed, nullptr, 0);
}

void PlayerController::FireBull4(Vec3 posFire, float rot, int type, float dmg, float) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, rot);
    if (!b) return;
    int s = ItemManager::indexSkinSpaceship4;
    int img = s == 1 ? type + 28 : s == 2 ? type + 39 : type;
    float d = dmg * (1 + 0.08f * Own(4));
    if (s == 1) d += 0.5f * dmg;
    else if (s == 2) d += dmg;
    // The row's type also picks the box. The division is whole, so types 5 and 6 give box 0 and
    // types 7 and 8 give box 1. It uses the plain type, not the image number, so a skin doesn't
    // change the box.
    b->setBull(img, (type - 5) / 2, d, 23, nullptr, 0);
}

void PlayerController::FireAim(Vec3 posFire, float rot, Transform* dir) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, rot);
    if (!b) return;
    int s = ItemManager::indexSkinSpaceship4;
    // Whole division: values 0 to 9 leave the base at 1, and 10 is the first that makes it 2.
    float base = static_cast<float>(1 + Own(4) / 10);
    float d = s == 1 ? 1.5f * base : s == 2 ? 2 * base : base;
    if (super) d *= dmgSuperWing;
    b->setBull(s == 1 ? 38 : s == 2 ? 49 : 10, 3, d, 15, dir, 0);
    if (!dir) b->AimAt(nullptr, 15);
}

void PlayerController::FireBull6(Vec3 posFire, float dmg, float speed, int img, int box, int type) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, 0);
    if (!b) return;
    float d = dmg * (1 + 0.085f * Own(6));
    if (ItemManager::indexSkinSpaceship6 == 1) d *= 1.3f;
    b->setBull(img, box, d, speed, nullptr, type);
}

void PlayerController::FireBull8(Vec3 posFire, float dmg, float speed) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, 0);
    if (!b) return;
    int s = ItemManager::indexSkinSpaceship8;
    float d = dmg * (1 + 0.08f * Own(8));
    if (s == 1) d *= 1.2f;
    else if (s == 2) d *= 1.4f;
    b->setBull(s == 1 ? 77 : s == 2 ? 63 : 22, 8, d, speed, nullptr, s == 1 || s == 2 ? 100 : 30);
}

void PlayerController::FireBull7(Vec3 posFire, float dmg, float speed, float timedelay, int type) {
    StartRoutine(Shooting7(posFire, dmg, speed, timedelay, type));
}

Routine PlayerController::Shooting7(Vec3 posFire, float dmg, float speed, float timedelay, int type) {
    co_await Wait(timedelay);
    // The level is read after the wait, but posFire was fixed when the volley began, so a moving
    // ship leaves the bullet slightly behind. The spread grows by a degree every three levels: 4
    // either way at level 0, 7 at level 9.
    int L = levelBull;
    int angle = Random::Range(-(L / 3) - 4, L / 3 + 4);
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, static_cast<float>(angle));
    if (!b) co_return;
    int s = ItemManager::indexSkinSpaceship7;
    float d = dmg * (1 + 0.08f * Own(type));
    if (s == 1) d *= 1.25f;
    else if (s == 2) d *= 1.5f;
    if (type == 7) b->setBullet(d, speed, nullptr, 20, 15);
    else b->setBull(s == 2 ? 43 : 22, 8, d, speed, nullptr, 30);
}

Routine PlayerController::Shooting8(Vec3 posFire, float dmg, float speed) {
    co_await Wait(waitShot8);
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, 0);
    if (!b) co_return;
    b->setBull(22, 8, dmg * (1 + 0.08f * Own(8)), speed, nullptr, 30);
}

void PlayerController::FireAimBull7(Vec3 posFire, float damage, float rot, Transform* dir, float) {
    // Side shots leave only while secCD is at or below zero, a short window that Update opens. No
    // bullet is taken before this test, so a closed window costs nothing.
    if (secCD > 0) return;
    BulletController* b = TakeBullet(BULL_PLAYER_NEW2, posFire, rot);
    if (!b) return;
    float d = damage * (1 + 0.08f * Own(7));
    if (ItemManager::indexSkinSpaceship7 == 2) d *= 1.5f;
    b->setBullet(d, 10, dir, 21, 15);
    if (!dir) b->AimAt(nullptr, 15);
}

void PlayerController::FireSubBull7Skill(Vec3 posFire, float damage, float speed) {
    if (secCD > 0) return;
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, 0);
    if (!b) return;
    float d = damage * (1 + 0.08f * Own(7));
    if (ItemManager::indexSkinSpaceship7 == 1) d *= 0.75f;
    b->setBull(44, 0, d, speed, nullptr, 0);
}

void PlayerController::FireTwoSubBullet7(Vec3 posFireMiniL, Vec3 posFireMiniR, int) {
    FireSubBull7Skill(posFireMiniL, 1, 30);
    FireSubBull7Skill(posFireMiniR, 1, 30);
}

void PlayerController::FireBull9Main(Vec3 posFire, float dmg, float dmgPerEnemy, float speed, int img, int box,
                                     int type) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, 0);
    if (!b) return;
    float k = 1 + 0.08f * Own(9);
    // The ownership factor goes on both damage figures, so their ratio stays as the tables set it.
    b->setBull(img, box, dmg * k, speed, nullptr, type, levelBull, 0, 0, dmgPerEnemy * k);
    // Hung on the ship, so the shot follows it sideways and stays under the beam drawn there.
    b->transform()->SetParent(transform(), true);
}

void PlayerController::FireAimBull9(Vec3 posFire, float damage, float rot, Transform* dir) {
    BulletController* b = TakeBullet(ROCKET, posFire, rot);
    if (!b) return;
    b->setBulletRocket(damage * (1 + 0.08f * Own(9)), 10, dir, 30, 5);
    if (!dir) b->AimAt(nullptr, 5);
}

void PlayerController::FireBull9Rotate(Vec3 posFire, float rot, float dmg, float speed) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, rot);
    if (!b) return;
    b->setBull(40, 0, dmg * (1 + 0.09f * Pu(1)), speed, nullptr, 0);
}

void PlayerController::FireBull10(Vec3 posFire, float rot, int type, float dmg, float speed) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, rot);
    if (!b) return;
    // Ship 10 has two runs of images, starting at 50 and, once transformed, at 57; type is the
    // offset into either.
    b->setBull(type + (Ship10Transformed() ? 57 : 50), 13, 1.1f * dmg, speed, nullptr, 50);
}

void PlayerController::FireSubBull10(Vec3 posFire, float rot, Transform* dir) {
    BulletController* b = TakeBullet(BULL_PLAYER, posFire, rot);
    if (!b) return;
    b->setBull(Ship10Transformed() ? 62 : 55, 1, static_cast<float>(1 + Own(10) / 10), 15, dir, 0);
    if (!dir) b->AimAt(nullptr, 15);
}

// --- Targets -----------------------------------------------------------------------------------

Transform* PlayerController::CastFrom(float side) {
    // Sweeps a circle along the ship's up direction from a point one unit to the side. Its radius
    // of 7.2 is the width of the logical view and its reach of 12.8 the height, so a target
    // needn't be straight ahead. Gives null when nothing on maskCheck is met.
    Transform* t = transform();
    Vec3 up = t->up();
    RaycastHit2D hit = Physics2D::CircleCast((t->position() + Vec3(side, 0, 0)).xy(), 7.2f, up.xy(), 12.8f, maskCheck);
    return hit ? hit.transform() : nullptr;
}

Transform* PlayerController::getDirLeft() { return CastFrom(-1); }
Transform* PlayerController::getDirRight() { return CastFrom(1); }

// --- Frame loop --------------------------------------------------------------------------------

void PlayerController::Start() {
    if (ItemManager::ReadCode("SuperWingUsing") == 3) timeEndSuper = 10;
    shootDelay = 0.12f;
    GameManager* gm = GameManager::Instance();
    // These modes start with power already raised. levelBulletSave is 12 in both, so a later ship
    // change falls back to 12 or the new ship's cap, whichever is lower.
    if (gm && gm->bossCampaign) {
        levelBull = Prefs::GetInt("LimitPower1", 0) + 9;
        levelBulletSave = 12;
    } else if (ItemManager::isPvpFullSkill) {
        levelBull = 13;
        levelBulletSave = 12;
    }
    if (IsCanShowInGameItem()) {
        ItemManager::isInvi = false;
        // With a booster armed, the run opens in slow motion with the buttons shown. ShowItem2
        // sets secSlow, and Update returns to full speed when it runs out.
        if (ItemManager::activeBoom || ItemManager::activeInvi) {
            Time::SetTimeScale(0.1f);
            ShowItem2();
        }
    }
    if (!isTutorial)
        if (GameManager* gm = GameManager::Instance()) gm->HideHand();
    dmgSuperWing = ItemManager::ReadCode("SuperWingUsing") == 2 ? 1.2f : 1.0f;
}

void PlayerController::Update() {
    float dt = Time::deltaTime();
    // Zero means no hide is due. The value is set back to exactly zero after it fires, or
    // HiddenItem would run on every later frame.
    if (timeHideItem != 0) {
        timeHideItem -= dt;
        if (timeHideItem <= 0) {
            HiddenItem();
            timeHideItem = 0;
        }
    }
    FlyOff();
    if (ItemManager::isSpecialMode) {
        typeBull = ItemManager::levelSpecial - 1;
        // Special mode sets typeBull each frame, but the body is changed only when the type
        // differs from the last one applied.
        if (typeBull != currentTypeBullet) {
            currentTypeBullet = typeBull;
            if (Player* body = player.Get()) body->ChangePlayer(typeBull);
        }
    }
    timeplaySound -= dt;
    // Must come before the tutorial test: a press seen in here sets checkTouch, which is what ends
    // the tutorial wait below.
    TouchMove();
    if (isTutorial) {
        if (!checkTouch) return;
        isTutorial = false;
        if (GameManager* gm = GameManager::Instance()) gm->HideHand();
        if (const Template* t = Resources::LoadTemplate("LevelTutorial")) Instantiate(t, Vec3{}, 0, nullptr);
    }
    GameManager::State s = GameManager::state;
    // Once the run has ended, nothing below runs: no timers, no shots, no debuff countdown.
    if (s == GameManager::State::GameOver || s == GameManager::State::Win || s == GameManager::State::Win4Pvp) return;
    // Falls by 20 a second, so the 5 set by ShowItem lasts 0.25 s of this clock. HiddenItem puts
    // it at 10000, which keeps the reset below from running again on the next frame.
    secSlow -= 20 * dt;
    secCD += dt;
    float k = typeBull == 6 && ItemManager::indexSkinSpaceship7 == 2 ? 0.075f : 0.15f;
    int L = super ? 13 : levelBull;
    // Opens the window for ship 7's side guns. At level 4 the wait is 10 * 0.15 = 1.5 s, or 0.75 s
    // with skin 2; then secCD stays at or below zero for about 0.07 s. It is set before Shoot, so
    // this frame's volley can use it.
    if (secCD > (14 - L) * k) secCD = -0.07f;
    if (secSlow <= 0) {
        Time::SetTimeScale(1);
        HiddenItem();
    }
    if (super) SuperTiming();
    sec += dt;
    secBulet9 += dt;
    secSubAimBulet9 += dt;
    secSubBulet9 += dt;
    secSubBulet7 += dt;
    secSubBulet5 += dt;
    // The gun works only in phase 2. The timers above run in the other phases too, so the weapons
    // are ready when it begins.
    if (GameManager::countMove == 2) Shoot();
    if (checkPoint) {
        if (ItemManager::isDrag) {
            // Drag control puts the ship right at the finger, whereas the other control in
            // CheckShowItem moves it by the finger's step. With isBottom the ship sits 0.8 above
            // the finger.
            Vec3 finger = FingerWorld();
            Vec3 p = transform()->position();
            // A mouse can leave the window while it drags: the ship stays in the field touch
            // control keeps it in.
            transform()->SetPosition({std::clamp(finger.x, -MAX_SHIP_X, MAX_SHIP_X),
                                      std::clamp(finger.y + (ItemManager::isBottom ? 0.8f : 0), -MAX_MOVE_Y, MAX_MOVE_Y), p.z});
            Log::Debug("PlayerMove");
        } else {
            return;
        }
    }
    // Walks a separate list of keys, since RemoveDebuff writes to the maps. Time is counted down
    // while positive; the frame after it reaches zero or less, RemoveDebuff sets it to -1, and
    // that mark stops it from being removed again.
    for (PlayerDebuff key : debuffKeys) {
        float& left = debuffDuration[key];
        if (left > 0) left -= dt;
        else if (left > -1) RemoveDebuff(key);
    }
}

void PlayerController::FlyOff() {
    if (GameManager::countMove == 0) {
        // Phase 0 lasts until the first Update. FlyOff runs before TouchMove and Shoot, so both
        // already see phase 2 in that frame.
        GameManager::countMove = 2;
        return;
    }
    // The fly-off tween is made again every frame while the phase holds; the first one to finish
    // moves the phase on.
    if (GameManager::countMove == 3) {
        Tweens::LocalMoveY(transform(), transform()->localPosition().y - 100, 0.8f).SetEase(Ease::Linear).OnComplete([] {
            if (GameManager::countMove == 3) GameManager::countMove = 4;
        });
    } else if (GameManager::countMove == 4) {
        Tweens::LocalMoveY(transform(), 1300, 1).SetEase(Ease::Linear).OnComplete([] {
            // Several of these tweens finish one after another. The test lets only the first move
            // the phase; a late one finds another phase and leaves it alone.
            if (GameManager::countMove == 4) GameManager::countMove = 5;
        });
    }
}

void PlayerController::SuperTiming() {
    float card = static_cast<float>(CardCatalogue::Level("CardTimeSuper"));
    timesuper += Time::deltaTime();
    // The card adds 2 s per level, and blinking starts 2 s before the end. With timeEndSuper 10
    // and card level 3 it starts at 16 s and super ends after 18 s. checkFade keeps the blinking
    // from being started on each frame in between.
    if (timesuper >= timeEndSuper + 2 * card && !checkFade) {
        checkFade = true;
        timeFade = 0;
        FadeSuper();
    }
    if (timesuper > timeEndSuper + 2 + 2 * card) {
        // Cleared before the laser looks are set, because Player shows the super look for as long
        // as super mode is on.
        super = false;
        if (Player* body = player.Get()) {
            body->SetLevelLaze(false);
            body->SetLevelLaze10(false);
        }
        PowerController::Refresh();
        timesuper = 0;
    }
}

namespace {
// First children of the ship's children that have more than three children: the super look.
void ShowSuperLook(Transform* ship, bool show) {
    for (Transform* child : ship->Children())
        if (child->childCount() > 3) child->Children()[0]->object()->SetActive(show);
}
} // namespace

void PlayerController::FadeSuper() {
    ++timeFade;
    ShowSuperLook(transform(), true);
    // Takes turns with FadeSuper2 every 0.3 s. The look is shown at 0, 0.6, 1.2 and 1.8 s and
    // hidden in between; the fourth call schedules nothing, so the blinking ends with the look
    // shown, inside the last 2 s.
    if (timeFade <= 3) CallLater(&PlayerController::FadeSuper2, 0.3f);
}

void PlayerController::FadeSuper2() {
    ShowSuperLook(transform(), false);
    CallLater(&PlayerController::FadeSuper, 0.3f);
}

// --- Touch ---------------------------------------------------------------------------------------

Vec3 PlayerController::FingerWorld() {
    Vec2 px = Input::mousePosition();
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint({px.x, px.y, 0});
    // No camera: the logical view of 720 x 1280 at 100 pixels per unit, centred.
    return {(px.x - 360) / 100.0f, (px.y - 640) / 100.0f, 0};
}

bool PlayerController::IsCanShowItem() {
    GameManager* gm = GameManager::Instance();
    // Boosters are kept out of versus, boss campaign and event runs. Without a GameManager they
    // are allowed.
    return !(gm && (gm->multiPlayer || gm->bossCampaign || gm->isEvent));
}

bool PlayerController::IsCanShowInGameItem() { return IsCanShowItem(); }

void PlayerController::ShowItem() {
    if (ItemManager::isInvi) Time::SetTimeScale(1);
    if (ItemInGamePlay* boosters = ItemInGamePlay::InScene()) boosters->ShowItem();
    secSlow = 5;
}

void PlayerController::ShowItem2() {
    if (ItemInGamePlay* boosters = ItemInGamePlay::InScene()) boosters->ShowItem();
    secSlow = 5;
}

void PlayerController::HiddenItem() {
    if (ItemInGamePlay* boosters = ItemInGamePlay::InScene()) boosters->HiddenItem();
    secSlow = 10000;
}

void PlayerController::TouchMove() {
    // Touch counts only in phases 1 and 2, so the ship can't be steered while it flies off.
    if (GameManager::countMove != 1 && GameManager::countMove != 2) return;
    bool armed = ItemManager::activeBoom || ItemManager::activeInvi;
    // Drag control handles just the press and the release here; Update does the moving while
    // checkPoint is set. The pause test comes later, so a release during a pause still ends the
    // drag.
    if (ItemManager::isDrag) {
        if (Input::GetMouseButtonDown(0)) {
            OnPointerDown();
            if (IsCanShowInGameItem()) {
                Time::SetTimeScale(1);
                // Pushes the slow-motion countdown far away, since time is already back at full
                // speed; timeHideItem now decides when the buttons go.
                secSlow = 10000;
                timeHideItem = timeDurationItem;
            }
        }
        if (Input::GetMouseButtonUp(0)) {
            OnPointerUp();
        }
        return;
    }
    if (ItemManager::isPause) return;
    GameManager::State s = GameManager::state;
    if (s == GameManager::State::Playing || s == GameManager::State::WaitWin) CheckShowItem();
    (void)armed;
}

void PlayerController::CheckShowItem() {
    xPos = yPos = 0;
    if (Input::GetMouseButtonDown(0)) {
        checkTouch = true;
        Vec3 w = FingerWorld();
        xPos = w.x;
        // The press point is stored as the last position at the end of the method, so the first
        // held frame measures its step from there. Pressing at x = 1 and moving to 1.3 shifts the
        // ship by 0.3, and it never jumps to the finger.
        yPos = lastYPos = w.y;
        if (IsCanShowInGameItem()) {
            Time::SetTimeScale(1);
            secSlow = 10000;
            timeHideItem = timeDurationItem;
        }
    } else if (Input::GetMouseButton(0)) {
        Vec3 w = FingerWorld();
        xPos = w.x;
        yPos = w.y;
        // A hold whose press wasn't seen here moves nothing; its last position could be stale and
        // would throw the ship across the field.
        if (checkTouch) {
            tempVec2 = Vec2{xPos - lastX, yPos - lastY};
            if (Player* body = player.Get())
                body->ChangePlayerDirection(tempVec2.x > 0   ? PlayerDirection::right
                                            : tempVec2.x < 0 ? PlayerDirection::left
                                                             : PlayerDirection::none);
            Move(tempVec2);
        }
    } else if (Input::GetMouseButtonUp(0)) {
        checkTouch = false;
        if (Player* body = player.Get()) body->ChangePlayerDirection(PlayerDirection::none);
        // Lifting the finger slows the game and offers the boosters, but only if one is armed and
        // the ship isn't already under isInvi.
        if (IsCanShowInGameItem() && !ItemManager::isInvi && (ItemManager::activeBoom || ItemManager::activeInvi)) {
            Time::SetTimeScale(0.1f);
            ShowItem();
        }
    }
    lastX = xPos;
    lastY = yPos;
}

void PlayerController::OnPointerDown() {
    if (!ItemManager::isDrag || ItemManager::isPause || GameManager::state != GameManager::State::Playing) return;
    checkPoint = true;
    if (IsCanShowInGameItem()) {
        Time::SetTimeScale(1);
        timeHideItem = timeDurationItem;
    }
}

void PlayerController::OnPointerUp() {
    if (!ItemManager::isDrag) return;
    // Unlike OnPointerDown, this checks neither pause nor game state, so a drag can't stay stuck
    // on after the finger is lifted.
    checkPoint = checkTouch = false;
    if (IsCanShowInGameItem() && !ItemManager::isInvi && (ItemManager::activeBoom || ItemManager::activeInvi)) {
        Time::SetTimeScale(0.1f);
        ShowItem();
    }
}

void PlayerController::Move(Vec2 direction) {
    // Disoriented turns the finger's step around on both axes. The clamp comes after that, so the
    // reversed step can't leave the field either.
    auto it = debuffStatus.find(PlayerDebuff::Disoriented);
    if (it != debuffStatus.end() && it->second) direction = Vec2{-direction.x, -direction.y};
    Vec3 p = transform()->position() + Vec3(direction.x, direction.y, 0);
    p.x = std::clamp(p.x, -MAX_SHIP_X, MAX_SHIP_X);
    p.y = std::clamp(p.y, -MAX_MOVE_Y, MAX_MOVE_Y);
    p.z = 0;
    transform()->SetPosition(p);
}

// --- Debuffs and the frozen gun -------------------------------------------------------------------

namespace {
// The names complete the resource path in ApplyDebuff, so they must match the template names;
// ScreenEffectName does the same for the screen effects.
const char* DebuffName(PlayerDebuff t) {
    switch (t) {
    case PlayerDebuff::Disoriented: return "Disoriented";
    case PlayerDebuff::Jammed: return "Jammed";
    default: return "NONE";
    }
}
const char* ScreenEffectName(ScreenEffect t) {
    switch (t) {
    case ScreenEffect::Blind: return "Blind";
    case ScreenEffect::Frozen: return "Frozen";
    default: return "Slowed";
    }
}
// Restarts an effect object's look from its beginning.
void Replay(SceneObject* fx) {
    fx->SetActive(false);
    fx->SetActive(true);
}
} // namespace

void PlayerController::ApplyDebuff(PlayerDebuff type, float duration) {
    auto it = debuffDuration.find(type);
    // A new hit never shortens a running debuff: with 2 s left, a 3 s hit sets 3 and a 1 s hit
    // leaves 2. A finished one stands at -1, so the next hit replaces it.
    if (it == debuffDuration.end() || duration > it->second) debuffDuration[type] = duration;
    debuffStatus[type] = true;
    // The effect object is made once per debuff and reused. A failed load is stored as null, so it
    // isn't tried again on every hit.
    if (!debuffEffects.contains(type)) {
        SceneObject* fx = nullptr;
        if (const Template* t = Resources::LoadTemplate(debuffEffectPath + DebuffName(type))) {
            fx = Instantiate(t, Vec3{}, 0, transform());
            if (fx) fx->transform()->SetLocalPosition({});
        }
        debuffEffects[type] = fx;
    }
    if (SceneObject* fx = debuffEffects[type].Get()) Replay(fx);
    // Update walks this list, so it has to hold any key just added to debuffDuration.
    debuffKeys.clear();
    for (auto& [k, v] : debuffDuration) debuffKeys.push_back(k);
    if (type == PlayerDebuff::Disoriented) ShowScreenEffect(ScreenEffect::Blind);
    if (type == PlayerDebuff::Jammed) ShowScreenEffect(ScreenEffect::Frozen);
}

void PlayerController::RemoveDebuff(PlayerDebuff type) {
    debuffStatus[type] = false;
    // The -1 tells Update that this debuff is done, and lets any new duration win in ApplyDebuff.
    debuffDuration[type] = -1;
    auto it = debuffEffects.find(type);
    if (it != debuffEffects.end())
        if (SceneObject* fx = it->second.Get()) fx->SetActive(false);
}

void PlayerController::ShowScreenEffect(ScreenEffect type) {
    if (type == ScreenEffect::Slowed) return;
    if (!screenEffects.contains(type)) {
        SceneObject* fx = nullptr;
        if (const Template* t = Resources::LoadTemplate(screenEffectPath + ScreenEffectName(type))) {
            Camera* cam = Camera::main();
            // Placed under the camera so it stays fixed on the screen; with no camera it is made
            // without a parent.
            fx = Instantiate(t, Vec3{}, 0, cam ? cam->transform() : nullptr);
            if (fx) fx->transform()->SetLocalPosition({});
        }
        screenEffects[type] = fx;
    }
    // Each debuff hit flashes the screen again from the start.
    if (SceneObject* fx = screenEffects[type].Get())
        if (Animator* anim = fx->GetComponentInChildren<Animator>()) anim->Play("Effect", -1, 0);
}

void PlayerController::StartCooldownFrozen() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_BROKEN_GUN);
    // A second freeze starts the 3 s again; without the stop, the first routine would thaw the gun
    // too early.
    if (frozenCoroutine_.IsRunning()) StopRoutine(frozenCoroutine_);
    frozenCoroutine_ = StartRoutine(Thaw());
}

Routine PlayerController::Thaw() {
    co_await Wait(3);
    if (SceneObject* fx = fxBeFrozen.Get()) fx->SetActive(false);
    isFrozen = false;
}

void PlayerController::BreakFrozen() {
    // Ends the freeze ahead of time. The waiting thaw is stopped as well, or it could cut short a
    // freeze that begins later.
    if (isFrozen && frozenCoroutine_.IsRunning()) {
        StopRoutine(frozenCoroutine_);
        isFrozen = false;
        if (SceneObject* fx = fxBeFrozen.Get()) fx->SetActive(false);
    }
}

NR_COMPONENT(PlayerController) {
    // The methods registered here are exactly the ones passed to CallLater above.
    type.Field("maskCheck", &PlayerController::maskCheck)
        .Field("posFireLeft", &PlayerController::posFireLeft)
        .Field("posFireRight", &PlayerController::posFireRight)
        .Field("clip", &PlayerController::clip)
        .Field("preparceShieldEffect", &PlayerController::preparceShieldEffect)
        .Field("sheildCollider", &PlayerController::sheildCollider)
        .Field("delayBeforeFireShield", &PlayerController::delayBeforeFireShield)
        .Field("fxBeFrozen", &PlayerController::fxBeFrozen)
        .Method("EndSub", &PlayerController::EndSub)
        .Method("FadeSuper", &PlayerController::FadeSuper)
        .Method("FadeSuper2", &PlayerController::FadeSuper2)
        .Method("PreparceShieldEffect", &PlayerController::PreparceShieldEffect);
}
