#pragma once
// A state machine asset for animators: parameters, states each playing one clip, transitions with
// conditions and exit times, and transitions from any state.
//
// JSON (anim/<name>.json):
//   {"parameters": [{"name": "state", "type": "int", "default": 0}, {"name": "Run", "type": "trigger"},
//                   {"name": "isHide", "type": "bool"}, {"name": "blend", "type": "float"}],
//    "defaultState": "Idle",                       // else the first state
//    "states": [
//      {"name": "Idle", "clip": "EnemyIdle", "speed": 1,
//       "transitions": [{"to": "Fly", "conditions": [{"param": "state", "equals": 1}]},
//                       {"to": "Idle2", "exitTime": 1}]}],
//    "anyState": [{"to": "Hit", "conditions": [{"param": "Run"}], "canTransitionToSelf": false}],
//    "clips": [{...clip...}, "SharedClipFile"]}
// Conditions: {"param": p} (bool true / trigger set), {"param": p, "is": false}, "equals",
// "notEqual", "greater", "less" with a number. A transition with "exitTime" e waits until the
// state's normalized time reaches e (on looping states: each time it passes e); one with no
// conditions and no exit time leaves at the end of the clip (exit time 1). "offset" is the
// normalized time the next state starts at. A state's clip is a clip of "clips" by name, else
// anim/clips/<clip>.json. Without "states", each clip becomes a state of its own name.
#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = -1;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float offset = 0;
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    std::vector<std::shared_ptr<const AnimationClip>> clips; // every clip of the controller, once each
    int defaultState = -1;

    int FindState(const std::string& stateName) const;
    // A state by its name, or else by the name of its clip ("Base Layer." prefixes are ignored).
    int FindStateOrClip(const std::string& name) const;
    int FindParameter(const std::string& parameterName) const;

    // Null, with the file and field logged, when a value is of the wrong kind or out of range.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, const std::string& name);
    // Loads anim/<name>.json once; null when missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);

private:
    static void Read(const Json& json, const std::string& file, AnimatorController& out);
};

} // namespace engine
