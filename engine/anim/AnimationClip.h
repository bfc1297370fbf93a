#pragma once
// An animation clip: keyframed curves on objects below the animator (by relative path) and events
// that call methods by name at set times.
//
// JSON (inline in a controller's "clips", or a file anim/clips/<name>.json):
//   {"name": "PopupShow", "length": 0.25, "loop": false,
//    "curves": [
//      {"path": "", "property": "scale", "keys": [[0, 0.6], [0.25, 1]], "interpolation": "smooth"},
//      {"path": "Panel", "property": "alpha", "keys": [[0, 0], [0.2, 1]]},
//      {"path": "Body", "property": "sprite", "keys": [[0, "ship_a"], [0.5, "ship_b"]]},
//      {"path": "Fx", "property": "active", "keys": [[0, false], [0.5, true]]}],
//    "events": [{"time": 0.5, "function": "OnFire", "string": "gun1"},
//               {"time": 0.1, "function": "OnUseBeam", "int": 1},
//               {"time": 0.2, "function": "OnSetMoveOffsetY", "float": -0.5},
//               {"time": 0.3, "function": "OnFireShot", "object": "Guns/Left", "component": "VlyBaseShot"}]}
// Properties: position.x, position.y, position.z (local), scale.x, scale.y, scale (both), rotation
// (local degrees), alpha, color.r, color.g, color.b (every Tintable on the target), sprite (step),
// active (step). Interpolation: linear (default), step, smooth. Keys are [time, value] or
// {"time": t, "value": v}. The length defaults to the last key or event.
#include "engine/FieldCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class CurveProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, Scale, Rotation, Alpha, ColorR, ColorG, ColorB, Sprite, Active };
// Tangent: each segment is a cubic through its two keys with the keys' out and in slopes.
enum class CurveInterpolation { Linear, Step, Smooth, Tangent };

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slope arriving at the key (Tangent curves)
    float outTangent = 0; // slope leaving the key
};

struct AnimationCurve {
    std::string path;
    CurveProperty property = CurveProperty::PositionX;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<CurveKey> keys;             // sorted by time; active curves hold 0 or 1
    std::vector<std::string> spriteNames;   // sprite curves: the value of key i is spriteNames[i]

    // The value at a time; before the first key the first value, after the last the last.
    float Evaluate(float time) const;
    // Index of the key in force at a time (step curves); -1 when there are no keys.
    int KeyIndexAt(float time) const;
    bool IsStep() const { return property == CurveProperty::Sprite || property == CurveProperty::Active; }
};

struct AnimationEvent {
    enum class Arg { None, String, Int, Float, Object };
    float time = 0;
    std::string function;
    Arg arg = Arg::None;
    std::string stringValue; // also the object path for Arg::Object
    int intValue = 0;
    float floatValue = 0;
    std::string component;   // Arg::Object: pass this registered component of the object instead
};

class AnimationClip {
public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events; // sorted by time

    // Parses a clip; broken entries are logged (with the file) and skipped.
    // Null, with the file and field logged, when a value is of the wrong kind or out of range.
    static std::shared_ptr<AnimationClip> FromJson(const Json& json, const std::string& fileForErrors);
    // Loads anim/clips/<name>.json once; null when missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(const std::string& name);

private:
    static void Read(const Json& json, const std::string& file, AnimationClip& out);
};

} // namespace engine
