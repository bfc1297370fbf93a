/*
 * A dropped pickup that hops out, falls, and is collected when the ship touches it. Contact only
 * raises a flag; Update then steers the item to the ship and starts the Collect routine once,
 * which pays out and returns the item to the pool. An item that was not caught goes back to the
 * pool once it has fallen to y -10.
 */
#include "economy/ItemQuestController.h"

#include "battle/ContactTag.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "core/PoolUtils.h"
#include "core/SoundManager.h"
#include "economy/AchivermentManager.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

using namespace engine;

NR_COMPONENT(ItemQuestController) {
    type.Field("sprQuest", &ItemQuestController::sprQuest)
        .Field("listSprQuest", &ItemQuestController::listSprQuest)
        .Field("sprHalloween", &ItemQuestController::sprHalloween)
        .Field("rBody", &ItemQuestController::rBody)
        .Field("speed", &ItemQuestController::speed);
}

void ItemQuestController::OnCreate() {
    mTrans = transform();
    if (!rBody.Get()) rBody = GetComponent<Rigidbody2D>();
    if (!sprQuest.Get()) sprQuest = GetComponentInChildren<SpriteRenderer>(true);
}

void ItemQuestController::Start() {
    if (GameManager* gm = GameManager::Instance()) playerObj = gm->player.Get();
    if (SpriteRenderer* r = sprQuest.Get()) {
        int week = Prefs::GetInt("CurrentWeek", 0);
        // Week 1 uses entry 0 of the list. A week of 0 or beyond the list leaves the sprite the
        // object already has.
        if (ItemManager::isHalloween && !sprHalloween.empty()) r->sprite = sprHalloween;
        else if (week >= 1 && week <= static_cast<int>(listSprQuest.size())) r->sprite = listSprQuest[week - 1];
    }
    // A small hop away from the edges.
    float x = mTrans->position().x;
    // Near an edge the sideways part can only point inward: at x = 3 it lies between -0.2 and 0.
    // With speed 5 and r = 0.1 the impulse is (0.5, 3.5).
    float r = x >= 2.7f ? Random::Range(-0.2f, 0.0f) : x <= -2.7f ? Random::Range(0.0f, 0.2f) : Random::Range(-0.2f, 0.2f);
    posJump = {r, 0.7f, 1};
    if (Rigidbody2D* body = rBody.Get()) body->AddForce({speed * r, speed * 0.7f}, ForceMode2D::Impulse);
}

// Pooled items are enabled again after use, so both flags must be cleared or a reused item would
// fly off untouched.
void ItemQuestController::OnEnable() {
    isMoveToPlayer = false;
    isDone = false;
}

void ItemQuestController::OnContactStay(Collider* other) {
    if (other && ContactTag(other) == "Player") isMoveToPlayer = true;
}

void ItemQuestController::Update() {
    if (isMoveToPlayer) {
        SceneObject* ship = playerObj.Get();
        // Issued again on each frame with the ship's current position, so the item follows a
        // moving ship.
        if (ship) Tweens::Move(mTrans, ship->transform()->position(), 0.5f).SetEase(Ease::OutQuint);
        // Update keeps running during the flight; without this flag each frame would start another
        // Collect and pay again.
        if (!isDone) {
            isDone = true;
            StartRoutine(Collect());
        }
    } else if (mTrans->position().y <= -10) {
        PoolUtils::Despawn(mTrans);
    }
}

Routine ItemQuestController::Collect() {
    // The default wait of 0.5 s equals the flight time of the tween, so the payout comes as the
    // item arrives.
    co_await Wait(waitCollect);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_COIN);
    if (Player* ship = Player::Instance()) ship->SpawEffectTakeBonus();
    ++AchivermentManager::collectQuestItem;
    AchivermentManager::UpdateData();
    if (ItemManager* store = ItemManager::Instance()) store->SetItemWeekyQuest(1);
    PoolUtils::Despawn(mTrans);
}
