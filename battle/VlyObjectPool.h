#pragma once
// The pool of the pattern bullets, kept apart from the game's pool: copies are kept per template,
// the newest switched-off copy is reused first, and a pattern may force a new copy to fill the
// pool ahead of play. A released copy is only switched off; it stays in its list.
#include "battle/VlySingletonComponent.h"

#include "engine/Math.h"
#include "engine/Object.h"

#include <map>
#include <vector>

namespace engine {
struct Template;
}

class VlyObjectPool : public VlySingletonComponent<VlyObjectPool> {
public:
    // The templates in first-use order, and every copy made of each.
    std::vector<const engine::Template*> _PooledKeyList;
    std::map<const engine::Template*, std::vector<engine::Ref<engine::SceneObject>>> _PooledGoDic;

    // A switched-on copy at the position and rotation; null without a template.
    engine::SceneObject* GetGameObject(const engine::Template* prefab, engine::Vec3 position, float rotation,
                                       bool forceInstantiate);
    void ReleaseGameObject(engine::SceneObject* go, bool destroy = false);
    // Copies of any template that are active in the scene.
    int GetActivePooledObjectCount() const;
    // Whether the object is a copy this pool made.
    bool Owns(const engine::SceneObject* go) const;

    bool WantsUpdate() const override { return false; }
};
