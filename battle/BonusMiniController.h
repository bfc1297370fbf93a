#pragma once
// The falling wingman pickup "BonusMini": its type (0..6) is the wingman (1..7) it brings.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class SpriteRenderer;
class Transform;
} // namespace engine

class Player;

class BonusMiniController : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "BonusMini";

    int type = 0;
    std::vector<std::string> listSprMini;
    engine::Ref<engine::SpriteRenderer> sprBonusMini;
    float speed = 2;
    engine::Transform* mTrans = nullptr;
    engine::Ref<Player> mPlayer;

    void SetType(int type);
    // A pooled wingman pickup of that kind at the point.
    static BonusMiniController* Spawn(engine::Vec3 at, int kind);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other) override;

private:
    bool collected_ = false;
};
