#pragma once
// Data of a skeletal-animation stand-in: drawn parts, skins that give the parts their sprites, and
// named animations with durations, events and simple part motions (bob, sway, pulse) so the
// picture visibly moves.
//
// JSON (skeleton/<name>.json):
//   {"parts": [{"name": "body", "slot": "body"},                      // optional: one part "body"
//              {"name": "flame", "sprite": "fx_flame", "offset": [0, -0.6], "order": -1, "size": [0.4, 0.6]}],
//    "skins": {"default": {"body": "ship1"}, "body 1": "ship1_a", "body 2": {"body": "ship1_b"}},
//    "animations": {
//      "run":  {"duration": 0.6, "events": [{"time": 0.3, "name": "shoot", "int": 1, "float": 0, "string": ""}],
//               "motions": [{"part": "body", "property": "y", "amplitude": 0.05},
//                           {"part": "flame", "property": "scale", "amplitude": 0.2, "period": 0.15}]},
//      "die":  {"duration": 0.5, "motions": [{"property": "alpha", "shape": "ramp", "amplitude": -1}]}}}
// A skin given as a text names the sprite of slot "body". A part with a "slot" takes its sprite
// from the skin in use (falling back to the "default" skin); one with a "sprite" always shows it.
// Motion properties: x, y, rotation (degrees), scale, scale.x, scale.y (1 + value), alpha
// (1 + value, clamped); shapes: sine (default), pulse (|sine|), ramp (0 to amplitude over the
// period); "period" defaults to the animation's duration, "phase" (0..1) shifts a sine. Without
// "part" a motion moves every part.
#include "engine/FieldCodec.h"
#include "engine/Math.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SkeletonPart {
    std::string name;
    std::string slot;   // skin slot; empty = the fixed sprite
    std::string sprite;
    Vec2 offset{};
    Vec2 scale{1, 1};
    float rotation = 0;
    int order = 0;
    Vec2 size{};        // world size; zero = the sprite's own size
};

struct SkeletonMotion {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
    enum class Shape { Sine, Pulse, Ramp };
    int part = -1; // -1: every part
    Property property = Property::Y;
    Shape shape = Shape::Sine;
    float amplitude = 0;
    float period = 0;
    float phase = 0;
    float Evaluate(float time) const;
};

struct SkeletonEventData {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEventData> events; // sorted by time
    std::vector<SkeletonMotion> motions;
};

struct SkeletonSkin {
    std::string name;
    std::map<std::string, std::string> slots; // slot -> sprite
};

class SkeletonData {
public:
    std::string name;
    std::vector<SkeletonPart> parts;
    std::vector<SkeletonSkin> skins;
    std::vector<SkeletonAnimationData> animations;

    const SkeletonAnimationData* FindAnimation(const std::string& animation) const;
    const SkeletonSkin* FindSkin(const std::string& skin) const;
    // Whether the skin can be worn; a missing one is logged once and refused (the wearer keeps
    // the skin it had).
    bool CheckSkin(const std::string& skin) const;
    // The sprite a part shows with a skin (the default skin fills slots the skin leaves out).
    std::string SpriteFor(const SkeletonPart& part, const SkeletonSkin* skin) const;

    // Null, with the file and field logged, when a value is of the wrong kind or out of range.
    static std::shared_ptr<SkeletonData> FromJson(const Json& json, const std::string& name);
    // skeleton/<name>.json, loaded once; null when missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);

private:
    static void Read(const Json& json, const std::string& file, SkeletonData& out);
};

} // namespace engine
