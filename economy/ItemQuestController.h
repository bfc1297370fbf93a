#pragma once
// The weekly-quest item "BonusQuest" a destroyed enemy may leave: it jumps out, falls, and when
// the ship touches it flies to the ship and counts for the week's quest.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

class ItemQuestController : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprQuest;
    std::vector<std::string> listSprQuest; // by week 1..10
    std::string sprHalloween;
    engine::Transform* mTrans = nullptr;
    engine::Ref<engine::Rigidbody2D> rBody;
    engine::Ref<engine::SceneObject> playerObj;
    float speed = 5;
    engine::Vec3 posJump;
    bool isMoveToPlayer = false;
    bool isDone = false;
    float waitCollect = 0.5f;

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnContactStay(engine::Collider* other) override;
    void OnContactEnter(engine::Collider* other) override { OnContactStay(other); }

private:
    engine::Routine Collect();
};
