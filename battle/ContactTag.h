#pragma once
// The tag a contact is told apart by: the collider's own object's, or, for an untagged collider on
// a child (the shapes of a player bullet), that of the nearest tagged object above it.
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

#include <string>

inline const std::string& ContactTag(const engine::Collider* c) {
    static const std::string untagged;
    if (!c) return untagged;
    for (const engine::Transform* t = c->transform(); t; t = t->parent())
        if (t->object()->tag() != untagged) return t->object()->tag();
    return untagged;
}
