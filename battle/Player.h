#pragma once
// The ship's body: which of the ten bodies shows, its shields and the safe time after a hit.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/SceneObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <vector>

namespace engine {
class LineRenderer;
class SkeletonAnimation;
class Transform;
} // namespace engine

class MiniShipController;
class PlayerController;
class Ship10Controller;

enum class PlayerDirection { none = 0, left = 1, right = 2 };

class Player : public engine::Component {
public:
    // The pickup flash is a copy of its own, gone once it has played.
    static constexpr float TAKE_BONUS_EFFECT_SECONDS = 1;
    // The scene's ship; found on first use.
    static Player* Instance();

    int currentType = 0;
    engine::Ref<PlayerController> playerCtrl;
    std::vector<engine::Ref<engine::SceneObject>> playerType; // the ten bodies
    // The seven wingmen, by type - 1; each is switched on while it flies.
    std::vector<engine::Ref<engine::SceneObject>> miniShip;
    engine::Ref<Ship10Controller> ship10Controller;
    // The laser looks: ship 5's by skin, ship 10's two beams, ship 9's beam and muzzle glow.
    std::vector<engine::Ref<engine::SceneObject>> laserSkills;
    std::vector<engine::Ref<engine::LineRenderer>> lazeMain;
    engine::Ref<engine::LineRenderer> lazeMainLeft10, lazeMainRight10;
    engine::Ref<engine::Transform> ship9MainFire, ship9HeadFire;
    engine::Ref<engine::SceneObject> safeZone;
    engine::Ref<engine::SceneObject> safeSpaceShip8;
    engine::TemplateRef explo;
    // Shown on the ship when it collects a pickup, a wingman or a quest item.
    engine::TemplateRef exTakeBonus;
    bool isDie = false;
    // Copy of the run's endless flag: an endless-type run counts lives.
    bool endless = false;
    bool fade = false;
    float fadeTime = 2;
    engine::Vec3 savePosition;
    engine::Vec3 startPos;
    bool canDie = true;
    engine::Ref<engine::SceneObject> objExp;
    bool checkActive = false;
    bool safeLife = false;
    bool safeLifeShieldBomb = false;
    float cooldownShield8 = 0;

    bool SafeLife() const { return safeLife; }
    bool IsDeath() const { return isDie; }

    void ChangePlayer(int type);
    // The ship of a resumed endless run: its type (0..9) at a power level.
    void SetShip(int type, int level);
    // Plays "left", "right" or "run" on the shown body.
    void ChangePlayerDirection(PlayerDirection dir);
    void ActiveShield();
    void DeactiveShield();
    void ActiveShieldBomb(bool safe) { safeLifeShieldBomb = safe; }
    void Invisiable();
    void SuperPower();
    void SpawEffectTakeBonus();
    // The wingman of a trial (type 1..7; 0 is none).
    void ChangeMiniShip(int type);
    // The wingman at index (type - 1), or null.
    MiniShipController* Wingman(int index) const;
    bool WingmanFlying(int index) const;
    int GetPower();
    int GetTypeShip();

    // Laser looks of ships 5, 9 and 10 by power level (the super look with sp or in super mode).
    void SetLevelLaze(bool super);
    void SetLevelLaze9(bool super);
    void SetLevelLaze10(bool super);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Power after losing a life: half of (level + 1), less one.
    static int HalvedPower(int level);
    static int GetPvPShipImageIndex(int typeSpaceShip, int skill, bool twoPlayer);
    void ActiveSafeZone();
    void ReCheck();
    void Relife();
    void DieOnTutorial();
    void RealiveOnTutorial();
    // Ends the tutorial for good: its boosters go, and the campaign starts at level 1.
    static void PassFirstToutorial();
    // The versus life loss as one step (nothing calls it).
    void DieInEndless();

    void Start() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other) override;

private:
    PlayerController* Controller();
    engine::Routine ReArmShield8();
    engine::Routine EndSafeZone(bool shield8Pending);
    void Explode();
    void Die();
    void LoseEndlessLife(bool versus);
    static void CountBoosterUse();
    engine::RoutineHandle deActiveSafe_;

    void CacheGraphic();
    void ShowLaserSkin();
    // The beam renderer of the ship shown: its wobble bounds and sub-effects by power level.
    void SetLaserRenderer(bool superLook);

    static inline engine::Ref<Player> mInstance;
    static inline engine::StaticReset statics_{mInstance};
    engine::Ref<engine::SkeletonAnimation> playerSkel_;
    engine::RoutineHandle waitShield8_;
};
