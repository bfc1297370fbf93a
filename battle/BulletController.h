#pragma once
// A player-side bullet (ship, ship 10's skill, wingmen): pooled, set up once per spawn by one of
// the set-up operations, then flies straight, homes or falls upward until a hit, a burst height
// (ship 10), an enemy shield or the edge of the play field ends it.
#include "battle/QXEffectManager.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "engine/physics/LayerMask.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class SceneObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
} // namespace engine

class BulletController : public engine::Component {
    // What the frame's update reads, first, right after the component's own fields.
    engine::Transform* mTransform_ = nullptr;

public:
    int typeBull = 0;
    float y = 0, x = 0;
    float randomY10 = 0;

    static constexpr int NIGHT_MARE = 31;
    static constexpr int BULLET_SKILL10 = 56;
    static constexpr int BULLET_MINISHIP7 = 101;
    static constexpr int BULLET_MINISHIP6 = 200;
    static constexpr int IMAGE_COUNT = 79;
    static constexpr int MINI_IMAGE_COUNT = 6;
    static constexpr int INVISIBLE_IMAGE = 41;

    // Cached level of the damage card; -1 until read.
    static inline int dameCard = -1;
    static inline engine::StaticReset statics_{dameCard};

    float dmg = 0;
    float dmgPerEnemy = 0;
    float dmgPercentagePerBoss = 0;
    float dmgPercentagePerEnemy = 0;
    float speed = 0;
    engine::Vec3 localPosition;
    bool isMove = false;
    // Sprite names by image number; filled with "bull_<n>" / "bull_mini_<n>" when the template
    // gives none.
    std::vector<std::string> imageBull;
    std::vector<std::string> imageBullMini;
    // Hit shapes by collider number; taken from the bullet and then its children, in order, when the
    // template gives none.
    std::vector<engine::Ref<engine::Collider>> coll;
    float sec = 0;
    bool hasEffect = false;
    engine::LayerMask maskCheck;
    engine::Ref<engine::SceneObject> fxSkill10;
    bool isSkill10 = false;
    engine::Vec3 scaleBullet{1, 1, 1};

    bool InvisibleBullet() const { return invisible_; }
    int GetTypeBullet() const { return typeBull; }
    engine::Transform* RefTransform() const { return mTransform_; }
    // Index of the image and collider in use (-1 when none).
    int ImageIndex() const { return imageIndex_; }
    int ColliderIndex() const { return colliderIndex_; }
    bool Homing() const { return homing_; }

    void setBull(int img, int box, float damage, float sp, engine::Transform* dir, int type, int levelBullet = 0,
                 float dmgPercentagePerBoss = 0, float dmgPercentagePerEnemy = 0, float damagePerEnemy = 0);
    void setBullMini(int img, int box, float damage, float sp, engine::Transform* dir, int type, int levelBullet = 0);
    void setBullet(float dmg, float sp, engine::Transform* dir, int type, float dirMaxDelta);
    void setBulletRocket(float dmg, float sp, engine::Transform* dir, int type, float dirMaxDelta);
    void setBulletRocketMini(float dmg, float sp, engine::Transform* dir, float valueScale, int type,
                             float dirMaxDelta);

    // Homes on the target from now on; with no target the bullet turns straight up and flies at
    // the homing speed (a homing side shot that found nothing to chase).
    void AimAt(engine::Transform* target, float dirMaxDelta);

    void Destroy();
    void DecreaseDamageAfterHitEnemy(float downPercentage);
    void ReduceDmgMini7();
    void Destroy2(bool autoEnd);
    void Move();
    void Stop();
    void ChangeMainBullet9BoxSize(int, int) {}
    void LookRotationObj() {}

    engine::Transform* getDirRight();
    engine::Transform* getDirLeft();

    // A bullet from the pool at a place, turned by rot degrees; null (logged) when the template has no
    // bullet component.
    static BulletController* Take(const char* tmpl, engine::Vec3 pos, float rot);
    static void CalculateCardDamage(float& damage);
    // A pooled hit effect at a place, unless the effect budget of its kind is full.
    static engine::Transform* SpawnImpact(const std::string& name, engine::Vec3 position, float rotation,
                                          ImpactType kind);
    static float GetZangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to);
    static float Get360Angle(float angle);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnContactEnter(engine::Collider* other) override;

private:
    void Reset();
    void SetImage(const std::vector<std::string>& list, int index);
    void SetCollider(int index);
    // Only the shots that end enemy bullets lie on the layer that meets them.
    void SetEndsEnemyBullets(bool on);
    void StartMove(engine::Transform* dir, float factor, float dirMaxDelta);
    void SetStraightVelocity(float factor);
    engine::Routine Homing(engine::Ref<engine::Transform> target, float dirMaxDelta);
    void ReturnFireBall();
    void End();

    engine::SpriteRenderer* mSpriteRenderer_ = nullptr;
    engine::Rigidbody2D* mRigidbody2D_ = nullptr;
    bool invisible_ = false;
    bool homing_ = false;
    bool endsEnemyBullets_ = false;
    int imageIndex_ = -1;
    int colliderIndex_ = -1;
    // Once set up, the one shape of `coll` that may be switched on (-1: none); before the first
    // set-up, not known (its template may switch on any).
    int shapeOn_ = -1;
    bool shapesKnown_ = false;
    engine::RoutineHandle homingRoutine_;
};
