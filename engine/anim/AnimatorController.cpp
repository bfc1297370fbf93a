/*
 * Turns controller JSON into a state machine whose transitions refer to states and parameters by
 * index. Read works in passes, because each one looks up what the ones before it stored:
 * parameters, clips, states, transitions, and last the target names. A malformed entry is mostly
 * logged and skipped, while a value that fails its check makes ReadChecked refuse the whole
 * controller. Load sits on top and keeps one result per parsed file, so animators naming the same
 * controller share it.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/EngineContext.h"
#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"

#include <map>

namespace engine {
namespace {
// "Base Layer.Idle" becomes "Idle"; a name without the prefix comes back unchanged. The rfind from
// position 0 tests just the start of the string, so the prefix further in is left alone.
std::string StripLayer(const std::string& s) {
    static const std::string prefix = "Base Layer.";
    return s.rfind(prefix, 0) == 0 ? s.substr(prefix.size()) : s;
}

// Fills out from one JSON transition. The parameters must already be in c, since conditions are
// stored as indices into them. The address of out is recorded in pendingTargets, so the caller
// must not move it until the targets are resolved. The false return comes before that, which lets
// the caller drop the element without leaving a stale pointer.
bool ParseTransition(const Json& j, const AnimatorController& c, const std::string& file, AnimatorTransition& out,
                     std::vector<std::pair<AnimatorTransition*, std::string>>& pendingTargets) {
    if (!j.is_object() || !j.contains("to") || !j["to"].is_string()) {
        Log::Error("{}: a transition needs \"to\": a state name", file);
        return false;
    }
    if (j.contains("exitTime") && j["exitTime"].is_number()) {
        out.hasExitTime = true;
        out.exitTime = data::Require<float>(j, "exitTime");
    }
    out.offset = data::Get(j, "offset", 0.0f);
    out.canTransitionToSelf = data::Get(j, "canTransitionToSelf", false);
    if (j.contains("conditions") && j["conditions"].is_array()) {
        for (const Json& cj : j["conditions"]) {
            std::string param = data::Get(cj, "param", "");
            int index = c.FindParameter(param);
            if (index < 0) {
                Log::Error("{}: a condition names no parameter of the controller: '{}'", file, param);
                continue;
            }
            AnimatorCondition cond;
            cond.parameter = index;
            // A condition holds one comparison. With several keys present the first in this
            // table's order wins: {"less": 5, "equals": 2} becomes Equals 2.
            static const std::pair<const char*, AnimatorCondition::Mode> numeric[] = {
                {"equals", AnimatorCondition::Mode::Equals}, {"notEqual", AnimatorCondition::Mode::NotEqual},
                {"greater", AnimatorCondition::Mode::Greater}, {"less", AnimatorCondition::Mode::Less}};
            bool found = false;
            for (auto& [key, mode] : numeric)
                if (cj.contains(key) && cj[key].is_number()) {
                    cond.mode = mode;
                    cond.threshold = data::Require<float>(cj, key);
                    found = true;
                    break;
                }
            // Reached without a numeric comparison. When "is" is absent too, the mode stays at its
            // default If, so {"param": "Run"} alone tests for true or set.
            if (!found && cj.contains("is") && cj["is"].is_boolean()) cond.mode = cj["is"].get<bool>() ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot;
            out.conditions.push_back(cond);
        }
    }
    if (out.conditions.empty() && !out.hasExitTime) {
        out.hasExitTime = true;
        out.exitTime = 1;
    }
    // The name is kept instead of an index so that all targets are looked up, and unknown ones
    // reported, in one place at the end of Read.
    pendingTargets.emplace_back(&out, j["to"].get<std::string>());
    return true;
}
} // namespace

// Returns the lowest index when two states share a name, and -1 when there is none.
int AnimatorController::FindState(const std::string& stateName) const {
    std::string n = StripLayer(stateName);
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// All state names are tried before any clip name. If state 0 "Run" plays a clip called "Idle" and
// state 1 is called "Idle", then "Idle" gives 1, not 0.
int AnimatorController::FindStateOrClip(const std::string& stateOrClip) const {
    int s = FindState(stateOrClip);
    if (s >= 0) return s;
    std::string n = StripLayer(stateOrClip);
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].clip && states[i].clip->name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// The two failures differ: a root that is not an object gives an empty controller without states,
// while a refused value gives null and discards whatever had been filled in.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, const std::string& controllerName) {
    auto c = std::make_shared<AnimatorController>();
    c->name = controllerName;
    std::string file = "anim/" + controllerName + ".json";
    if (!json.is_object()) {
        Log::Error("{}: a controller is an object", file);
        return c;
    }
    if (!ReadChecked(file, json, [&] { Read(json, file, *c); })) return nullptr;
    return c;
}

void AnimatorController::Read(const Json& json, const std::string& file, AnimatorController& out) {
    AnimatorController* c = &out;
    if (json.contains("parameters") && json["parameters"].is_array()) {
        for (const Json& p : json["parameters"]) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                Log::Error("{}: a parameter needs a name", file);
                continue;
            }
            AnimatorParameter param;
            param.name = p["name"].get<std::string>();
            std::string type = data::Get(p, "type", "float");
            // An unknown type is logged, but the parameter stays as a Float, so conditions naming
            // it still find it.
            if (type == "int") param.type = AnimatorParameterType::Int;
            else if (type == "bool") param.type = AnimatorParameterType::Bool;
            else if (type == "trigger") param.type = AnimatorParameterType::Trigger;
            else if (type != "float") Log::Error("{}: parameter '{}': unknown type '{}'", file, param.name, type);
            if (p.contains("default")) {
                const Json& d = p["default"];
                if (d.is_boolean()) param.defaultBool = d.get<bool>();
                else if (d.is_number()) {
                    // A number fills all three defaults, whatever the declared type: 2.5 gives
                    // float 2.5, int 2 and bool true. The range check therefore applies to float
                    // parameters as well.
                    param.defaultFloat = data::As<float>(d, p, "default");
                    auto whole = TruncatedAs<int>(param.defaultFloat);
                    if (!whole) throw DataError(p, "default", "a parameter's default must fit a whole number");
                    param.defaultInt = *whole;
                    param.defaultBool = param.defaultFloat != 0;
                }
            }
            // The first declaration wins. FindParameter sees the parameters added so far, which is
            // why this test comes before the push.
            if (c->FindParameter(param.name) >= 0) {
                Log::Error("{}: parameter '{}' declared twice", file, param.name);
                continue;
            }
            c->parameters.push_back(param);
        }
    }
    // Clips of the controller by name: inline ones and named files.
    std::map<std::string, std::shared_ptr<const AnimationClip>> byName;
    // Adds a clip once, compared by pointer, and ignores the null of a refused or missing clip.
    // Two different clips of one name both enter the list, but emplace keeps the first, and that
    // is the one states find by name.
    auto addClip = [&](std::shared_ptr<const AnimationClip> clip) {
        if (!clip) return;
        for (auto& existing : c->clips)
            if (existing == clip) return;
        c->clips.push_back(clip);
        byName.emplace(clip->name, clip);
    };
    if (json.contains("clips") && json["clips"].is_array()) {
        for (const Json& cj : json["clips"]) {
            if (cj.is_string()) addClip(AnimationClip::Load(cj.get<std::string>()));
            else if (cj.is_object()) {
                auto clip = AnimationClip::FromJson(cj, file); // a refused clip is left out
                if (clip && clip->name.empty()) Log::Error("{}: an inline clip needs a name", file);
                else addClip(clip);
            } else Log::Error("{}: a clip is an object or a clip file name", file);
        }
    }
    std::vector<std::pair<AnimatorTransition*, std::string>> targets;
    if (json.contains("states") && json["states"].is_array()) {
        const Json& sj = json["states"];
        c->states.reserve(sj.size());
        for (const Json& s : sj) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                Log::Error("{}: a state needs a name", file);
                continue;
            }
            AnimatorState state;
            state.name = s["name"].get<std::string>();
            state.speed = data::Get(s, "speed", 1.0f);
            if (s.contains("clip") && s["clip"].is_string()) {
                std::string clipName = s["clip"].get<std::string>();
                auto it = byName.find(clipName);
                if (it != byName.end()) state.clip = it->second;
                else {
                    state.clip = AnimationClip::Load(clipName);
                    addClip(state.clip);
                }
            } else if (s.contains("clip") && s["clip"].is_object()) {
                auto clip = AnimationClip::FromJson(s["clip"], file);
                // The name has to be set before addClip, which files the clip under it.
                if (clip && clip->name.empty()) clip->name = state.name;
                state.clip = clip;
                addClip(clip);
            }
            c->states.push_back(std::move(state));
        }
        // Transitions point into the states vector, which no longer grows.
        size_t si = 0;
        for (const Json& s : sj) {
            // Must skip exactly the entries the first pass skipped; otherwise si falls out of step
            // and transitions land on the wrong state.
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
            AnimatorState& state = c->states[si++];
            if (!s.contains("transitions") || !s["transitions"].is_array()) continue;
            // Room for all of them up front: targets holds pointers to earlier elements, and a
            // reallocation in emplace_back would leave those dangling.
            state.transitions.reserve(s["transitions"].size());
            for (const Json& t : s["transitions"]) {
                state.transitions.emplace_back();
                if (!ParseTransition(t, *c, file, state.transitions.back(), targets)) state.transitions.pop_back();
            }
        }
    } else {
        // Taken when "states" is missing or not an array; an empty array gives no states at all.
        // These states have speed 1 and no transitions of their own, but anyState and defaultState
        // below can name them.
        for (auto& clip : c->clips) c->states.push_back({clip->name, clip, 1, {}});
    }
    if (json.contains("anyState") && json["anyState"].is_array()) {
        // Reserved for the same reason as the states' transitions: their addresses are in targets.
        c->anyState.reserve(json["anyState"].size());
        for (const Json& t : json["anyState"]) {
            c->anyState.emplace_back();
            if (!ParseTransition(t, *c, file, c->anyState.back(), targets)) c->anyState.pop_back();
        }
    }
    for (auto& [transition, target] : targets) {
        transition->to = c->FindState(target);
        if (transition->to < 0) Log::Error("{}: a transition leads to no state: '{}'", file, target);
    }
    // Erasing shifts the later elements, so it has to wait until every pointer in targets has been
    // used. What remains has a valid state index in to.
    for (auto& state : c->states)
        std::erase_if(state.transitions, [](const AnimatorTransition& t) { return t.to < 0; });
    std::erase_if(c->anyState, [](const AnimatorTransition& t) { return t.to < 0; });
    if (json.contains("defaultState") && json["defaultState"].is_string()) {
        c->defaultState = c->FindState(json["defaultState"].get<std::string>());
        if (c->defaultState < 0) Log::Error("{}: the default state is not a state: '{}'", file, json["defaultState"].get<std::string>());
    }
    // Covers both a missing and an unknown default state. The index stays -1 just for a controller
    // without states.
    if (c->defaultState < 0 && !c->states.empty()) c->defaultState = 0;
}

namespace {
// By the file's text (LoadAnimationFile keeps it as long as the engine context lives).
EngineState<std::map<const Json*, std::shared_ptr<const AnimatorController>>> parsedControllers;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& controllerName) {
    auto& parsed = parsedControllers.get();
    const Json* json = LoadAnimationFile("anim", controllerName);
    if (!json) return nullptr;
    auto it = parsed.find(json);
    if (it != parsed.end()) return it->second;
    auto c = FromJson(*json, controllerName);
    // A refused controller is stored as null too, so asking for it again neither parses it nor
    // logs its errors a second time.
    parsed[json] = c;
    return c;
}

} // namespace engine
