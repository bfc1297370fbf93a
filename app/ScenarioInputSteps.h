#pragma once
// Scenario steps that act as the player: tap, hold and drag at an object or a point, press a key,
// and take a screenshot.
//   {"tap": "Canvas/Play"}  {"tap": [360, 640]}  {"hold": "Player", "seconds": 1.5}
//   {"drag": "Player", "by": [0, 200], "seconds": 0.5}  {"drag": [100, 300], "to": [600, 300]}
//   {"key": "escape"}  {"screenshot": "shots/menu.png"}   (under the save folder)
#include "engine/Math.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace app {

// Finds where an object is on the screen (view pixels, origin lower left). Resolvers are asked
// newest first; the first answer wins, and the world camera is asked last.
using PointResolver = std::function<std::optional<engine::Vec2>(engine::SceneObject*)>;
void RegisterPointResolver(PointResolver resolver);
std::optional<engine::Vec2> ScreenPointOf(engine::SceneObject* object);

// Scenario screenshots are written below this folder (the save folder of the run).
void SetScenarioOutputDir(const std::string& dir);
const std::string& ScenarioOutputDir();

void RegisterInputSteps();

} // namespace app
