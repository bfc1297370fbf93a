/*
 * Switches each life icon by its index: with life 2 of 3, icons 0 and 1 show.
 */
#include "battle/GroupLife.h"

#include "engine/Registry.h"

NR_COMPONENT(GroupLife) { type.Field("lifes", &GroupLife::lifes).Method("UpdateLife", &GroupLife::UpdateLife); }

void GroupLife::UpdateLife(int life) {
    for (size_t i = 0; i < lifes.size(); ++i)
        if (engine::SceneObject* icon = lifes[i].Get()) icon->SetActive(static_cast<int>(i) < life);
}
