#pragma once
// The explosion of a boss or an old hand-placed enemy: the pooled "EffDie" or "Explosion" effect,
// or a copy of its own explosion template; a boss adds two more bursts a second apart.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

class VlySpaceship : public engine::Component {
public:
    float _Speed = 0;
    engine::TemplateRef _ExplosionPrefab;
    engine::Ref<engine::Animator> _Animator;
    bool boss = false;
    engine::Transform* mTransform = nullptr;

    engine::Animator* GetAnimator() const { return _Animator.Get(); }
    void Explosion();
    void CreateEff();

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }
    static constexpr bool HANDLES_NO_CONTACTS = true;
};
