/*
 * Builds tweens and carries out bulk commands on them, while the shared TweenSystem owns the
 * records and plays them. A factory takes a record from TweenSystem::Create, fills in the end
 * value and whatever else its kind needs, and hands back an index-and-generation handle. Nothing
 * is moved here: values change when the system steps or completes a tween. The bulk commands take
 * a list of record indexes from the system and then flip a flag or call CompleteNow and KillNow.
 * Those two can run user callbacks, so the loops that use them look at a record's state again
 * before acting on it.
 */
#include "engine/tween/Tweens.h"

#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tintable.h"
#include "engine/Transform.h"
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
TweenSystem& Sys() { return TweenSystem::Instance(); }

// Writes three floats and leaves the fourth slot of a record's value array as it was.
void Store3(float* out, Vec3 v) { out[0] = v.x; out[1] = v.y; out[2] = v.z; }
void Store4(float* out, Color c) { out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a; }

// Guards the Transform factories: on null it logs an error once and the caller returns an empty
// handle without making a record.
bool Usable(const Object* target, const char* what) {
    if (target) return true;
    Log::ErrorOnce(std::string("a tween of ") + what + " was given no target");
    return false;
}

// Expects a target already checked for null. The returned reference stays good while further
// tweens are made, because records sit in chunks that never move. The raw transform pointer may be
// followed only while the record's target handle is alive.
TweenRecord& MakeOn(Transform* t, TweenKind kind, float duration, uint32_t& index) {
    index = Sys().Create(kind, t, duration);
    TweenRecord& r = Sys().At(index);
    r.transform = t;
    return r;
}

Tween Vector(Transform* t, TweenKind kind, Vec3 to, float duration, const char* what) {
    if (!Usable(t, what)) return {};
    uint32_t index;
    TweenRecord& r = MakeOn(t, kind, duration, index);
    Store3(r.b, to);
    return Sys().HandleOf(index);
}

// The end value goes in b[0] whichever axis is driven. MoveY to 5, for instance, stores axis 1 and
// b[0] = 5, so code that reads the record must pick the component by axis and not index b with it.
Tween Axis(Transform* t, TweenKind kind, int axis, float to, float duration, const char* what) {
    if (!Usable(t, what)) return {};
    uint32_t index;
    TweenRecord& r = MakeOn(t, kind, duration, index);
    r.axis = static_cast<uint8_t>(axis);
    r.b[0] = to;
    return Sys().HandleOf(index);
}

// The mode is kept as a plain byte in the record, so whoever reads it has to cast it back to
// RotateMode.
Tween Turn(Transform* t, TweenKind kind, float to, float duration, RotateMode mode) {
    if (!Usable(t, "a rotation")) return {};
    uint32_t index;
    TweenRecord& r = MakeOn(t, kind, duration, index);
    r.rotateMode = static_cast<uint8_t>(mode);
    r.b[0] = to;
    return Sys().HandleOf(index);
}

// Stores the waypoints as given and leaves the record's TweenPath unbuilt, since the start value
// has not been read at this point.
Tween MakePath(Transform* t, TweenKind kind, std::vector<Vec3> waypoints, float duration, const PathOptions& o) {
    if (!Usable(t, "a path")) return {};
    uint32_t index;
    TweenRecord& r = MakeOn(t, kind, duration, index);
    TweenExtra& x = r.Extra();
    x.points = std::move(waypoints);
    x.pathType = o.type;
    x.pathMode = o.mode;
    // A resolution of zero or less becomes 1, so later code can count on at least one step.
    x.resolution = std::max(1, o.resolution);
    x.closed = o.closed;
    x.orient = o.orientToPath;
    x.orientOffset = o.orientOffset;
    return Sys().HandleOf(index);
}

Tween MakeJump(Transform* t, TweenKind kind, Vec3 to, float power, int hops, float duration) {
    if (!Usable(t, "a jump")) return {};
    uint32_t index;
    TweenRecord& r = MakeOn(t, kind, duration, index);
    Store3(r.b, to);
    r.power = power;
    // At least one hop, so zero or negative counts still give a jump and hops can be divided by.
    r.hops = std::max(1, hops);
    return Sys().HandleOf(index);
}

// Number of offsets for a shake or punch: vibrato per second times duration, cut down to a whole
// number. Vibrato 10 over 0.5 s gives 5; over 0.1 s it gives 1, raised to 2. The floor of 2 leaves
// room for one swing and the closing zero, and keeps the n - 1 divisor in the callers from being
// zero.
int Segments(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(std::max(1, vibrato)) * duration));
}

// Offsets that swing to alternate sides, each turned by up to `randomness` degrees from the
// opposite of the last, ending on zero.
std::vector<Vec3> ShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                               bool rotation) {
    int n = Segments(vibrato, duration);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vec3> out;
    out.reserve(n);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        // Turning by 180 sends the next swing to the other side. Randomness 0 keeps the swings on
        // one line, 90 lets them stray up to a right angle from it, and 180 allows any direction.
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        // With fading, strength falls in even steps: for n = 5 the four swings get 1, 0.75, 0.5
        // and 0.25, and the zero added after the loop finishes the run.
        float k = fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.0f;
        float c = std::cos(angle * DEG2RAD), s = std::sin(angle * DEG2RAD);
        if (rotation) {
            // A rotation shake has one angle, kept in z, so only the cosine of the swing direction
            // counts and the x and y strengths are ignored.
            out.push_back({0, 0, c * strength.z * k});
        } else {
            // Depth gets its own random amount, since the swing angle covers only x and y. With no
            // z strength it stays exactly zero and no random number is drawn.
            float z = strength.z != 0 ? Random::Range(-1.0f, 1.0f) * strength.z * k : 0.0f;
            out.push_back({c * strength.x * k, s * strength.y * k, z});
        }
    }
    // A zero offset last brings the value back to where it started.
    out.push_back({});
    return out;
}

// Swings along the punch direction and back, shrinking evenly, with no randomness. Elasticity
// scales only the backward swings: with n = 5 and elasticity 0.5 the factors are 1, -0.375, 0.5,
// -0.125 and 0. At elasticity 0 the value returns to its start between forward swings and does not
// pass beyond it.
std::vector<Vec3> PunchOffsets(float duration, Vec3 punch, int vibrato, float elasticity) {
    int n = Segments(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vec3> out;
    out.reserve(n);
    for (int i = 0; i < n - 1; ++i) {
        float k = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
        out.push_back(punch * (i % 2 == 0 ? k : -k * elasticity));
    }
    out.push_back({});
    return out;
}

// Shared by shakes and punches, which differ only in their offset lists. Callers must check the
// target first, as this does not. The list is fixed when the tween is made, so a random shake
// holds one set of offsets for its whole life.
Tween Offsets(Transform* t, TweenKind kind, float duration, std::vector<Vec3> offsets, bool snapping) {
    uint32_t index;
    TweenRecord& r = MakeOn(t, kind, duration, index);
    // The list already sets the strength of each swing, so progress runs through it evenly and the
    // default ease is not used.
    r.ease = Ease::Linear;
    r.snapping = snapping;
    r.Extra().points = std::move(offsets);
    return Sys().HandleOf(index);
}

Tintable* TintableOf(Component* c) { return c ? ComponentCast<Tintable>(c) : nullptr; }

// Takes the first match in component order and ignores later ones. Null means either no object or
// nothing tintable on it, and Colour treats both alike. The object keeps ownership of the
// component.
Component* FirstTintable(SceneObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->Components())
        if (ComponentCast<Tintable>(c.get())) return c.get();
    return nullptr;
}

// A missing or untintable component gives a warning, logged once, and an empty handle. The tween's
// target is the component itself, not its object; the Tintable pointer is a cast of that same
// component, so it lives exactly as long.
Tween Colour(Component* c, TweenKind kind, Color to, float duration) {
    Tintable* tint = TintableOf(c);
    if (!tint) {
        Log::WarnOnce(std::string("nothing to ") + (kind == TweenKind::Fade ? "fade" : "tint") + " on " +
                      (c ? c->name() : std::string("a missing object")));
        return {};
    }
    uint32_t index = Sys().Create(kind, c, duration);
    TweenRecord& r = Sys().At(index);
    r.tintable = tint;
    Store4(r.b, to);
    // A fade keeps its single end value in b[0], as the other one-number kinds do. Fading to 0.25
    // first stores 1, 1, 1, 0.25, and then b[0] becomes 0.25 in place of the red.
    if (kind == TweenKind::Fade) r.b[0] = to.a;
    return Sys().HandleOf(index);
}
} // namespace

// The list is built on the first call and kept, so the returned reference stays valid afterwards.
const std::vector<std::string>& EnumNames<RotateMode>::Names() {
    static const std::vector<std::string> names = {"Fast", "FastBeyond360", "WorldAxisAdd", "LocalAxisAdd"};
    return names;
}

Tween Tweens::Move(Transform* t, Vec3 to, float d) { return Vector(t, TweenKind::Move, to, d, "a move"); }
Tween Tweens::LocalMove(Transform* t, Vec3 to, float d) { return Vector(t, TweenKind::LocalMove, to, d, "a move"); }
Tween Tweens::MoveX(Transform* t, float to, float d) { return Axis(t, TweenKind::MoveAxis, 0, to, d, "a move"); }
Tween Tweens::MoveY(Transform* t, float to, float d) { return Axis(t, TweenKind::MoveAxis, 1, to, d, "a move"); }
Tween Tweens::MoveZ(Transform* t, float to, float d) { return Axis(t, TweenKind::MoveAxis, 2, to, d, "a move"); }
Tween Tweens::LocalMoveX(Transform* t, float to, float d) {
    return Axis(t, TweenKind::LocalMoveAxis, 0, to, d, "a move");
}
Tween Tweens::LocalMoveY(Transform* t, float to, float d) {
    return Axis(t, TweenKind::LocalMoveAxis, 1, to, d, "a move");
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float d) {
    return Axis(t, TweenKind::LocalMoveAxis, 2, to, d, "a move");
}
Tween Tweens::Scale(Transform* t, float to, float d) { return Vector(t, TweenKind::Scale, {to, to, to}, d, "a scale"); }
Tween Tweens::Scale(Transform* t, Vec3 to, float d) { return Vector(t, TweenKind::Scale, to, d, "a scale"); }
Tween Tweens::ScaleX(Transform* t, float to, float d) { return Axis(t, TweenKind::ScaleAxis, 0, to, d, "a scale"); }
Tween Tweens::ScaleY(Transform* t, float to, float d) { return Axis(t, TweenKind::ScaleAxis, 1, to, d, "a scale"); }
Tween Tweens::Rotate(Transform* t, float to, float d, RotateMode mode) {
    return Turn(t, TweenKind::Rotate, to, d, mode);
}
Tween Tweens::LocalRotate(Transform* t, float to, float d, RotateMode mode) {
    return Turn(t, TweenKind::LocalRotate, to, d, mode);
}

Tween Tweens::Path(Transform* t, std::vector<Vec3> waypoints, float d, const PathOptions& options) {
    return MakePath(t, TweenKind::Path, std::move(waypoints), d, options);
}

Tween Tweens::Path(Transform* t, std::vector<Vec3> waypoints, float d, PathType type, PathMode mode, int resolution) {
    PathOptions o;
    o.type = type;
    o.mode = mode;
    o.resolution = resolution;
    return MakePath(t, TweenKind::Path, std::move(waypoints), d, o);
}

Tween Tweens::LocalPath(Transform* t, std::vector<Vec3> waypoints, float d, const PathOptions& options) {
    return MakePath(t, TweenKind::LocalPath, std::move(waypoints), d, options);
}

Tween Tweens::Jump(Transform* t, Vec3 to, float power, int hops, float d) {
    return MakeJump(t, TweenKind::Jump, to, power, hops, d);
}

Tween Tweens::LocalJump(Transform* t, Vec3 to, float power, int hops, float d) {
    return MakeJump(t, TweenKind::LocalJump, to, power, hops, d);
}

// One strength spreads over x and y only; z stays zero, so the shake never changes depth.
Tween Tweens::ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    return ShakePosition(t, d, Vec3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::ShakePosition(Transform* t, float d, Vec3 strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    if (!Usable(t, "a shake")) return {};
    return Offsets(t, TweenKind::ShakePosition, d, ShakeOffsets(d, strength, vibrato, randomness, fadeOut, false),
                   snapping);
}

Tween Tweens::ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!Usable(t, "a shake")) return {};
    return Offsets(t, TweenKind::ShakeScale, d,
                   ShakeOffsets(d, {strength, strength, 0}, vibrato, randomness, fadeOut, false), false);
}

// The strength goes in z because that is the component ShakeOffsets reads when its rotation flag
// is set.
Tween Tweens::ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!Usable(t, "a shake")) return {};
    return Offsets(t, TweenKind::ShakeRotation, d,
                   ShakeOffsets(d, {0, 0, strength}, vibrato, randomness, fadeOut, true), false);
}

Tween Tweens::PunchPosition(Transform* t, Vec3 punch, float d, int vibrato, float elasticity, bool snapping) {
    if (!Usable(t, "a punch")) return {};
    return Offsets(t, TweenKind::ShakePosition, d, PunchOffsets(d, punch, vibrato, elasticity), snapping);
}

Tween Tweens::PunchScale(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
    if (!Usable(t, "a punch")) return {};
    return Offsets(t, TweenKind::ShakeScale, d, PunchOffsets(d, punch, vibrato, elasticity), false);
}

Tween Tweens::PunchRotation(Transform* t, float punch, float d, int vibrato, float elasticity) {
    if (!Usable(t, "a punch")) return {};
    return Offsets(t, TweenKind::ShakeRotation, d, PunchOffsets(d, {0, 0, punch}, vibrato, elasticity), false);
}

// The white is filler: only the alpha of this colour is used for a fade.
Tween Tweens::Fade(Component* c, float alpha, float d) { return Colour(c, TweenKind::Fade, Color{1, 1, 1, alpha}, d); }
Tween Tweens::Fade(SceneObject* go, float alpha, float d) {
    return Colour(FirstTintable(go), TweenKind::Fade, Color{1, 1, 1, alpha}, d);
}
Tween Tweens::Tint(Component* c, Color to, float d) { return Colour(c, TweenKind::Tint, to, d); }
Tween Tweens::Tint(SceneObject* go, Color to, float d) { return Colour(FirstTintable(go), TweenKind::Tint, to, d); }

// These property tweens have no target object whose end could stop them, so whatever the getter
// and setter refer to must outlive the tween.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    uint32_t index = Sys().Create(TweenKind::FloatValue, nullptr, d);
    TweenRecord& r = Sys().At(index);
    r.Extra().getFloat = std::move(getter);
    // Extra() on the line before has made the block, so the pointer can be used directly here.
    // Swapping the two lines would follow a null pointer.
    r.extra->setFloat = std::move(setter);
    r.b[0] = to;
    return Sys().HandleOf(index);
}

Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float d) {
    uint32_t index = Sys().Create(TweenKind::Vec3Value, nullptr, d);
    TweenRecord& r = Sys().At(index);
    r.Extra().getVec3 = std::move(getter);
    r.extra->setVec3 = std::move(setter);
    Store3(r.b, to);
    return Sys().HandleOf(index);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float d) {
    uint32_t index = Sys().Create(TweenKind::ColorValue, nullptr, d);
    TweenRecord& r = Sys().At(index);
    r.Extra().getColor = std::move(getter);
    r.extra->setColor = std::move(setter);
    Store4(r.b, to);
    return Sys().HandleOf(index);
}

// The start is known now, so it goes straight into a[0] and the getter stays empty. Code that
// reads start values must allow for that and leave a[0] alone.
Tween Tweens::Value(float from, float to, float d, std::function<void(float)> setter) {
    uint32_t index = Sys().Create(TweenKind::FloatValue, nullptr, d);
    TweenRecord& r = Sys().At(index);
    r.Extra().setFloat = std::move(setter);
    r.a[0] = from;
    r.b[0] = to;
    return Sys().HandleOf(index);
}

// An empty tween of zero length: the whole wait is its delay, and the function runs as its
// completion callback. A negative delay counts as zero.
Tween Tweens::DelayedCall(float delay, std::function<void()> fn) {
    uint32_t index = Sys().Create(TweenKind::Callback, nullptr, 0);
    TweenRecord& r = Sys().At(index);
    r.ease = Ease::Linear;
    r.delay = std::max(0.0f, delay);
    r.Extra().onComplete = std::move(fn);
    return Sys().HandleOf(index);
}

Sequence Tweens::NewSequence() {
    uint32_t index = Sys().Create(TweenKind::Sequence, nullptr, 0);
    TweenRecord& r = Sys().At(index);
    r.ease = Ease::Linear;
    // Called only to create the extra block now, so the item and callback lists exist even for a
    // sequence that is never given anything.
    r.Extra();
    return Sys().SequenceOf(index);
}

// Also kills tweens that sit inside a sequence, but does not complete them first, because their
// sequence decides their time. The result counts the tweens killed here.
int Tweens::Kill(const Object* target, bool complete) {
    int n = 0;
    for (uint32_t index : Sys().Matching(target)) {
        TweenRecord& r = Sys().At(index);
        // The index list is a copy taken before the loop. A callback run for an earlier entry may
        // have killed this one, which must then be neither killed again nor counted.
        if (!r.used || r.dead) continue;
        if (complete && !r.inSequence) Sys().CompleteNow(index);
        // Runs after CompleteNow as well, so the tween goes even if completing it left it alive.
        Sys().KillNow(index, true);
        ++n;
    }
    return n;
}

// Tweens inside a sequence are passed over, since they follow the sequence's time; pause the
// sequence instead. Ones already paused are not counted, so the result is how many changed. No
// callbacks run here, so the list cannot go stale during the loop.
int Tweens::Pause(const Object* target) {
    int n = 0;
    for (uint32_t index : Sys().Matching(target)) {
        TweenRecord& r = Sys().At(index);
        if (r.inSequence || r.paused) continue;
        r.paused = true;
        ++n;
    }
    return n;
}

int Tweens::Play(const Object* target) {
    int n = 0;
    for (uint32_t index : Sys().Matching(target)) {
        TweenRecord& r = Sys().At(index);
        if (r.inSequence || !r.paused) continue;
        r.paused = false;
        ++n;
    }
    return n;
}

// Completes without an explicit kill. As in Kill, callbacks may end later entries, hence the fresh
// check of each record.
int Tweens::Complete(const Object* target) {
    int n = 0;
    for (uint32_t index : Sys().Matching(target)) {
        TweenRecord& r = Sys().At(index);
        if (!r.used || r.dead || r.inSequence) continue;
        Sys().CompleteNow(index);
        ++n;
    }
    return n;
}

// A tween that has completed but is still held does not count. One that is paused does, and so
// does one inside a sequence.
bool Tweens::IsTweening(const Object* target) {
    for (uint32_t index : Sys().Matching(target))
        if (!Sys().At(index).completed) return true;
    return false;
}

// Unlike Kill, this skips tweens inside sequences and deals with the sequence as a whole. A
// sequence of three tweens therefore adds one to the result, not four.
int Tweens::KillAll(bool complete) {
    int n = 0;
    for (uint32_t index : Sys().AllLive()) {
        TweenRecord& r = Sys().At(index);
        if (!r.used || r.dead || r.inSequence) continue;
        if (complete) Sys().CompleteNow(index);
        Sys().KillNow(index, true);
        ++n;
    }
    return n;
}

int Tweens::PauseAll() {
    int n = 0;
    for (uint32_t index : Sys().AllLive()) {
        TweenRecord& r = Sys().At(index);
        if (r.inSequence || r.paused) continue;
        r.paused = true;
        ++n;
    }
    return n;
}

// Mirrors PauseAll: only the paused flag changes, and the result counts just the tweens that were
// paused outside a sequence.
int Tweens::PlayAll() {
    int n = 0;
    for (uint32_t index : Sys().AllLive()) {
        TweenRecord& r = Sys().At(index);
        if (r.inSequence || !r.paused) continue;
        r.paused = false;
        ++n;
    }
    return n;
}

int Tweens::ActiveCount() { return Sys().ActiveCount(); }

// Ease::Default is swapped for OutQuad, so this call always stores a definite curve and never a
// reference back to the default itself.
void Tweens::SetDefaultEase(Ease ease) { Sys().defaultEase = ease == Ease::Default ? Ease::OutQuad : ease; }
Ease Tweens::DefaultEase() { return Sys().defaultEase; }
void Tweens::Reset() { Sys().Reset(); }

} // namespace engine
