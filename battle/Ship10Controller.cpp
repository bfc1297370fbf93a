/*
 * Cycles the ball ring between a refill pause and an active phase using routines. RefillCycle
 * fills the hidden ring and hands over to FiringCycle, which returns to RefillCycle once countBall
 * reaches zero. Both wait timeSkill, so ChangeLife speeds up the whole cycle by shortening it.
 * After ChangeLife sets isRelife, the same FiringCycle also spends one ball per wait as a shot.
 */
#include "battle/Ship10Controller.h"

#include "battle/BulletController.h"
#include "battle/PlayerController.h"
#include "core/SoundManager.h"
#include "state/GAMESTATE.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(Ship10Controller) {
    type.Field("skillShip10", &Ship10Controller::skillShip10)
        .Field("ballShip10", &Ship10Controller::ballShip10)
        .Field("animShip10", &Ship10Controller::animShip10)
        .Field("fxRelife", &Ship10Controller::fxRelife)
        .Field("sprBallSkin2", &Ship10Controller::sprBallSkin2)
        .Field("posStartLeft", &Ship10Controller::posStartLeft)
        .Field("posEndLeft", &Ship10Controller::posEndLeft)
        .Field("posStartRight", &Ship10Controller::posStartRight)
        .Field("posEndRight", &Ship10Controller::posEndRight)
        .Method("ChangeLife", &Ship10Controller::ChangeLife)
        .Method("DisableSkill", &Ship10Controller::DisableSkill)
        .Method("ReStartSkill", &Ship10Controller::ReStartSkill)
        .Method("StopSkill", &Ship10Controller::StopSkill);
}

namespace {
void PlaySound(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(clip);
}
} // namespace

void Ship10Controller::OnCreate() {
    mTransform = transform();
    if (SceneObject* ring = skillShip10.Get()) animSkill10 = ring->GetComponent<Animator>();
}

void Ship10Controller::OnEnable() {
    if (Animator* a = animSkill10.Get()) a->Play("SkillGun10Start");
    // OnDisable may have stopped Transformation while attacks were held, so enabling must allow
    // them again.
    isAllowAttack = true;
    StartRoutine(RefillCycle());
}

void Ship10Controller::OnDisable() { StopAllRoutines(); }

void Ship10Controller::DisableSkill() {
    if (SceneObject* ring = skillShip10.Get()) ring->SetActive(false);
    for (const Ref<SceneObject>& ball : ballShip10)
        if (SceneObject* b = ball.Get()) b->SetActive(true);
    // The count is reset together with the ball objects, because FiringCycle and CheckBallState go
    // by the count alone.
    countBall = BALL_COUNT;
}

void Ship10Controller::ReStartSkill() {
    if (SceneObject* ring = skillShip10.Get()) ring->SetActive(true);
    // Doesn't stop a cycle already running; the earlier one must have ended, or two would fire
    // side by side.
    StartRoutine(FiringCycle());
}

void Ship10Controller::StopSkill() { StopAllRoutines(); }

void Ship10Controller::CheckBallState() {
    if (countBall > 0) return;
    if (SceneObject* ring = skillShip10.Get()) ring->SetActive(false);
}

Routine Ship10Controller::RefillCycle() {
    DisableSkill();
    co_await Wait(timeSkill);
    ReStartSkill();
}

Routine Ship10Controller::FiringCycle() {
    for (;;) {
        // Before the transformation, the loop only checks on each wait whether the ring is used
        // up.
        co_await Wait(timeSkill);
        if (isRelife) {
            for (const Ref<SceneObject>& ball : ballShip10) {
                SceneObject* b = ball.Get();
                if (!b || !b->activeSelf()) continue;
                // Keeps the bullet level within the 14 damage entries.
                int level = std::clamp(PlayerController::levelBull, 0, static_cast<int>(dmgSkill.size()) - 1);
                FireSkill(b->transform()->position(), dmgSkill[level]);
                b->SetActive(false);
                --countBall;
                // One ball per wait; without the break the whole ring would go at once.
                break;
            }
        }
        if (countBall <= 0) {
            // Ends this routine as the refill starts, so only one of the pair is running.
            StartRoutine(RefillCycle());
            co_return;
        }
    }
}

void Ship10Controller::FireSkill(Vec3 position, float dmg) {
    int upgrade = Prefs::GetInt("PowerUpShip10", 0);
    // Each upgrade adds 9% of the base: 50 damage at upgrade 2 gives 59.
    float d = dmg + static_cast<float>(upgrade) * 9 * dmg / 100;
    if (BulletController* b = BulletController::Take("BullPlayer", position, 0))
        b->setBull(56, 14, d, 17, nullptr, BulletController::BULLET_SKILL10);
}

void Ship10Controller::ChangeLife() {
    // Has to come first, since it would also stop the routines started below. timeSkill is
    // likewise set before they start, because they read it.
    StopAllRoutines();
    timeSkill = SKILL_SECONDS_TRANSFORMED;
    isRelife = true;
    for (const Ref<SceneObject>& ball : ballShip10)
        if (SceneObject* b = ball.Get())
            if (SpriteRenderer* r = b->GetComponent<SpriteRenderer>()) r->sprite = sprBallSkin2;
    StartRoutine(Transformation());
    if (Animator* a = animShip10.Get()) a->SetEnabled(true);
    // Spent balls are not restored here; if none are left, FiringCycle goes to the refill after
    // its first wait.
    ReStartSkill();
}

Routine Ship10Controller::Transformation() {
    isAllowAttack = false;
    if (SceneObject* fx = fxRelife.Get()) fx->SetActive(true);
    PlaySound(GAMESTATE::SOUND_BOMB);
    co_await Wait(0.35f);
    PlaySound(GAMESTATE::SOUND_TRANSFORM10);
    // The two waits add up to the full 1.5 second hold.
    co_await Wait(TRANSFORM_HOLD_SECONDS - 0.35f);
    isAllowAttack = true;
    // The effect outlasts the hold by timeSkill, 5.5 seconds in all after the change of life.
    co_await Wait(timeSkill);
    if (SceneObject* fx = fxRelife.Get()) fx->SetActive(false);
}
