#pragma once
// The ship's control and its fire: the ten ships' fire patterns by power level (0..12, 13 in super
// mode), the power level itself, and the frame loop that moves and fires the ship.
#include "battle/ShipPatterns.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class CircleCollider2D;
class SceneObject;
class Transform;
} // namespace engine

class Player;
class Ship10Controller;

enum class PlayerDebuff { NONE = 0, Disoriented = 1, Jammed = 2 };
enum class ScreenEffect { Blind = 0, Frozen = 1, Slowed = 2 };

class PlayerController : public engine::Component {
public:
    static constexpr int MAX_LEVEL = 13;
    static constexpr int UPGRADE_DAMAGE_PERCENTAGE = 9;
    static constexpr float MAIN_DAMAGE_DECREASE_RATIO = 0.55f;
    static constexpr float MAX_MOVE_Y = 6.4f;
    static constexpr int DECREASE_DAMAGE_AFTER_HIT_ENEMY = 30;
    // Least real time between two ship pickups in play.
    static constexpr float SHIP_DROP_INTERVAL = 20;

    static PlayerController* Instance();

    // Read and written directly by pickups, saves and screens.
    static inline int typeBull = 0;   // ship 1..10 as 0..9
    static inline int levelBull = 0;  // power level 0..13
    static inline bool super = false; // super mode: every shot at level 13

    int levelBulletSave = 0;
    float shootDelay = 0.12f;
    float sec = 0;
    float secBulet9 = 0, secSubAimBulet9 = 0, secSubBulet9 = 0, secSubBulet7 = 0, secSubBulet5 = 0;
    float timesuper = 0;
    float timeplaySound = 0.3f;
    float secCD = -0.07f;
    float dmgSuperWing = 1;
    bool checkFire = false;
    bool isFrozen = false;
    bool isFireSheildStart = false;
    float delayBeforeFireShield = 2;
    float waitShot8 = 0;
    engine::LayerMask maskCheck;
    std::vector<engine::AudioClip*> clip;
    engine::Ref<engine::SceneObject> preparceShieldEffect;
    engine::Ref<engine::CircleCollider2D> sheildCollider;
    engine::Ref<Player> player;
    // Muzzles of ship 5's side shots.
    engine::Ref<engine::Transform> posFireLeft, posFireRight;

    // Damage and timing tables by power level 0..13.
    std::array<float, 14> dmgLaze{}, dmgSubShip5{}, dmgLazeShip9{}, bullet9SheildDamage{}, bullet9SubDuration{},
        bullet9SubArmDuration{}, bullet9RocketDamage{}, bullet9MainDamage{}, bullet9MainDamageForEnemy{},
        dmgBullet10{}, dmgLaze10{};
    std::array<int, 14> maxSubBullet{};

    // --- Control -----------------------------------------------------------------------------------
    static constexpr float MAX_MOVE_X = 3.6f;
    // The widest hull (ship 1's wing tips) reaches this far from the ship's centre: the centre
    // keeps that far from the field's side edges so the whole hull stays in view. A pickup held
    // at the edge stays within reach of the ship's body.
    static constexpr float HULL_HALF_WIDTH = 0.6f;
    static constexpr float MAX_SHIP_X = MAX_MOVE_X - HULL_HALF_WIDTH;
    static constexpr float timeDurationItem = 0.5f;
    float lastYPos = 0;
    std::map<ScreenEffect, engine::Ref<engine::SceneObject>> screenEffects;
    std::string screenEffectPath = "QX/ScreenEffect/";
    std::map<PlayerDebuff, bool> debuffStatus;
    std::map<PlayerDebuff, float> debuffDuration;
    std::map<PlayerDebuff, engine::Ref<engine::SceneObject>> debuffEffects;
    std::string debuffEffectPath = "QX/Debuffs/";
    std::vector<PlayerDebuff> debuffKeys;
    engine::Ref<engine::SceneObject> fxBeFrozen;
    bool checkPoint = false;
    bool checkTouch = false;
    engine::Vec2 tempVec2;
    float lastX = 0, lastY = 0;
    float xPos = 0, yPos = 0;
    float secSlow = 5;
    bool checkFade = false;
    int timeFade = 0;
    int currentTypeBullet = 0;
    float minDropBonusDuration = 6;
    bool isTutorial = false;
    float timeHideItem = 0;
    float timeEndSuper = 8;
    // The flight phase is the run's (GameManager::countMove).

    bool CheckTouch() const { return checkTouch; }
    void OnPointerDown();
    void OnPointerUp();
    void Move(engine::Vec2 direction);
    void SetDefaut() { checkPoint = false; }
    void ApplyDebuff(PlayerDebuff type, float duration);
    void RemoveDebuff(PlayerDebuff type);
    void ShowScreenEffect(ScreenEffect type);
    void StartCooldownFrozen();
    void BreakFrozen();
    static bool IsCanShowItem();
    static bool IsCanShowInGameItem();
    void ShowItem();
    void ShowItem2();
    void HiddenItem();
    void FadeSuper();
    void FadeSuper2();
    // The finger's place in the world.
    static engine::Vec3 FingerWorld();

    PlayerController();

    // --- Fire ------------------------------------------------------------------------------------
    // Fire interval of a ship type at a power level.
    static float FireInterval(int type, int level, bool superMode);
    // Power cap of a ship type: "LimitPower" + ship number, plus 9.
    static int PowerCap(int type);

    void Shoot();
    void Fire(bool superMode);
    void UpdateLevelBull(int type);
    void LevelBullUp(int up);
    void DownBull(int levelb);

    void FireRed(int level);
    void FireGreen(int level);
    void FireYellow(int level);
    void FireBull4(int level);
    void FireBull6(int level);
    void FireBull7(int level);
    void FireBull8(int level);
    void FireBull9(int level);
    void FireBull10(int level);
    void FireSub8(int level);
    void EndSub();
    void FireBull9Main(int level);
    void FireSubAimBull9(engine::Vec3 posFire);
    void FireSubBullet9(engine::Vec3 posFire, int level);
    void FireSheildBomb();
    void PreparceShieldEffect();
    void CancelPrepareSheild();
    // Lasers of ships 5 and 10: their rays hurt what they meet at every shot.
    void FireLaze(const std::array<float, 14>& dmg, bool superMode);
    void FireLazeBull10(const std::array<float, 14>& dmg, bool superMode);
    void FireTwoSubBullet5(engine::Vec3 posFireMiniL, engine::Vec3 posFireMiniR, int level);
    void FireSubBull5Skill(engine::Vec3 posFire, float damage, float speed, float rot, int level);
    void CheckHitRaycast(const engine::RaycastHit2D& hit, float dmg);
    // A laser shot's damage after the upgrade, the damage card and the super wing.
    float LaserDamage(float base) const;

    // One bullet each.
    void FireRed(engine::Vec3 posFire, float rot, float dmg, float speed);
    void FireGreen(engine::Vec3 posFire, float rot, int type, float dmg, float speed);
    void FireYellow(engine::Vec3 posFire, float dmg, float speed);
    void FireBull4(engine::Vec3 posFire, float rot, int type, float dmg, float speed);
    void FireAim(engine::Vec3 posFire, float rot, engine::Transform* dir);
    void FireBull6(engine::Vec3 posFire, float dmg, float speed, int img, int box, int type);
    void FireBull8(engine::Vec3 posFire, float dmg, float speed);
    void FireBull7(engine::Vec3 posFire, float dmg, float speed, float timedelay, int type);
    void FireAimBull7(engine::Vec3 posFire, float damage, float rot, engine::Transform* dir, float speed);
    void FireSubBull7Skill(engine::Vec3 posFire, float damage, float speed);
    void FireTwoSubBullet7(engine::Vec3 posFireMiniL, engine::Vec3 posFireMiniR, int level);
    void FireBull9Main(engine::Vec3 posFire, float dmg, float dmgPerEnemy, float speed, int img, int box, int type);
    void FireAimBull9(engine::Vec3 posFire, float damage, float rot, engine::Transform* dir);
    void FireBull9Rotate(engine::Vec3 posFire, float rot, float dmg, float speed);
    void FireBull10(engine::Vec3 posFire, float rot, int type, float dmg, float speed);
    void FireSubBull10(engine::Vec3 posFire, float rot, engine::Transform* dir);

    engine::Transform* getDirLeft();
    engine::Transform* getDirRight();

    // Ship 10's ring and second life, on its body.
    Ship10Controller* Ship10() const;
    bool Ship10AllowsFire() const;
    bool Ship10Transformed() const;

    engine::Transform* TransformPref() const { return transform(); }

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void TouchMove();
    void CheckShowItem();
    void SuperTiming();
    void FlyOff();
    engine::Routine Thaw();
    engine::RoutineHandle frozenCoroutine_;
    bool flyTweenRunning_ = false;

    engine::Routine Shooting7(engine::Vec3 posFire, float dmg, float speed, float timedelay, int type);
    engine::Routine Shooting8(engine::Vec3 posFire, float dmg, float speed);
    engine::Routine Bull9FireShield();
    engine::Transform* CastFrom(float side);
    engine::Vec3 Pos() const;

    static inline engine::Ref<PlayerController> mInstance;
    static inline engine::StaticReset statics_{typeBull, levelBull, super, mInstance};
    engine::RoutineHandle bull9FireShieldCoroutine_;
};
