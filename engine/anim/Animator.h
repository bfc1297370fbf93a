#pragma once
// Plays an AnimatorController on its object: the current state's clip drives the curves of the
// objects below it, its events call methods by name on the animator's object, and parameters steer
// the transitions. Runs in the animation phase; one layer (the base layer).
//
// Timing: a state entered in a frame (the default state after the animator is switched on, a
// Play, a transition) is shown at its start time in that frame's animation phase, firing its events
// at that time; each later frame advances it by the frame time x speed x the state's speed.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
template <> struct EnumNames<AnimatorUpdateMode> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Normal", "UnscaledTime"};
        return n;
    }
};

struct AnimatorClipInfo {
    std::string name;
    float length = 0;
};

struct AnimatorStateInfo {
    std::string name;          // empty before the first state is entered
    float normalizedTime = 0;  // whole part counts completed loops
    float length = 0;          // of the state's clip, in seconds
    bool loop = false;
    bool IsName(const std::string& n) const;
};

class Animator : public Component, public AnimationTicker {
public:
    // Fields.
    std::string controller;   // anim/<controller>.json
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Keep the state and parameters when switched off (otherwise they return to the defaults).
    bool keepStateOnDisable = false;

    // Replaces the controller (by name or as an asset); the default state starts next tick.
    void SetController(const std::string& name);
    void SetControllerAsset(std::shared_ptr<const AnimatorController> asset);
    const AnimatorController* Controller() const { return asset_.get(); }
    bool HasController() const { return asset_ != nullptr; }

    // Plays a state (or the state of a clip of that name) at once from normalizedTime; layer -1 or 0.
    // An unknown name changes nothing (logged once).
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    // No blending here: the same as Play.
    void CrossFade(const std::string& stateName, float /*duration*/, int layer = -1) { Play(stateName, layer, 0); }
    // Back to the default state and parameter values.
    void Rebind();

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    int parameterCount() const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    std::string GetCurrentStateName() const;
    bool IsName(const std::string& stateName) const;
    // The clip playing now; empty when the animator's object is off or nothing plays.
    std::string CurrentClipName() const;
    float CurrentClipLength() const;
    float NormalizedTime() const;
    // The controller's clips with their lengths, in the controller's order.
    std::vector<AnimatorClipInfo> GetClips() const;
    // Length of the controller's clip of that name; 0 when it has none.
    float GetClipLength(const std::string& clipName) const;

    // Advances by dt seconds now (the animation phase calls this with the frame time).
    void Advance(float dt);

    // Methods reachable by name (animation events, delayed calls).
    void PlayState(std::string stateName) { Play(stateName); }
    void Trigger(std::string name) { SetTrigger(name); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
    void AnimationTick() override;

private:
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Binding {
        Ref<SceneObject> target;
        std::vector<Ref<Component>> tints; // the target's Tintable components, for colour and sprite curves
        bool resolved = false;
        bool own = false; // the animator's own object
    };

    void EnsureController() const;
    void ResetToDefaults() const;
    bool ProcessEntries();
    const AnimatorState* CurrentState() const;
    bool ParamIs(int index, AnimatorParameterType type, const std::string& name, const char* op) const;
    void EnterState(int state, float normalizedTime);
    bool Conditions(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, double prevTime, double time) const;
    bool TryTransition(double prevTime);
    // Fires the events whose times lie in (from, to], or [from, to] when inclusive; stops early when
    // the animator changes state or stops running. False when it stopped early.
    bool FireEvents(double from, double to, bool inclusive);
    void FireEvent(const AnimationEvent& e);
    void ApplyCurves();
    SceneObject* Target(size_t curve);
    // The Tintable components of a curve's target (looked up once per state entry).
    template <typename F> void ForEachTint(size_t curve, F&& apply);
    bool StillRunning() const;

    // Loaded on first use (also from const queries on an object not woken yet).
    mutable std::shared_ptr<const AnimatorController> asset_;
    mutable std::string loadedName_;
    mutable std::vector<ParamValue> params_;
    mutable int state_ = -1;
    mutable double stateTime_ = 0;  // seconds into the state, unwrapped
    mutable int pendingState_ = -1; // a Play waiting for the next tick
    mutable float pendingTime_ = 0;
    mutable bool enterDefault_ = true;
    uint64_t generation_ = 0;   // changes whenever a state is entered
    bool switchesObjects_ = false; // the current state's clip has a curve that switches an object
    std::vector<Binding> bindings_;
};

} // namespace engine
