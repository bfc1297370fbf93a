/*
 * Runs a JSON list of steps against the live game, a frame at a time. Loading checks that each
 * step has a registered kind; after that the frame loop calls BeforeFrame ahead of each frame,
 * which runs steps until one has to wait, one fails or the list ends. A handler keeps no state
 * between calls: it gets the step, the frames waited so far and the step's start times, and
 * answers done, later or failed. The handlers live in one map for the whole process, shared by all
 * scenarios and open to other parts through RegisterStep.
 */
#include "app/Scenario.h"

#include "app/LevelStart.h"
#include "app/ScenarioInputSteps.h"
#include "app/ScreenSteps.h"

#include "engine/DataCheck.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/TextFile.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <cmath>
#include <cstdio>

namespace app {
using namespace engine;

namespace {
std::map<std::string, StepHandler>& handlers() {
    // Built on first use, so a step can be registered at any point of the start, static
    // initialisation included.
    static std::map<std::string, StepHandler> h;
    return h;
}

const StepHandler* HandlerFor(const Json& step, std::string& kind) {
    if (!step.is_object()) return nullptr;
    // The first key with a handler decides the kind, and keys without one are passed over as
    // parameters: {"call": P, "method": M} is found by "call". A new kind must therefore not take
    // the name of another step's parameter, or that step could go to the wrong handler.
    for (auto it = step.begin(); it != step.end(); ++it) {
        auto h = handlers().find(it.key());
        if (h != handlers().end()) {
            kind = it.key();
            return &h->second;
        }
    }
    return nullptr;
}

double Timeout(const Json& step, double fallback) {
    // A "timeout" that is not a number is ignored in favour of the fallback and does not fail the
    // step.
    return step.contains("timeout") && step["timeout"].is_number() ? data::Require<double>(step, "timeout") : fallback;
}

// The value a pref step names: {"int": 3}, {"float": 0.5} or {"string": "x"}.
StepResult CheckPref(const Json& step, bool set) {
    std::string key = data::Require<std::string>(step, set ? "setPref" : "expectPref");
    // The first of "int", "float" and "string" that is present settles the type, and the others
    // are not looked at.
    if (step.contains("int")) {
        int want = data::Require<int>(step, "int");
        if (set) { Prefs::SetInt(key, want); return StepResult::Ok(); }
        // Without this test a key that was never written would read as 0 and satisfy {"int": 0}.
        // With "orDefault": true that reading is accepted on purpose.
        if (!Prefs::HasKey(key) && !data::Get(step, "orDefault", false)) return StepResult::Failed("no preference " + key);
        int got = Prefs::GetInt(key, 0);
        if (got != want) return StepResult::Failed(key + " is " + std::to_string(got) + ", expected " + std::to_string(want));
        return StepResult::Ok();
    }
    if (step.contains("float")) {
        float want = data::Require<float>(step, "float");
        if (set) { Prefs::SetFloat(key, want); return StepResult::Ok(); }
        if (!Prefs::HasKey(key) && !data::Get(step, "orDefault", false)) return StepResult::Failed("no preference " + key);
        float got = Prefs::GetFloat(key, 0);
        // Floats match within 0.0001, so a stored 0.50005 passes for 0.5 and 0.501 does not.
        if (std::fabs(got - want) > 1e-4f)
            return StepResult::Failed(key + " is " + std::to_string(got) + ", expected " + std::to_string(want));
        return StepResult::Ok();
    }
    if (step.contains("string")) {
        std::string want = data::Require<std::string>(step, "string");
        if (set) { Prefs::SetString(key, want); return StepResult::Ok(); }
        if (!Prefs::HasKey(key) && !data::Get(step, "orDefault", false)) return StepResult::Failed("no preference " + key);
        std::string got = Prefs::GetString(key, "");
        if (got != want) return StepResult::Failed(key + " is \"" + got + "\", expected \"" + want + "\"");
        return StepResult::Ok();
    }
    // Only for expectPref; a setPref step with nothing but "absent" falls through to the failure
    // below.
    if (!set && step.contains("absent")) {
        return Prefs::HasKey(key) ? StepResult::Failed(key + " is set, expected it absent") : StepResult::Ok();
    }
    return StepResult::Failed("a preference step needs \"int\", \"float\" or \"string\"");
}
} // namespace

// Registering a kind again replaces its handler.
void Scenario::RegisterStep(const std::string& kind, StepHandler handler) { handlers()[kind] = std::move(handler); }

bool Scenario::Load(const std::string& file) {
    auto text = ReadTextFile(file);
    if (!text) {
        Log::Error("cannot open scenario {}", file);
        return false;
    }
    auto json = Resources::ParseJson(*text, file);
    if (!json) return false;
    return LoadFromJson(*json, file);
}

bool Scenario::LoadFromJson(const Json& json, const std::string& name) {
    // Has to come before the check of the kinds below, which looks them up in the map. Kinds from
    // other parts must be registered before loading too.
    RegisterCoreSteps();
    name_ = name;
    const Json* steps = &json;
    // Both a bare list and an object with the list under "steps" are accepted.
    if (json.is_object() && json.contains("steps")) steps = &json["steps"];
    if (!steps->is_array()) {
        Log::Error("{}: a scenario is a list of steps", name);
        return false;
    }
    // The steps are copied, because the document Load parsed ends with that call.
    steps_.assign(steps->begin(), steps->end());
    // Checked up front, so a misspelt kind in step 40 is refused before step 1 has changed
    // anything. Only the kind is checked here; wrong fields show when the step runs.
    for (size_t i = 0; i < steps_.size(); ++i) {
        std::string kind;
        if (!HandlerFor(steps_[i], kind)) {
            Log::Error("{}: step {} has no known kind: {}", name, i + 1, steps_[i].dump());
            return false;
        }
    }
    index_ = 0;
    return true;
}

// True asks the caller to run a frame and call again. False ends the run, and Failed() tells a
// failure from a finished list; an empty list finishes at once.
bool Scenario::BeforeFrame() {
    while (!failed_ && index_ < steps_.size()) {
        const Json& step = steps_[index_];
        // A negative start time marks a step that has not begun. The clocks are read once per
        // step, so its waits and timeouts count from its first call.
        if (startTime_ < 0) {
            startTime_ = Time::timeAsDouble();
            startUnscaled_ = Time::unscaledTimeAsDouble();
            frames_ = 0;
        }
        std::string kind;
        const StepHandler* handler = HandlerFor(step, kind);
        StepContext ctx{step, frames_, startTime_, startUnscaled_};
        StepResult r;
        try {
            // The handler is not tested for null: LoadFromJson accepted only steps that have one.
            // What it throws over a bad field becomes a failed step and does not end the process.
            r = (*handler)(ctx);
        } catch (const DataError& e) {
            r = StepResult::Failed("bad step: field '" + e.key + "': " + e.what());
        } catch (const std::exception& e) {
            r = StepResult::Failed(std::string("bad step: ") + e.what());
        }
        if (r.kind == StepResult::Kind::Wait) {
            // Counts the frames this step has waited. {"waitFrames": 2} is called with 0, 1 and 2
            // and finishes on the third call, after two frames.
            ++frames_;
            return true;
        }
        if (r.kind == StepResult::Kind::Fail) {
            failed_ = true;
            failure_ = "step " + std::to_string(index_ + 1) + " " + step.dump() + " failed: " + r.message;
            std::fprintf(stderr, "scenario %s: %s\n", name_.c_str(), failure_.c_str());
            Log::Error("scenario {}: {}", name_, failure_);
            return false;
        }
        Log::Info("scenario step {} done: {}", index_ + 1, step.dump());
        // The loop goes on to the next step within the same frame, so a setPref and the expectPref
        // after it see no frame between them. After the last step no further frame is run, so a
        // step that only requests a scene change needs a waiting step behind it.
        ++index_;
        startTime_ = -1;
    }
    return !failed_ && index_ < steps_.size();
}

void RegisterCoreSteps() {
    // Registers once per process, so a later load does not put these handlers back over ones that
    // replaced them.
    static bool done = false;
    if (done) return;
    done = true;

    Scenario::RegisterStep("load", [](StepContext& c) {
        std::string scene = data::Require<std::string>(c.step, "load");
        // The load is asked for on the first call only; later calls just poll. Without this test
        // each frame would request the scene again.
        if (c.frames == 0) {
            if (!SceneLoader::Instance().Exists(scene)) return StepResult::Failed("no scene named " + scene);
            SceneLoader::Instance().Load(scene);
            return StepResult::Later();
        }
        if (SceneLoader::Instance().IsLoading()) return StepResult::Later();
        return StepResult::Ok();
    });
    // The window's frame pacing: 0 lets a scripted windowed run go as fast as it can draw.
    Scenario::RegisterStep("frameRate", [](StepContext& c) {
        // Refuses 59.5 and -1 alike.
        if (!c.step["frameRate"].is_number_integer() || data::Require<int>(c.step, "frameRate") < 0)
            return StepResult::Failed("frameRate takes frames per second, 0 for unpaced");
        Time::SetTargetFrameRate(data::Require<int>(c.step, "frameRate"));
        return StepResult::Ok();
    });
    Scenario::RegisterStep("wait", [](StepContext& c) {
        double seconds = data::Require<double>(c.step, "wait");
        // The small slack absorbs rounding in the summed frame times, which could otherwise cost
        // one more frame. The frame test makes even {"wait": 0} last one frame, whereas
        // {"waitFrames": 0} finishes at once.
        return Time::timeAsDouble() + 1e-7 >= c.startTime + seconds && c.frames > 0 ? StepResult::Ok() : StepResult::Later();
    });
    Scenario::RegisterStep("waitFrames", [](StepContext& c) {
        return c.frames >= data::Require<uint64_t>(c.step, "waitFrames") ? StepResult::Ok() : StepResult::Later();
    });
    Scenario::RegisterStep("waitUntilScene", [](StepContext& c) {
        std::string scene = data::Require<std::string>(c.step, "waitUntilScene");
        if (SceneLoader::Instance().ActiveScene().name() == scene && !SceneLoader::Instance().IsLoading())
            return StepResult::Ok();
        // Timeouts use unscaled time, so they still run out when the game's time scale is zero.
        // The wanted scene is tested first and so wins over a timeout due in the same frame.
        if (Time::unscaledTimeAsDouble() - c.startUnscaled > Timeout(c.step, 30))
            return StepResult::Failed("still in " + SceneLoader::Instance().ActiveScene().name());
        return StepResult::Later();
    });
    Scenario::RegisterStep("waitUntilActive", [](StepContext& c) {
        std::string path = data::Require<std::string>(c.step, "waitUntilActive");
        // Looked up afresh each frame, so the object may be created while the step waits.
        if (World::Instance().FindByPath(path, false)) return StepResult::Ok();
        if (Time::unscaledTimeAsDouble() - c.startUnscaled > Timeout(c.step, 30))
            return StepResult::Failed(path + " never became active");
        return StepResult::Later();
    });
    Scenario::RegisterStep("expectScene", [](StepContext& c) {
        std::string want = data::Require<std::string>(c.step, "expectScene");
        std::string got = SceneLoader::Instance().ActiveScene().name();
        // Judges the scene at this moment without waiting; after a scene change, waitUntilScene
        // belongs in front.
        return got == want ? StepResult::Ok() : StepResult::Failed("the active scene is " + got);
    });
    Scenario::RegisterStep("expectActive", [](StepContext& c) {
        std::string path = data::Require<std::string>(c.step, "expectActive");
        bool want = data::Get(c.step, "active", true);
        // The search includes inactive objects, so that "active": false can be met and a missing
        // object is told from an inactive one.
        SceneObject* go = World::Instance().FindByPath(path, true);
        if (!go) return StepResult::Failed("no object at " + path);
        if (go->activeInHierarchy() != want)
            return StepResult::Failed(path + (want ? " is inactive" : " is active"));
        return StepResult::Ok();
    });
    Scenario::RegisterStep("call", [](StepContext& c) {
        std::string path = data::Require<std::string>(c.step, "call");
        std::string method = data::Require<std::string>(c.step, "method");
        SceneObject* go = World::Instance().FindByPath(path, true);
        if (!go) return StepResult::Failed("no object at " + path);
        // Without "arg" the method gets an empty MethodArg.
        MethodArg arg = c.step.contains("arg") ? MethodArg::FromJson(c.step["arg"]) : MethodArg{};
        if (!go->CallOnComponents(method, arg)) return StepResult::Failed(path + " has no method " + method);
        return StepResult::Ok();
    });
    Scenario::RegisterStep("setPref", [](StepContext& c) { return CheckPref(c.step, true); });
    Scenario::RegisterStep("expectPref", [](StepContext& c) { return CheckPref(c.step, false); });
    // The world's UTC clock from a moment on, moving with the game's own time, so timed features
    // (tournament windows) show the same state on every run: {"utcClock": "2026-12-30 01:10:00"}.
    Scenario::RegisterStep("utcClock", [](StepContext& c) {
        auto at = engine::DateTime::ParseExact(data::Require<std::string>(c.step, "utcClock"), "yyyy-MM-dd HH:mm:ss", engine::DateTimeKind::Utc);
        if (!at) return StepResult::Failed("utcClock takes yyyy-MM-dd HH:mm:ss");
        int64_t from = at->Ticks();
        double start = Time::unscaledTimeAsDouble();
        // Start values are captured by copy, because the clock is read long after this handler has
        // returned. A tick is 100 ns, hence 1e7 a second: 2.5 s of unscaled time adds 25,000,000
        // ticks.
        engine::DateTime::SetClockOverride([from, start] {
            return from + static_cast<int64_t>((Time::unscaledTimeAsDouble() - start) * 1e7);
        });
        return StepResult::Ok();
    });
    Scenario::RegisterStep("resetPrefs", [](StepContext&) {
        Prefs::DeleteAll();
        return StepResult::Ok();
    });
    Scenario::RegisterStep("log", [](StepContext& c) {
        Log::Info("scenario: {}", data::Require<std::string>(c.step, "log"));
        return StepResult::Ok();
    });
    RegisterInputSteps();
    RegisterScreenSteps();
    RegisterLevelSteps();
}

} // namespace app
