#pragma once
// The enemy component: the pooled "EnemyNew" of the wave spawner, hand-placed old enemies, mini
// bosses and bosses (the boss classes derive from it and override its virtual operations). It is
// set up from a wave row (SetInfo, then the flight, then StartNew), fires straight bullets, runs
// its shield cycle, takes damage from bullets, lasers and clearing objects, and dies once: the
// reports, drops and the wave's count of living enemies happen once per life however many
// contacts arrive in one step.
#include "battle/WaveData.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class BoxCollider2D;
class Collider;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

class BossMove;
class EnemyFly;
class EnemySpecial;
class PlayerController;
class QXProgressBar;
class VlyShotCtrl;
class VlySpaceship;

class Enemy : public engine::Component {
public:
    static inline const std::string ANIM_DAMAGE_TRIGGER = "Damage";
    static inline int checkTypeDuration = 0;
    static inline engine::StaticReset statics_{checkTypeDuration};
    // The straight bullet every enemy fires.
    static constexpr const char* BULLET_TEMPLATE = "BullEnemy";
    static constexpr int KIND_BOMB = 11;
    static constexpr int KIND_AIM = 12;
    // The death fire needs the ship farther away than this.
    static constexpr float DEATH_FIRE_MIN_DISTANCE = 3;

    engine::Ref<QXProgressBar> healthBar;
    engine::Ref<engine::SceneObject> parentDes;
    float hp = 0;
    float oriMaxHP = 0;
    float maxHp = 0;
    engine::Ref<VlySpaceship> spaceShip;
    bool dropBonus = false;
    int percentBonus = 0;
    bool checkTake = false;
    int pointForDie = 0;
    bool boss = false;
    bool BossWorld = false;
    bool enemy18 = false;
    float timeDelayAnim = 0;
    engine::Ref<engine::SceneObject> hpBoss;
    float speedBullet = 0;
    float delayStartFire = 0;
    bool isFire = false;
    bool isLoop = false;
    float timeLoop = 0;
    bool isShield = false;
    float delayTimeShield = 0;
    engine::Ref<engine::SceneObject> objShield;
    bool protectByShield = false;
    bool enemyOld = false;
    int typeEnemy = 0;
    float randomTimeShot = 0;
    engine::Transform* mTransform = nullptr;
    engine::Ref<PlayerController> mPlayerController;
    engine::Ref<engine::Animator> mAnimatior;
    engine::Ref<EnemyFly> eFly;
    engine::Ref<engine::Transform> hpTransform;
    engine::RoutineHandle ICheckUpdateHP;
    float waitDelayShield = 0; // seconds of each shield phase
    engine::Ref<EnemySpecial> enemySpecial;
    engine::Ref<BossMove> bossMove;
    float speedSlowPer = 0;
    bool isFast = false;
    float waitFastAttack = 0;
    float waitStartFastAttack = 0;
    float delayFastAttack = 1;
    float loopFastAttack = 0;
    engine::Vec3 posReFastAttack;
    engine::Color red, white;
    engine::Ref<engine::Transform> posReturn;
    engine::Vec3 posReturnUpdate;
    bool isCheckReturn = false;
    engine::Ref<engine::SceneObject> frozenObj;
    engine::Ref<engine::SpriteRenderer> frozenSpr;
    std::vector<std::string> sprFrozen;
    int randomFrozen = 0;
    bool checkFrozen = false;
    bool isFrozenAttack = false;
    engine::Ref<engine::SceneObject> fxFrozenAtt;
    bool isTeleAttack = false;
    float waitTeleAttack = 0;
    engine::RoutineHandle waitTeleCouroutine;
    engine::Ref<engine::Transform> childrenTrans;
    engine::Vec3 newPosTele;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<VlyShotCtrl> vlyAimFire;
    engine::Ref<VlyShotCtrl> flyWeapon;
    bool isFlyAttack = false;
    float waitFlyAttack = 0;
    engine::RoutineHandle waitFlyAttCouroutine;
    engine::Ref<engine::SceneObject> fxFire;
    engine::Ref<VlyShotCtrl> fireSpecial;
    std::array<float, 6> percentSpecialPVP{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    std::array<float, 5> percentSpecialTour{0.2f, 0.25f, 0.3f, 0.35f, 0.4f};
    float randomFireSpecial = -1;
    float randomFastAttack = -1;
    float randomTeleAttack = -1;
    float randomFrozenAttack = -1;
    float randomFlyAttack = -1;
    float maxRandomFire = 0;
    float randomFireEndless = -1;
    float maxFastAttack = 0;
    float maxTeleAttack = 0;
    float maxFlyAttack = 0;
    int typeAttack = 0;
    int waveIndex = 0;
    float randomSpawnQuest = 0;
    int randomQuestBoss = 0;
    int randomMini = 0;
    int bonusMini = 0;
    bool isAllowSpawn = false;
    float dropQuestEnemy = 0;
    float dropQuestBoss = 0;
    engine::RoutineHandle waitFastAttackCouroutine;
    float distanceToPlayer = 0;
    int maxRandomMiniByBoss = 50;
    float waitSpawnMini = 0;
    std::vector<engine::Vec3> paths;
    engine::Vec3 newPos1, newPos2, newPos3, newPos4, newPos5;
    // The delay of the first straight shot handed over at the spawn.
    float timeFlyEnd = 0;

    // Where a dive ends and how far a teleport or fly-path point may land (world units).
    static constexpr float DIVE_FLOOR_Y = -8;
    static constexpr float DIVE_KEEP_X = 4;
    static constexpr float TELE_HALF_WIDTH = 3;
    static constexpr float TELE_LOW_Y = -6, TELE_HIGH_Y = -2;
    static constexpr float FLY_HALF_WIDTH = 4;

    // Health through the setter: OnHpChanged decides the stored value, and the health bar follows.
    float health() const { return hp; }
    void SetHealth(float value);

    // --- Virtual operations, in the order the boss classes rely on ------------------------------
    virtual float OnHpChanged(float delta) { return hp + delta; }
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    virtual float TakeDame(int _dame);
    void Update() override;
    virtual void DoCollideWithBullet(engine::Collider* c);
    virtual void SpaceshipExplode();
    virtual void BossDes();
    virtual void ObjBossDes(bool disableOnly, float destroyDelay);
    // Takes an ordinary enemy out of play: counted once per spawn however often it is called.
    virtual void Des();
    virtual void TakeDmg();

    void OnDisable() override;
    void OnContactEnter(engine::Collider* other) override;

    // --- Set-up -------------------------------------------------------------------------------
    void SetInfo(int hp, int percentDrop, int point, float delayFireStart, float speedBullet, bool isFire, bool isLoop,
                 float timeLoop, bool isShield, float timeDelayShield, bool isFrozenAttack, int typeEnemy,
                 float randomTimeShot);
    void StartNew(float timeFlyEnd, int color);
    void SetHealthMult(float healthMult);
    void UpHp(int lvl);
    void SetAll(const Enemy* ene);
    // What its wave gives this spawn beyond the mode's rules: the aimed shot's weapon (one of the
    // template's "Weapons/"), and in the campaign a special move with its chance, rolled as the
    // mode's own. Every spawn first takes back the template's weapon and fly attack.
    void ApplyWaveAttack(const WaveData::WaveAttack& attack);

    // --- Straight fire ------------------------------------------------------------------------
    void ActiveFire();
    engine::Routine StartFire(float delaytime);
    void Fire();
    void FireLoop();
    // Speed of the next straight bullet: difficulty raises it, the snow card slows it.
    float BulletSpeed() const;

    // --- Looks and special moves ----------------------------------------------------------------
    void StartAnim();
    void StopAnim();
    void ShowFrozen();
    void StartFastAttack();
    void StartTeleAttack();
    void StartFlyAttack();
    void FireAimAttack();
    // The special attacks' timed routines: the wind-up and the dive loop, the teleport cycle, the
    // fly-path cycle.
    engine::Routine WaitStartFastAttack();
    engine::Routine WaitFastAttack();
    engine::Routine WaitAttackTele();
    engine::Routine WaitFlyAttack();

    // --- Damage and death ---------------------------------------------------------------------
    void TakeDamageByLazer(float dmg, float dmgPercentatePerBoss);
    void EndTake();
    void CheckDie();
    static engine::Routine DelayDestroy(engine::Ref<engine::SceneObject> target, float delay);
    void InstantDestroy();

    // --- Drops --------------------------------------------------------------------------------
    static constexpr const char* QUEST_ITEM_TEMPLATE = "BonusQuest";
    void Drop();
    void Drop(int index);
    // The ship a campaign level hands out on its wave 9 to try (a ship kind), or -1.
    static int TrialShipOfLevel(int level);
    bool DropBonusTryShip();
    void SpawnQuest();
    void SpawnMiniship();
    void SpawnMiniByBoss();
    engine::Routine AllowMiniShipByBoss();

    // An enemy that flies outside every wave (a skin mission's bombs): its removal leaves the
    // running wave's count alone. Cleared each time the enemy comes out of the pool.
    void KeepOutOfWaveCount() { outsideWaves_ = true; }

    bool Removed() const { return removed_; }
    // The death sequence ran in this life.
    bool Dead() const { return dead_; }
    // The sprite the look of a kind uses ("enemy_<kind + 1>").
    static std::string LookSprite(int kind);

private:
    engine::Routine WaitDelayShield();
    engine::Routine CheckUpdateHP();
    void ApplyLook();
    void ReattachReturnMarker();
    // The glide back to the return marker after an attack; the marker holds the enemy again at its end.
    void GlideBack(float duration);
    void SetAnimState(int state, bool hide, bool show);
    // The death sequence from the score on (a laser kill starts here: no quest item).
    void DieFromScore();
    void AfterHitByBullet();

    bool removed_ = false;
    bool dead_ = false;
    bool outsideWaves_ = false;
    engine::Ref<VlyShotCtrl> templateAimFire_;
    bool templateFlyAttack_ = false;
    engine::RoutineHandle shieldRoutine_;
    engine::RoutineHandle fireRoutine_;
};
