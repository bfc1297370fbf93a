/*
 * Plays a death effect where the ship stands. OnCreate stores the transform that Explosion and
 * CreateEff read, so it has to run before them. Explosion picks the pool or CreateEff by the
 * prefab's name; with an empty name nothing is shown.
 */
#include "battle/VlySpaceship.h"

#include "core/PoolUtils.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"

using namespace engine;

NR_COMPONENT(VlySpaceship) {
    type.Field("_Speed", &VlySpaceship::_Speed)
        .Field("_ExplosionPrefab", &VlySpaceship::_ExplosionPrefab)
        .Field("boss", &VlySpaceship::boss)
        .Method("Explosion", &VlySpaceship::Explosion)
        .Method("CreateEff", &VlySpaceship::CreateEff);
}

void VlySpaceship::OnCreate() { mTransform = transform(); }

void VlySpaceship::Start() { _Animator = GetComponent<Animator>(); }

void VlySpaceship::Explosion() {
    const std::string& name = _ExplosionPrefab.name;
    if (name == "EffDie" || name == "Explosion") {
        PoolUtils::Spawn(name, mTransform->position(), mTransform->rotation());
    } else if (!name.empty()) {
        CreateEff();
    }
    // These bursts go through CreateEff even when the first came from the pool: a boss with
    // "EffDie" gets one pooled effect, then two instantiated copies, each at the ship's position
    // by then.
    if (boss) {
        CallLater(&VlySpaceship::CreateEff, 1);
        CallLater(&VlySpaceship::CreateEff, 2);
    }
}

void VlySpaceship::CreateEff() {
    if (_ExplosionPrefab.empty()) return;
    const Template* tmpl = Resources::LoadTemplate(_ExplosionPrefab.name);
    if (!tmpl) {
        Log::ErrorOnce("explosion template '" + _ExplosionPrefab.name + "' is missing");
        return;
    }
    Instantiate(tmpl, mTransform->position(), mTransform->rotation());
}
