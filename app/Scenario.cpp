#include "app/Scenario.h"

#include "app/LevelStart.h"
#include "app/ScenarioInputSteps.h"
#include "app/ScreenSteps.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace app {
using namespace engine;

namespace {
std::map<std::string, StepHandler>& handlers() {
    static std::map<std::string, StepHandler> h;
    return h;
}

const StepHandler* HandlerFor(const Json& step, std::string& kind) {
    if (!step.is_object()) return nullptr;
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
    return step.contains("timeout") && step["timeout"].is_number() ? step["timeout"].get<double>() : fallback;
}

// The value a pref step names: {"int": 3}, {"float": 0.5} or {"string": "x"}.
StepResult CheckPref(const Json& step, bool set) {
    std::string key = step[set ? "setPref" : "expectPref"].get<std::string>();
    if (step.contains("int")) {
        int want = step["int"].get<int>();
        if (set) { Prefs::SetInt(key, want); return StepResult::Ok(); }
        if (!Prefs::HasKey(key) && !step.value("orDefault", false)) return StepResult::Failed("no preference " + key);
        int got = Prefs::GetInt(key, 0);
        if (got != want) return StepResult::Failed(key + " is " + std::to_string(got) + ", expected " + std::to_string(want));
        return StepResult::Ok();
    }
    if (step.contains("float")) {
        float want = step["float"].get<float>();
        if (set) { Prefs::SetFloat(key, want); return StepResult::Ok(); }
        if (!Prefs::HasKey(key) && !step.value("orDefault", false)) return StepResult::Failed("no preference " + key);
        float got = Prefs::GetFloat(key, 0);
        if (std::fabs(got - want) > 1e-4f)
            return StepResult::Failed(key + " is " + std::to_string(got) + ", expected " + std::to_string(want));
        return StepResult::Ok();
    }
    if (step.contains("string")) {
        std::string want = step["string"].get<std::string>();
        if (set) { Prefs::SetString(key, want); return StepResult::Ok(); }
        if (!Prefs::HasKey(key) && !step.value("orDefault", false)) return StepResult::Failed("no preference " + key);
        std::string got = Prefs::GetString(key, "");
        if (got != want) return StepResult::Failed(key + " is \"" + got + "\", expected \"" + want + "\"");
        return StepResult::Ok();
    }
    if (!set && step.contains("absent")) {
        return Prefs::HasKey(key) ? StepResult::Failed(key + " is set, expected it absent") : StepResult::Ok();
    }
    return StepResult::Failed("a preference step needs \"int\", \"float\" or \"string\"");
}
} // namespace

void Scenario::RegisterStep(const std::string& kind, StepHandler handler) { handlers()[kind] = std::move(handler); }

bool Scenario::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("cannot open scenario {}", file);
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    auto json = Resources::ParseJson(ss.str(), file);
    if (!json) return false;
    return LoadFromJson(*json, file);
}

bool Scenario::LoadFromJson(const Json& json, const std::string& name) {
    RegisterCoreSteps();
    name_ = name;
    const Json* steps = &json;
    if (json.is_object() && json.contains("steps")) steps = &json["steps"];
    if (!steps->is_array()) {
        Log::Error("{}: a scenario is a list of steps", name);
        return false;
    }
    steps_.assign(steps->begin(), steps->end());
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

bool Scenario::BeforeFrame() {
    while (!failed_ && index_ < steps_.size()) {
        const Json& step = steps_[index_];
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
            r = (*handler)(ctx);
        } catch (const std::exception& e) {
            r = StepResult::Failed(std::string("bad step: ") + e.what());
        }
        if (r.kind == StepResult::Kind::Wait) {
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
        ++index_;
        startTime_ = -1;
    }
    return !failed_ && index_ < steps_.size();
}

void RegisterCoreSteps() {
    static bool done = false;
    if (done) return;
    done = true;

    Scenario::RegisterStep("load", [](StepContext& c) {
        std::string scene = c.step["load"].get<std::string>();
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
        if (!c.step["frameRate"].is_number_integer() || c.step["frameRate"].get<int>() < 0)
            return StepResult::Failed("frameRate takes frames per second, 0 for unpaced");
        Time::SetTargetFrameRate(c.step["frameRate"].get<int>());
        return StepResult::Ok();
    });
    Scenario::RegisterStep("wait", [](StepContext& c) {
        double seconds = c.step["wait"].get<double>();
        return Time::timeAsDouble() + 1e-7 >= c.startTime + seconds && c.frames > 0 ? StepResult::Ok() : StepResult::Later();
    });
    Scenario::RegisterStep("waitFrames", [](StepContext& c) {
        return c.frames >= c.step["waitFrames"].get<uint64_t>() ? StepResult::Ok() : StepResult::Later();
    });
    Scenario::RegisterStep("waitUntilScene", [](StepContext& c) {
        std::string scene = c.step["waitUntilScene"].get<std::string>();
        if (SceneLoader::Instance().ActiveScene().name() == scene && !SceneLoader::Instance().IsLoading())
            return StepResult::Ok();
        if (Time::unscaledTimeAsDouble() - c.startUnscaled > Timeout(c.step, 30))
            return StepResult::Failed("still in " + SceneLoader::Instance().ActiveScene().name());
        return StepResult::Later();
    });
    Scenario::RegisterStep("waitUntilActive", [](StepContext& c) {
        std::string path = c.step["waitUntilActive"].get<std::string>();
        if (World::Instance().FindByPath(path, false)) return StepResult::Ok();
        if (Time::unscaledTimeAsDouble() - c.startUnscaled > Timeout(c.step, 30))
            return StepResult::Failed(path + " never became active");
        return StepResult::Later();
    });
    Scenario::RegisterStep("expectScene", [](StepContext& c) {
        std::string want = c.step["expectScene"].get<std::string>();
        std::string got = SceneLoader::Instance().ActiveScene().name();
        return got == want ? StepResult::Ok() : StepResult::Failed("the active scene is " + got);
    });
    Scenario::RegisterStep("expectActive", [](StepContext& c) {
        std::string path = c.step["expectActive"].get<std::string>();
        bool want = c.step.value("active", true);
        SceneObject* go = World::Instance().FindByPath(path, true);
        if (!go) return StepResult::Failed("no object at " + path);
        if (go->activeInHierarchy() != want)
            return StepResult::Failed(path + (want ? " is inactive" : " is active"));
        return StepResult::Ok();
    });
    Scenario::RegisterStep("call", [](StepContext& c) {
        std::string path = c.step["call"].get<std::string>();
        std::string method = c.step["method"].get<std::string>();
        SceneObject* go = World::Instance().FindByPath(path, true);
        if (!go) return StepResult::Failed("no object at " + path);
        MethodArg arg = c.step.contains("arg") ? MethodArg::FromJson(c.step["arg"]) : MethodArg{};
        if (!go->CallOnComponents(method, arg)) return StepResult::Failed(path + " has no method " + method);
        return StepResult::Ok();
    });
    Scenario::RegisterStep("setPref", [](StepContext& c) { return CheckPref(c.step, true); });
    Scenario::RegisterStep("expectPref", [](StepContext& c) { return CheckPref(c.step, false); });
    Scenario::RegisterStep("resetPrefs", [](StepContext&) {
        Prefs::DeleteAll();
        return StepResult::Ok();
    });
    Scenario::RegisterStep("log", [](StepContext& c) {
        Log::Info("scenario: {}", c.step["log"].get<std::string>());
        return StepResult::Ok();
    });
    RegisterInputSteps();
    RegisterScreenSteps();
    RegisterLevelSteps();
}

} // namespace app
