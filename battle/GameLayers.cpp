#include "battle/GameLayers.h"

#include "engine/Instantiate.h"

namespace GameLayers {
void Register() {
    engine::Builder::SetLayerNames({"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Player", "Enemy",
                                    "Bullet"});
}
} // namespace GameLayers
