/*
 * Turns skeleton JSON files into shared, read-only data and answers lookups on it. Load finds the
 * file's JSON, returns the cached result if there is one, and otherwise has FromJson run Read
 * under a checked reader. Read fills parts first, then skins, then animations, because motions
 * refer to parts by their index in the sorted list. At draw time SpriteFor chooses a part's sprite
 * and Evaluate gives a motion's value at a moment.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/EngineContext.h"
#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A single number sets both components, so 2 becomes (2, 2). An array shorter than two, or another
// type, gives the fallback.
Vec2 ReadVec2(const Json& j, Vec2 fallback) {
    if (j.is_array() && j.size() >= 2) return {data::As<float>(j[0], j, "0"), data::As<float>(j[1], j, "1")};
    if (j.is_number()) return {data::As<float>(j, j, ""), data::As<float>(j, j, "")};
    return fallback;
}
} // namespace

// Gives the motion's offset or relative change at a time in seconds of the animation. Sine swings
// both ways once per period: amplitude 0.5 and period 2 give 0.5 at time 0.5. Pulse stays on the
// amplitude's side and makes one hump per period, with its peak at time 1 for the same period.
// Ramp climbs from 0 and holds the amplitude once a period has passed.
float SkeletonMotion::Evaluate(float time) const {
    // The period defaults to the animation's duration, which may be 0, so this also prevents a
    // division by zero.
    float p = period > 0 ? period : 1.0f;
    switch (shape) {
    case Shape::Sine: return amplitude * std::sin(2 * PI * (time / p + phase));
    case Shape::Pulse: return amplitude * std::fabs(std::sin(PI * (time / p + phase)));
    case Shape::Ramp: return amplitude * math::Clamp01(time / p);
    }
    return 0;
}

// Returns the first match. The pointer refers into this object's vector, so it is good only while
// the data lives and the vector is unchanged.
const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& animation) const {
    for (const auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

const SkeletonSkin* SkeletonData::FindSkin(const std::string& skin) const {
    for (const auto& s : skins)
        if (s.name == skin) return &s;
    return nullptr;
}

// For names that are expected to exist; FindSkin is the silent lookup, used where absence is
// normal.
bool SkeletonData::CheckSkin(const std::string& skin) const {
    if (FindSkin(skin)) return true;
    Log::ErrorOnce("skeleton '" + name + "' has no skin '" + skin + "'");
    return false;
}

// Looks in the given skin, then in the "default" skin, then falls back to the part's own sprite. A
// skin can thus list just the slots it changes. A part without a slot ignores skins, and a null
// skin is allowed.
std::string SkeletonData::SpriteFor(const SkeletonPart& part, const SkeletonSkin* skin) const {
    if (part.slot.empty()) return part.sprite;
    if (skin) {
        auto it = skin->slots.find(part.slot);
        if (it != skin->slots.end()) return it->second;
    }
    // The comparison avoids searching the same slots twice when the default skin is the current
    // one.
    if (const SkeletonSkin* def = FindSkin("default"); def && def != skin) {
        auto it = def->slots.find(part.slot);
        if (it != def->slots.end()) return it->second;
    }
    return part.sprite;
}

// The two failures differ: JSON that isn't an object yields data with a name but no parts, which
// draws nothing, while a failed checked read yields null.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& json, const std::string& dataName) {
    auto d = std::make_shared<SkeletonData>();
    d->name = dataName;
    std::string file = "skeleton/" + dataName + ".json";
    if (!json.is_object()) {
        Log::Error("{}: skeleton data is an object", file);
        return d;
    }
    if (!ReadChecked(file, json, [&] { Read(json, file, *d); })) return nullptr;
    return d;
}

void SkeletonData::Read(const Json& json, const std::string& file, SkeletonData& out) {
    SkeletonData* d = &out;
    if (json.contains("parts") && json["parts"].is_array()) {
        for (const Json& p : json["parts"]) {
            if (!p.is_object()) { Log::Error("{}: a part is an object", file); continue; }
            SkeletonPart part;
            // The fallback name counts the parts accepted so far, before sorting: the first
            // unnamed part of a file is "part0" whatever its order value.
            part.name = data::Get(p, "name", std::string("part") + std::to_string(d->parts.size()));
            part.slot = data::Get(p, "slot", "");
            part.sprite = data::Get(p, "sprite", "");
            if (p.contains("offset")) part.offset = ReadVec2(p["offset"], {});
            if (p.contains("scale")) part.scale = ReadVec2(p["scale"], {1, 1});
            part.rotation = data::Get<float>(p, "rotation", 0.0f);
            part.order = data::Get<int>(p, "order", 0);
            if (p.contains("size")) part.size = ReadVec2(p["size"], {});
            d->parts.push_back(std::move(part));
        }
    } else {
        // Without a parts array there is one part in slot "body", the slot that a skin written as
        // a plain string fills. A file can therefore hold just skins and still show a sprite. An
        // empty array, by contrast, means no parts.
        d->parts.push_back({"body", "body", "", {}, {1, 1}, 0, 0, {}});
    }
    // Lower orders come first and are drawn first; equal ones keep file order. This has to happen
    // before animations are read, since motions store indices into the sorted list.
    std::stable_sort(d->parts.begin(), d->parts.end(), [](const SkeletonPart& a, const SkeletonPart& b) { return a.order < b.order; });
    if (json.contains("skins") && json["skins"].is_object()) {
        for (auto it = json["skins"].begin(); it != json["skins"].end(); ++it) {
            SkeletonSkin skin;
            skin.name = it.key();
            if (it->is_string()) skin.slots["body"] = it->get<std::string>();
            else if (it->is_object()) {
                for (auto s = it->begin(); s != it->end(); ++s)
                    if (s->is_string()) skin.slots[s.key()] = s->get<std::string>();
            } else {
                Log::Error("{}: skin '{}' is a sprite name or an object of slots", file, skin.name);
                continue;
            }
            d->skins.push_back(std::move(skin));
        }
    }
    if (json.contains("animations") && json["animations"].is_object()) {
        for (auto it = json["animations"].begin(); it != json["animations"].end(); ++it) {
            const Json& a = *it;
            if (!a.is_object()) { Log::Error("{}: animation '{}' is an object", file, it.key()); continue; }
            SkeletonAnimationData anim;
            anim.name = it.key();
            // A negative duration counts as 0.
            anim.duration = std::max(0.0f, data::Get<float>(a, "duration", 0.0f));
            if (a.contains("events") && a["events"].is_array())
                for (const Json& e : a["events"]) {
                    if (!e.is_object()) continue;
                    SkeletonEventData ev;
                    ev.time = data::Get<float>(e, "time", 0.0f);
                    ev.name = data::Get(e, "name", "");
                    ev.intValue = data::Get<int>(e, "int", 0);
                    ev.floatValue = data::Get<float>(e, "float", 0.0f);
                    ev.stringValue = data::Get(e, "string", "");
                    anim.events.push_back(std::move(ev));
                }
            // Puts events in time order however the file lists them; those at the same time keep
            // their file order.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const SkeletonEventData& x, const SkeletonEventData& y) { return x.time < y.time; });
            if (a.contains("motions") && a["motions"].is_array())
                for (const Json& m : a["motions"]) {
                    if (!m.is_object()) continue;
                    SkeletonMotion motion;
                    std::string part = data::Get(m, "part", "");
                    if (!part.empty()) {
                        // Runs through to the end, so if two parts share a name the motion gets
                        // the later one in sorted order.
                        for (size_t i = 0; i < d->parts.size(); ++i)
                            if (d->parts[i].name == part) motion.part = static_cast<int>(i);
                        // Dropping the motion matters: a negative index would make it move every
                        // part.
                        if (motion.part < 0) { Log::Error("{}: animation '{}' moves a missing part '{}'", file, anim.name, part); continue; }
                    }
                    std::string prop = data::Get(m, "property", "y");
                    using P = SkeletonMotion::Property;
                    static const std::map<std::string, P> props = {{"x", P::X}, {"y", P::Y}, {"rotation", P::Rotation},
                        {"scale", P::Scale}, {"scale.x", P::ScaleX}, {"scale.y", P::ScaleY}, {"alpha", P::Alpha}};
                    auto pit = props.find(prop);
                    if (pit == props.end()) { Log::Error("{}: animation '{}': unknown motion property '{}'", file, anim.name, prop); continue; }
                    motion.property = pit->second;
                    std::string shape = data::Get(m, "shape", "sine");
                    // Any other shape name, "sine" included, leaves the motion's default shape
                    // without a log entry.
                    if (shape == "pulse") motion.shape = SkeletonMotion::Shape::Pulse;
                    else if (shape == "ramp") motion.shape = SkeletonMotion::Shape::Ramp;
                    motion.amplitude = data::Get<float>(m, "amplitude", 0.0f);
                    // Without a period of its own, one cycle lasts exactly as long as the
                    // animation.
                    motion.period = data::Get<float>(m, "period", anim.duration);
                    motion.phase = data::Get<float>(m, "phase", 0.0f);
                    anim.motions.push_back(motion);
                }
            d->animations.push_back(std::move(anim));
        }
    }
}

namespace {
// By the file's text (LoadAnimationFile keeps it as long as the engine context lives).
EngineState<std::map<const Json*, std::shared_ptr<const SkeletonData>>> parsedSkeletons;
}

// Objects naming the same file share one parsed copy, which is why the result is const.
std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& dataName) {
    auto& parsed = parsedSkeletons.get();
    const Json* json = LoadAnimationFile("skeleton", dataName);
    if (!json) return nullptr;
    auto it = parsed.find(json);
    if (it != parsed.end()) return it->second;
    auto d = FromJson(*json, dataName);
    // A null from a failed read is stored too, so the same JSON isn't parsed again on the next
    // request. A file that wasn't found returned earlier and is looked up anew each time.
    parsed[json] = d;
    return d;
}

} // namespace engine
