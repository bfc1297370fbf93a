/*
 * Runs a linked pair of enemies from entrance to removal. Start evens out their health and starts
 * Enter, which shows the link, slides the group in and hands over to AttackCycle. Each cycle moves
 * the twins to a random meeting point, lets the move callbacks fire the strikes, then clears them
 * and sends the twins back to the edges. Update watches for a lost twin and sets isCheck, which
 * the callbacks test because they can still arrive after the routines have been stopped.
 */
#include "bosses/parts/MiniBossTwin.h"

#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/ThunderEffect.h"
#include "core/SoundManager.h"
#include "state/GAMESTATE.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/LineRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

NR_COMPONENT(MiniBossTwin) {
    type.Field("lineThunder", &MiniBossTwin::lineThunder)
        .Field("lineAttack1", &MiniBossTwin::lineAttack1)
        .Field("lineAttack2", &MiniBossTwin::lineAttack2)
        .Field("thunderAttack1", &MiniBossTwin::thunderAttack1)
        .Field("thunderAttack2", &MiniBossTwin::thunderAttack2)
        .Field("groupTrans", &MiniBossTwin::groupTrans)
        .Field("enemy1", &MiniBossTwin::enemy1)
        .Field("enemy2", &MiniBossTwin::enemy2)
        .Field("delaySpawn", &MiniBossTwin::delaySpawn)
        .Field("timeDelayAttack", &MiniBossTwin::timeDelayAttack)
        .Field("posStart", &MiniBossTwin::posStart);
}

void MiniBossTwin::Start() {
    waitAttack = timeDelayAttack;
    if (Transform* t = enemy1.Get()) enemyObj1 = t->object()->GetComponent<Enemy>();
    if (Transform* t = enemy2.Get()) enemyObj2 = t->object()->GetComponent<Enemy>();
    Enemy* first = enemyObj1.Get();
    if (first && GameManager::Instance()) {
        // A quarter more health per difficulty level: 100 at level 2 becomes 150. The second twin
        // then gets the first one's raised value, whatever its own was.
        first->SetHealth(first->hp + first->hp * static_cast<float>(GameManager::difficultLevelCampaign) * 0.25f);
        if (Enemy* second = enemyObj2.Get()) second->SetHealth(first->hp);
    }
    StartRoutine(Enter());
}

Routine MiniBossTwin::Enter() {
    co_await Wait(delaySpawn);
    if (SceneObject* link = lineThunder.Get()) link->SetActive(true);
    if (Transform* group = groupTrans.Get()) {
        // The slide takes 2 s and the spread to the edges follows on its completion. The attack
        // cycle does not wait for either, so timeDelayAttack also has to cover the entrance. The
        // callback holds a Ref because the pair may be destroyed while the tween is running.
        Tweens::MoveY(group, posStart, 2).OnComplete([self = Ref<MiniBossTwin>(this)] {
            MiniBossTwin* twin = self.Get();
            if (!twin || twin->isCheck) return;
            if (Transform* a = twin->enemy1.Get()) Tweens::MoveX(a, -EDGE_X, 1);
            if (Transform* b = twin->enemy2.Get()) Tweens::MoveX(b, EDGE_X, 1);
        });
    }
    StartRoutine(AttackCycle());
}

void MiniBossTwin::Strike(const Ref<ThunderEffect>& thunder, const Ref<LineRenderer>& line) {
    ThunderEffect* t = thunder.Get();
    if (isCheck || !t) return;
    t->object()->SetActive(true);
    // EndStrikes leaves the line with no points, so its two ends have to be given back for every
    // strike.
    if (LineRenderer* l = line.Get()) l->SetPositionCount(2);
    SceneObject* from = t->m_StartObject.Get();
    SceneObject* to = t->m_EndObject.Get();
    if (from && to) t->Setup(from->transform()->position(), to->transform()->position());
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundFx(GAMESTATE::SOUND_TWIN_LASER);
}

void MiniBossTwin::EndStrikes() {
    for (const Ref<ThunderEffect>* t : {&thunderAttack1, &thunderAttack2})
        if (ThunderEffect* thunder = t->Get()) thunder->object()->SetActive(false);
    for (const Ref<LineRenderer>* l : {&lineAttack1, &lineAttack2})
        if (LineRenderer* line = l->Get()) line->SetPositionCount(0);
}

Routine MiniBossTwin::AttackCycle() {
    for (;;) {
        // The second twin stops 0.65 nearer the middle, or past it: 1 gives 0.35, -1 gives -0.35
        // and 0.2 gives -0.45. Both points therefore stay within the edges.
        randomX = Random::Range(-EDGE_X, EDGE_X);
        co_await Wait(waitAttack);
        Ref<MiniBossTwin> self(this);
        if (Transform* a = enemy1.Get())
            Tweens::MoveX(a, randomX, 1).OnComplete([self] {
                if (MiniBossTwin* twin = self.Get()) twin->Strike(twin->thunderAttack1, twin->lineAttack1);
            });
        if (Transform* b = enemy2.Get())
            Tweens::MoveX(b, PartnerX(randomX), 1).OnComplete([self] {
                if (MiniBossTwin* twin = self.Get()) twin->Strike(twin->thunderAttack2, twin->lineAttack2);
            });
        // Counted from the start of the moves, not from the strike: the moves take 1 s, so with
        // the default of 2 the lightning shows for about 1 s.
        co_await Wait(waitHideAttack);
        EndStrikes();
        if (Transform* a = enemy1.Get()) Tweens::MoveX(a, -EDGE_X, 1);
        if (Transform* b = enemy2.Get()) Tweens::MoveX(b, EDGE_X, 1);
    }
}

void MiniBossTwin::Update() {
    bool gone1 = !enemy1, gone2 = !enemy2;
    SceneObject* link = lineThunder.Get();
    // The link must already be showing, so a twin lost during the spawn delay is handled on a
    // later frame, once Enter has switched it on. isCheck makes this run once.
    if (!isCheck && (gone1 || gone2) && link && link->activeSelf()) {
        EndStrikes();
        link->SetActive(false);
        StopAllRoutines();
        isCheck = true;
    }
    if (gone1 && gone2) engine::Destroy(object());
}
