/*
 * A nonzero delayStart schedules StartRun, whose body is empty; the fields are registered so that
 * templates can carry them.
 */
#include "battle/EMovePathBezier.h"

#include "engine/Registry.h"

NR_COMPONENT(EMovePathBezier) {
    type.Field("pathName", &EMovePathBezier::pathName)
        .Field("speed", &EMovePathBezier::speed)
        .Field("delayStart", &EMovePathBezier::delayStart)
        .Method("StartRun", &EMovePathBezier::StartRun);
}

void EMovePathBezier::Start() {
    if (delayStart != 0) CallLater(&EMovePathBezier::StartRun, delayStart);
}

void EMovePathBezier::StartRun() {}
