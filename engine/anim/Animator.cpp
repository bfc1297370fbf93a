/*
 * Runs a controller's state machine on a scene object: it keeps the current state and its time,
 * fires clip events, writes curves into transforms and tints, and follows transitions. Play and
 * TryTransition only note a pending state, which ProcessEntries enters during Advance. In a normal
 * tick events fire first, then curves are applied, then transitions are tested, and a state
 * entered at the end is posed in the same tick. Events and object switching can run code that
 * calls back into the animator, so the code checks after them whether it may go on. Parameter
 * values sit in params_ under their index in the controller.
 */
#include "engine/anim/Animator.h"

#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Tintable.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// In seconds when event times are compared, in clip lengths when exit times are.
constexpr double EPS = 1e-5;
constexpr int MAX_ENTRIES_PER_TICK = 8;
constexpr long MAX_LOOPS_PER_TICK = 1000;

// Writes the whole position back, so the two other axes keep what code or other curves gave them.
void SetPos(Transform* t, int axis, float v) {
    Vec3 p = t->localPosition();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
    t->SetLocalPosition(p);
}
} // namespace

// Takes the bare name or the name behind the prefix: "Base Layer.Run" matches the state Run. An
// info without a state matches nothing, not even an empty name.
bool AnimatorStateInfo::IsName(const std::string& n) const {
    static const std::string prefix = "Base Layer.";
    return !name.empty() && (n == name || (n.rfind(prefix, 0) == 0 && n.substr(prefix.size()) == name));
}

// Giving the name that is already loaded changes nothing; Rebind restarts the same controller.
void Animator::SetController(const std::string& name) {
    controller = name;
    EnsureController();
}

void Animator::SetControllerAsset(std::shared_ptr<const AnimatorController> asset) {
    asset_ = std::move(asset);
    // Both names are set alike, so EnsureController finds nothing to load and keeps the given
    // asset.
    controller = loadedName_ = asset_ ? asset_->name : std::string();
    ResetToDefaults();
}

// Compares names because controller is also a registered field and can change without
// SetController. Getters call this too, hence the const.
void Animator::EnsureController() const {
    if (controller == loadedName_) return;
    // Noted before the load, so a controller that fails to load is not tried again on every call.
    loadedName_ = controller;
    asset_ = controller.empty() ? nullptr : AnimatorController::Load(controller);
    ResetToDefaults();
}

// The default state is only marked here and entered on a later tick; until then there is no
// current state. Values follow the order of asset_->parameters, so one index serves both.
void Animator::ResetToDefaults() const {
    params_.clear();
    if (asset_)
        for (const auto& p : asset_->parameters) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    state_ = -1;
    stateTime_ = 0;
    pendingState_ = -1;
    enterDefault_ = true;
}

void Animator::Rebind() {
    EnsureController();
    ResetToDefaults();
}

void Animator::OnCreate() { EnsureController(); }

void Animator::OnEnable() {
    EnsureController();
    AnimationSystem::Join(this);
}

void Animator::OnDisable() {
    AnimationSystem::Leave(this);
    if (!keepStateOnDisable) ResetToDefaults();
}

void Animator::OnDestroy() { AnimationSystem::Leave(this); }

// Only records the request, so the last Play before the next entry wins, and one made before the
// first tick takes the place of the default state. A layer above 0 gets a warning and is then
// played on the base layer.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    EnsureController();
    std::string who = object() ? object()->name() : std::string("?");
    if (!asset_) {
        Log::WarnOnce("Animator on '" + who + "' has no controller: cannot play '" + stateName + "'");
        return;
    }
    if (layer > 0) Log::WarnOnce("Animator on '" + who + "': only the base layer exists (asked for layer " + std::to_string(layer) + ")");
    int s = asset_->FindStateOrClip(stateName);
    if (s < 0) {
        Log::WarnOnce("Animator on '" + who + "': controller '" + asset_->name + "' has no state '" + stateName + "'");
        return;
    }
    pendingState_ = s;
    pendingTime_ = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0.0f;
}

// Types are not converted: SetFloat on an Int parameter warns and changes nothing, and a getter of
// the wrong type returns 0 or false.
bool Animator::ParamIs(int index, AnimatorParameterType type, const std::string& name, const char* op) const {
    std::string who = object() ? object()->name() : std::string("?");
    if (!asset_ || index < 0) {
        Log::WarnOnce("Animator on '" + who + "': " + op + ": parameter '" + name + "' does not exist");
        return false;
    }
    if (asset_->parameters[index].type != type) {
        Log::WarnOnce("Animator on '" + who + "': " + op + ": parameter '" + name + "' is of another type");
        return false;
    }
    return true;
}

// Declares index and ok in the calling method, so it fits once per scope. EnsureController comes
// first because it may rebuild params_, which the index must match.
#define NR_PARAM(name, type, op) \
    EnsureController(); \
    int index = asset_ ? asset_->FindParameter(name) : -1; \
    bool ok = ParamIs(index, AnimatorParameterType::type, name, op)

// The trigger stays set until a transition that tests it is taken, or until ResetTrigger or a
// reset to defaults clears it.
void Animator::SetTrigger(const std::string& name) { NR_PARAM(name, Trigger, "SetTrigger"); if (ok) params_[index].b = true; }
void Animator::ResetTrigger(const std::string& name) { NR_PARAM(name, Trigger, "ResetTrigger"); if (ok) params_[index].b = false; }
void Animator::SetInteger(const std::string& name, int value) { NR_PARAM(name, Int, "SetInteger"); if (ok) params_[index].i = value; }
int Animator::GetInteger(const std::string& name) const { NR_PARAM(name, Int, "GetInteger"); return ok ? params_[index].i : 0; }
void Animator::SetBool(const std::string& name, bool value) { NR_PARAM(name, Bool, "SetBool"); if (ok) params_[index].b = value; }
bool Animator::GetBool(const std::string& name) const { NR_PARAM(name, Bool, "GetBool"); return ok && params_[index].b; }
void Animator::SetFloat(const std::string& name, float value) { NR_PARAM(name, Float, "SetFloat"); if (ok) params_[index].f = value; }
float Animator::GetFloat(const std::string& name) const { NR_PARAM(name, Float, "GetFloat"); return ok ? params_[index].f : 0.0f; }
#undef NR_PARAM

bool Animator::HasParameter(const std::string& name) const {
    EnsureController();
    return asset_ && asset_->FindParameter(name) >= 0;
}

int Animator::parameterCount() const {
    EnsureController();
    return asset_ ? static_cast<int>(asset_->parameters.size()) : 0;
}

const AnimatorState* Animator::CurrentState() const {
    if (!asset_ || state_ < 0 || state_ >= static_cast<int>(asset_->states.size())) return nullptr;
    return &asset_->states[state_];
}

// The layer argument is ignored. normalizedTime goes on past the end, looping or not: 3 seconds
// into a 2 second clip is 1.5. A state without a clip or length reads 1, as if played through.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    const AnimatorState* s = CurrentState();
    if (!s) return info;
    info.name = s->name;
    if (s->clip) {
        info.length = s->clip->length;
        info.loop = s->clip->loop;
    }
    info.normalizedTime = info.length > 0 ? static_cast<float>(stateTime_ / info.length) : 1.0f;
    return info;
}

std::string Animator::GetCurrentStateName() const {
    const AnimatorState* s = CurrentState();
    return s ? s->name : std::string();
}

bool Animator::IsName(const std::string& stateName) const { return GetCurrentAnimatorStateInfo().IsName(stateName); }

// Empty while the animator is inactive, even when keepStateOnDisable has kept the state;
// GetCurrentStateName and CurrentClipLength make no such check.
std::string Animator::CurrentClipName() const {
    if (!isActiveAndEnabled()) return {};
    const AnimatorState* s = CurrentState();
    return s && s->clip ? s->clip->name : std::string();
}

float Animator::CurrentClipLength() const {
    const AnimatorState* s = CurrentState();
    return s && s->clip ? s->clip->length : 0.0f;
}

float Animator::NormalizedTime() const { return GetCurrentAnimatorStateInfo().normalizedTime; }

std::vector<AnimatorClipInfo> Animator::GetClips() const {
    EnsureController();
    std::vector<AnimatorClipInfo> out;
    if (asset_)
        for (const auto& c : asset_->clips) out.push_back({c->name, c->length});
    return out;
}

// Zero means an unknown clip as well as one without length.
float Animator::GetClipLength(const std::string& clipName) const {
    for (const auto& c : GetClips())
        if (c.name == clipName) return c.length;
    return 0;
}

bool Animator::StillRunning() const { return asset_ && isActiveAndEnabled(); }

void Animator::AnimationTick() {
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(dt);
}

void Animator::EnterState(int state, float normalizedTime) {
    state_ = state;
    const AnimatorState& s = asset_->states[state];
    float length = s.clip ? s.clip->length : 0.0f;
    stateTime_ = static_cast<double>(normalizedTime) * length;
    // Lets FireEvents notice that a state was entered again, which the unchanged state index would
    // not show.
    ++generation_;
    // One unresolved binding per curve, under the same index, so paths are looked up afresh on
    // each entry.
    bindings_.assign(s.clip ? s.clip->curves.size() : 0, Binding{});
    switchesObjects_ = s.clip && std::any_of(s.clip->curves.begin(), s.clip->curves.end(), [](const AnimationCurve& c) {
                           return c.property == CurveProperty::Active;
                       });
}

bool Animator::ProcessEntries() {
    bool entered = false;
    // An event fired on entry may call Play, which the next round serves at once. The cap ends a
    // chain of states that keep playing each other; a request beyond it stays pending for the next
    // tick.
    for (int guard = 0; guard < MAX_ENTRIES_PER_TICK; ++guard) {
        int s;
        float t = 0;
        if (pendingState_ >= 0) {
            s = pendingState_;
            t = pendingTime_;
        } else if (enterDefault_ || state_ < 0) {
            s = asset_->defaultState;
        } else {
            break;
        }
        pendingState_ = -1;
        enterDefault_ = false;
        if (s < 0) break;
        EnterState(s, t);
        entered = true;
        // The interval is a single point with its start included: events at the entry time fire,
        // earlier ones are skipped.
        FireEvents(stateTime_, stateTime_, true);
        if (!StillRunning()) break;
    }
    return entered;
}

void Animator::Advance(float dt) {
    EnsureController();
    if (!asset_ || asset_->states.empty()) return;
    // The tick that enters a state shows its starting pose and adds no time to it.
    if (ProcessEntries()) {
        if (StillRunning()) ApplyCurves();
        return;
    }
    const AnimatorState* st = CurrentState();
    if (!st) return;
    double prev = stateTime_;
    // Negative speeds count as 0. Time then stands still and no events fire, but curves and
    // transitions are still handled.
    double step = static_cast<double>(dt) * std::max(0.0f, speed) * std::max(0.0f, st->speed);
    stateTime_ += step;
    if (step > 0) FireEvents(prev, stateTime_, false);
    if (!StillRunning()) return;
    // A Play from an event, or a transition, enters its state in this same frame; a state left
    // by a transition shows its last pose first (the end of a show clip, say).
    if (pendingState_ < 0) {
        ApplyCurves();
        // An Active curve may have run code that stopped the animator or called Play, and such a
        // request goes before any transition.
        if (!StillRunning() || pendingState_ >= 0) return;
        if (!TryTransition(prev)) return;
    }
    if (ProcessEntries() && StillRunning()) ApplyCurves();
}

// All conditions must hold, so an empty list passes. A numeric test on a flag fails, as does a
// flag test on a number.
bool Animator::Conditions(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const ParamValue& v = params_[c.parameter];
        AnimatorParameterType type = asset_->parameters[c.parameter].type;
        float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool isFlag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        bool ok = false;
        switch (c.mode) {
        case AnimatorCondition::Mode::If: ok = isFlag && v.b; break;
        case AnimatorCondition::Mode::IfNot: ok = isFlag && !v.b; break;
        case AnimatorCondition::Mode::Greater: ok = !isFlag && number > c.threshold; break;
        case AnimatorCondition::Mode::Less: ok = !isFlag && number < c.threshold; break;
        case AnimatorCondition::Mode::Equals: ok = !isFlag && number == c.threshold; break;
        case AnimatorCondition::Mode::NotEqual: ok = !isFlag && number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, double prevTime, double time) const {
    if (!t.hasExitTime) return true;
    const AnimatorState* s = CurrentState();
    double length = s && s->clip ? s->clip->length : 0.0;
    // Without a length, any exit time counts as reached.
    if (length <= 0) return true;
    double prevN = prevTime / length, curN = time / length;
    if (s->clip->loop && t.exitTime < 1) {
        // Each loop passes the exit point once.
        double k = std::floor(prevN - t.exitTime + EPS) + 1;
        // With an exit time of 0.75, going from 1.7 to 1.8 gives k = 1, and 1.75 is reached. From
        // 1.8 on, k is 2 and the next chance is 2.75, so a condition that turns true too late
        // waits for the next loop.
        return k + t.exitTime <= curN + EPS;
    }
    // Looping clips with an exit time of 1 or more come here too: 2.5 is met after two and a half
    // loops and stays met.
    return curN + EPS >= t.exitTime;
}

bool Animator::TryTransition(double prevTime) {
    const AnimatorTransition* chosen = nullptr;
    // Any-state transitions go before the state's own, and within each list the first match wins.
    for (const auto& t : asset_->anyState) {
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (Conditions(t) && ExitTimeReached(t, prevTime, stateTime_)) { chosen = &t; break; }
    }
    if (!chosen)
        for (const auto& t : asset_->states[state_].transitions)
            if (Conditions(t) && ExitTimeReached(t, prevTime, stateTime_)) { chosen = &t; break; }
    if (!chosen) return false;
    // Only triggers tested by the chosen transition are used up; others stay set for later ticks.
    for (const auto& c : chosen->conditions)
        if (asset_->parameters[c.parameter].type == AnimatorParameterType::Trigger) params_[c.parameter].b = false;
    pendingState_ = chosen->to;
    pendingTime_ = chosen->offset;
    return true;
}

bool Animator::FireEvents(double from, double to, bool inclusive) {
    const AnimatorState* s = CurrentState();
    if (!s || !s->clip || s->clip->events.empty()) return true;
    std::shared_ptr<const AnimationClip> clip = s->clip; // an event may swap the controller
    uint64_t gen = generation_;
    // The previous tick covered the start of the interval, so it is left out except on entry;
    // otherwise an event on the border would fire twice.
    auto due = [&](double at) { return (inclusive ? at >= from - EPS : at > from + EPS) && at <= to + EPS; };
    // A called method can ask for another state or stop the animator; the clip's remaining events
    // are then dropped.
    auto changed = [&] { return gen != generation_ || pendingState_ >= 0 || !StillRunning(); };
    double length = clip->length;
    if (clip->loop && length > 0) {
        long k0 = static_cast<long>(std::floor(from / length));
        long k1 = static_cast<long>(std::floor((to + EPS) / length));
        if (k1 - k0 > MAX_LOOPS_PER_TICK) k0 = k1 - MAX_LOOPS_PER_TICK;
        // In a 0.5 second loop going from 0.4 to 0.6, k takes 0 and 1, and an event at 0.1 fires
        // once, at 0.5 + 0.1 = 0.6.
        for (long k = k0; k <= k1; ++k)
            for (const auto& e : clip->events)
                if (due(k * length + e.time)) {
                    FireEvent(e);
                    if (changed()) return false;
                }
    } else {
        for (const auto& e : clip->events)
            if (due(e.time)) {
                FireEvent(e);
                if (changed()) return false;
            }
    }
    return true;
}

// FireEvents holds the clip, so e stays valid even if the called method swaps the controller.
void Animator::FireEvent(const AnimationEvent& e) {
    MethodArg arg;
    switch (e.arg) {
    case AnimationEvent::Arg::None: break;
    case AnimationEvent::Arg::String: arg = MethodArg(e.stringValue); break;
    case AnimationEvent::Arg::Int: arg = MethodArg(e.intValue); break;
    case AnimationEvent::Arg::Float: arg = MethodArg(e.floatValue); break;
    case AnimationEvent::Arg::Object: {
        // An empty path means the animator's own object. If the object or the wanted component is
        // not found, the method is still called, with a null object.
        Transform* t = e.stringValue.empty() ? transform() : transform()->Find(e.stringValue);
        Object* target = t ? static_cast<Object*>(t->object()) : nullptr;
        if (t && !e.component.empty()) {
            target = nullptr;
            for (auto& c : t->object()->Components())
                if (c->Type() && c->Type()->IsA(e.component)) { target = c.get(); break; }
        }
        arg = MethodArg(target);
        break;
    }
    }
    if (!object()->CallOnComponents(e.function, arg)) {
        const AnimatorState* s = CurrentState();
        Log::ErrorOnce("animation event '" + e.function + "' of clip '" + (s && s->clip ? s->clip->name : std::string()) +
                       "' has no receiver on '" + object()->name() + "'");
    }
}

// Resolves a curve's path on first use and remembers the object. A bound object stays bound while
// it lives, even if moved or renamed; once it is gone the path is searched again. A missing target
// is searched for on every tick but warned about only at the first try.
SceneObject* Animator::Target(size_t curve) {
    Binding& b = bindings_[curve];
    if (b.resolved) {
        // The animator's own object lives as long as the animator: no handle to ask.
        if (b.own) return object();
        if (SceneObject* go = b.target.Get()) return go;
    }
    const AnimatorState* s = CurrentState();
    const std::string& path = s->clip->curves[curve].path;
    Transform* t = path.empty() ? transform() : transform()->Find(path);
    if (!t) {
        if (!b.resolved)
            Log::WarnOnce("clip '" + s->clip->name + "' animates a missing object '" + path + "' below '" + object()->name() + "'");
        b.resolved = true;
        return nullptr;
    }
    b.target = Ref<SceneObject>(t->object());
    b.own = path.empty();
    // Gathered only here, so a Tintable added later is not animated until the target is resolved
    // again.
    b.tints.clear();
    for (auto& c : t->object()->Components())
        if (ComponentCast<Tintable>(c.get())) b.tints.emplace_back(c.get());
    b.resolved = true;
    return t->object();
}

template <typename F> void Animator::ForEachTint(size_t curve, F&& apply) {
    for (auto& ref : bindings_[curve].tints)
        if (Component* c = ref.Get()) apply(ComponentCast<Tintable>(c));
}

void Animator::ApplyCurves() {
    const AnimatorState* s = CurrentState();
    if (!s || !s->clip || s->clip->curves.empty()) return;
    // Only a curve that switches an object on or off runs other code (which may swap the
    // controller, and with it the clip): only then is the clip held for the loop.
    std::shared_ptr<const AnimationClip> held;
    if (switchesObjects_) held = s->clip;
    const AnimationClip* clip = s->clip.get();
    uint64_t gen = generation_;
    // A new controller (or the old one back at its start) ends the frame's curves: the state they
    // belong to is gone.
    const AnimatorController* controllerNow = asset_.get();
    const int stateNow = state_;
    double length = clip->length;
    // 2.5 seconds into a 2 second clip, t is 0.5 when looping and 2 otherwise. A loop at exactly
    // its length shows its start.
    float t = static_cast<float>(clip->loop && length > 0 ? std::fmod(stateTime_, length) : std::min(stateTime_, length));
    for (size_t i = 0; i < clip->curves.size(); ++i) {
        if (gen != generation_ || asset_.get() != controllerNow || state_ != stateNow || !StillRunning()) return;
        const AnimationCurve& c = clip->curves[i];
        SceneObject* go = Target(i);
        if (!go) continue;
        Transform* tr = go->transform();
        switch (c.property) {
        case CurveProperty::PositionX: SetPos(tr, 0, c.Evaluate(t)); break;
        case CurveProperty::PositionY: SetPos(tr, 1, c.Evaluate(t)); break;
        case CurveProperty::PositionZ: SetPos(tr, 2, c.Evaluate(t)); break;
        case CurveProperty::ScaleX: { Vec3 sc = tr->localScale(); sc.x = c.Evaluate(t); tr->SetLocalScale(sc); break; }
        case CurveProperty::ScaleY: { Vec3 sc = tr->localScale(); sc.y = c.Evaluate(t); tr->SetLocalScale(sc); break; }
        case CurveProperty::Scale: { Vec3 sc = tr->localScale(); sc.x = sc.y = c.Evaluate(t); tr->SetLocalScale(sc); break; }
        case CurveProperty::Rotation: tr->SetLocalRotation(c.Evaluate(t)); break;
        case CurveProperty::Alpha:
        case CurveProperty::ColorR:
        case CurveProperty::ColorG:
        case CurveProperty::ColorB: {
            float v = c.Evaluate(t);
            // Changes one channel and keeps the rest, so separate alpha and color curves on a
            // target combine.
            ForEachTint(i, [&](Tintable* tint) {
                Color col = tint->GetColor();
                if (c.property == CurveProperty::Alpha) col.a = v;
                else if (c.property == CurveProperty::ColorR) col.r = v;
                else if (c.property == CurveProperty::ColorG) col.g = v;
                else col.b = v;
                tint->SetColor(col);
            });
            break;
        }
        case CurveProperty::Sprite: {
            // Without keys the index is -1 and the sprite is left as it is.
            int k = c.KeyIndexAt(t);
            if (k >= 0) ForEachTint(i, [&](Tintable* tint) { tint->SetSpriteName(c.spriteNames[k]); });
            break;
        }
        case CurveProperty::Active: {
            bool on = c.Evaluate(t) >= 0.5f;
            // Called only on a change, since switching an object can run other code.
            if (go->activeSelf() != on) go->SetActive(on);
            break;
        }
        }
    }
}

// The quoted names are separate from the C++ ones: "Play" is bound to PlayState and "SetTrigger"
// to Trigger. Changing a quoted name breaks whatever refers to it by string.
NR_COMPONENT(Animator) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Method("Play", &Animator::PlayState)
        .Method("SetTrigger", &Animator::Trigger)
        .Method("Rebind", &Animator::Rebind);
}

} // namespace engine
