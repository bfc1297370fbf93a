// The interface toolkit in the game: its event step and component types at start-up, world
// objects with colliders under the finger (when the interface is not hit), where scenario taps
// land on interface objects (the centre of their rectangle), and a scenario check of where an
// interface object sits:
//   {"expectAnchoredPosition": "Canvas/List/Content", "minY": 100, "maxY": 1400}
//   {"expectAnchoredPosition": "Canvas/Badge", "x": 20, "y": -20, "tolerance": 0.5}
#include "app/UiStartup.h"

#include "app/Scenario.h"
#include "app/ScenarioInputSteps.h"
#include "engine/Camera.h"
#include "engine/DataCheck.h"
#include "engine/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Ui.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

namespace app {
namespace {

StepResult ExpectAnchoredPosition(StepContext& c) {
    const Json& step = c.step;
    if (!step["expectAnchoredPosition"].is_string()) return StepResult::Failed("expectAnchoredPosition names an object path");
    std::string path = engine::data::Require<std::string>(step, "expectAnchoredPosition");
    engine::SceneObject* go = engine::World::Instance().FindByPath(path, true);
    if (!go) return StepResult::Failed("no object at " + path);
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    if (!rt) return StepResult::Failed(path + " is not an interface object");
    engine::Vec2 p = rt->GetAnchoredPosition();
    float tolerance = engine::data::Get(step, "tolerance", 0.5f);
    std::string at = fmt::format("({}, {})", std::to_string(p.x), std::to_string(p.y));
    auto check = [&](const char* key, float value, int kind) -> std::string {
        if (!step.contains(key)) return {};
        if (!step[key].is_number()) return std::string(key) + " must be a number";
        float want = engine::data::Require<float>(step, key);
        bool ok = kind == 0 ? std::fabs(value - want) <= tolerance : kind < 0 ? value >= want : value <= want;
        return ok ? std::string() : path + " is at " + at + ", expected " + key + " " + std::to_string(want);
    };
    for (const auto& problem : {check("x", p.x, 0), check("y", p.y, 0), check("minX", p.x, -1), check("maxX", p.x, 1),
                                check("minY", p.y, -1), check("maxY", p.y, 1)})
        if (!problem.empty()) return StepResult::Failed(problem);
    return StepResult::Ok();
}

} // namespace

void InstallInterface() {
    engine::Ui::Init();
    if (!engine::PointerEvents::worldPicker)
        engine::PointerEvents::worldPicker = [](engine::Vec2 screen) -> std::vector<engine::SceneObject*> {
            engine::Camera* cam = engine::Camera::main();
            if (!cam) return {};
            engine::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
            return engine::Physics2D::ObjectsAtPoint(world.xy());
        };
    static bool added = false;
    if (added) return;
    added = true;
    RegisterPointResolver([](engine::SceneObject* go) { return engine::Ui::ScreenPointOf(go); });
    Scenario::RegisterStep("expectAnchoredPosition", ExpectAnchoredPosition);
}

} // namespace app
