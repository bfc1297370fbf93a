/*
 * Runs one enemy or boss from its setup to its removal. SetInfo stores the wave row, StartNew
 * resets the per-life state, rolls the special attacks and schedules the fire, and ApplyWaveAttack
 * then adds what the wave asks for; each step relies on the one before. Damage from contacts,
 * lasers and direct calls lowers hp through SetHealth, and a killing hit reaches DieFromScore once
 * per life, guarded by dead_. Des removes ordinary enemies, guarded by removed_, and can also be
 * reached without a kill, while bosses leave through BossDes. SpawnEnemy::count is shared with the
 * wave code, so each way out must treat it as its branch does now.
 */
#include "battle/Enemy.h"

#include "battle/BallProtectShip10.h"
#include "battle/BonusController.h"
#include "battle/BonusMiniController.h"
#include "battle/Player.h"
#include "battle/BulletController.h"
#include "battle/CameraFollow.h"
#include "battle/ContactTag.h"
#include "battle/EBull.h"
#include "battle/EnemyFly.h"
#include "battle/EnemySpecial.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/PlayerController.h"
#include "battle/QXEffectManager.h"
#include "battle/QXProgressBar.h"
#include "battle/Ship10Controller.h"
#include "battle/SpawnEnemy.h"
#include "battle/VlyShotCtrl.h"
#include "battle/VlySpaceship.h"
#include "bosses/framework/BossMove.h"
#include "core/PoolUtils.h"
#include "core/SoundManager.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "screens/ingame/Score.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "engine/Art.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

using namespace engine;

// The strings are the names under which members can be reached from outside the class. Per-life
// state such as dead_, removed_ and the rolled chances is not listed, because OnEnable and
// StartNew set it anew.
NR_COMPONENT(Enemy) {
    type.Field("healthBar", &Enemy::healthBar)
        .Field("parentDes", &Enemy::parentDes)
        .Field("hp", &Enemy::hp)
        .Field("maxHp", &Enemy::maxHp)
        .Field("dropBonus", &Enemy::dropBonus)
        .Field("percentBonus", &Enemy::percentBonus)
        .Field("pointForDie", &Enemy::pointForDie)
        .Field("boss", &Enemy::boss)
        .Field("BossWorld", &Enemy::BossWorld)
        .Field("enemy18", &Enemy::enemy18)
        .Field("timeDelayAnim", &Enemy::timeDelayAnim)
        .Field("hpBoss", &Enemy::hpBoss)
        .Field("speedBullet", &Enemy::speedBullet)
        .Field("delayStartFire", &Enemy::delayStartFire)
        .Field("isFire", &Enemy::isFire)
        .Field("isLoop", &Enemy::isLoop)
        .Field("timeLoop", &Enemy::timeLoop)
        .Field("isShield", &Enemy::isShield)
        .Field("delayTimeShield", &Enemy::delayTimeShield)
        .Field("objShield", &Enemy::objShield)
        .Field("enemyOld", &Enemy::enemyOld)
        .Field("typeEnemy", &Enemy::typeEnemy)
        .Field("randomTimeShot", &Enemy::randomTimeShot)
        .Field("delayFastAttack", &Enemy::delayFastAttack)
        .Field("posReFastAttack", &Enemy::posReFastAttack)
        .Field("red", &Enemy::red)
        .Field("white", &Enemy::white)
        .Field("posReturn", &Enemy::posReturn)
        .Field("frozenObj", &Enemy::frozenObj)
        .Field("frozenSpr", &Enemy::frozenSpr)
        .Field("sprFrozen", &Enemy::sprFrozen)
        .Field("isFrozenAttack", &Enemy::isFrozenAttack)
        .Field("fxFrozenAtt", &Enemy::fxFrozenAtt)
        .Field("vlyAimFire", &Enemy::vlyAimFire)
        .Field("flyWeapon", &Enemy::flyWeapon)
        .Field("isFlyAttack", &Enemy::isFlyAttack)
        .Field("fxFire", &Enemy::fxFire)
        .Field("fireSpecial", &Enemy::fireSpecial)
        .Field("maxRandomMiniByBoss", &Enemy::maxRandomMiniByBoss)
        .Method("Fire", &Enemy::Fire)
        .Method("FireLoop", &Enemy::FireLoop)
        .Method("ActiveFire", &Enemy::ActiveFire)
        .Method("StartAnim", &Enemy::StartAnim)
        .Method("StopAnim", &Enemy::StopAnim)
        .Method("ShowFrozen", &Enemy::ShowFrozen)
        .Method("EndTake", &Enemy::EndTake)
        .Method("CheckDie", &Enemy::CheckDie)
        .Method("InstantDestroy", &Enemy::InstantDestroy)
        .Method("UpHp", &Enemy::UpHp)
        .Method("SetHealthMult", &Enemy::SetHealthMult)
        .Method("Des", &Enemy::Des);
}

namespace {

// An empty handle is ignored, so optional effects need no check at the call.
void Hide(const Ref<SceneObject>& obj) {
    if (SceneObject* go = obj.Get(); go && go->activeSelf()) go->SetActive(false);
}

// Reads the object's own flag, not that of its parents; an empty handle counts as not shown.
bool Shown(const Ref<SceneObject>& obj) {
    SceneObject* go = obj.Get();
    return go && go->activeSelf();
}

void Report(TypeDailyQuest kind, int id) { DailyQuestManager::UpdateData(1, kind, id); }

// With no context at all the answer is no, so kills are then counted as in normal play.
bool InTutorial() {
    GameContext* ctx = GameContext::Existing();
    return ctx && ctx->isTutorial;
}

void PlaySound(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(clip);
}

// Looks the ship up again whenever the cached handle is empty, so a ship created after the enemy
// is still found. The result can still be null and callers must check it.
PlayerController* Ship(Ref<PlayerController>& cached) {
    if (!cached) cached = PlayerController::Instance();
    return cached.Get();
}

} // namespace

// Counted in 64 bits: a kind from data may be the largest int.
std::string Enemy::LookSprite(int kind) { return "enemy_" + std::to_string(int64_t{kind} + 1); }

// OnHpChanged receives the change and not the new value, and what it returns becomes hp: going
// from 10 to 7 passes -3. Code that writes hp directly skips both this hook and the bar.
void Enemy::SetHealth(float value) {
    hp = OnHpChanged(value - hp);
    QXProgressBar* bar = healthBar.Get();
    if (bar && bar->object()->activeSelf()) {
        // The bar shows a fraction, so 40 of 100 gives 0.4, and an unset maximum gives 0 instead
        // of a division by zero. Once hidden at zero health the bar is not updated here until
        // something shows it again.
        bar->SetProgress(maxHp != 0 ? hp / maxHp : 0);
        if (hp <= 0) bar->object()->SetActive(false);
    }
}

// --- Life cycle ------------------------------------------------------------------------------------

void Enemy::OnCreate() {
    mTransform = transform();
    mPlayerController = PlayerController::Instance();
    // The template's own weapon and flight flag are kept because ApplyWaveAttack overwrites both;
    // a pooled copy starts each wave from these.
    templateAimFire_ = vlyAimFire;
    templateFlyAttack_ = isFlyAttack;
    Animator* anim = GetComponent<Animator>();
    if (!anim) anim = GetComponentInChildren<Animator>(true);
    mAnimatior = anim;
    if (anim) childrenTrans = anim->transform();
    eFly = GetComponent<EnemyFly>();
    if (boss) {
        if (SceneObject* bar = hpBoss.Get()) hpTransform = bar->transform();
        // A world boss takes up the health stored in the game state, so it may begin below its
        // maximum. Start leaves maxHp alone for this kind.
        if (BossWorld) {
            SetHealth(static_cast<float>(GAMESTATE::bossWorld.currHp));
            maxHp = static_cast<float>(GAMESTATE::bossWorld.startHp);
        }
    }
    // Bosses and the two special kinds leave this handle as it is, which is why the teleport code
    // checks it before use.
    if (!boss && !enemy18 && !enemyOld) boxCollider = GetComponent<BoxCollider2D>();
    // Rolled once per created object and not once per life: the pause before each dive, which
    // keeps neighbouring enemies from diving in step.
    loopFastAttack = Random::Range(3.0f, 6.0f);
    // The saved card level becomes the share of the base speed that BulletSpeed takes off; level 3
    // gives 0.2. Other values leave the field as it is.
    switch (Prefs::GetInt("CardSnowBullet", 0)) {
    case 1: speedSlowPer = 0.1f; break;
    case 2: speedSlowPer = 0.15f; break;
    case 3: speedSlowPer = 0.2f; break;
    case 4: speedSlowPer = 0.25f; break;
    default: break;
    }
}

// Pooled copies come through here on every reuse, so the two once-per-life guards must be cleared;
// otherwise CheckDie and Des would return at once.
void Enemy::OnEnable() {
    removed_ = false;
    dead_ = false;
    outsideWaves_ = false;
    if (boss) ICheckUpdateHP = StartRoutine(CheckUpdateHP());
    Hide(frozenObj);
    // The dive swells the enemy to 1.2, and a copy removed during that wind-up would otherwise
    // come back enlarged.
    if (!enemy18 && !boss) mTransform->SetLocalScale({1, 1, 1});
}

// Undoes what must not carry over into the next use: StopAnim leaves the animator at speed 0, and
// the dive, teleport and boss bar routines may still be running.
void Enemy::OnDisable() {
    if (Animator* anim = mAnimatior.Get()) anim->speed = 1;
    checkFrozen = false;
    if (waitFastAttackCouroutine.IsRunning()) StopRoutine(waitFastAttackCouroutine);
    if (waitTeleCouroutine.IsRunning()) StopRoutine(waitTeleCouroutine);
    if (boss && ICheckUpdateHP.IsRunning()) StopRoutine(ICheckUpdateHP);
}

void Enemy::Start() {
    waitFlyAttack = 1;
    waitStartFastAttack = 0.4f;
    waitFastAttack = delayFastAttack;
    // Percent chances compared with a roll of 0 to 101 in SpawnQuest. A rate of 2 gives 2 * 0.3 +
    // 2 = 2.6 for an enemy and 2 * 7.5 + 50 = 65 for a boss.
    dropQuestEnemy = static_cast<float>(ItemManager::dropRateQuest) * 0.3f + 2;
    maxRandomMiniByBoss = 50;
    dropQuestBoss = static_cast<float>(ItemManager::dropRateQuest) * 7.5f + 50;
    bossMove = GetComponent<BossMove>();
    // A boss mover keeps its wave open until the boss is gone; its removal never lowers the count.
    if (bossMove) ++SpawnEnemy::count;
    enemySpecial = GetComponent<EnemySpecial>();
    checkTake = false;
    if (boss) {
        waitDelayShield = delayTimeShield;
        if (isShield) shieldRoutine_ = StartRoutine(WaitDelayShield());
        spaceShip = GetComponent<VlySpaceship>();
        // An ordinary boss takes the health it has on its first frame as its maximum; any hp meant
        // to count as full must be set before this.
        if (!BossWorld) maxHp = hp;
        // The number of seconds before a hit on the boss may release a wingman. It has to be
        // rolled before the routine below starts, which reads it.
        randomMini = Random::Range(1, maxRandomMiniByBoss);
        StartRoutine(AllowMiniShipByBoss());
    } else if (enemyOld) {
        spaceShip = GetComponent<VlySpaceship>();
    }
    // A delay of -1 means the animation is not started from here, and 0 stands for an upper bound
    // of 2 seconds. So 0 gives a start between 0.7 and 2 seconds, which keeps a group from moving
    // in unison.
    if (timeDelayAnim == -1) return;
    float bound = timeDelayAnim == 0 ? 2.0f : timeDelayAnim;
    CallLater(&Enemy::StartAnim, std::max(0.0f, Random::Range(0.7f, bound)));
}

// isCheckReturn is the switch between this pull and the special moves. The dive and the teleport
// lower it before they move the enemy, since two tweens would otherwise fight over the position.
void Enemy::Update() {
    if (!isCheckReturn) return;
    Transform* marker = posReturn.Get();
    if (!marker) return;
    // Held on the place where its flight ended, gliding back after each special attack.
    if (mTransform->localPosition().x != marker->position().x) Tweens::Move(mTransform, marker->position(), 0.2f);
}

// --- Set-up ------------------------------------------------------------------------------------

void Enemy::SetInfo(int hp_, int percentDrop, int point, float delayFireStart, float speedBullet_, bool isFire_,
                    bool isLoop_, float timeLoop_, bool isShield_, float timeDelayShield, bool isFrozenAttack_,
                    int typeEnemy_, float randomTimeShot_) {
    // maxHp is not set here: StartNew derives it from this hp, so SetInfo has to come first.
    SetHealth(static_cast<float>(hp_));
    percentBonus = percentDrop;
    pointForDie = point;
    delayTimeShield = timeDelayShield;
    timeLoop = timeLoop_;
    speedBullet = speedBullet_;
    delayStartFire = delayFireStart;
    typeEnemy = typeEnemy_;
    isFire = isFire_;
    isLoop = isLoop_;
    isShield = isShield_;
    isFrozenAttack = isFrozenAttack_;
    dropBonus = true;
    checkTake = false;
    // An offset for the firing interval, so 0.5 gives a value from -0.5 to 0.5 that FireLoop adds
    // to timeLoop. With 0 the present offset stays.
    if (randomTimeShot_ != 0) randomTimeShot = Random::Range(-randomTimeShot_, randomTimeShot_);
}

// The sprite sits on the first grandchild, or on the first child when that has no children. An
// enemy built without a renderer there is left as it is.
void Enemy::ApplyLook() {
    Transform* first = mTransform->childCount() > 0 ? mTransform->GetChild(0) : nullptr;
    Transform* skin = first && first->childCount() > 0 ? first->GetChild(0) : first;
    SpriteRenderer* r = skin ? skin->object()->GetComponent<SpriteRenderer>() : nullptr;
    if (!r) return;
    // Sprite names count from 1 and kinds from 0, so kind 4 looks for "enemy_5". A kind without
    // art is logged and takes the look of kind 0, so the enemy stays visible.
    std::string name = LookSprite(typeEnemy);
    if (!Art::Find(name)) {
        Log::ErrorOnce("no look for enemy kind " + std::to_string(typeEnemy));
        name = LookSprite(0);
    }
    r->sprite = name;
}

// Must run after SetInfo, whose kind, hp, fire and shield values it reads, and before
// ApplyWaveAttack, whose results the resets below would wipe out.
void Enemy::StartNew(float timeFlyEnd_, int /*color*/) {
    timeFlyEnd = timeFlyEnd_;
    // Cleared before the test further down, so this kind gets no straight-fire schedule whatever
    // its row says.
    if (typeEnemy == KIND_AIM) isFire = false;
    ApplyLook();
    float bound = timeDelayAnim == 0 ? 2.0f : timeDelayAnim;
    CallLater(&Enemy::StartAnim, std::max(0.0f, Random::Range(0.7f, bound)));
    // The first shot waits for the flight as well as the row's own delay: a flight of 2 seconds
    // and a delay of 1.5 give 3.5.
    if (isFire) fireRoutine_ = StartRoutine(StartFire(timeFlyEnd));

    // A reused copy may carry the shield of its last life. The old routine is stopped before a new
    // one starts, as two would switch the same shield out of step.
    Hide(objShield);
    protectByShield = false;
    waitDelayShield = delayTimeShield;
    if (shieldRoutine_.IsRunning()) StopRoutine(shieldRoutine_);
    if (isShield) shieldRoutine_ = StartRoutine(WaitDelayShield());

    // A maximum of 0 means this mode gives no chance for that attack, and a roll of -1 means
    // nothing was rolled. Des relies on the -1 to skip the death shot.
    maxRandomFire = maxFastAttack = maxTeleAttack = maxFlyAttack = 0;
    randomFireSpecial = randomFastAttack = randomTeleAttack = randomFrozenAttack = -1;
    isFast = isTeleAttack = isCheckReturn = false;
    LevelManager* lm = LevelManager::Existing();
    waveIndex = lm ? lm->coutWave : 0;

    GameManager* gm = GameManager::Instance();
    // The bracket tables cover brackets 1..6 and 1..5: an unset or larger bracket takes the nearest row.
    int bracket = static_cast<int>(ItemManager::activeTourCP);
    // Brackets count from 1 and rows from 0, so bracket 3 reads row 2; bracket 0 is clamped to row
    // 0.
    float pvp = percentSpecialPVP[std::clamp(bracket - 1, 0, static_cast<int>(percentSpecialPVP.size()) - 1)];
    float tour = percentSpecialTour[std::clamp(bracket - 1, 0, static_cast<int>(percentSpecialTour.size()) - 1)];
    // In the campaign the chances are percentages set by level: below 121 the level adds none, and
    // from there the death shot and the teleport grow in three bands.
    if (gm && gm->isCampaign) {
        int level = GameManager::levelScene;
        if (level >= 121 && level <= 128) {
            maxRandomFire = 7;
            maxTeleAttack = 5;
        } else if (level >= 129 && level <= 132) {
            maxRandomFire = 10;
            maxTeleAttack = 10;
        } else if (level >= 133) {
            maxRandomFire = 12;
            maxTeleAttack = 15;
        }
        // Difficulty replaces the death-shot chance of the level but leaves its teleport chance.
        // Level 130 on difficulty 1 ends with 7 for the shot and 10 for the teleport.
        if (GameManager::difficultLevelCampaign == 1) {
            maxRandomFire = 7;
        } else if (GameManager::difficultLevelCampaign == 2) {
            maxRandomFire = 14;
            // On the highest step a further roll decides whether the enemy may dive at all; a
            // result other than 0 leaves the dive chance at 0.
            typeAttack = Random::Range(0, 2);
            if (typeAttack == 0) maxFastAttack = 14;
        }
    } else if (gm && (gm->fourPvP || gm->multiPlayer)) {
        // Both chances grow in step with the wave number and have no upper limit here, unlike the
        // tournament and endless branches.
        maxRandomFire = pvp * static_cast<float>(waveIndex);
        maxFastAttack = pvp * static_cast<float>(waveIndex);
    } else if (gm && gm->isTournament) {
        maxRandomFire = std::min(tour * static_cast<float>(waveIndex), 30.0f);
    } else if (gm && gm->endless) {
        int wave = lm ? lm->coutWave : 0;
        // Rises by a fifth of a percent per wave and stops at 20: wave 50 gives 10, wave 100 and
        // later give 20.
        maxRandomFire = std::min(0.2f * static_cast<float>(wave), 20.0f);
        maxFastAttack = std::min(0.2f * static_cast<float>(wave), 20.0f);
    }

    // Special mode rolls nothing here; Des makes its own roll for the death shot in that mode.
    if (!ItemManager::isSpecialMode) {
        if (maxRandomFire != 0) {
            randomFireSpecial = Random::Range(0.0f, 101.0f);
            // The roll is kept and read again in Des, so the mark shown now tells the player which
            // enemies will shoot when they die.
            if (randomFireSpecial <= maxRandomFire)
                if (SceneObject* fx = fxFire.Get()) fx->SetActive(true);
        }
        // The aiming kind takes neither the dive nor the teleport, here as in ApplyWaveAttack.
        if (maxFastAttack != 0 && typeEnemy != KIND_AIM) {
            randomFastAttack = Random::Range(0.0f, 101.0f);
            if (randomFastAttack <= maxFastAttack) isFast = true;
        }
        if (maxTeleAttack != 0 && typeEnemy != KIND_AIM) {
            randomTeleAttack = Random::Range(0.0f, 101.0f);
            if (randomTeleAttack <= maxTeleAttack) isTeleAttack = true;
        }
    }

    // Only the bar and percentage damage see these multipliers; hp keeps the row's value.
    maxHp = hp * (1 + 0.4f * static_cast<float>(GameManager::difficultLevelCampaign));
    if (isFrozenAttack) {
        maxHp *= 2;
        if (SceneObject* fx = fxFrozenAtt.Get()) fx->SetActive(true);
    } else {
        // A pooled copy may still show the mark of an earlier freezing row.
        Hide(fxFrozenAtt);
    }
    // The factors multiply: hp 100 on difficulty 1 with the freezing attack and the special skin
    // gives 100 * 1.4 * 2 * 1.15 = 322.
    if (ItemManager::isSpecialSkin) maxHp *= 1.15f;
}

// Scales from a base remembered on the first call, so repeated calls do not compound, and keeps
// the share of health left: 50 of 100 becomes 100 of 200 with 2, and a later 1.5 gives 75 of 150.
void Enemy::SetHealthMult(float healthMult) {
    if (oriMaxHP == 0) oriMaxHP = std::max(maxHp, hp);
    float oldMax = maxHp;
    maxHp = oriMaxHP * healthMult;
    // With no earlier maximum, or with hp above it, the share has no meaning and the enemy is
    // filled up. hp is written directly, so the bar follows at the next SetHealth.
    hp = (oldMax <= 0 || hp > oldMax) ? maxHp : maxHp * (hp / oldMax);
}

void Enemy::UpHp(int lvl) {
    // The division is in whole numbers: level 23 adds 3 * 2 + 7 - 3 = 10, while level 20 adds 13,
    // so the bonus falls within each ten and then steps up.
    SetHealth(hp + static_cast<float>(3 * (lvl / 10) + 7 - (lvl % 10)));
    maxHp = hp;
}

// Copies health and rewards but not maxHp, which stays this enemy's own. A null source changes
// nothing.
void Enemy::SetAll(const Enemy* ene) {
    if (!ene) return;
    SetHealth(ene->hp);
    dropBonus = ene->dropBonus;
    percentBonus = ene->percentBonus;
    pointForDie = ene->pointForDie;
}

// Runs after StartNew, because it tests the chances rolled there to see whether the mode has
// already decided a move.
void Enemy::ApplyWaveAttack(const WaveData::WaveAttack& attack) {
    // A pooled copy may still hold the weapon and flight flag of an earlier wave, so both go back
    // to the template's before the row is read.
    vlyAimFire = templateAimFire_;
    isFlyAttack = templateFlyAttack_;
    if (!attack.weapon.empty()) {
        // Weapons are children found by path. If the name is missing or has no shot controller,
        // the template's weapon stays and the error is logged once.
        Transform* t = mTransform->Find("Weapons/" + attack.weapon);
        VlyShotCtrl* weapon = t ? t->object()->GetComponent<VlyShotCtrl>() : nullptr;
        if (weapon) vlyAimFire = weapon;
        else Log::ErrorOnce("enemy template has no weapon '" + attack.weapon + "'; the wave's weapon is not given");
    }
    // These conditions bar just the special move; the weapon above has been given by then.
    if (attack.move.empty() || attack.chance <= 0 || ItemManager::isSpecialMode || typeEnemy == KIND_AIM) return;
    // Outside the campaign the mode's own chances decide.
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->isCampaign) return;
    // One roll serves whichever move is named: a chance of 25 with a roll of 18.3 arms the enemy,
    // a roll of 60 does not.
    float roll = Random::Range(0.0f, 101.0f);
    bool armed = roll <= attack.chance;
    // A chance already set by level or difficulty wins, so the same move is not rolled twice for
    // one enemy.
    if (attack.move == "dive" && maxFastAttack == 0) {
        maxFastAttack = attack.chance;
        randomFastAttack = roll;
        isFast = armed;
    } else if (attack.move == "teleport" && maxTeleAttack == 0) {
        maxTeleAttack = attack.chance;
        randomTeleAttack = roll;
        isTeleAttack = armed;
    } else if (attack.move == "fly") {
        // StartNew sets no flight chance, so there is nothing to respect here. A failed roll also
        // switches off a flight flag that came from the template.
        maxFlyAttack = attack.chance;
        randomFlyAttack = roll;
        isFlyAttack = armed;
    } else if (attack.move != "dive" && attack.move != "teleport") {
        Log::ErrorOnce("wave attack move '" + attack.move + "' is not dive, teleport or fly");
    }
}

// --- Straight fire -----------------------------------------------------------------------------

// Replaces any fire already scheduled, so a thawed enemy keeps one schedule.
void Enemy::ActiveFire() {
    if (fireRoutine_.IsRunning()) StopRoutine(fireRoutine_);
    CancelCalls(&Enemy::Fire);
    // Skips the flight time, as the enemy is in place by now, but the row's own starting delay is
    // waited for again.
    fireRoutine_ = StartRoutine(StartFire(0));
}

Routine Enemy::StartFire(float delaytime) {
    co_await Wait(delayStartFire + delaytime);
    if (isLoop) FireLoop();
    else Fire();
}

void Enemy::FireLoop() {
    if (!isFire) return;
    Fire();
    float rate = std::max(timeLoop + randomTimeShot, 0.1f);
    CallRepeating(&Enemy::Fire, rate, rate);
}

// Difficulties 0, 1 and 2 multiply the speed by 1.1, 1.3 and 1.5. The card's share is taken from
// the base speed and not from the raised one: speed 10, difficulty 1 and a share of 0.2 give 13 -
// 2 = 11.
float Enemy::BulletSpeed() const {
    float diff = static_cast<float>(GameManager::difficultLevelCampaign);
    return speedBullet * (1 + (2 * diff + 1) / 10) - speedBullet * speedSlowPer;
}

void Enemy::Fire() {
    // Delayed calls outlive a hidden copy: an enemy put away by anything but its removal must
    // not go on shooting from the pool.
    if (!isFire || !object()->activeInHierarchy()) return;
    Transform* t = PoolUtils::Spawn(BULLET_TEMPLATE, mTransform->position(), 0);
    if (!t) return;
    if (EBull* b = t->object()->GetComponent<EBull>()) b->speed = BulletSpeed();
}

// Off and on times are equal: with a delay of 4 the shield is up from 4 to 8 seconds and again
// from 12 to 16. isShield is tested after a full round, so clearing it alone does not lower a
// raised shield; Des also hides it and stops the routine.
Routine Enemy::WaitDelayShield() {
    do {
        co_await Wait(waitDelayShield);
        if (SceneObject* s = objShield.Get()) s->SetActive(true);
        protectByShield = true;
        co_await Wait(waitDelayShield);
        Hide(objShield);
        protectByShield = false;
    } while (isShield);
}

// Keeps the boss bar in step every frame, even where hp was written without SetHealth, and lifts a
// negative hp to 0 so that the bar does not flip over. It ends when OnDisable stops it.
Routine Enemy::CheckUpdateHP() {
    for (;;) {
        if (hp < 0) SetHealth(0);
        if (Transform* bar = hpTransform.Get()) bar->SetLocalScale({maxHp != 0 ? hp / maxHp : 0, 1, 1});
        co_await NextFrame();
    }
}

// --- Looks and special moves -------------------------------------------------------------------

void Enemy::StartAnim() {
    // Setting the speed as well makes this the way back from StopAnim.
    Animator* anim = mAnimatior.Get();
    if (!anim) return;
    anim->SetInteger("state", 1);
    anim->speed = 1;
}

void Enemy::StopAnim() {
    if (Animator* anim = mAnimatior.Get()) anim->speed = 0;
}

void Enemy::ShowFrozen() {
    // The roll chooses among up to three frost pictures; if the list is shorter, the picture shown
    // last stays.
    randomFrozen = Random::Range(0, 3);
    if (SpriteRenderer* r = frozenSpr.Get())
        if (randomFrozen < static_cast<int>(sprFrozen.size())) r->sprite = sprFrozen[randomFrozen];
    if (SceneObject* f = frozenObj.Get()) f->SetActive(true);
    StopAnim();
}

// The special attacks start at the end of the flight path; each loops until the enemy is removed.

void Enemy::StartFastAttack() {
    // Also called again from the end of a dive, so the check ends the loop for an enemy that was
    // hidden meanwhile.
    if (!isFast || !object()->activeInHierarchy()) return;
    waitFastAttackCouroutine = StartRoutine(WaitStartFastAttack());
}

Routine Enemy::WaitStartFastAttack() {
    co_await Wait(waitStartFastAttack);
    // From here on Update must leave the position alone, or it would pull the enemy back during
    // the plunge. The handle then passes to the dive routine, so that OnDisable and Des can stop
    // whichever of the two is running.
    isCheckReturn = false;
    waitFastAttackCouroutine = StartRoutine(WaitFastAttack());
}

Routine Enemy::WaitFastAttack() {
    co_await Wait(loopFastAttack);
    // The wind-up: the enemy swells before it plunges, so the dive can be read.
    Tweens::Scale(mTransform, 1.2f, 1);
    co_await Wait(waitFastAttack);
    Tweens::Scale(mTransform, 1, 0.2f);
    // The shield stays up until the enemy is back in its place. Bullets test the flag and the
    // laser tests the object, so both must be raised and lowered together.
    if (SceneObject* shield = objShield.Get()) shield->SetActive(true);
    protectByShield = true;
    // The tween can finish after the enemy is gone, so the callbacks hold a handle and check it
    // instead of using this.
    Ref<Enemy> self(this);
    Tweens::MoveY(mTransform, DIVE_FLOOR_Y, 0.8f).SetEase(Ease::InQuad).OnComplete([self] {
        Enemy* e = self.Get();
        if (!e) return;
        // Out at the bottom, the enemy jumps to its re-entry point and glides from there back to
        // its marker.
        e->mTransform->SetLocalPosition(e->posReFastAttack);
        Transform* marker = e->posReturn.Get();
        Vec3 back = marker ? marker->position() : e->mTransform->position();
        Tweens::Move(e->mTransform, back, 1.5f).SetEase(Ease::Linear).OnComplete([self] {
            Enemy* e = self.Get();
            if (!e) return;
            e->isCheckReturn = true;
            e->protectByShield = false;
            Hide(e->objShield);
            // An enemy whose place lies outside the kept width is removed for good, which also
            // closes its part in the wave; the others begin the next dive. Without a marker x is 0
            // and the enemy stays.
            Transform* marker = e->posReturn.Get();
            float x = marker ? marker->position().x : 0;
            if (x < -DIVE_KEEP_X || x > DIVE_KEEP_X) e->Des();
            else e->StartFastAttack();
        });
    });
}

void Enemy::StartTeleAttack() {
    if (!isTeleAttack || !object()->activeInHierarchy()) return;
    waitTeleCouroutine = StartRoutine(WaitAttackTele());
}

void Enemy::SetAnimState(int state, bool hide, bool show) {
    Animator* anim = mAnimatior.Get();
    if (!anim) return;
    anim->SetInteger("state", state);
    anim->SetBool("isHide", hide);
    anim->SetBool("isShow", show);
}

// One round takes 8.7 seconds: 3 in place, 1 to fade, 0.6 + 1.5 + 1 away, 0.6 to appear and 1
// before gliding back.
Routine Enemy::WaitAttackTele() {
    for (;;) {
        co_await Wait(3);
        isCheckReturn = false;
        SetAnimState(2, true, false);
        co_await Wait(1);
        PlaySound(GAMESTATE::SOUND_TELEPORT);
        BulletController::SpawnImpact("FxEnemyTele", mTransform->position(), 0, ImpactType::BulletImpact);
        // Contacts are off for the 3.1 seconds the enemy is away. Des switches the collider on
        // again, in case the enemy is removed during this time.
        if (BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(false);
        float x = Random::Range(-TELE_HALF_WIDTH, TELE_HALF_WIDTH);
        float y = Random::Range(TELE_LOW_Y, TELE_HIGH_Y);
        newPosTele = {x, y, 0};
        if (isFrozenAttack) Hide(fxFrozenAtt);
        co_await Wait(0.6f);
        mTransform->SetPosition(newPosTele);
        co_await Wait(1.5f);
        // The mark comes a second before the enemy does, so the ship can move away.
        PoolUtils::Spawn("FxNotiTele", newPosTele, 0);
        co_await Wait(1);
        if (BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(true);
        PlaySound(GAMESTATE::SOUND_TELEPORT);
        BulletController::SpawnImpact("FxEnemyTele", newPosTele, 0, ImpactType::BulletImpact);
        mTransform->SetPosition(newPosTele);
        if (Animator* anim = mAnimatior.Get()) anim->SetBool("isShow", true);
        if (isFrozenAttack)
            if (SceneObject* fx = fxFrozenAtt.Get()) fx->SetActive(true);
        co_await Wait(0.6f);
        SetAnimState(1, false, false);
        co_await Wait(1);
        // The glide of 1 second fits within the 3-second wait of the next round, so isCheckReturn
        // is up again before that round lowers it.
        GlideBack(1);
    }
}

// Unlike the dive and the teleport this does not test isFlyAttack, so the caller must do so.
void Enemy::StartFlyAttack() {
    if (!object()->activeInHierarchy()) return;
    waitFlyAttCouroutine = StartRoutine(WaitFlyAttack());
}

Routine Enemy::WaitFlyAttack() {
    for (;;) {
        co_await Wait(waitFlyAttack);
        if (VlyShotCtrl* weapon = flyWeapon.Get()) {
            weapon->object()->SetActive(true);
            weapon->StartShotRoutine();
        }
        // The heights are drawn anew each round from where the enemy is now: at y = 6 the last
        // point falls between -6 and 2.
        float y = mTransform->position().y;
        struct Drop {
            float lo, hi;
        };
        // Each point lower than the enemy by a range of its own; the last one lies 4 to 12 below.
        const Drop drops[5] = {{-4, -1}, {-6, -2}, {-8, -1}, {-10, -4}, {-12, -4}};
        Vec3* points[5] = {&newPos1, &newPos2, &newPos3, &newPos4, &newPos5};
        paths.clear();
        for (int i = 0; i < 5; ++i) {
            float px = Random::Range(-FLY_HALF_WIDTH, FLY_HALF_WIDTH);
            float py = y + Random::Range(drops[i].lo, drops[i].hi);
            *points[i] = {px, py, 0};
            paths.push_back(*points[i]);
        }
        PathOptions o;
        o.type = PathType::CatmullRom;
        o.mode = PathMode::TopDown2D;
        o.resolution = 10;
        o.orientToPath = false;
        Ref<Enemy> self(this);
        // The flight of 5 seconds and the glide of 1.5 take 6.5, so the enemy is back before the
        // wait of 7 ends and the weapon goes off. A longer flight or glide would run into the next
        // round.
        Tweens::Path(mTransform, paths, 5, o).SetEase(Ease::Linear).OnComplete([self] {
            if (Enemy* e = self.Get()) e->GlideBack(1.5f);
        });
        co_await Wait(7);
        if (VlyShotCtrl* weapon = flyWeapon.Get()) weapon->object()->SetActive(false);
        isCheckReturn = false;
        co_await Wait(2);
    }
}

// Control goes back to Update when the glide ends. Without a marker there is nowhere to return to,
// and isCheckReturn keeps its value.
void Enemy::GlideBack(float duration) {
    Transform* marker = posReturn.Get();
    if (!marker) return;
    Ref<Enemy> self(this);
    Tweens::Move(mTransform, marker->position(), duration).SetEase(Ease::Linear).OnComplete([self] {
        if (Enemy* e = self.Get()) e->isCheckReturn = true;
    });
}

void Enemy::FireAimAttack() {
    if (!object()->activeInHierarchy()) return;
    if (VlyShotCtrl* shot = vlyAimFire.Get()) shot->StartShotRoutine();
}

// --- Damage ------------------------------------------------------------------------------------

void Enemy::OnContactEnter(Collider* c) {
    if (!c) return;
    // One tag a contact: once it matched, the others are not compared.
    const std::string& tag = ContactTag(c);
    if (tag == "bull") {
        // A bullet that arrives outside play, on a dead enemy or against the shield is ignored
        // here and not used up.
        if (GameManager::state == GameManager::State::Playing && hp > 0 && !protectByShield) DoCollideWithBullet(c);
    } else if (tag == "protect10") {
        BulletController::SpawnImpact("Explosion", mTransform->position(), 0, ImpactType::DeadExplosion);
        // Spent before the two cases part, so the ball pays for the contact even when the enemy is
        // simply removed and the damage is not needed.
        float ballDmg = BallProtectShip10::Spend(c);
        if (bossMove) {
            SetHealth(hp - ballDmg);
            if (!checkTake) TakeDmg();
            CheckDie();
        } else {
            // Goes straight to removal: no points, quest item or bonus, since those hang on
            // CheckDie and DieFromScore.
            Des();
        }
    } else if (tag == "destroyall" && !bossMove) {
        if (ItemManager::isSpecialMode) PoolUtils::Spawn("ExplosionSpecial", mTransform->position(), 0);
        else BulletController::SpawnImpact("Explosion", mTransform->position(), 0, ImpactType::DeadExplosion);
        Des();
    } else if (tag == "enemydestroyall" && !bossMove) {
        // Takes 30 percent, 100 becoming 70. Shrinking by a share would not reach zero by itself,
        // so 10 or less is finished off.
        SetHealth(hp <= 10 ? 0 : hp * 0.7f);
        CheckDie();
    }
}

// A hit on a boss may release a wingman, after which a fresh wait begins. The new wait is rolled
// before the routine starts, because the routine reads it on starting.
void Enemy::AfterHitByBullet() {
    if (!isAllowSpawn) return;
    SpawnMiniByBoss();
    randomMini = Random::Range(1, maxRandomMiniByBoss);
    isAllowSpawn = false;
    StartRoutine(AllowMiniShipByBoss());
}

void Enemy::DoCollideWithBullet(Collider* c) {
    // The collider may sit on a child of the bullet, so the controller is looked for upwards.
    BulletController* b = c ? c->GetComponentInParent<BulletController>() : nullptr;
    if (!b) return;
    int ship = PlayerController::typeBull;
    float before = hp;
    if (ship == 8 && (b->dmgPercentagePerEnemy != 0 || b->dmgPercentagePerBoss != 0)) {
        // The percentage is of the maximum and not of the health left, so the multipliers from
        // StartNew count: 5 percent of 322 takes 16.1 at each hit.
        float p = (boss ? b->dmgPercentagePerBoss : b->dmgPercentagePerEnemy) * maxHp / 100;
        BulletController::CalculateCardDamage(p);
        SetHealth(hp - p);
    } else if (ship == 8) {
        // Ordinary enemies take the bullet's separate enemy damage when it is set, while bosses
        // take the plain damage.
        SetHealth(hp - (boss ? b->dmg : (b->dmgPerEnemy != 0 ? b->dmgPerEnemy : b->dmg)));
    } else {
        SetHealth(hp - b->dmg);
    }
    // Measured as the hp really lost, so whatever OnHpChanged did to the hit is included.
    if (BossWorld) ItemManager::totalDameInTurn += before - hp;

    if (boss || enemy18) {
        bool bigSpark = ship == 8 || (ship == 6 && ItemManager::indexSkinSpaceship7 == 2);
        Vec3 at = b->transform()->position() + Vec3(0, 1.0f / 3.0f, 0);
        BulletController::SpawnImpact(bigSpark ? "EffHitBull8" : "EffBossHit", at, 0, ImpactType::BulletImpact);
    }
    // checkTake is up while the last hop still runs; a second hop would start from a body in
    // mid-air and leave it displaced.
    if (!checkTake) TakeDmg();
    CheckDie();
    AfterHitByBullet();

    bool nightmare = b->typeBull == BulletController::NIGHT_MARE;
    // The bullet's fate comes after the damage, as the hit reads its values. On a boss it is used
    // up except for the nightmare and skill kinds; on others the piercing kinds fly on, some of
    // them weakened.
    if (boss) {
        if (!nightmare && !b->isSkill10) b->Destroy();
    } else if (b->InvisibleBullet()) {
        b->DecreaseDamageAfterHitEnemy(30);
    } else if (nightmare) {
    } else if (b->typeBull == BulletController::BULLET_MINISHIP7) {
        b->ReduceDmgMini7();
        BulletController::SpawnImpact("EffHitBull8Skin1", mTransform->position(), 0, ImpactType::BulletImpact);
    } else if (!b->isSkill10) {
        b->Destroy();
    }
}

void Enemy::TakeDamageByLazer(float dmg, float dmgPercentatePerBoss) {
    // A beam can strike again after the kill, so an enemy without health is turned away here
    // before any more damage is counted.
    if (Shown(objShield) || !object()->activeInHierarchy() || hp <= 0) return;
    if (EnemyFly* fly = eFly.Get(); fly && fly->checkHit) {
        // checkHit is cleared after the jump, so a lasting beam does not set off a new jump with
        // each damage call.
        fly->Jump();
        fly->checkHit = false;
    }
    // A percentage applies to bosses alone: 2 percent of a maximum of 5000 takes 100. Everything
    // else takes the flat amount.
    float amount = (dmgPercentatePerBoss != 0 && boss) ? maxHp * dmgPercentatePerBoss / 100 : dmg;
    SetHealth(hp - amount);
    if (BossWorld) ItemManager::totalDameInTurn += amount;
    if (!checkTake) TakeDmg();
    AfterHitByBullet();
    // Marks the death itself instead of going through CheckDie, so a laser kill gives points and
    // bonuses but makes no roll for quest items or wingmen.
    if (hp <= 0 && !dead_ && !removed_) {
        dead_ = true;
        DieFromScore();
    }
}

// Returns the health left, 0 after a kill. No shield is tested, so the caller has to decide
// whether one should stop the damage.
float Enemy::TakeDame(int _dame) {
    SetHealth(hp - static_cast<float>(_dame));
    if (hp <= 0) {
        SetHealth(0);
        CheckDie();
    }
    return hp;
}

void Enemy::TakeDmg() {
    checkTake = true;
    // Bosses do not hop, and their flag stays up, so later hits skip this call until something
    // lowers it.
    if (boss) return;
    Transform* body = mTransform->childCount() > 0 ? mTransform->GetChild(0) : nullptr;
    if (body) {
        Vec3 at = body->localPosition();
        // The body child jumps, not the enemy itself, so the hop does not disturb the flight or
        // dive tweens on the root. It lands on the point where it began.
        Tweens::LocalJump(body, at, at.y + 0.1f, 1, 0.2f).OnComplete([self = Ref<Enemy>(this)] {
            if (Enemy* e = self.Get()) e->EndTake();
        });
    } else {
        checkTake = false;
    }
    if (PlayerController::typeBull == 8)
        BulletController::SpawnImpact("EffHitBull8", mTransform->position() + Vec3(0, 0.5f, 0), 0,
                                      ImpactType::BulletImpact);
}

void Enemy::EndTake() { checkTake = false; }

// --- Death -------------------------------------------------------------------------------------

void Enemy::CheckDie() {
    if (hp > 0 || dead_ || removed_) return;
    // Once per life, however many contacts and damage calls arrive in the step that kills it.
    dead_ = true;
    // Both rolls place their items at the enemy's position, so they come before DieFromScore,
    // which ends in the removal.
    SpawnQuest();
    SpawnMiniship();
    DieFromScore();
}

void Enemy::DieFromScore() {
    GameManager* gm = GameManager::Instance();
    // These three modes keep a score; elsewhere pointForDie is not used here.
    if (gm && (gm->endless || gm->isEvent || gm->isTournament))
        if (UIGameplay* ui = UIGameplay::instance())
            if (Score* score = ui->scoreController.Get()) score->AddPoint(pointForDie);

    if (boss || enemyOld) SpaceshipExplode();
    else if (ItemManager::isSpecialMode) PoolUtils::Spawn("ExplosionSpecial", mTransform->position(), 0);
    else BulletController::SpawnImpact("Explosion", mTransform->position(), 0, ImpactType::DeadExplosion);

    PlaySound(GAMESTATE::SOUND_ENEMY_DIE);

    bool pvp = gm && (gm->multiPlayer || gm->fourPvP);
    auto reportBooster = [] {
        ++AchivermentManager::coutBoosterUse;
        AchivermentManager::UpdateData();
        Report(TypeDailyQuest::OTHER, 22);
    };
    // A pending booster replaces the normal bonus. The flag is cleared even where the mode forbids
    // the drop, so it is used up by this kill; with both pending, powerUp goes first and
    // superPower waits for the next.
    if (ItemManager::powerUp) {
        if (!(pvp || (gm && (gm->isEvent || gm->bossCampaign)))) {
            Drop(10);
            reportBooster();
        }
        ItemManager::powerUp = false;
    } else if (ItemManager::superPower) {
        if (!pvp) {
            Drop(11);
            reportBooster();
        }
        ItemManager::superPower = false;
    } else if (dropBonus) {
        Drop();
    }

    // Removal comes last because the explosion and the drops above still need the enemy's
    // position.
    if (boss) BossDes();
    else Des();
}

void Enemy::SpaceshipExplode() {
    if (VlySpaceship* s = spaceShip.Get()) s->Explosion();
}

void Enemy::BossDes() {
    ++AchivermentManager::timesKillboss;
    AchivermentManager::UpdateData();
    GameManager* gm = GameManager::Instance();
    if (gm && gm->endless) Report(TypeDailyQuest::ENDLESS, 16);
    if (UIGameplay* ui = UIGameplay::instance())
        if (CameraFollow* cam = ui->mCamera.Get()) cam->ShakeCamera();
    ObjBossDes(false, 0);
    if (gm) gm->DropCrystal();
}

// With parentDes set, that object is destroyed at once and both arguments are ignored. Otherwise
// the target is the direct parent, so a mover above the boss goes too, or the boss itself when it
// has none.
void Enemy::ObjBossDes(bool disableOnly, float destroyDelay) {
    if (SceneObject* pd = parentDes.Get()) {
        if (SceneObject* bar = hpBoss.Get())
            if (Transform* p = bar->transform()->parent()) engine::Destroy(p->object());
        engine::Destroy(pd);
        return;
    }
    Transform* parent = mTransform->parent();
    SceneObject* target = parent ? parent->object() : object();
    // The delayed removal runs on the persistent store object, so hiding the boss does not stop it.
    auto later = [target](float delay) {
        if (ItemManager* store = ItemManager::Existing()) store->StartRoutine(DelayDestroy(target, delay));
        else engine::Destroy(target, delay);
    };
    // With disableOnly and a delay of 0 the target is just hidden and stays in memory; a positive
    // delay destroys it later.
    if (disableOnly) {
        target->SetActive(false);
        if (destroyDelay > 0) later(destroyDelay);
    } else if (destroyDelay == 0) {
        InstantDestroy();
    } else {
        later(destroyDelay);
    }
}

Routine Enemy::DelayDestroy(Ref<SceneObject> target, float delay) {
    // Hosted by the persistent store object and not a member: it holds only the target's handle,
    // which may be empty by the time it wakes.
    co_await Wait(delay);
    if (SceneObject* go = target.Get()) engine::Destroy(go);
}

// Takes the whole parent along with anything else under it, and touches neither the wave count nor
// the rewards.
void Enemy::InstantDestroy() {
    Transform* parent = mTransform->parent();
    engine::Destroy(parent ? parent->object() : object());
}

// Brings the marker back under the enemy at its centre, so that a copy returned to the pool keeps
// its own marker for the next life.
void Enemy::ReattachReturnMarker() {
    if (Transform* marker = posReturn.Get()) {
        marker->SetParent(mTransform, false);
        marker->SetLocalPosition({0, 0, 0});
    }
}

void Enemy::Des() {
    // Several contacts in one step can each ask for the removal; the guard keeps the wave count
    // from falling more than once. Bosses go through BossDes instead.
    if (boss || removed_) return;
    removed_ = true;
    if (typeEnemy == KIND_BOMB)
        BulletController::SpawnImpact("FxEnemyBombDestroy", mTransform->position(), 0, ImpactType::BulletImpact);
    if (isFast) {
        Report(TypeDailyQuest::CAMPAIN, 6);
        ReattachReturnMarker();
    }
    if (isTeleAttack) {
        ReattachReturnMarker();
        // An enemy removed halfway through a teleport may have a shrunken body and its collider
        // off, and neither is restored by OnEnable.
        if (Transform* child = childrenTrans.Get()) child->SetLocalScale({1, 1, 1});
        if (BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(true);
    }
    if (isFlyAttack) {
        if (VlyShotCtrl* w = flyWeapon.Get()) w->object()->SetActive(false);
        ReattachReturnMarker();
    }
    if (isFrozenAttack) {
        PlayerController* ship = Ship(mPlayerController);
        // A ship that is already frozen is left alone, so killing a second freezing enemy does not
        // restart the thaw.
        if (ship && !ship->isFrozen) {
            if (SceneObject* fx = ship->fxBeFrozen.Get()) fx->SetActive(true);
            ship->isFrozen = true;
            Hide(fxFrozenAtt);
            ship->StartCooldownFrozen();
        }
    }
    if (waitFastAttackCouroutine.IsRunning()) StopRoutine(waitFastAttackCouroutine);
    if (waitTeleCouroutine.IsRunning()) StopRoutine(waitTeleCouroutine);
    if (!InTutorial()) {
        ++AchivermentManager::coutChickenKill;
        AchivermentManager::UpdateData();
        Report(TypeDailyQuest::CAMPAIN, 4);
    }
    if (isShield) Report(TypeDailyQuest::CAMPAIN, 6);
    // This kind is destroyed rather than pooled and returns before the count is lowered, so the
    // end of this function does not apply to it.
    if (enemyOld) {
        engine::Destroy(object());
        return;
    }

    // Drops the repeating fire and a pending animation start, which would otherwise go on for a
    // copy lying in the pool.
    CancelCalls();
    Hide(objShield);
    protectByShield = false;
    Hide(fxFire);
    isShield = false;
    if (shieldRoutine_.IsRunning()) StopRoutine(shieldRoutine_);

    // StartNew made no roll in special mode, so it is made now: 10 percent up to level 7 and 25
    // percent above.
    if (ItemManager::isSpecialMode) {
        maxRandomFire = ItemManager::levelSpecial <= 7 ? 10.0f : 25.0f;
        randomFireSpecial = Random::Range(0.0f, 101.0f);
    }
    // The -1 must be ruled out first, since it would pass the comparison with a maximum of 0.
    if (randomFireSpecial != -1 && randomFireSpecial <= maxRandomFire) {
        PlayerController* ship = Ship(mPlayerController);
        distanceToPlayer = ship ? Vec3::Distance(mTransform->position(), ship->transform()->position()) : 0;
        // Too near the ship the shot is held back, as it would leave no room to dodge.
        if (ship && distanceToPlayer > DEATH_FIRE_MIN_DISTANCE) {
            if (VlyShotCtrl* fire = fireSpecial.Get()) fire->StartShotRoutine();
            Report(TypeDailyQuest::CAMPAIN, 5);
        }
    }

    // Enemies marked as outside the waves must not lower a count the waves depend on.
    if (!outsideWaves_) --SpawnEnemy::count;
    SceneObject* go = object();
    // A copy that came from a pool goes back to it; one made directly has no owner and is
    // destroyed.
    if (Pool::Owner(go)) PoolUtils::Despawn(transform());
    else engine::Destroy(go);
}

// --- Drops ----------------------------------------------------------------------------------------

namespace {
// The trial level of the campaign and the first-time tutorial drop no wingmen.
bool TrialOrTutorial() {
    GameManager* gm = GameManager::Instance();
    return GameManager::IsTutorial() || (gm && gm->isCampaign && GameManager::levelScene == 0);
}
} // namespace

void Enemy::Drop(int index) {
    if (BonusController* bonus = BonusController::Spawn(mTransform->position())) bonus->SetType(index);
}

void Enemy::Drop() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->bossCampaign) return;
    PlayerController* ship = Ship(mPlayerController);
    float interval = ship ? ship->minDropBonusDuration : PlayerController::SHIP_DROP_INTERVAL;
    // The kind is drawn before any chance is rolled, and NO_DROP ends the matter, trial ship
    // included. The ship's minimum interval takes part in the draw; without a ship the default
    // interval is used.
    int kind = BonusController::GetRandomType(PlayerController::typeBull, PlayerController::levelBull, interval);
    dropBonus = kind != BonusController::NO_DROP;
    if (!dropBonus) return;
    // The trial ship comes before the percentage roll, so a row with a low chance cannot hold it
    // back.
    if (DropBonusTryShip()) {
        BonusController::MarkShipDropTime();
        return;
    }
    // With 30 percent, rolls of 0 to 29 drop something. Below 50 percent the drawn kind is given
    // and the drop time noted.
    if (Random::Range(0, 100) >= percentBonus) return;
    if (percentBonus < 50) {
        BonusController::MarkShipDropTime();
        Drop(kind);
        return;
    }
    // Rows that drop this often give power or super, never a ship.
    int roll = Random::Range(0, 100);
    BonusController* bonus = BonusController::Spawn(mTransform->position());
    if (!bonus) return;
    // Rolls of 0 to 49 give the super power and higher ones the bullet item; the kind drawn above
    // is not used here.
    if (roll <= 49) bonus->SuperPower();
    else bonus->SetType(BonusController::BULLET_ITEM_INDEX);
}

// The result is the index given to Drop, and -1 means that the level has no trial ship.
int Enemy::TrialShipOfLevel(int level) {
    switch (level) {
    case 5: return 3;
    case 13: return 4;
    case 21: return 5;
    case 29: return 6;
    case 36: return 7;
    case 48: return 8;
    case 61: return 9;
    default: return -1;
    }
}

bool Enemy::DropBonusTryShip() {
    LevelManager* lm = LevelManager::Existing();
    // Falls in wave 9, and checkDrop makes the first qualifying kill the one that brings it: on
    // level 13 that is kind 4. Later kills find the flag set and go on to the normal roll.
    if (!lm || lm->coutWave != 9 || ItemManager::checkDrop) return false;
    int kind = TrialShipOfLevel(GameManager::levelScene);
    if (kind < 0) return false;
    Drop(kind);
    ItemManager::checkDrop = true;
    return true;
}

void Enemy::SpawnQuest() {
    GameManager* gm = GameManager::Instance();
    // Quest items need a saved level of 4 or more and an available quest, and the modes below are
    // left out.
    if (Prefs::GetInt("Level", 0) < 4 || !ItemManager::isQuestAvaiable) return;
    if (gm && (gm->multiPlayer || gm->fourPvP || gm->isBossWorld)) return;
    if (GameManager::levelScene == 0) return;
    randomSpawnQuest = Random::Range(0.0f, 101.0f);
    Vec3 at = mTransform->position();
    if (!boss) {
        // With the 2.6 from the example in Start, a roll of 1.9 drops the item and one of 3 does
        // not.
        if (randomSpawnQuest < dropQuestEnemy) PoolUtils::Spawn(QUEST_ITEM_TEMPLATE, at, 0);
        return;
    }
    if (randomSpawnQuest > dropQuestBoss) return;
    PoolUtils::Spawn(QUEST_ITEM_TEMPLATE, at, 0);
    // A boss that dropped one item gets a second roll, where 0 to 4 adds another, so two is the
    // most it can give.
    randomQuestBoss = Random::Range(0, 101);
    if (randomQuestBoss <= 4) PoolUtils::Spawn(QUEST_ITEM_TEMPLATE, at, 0);
}

void Enemy::SpawnMiniship() {
    if (ItemManager::countAvaiableMini == 0 || TrialOrTutorial() || boss) return;
    randomMini = Random::Range(0, 101);
    // Rolls of 0 and 1 pass, about two kills in a hundred. randomMini is also the boss's waiting
    // time, but bosses have returned above.
    if (randomMini > 1) return;
    bonusMini = Random::Range(0, ItemManager::countAvaiableMini);
    // Wingman 7 does not come again while it flies.
    if (bonusMini == 6)
        if (Player* p = Player::Instance(); p && p->WingmanFlying(6)) return;
    BonusMiniController::Spawn(mTransform->position() + Vec3(0, 0.5f, 0), bonusMini);
}

// The boss's counterpart to SpawnMiniship: it has no chance roll, since the wait in
// AllowMiniShipByBoss already limits how often it comes.
void Enemy::SpawnMiniByBoss() {
    if (!boss || ItemManager::countAvaiableMini <= 0 || TrialOrTutorial()) return;
    bonusMini = Random::Range(0, ItemManager::countAvaiableMini);
    BonusMiniController::Spawn(mTransform->position(), bonusMini);
}

// The wait is fixed when the routine starts, so a later change to randomMini affects the next
// round and not this one.
Routine Enemy::AllowMiniShipByBoss() {
    co_await Wait(static_cast<float>(randomMini));
    isAllowSpawn = true;
}
