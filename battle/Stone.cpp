/*
 * Runs a falling rock, or its chicken variant, from spawn to death. OnEnable and SetInfo prepare
 * it, Update moves it down, and bullets, lasers and TakeDame lower hp. A kill by damage goes
 * through ScoreAndDrop, then Explode, then Destroy, in that order, because Destroy gives the rock
 * up. Rocks go back to a pool while chickens are destroyed, so whatever SetInfo switches on for a
 * rock, Destroy must switch off again before its next use.
 */
#include "battle/Stone.h"

#include "battle/BallProtectShip10.h"
#include "battle/BonusController.h"
#include "battle/BonusMiniController.h"
#include "battle/BulletController.h"
#include "battle/ContactTag.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/Ship10Controller.h"
#include "battle/VlyShotCtrl.h"
#include "core/PoolUtils.h"
#include "core/SoundManager.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "screens/ingame/Score.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(Stone) {
    type.Field("hp", &Stone::hp)
        .Field("speed", &Stone::speed)
        .Field("bonus", &Stone::bonus)
        .Field("effect", &Stone::effect)
        .Field("dropBonus", &Stone::dropBonus)
        .Field("percentBonus", &Stone::percentBonus)
        .Field("chicken", &Stone::chicken)
        .Field("pointForDie", &Stone::pointForDie)
        .Field("sprites", &Stone::sprites)
        .Field("effectSub", &Stone::effectSub)
        .Field("fireSpecial", &Stone::fireSpecial)
        .Method("StartAnim", &Stone::StartAnim)
        .Method("EndTake", &Stone::EndTake)
        .Method("Destroy", &Stone::Destroy);
}

NR_COMPONENT(StoneElectric) { type.Base<Stone>().Field("electronic", &StoneElectric::electronic); }

namespace {

// Gives 0 without a level manager, which also zeroes the wave terms in the HP and burst formulas.
int Wave() {
    LevelManager* lm = LevelManager::Existing();
    return lm ? lm->coutWave : 0;
}

bool Pvp(const GameManager* gm) { return gm && (gm->multiPlayer || gm->fourPvP); }

// The bracket's entry of a table with one entry per bracket from 1; a bracket past the table (or
// none) takes the nearest entry.
template <size_t N> float BracketEntry(const std::array<float, N>& table) {
    int index = static_cast<int>(ItemManager::activeTourCP) - 1;
    // With a table of five entries, bracket 8 gives index 7, clamped to 4, and bracket 0 gives -1,
    // clamped to 0. The warning adds the 1 back to show the bracket itself.
    if (index < 0 || index >= static_cast<int>(N)) {
        Log::WarnOnce("combat-power bracket " + std::to_string(index + 1) + " is outside the rock table of " +
                      std::to_string(N) + "; the nearest entry is used");
        index = std::clamp(index, 0, static_cast<int>(N) - 1);
    }
    return table[static_cast<size_t>(index)];
}

void PlaySound(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(clip);
}

void ReportBooster() {
    ++AchivermentManager::coutBoosterUse;
    AchivermentManager::UpdateData();
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, 22);
}

} // namespace

// --- Life cycle -----------------------------------------------------------------------------------

void Stone::OnCreate() {
    mTransform = transform();
    mSpriteRenderer = GetComponent<SpriteRenderer>();
    mCollider2D = GetComponent<Collider>();
    // The size colliders are the rock's own, in the order the template gives them.
    bCol2D.clear();
    for (Collider* c : object()->GetComponents<Collider>()) bCol2D.emplace_back(c);
    mPlayerController = PlayerController::Instance();
    // A dropRateQuest of 10 gives 2.5, which SpawnQuest compares with a draw from 0 to 101. The
    // added 1 keeps a small chance at a rate of 0.
    dropQuestRate = static_cast<float>(ItemManager::dropRateQuest) * 0.15f + 1;
    if (chicken) speed *= 2;
}

void Stone::OnEnable() {
    Init();
    if (!chicken) CheckStoneSpecial();
}

// Runs on enable and again at the end of SetInfo. SetInfo first turns dropBonus back on, so for a
// rock from a wave row it is the second roll, made with that row's percentage, that decides.
void Stone::Init() {
    if (dropBonus && Random::Range(0, 100) > percentBonus) dropBonus = false;
    randomFireSpecial = -1;
    maxFireSpecial = 0;
    if (chicken) {
        CallLater(&Stone::StartAnim, Random::Range(0.3f, 2.0f));
        if (Collider* c = mCollider2D.Get()) c->SetIsTrigger(true);
    }
}

// The result is a percentage that FireSpecial rolls against. In endless mode wave 50 gives 5, and
// the cap of 20 is reached at wave 200; the PvP value has no cap. Where maxFireSpecial is returned
// it is the 0 that Init has just stored, so such rocks do not burst.
float Stone::BurstChance(int w) const {
    if (ItemManager::isSpecialMode) return 30;
    switch (ItemManager::PlayMode) {
    case GamePlayMode::Endless: return std::min(0.1f * static_cast<float>(w), 20.0f);
    case GamePlayMode::PVP: return BracketEntry(percentSpecialPVP) * static_cast<float>(w);
    case GamePlayMode::Campaign:
        if (GameManager::difficultLevelCampaign == 1) return 5;
        if (GameManager::difficultLevelCampaign == 2) return 10;
        return maxFireSpecial;
    case GamePlayMode::Tournament: return std::min(BracketEntry(percentSpecialTour) * static_cast<float>(w), 20.0f);
    default: return maxFireSpecial;
    }
}

void Stone::CheckStoneSpecial() {
    int w = Wave();
    switch (ItemManager::PlayMode) {
    case GamePlayMode::Endless:
    case GamePlayMode::PVP:
    case GamePlayMode::Tournament:
        if (!ItemManager::isSpecialMode) waveIndex = w;
        break;
    default: break;
    }
    maxFireSpecial = BurstChance(w);
}

void Stone::SetInfo(int type, float hp_, float speed_, bool /*isDrop*/, int percentDrop, int point) {
    percentBonus = percentDrop;
    pointForDie = point;
    dropBonus = true;
    float d = static_cast<float>(GameManager::difficultLevelCampaign);
    // Each difficulty level adds 20% of the row's HP per wave: 100 HP at difficulty 2 in wave 5
    // becomes 100 + 100 * 0.2 * 2 * 5 = 300. At difficulty 0 the HP stays as given.
    hp = hp_ + hp_ * 0.2f * d * static_cast<float>(Wave());
    speed = speed_;
    if (!ItemManager::isSpecialMode) {
        if (type < 1 || type > SIZES) {
            Log::ErrorOnce("rock of size " + std::to_string(type) + " in a wave row; sizes are 1 to 3, played as the nearest");
            type = std::clamp(type, 1, SIZES);
        }
        // Sizes count from 1 and the lists from 0. Only this size's collider and effect are
        // switched on, which relies on Destroy having switched off those of the last use.
        size_t s = static_cast<size_t>(type - 1);
        if (s < bCol2D.size())
            if (Collider* c = bCol2D[s].Get()) c->SetEnabled(true);
        if (s < effectSub.size())
            if (SceneObject* fx = effectSub[s].Get()) fx->SetActive(true);
        // Each size owns two neighbouring sprites, so size 2 draws with the bounds 2 and 4.
        int pick = Random::Range(2 * type - 2, 2 * type);
        if (SpriteRenderer* r = mSpriteRenderer.Get(); r && pick < static_cast<int>(sprites.size()))
            r->sprite = sprites[static_cast<size_t>(pick)];
    }
    // Must follow the drop fields set above, which Init rolls on, and must come before
    // CheckStoneSpecial, because Init resets maxFireSpecial to 0.
    Init();
    if (!chicken) CheckStoneSpecial();
}

void Stone::Update() {
    if (GameManager::state != GameManager::State::Playing) return;
    float step = chicken ? speed : speed + 2 * static_cast<float>(GameManager::difficultLevelCampaign);
    // Movement is against the rock's own up direction, so a rock spawned with a rotation falls at
    // a slant.
    mTransform->SetPosition(mTransform->position() - mTransform->up() * (step * Time::deltaTime()));
    if (mTransform->localPosition().y <= FLOOR_Y) Destroy();
}

void Stone::StartAnim() {
    if (Animator* anim = GetComponentInChildren<Animator>()) anim->SetInteger("state", 1);
}

void Stone::EndTake() { checkTake = false; }

// --- Hits -----------------------------------------------------------------------------------------

void Stone::OnContactEnter(Collider* other) {
    // A pooled rock is switched off as soon as it dies, so a contact reported after that is
    // ignored.
    if (!other || !object()->activeInHierarchy()) return;
    const std::string& tag = ContactTag(other);
    if (tag == "destroyall") {
        // Cleared by a blast: no score, no pickup, no explosion.
        Destroy();
    } else if (tag == "protect10") {
        // The shield ball is spent and the rock explodes whatever its hp, with no score or pickup.
        BallProtectShip10::Spend(other);
        Explode(true);
    } else if (tag == "bull" && hp > 0) {
        BulletController* b = other->GetComponentInParent<BulletController>();
        if (!b) return;
        hp -= b->dmg;
        if (chicken && !checkTake) TakeDmg();
        if (hp <= 0) {
            // The rolls and the score come before Explode, which ends by giving the rock up. Only
            // a bullet kill rolls for the quest item and the miniship.
            SpawnQuest();
            SpawnMiniship();
            ScoreAndDrop(false);
            Explode(true);
        }
        // This also runs after a killing hit. A bullet for which InvisibleBullet() is true flies
        // on with less damage; others are used up, except NIGHT_MARE and skill 10 bullets.
        if (b->InvisibleBullet()) b->DecreaseDamageAfterHitEnemy(30);
        else if (b->typeBull != BulletController::NIGHT_MARE && !b->isSkill10) b->Destroy();
    }
}

// Returns the HP left, never below 0, so a caller can tell a kill from a hit.
float Stone::TakeDame(int dame) {
    hp -= static_cast<float>(dame);
    if (hp <= 0) {
        hp = 0;
        ScoreAndDrop(false);
        Explode(true);
    }
    return hp;
}

// The hp check keeps a laser from scoring the same kill twice. Unlike a bullet kill, this one
// draws its pickup from GetRandomType and does not add to the chicken count.
void Stone::TakeDamageByLaser(float dmg) {
    if (!object()->activeInHierarchy() || hp <= 0) return;
    hp -= dmg;
    if (chicken && !checkTake) TakeDmg();
    if (hp <= 0) {
        ScoreAndDrop(true);
        Explode(false);
    }
}

// checkTake stays set until the hop ends. A second hop started midway would take the raised
// position as its resting place and leave the body too high.
void Stone::TakeDmg() {
    checkTake = true;
    Transform* body = mTransform->childCount() > 0 ? mTransform->GetChild(0) : nullptr;
    if (body) {
        Vec3 at = body->localPosition();
        // The chicken may be destroyed before the hop ends, so the callback holds a Ref and checks
        // it instead of using a bare pointer.
        Ref<Stone> self(this);
        Tweens::LocalJump(body, at, at.y + 0.1f, 1, 0.2f).OnComplete([self] {
            if (Stone* s = self.Get()) s->EndTake();
        });
    } else {
        // No tween will call EndTake here, so the flag is cleared at once or later hits would show
        // no reaction.
        checkTake = false;
    }
    if (PlayerController::typeBull == 8)
        PoolUtils::Spawn("EffHitBull8", mTransform->position() + Vec3(0, 0.5f, 0), 0);
}

// --- Death --------------------------------------------------------------------------------------

void Stone::SpawnQuest() {
    GameManager* gm = GameManager::Instance();
    if (Prefs::GetInt("Level", 0) <= 3 || !ItemManager::isQuestAvaiable) return;
    if (Pvp(gm) || (gm && gm->isBossWorld) || GameManager::levelScene == 0) return;
    randomSpawnQuest = Random::Range(0.0f, 101.0f);
    if (randomSpawnQuest < dropQuestRate) PoolUtils::Spawn("BonusQuest", mTransform->position(), 0);
}

void Stone::SpawnMiniship() {
    GameManager* gm = GameManager::Instance();
    if (ItemManager::countAvaiableMini == 0 || (GameManager::levelScene == 0 && gm && gm->isCampaign)) return;
    randomMini = Random::Range(0, 101);
    // Only draws of 0 and 1 go on, about two kills in a hundred.
    if (randomMini > 1) return;
    bonusMini = Random::Range(0, ItemManager::countAvaiableMini);
    if (bonusMini == 6)
        if (Player* p = Player::Instance(); p && p->WingmanFlying(6)) return;
    BonusMiniController::Spawn(mTransform->position(), bonusMini);
}

// At most one of the three drops is tried, in the order powerUp, superPower, dropBonus. The first
// two are one-time requests, cleared even in modes that give no pickup for them; if both are set,
// superPower waits for a later kill.
void Stone::ScoreAndDrop(bool byLaser) {
    GameManager* gm = GameManager::Instance();
    if (gm && (gm->endless || gm->isEvent || gm->isTournament))
        if (UIGameplay* ui = UIGameplay::instance())
            if (Score* score = ui->scoreController.Get()) score->AddPoint(pointForDie);

    Vec3 at = mTransform->position();
    if (ItemManager::powerUp) {
        if (!(Pvp(gm) || (gm && (gm->isEvent || gm->bossCampaign)))) {
            if (BonusController* b = BonusController::Spawn(at)) b->SetType(BonusController::BULLET_ITEM_INDEX);
            ReportBooster();
        }
        ItemManager::powerUp = false;
    } else if (ItemManager::superPower) {
        if (!Pvp(gm)) {
            if (BonusController* b = BonusController::Spawn(at)) b->SetType(BonusController::SUPER_ITEM_INDEX);
            ReportBooster();
        }
        ItemManager::superPower = false;
    } else if (dropBonus) {
        PlayerController* ship = mPlayerController.Get();
        if (!ship) ship = PlayerController::Instance();
        float interval = ship ? ship->minDropBonusDuration : PlayerController::SHIP_DROP_INTERVAL;
        int kind = byLaser ? BonusController::GetRandomType(PlayerController::typeBull, PlayerController::levelBull, interval)
                           : BonusController::GetRandomTypeForStone(PlayerController::typeBull, PlayerController::levelBull,
                                                                     interval);
        if (kind != BonusController::NO_DROP) {
            if (BonusController* b = BonusController::Spawn(at)) {
                b->SetType(kind);
                if (!byLaser && percentBonus >= 50) b->SuperPower();
            }
            // The drop time is marked even if no pickup could be spawned, but not for
            // POWER_CHOICE, which therefore does not affect the interval.
            if (kind != BonusController::POWER_CHOICE) BonusController::MarkShipDropTime();
        }
    }
}

void Stone::Explode(bool countChicken) {
    PoolUtils::Spawn(chicken ? "ExplosionSpecial" : "ExStone", mTransform->position(), 0);
    if (chicken && countChicken) {
        ++AchivermentManager::coutChickenKill;
        AchivermentManager::UpdateData();
    }
    PlaySound(chicken ? GAMESTATE::SOUND_ENEMY_DIE : GAMESTATE::SOUND_STONE_EXPLOSE);
    // Last, because the effect above still needs the rock's position.
    Destroy();
}

// The common end for rocks that are shot, cleared by a blast or past the floor. It gives no score
// itself, so callers that owe one must call ScoreAndDrop first.
void Stone::Destroy() {
    if (chicken) {
        engine::Destroy(object());
        return;
    }
    if (ItemManager::isSpecialMode) {
        FireSpecial();
    } else {
        for (const Ref<Collider>& c : bCol2D)
            if (Collider* col = c.Get()) col->SetEnabled(false);
        for (const Ref<SceneObject>& fx : effectSub)
            if (SceneObject* go = fx.Get()) go->SetActive(false);
        if (maxFireSpecial != 0) FireSpecial();
    }
    // FireSpecial may already have returned the rock, or left early without doing so; this call
    // covers both, since ReturnToPool ignores an inactive object.
    ReturnToPool();
}

void Stone::FireSpecial() {
    // A rock below BURST_FLOOR_Y leaves without a burst, however high its chance.
    if (chicken || mTransform->localPosition().y < BURST_FLOOR_Y) return;
    randomFireSpecial = Random::Range(0.0f, 101.0f);
    // With a chance of 5, a draw of 3.2 starts the burst and one of 40 does not. The burst is
    // started before the rock is switched off by ReturnToPool.
    if (randomFireSpecial <= maxFireSpecial)
        if (VlyShotCtrl* burst = fireSpecial.Get()) burst->StartShotRoutine();
    ReturnToPool();
}

void Stone::ReturnToPool() {
    SceneObject* go = object();
    // Makes a second call in the same death harmless, so the object is not handed to its pool
    // twice.
    if (!go->activeSelf()) return;
    // A rock that no pool owns is only switched off.
    if (Pool* owner = Pool::Owner(go)) owner->Despawn(go);
    else go->SetActive(false);
}
