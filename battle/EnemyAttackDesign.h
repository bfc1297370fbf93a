#pragma once
// Design values of the enemies' fly attacks kept in the play scenes; only the count of flying
// enemies on the first level is set here.
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <vector>

class EnemyAttackDesign : public engine::Component {
public:
    int levelCampain = 0;
    int maxEnemyFly = 0;
    int maxFlyAttack = 0;
    int randomFlyAttack = 0;
    float timeDelayFly = 0;
    float timeFly = 0;
    float timeWaitNextFly = 0;
    float speedFlyBullet = 0;
    float delayFlyBullet = 0;
    int typeFlyPath = 0;
    std::vector<engine::Vec3> listPosPath;
    std::vector<engine::Ref<engine::SceneObject>> listPath;
    std::vector<engine::Vec3> listPosRandom;

    void Start() override;
    bool WantsUpdate() const override { return false; } // nothing to do per frame
};
