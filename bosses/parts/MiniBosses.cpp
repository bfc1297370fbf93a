/*
 * Drives the scripted attacks of three mini bosses on top of a shared base. Each start-up copies
 * its configured delay into waitAttack, raises the health and starts a routine that goes on
 * attacking in a loop or by restarting itself. The base also lowers the wave's enemy count at
 * destruction, which has to happen exactly once per enemy for the count to stay right.
 */
#include "bosses/parts/MiniBosses.h"

#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/VlyShotCtrl.h"
#include "bosses/parts/QXBossBullets.h"
#include "core/PoolUtils.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"

using namespace engine;

NR_COMPONENT(MiniBossBase) { type.Field("enemy", &MiniBossBase::enemy); }
NR_COMPONENT(MiniBossMama) {
    type.Base<MiniBossBase>()
        .Field("fxAttack1", &MiniBossMama::fxAttack1)
        .Field("fxAttack2", &MiniBossMama::fxAttack2)
        .Field("cooldownAtt", &MiniBossMama::cooldownAtt)
        .Field("anim", &MiniBossMama::anim);
}
NR_COMPONENT(MiniBossShit) {
    type.Base<MiniBossBase>()
        .Field("posStart", &MiniBossShit::posStart)
        .Field("delaySpawn", &MiniBossShit::delaySpawn)
        .Field("delayAttack", &MiniBossShit::delayAttack)
        .Field("gun1", &MiniBossShit::gun1)
        .Field("gun2", &MiniBossShit::gun2);
}
NR_COMPONENT(MiniBossStone) {
    type.Base<MiniBossBase>()
        .Field("anim", &MiniBossStone::anim)
        .Field("posMini", &MiniBossStone::posMini)
        .Field("cooldownAtt", &MiniBossStone::cooldownAtt);
}

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* go = o.Get()) go->SetActive(on);
}
void SetAttack(const Ref<Animator>& anim, bool on) {
    if (Animator* a = anim.Get()) a->SetBool("isAttack", on);
}
} // namespace

// --- Shared --------------------------------------------------------------------------------------

void MiniBossBase::RaiseHealth() {
    Enemy* e = enemy.Get();
    // The flag matters because MiniBossMama calls this on every enable; without it the health
    // would grow each time. It is set only once the enemy and the game manager are both there, so
    // a call that came too early uses nothing up. Health 200 at level 3 becomes 350.
    if (raised_ || !e || !GameManager::Instance()) return;
    raised_ = true;
    e->SetHealth(e->hp + e->hp * static_cast<float>(GameManager::difficultLevelCampaign) * 0.25f);
}

void MiniBossBase::OnDestroy() {
    Enemy* e = enemy.Get();
    // An enemy reference that is already empty cannot report its removal, so the count is lowered
    // in that case too.
    if (e && e->Removed()) return;
    --SpawnEnemy::count;
}

// --- Trap attack ---------------------------------------------------------------------------------

void MiniBossMama::OnEnable() {
    waitAttack = cooldownAtt;
    RaiseHealth();
    StartRoutine(AttackCycle());
}

Routine MiniBossMama::AttackCycle() {
    co_await Wait(waitAttack);
    SetAttack(anim, true);
    co_await Wait(delayAttack);
    Show(fxAttack1, true);
    Show(fxAttack2, true);
    co_await Wait(0.5f);
    co_await Wait(0.5f);
    // The next cycle starts while this one still has its effects to hide. With the defaults the
    // effects show at 3.5 s, the next cycle begins at 4.5 s, the effects hide at 6.5 s and show
    // again at 8 s. Keep delayHideFx below cooldownAtt + delayAttack, or this cycle would hide the
    // effects of the next.
    StartRoutine(AttackCycle());
    SetAttack(anim, false);
    co_await Wait(delayHideFx);
    Show(fxAttack1, false);
    Show(fxAttack2, false);
}

// --- Two guns in turn ----------------------------------------------------------------------------

void MiniBossShit::Start() {
    // Counts itself into the wave; OnDestroy or the enemy's own removal takes it out again.
    ++SpawnEnemy::count;
    waitAttack = delayAttack;
    RaiseHealth();
    StartRoutine(Enter());
}

Routine MiniBossShit::Enter() {
    co_await Wait(delaySpawn);
    if (Transform* to = posStart.Get()) Tweens::Move(transform(), to->position(), 1.5f);
    // Starts alongside the 1.5 s flight. With the default waits the first shot comes 3.2 s later,
    // when the flight is over.
    StartRoutine(AttackCycle());
}

Routine MiniBossShit::AttackCycle() {
    for (;;) {
        co_await Wait(waitAttack);
        co_await Wait(waitReAttack);
        // stepAttack starts at 1, so gun2 fires first. The step changes even when a gun is
        // missing, which leaves a silent turn instead of a stuck cycle. By default a shot comes
        // every 3.7 s.
        if (stepAttack == 1) {
            if (VlyShotCtrl* g = gun2.Get()) g->StartShotRoutine();
            stepAttack = 2;
        } else {
            if (VlyShotCtrl* g = gun1.Get()) g->StartShotRoutine();
            stepAttack = 1;
        }
        co_await Wait(waitCooldown);
    }
}

// --- Stones --------------------------------------------------------------------------------------

void MiniBossStone::Start() {
    waitAttack = cooldownAtt;
    RaiseHealth();
    StartRoutine(AttackCycle());
}

Vec3 MiniBossStone::StoneTarget(int i, float x, float y) {
    // From (0, 4), stone 0 lands at x -3.5 to -1 and y 4.5 to 6, and stone 3 at x 1 to 3.5 and y 2
    // to 3.5. The gaps of 1 and 0.5 keep the targets off the thrower itself.
    bool left = i < 2;
    bool high = i % 2 == 0;
    float tx = left ? Random::Range(-EDGE_X, x - 1) : Random::Range(x + 1, EDGE_X);
    float ty = high ? Random::Range(y + 0.5f, y + 2) : Random::Range(y - 0.5f, y - 2);
    return {tx, ty, 0};
}

Routine MiniBossStone::AttackCycle() {
    for (;;) {
        SetAttack(anim, false);
        co_await Wait(waitAttack);
        SetAttack(anim, true);
        co_await Wait(delayAttack);
        for (int i = 0; i < 4; ++i) {
            if (i > 0) co_await Wait(delayAttack);
            // Read again for each stone, since the boss may have moved during the wait. The
            // targets spread around the boss, while the stones leave from posMini where it is set.
            Vec3 at = transform()->position();
            posSpawn = StoneTarget(i, at.x, at.y);
            Transform* from = posMini.Get();
            Transform* stone = PoolUtils::Spawn(STONE_TEMPLATE, from ? from->position() : at, 0);
            if (StoneBullet* s = stone ? stone->object()->GetComponent<StoneBullet>() : nullptr) s->StartMove(posSpawn);
        }
    }
}
