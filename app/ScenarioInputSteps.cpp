/*
 * Turns scripted steps into pointer and key state on Input, and saves pictures of the screen.
 * RegisterInputSteps gives Scenario one handler per step kind; a handler is called again each
 * frame for as long as it answers Later, so a gesture is spread out: press on frame 0, hold or
 * move, release, then done. Positions come from Target, which takes a point as written or finds an
 * object and asks ScreenPointOf. Handlers keep no locals between frames, so drag and sweep store
 * their progress in static maps keyed by the step's address and erase it when they succeed.
 */
#include "app/ScenarioInputSteps.h"

#include "app/ScriptedFinger.h"
#include "app/GameApp.h"
#include "app/Scenario.h"
#include "engine/Camera.h"
#include "engine/DataCheck.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/StaticReset.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <unordered_map>
#include <vector>

namespace app {
using namespace engine;

namespace {
// Built on the first call, so a resolver can be registered from another file's static initialiser
// whatever order those run in.
std::vector<PointResolver>& resolvers() {
    static std::vector<PointResolver> list;
    return list;
}

std::string& outputDir() {
    static std::string dir = ".";
    return dir;
}
// The call in the initialiser constructs the string before this object, so the string is also
// destroyed after it.
engine::StaticReset resetOutputDir{outputDir()};

// Steps count frames, each 1/60 s of unscaled time, so a pause (time scale 0) does not stall them.
double Elapsed(const StepContext& c) { return static_cast<double>(c.frames) * Time::STEP; }

// A "seconds" that is absent or not a number gives the fallback: a hold with "seconds": "2" lasts
// 0.5 s.
double Seconds(const Json& step, double fallback) {
    return step.contains("seconds") && step["seconds"].is_number() ? data::Require<double>(step, "seconds") : fallback;
}

// A target is an object path or a point [x, y] in view pixels.
std::optional<Vec2> Target(const Json& t, std::string& error) {
    if (t.is_array() && t.size() == 2 && t[0].is_number() && t[1].is_number()) return Vec2{data::As<float>(t[0], t, "0"), data::As<float>(t[1], t, "1")};
    if (!t.is_string()) {
        error = "a target is an object path or a point [x, y]";
        return std::nullopt;
    }
    std::string path = t.get<std::string>();
    SceneObject* go = World::Instance().FindByPath(path, false);
    if (!go) {
        error = "no active object at " + path;
        return std::nullopt;
    }
    auto p = ScreenPointOf(go);
    // The empty result is still returned below, so an error text goes with every empty answer.
    if (!p) error = "cannot tell where " + path + " is on the screen";
    return p;
}

// Both ends are fixed on frame 0, so an object that moves during the drag is not followed.
// `arrived` puts the release off until the frame after the pointer reaches `to`.
struct DragState {
    Vec2 from, to;
    bool arrived = false;
};
std::unordered_map<const Json*, DragState>& drags() {
    static std::unordered_map<const Json*, DragState> d;
    return d;
}
// Keyed by where a step sits in memory, which a later script may reuse.
engine::StaticReset resetDrags{drags()};

// Releases the finger once held long enough; done the frame after.
StepResult HoldThenRelease(const StepContext& c, double seconds) {
    // The 1e-9 absorbs rounding in the frame product. For 0.5 s, frames 1 to 29 keep the button
    // down, frame 30 releases it and frame 31 reports done; a product a hair under 0.5 would
    // otherwise cost one more frame.
    if (Elapsed(c) + 1e-9 < seconds) {
        Input::SetPointer(Input::mousePosition(), true);
        return StepResult::Later();
    }
    // The button itself tells the release frame from the one after it. Waiting once more gives the
    // game a frame with the button up before a following step can press again.
    if (Input::GetMouseButton(0)) {
        Input::SetPointer(Input::mousePosition(), false);
        return StepResult::Later();
    }
    return StepResult::Ok();
}
} // namespace

void RegisterPointResolver(PointResolver resolver) { resolvers().push_back(std::move(resolver)); }

std::optional<Vec2> ScreenPointOf(SceneObject* object) {
    if (!object) return std::nullopt;
    for (auto it = resolvers().rbegin(); it != resolvers().rend(); ++it)
        if (auto p = (*it)(object)) return p;
    // Reached when no resolver knew the object. With no main camera either, the answer is empty
    // and Target turns it into an error.
    if (Camera* cam = Camera::main()) {
        Vec3 s = cam->WorldToScreenPoint(object->transform()->position());
        return Vec2{s.x, s.y};
    }
    return std::nullopt;
}

void SetScenarioOutputDir(const std::string& dir) { outputDir() = dir.empty() ? "." : dir; }
const std::string& ScenarioOutputDir() { return outputDir(); }

void RegisterInputSteps() {
    // Takes three calls: frame 0 presses, frame 1 releases because 1/60 s already exceeds the 0 s
    // asked for, and frame 2 finds the button up and ends.
    Scenario::RegisterStep("tap", [](StepContext& c) {
        if (c.frames == 0) {
            std::string error;
            auto p = Target(c.step["tap"], error);
            if (!p) return StepResult::Failed(error);
            Input::SetPointer(*p, true);
            return StepResult::Later();
        }
        return HoldThenRelease(c, 0);
    });
    Scenario::RegisterStep("hold", [](StepContext& c) {
        if (c.frames == 0) {
            std::string error;
            auto p = Target(c.step["hold"], error);
            if (!p) return StepResult::Failed(error);
            Input::SetPointer(*p, true);
            return StepResult::Later();
        }
        return HoldThenRelease(c, Seconds(c.step, 0.5));
    });
    Scenario::RegisterStep("drag", [](StepContext& c) {
        DragState& d = drags()[&c.step];
        double seconds = std::max(0.0, Seconds(c.step, 0.3));
        if (c.frames == 0) {
            std::string error;
            auto from = Target(c.step["drag"], error);
            if (!from) return StepResult::Failed(error);
            // Overwrites whatever an earlier step left under this address, `arrived` included.
            d = {*from, *from, false};
            if (c.step.contains("to")) {
                auto to = Target(c.step["to"], error);
                if (!to) return StepResult::Failed("to: " + error);
                d.to = *to;
            } else if (c.step.contains("by") && c.step["by"].is_array() && c.step["by"].size() == 2) {
                d.to = d.from + Vec2{data::As<float>(c.step["by"][0], c.step["by"], "0"), data::As<float>(c.step["by"][1], c.step["by"], "1")};
            } else {
                return StepResult::Failed("a drag needs \"to\": [x, y] or \"by\": [dx, dy]");
            }
            Input::SetPointer(d.from, true);
            return StepResult::Later();
        }
        if (!d.arrived) {
            // With 0.3 s, frame 9 gives t = 0.15 / 0.3 = 0.5, halfway, and frame 18 gives 1. A
            // duration of 0 skips the division and reaches the end on frame 1.
            float t = seconds > 0 ? static_cast<float>(std::min(1.0, Elapsed(c) / seconds)) : 1.0f;
            Input::SetPointer(Vec2::Lerp(d.from, d.to, t), true);
            if (t >= 1) d.arrived = true;
            return StepResult::Later();
        }
        // The pointer was already put at `to` with the button down on the previous call, so the
        // release happens at the end point and not in mid-move.
        if (Input::GetMouseButton(0)) {
            Input::SetPointer(d.to, false);
            return StepResult::Later();
        }
        // `d` refers into this map and must not be used after the erase.
        drags().erase(&c.step);
        return StepResult::Ok();
    });
    // Plays with the scripted finger (sweeping and dodging, or "seekFire": true to fly into the
    // enemies' fire) until the time is up or an object shows.
    Scenario::RegisterStep("sweep", [](StepContext& c) {
        static std::unordered_map<const Json*, ScriptedFinger> fingers;
        ScriptedFinger& finger = fingers[&c.step];
        if (c.frames == 0) {
            // Back to the default settings, since the map may still hold a finger under this
            // address. With valid settings frame 0 does not return here but goes on to make the
            // first move below.
            finger = {};
            const Json& opts = c.step["sweep"];
            if (!opts.is_object()) return StepResult::Failed("a sweep takes its settings as an object, e.g. {\"y\": 260}");
            if (opts.contains("y") && opts["y"].is_number()) finger.y = data::Require<float>(opts, "y");
            if (opts.contains("dodge") && opts["dodge"].is_boolean()) finger.dodge = opts["dodge"].get<bool>();
            if (opts.contains("seekFire") && opts["seekFire"].is_boolean()) finger.seekFire = opts["seekFire"].get<bool>();
        }
        // The default of 10 s is 600 frames. An active "untilActive" object can bring the end
        // forward but not put it off.
        bool done = Elapsed(c) + 1e-9 >= Seconds(c.step, 10);
        if (c.step.contains("untilActive") && c.step["untilActive"].is_string())
            if (SceneObject* go = World::Instance().FindByPath(data::Require<std::string>(c.step, "untilActive"), false))
                done = done || go->activeInHierarchy();
        if (!done) {
            // An empty answer means the finger is lifted, either parked or out of room. The button
            // goes up where the pointer is, and a later answer presses it again.
            if (std::optional<Vec2> at = finger.Next(static_cast<float>(Time::STEP))) Input::SetPointer(*at, true);
            else Input::SetPointer(Input::mousePosition(), false);
            return StepResult::Later();
        }
        if (Input::GetMouseButton(0)) {
            Input::SetPointer(Input::mousePosition(), false);
            return StepResult::Later();
        }
        fingers.erase(&c.step);
        return StepResult::Ok();
    });
    Scenario::RegisterStep("key", [](StepContext& c) {
        // Looked up again on each call, as nothing is kept between frames. A value that is not a
        // string counts as an unknown key.
        Key key = c.step["key"].is_string() ? Input::KeyFromName(data::Require<std::string>(c.step, "key")) : Key::Unknown;
        if (key == Key::Unknown) return StepResult::Failed("unknown key " + c.step["key"].dump());
        if (c.frames == 0) {
            Input::SetKey(key, true);
            return StepResult::Later();
        }
        // Without "seconds" the key is pressed on frame 0, let go on frame 1 and done on frame 2.
        if (Elapsed(c) + 1e-9 < Seconds(c.step, 0)) return StepResult::Later();
        if (Input::GetKey(key)) {
            Input::SetKey(key, false);
            return StepResult::Later();
        }
        return StepResult::Ok();
    });
    Scenario::RegisterStep("screenshot", [](StepContext& c) {
        if (!c.step["screenshot"].is_string()) return StepResult::Failed("screenshot names a .png file");
        // An empty path is how a refused name shows, so it is tested before a picture is taken.
        std::string file = Resources::SafeJoin(outputDir(), data::Require<std::string>(c.step, "screenshot"));
        if (file.empty()) return StepResult::Failed("a screenshot goes to a relative path inside the save folder");
        if (!Screen::Capture(file)) return StepResult::Failed("no picture could be written to " + file);
        return StepResult::Ok();
    });
}

} // namespace app
