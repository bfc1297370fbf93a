#pragma once
// Making and controlling tweens. Tweens run in the animation phase of the frame (after updates,
// routines and delayed calls, before late updates), on game time unless SetUpdate(true).
//
// Rules worth knowing:
// - A tween reads its start value when it starts (after its delay), not when it is made.
// - A tween made at time t completes in the first frame whose time reaches t + delay + duration,
//   the same rule Wait() and CallLater() follow.
// - Every tween writes absolute values to what it drives. Single-axis tweens write only their axis,
//   so MoveX and MoveY on one object both apply; two tweens on the same axis both write every
//   frame and the one made later wins (it runs later in the frame).
// - A tween whose target (transform, sprite, or the object given to SetTarget) is destroyed is
//   killed silently: no callback of it runs any more. A tween on an inactive object keeps running.
// - Shake randomness is drawn from engine::Random when the tween is made.
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

#include <functional>
#include <vector>

namespace engine {

class Object;
class Component;
class SceneObject;
class Transform;

// Fast turns the short way (at most 180 degrees); FastBeyond360 goes to the angle as given, so
// 0 -> 720 spins twice; LocalAxisAdd and WorldAxisAdd add the angle to the current one.
enum class RotateMode : uint8_t { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

template <> struct EnumNames<RotateMode> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names();
};

struct PathOptions {
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    int resolution = 10;          // length samples per segment of a curved path
    bool closed = false;          // runs on from the last waypoint back to the start
    bool orientToPath = false;    // turns the object so its up points along the path
    float orientOffset = 0;       // degrees added to that turn
};

class Tweens {
public:
    // --- Transforms -------------------------------------------------------------------------
    static Tween Move(Transform* target, Vec3 to, float duration);
    static Tween LocalMove(Transform* target, Vec3 to, float duration);
    static Tween MoveX(Transform* target, float to, float duration);
    static Tween MoveY(Transform* target, float to, float duration);
    static Tween MoveZ(Transform* target, float to, float duration);
    static Tween LocalMoveX(Transform* target, float to, float duration);
    static Tween LocalMoveY(Transform* target, float to, float duration);
    static Tween LocalMoveZ(Transform* target, float to, float duration);
    static Tween Scale(Transform* target, float to, float duration); // all three axes
    static Tween Scale(Transform* target, Vec3 to, float duration);
    static Tween ScaleX(Transform* target, float to, float duration);
    static Tween ScaleY(Transform* target, float to, float duration);
    // Angles about z in degrees.
    static Tween Rotate(Transform* target, float to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* target, float to, float duration, RotateMode mode = RotateMode::Fast);

    // Through the waypoints, starting from where the object is when the tween starts.
    static Tween Path(Transform* target, std::vector<Vec3> waypoints, float duration, const PathOptions& options);
    static Tween Path(Transform* target, std::vector<Vec3> waypoints, float duration,
                      PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
    static Tween LocalPath(Transform* target, std::vector<Vec3> waypoints, float duration, const PathOptions& options);

    // Hops to the end point: `power` is the height of each hop above the straight line.
    static Tween Jump(Transform* target, Vec3 to, float power, int hops, float duration);
    static Tween LocalJump(Transform* target, Vec3 to, float power, int hops, float duration);

    // Shakes about the start value and ends on it. Vibrato: changes of direction per second;
    // randomness: 0..180 degrees of spread in each change; fadeOut: the strength falls to 0.
    static Tween ShakePosition(Transform* target, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform* target, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(Transform* target, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* target, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // Kicks by `punch` and springs back, overshooting by `elasticity` (0..1) each way.
    static Tween PunchPosition(Transform* target, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1, bool snapping = false);
    static Tween PunchScale(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform* target, float punch, float duration, int vibrato = 10,
                               float elasticity = 1);

    // --- Colour (any component implementing Tintable; or the first one on an object) ---------
    static Tween Fade(Component* tintable, float alpha, float duration);
    static Tween Fade(SceneObject* object, float alpha, float duration);
    static Tween Tint(Component* tintable, Color to, float duration);
    static Tween Tint(SceneObject* object, Color to, float duration);

    // --- Values through a getter and a setter (link them with SetTarget to what they touch) ---
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
    // A float from one value to another.
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    // Runs fn after the delay (a tween with nothing to drive).
    static Tween DelayedCall(float delay, std::function<void()> fn);
    static Sequence NewSequence();

    // --- Control by target ------------------------------------------------------------------
    // A component (or transform) matches the tweens made on it; an object matches the tweens on
    // it and on any of its components. Each returns how many tweens it touched.
    static int Kill(const Object* target, bool complete = false);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static int KillAll(bool complete = false);
    static int PauseAll();
    static int PlayAll();
    // Tweens alive (sequences count once; the tweens inside them too).
    static int ActiveCount();

    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
    // Forgets every tween without running callbacks (tests, shutdown).
    static void Reset();
};

} // namespace engine
