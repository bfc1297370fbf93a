/*
 * Small tuning helpers: one loads the buffer scene on creation, the others convert between a
 * boss's module health and shares when Apply is called, taking the boss from their own object if
 * none is set.
 */
#include "devtools/QXBossTools.h"

#include "bosses/framework/QXBossController.h"

#include "engine/Registry.h"
#include "engine/SceneLoader.h"

using namespace engine;

NR_COMPONENT(QXBossTest) {}
NR_COMPONENT(QXSetBossHealthDistr) {
    type.Field("boss", &QXSetBossHealthDistr::boss).Field("activate", &QXSetBossHealthDistr::activate);
}
NR_COMPONENT(QXSetBossHealthShare) {
    type.Field("boss", &QXSetBossHealthShare::boss).Field("activate", &QXSetBossHealthShare::activate);
}

void QXBossTest::OnCreate() { SceneLoader::Instance().Load(BUFFER_SCENE); }

void QXSetBossHealthDistr::Apply() {
    if (!boss) boss = GetComponent<QXBossController>();
    QXBossController* b = boss.Get();
    if (!b) return;
    // A boss at 300 of 500 becomes a 300 health boss before sharing.
    b->maxHp = b->hp;
    b->DistributeHealth();
}

void QXSetBossHealthShare::Apply() {
    if (!boss) boss = GetComponent<QXBossController>();
    if (QXBossController* b = boss.Get()) b->DebugSetHealthShare();
}
