/*
 * Holds tuning values for enemy fly attacks as registered fields, and on start adjusts one of them
 * from the saved level number.
 */
#include "battle/EnemyAttackDesign.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"

NR_COMPONENT(EnemyAttackDesign) {
    type.Field("levelCampain", &EnemyAttackDesign::levelCampain)
        .Field("maxEnemyFly", &EnemyAttackDesign::maxEnemyFly)
        .Field("maxFlyAttack", &EnemyAttackDesign::maxFlyAttack)
        .Field("randomFlyAttack", &EnemyAttackDesign::randomFlyAttack)
        .Field("timeDelayFly", &EnemyAttackDesign::timeDelayFly)
        .Field("timeFly", &EnemyAttackDesign::timeFly)
        .Field("timeWaitNextFly", &EnemyAttackDesign::timeWaitNextFly)
        .Field("speedFlyBullet", &EnemyAttackDesign::speedFlyBullet)
        .Field("delayFlyBullet", &EnemyAttackDesign::delayFlyBullet)
        .Field("typeFlyPath", &EnemyAttackDesign::typeFlyPath)
        .Field("listPosPath", &EnemyAttackDesign::listPosPath)
        .Field("listPath", &EnemyAttackDesign::listPath)
        .Field("listPosRandom", &EnemyAttackDesign::listPosRandom);
}

void EnemyAttackDesign::Start() {
    levelCampain = engine::Prefs::GetInt("Level", 0);
    // Level 0 also covers a save without a "Level" entry, since 0 is the default read above. On
    // other levels maxEnemyFly keeps the value it already holds, so a level of 4 leaves it
    // untouched.
    if (levelCampain == 0) maxEnemyFly = 3;
}
