#pragma once
// Ship 10's ring of five protective balls and its second life. A ball that meets an enemy or a
// rock is spent; an empty ring comes back full after a pause. When the ship is first destroyed it
// transforms instead of dying, and from then on the balls are also fired one by one as piercing
// shots.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class SceneObject;
class Transform;
} // namespace engine

class Ship10Controller : public engine::Component {
public:
    static constexpr int BALL_COUNT = 5;
    static constexpr float SKILL_SECONDS = 5;
    static constexpr float SKILL_SECONDS_TRANSFORMED = 4;
    // The ship holds its fire this long into its transformation.
    static constexpr float TRANSFORM_HOLD_SECONDS = 1.5f;

    std::array<float, 14> dmgSkill{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80};
    std::array<float, 14> dmgBall{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75};
    engine::Ref<engine::SceneObject> skillShip10;
    std::vector<engine::Ref<engine::SceneObject>> ballShip10;
    engine::Ref<engine::Animator> animShip10;
    engine::Ref<engine::SceneObject> fxRelife;
    std::string sprBallSkin2;
    engine::Ref<engine::Animator> animSkill10;
    engine::Ref<engine::Transform> posStartLeft, posEndLeft, posStartRight, posEndRight;
    bool isRelife = false;
    bool isAllowAttack = true;
    float timeSkill = SKILL_SECONDS;
    int countBall = BALL_COUNT;
    engine::Transform* mTransform = nullptr;
    float timeFxBullet = 0.2f;

    void ChangeLife();
    void DisableSkill();
    void ReStartSkill();
    void StopSkill();
    void CheckBallState();
    void FireSkill(engine::Vec3 position, float dmg);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine RefillCycle();
    engine::Routine FiringCycle();
    engine::Routine Transformation();
};
