/*
 * Implements bullet patterns on top of VlyBaseShot, each of which checks its settings before its
 * first bullet. The homing and linear patterns pass FireVolley one function for the delay and one
 * that aims and fires, so angle and target are read at firing time. The paint pattern and the boss
 * ring run coroutines of their own, while the ring with a hole fires completely within the call;
 * these three report their end through FinishedShot. The boss ring also drives the animation of
 * the current BossMove, if there is one.
 */
#include "battle/VlyAimedShots.h"

#include "battle/VlyShotWarnings.h"
#include "bosses/framework/BossMove.h"
#include "state/GameContext.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

using namespace engine;

NR_COMPONENT(VlyHomingShot) {
    type.Base<VlyBaseShot>()
        .Field("useLocalAngle", &VlyHomingShot::useLocalAngle)
        .Field("angleOffset", &VlyHomingShot::angleOffset)
        .Field("_BetweenDelay", &VlyHomingShot::_BetweenDelay)
        .Field("_HomingAngleSpeed", &VlyHomingShot::_HomingAngleSpeed)
        .Field("_SetTargetFromTag", &VlyHomingShot::_SetTargetFromTag)
        .Field("_TargetTagName", &VlyHomingShot::_TargetTagName)
        .Field("_TargetTransform", &VlyHomingShot::_TargetTransform);
}

NR_COMPONENT(VlyLinearShot) {
    type.Base<VlyBaseShot>()
        .Field("useLocalAngle", &VlyLinearShot::useLocalAngle)
        .Field("_Angle", &VlyLinearShot::_Angle)
        .Field("_BetweenDelay", &VlyLinearShot::_BetweenDelay);
}

NR_COMPONENT(VlyPaintShot) {
    type.Base<VlyBaseShot>()
        .Field("_PaintDataText", &VlyPaintShot::_PaintDataText)
        .Field("_PaintCenterAngle", &VlyPaintShot::_PaintCenterAngle)
        .Field("_BetweenAngle", &VlyPaintShot::_BetweenAngle)
        .Field("_NextLineDelay", &VlyPaintShot::_NextLineDelay);
}

NR_COMPONENT(VlyHoleCircleShot) {
    type.Base<VlyBaseShot>()
        .Field("_HoleCenterAngle", &VlyHoleCircleShot::_HoleCenterAngle)
        .Field("_HoleSize", &VlyHoleCircleShot::_HoleSize);
}

NR_COMPONENT(VlyCircleShot) {
    type.Base<VlyBaseShot>()
        .Field("useRandomAngle", &VlyCircleShot::useRandomAngle)
        .Field("useLocalAngle", &VlyCircleShot::useLocalAngle);
}

// The registered base is the plain pattern, not the VlyLockOnShot template between the two
// classes; VlyLockOnFields then works on the same type object. The two registrations below follow
// the same scheme.
NR_COMPONENT(VlyLinearLockOnShot) {
    type.Base<VlyLinearShot>();
    VlyLockOnFields(type);
}
NR_COMPONENT(VlyPaintLockOnShot) {
    type.Base<VlyPaintShot>();
    VlyLockOnFields(type);
}
NR_COMPONENT(VlyHoleCircleLockOnShot) {
    type.Base<VlyHoleCircleShot>();
    VlyLockOnFields(type);
}

namespace {
// Null when there is no boss or it has no skeleton, so callers test the result each time instead
// of keeping it.
SkeletonAnimation* BossSkeleton() {
    BossMove* boss = BossMove::_instance.Get();
    return boss ? boss->bossSkeleton.Get() : nullptr;
}

// Without an existing game context this counts as normal play.
bool InTutorial() {
    GameContext* ctx = GameContext::Existing();
    return ctx && ctx->isTutorial;
}
} // namespace

// --- Homing -----------------------------------------------------------------------------------

void VlyHomingShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0, vly_warning::NUM_SPEED)) return;
    // The lookup runs on the first valid shot only; its answer is kept for the life of the
    // component.
    if (hasShotCtrl < 0) hasShotCtrl = ShotCtrl() ? 1 : 0;
    StartRoutine(FireVolley(_BulletNum, 1, [this](int) { return _BetweenDelay; }, [this](int, int, int) {
        // Done inside the firing function, so an empty target reference is looked up again for the
        // next bullet rather than once per volley.
        if (!_TargetTransform && _SetTargetFromTag) _TargetTransform = VlyUtil::GetTransformFromTagName(_TargetTagName);
        Transform* target = _TargetTransform.Get();
        // useLocalAngle changes only the starting direction; the target is still handed to Fire
        // together with the homing speed.
        float angle = useLocalAngle ? ZAngle() : VlyUtil::GetAngleFromTwoPosition(transform(), target, Axis());
        return Fire(_BulletSpeed, angle + angleOffset, true, target, _HomingAngleSpeed);
    }));
}

// --- Linear -----------------------------------------------------------------------------------

void VlyLinearShot::OnCreate() {
    mTransform = transform();
    VlyBaseShot::OnCreate();
}

void VlyLinearShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0, vly_warning::NUM_SPEED)) return;
    // The firing function reads _Angle for each bullet, so a call during a running stream must not
    // turn it. A local angle of 30 gives 210.
    if (useLocalAngle && !_Shooting) _Angle = ZAngle() + 180;
    StartRoutine(FireVolley(_BulletNum, 1, [this](int) { return _BetweenDelay; }, [this](int, int, int) {
        // The drawn speed replaces the mark in the field itself, so the bullets that follow reuse
        // it instead of drawing again.
        if (_BulletSpeed == RANDOM_SPEED_MARK) _BulletSpeed = Random::Range(6.0f, 10.0f);
        return Fire(_BulletSpeed, _Angle);
    }));
}

void VlyLinearLockOnShot::BeforeAim() {
    if (SkeletonAnimation* skeleton = BossSkeleton()) skeleton->state().SetAnimation(1, "idle_shot", true);
}

// --- Paint ------------------------------------------------------------------------------------

std::vector<std::vector<int>> VlyPaintShot::ParsePaint(const std::string& text) {
    std::vector<std::vector<int>> rows;
    size_t start = 0;
    auto take = [&](size_t end) {
        std::string piece = text.substr(start, end - start);
        if (piece.empty() || piece[0] == '#') return;
        std::vector<int> row;
        row.reserve(piece.size());
        for (char c : piece) row.push_back(c == '*' ? 1 : 0);
        rows.push_back(std::move(row));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        take(i);
        start = i + 1;
    }
    // The last line may have no line end after it, so it is taken separately.
    take(text.size());
    // The lowest text line is fired first and therefore travels ahead of the others.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

std::vector<std::vector<int>> VlyPaintShot::LoadPaintData() const {
    std::optional<std::string> text = Resources::LoadText(_PaintDataText);
    if (!text || text->empty()) {
        // An empty result is not fatal: the coroutine skips its rows and still reaches
        // FinishedShot.
        Log::Warn("Cannot load paint data because PaintDataText file is empty.");
        return {};
    }
    return ParsePaint(*text);
}

void VlyPaintShot::Shot() {
    VlyBaseShot::Shot();
    StartRoutine(ShotCoroutine());
}

Routine VlyPaintShot::ShotCoroutine() {
    if (!Check(_BulletSpeed > 0 && !_PaintDataText.empty(), vly_warning::PAINT)) co_return;
    // A second call while a picture is being drawn ends here, so two pictures never interleave.
    if (_Shooting) co_return;
    _Shooting = true;
    std::vector<std::vector<int>> rows = LoadPaintData();
    float start = _PaintCenterAngle;
    if (!rows.empty()) {
        // The first row fired sets the start angle for the whole picture, so rows of equal length
        // keep their columns aligned. With 5 columns, 3 degrees apart and centred on 180, w / 2 is
        // 2 and the columns run from 174 to 186.
        int w = static_cast<int>(rows.front().size());
        if (w % 2 == 0) start -= _BetweenAngle * static_cast<float>(w) / 2 + _BetweenAngle / 2;
        else start -= _BetweenAngle * static_cast<float>(w / 2);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        // No wait comes before the first row, and a delay of 0 sends all rows out together.
        if (r > 0 && _NextLineDelay > 0) co_await VlyUtil::WaitForSeconds(_NextLineDelay);
        for (size_t i = 0; i < rows[r].size(); ++i) {
            if (rows[r][i] != 1) continue;
            // This leaves only the current row; the next one is still tried after its delay.
            if (!Fire(_BulletSpeed, start + _BetweenAngle * static_cast<float>(i))) break;
        }
    }
    FinishedShot();
}

// --- Ring with a hole ---------------------------------------------------------------------------

void VlyHoleCircleShot::Shot() {
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0, vly_warning::NUM_SPEED)) return;
    _HoleCenterAngle = VlyUtil::Get360Angle(_HoleCenterAngle);
    float step = 360.0f / static_cast<float>(_BulletNum);
    for (int i = 0; i < _BulletNum; ++i) {
        // With 36 bullets the step is 10. A hole of 20 centred on 180 drops 170, 180 and 190 and
        // leaves 33 bullets; the small tolerance keeps rounding from letting a bullet through at
        // the hole's edges.
        float angle = step * static_cast<float>(i);
        // Measured round the circle, so a hole across 0 degrees works on both sides.
        if (std::fabs(math::DeltaAngle(angle, _HoleCenterAngle)) <= _HoleSize / 2 + 1e-4f) continue;
        if (!Fire(_BulletSpeed, angle)) break;
    }
    FinishedShot();
}

// --- Boss ring --------------------------------------------------------------------------------

void VlyCircleShot::OnCreate() {
    _instance = this;
    VlyBaseShot::OnCreate();
}

void VlyCircleShot::OnDestroy() {
    // Cleared only if it still points here, so a ring created later keeps its place.
    if (_instance.Get() == this) _instance = nullptr;
}

void VlyCircleShot::Shot() {
    // A shot pose already running on track 1 is not restarted by another call.
    if (SkeletonAnimation* skeleton = BossSkeleton(); skeleton && !InTutorial() && skeleton->CurrentAnimationName(1) != "shot")
        skeleton->state().SetAnimation(1, "shot", false);
    StartRoutine(ShotCoroutine(LEAD_TIME));
}

Routine VlyCircleShot::ShotCoroutine(float leadTime) {
    // The lead is game time, not the pattern clock: the pose plays with the rest of the scene.
    co_await Wait(leadTime);
    // Looked up again because the boss may have gone during the wait.
    if (SkeletonAnimation* skeleton = BossSkeleton(); skeleton && !InTutorial())
        skeleton->state().SetAnimation(0, "idle", true);
    VlyBaseShot::Shot();
    if (!Check(_BulletNum > 0 && _BulletSpeed > 0, vly_warning::NUM_SPEED)) {
        // Even with bad settings the pattern reports its end, one frame later.
        co_await NextFrame();
        FinishedShot();
        co_return;
    }
    // A random base takes precedence over the local angle. With 12 bullets and a base of 45, the
    // ring goes 45, 75, 105 and on to 375, which is 15 degrees.
    float base = useRandomAngle ? static_cast<float>(Random::Range(0, 360)) : useLocalAngle ? ZAngle() : 0;
    float step = 360.0f / static_cast<float>(_BulletNum);
    for (int i = 0; i < _BulletNum; ++i)
        if (!Fire(_BulletSpeed, base + step * static_cast<float>(i))) break;
    FinishedShot();
}
