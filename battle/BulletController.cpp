/*
 * Carries a player-side shot from the pool and back to it. After Take, one of the set-up methods
 * calls Reset, stores picture, shape, damage and speed, and passes on to StartMove, which sets one
 * straight velocity or starts the Homing routine that steers every frame. Update ends shots at the
 * burst height or the border, and OnContactEnter deals with shields and enemy bullets; damage to
 * enemies is not dealt here. Destroy plays the ending that belongs to typeBull, Destroy2 skips it,
 * and both finish in End. The damage card level is shared by all bullets.
 */
#include "battle/BulletController.h"

#include "battle/ContactTag.h"
#include "battle/EBull.h"
#include "battle/FireBallParticle.h"
#include "battle/GameLayers.h"
#include "battle/PlayerController.h"
#include "core/SoundManager.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr float STRAIGHT_FACTOR = 0.5f;
// Only a starting speed: the negative gravity set in setBull then accelerates these shots upward.
constexpr float FALL_UP_FACTOR = 0.3f;
// Degrees per frame, not per second: a target straight behind takes 12 frames to face (180 / 15).
constexpr float HOMING_TURN = 15;

// The ten splinters of a ship-10 bullet: x offset, rotation, aimed right (else left).
struct Splinter {
    float dx, rot;
    bool right;
};
constexpr Splinter SPLINTERS[10] = {{0.6f, -15, true},  {-0.6f, 15, false}, {0.7f, -30, true},  {-0.7f, 30, false},
                                    {0.5f, -5, true},   {-0.5f, 5, false},  {0.8f, -45, true},  {-0.8f, 45, false},
                                    {0.8f, -60, true},  {-0.8f, 60, false}};

// The skill shot, type 56, lies outside this range, so it neither bursts at randomY10 nor splits
// into splinters.
bool IsShip10Main(int type) { return type >= 50 && type <= 54; }

// Rotation counts counter-clockwise from straight up: 0 gives (0, 1) and 90 gives (-1, 0), which
// is left.
Vec3 UpOf(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {-std::sin(r), std::cos(r), 0};
}

} // namespace

// --- Life cycle --------------------------------------------------------------------------------

void BulletController::OnCreate() {
    mTransform_ = transform();
    mSpriteRenderer_ = GetComponent<SpriteRenderer>();
    if (!mSpriteRenderer_) mSpriteRenderer_ = GetComponentInChildren<SpriteRenderer>(true);
    mRigidbody2D_ = GetComponent<Rigidbody2D>();
    if (imageBull.empty())
        for (int i = 0; i < IMAGE_COUNT; ++i) imageBull.push_back("bull_" + std::to_string(i));
    if (imageBullMini.empty())
        for (int i = 0; i < MINI_IMAGE_COUNT; ++i) imageBullMini.push_back("bull_mini_" + std::to_string(i));
    if (coll.empty())
        for (Collider* c : object()->GetComponentsInChildren<Collider>(true)) coll.push_back(c);
    dameCard = Prefs::GetInt("CardDamage", 0);
}

// Drawn anew at each enabling, so ship 10's main shots burst at different heights between 3 and 6.
void BulletController::OnEnable() { randomY10 = Random::Range(3.0f, 6.0f); }

// Dropping the shared level makes the next CalculateCardDamage read the stored one again.
void BulletController::OnDestroy() { dameCard = -1; }

void BulletController::Update() {
    Vec3 p = mTransform_->position();
    x = p.x;
    y = p.y;
    if (IsShip10Main(typeBull) && y >= randomY10) {
        Destroy();
        return;
    }
    float half = ItemManager::sizeYCamera;
    // The bottom has one unit of slack, the top none: with a half height of 6.4 a shot ends at y
    // 6.4 or at -7.4. Destroy2 is used so that no hit effect appears at the border.
    if (y <= -half - 1 || y >= half || x >= 10 || x <= -10) Destroy2(true);
}

// --- Set-up ------------------------------------------------------------------------------------

BulletController* BulletController::Take(const char* tmpl, Vec3 pos, float rot) {
    SceneObject* go = Pool::Get().Spawn(tmpl, pos, rot);
    if (!go) return nullptr;
    BulletController* b = go->GetComponent<BulletController>();
    if (!b) {
        Log::ErrorOnce(std::string("Bullet template without a BulletController: ") + tmpl);
        Pool::Get().Despawn(go);
    }
    return b;
}

// Each card level adds a twentieth: 100 damage at level 3 becomes 100 + 5 * 3 = 115. A stored
// level outside 0..4 counts as 0.
void BulletController::CalculateCardDamage(float& damage) {
    if (dameCard == -1) dameCard = Prefs::GetInt("CardDamage", 0);
    if (dameCard > 4 || dameCard < 0) dameCard = 0;
    damage = damage + damage / 20 * static_cast<float>(dameCard);
}

// Must run before a set-up writes its values, as it wipes what the last flight left. An old homing
// routine left running would steer the new shot at the old target.
void BulletController::Reset() {
    if (homingRoutine_.IsRunning()) StopRoutine(homingRoutine_);
    homing_ = false;
    isMove = false;
    dmg = dmgPerEnemy = dmgPercentagePerBoss = dmgPercentagePerEnemy = 0;
    invisible_ = false;
    isSkill10 = false;
    SetEndsEnemyBullets(false);
    if (SceneObject* fx = fxSkill10.Get(); fx && fx->activeSelf()) fx->SetActive(false);
    // The last use may have hidden the picture, as setBull does for image 41.
    if (mSpriteRenderer_) mSpriteRenderer_->SetEnabled(true);
    if (mRigidbody2D_) {
        mRigidbody2D_->SetGravityScale(0);
        mRigidbody2D_->SetVelocity({});
    }
}

void BulletController::SetImage(const std::vector<std::string>& list, int index) {
    imageIndex_ = index;
    if (!mSpriteRenderer_) return;
    if (index >= 0 && index < static_cast<int>(list.size())) {
        mSpriteRenderer_->sprite = list[index];
    } else {
        Log::ErrorOnce("Bullet image out of range: " + std::to_string(index));
        mSpriteRenderer_->sprite = list.empty() ? std::string() : list[0];
    }
}

void BulletController::SetEndsEnemyBullets(bool on) {
    // The flag mirrors the layer of the shapes, so ordinary shots following one another change no
    // layers.
    if (on == endsEnemyBullets_) return;
    endsEnemyBullets_ = on;
    for (const Ref<Collider>& r : coll)
        if (Collider* c = r.Get()) c->object()->SetLayer(on ? GameLayers::BULLET_BREAKER : GameLayers::PLAYER_BULLET);
}

// Leaves exactly one shape on, or none if the index has no collider. The first call sweeps the
// whole list because the template may have switched on any of them; later, going from shape 8 to
// shape 0 touches only those two.
void BulletController::SetCollider(int index) {
    colliderIndex_ = -1;
    const int count = static_cast<int>(coll.size());
    if (shapesKnown_) {
        // Only the shape switched on before and the one asked for change: a shot taken again from
        // the pool does not read its dozen other shapes.
        if (shapeOn_ >= 0 && shapeOn_ < count && shapeOn_ != index)
            if (Collider* c = coll[shapeOn_].Get()) c->SetEnabled(false);
        // Cleared before the lookup, so a bad index is remembered as no shape on.
        shapeOn_ = -1;
        if (index >= 0 && index < count)
            if (Collider* c = coll[index].Get()) {
                c->SetEnabled(true);
                colliderIndex_ = shapeOn_ = index;
            }
    } else {
        for (int i = 0; i < count; ++i)
            if (Collider* c = coll[i].Get()) {
                bool on = i == index;
                c->SetEnabled(on);
                if (on) colliderIndex_ = shapeOn_ = index;
            }
        shapesKnown_ = true;
    }
    if (colliderIndex_ < 0 && !coll.empty()) Log::ErrorOnce("Bullet collider out of range: " + std::to_string(index));
}

// The card raises both flat damages but not the two percentages, and it is left out when
// isPvpFullSkill is set.
void BulletController::setBull(int img, int box, float damage, float sp, Transform* dir, int type, int,
                               float percentBoss, float percentEnemy, float damagePerEnemy) {
    Reset();
    SetImage(imageBull, img);
    SetCollider(box);
    dmgPercentagePerBoss = percentBoss;
    dmgPercentagePerEnemy = percentEnemy;
    dmg = damage;
    dmgPerEnemy = damagePerEnemy;
    if (!ItemManager::isPvpFullSkill) {
        CalculateCardDamage(dmg);
        CalculateCardDamage(dmgPerEnemy);
    }
    speed = sp;
    typeBull = type;
    SetEndsEnemyBullets(type == NIGHT_MARE || type == BULLET_SKILL10);
    invisible_ = img == INVISIBLE_IMAGE;
    // Ship 9's beam is drawn by its laser; its bullet only carries the hits.
    if (mSpriteRenderer_) mSpriteRenderer_->SetEnabled(!invisible_);
    if (type == BULLET_SKILL10) {
        isSkill10 = true;
        if (SceneObject* fx = fxSkill10.Get()) fx->SetActive(true);
    }
    if (mRigidbody2D_) mRigidbody2D_->SetGravityScale(type == 30 ? -5.0f : type == NIGHT_MARE ? -0.05f : 0.0f);
    // These two types never home: the given target is dropped and gravity does the rest.
    if (type == 30 || type == NIGHT_MARE) {
        StartMove(nullptr, FALL_UP_FACTOR, 0);
    } else if (type == BULLET_SKILL10) {
        // Without a target the skill shot flies straight at half speed. With one, homing takes
        // over at full speed, and the factor 1 passed along has no effect.
        SetStraightVelocity(STRAIGHT_FACTOR);
        isMove = true;
        if (dir) StartMove(dir, 1, HOMING_TURN);
    } else {
        StartMove(dir, STRAIGHT_FACTOR, HOMING_TURN);
    }
}

void BulletController::setBullMini(int img, int box, float damage, float sp, Transform* dir, int type, int) {
    Reset();
    SetImage(imageBullMini, img);
    SetCollider(box);
    dmg = damage;
    if (!ItemManager::isPvpFullSkill) CalculateCardDamage(dmg);
    speed = sp;
    typeBull = type;
    if (type == BULLET_MINISHIP7) {
        Vec3 full = mTransform_->localScale();
        mTransform_->SetLocalScale(full / 20.0f);
        Tweens::Scale(mTransform_, full, 1.5f);
    }
    StartMove(dir, STRAIGHT_FACTOR, HOMING_TURN);
}

void BulletController::setBullet(float damage, float sp, Transform* dir, int type, float dirMaxDelta) {
    Reset();
    typeBull = type;
    dmg = damage;
    if (!ItemManager::isPvpFullSkill) CalculateCardDamage(dmg);
    int skin7 = ItemManager::indexSkinSpaceship7;
    if (type == 20) {
        // Type 20 picks its picture by skin value: 43 for 2, 75 for 1, otherwise 21. All three use
        // shape 8.
        SetImage(imageBull, skin7 == 2 ? 43 : skin7 == 1 ? 75 : 21);
        SetCollider(8);
    } else {
        SetCollider(0);
        if (skin7 == 2) SetImage(imageBull, 0);
    }
    speed = sp;
    StartMove(dir, STRAIGHT_FACTOR, dirMaxDelta);
}

void BulletController::setBulletRocket(float damage, float sp, Transform* dir, int type, float dirMaxDelta) {
    Reset();
    typeBull = type;
    dmg = damage;
    if (!ItemManager::isPvpFullSkill) CalculateCardDamage(dmg);
    SetImage(imageBull, 0);
    SetCollider(type == 20 ? 8 : 0);
    speed = sp;
    StartMove(dir, STRAIGHT_FACTOR, dirMaxDelta);
}

void BulletController::setBulletRocketMini(float damage, float sp, Transform* dir, float valueScale, int type,
                                           float dirMaxDelta) {
    Reset();
    typeBull = type;
    dmg = damage;
    if (!ItemManager::isPvpFullSkill) CalculateCardDamage(dmg);
    SetImage(imageBullMini, 0);
    scaleBullet = {valueScale, valueScale, 1};
    mTransform_->SetLocalScale(scaleBullet);
    SetCollider(0);
    // Halved here because homing applies speed undivided. With sp 10 this rocket flies at 5
    // whether it homes or not, while other shots do 5 straight and 10 homing; hence the factor 1
    // below.
    speed = sp * 0.5f;
    StartMove(dir, 1, dirMaxDelta);
}

// --- Movement ----------------------------------------------------------------------------------

void BulletController::SetStraightVelocity(float factor) {
    if (mRigidbody2D_) mRigidbody2D_->SetVelocity((UpOf(mTransform_->rotation()) * (speed * factor)).xy());
}

void BulletController::AimAt(Transform* target, float dirMaxDelta) {
    // Two routines running at once would both turn the bullet, so a new aim replaces the old one.
    if (homingRoutine_.IsRunning()) StopRoutine(homingRoutine_);
    isMove = true;
    homing_ = true;
    homingRoutine_ = StartRoutine(Homing(Ref<Transform>(target), dirMaxDelta));
}

// The factor counts only for straight flight and dirMaxDelta only for homing. A straight shot gets
// its velocity once and is not steered afterwards.
void BulletController::StartMove(Transform* dir, float factor, float dirMaxDelta) {
    if (dir) {
        AimAt(dir, dirMaxDelta);
        return;
    }
    SetStraightVelocity(factor);
    isMove = true;
}

// Has no end of its own: it runs until Reset, AimAt or End stops it. The target is looked up again
// each frame because it can vanish or be hidden during the flight.
Routine BulletController::Homing(Ref<Transform> target, float dirMaxDelta) {
    for (;;) {
        Transform* t = target.Get();
        if (t && t->object()->activeInHierarchy()) {
            float current = mTransform_->rotation();
            float wanted = GetZangleFromTwoPosition(mTransform_, t);
            // Picks the shorter way round, then limits the step. For a bullet at 0 with its target
            // directly left, wanted is -270; adding 360 makes 90, and a limit of 15 turns it 15
            // degrees left this frame.
            float diff = std::fmod(wanted - current, 360.0f);
            if (diff > 180) diff -= 360;
            if (diff < -180) diff += 360;
            if (diff > dirMaxDelta) diff = dirMaxDelta;
            if (diff < -dirMaxDelta) diff = -dirMaxDelta;
            mTransform_->SetRotation(current + diff);
        } else {
            // With the target gone the bullet snaps upright and flies on, but the loop keeps
            // checking and resumes the chase if the same target becomes active again.
            mTransform_->SetRotation(0);
        }
        // The stored speed of a wingman rocket is already halved; every other homing bullet flies
        // at twice its straight speed.
        if (mRigidbody2D_) mRigidbody2D_->SetVelocity((UpOf(mTransform_->rotation()) * speed).xy());
        co_await NextFrame();
    }
}

void BulletController::Move() {
    // A shot already under way keeps its velocity, which may differ from the half speed set here.
    if (isMove) return;
    isMove = true;
    if (mRigidbody2D_) mRigidbody2D_->SetVelocity((mTransform_->up() * (speed * STRAIGHT_FACTOR)).xy());
}

void BulletController::Stop() {
    if (!isMove) return;
    isMove = false;
    if (mRigidbody2D_) mRigidbody2D_->SetVelocity({});
}

float BulletController::Get360Angle(float angle) {
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
    // Both ends are possible: -90 becomes 270, while exactly 360 stays 360.
    return angle;
}

float BulletController::GetZangleFromTwoPosition(const Transform* from, const Transform* to) {
    if (!from || !to) return 0;
    Vec3 a = from->position(), b = to->position();
    // With x passed first, atan2 measures clockwise from up, and the minus sign below turns that
    // into the engine's rotation. A target directly right gives 90, so -90. Results lie in
    // -360..0, which is why Homing has to wrap the difference.
    float deg = std::atan2(b.x - a.x, b.y - a.y) * 180.0f / std::numbers::pi_v<float>;
    return -Get360Angle(deg);
}

Transform* BulletController::getDirRight() {
    Vec3 p = mTransform_->position() + Vec3(1, 0, 0);
    // A circle of radius 7.2 is swept 12.8 units along the bullet's up direction. It starts only
    // one unit off centre, so the left and right searches overlap widely and can return the same
    // target.
    RaycastHit2D hit = Physics2D::CircleCast(p.xy(), 7.2f, mTransform_->up().xy(), 12.8f, maskCheck);
    return hit ? hit.transform() : nullptr;
}

Transform* BulletController::getDirLeft() {
    Vec3 p = mTransform_->position() - Vec3(1, 0, 0);
    RaycastHit2D hit = Physics2D::CircleCast(p.xy(), 7.2f, mTransform_->up().xy(), 12.8f, maskCheck);
    return hit ? hit.transform() : nullptr;
}

// --- Ends --------------------------------------------------------------------------------------

Transform* BulletController::SpawnImpact(const std::string& name, Vec3 position, float rotation, ImpactType kind) {
    if (QXEffectManager::isMaxImpactCount(kind)) return nullptr;
    SceneObject* go = Pool::Get().Spawn(name, position, rotation);
    return go ? go->transform() : nullptr;
}

// Gives back the fireball attached to a nightmare shot before the bullet itself goes; otherwise it
// would stay a child of the pooled bullet. It stops at the first one found, so the child list is
// not walked on after the despawn.
void BulletController::ReturnFireBall() {
    for (Transform* child : mTransform_->Children())
        if (child->GetComponent<FireBallParticle>()) {
            SceneObject* fx = child->object();
            if (Pool* owner = Pool::Owner(fx)) owner->Despawn(fx);
            else fx->SetActive(false);
            return;
        }
}

// The last step of every ending. Shape, velocity and homing are shut down before the despawn, so
// the bullet rests in the pool without hitting or steering.
void BulletController::End() {
    // Once set up, the bullet has switched on the one shape it uses and no other: a crowded screen
    // ends dozens of bullets a frame, and their other shapes are not read again.
    if (colliderIndex_ >= 0 && colliderIndex_ < static_cast<int>(coll.size())) {
        if (Collider* col = coll[colliderIndex_].Get()) col->SetEnabled(false);
    } else {
        for (auto& c : coll)
            if (Collider* col = c.Get()) col->SetEnabled(false);
    }
    // Records that no shape is on any more, which the short path in SetCollider relies on at the
    // next use.
    if (shapeOn_ == colliderIndex_ || colliderIndex_ < 0) shapeOn_ = -1;
    mTransform_->SetRotation(0);
    if (mRigidbody2D_) mRigidbody2D_->SetVelocity({});
    if (homingRoutine_.IsRunning()) StopRoutine(homingRoutine_);
    isMove = false;
    SceneObject* go = object();
    if (Pool* owner = Pool::Owner(go)) owner->Despawn(go);
    else go->SetActive(false);
}

void BulletController::Destroy() {
    // Several hits can arrive before the bullet is gone; only the first may play the effect,
    // release splinters and despawn it.
    if (!object()->activeInHierarchy()) return;
    Vec3 at = mTransform_->position() + Vec3(0, 0.5f, 0);
    if (typeBull >= 20 && typeBull <= 29) {
        SpawnImpact("EffHitBull7", at, 0, ImpactType::BulletImpact);
    } else if (typeBull == 30) {
        // Only a draw of 0 shows the effect, so some of these shots end without one.
        if (Random::Range(0, 2) == 0) SpawnImpact("EffHitBull8", at, 0, ImpactType::BulletImpact);
    } else if (typeBull == 60) {
        SpawnImpact("EffHitBull8", at, 0, ImpactType::BulletImpact);
    } else if (typeBull == 100) {
        if (Random::Range(0, 2) == 0) SpawnImpact("EffHitBull8Skin1", at, 0, ImpactType::BulletImpact);
    } else if (typeBull == NIGHT_MARE) {
        ReturnFireBall();
    } else if (IsShip10Main(typeBull)) {
        SpawnImpact("EffHitBull10", at, 0, ImpactType::BulletImpact);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_BULLET10);
        if (PlayerController* ship = PlayerController::Instance()) {
            Vec3 p = mTransform_->position();
            // Targets are searched from where the bullet burst, before it goes back to the pool.
            Transform* right = getDirRight();
            Transform* left = getDirLeft();
            // Splinters share the burst height and differ in x: for a burst at x = 1 the first
            // starts at 1.6, turned -15 degrees and so leaning right, with the right-hand target.
            // That target is null if the search found nothing.
            for (const Splinter& s : SPLINTERS)
                ship->FireSubBull10(p + Vec3(s.dx, 0, 0), s.rot, s.right ? right : left);
        }
    }
    End();
}

// The quiet ending: no impact effect, sound or splinters. The fireball must still be handed back,
// as in Destroy.
void BulletController::Destroy2(bool) {
    if (!object()->activeInHierarchy()) return;
    if (typeBull == NIGHT_MARE) ReturnFireBall();
    End();
}

// Cuts compound: 100 damage at 20 percent goes to 80, then 64. A shot whose dmgPerEnemy is 0, as
// every set-up except setBull leaves it, ends at the first call.
void BulletController::DecreaseDamageAfterHitEnemy(float downPercentage) {
    dmg -= dmg * downPercentage / 100.0f;
    dmgPerEnemy -= dmgPerEnemy * downPercentage / 100.0f;
    if (dmg <= 0 || dmgPerEnemy <= 0) Destroy();
}

// Repeated calls compound too, 100 to 60 to 36; dmgPerEnemy is untouched.
void BulletController::ReduceDmgMini7() { dmg *= 0.6f; }

void BulletController::OnContactEnter(Collider* other) {
    if (!other) return;
    // Ship 9's nightmare shots and ship 10's skill shots end the enemy bullets they cross. The
    // shot knows its own kind, so the thousands of other crossings on a busy screen look up nothing.
    const int ship = PlayerController::typeBull;
    const bool nightmare = typeBull == NIGHT_MARE && ship == 8;
    if ((nightmare || (typeBull == BULLET_SKILL10 && ship == 9)) && ContactTag(other) == "Ebull")
        if (EBull* enemyBullet = other->GetComponentInParent<EBull>()) enemyBullet->Stop(nightmare);
    // Nightmare shots pass through shields. Others end here through End, not Destroy, so a ship-10
    // main shot stopped by a shield releases no splinters.
    if (!other->CompareTag("ShieldEnemy") || typeBull == NIGHT_MARE) return;
    // An earlier contact may already have ended this bullet.
    if (!object()->activeInHierarchy()) return;
    SpawnImpact("EffHitShield", mTransform_->position(), 0, ImpactType::BulletImpact);
    End();
}

NR_COMPONENT(BulletController) {
    type.Field("imageBull", &BulletController::imageBull)
        .Field("imageBullMini", &BulletController::imageBullMini)
        .Field("coll", &BulletController::coll)
        .Field("maskCheck", &BulletController::maskCheck)
        .Field("fxSkill10", &BulletController::fxSkill10)
        .Field("localPosition", &BulletController::localPosition)
        .Field("hasEffect", &BulletController::hasEffect)
        .Field("sec", &BulletController::sec);
}
