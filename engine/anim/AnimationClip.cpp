/*
 * Reads animation clips from JSON and evaluates their curves at a given time. Load fetches the
 * file's JSON, returns the clip already made from it or has FromJson build one, and Read fills in
 * curves, events and length. Read sorts keys and events by time, and the lookup in KeyIndexAt,
 * which Evaluate builds on, depends on that order. A bad key, curve or event is logged and
 * skipped, so the rest of the clip still loads.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/EngineContext.h"
#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
// Names must match exactly, case included; on an unknown name out is left untouched.
bool ParseProperty(const std::string& s, CurveProperty& out) {
    static const std::map<std::string, CurveProperty> names = {
        {"position.x", CurveProperty::PositionX}, {"position.y", CurveProperty::PositionY},
        {"position.z", CurveProperty::PositionZ}, {"scale.x", CurveProperty::ScaleX},
        {"scale.y", CurveProperty::ScaleY}, {"scale", CurveProperty::Scale},
        {"rotation", CurveProperty::Rotation}, {"alpha", CurveProperty::Alpha},
        {"color.r", CurveProperty::ColorR}, {"color.g", CurveProperty::ColorG},
        {"color.b", CurveProperty::ColorB}, {"sprite", CurveProperty::Sprite},
        {"active", CurveProperty::Active}};
    auto it = names.find(s);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

// A key as [time, value] or {"time": t, "value": v}; false when it is neither.
bool SplitKey(const Json& k, const Json*& time, const Json*& value) {
    if (k.is_array() && k.size() == 2) {
        time = &k[0];
        value = &k[1];
    } else if (k.is_object() && k.contains("time") && k.contains("value")) {
        time = &k["time"];
        value = &k["value"];
    } else {
        return false;
    }
    // The value's type is left to the caller, as it depends on the property. Both pointers point
    // into k and live no longer than it does.
    return time->is_number();
}
} // namespace

// Gives the last key at or before the time, 0 before the first key and -1 without keys. The small
// tolerance lets a time that falls just short of a key through rounding still reach it: with keys
// at 0, 0.5 and 1, time 0.499995 gives index 1.
int AnimationCurve::KeyIndexAt(float time) const {
    if (keys.empty()) return -1;
    auto it = std::upper_bound(keys.begin(), keys.end(), time + 1e-5f,
                               [](float t, const CurveKey& k) { return t < k.time; });
    if (it == keys.begin()) return 0;
    return static_cast<int>(it - keys.begin()) - 1;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    int i = KeyIndexAt(time);
    // The tolerance in KeyIndexAt can give the last key for a time just before it, so the check on
    // i + 1 keeps the read of the next key inside the vector.
    if (IsStep() || interpolation == CurveInterpolation::Step || i + 1 >= static_cast<int>(keys.size())) return keys[i].value;
    const CurveKey& a = keys[i];
    const CurveKey& b = keys[i + 1];
    float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1.0f;
    if (interpolation == CurveInterpolation::Tangent) {
        float t2 = t * t, t3 = t2 * t;
        // Cubic Hermite blend. Tangents are slopes per unit of time while t runs from 0 to 1,
        // hence the factor span.
        return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
               (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
    }
    // Eases in and out: t 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
    if (interpolation == CurveInterpolation::Smooth) t = t * t * (3 - 2 * t);
    return a.value + (b.value - a.value) * t;
}

// JSON that is not an object gives an empty clip, but a failed ReadChecked gives null, so callers
// must handle both.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, const std::string& file) {
    auto clip = std::make_shared<AnimationClip>();
    if (!json.is_object()) {
        Log::Error("{}: a clip is an object", file);
        return clip;
    }
    if (!ReadChecked(file, json, [&] { Read(json, file, *clip); })) return nullptr;
    return clip;
}

void AnimationClip::Read(const Json& json, const std::string& file, AnimationClip& out) {
    AnimationClip* clip = &out;
    clip->name = data::Get(json, "name", "");
    clip->loop = data::Get(json, "loop", false);
    float last = 0;
    if (json.contains("curves") && json["curves"].is_array()) {
        for (const Json& c : json["curves"]) {
            AnimationCurve curve;
            std::string prop = data::Get(c, "property", "");
            if (!ParseProperty(prop, curve.property)) {
                Log::Error("{}: clip '{}': unknown curve property '{}'", file, clip->name, prop);
                continue;
            }
            curve.path = data::Get(c, "path", "");
            std::string interp = data::Get(c, "interpolation", "linear");
            if (interp == "step") curve.interpolation = CurveInterpolation::Step;
            else if (interp == "smooth") curve.interpolation = CurveInterpolation::Smooth;
            else if (interp != "linear") Log::Error("{}: clip '{}': unknown interpolation '{}'", file, clip->name, interp);
            struct Raw { float t; float v; std::string s; };
            std::vector<Raw> raw;
            if (c.contains("keys") && c["keys"].is_array()) {
                for (const Json& k : c["keys"]) {
                    const Json* t = nullptr;
                    const Json* v = nullptr;
                    if (!SplitKey(k, t, v)) {
                        Log::Error("{}: clip '{}': bad key {}", file, clip->name, k.dump());
                        continue;
                    }
                    Raw r{data::As<float>(*t, k, "time"), 0, {}};
                    if (curve.property == CurveProperty::Sprite) {
                        if (!v->is_string()) { Log::Error("{}: clip '{}': a sprite key needs a name", file, clip->name); continue; }
                        r.s = v->get<std::string>();
                    } else if (v->is_boolean()) {
                        // Booleans become 1 or 0, so on/off keys share the float storage of the
                        // other curves.
                        r.v = v->get<bool>() ? 1.0f : 0.0f;
                    } else if (v->is_number()) {
                        r.v = data::As<float>(*v, k, "value");
                    } else {
                        Log::Error("{}: clip '{}': bad key value {}", file, clip->name, v->dump());
                        continue;
                    }
                    raw.push_back(std::move(r));
                }
            }
            // The binary search needs keys in time order. Being stable, the sort keeps keys of
            // equal time in file order, and KeyIndexAt then picks the later one.
            std::stable_sort(raw.begin(), raw.end(), [](const Raw& a, const Raw& b) { return a.t < b.t; });
            for (auto& r : raw) {
                // A sprite key stores an index into spriteNames, so the size must be read before
                // the name is added. Numbering after the sort makes the indices follow time: "b"
                // at 0.2 and "a" at 0 become a = 0, b = 1.
                curve.keys.push_back({r.t, curve.property == CurveProperty::Sprite ? static_cast<float>(curve.spriteNames.size()) : r.v});
                if (curve.property == CurveProperty::Sprite) curve.spriteNames.push_back(r.s);
                last = std::max(last, r.t);
            }
            // A curve whose keys were all rejected is dropped, so each curve stored here has at
            // least one key.
            if (!curve.keys.empty()) clip->curves.push_back(std::move(curve));
        }
    }
    if (json.contains("events") && json["events"].is_array()) {
        for (const Json& e : json["events"]) {
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
                Log::Error("{}: clip '{}': an event needs a \"function\"", file, clip->name);
                continue;
            }
            AnimationEvent ev;
            ev.time = data::Get(e, "time", 0.0f);
            ev.function = e["function"].get<std::string>();
            // An event carries one argument: the first match in the order string, int, float,
            // object wins, and the others are ignored.
            if (e.contains("string") && e["string"].is_string()) {
                ev.arg = AnimationEvent::Arg::String;
                ev.stringValue = e["string"].get<std::string>();
            } else if (e.contains("int") && e["int"].is_number()) {
                ev.arg = AnimationEvent::Arg::Int;
                ev.intValue = data::Require<int>(e, "int");
            } else if (e.contains("float") && e["float"].is_number()) {
                ev.arg = AnimationEvent::Arg::Float;
                ev.floatValue = data::Require<float>(e, "float");
            } else if (e.contains("object") && e["object"].is_string()) {
                ev.arg = AnimationEvent::Arg::Object;
                ev.stringValue = e["object"].get<std::string>();
                ev.component = data::Get(e, "component", "");
            }
            last = std::max(last, ev.time);
            clip->events.push_back(std::move(ev));
        }
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // Without a numeric length the clip ends at its latest key or event: keys up to 0.5 and an
    // event at 0.8 give 0.8. A given length wins even if it is shorter.
    clip->length = json.contains("length") && json["length"].is_number() ? data::Require<float>(json, "length") : last;
    if (clip->length < 0) {
        Log::Error("{}: clip '{}': negative length", file, clip->name);
        clip->length = 0;
    }
}

namespace {
// By the file's text (LoadAnimationFile keeps it as long as the engine context lives).
EngineState<std::map<const Json*, std::shared_ptr<const AnimationClip>>> parsedClips;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& name) {
    auto& parsed = parsedClips.get();
    const Json* json = LoadAnimationFile("anim/clips", name);
    if (!json) return nullptr;
    auto it = parsed.find(json);
    if (it != parsed.end()) return it->second;
    auto clip = FromJson(*json, "anim/clips/" + name + ".json");
    if (clip && clip->name.empty()) clip->name = name;
    // A null result is stored too, so a clip that failed is not read again on the next Load.
    parsed[json] = clip;
    return clip;
}

} // namespace engine
