/*
 * Moves a wingman pickup from spawn to catch or loss. Spawn takes one from the pool and gives it
 * its kind, Update lets it fall, and contact with the player's collider hands the kind to the
 * matching wingman. Caught or missed, it goes back through PoolUtils::Despawn, so its state must
 * be renewed at each use.
 */
#include "battle/BonusMiniController.h"

#include "battle/BonusController.h"
#include "battle/ContactTag.h"
#include "battle/MiniShipController.h"
#include "battle/Player.h"
#include "core/PoolUtils.h"
#include "core/SoundManager.h"
#include "state/GAMESTATE.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using namespace engine;

NR_COMPONENT(BonusMiniController) {
    type.Field("type", &BonusMiniController::type)
        .Field("listSprMini", &BonusMiniController::listSprMini)
        .Field("sprBonusMini", &BonusMiniController::sprBonusMini)
        .Field("speed", &BonusMiniController::speed);
}

void BonusMiniController::OnCreate() {
    mTrans = transform();
    if (!sprBonusMini.Get()) sprBonusMini = GetComponentInChildren<SpriteRenderer>(true);
    mPlayer = Player::Instance();
}

// A reused pickup still has the flag from its last catch; without this reset it would fall through
// the ship uncollected.
void BonusMiniController::OnEnable() { collected_ = false; }

void BonusMiniController::SetType(int t) {
    type = t;
    SpriteRenderer* r = sprBonusMini.Get();
    // A kind outside the list still changes type but leaves the old picture in place.
    if (r && t >= 0 && t < static_cast<int>(listSprMini.size())) r->sprite = listSprMini[t];
}

void BonusMiniController::Update() {
    Vec3 p = mTrans->position();
    p.y -= speed * Time::deltaTime();
    mTrans->SetPosition(p);
    if (p.y <= BonusController::BOTTOM_Y) PoolUtils::Despawn(mTrans);
}

void BonusMiniController::OnContactEnter(Collider* other) {
    // The flag lets one catch count once, even if several of the ship's colliders touch the
    // pickup.
    if (collected_ || !other || ContactTag(other) != "Player") return;
    collected_ = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_COIN);
    // The ship may not have existed yet when this pickup was created.
    if (!mPlayer.Get()) mPlayer = Player::Instance();
    Player* ship = mPlayer.Get();
    if (MiniShipController* wingman = ship ? ship->Wingman(type) : nullptr) wingman->TakePickup();
    else Log::ErrorOnce("a wingman pickup reached a ship without wingman " + std::to_string(type + 1));
    if (ship) ship->SpawEffectTakeBonus();
    PoolUtils::Despawn(mTrans);
}

BonusMiniController* BonusMiniController::Spawn(Vec3 at, int kind) {
    Transform* t = PoolUtils::Spawn(TEMPLATE, at, 0);
    if (!t) return nullptr;
    BonusMiniController* mini = t->object()->GetComponent<BonusMiniController>();
    if (mini) {
        mini->SetType(kind);
    } else {
        Log::ErrorOnce(std::string("wingman pickup template without a BonusMiniController: ") + TEMPLATE);
        PoolUtils::Despawn(t);
    }
    return mini;
}
