#pragma once
// A wingman: one of seven small ships that flies beside the player's ship for a while and fires
// on its own. The ship holds one object per wingman type, switched on while it flies; at most two
// fly at once, in the left and the right slot (GameManager::miniLeft, miniRight). Each type has a
// volley of its own: twin guns, a spread, homing rockets, a laser, lightning, homing and frost
// shots, growing piercing shots.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

#include <array>

namespace engine {
class LineRenderer;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

class DroneWings;
class ThunderEffect;

enum class State_Miniship { STATE1 = 1, STATE2 = 2, STATE3 = 3, STATE4 = 4, STATE5 = 5 };

class MiniShipController : public engine::Component {
public:
    static constexpr int MAX_LEVEL = 10;
    static constexpr int TYPE_COUNT = 7;
    // The life of a trial wingman: it never runs out.
    static constexpr float TRIAL_LIFE = 100000;
    // Past these the ship's x makes a wingman cross to the other side.
    static constexpr float SWITCH_SIDE_X = 2.5f;
    static constexpr float SEARCH_RADIUS = 7.2f;
    static constexpr float SEARCH_DISTANCE = 12.8f;

    int typeMiniShip = 1;
    int levelPower = 0;
    int posOrder = 0;
    float timeLife = 0;
    engine::Ref<engine::Transform> lifeTimeParent;
    // The life bar: its x scale is the share of life left.
    engine::Ref<engine::Transform> imgTimeLife;
    engine::Ref<engine::Transform> targetLeft1, targetLeft2, targetRight1, targetRight2;
    engine::Transform* mTrans = nullptr;
    engine::LayerMask maskCheck;
    engine::Ref<engine::Transform> playerTrans;

    using Table = std::array<float, MAX_LEVEL + 1>;
    Table dmgBulletMini1{2, 2.5f, 3, 3, 3.5f, 3.5f, 4, 4, 4.5f, 4.5f, 5};
    Table speedBulletMini1{23, 25, 27, 25, 27, 28, 30, 32, 33, 34, 35};
    Table dmgBulletMini2{1.2f, 1.6f, 2, 2.5f, 3.5f, 4.5f, 5.5f, 6, 7, 7.5f, 8};
    Table dmgBulletMini3{5, 8, 10, 10, 12, 14, 16, 18, 20, 22, 25};
    Table speedBulletMini3{15, 17, 18, 18, 19, 20, 21, 22, 23, 24, 25};
    Table dmgBulletMini4{1.3f, 2.6f, 3.3f, 6.5f, 10.5f, 13, 17, 21, 25, 29, 34};
    Table dmgBulletMini5{8.5f, 12, 18, 30, 42, 54, 36, 42, 48, 54, 60};
    Table dmgBulletMini6{2.76f, 3.6f, 6, 8.4f, 9, 9.6f, 10.2f, 10.8f, 12, 13.2f, 14.4f};
    Table dmgFrostMini6{1.2f, 2.4f, 3.6f, 5.4f, 7.8f, 9, 10.2f, 11.4f, 12.6f, 13.8f, 14.4f};
    Table dmgBulletMini7{4.94f, 6.6f, 8.8f, 9.9f, 11, 12.1f, 13.2f, 14.3f, 15.4f, 16.5f, 17.6f};

    engine::Ref<engine::SceneObject> laserObj;
    engine::Ref<engine::LineRenderer> bulletLaser;
    float widthLaser = 0.2f;
    float waitLaseFire = 0.2f;
    engine::Ref<engine::SceneObject> thunderObjLeft, thunderObjRight;
    engine::Ref<engine::LineRenderer> lrThunderLeft, lrThunderRight;
    engine::Ref<ThunderEffect> thunderBulletLeft, thunderBulletRight;
    bool isFireThunder1 = false, isFireThunder2 = false;
    engine::Ref<engine::SceneObject> targetEnemy, targetEnemy2;
    engine::Vec3 posThunder;
    engine::Vec3 posFireMini6;
    float waitFrost = 2;
    float speedFrost = 0, damageFrost = 0, shotDelayFrost = 0;
    engine::Ref<DroneWings> droneWings;
    float timeShield = 0;
    float waitTurnFire = 0.1f;
    float speedMove = 0.15f;
    engine::Vec3 posFire, posFireSub;
    float damage = 0, speedFire = 0, shootDelay = 1;
    float sec = 0;
    bool isFly = false;
    float waitFire = 0.1f;
    State_Miniship stateMini = State_Miniship::STATE1;
    engine::Vec3 savePosition;
    bool isSound = false;
    float timeCurrent = 0;
    engine::RaycastHit2D hit, hit2;

    // --- Pickup, slots and life -----------------------------------------------------------------
    // The full life of a flight; also kept in timeCurrent.
    float CalculatorDroneTime();
    void CheckState();
    void ShowWings();
    // The wingman pickup of this type reached the ship: a new flight in a slot, or a full life.
    void TakePickup();
    // The wingman of a trial: in the left slot, with a life that does not run out.
    void StartTrial();
    bool Flying() const;
    static State_Miniship StateOfLevel(int level);

    // --- Fire -----------------------------------------------------------------------------------
    void Shoot();
    void Fire();
    void FireMiniShip1(engine::Vec3 position);
    void FireMiniShip2(engine::Vec3 position, float rot);
    void FireMiniShip3(engine::Vec3 position, float rot, engine::Transform* target);
    void FireMiniShip6(engine::Vec3 position, float rot, engine::Transform* target);
    void FireFrost(engine::Vec3 position);
    void FireMini7(engine::Vec3 position);
    engine::Transform* getDirCenter();
    engine::Transform* getDirLeft();
    engine::Transform* getDirRight();
    void FireLazeMini4();
    void StopThunder();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine FireMiniShip1();
    engine::Routine FireMiniShip3();
    engine::Routine FireMiniShip4();
    engine::Routine DmgFireMiniShip4();
    engine::Routine FireMiniShip5_Left();
    engine::Routine FireMiniShip5_Right();
    engine::Routine FireMiniShip6();
    engine::Routine FireFrostMini6();
    engine::Routine FireMiniShip7();
    engine::Routine OpenWings();
    engine::Routine LeaveAfterGameOver();
    void FireMiniShip2();
    void Leave();
    void FreeSlot();
    void SetLifeBar(float share);
    void FollowSlot();
    void FollowBolts();
    engine::Transform* Search(float side);
    bool StrikeWithBolt(engine::Vec3 origin, engine::RaycastHit2D& result, engine::Ref<engine::SceneObject>& target,
                        engine::LineRenderer* line, engine::SceneObject* bolt);
    bool InTrial() const;
    float LevelF() const { return static_cast<float>(levelPower); }
};
