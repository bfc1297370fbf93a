/*
 * Flies the bullets from one static table, in which a bullet's slot_ is the index of its row and
 * -1 means it is not moving. Shot fills a row and takes the first step, MoveAll takes one step per
 * frame for the rest, and switching a bullet off removes its row through OnDisable. Rows hold the
 * position and heading themselves and write them to the transform, so a move made on the transform
 * from outside is overwritten at the next step. Code that adds, moves or removes rows must keep
 * slot_ and the row's bullet pointer in agreement.
 */
#include "battle/VlyBullet.h"

#include "battle/VlyCoroutine.h"
#include "battle/VlyTimer.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/StaticReset.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <cmath>
#include <vector>

using namespace engine;

NR_COMPONENT(VlyBullet) {}

// The moving bullets, one row each, walked in order every frame.
struct VlyBulletTable {
    enum class Turn : uint8_t { Straight, Homing, Wave };
    // The bullet and transform pointers are plain ones: OnDisable and OnDestroy remove the row
    // before they could go stale.
    struct Row {
        VlyBullet* bullet = nullptr;
        Transform* t = nullptr;
        float x = 0, y = 0;
        float heading = 0;   // degrees about z
        float waveAngle = 0; // the heading the sine wave sways about
        float speed = 0, accelSpeed = 0, accelTurn = 0;
        float homingAngleSpeed = 0, waveSpeed = 0, waveRangeSize = 0;
        float pauseTime = 0, resumeTime = 0;
        // Pattern seconds, pauses included. The step taken inside Shot is not counted.
        float ownTime = 0;
        // A negative releaseAfter means no timed release.
        float releaseAfter = -1, releaseCount = 0;
        // Counts steps, not seconds, so the sway's pace follows the frame rate.
        int waveFrame = 0;
        Turn turn = Turn::Straight;
        bool pauses = false;
        uint64_t movedInFrame = 0;
        // Held as a Ref and checked at each step, since the target can vanish during the flight.
        Ref<Transform> target;
    };
    static inline std::vector<Row> rows;
    // Bullets whose time ran out during the current walk, kept until MoveAll can switch them off.
    static inline std::vector<VlyBullet*> releases;
    static inline engine::StaticReset statics_{rows, releases};

    // Fills the gap with the last row, so removal costs the same at any table size but changes the
    // order: taking B out of A B C D leaves A D C. A second call finds slot -1 and does nothing.
    static void Remove(VlyBullet* b) {
        int slot = b->slot_;
        if (slot < 0) return;
        b->slot_ = -1;
        // The last row needs no move, and writing its slot back would mark the removed bullet as
        // moving again.
        if (slot != static_cast<int>(rows.size()) - 1) {
            rows[slot] = std::move(rows.back());
            rows[slot].bullet->slot_ = slot;
        }
        rows.pop_back();
    }

    // The shorter way round, at most maxStep degrees.
    static float TurnToward(float current, float target, float maxStep) {
        // From 350 toward 10 with a step of 5 the heading goes 355, 360, 365 and then lands on 10.
        // The value is not wrapped on the way, since DeltaAngle copes with headings past 360.
        float delta = math::DeltaAngle(current, target);
        if (std::fabs(delta) <= maxStep) return target;
        return current + (delta > 0 ? maxStep : -maxStep);
    }

    // Turns first, then changes the speed, then moves, so each step already uses the new heading
    // and speed.
    static void TurnAndMove(Row& r, float t) {
        switch (r.turn) {
        case Turn::Homing:
            // Without a target or a turning speed the bullet keeps its heading; accelTurn plays no
            // part in homing.
            if (Transform* target = r.target.Get(); target && r.homingAngleSpeed > 0) {
                Vec3 to = target->position();
                // With x before y, atan2 measures clockwise from up, while headings run
                // counter-clockwise, hence the minus. A target straight to the right gives 90, so
                // the heading becomes -90, which moves toward +x.
                float toward = -VlyUtil::Get360Angle(std::atan2(to.x - r.x, to.y - r.y) * RAD2DEG);
                r.heading = TurnToward(r.heading, toward, t * r.homingAngleSpeed);
            }
            break;
        case Turn::Wave:
            // accelTurn turns the middle line of the sway. A waveRangeSize of 40 swings 20 degrees
            // to each side, and a waveSpeed of 5 advances the sine by 0.05 radians a step, about
            // 126 steps for a full swing.
            r.waveAngle += r.accelTurn * t;
            if (r.waveSpeed > 0 && r.waveRangeSize > 0)
                r.heading = r.waveAngle + r.waveRangeSize / 2 * std::sin(static_cast<float>(r.waveFrame) * r.waveSpeed / 100);
            ++r.waveFrame;
            break;
        case Turn::Straight: r.heading += r.accelTurn * t; break;
        }
        // The speed is not held at zero: from 2 with an acceleration of -1 the bullet stands after
        // two seconds and then flies backwards.
        r.speed += r.accelSpeed * t;
        float rad = r.heading * DEG2RAD;
        // Heading 0 is up and 90 is left: at heading 90, speed 2 and t 0.5, x drops by 1 and y
        // stays.
        r.x += -std::sin(rad) * r.speed * t;
        r.y += std::cos(rad) * r.speed * t;
    }

    static void Write(const Row& r) {
        Transform* parent = r.t->parent();
        // Under no parent, or a root parent at the origin without rotation or scaling, local and
        // world values are equal, so the local setters are enough. The z value is kept either way.
        bool plain = !parent || (parent->localPosition() == Vec3{} && parent->localRotation() == 0 && !parent->parent() &&
                                 parent->localScale() == Vec3{1, 1, 1});
        if (plain) {
            r.t->SetLocalPosition({r.x, r.y, r.t->localPosition().z});
            r.t->SetLocalRotation(r.heading);
        } else {
            r.t->SetPosition({r.x, r.y, r.t->position().z});
            r.t->SetRotation(r.heading);
        }
    }

    // One frame after the first: the bullet's own time runs on; a paused bullet stands.
    static bool Step(Row& r, float t) {
        r.ownTime += t;
        // With a pause at 1 and a resume at 3, the bullet stands from 1 up to, but not including,
        // 3. Its speed and turning stand still as well.
        bool standing = r.pauses && r.pauseTime <= r.ownTime && r.ownTime < r.resumeTime;
        if (!standing) {
            TurnAndMove(r, t);
            Write(r);
        }
        // The life count runs on through a pause.
        if (r.releaseAfter >= 0) {
            r.releaseCount += t;
            if (r.releaseCount >= r.releaseAfter) return true;
        }
        return false;
    }
};

void VlyBullet::OnCreate() { mTransform = transform(); }

void VlyBullet::Shot(float speed, float angle, float accelSpeed, float accelTurn, bool homing, Transform* homingTarget,
                     float homingAngleSpeed, bool wave, float waveSpeed, float waveRangeSize, bool pauseAndResume,
                     float pauseTime, float resumeTime, VlyUtil::AXIS axisMove) {
    // Keeps it to one row per bullet; a bullet must be switched off before it can be fired anew.
    if (_Shooting()) return;
    if (axisMove != VlyUtil::AXIS::X_AND_Y)
        Log::WarnOnce("pattern bullets move in the x-y plane only; an x-z pattern flies in the x-y plane");
    VlyBulletTable::Row r;
    r.bullet = this;
    r.t = transform();
    Vec3 p = r.t->position();
    r.x = p.x;
    r.y = p.y;
    r.heading = angle;
    r.waveAngle = angle;
    r.speed = speed;
    r.accelSpeed = accelSpeed;
    r.accelTurn = accelTurn;
    // Homing wins when both homing and wave are asked for.
    r.turn = homing ? VlyBulletTable::Turn::Homing : wave ? VlyBulletTable::Turn::Wave : VlyBulletTable::Turn::Straight;
    if (homing) r.target = homingTarget;
    r.homingAngleSpeed = homingAngleSpeed;
    r.waveSpeed = waveSpeed;
    r.waveRangeSize = waveRangeSize;
    // An empty or reversed window is dropped: with both times at 2 the bullet never pauses.
    r.pauses = pauseAndResume && pauseTime >= 0 && pauseTime < resumeTime;
    r.pauseTime = pauseTime;
    r.resumeTime = resumeTime;
    // Makes a MoveAll later in this frame skip the row, which would otherwise take two steps at
    // once.
    r.movedInFrame = Time::frameCount();
    // The first step is taken at once, in the frame it is fired.
    VlyBulletTable::TurnAndMove(r, VlyTimer::Instance()->DeltaTime());
    VlyBulletTable::Write(r);
    // Taken before the push, when the table's size is the index the new row will get.
    slot_ = static_cast<int>(VlyBulletTable::rows.size());
    VlyBulletTable::rows.push_back(std::move(r));
}

namespace {
Routine ReleaseAfter(Ref<SceneObject> target, float seconds) {
    float count = 0;
    for (;;) {
        SceneObject* go = target.Get();
        // Ends the count if the object is gone, or if it or a parent was switched off.
        if (!go || !go->activeInHierarchy()) co_return;
        if (count >= seconds) {
            go->SetActive(false);
            co_return;
        }
        co_await NextFrame();
        count += VlyTimer::Instance()->DeltaTime();
    }
}
} // namespace

void VlyBullet::AutoRelease(float seconds) {
    // A moving bullet counts in its own row. Calling again replaces the time and starts the count
    // from zero.
    if (slot_ >= 0) {
        VlyBulletTable::rows[slot_].releaseAfter = seconds;
        VlyBulletTable::rows[slot_].releaseCount = 0;
        return;
    }
    // Not moving: the count runs on the shared runner, so it outlives whoever fired it.
    VlyCoroutine::Instance()->StartIE(ReleaseAfter(Ref<SceneObject>(object()), seconds));
}

void VlyBullet::MoveAll(float t) {
    auto& rows = VlyBulletTable::rows;
    uint64_t frame = Time::frameCount();
    for (VlyBulletTable::Row& r : rows) {
        if (r.movedInFrame == frame) continue;
        r.movedInFrame = frame;
        if (VlyBulletTable::Step(r, t)) VlyBulletTable::releases.push_back(r.bullet);
    }
    if (VlyBulletTable::releases.empty()) return;
    // Switching off removes rows, so it waits until the walk is over.
    std::vector<VlyBullet*> done;
    // Empties the shared list before any object is switched off, so the loop below runs over a
    // list nothing else touches.
    done.swap(VlyBulletTable::releases);
    for (VlyBullet* b : done) b->object()->SetActive(false);
}

int VlyBullet::MovingCount() { return static_cast<int>(VlyBulletTable::rows.size()); }

// Returns a copy, so a caller may switch bullets off while going through it.
std::vector<VlyBullet*> VlyBullet::Moving() {
    std::vector<VlyBullet*> out;
    out.reserve(VlyBulletTable::rows.size());
    for (const VlyBulletTable::Row& r : VlyBulletTable::rows) out.push_back(r.bullet);
    return out;
}

float VlyBullet::Speed() const { return slot_ >= 0 ? VlyBulletTable::rows[slot_].speed : 0; }
float VlyBullet::Heading() const { return slot_ >= 0 ? VlyBulletTable::rows[slot_].heading : 0; }

void VlyBullet::SetHeading(float degrees) {
    if (slot_ < 0) return;
    VlyBulletTable::Row& r = VlyBulletTable::rows[slot_];
    r.heading = degrees;
    // Without this a swaying bullet would swing back to its old middle line at the next step.
    r.waveAngle = degrees;
}

// Besides leaving the table, the bullet goes back to its parent's origin, unrotated, so a reused
// copy carries over no old pose.
void VlyBullet::OnDisable() {
    VlyBulletTable::Remove(this);
    transform()->SetLocalPosition({});
    transform()->SetLocalRotation(0);
}

void VlyBullet::OnDestroy() { VlyBulletTable::Remove(this); }
