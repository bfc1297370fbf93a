/*
 * Drives the pieces of a world-boss turn that run beside the battle itself. The first boss
 * compares the play clock with its phase limits each frame and switches guns and animator on a
 * change, while the second runs on its own timers and has no use for the clock. The escorts follow
 * an endless routine of waits and tweens. The flag is drawn once at start, and the damage label
 * copies the running total that ItemManager holds.
 */
#include "bosses/modes/BossWorldBattle.h"

#include "screens/ingame/TimeController.h"
#include "state/ItemManager.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <cmath>

using namespace engine;

NR_COMPONENT(BossWorldGunController) {
    type.Field("anim", &BossWorldGunController::anim)
        .Field("Gun1", &BossWorldGunController::Gun1)
        .Field("Gun2", &BossWorldGunController::Gun2)
        .Field("Gun3", &BossWorldGunController::Gun3)
        .Field("timeController", &BossWorldGunController::timeController);
}

NR_COMPONENT(BossWorldGunController1) {
    type.Field("anim", &BossWorldGunController1::anim)
        .Field("Gun1", &BossWorldGunController1::Gun1)
        .Field("Gun2", &BossWorldGunController1::Gun2)
        .Field("shotGun2", &BossWorldGunController1::shotGun2)
        .Field("Lazer", &BossWorldGunController1::Lazer)
        .Method("NextSate2", &BossWorldGunController1::NextSate2);
}

NR_COMPONENT(BossWorldCup) {
    type.Field("timeDelayAtt", &BossWorldCup::timeDelayAtt)
        .Field("timeDurationAtt", &BossWorldCup::timeDurationAtt)
        .Field("timeNextAtt", &BossWorldCup::timeNextAtt)
        .Field("miniBoss", &BossWorldCup::miniBoss);
}

NR_COMPONENT(WorldCupFlag) { type.Field("flag", &WorldCupFlag::flag).Field("spriteFlag", &WorldCupFlag::spriteFlag); }

NR_COMPONENT(DameInTurn) { type.Field("txtTotalDame", &DameInTurn::txtTotalDame); }

namespace {
void SetShown(const Ref<SceneObject>& go, bool shown) {
    if (SceneObject* g = go.Get()) g->SetActive(shown);
}
void SetAll(const std::vector<Ref<SceneObject>>& list, bool shown) {
    for (const Ref<SceneObject>& go : list) SetShown(go, shown);
}
} // namespace

// ------------------------------------------------------------------------------- first boss

BossWorldGunController::GunBossWorld BossWorldGunController::PhaseAt(int seconds) {
    // Both limits belong to the earlier phase: 60 gives State1, 61 and 150 give State2, and 151
    // gives State3.
    if (seconds <= PHASE2_FROM) return GunBossWorld::State1;
    if (seconds > PHASE3_FROM) return GunBossWorld::State3;
    return GunBossWorld::State2;
}

void BossWorldGunController::Update() {
    // The clock set on the component wins over the shared one. With neither, the time counts as 0
    // and the boss stays in phase 1.
    TimeController* clock = timeController.Get() ? timeController.Get() : TimeController::Instance();
    GunBossWorld wanted = PhaseAt(clock ? clock->timebonus : 0);
    // PhaseAt does not return Noting, the initial value, so the first frame counts as a change and
    // sets up the guns and the animator.
    if (wanted == GunState) return;
    GunState = wanted;
    TranferStateAnim();
}

void BossWorldGunController::TranferStateAnim() {
    // The animator counts phases from 0, one less than the enum's value.
    int state = 0;
    switch (GunState) {
    case GunBossWorld::Noting: return;
    case GunBossWorld::State1: state = 0; break;
    case GunBossWorld::State2: state = 1; break;
    case GunBossWorld::State3: state = 2; break;
    }
    if (Animator* a = anim.Get()) a->SetInteger("State", state);
    SetShown(Gun1, GunState == GunBossWorld::State1);
    SetActiveGun2(GunState == GunBossWorld::State2);
    SetActiveGun3(GunState == GunBossWorld::State3);
}

void BossWorldGunController::SetActiveGun2(bool status) { SetAll(Gun2, status); }
void BossWorldGunController::SetActiveGun3(bool status) { SetAll(Gun3, status); }

// ------------------------------------------------------------------------------ second boss

void BossWorldGunController1::Start() { CallLater(&BossWorldGunController1::NextSate2, SECOND_STAGE_AFTER); }

// Called first by the timer from Start and then by the end of Firelazer, so the two methods keep
// each other going. Switching the guns again on later rounds changes nothing.
void BossWorldGunController1::NextSate2() {
    SetShown(Gun1, false);
    SetActiveGun2(true);
    StartRoutine(Firelazer());
}

void BossWorldGunController1::SetActiveGun2(bool status) { SetAll(Gun2, status); }

Routine BossWorldGunController1::Firelazer() {
    // The laser first comes on at 60 + 6 = 66 s. The next round starts 3.78 s later, so a round
    // lasts 9.78 s.
    co_await Wait(LASER_CHARGE);
    if (Animator* a = anim.Get()) a->SetInteger("NextState", 1);
    SetShown(Lazer, true);
    co_await Wait(LASER_FIRE);
    if (Animator* a = anim.Get()) a->SetInteger("NextState", 2);
    // Starts a new routine for the next round; this one then runs out, so the rounds do not pile
    // up.
    NextSate2();
}

// ---------------------------------------------------------------------------------- escorts

void BossWorldCup::Start() { StartRoutine(WaitAttack()); }

Routine BossWorldCup::WaitAttack() {
    for (;;) {
        int k = Random::Range(0, 3);
        // Recorded before the delay, so it already names the escort while that one is still
        // waiting to dive. The draws are independent, and the same escort can come twice in a row.
        lastAttacker = k;
        co_await Wait(timeDelayAtt);
        // An index past the list or an empty reference gives null; the round then passes with its
        // waits but no dive.
        Transform* escort = static_cast<size_t>(k) < miniBoss.size() ? miniBoss[static_cast<size_t>(k)].Get() : nullptr;
        if (escort) Tweens::MoveY(escort, DIVE_TO, DIVE_SECONDS);
        co_await Wait(timeDurationAtt);
        // Looked up again because the escort may have been destroyed during the wait, and the old
        // pointer must not be used after it.
        if (escort = static_cast<size_t>(k) < miniBoss.size() ? miniBoss[static_cast<size_t>(k)].Get() : nullptr; escort)
            Tweens::MoveY(escort, HOME_Y, DIVE_SECONDS);
        // With the default times a round takes 1 + 2 + 2 = 5 s. The dive needs 1.4 s of the middle
        // 2, so the escort stays down for about 0.6 s.
        co_await Wait(timeNextAtt);
    }
}

// ------------------------------------------------------------------------------------- flag

void WorldCupFlag::Start() {
    if (flag.empty()) return;
    int r = Random::Range(0, FLAGS);
    // The remainder keeps the draw inside a list shorter than FLAGS: with 10 pictures, a draw of
    // 25 shows number 5.
    if (SpriteRenderer* s = spriteFlag.Get()) s->sprite = flag[static_cast<size_t>(r) % flag.size()];
}

// ----------------------------------------------------------------------------------- damage

void DameInTurn::Update() {
    // Rounded down, so a total of 1234.9 shows as 1234.
    if (Text* t = txtTotalDame.Get()) t->text = std::to_string(static_cast<int64_t>(std::floor(ItemManager::totalDameInTurn)));
}
