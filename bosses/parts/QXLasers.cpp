/*
 * Runs timed laser shots and, separately, fits lines and colliders to moving end points every
 * frame. A matrix copies its timings to the beams below it on creation, then its Steps routine
 * calls Play on the beams of one step after another. Each beam runs its own Cycle routine from
 * there, so the matrix does not wait for a beam to finish. The line beam and the line collider
 * share no state with the matrix; they recompute their shape from the current transforms in
 * Update.
 */
#include "bosses/parts/QXLasers.h"

#include "battle/VlyTransformExtention.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/LineRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

using namespace engine;

NR_COMPONENT(QXLaserMatrixBeam) {
    type.Field("asCharge", &QXLaserMatrixBeam::asCharge)
        .Field("asBeam", &QXLaserMatrixBeam::asBeam)
        .Field("muzzle", &QXLaserMatrixBeam::muzzle)
        .Field("ray", &QXLaserMatrixBeam::ray)
        .Field("laser", &QXLaserMatrixBeam::laser)
        .Field("chargeTime", &QXLaserMatrixBeam::chargeTime)
        .Field("lifeTime", &QXLaserMatrixBeam::lifeTime)
        .Method("Play", &QXLaserMatrixBeam::Play)
        .Method("Stop", &QXLaserMatrixBeam::Stop);
}
NR_COMPONENT(QXLaserMatrix) {
    type.Field("asCharge", &QXLaserMatrix::asCharge)
        .Field("asBeam", &QXLaserMatrix::asBeam)
        .Field("sequences", &QXLaserMatrix::sequences)
        .Field("chargeTime", &QXLaserMatrix::chargeTime)
        .Field("lifeTime", &QXLaserMatrix::lifeTime)
        .Field("playOnAwake", &QXLaserMatrix::playOnAwake)
        .Method("Play", &QXLaserMatrix::Play)
        .Method("Stop", &QXLaserMatrix::Stop);
}
NR_COMPONENT(LineBeamAnimator) {
    type.Field("useMatInstance", &LineBeamAnimator::useMatInstance)
        .Field("updateStartPos", &LineBeamAnimator::updateStartPos)
        .Field("updateEndPos", &LineBeamAnimator::updateEndPos)
        .Field("updateSize", &LineBeamAnimator::updateSize)
        .Field("chainNodes", &LineBeamAnimator::chainNodes)
        .Field("autoArc", &LineBeamAnimator::autoArc)
        .Field("impact", &LineBeamAnimator::impact)
        .Field("textureScrollSpeed", &LineBeamAnimator::textureScrollSpeed)
        .Field("textureLengthScale", &LineBeamAnimator::textureLengthScale)
        .Field("startPos", &LineBeamAnimator::startPos)
        .Field("endPos", &LineBeamAnimator::endPos)
        .Field("startObj", &LineBeamAnimator::startObj)
        .Field("endObj", &LineBeamAnimator::endObj)
        .Field("widthMult", &LineBeamAnimator::widthMult)
        .Field("maxMult", &LineBeamAnimator::maxMult)
        .Field("minWidth", &LineBeamAnimator::minWidth)
        .Field("maxWidth", &LineBeamAnimator::maxWidth);
}
NR_COMPONENT(QXBoxCol2DLine) {
    type.Field("box", &QXBoxCol2DLine::box).Field("target", &QXBoxCol2DLine::target).Field("width", &QXBoxCol2DLine::width);
}

// Anything but an object is reported and leaves v as it was. A missing key is no error: that
// member keeps the value it already had.
void engine::FieldCodec<QXLaserMatrixSeq>::Read(const Json& j, QXLaserMatrixSeq& v, BuildContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected {\"beams\": [...], \"delayAfter\": seconds}");
        return;
    }
    if (j.contains("beams")) FieldCodec<std::vector<Ref<QXLaserMatrixBeam>>>::Read(j["beams"], v.beams, ctx);
    if (j.contains("delayAfter")) FieldCodec<float>::Read(j["delayAfter"], v.delayAfter, ctx);
}

Json engine::FieldCodec<QXLaserMatrixSeq>::Write(const QXLaserMatrixSeq& v, WriteContext& ctx) {
    return Json{{"beams", FieldCodec<std::vector<Ref<QXLaserMatrixBeam>>>::Write(v.beams, ctx)}, {"delayAfter", v.delayAfter}};
}

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* go = o.Get()) go->SetActive(on);
}
void PlaySource(const Ref<AudioSource>& s) {
    if (AudioSource* a = s.Get()) a->Play();
}
} // namespace

// --- Beam ----------------------------------------------------------------------------------------

void QXLaserMatrixBeam::Play() {
    // Ends a shot in progress first. Otherwise the older cycle would go on and hide the ray of the
    // new one too early.
    Stop();
    cycle_ = StartRoutine(Cycle());
}

Routine QXLaserMatrixBeam::Cycle() {
    PlaySource(asCharge);
    Show(laser, true);
    // With the default times the charge object shows from 0 to 0.5 s, the ray and muzzle from 0.5
    // to 1.5 s, and then all are dark.
    co_await Wait(chargeTime);
    PlaySource(asBeam);
    Show(laser, false);
    Show(ray, true);
    Show(muzzle, true);
    co_await Wait(lifeTime);
    // Stop is called here from inside the routine that cycle_ refers to, so keep it the last step.
    Stop();
}

void QXLaserMatrixBeam::Stop() {
    if (cycle_.IsRunning()) StopRoutine(cycle_);
    Show(muzzle, false);
    Show(ray, false);
    Show(laser, false);
}

bool QXLaserMatrixBeam::IsFiring() const {
    SceneObject* r = ray.Get();
    // Looks at the ray's own active flag, so a beam that is still charging does not count as
    // firing.
    return r && r->activeSelf();
}

// --- Matrix --------------------------------------------------------------------------------------

void QXLaserMatrix::OnCreate() {
    // Timings set on the beams themselves are overwritten here, while their sounds are replaced
    // only if the matrix has its own. This happens once, so later changes to the matrix times do
    // not reach the beams.
    for (QXLaserMatrixBeam* beam : object()->GetComponentsInChildren<QXLaserMatrixBeam>(true)) {
        beam->chargeTime = chargeTime;
        beam->lifeTime = lifeTime;
        if (asCharge) beam->asCharge = asCharge;
        if (asBeam) beam->asBeam = asBeam;
    }
}

void QXLaserMatrix::OnEnable() {
    if (playOnAwake) Play();
}

void QXLaserMatrix::Play() {
    // Restarts the order of steps but does not darken beams already lit; such a beam starts afresh
    // when its step calls Play.
    if (steps_.IsRunning()) StopRoutine(steps_);
    steps_ = StartRoutine(Steps());
}

Routine QXLaserMatrix::Steps() {
    for (size_t i = 0; i < sequences.size(); ++i) {
        for (const Ref<QXLaserMatrixBeam>& b : sequences[i].beams)
            if (QXLaserMatrixBeam* beam = b.Get()) beam->Play();
        // The delay runs from the start of the beams, not from their end. With a delay of 0.4 s
        // and beams lasting 0.5 + 1 s, the next step starts 1.1 s before this one goes dark.
        co_await Wait(sequences[i].delayAfter);
    }
}

void QXLaserMatrix::Stop() {
    // The steps are cancelled before the beams, so that no later step can light a beam again.
    if (steps_.IsRunning()) StopRoutine(steps_);
    for (const QXLaserMatrixSeq& step : sequences)
        for (const Ref<QXLaserMatrixBeam>& b : step.beams)
            if (QXLaserMatrixBeam* beam = b.Get()) beam->Stop();
}

// --- Line beam -----------------------------------------------------------------------------------

void LineBeamAnimator::OnCreate() { line = GetComponent<LineRenderer>(); }

void LineBeamAnimator::OnEnable() {
    // Chain nodes may live outside this object's hierarchy, so they are switched on and off
    // explicitly along with the beam.
    for (const Ref<Transform>& n : chainNodes)
        if (Transform* node = n.Get()) node->object()->SetActive(true);
    // Shapes the line at once, so it does not show old points before the first Update.
    UpdateBeam();
}

void LineBeamAnimator::OnDisable() {
    for (const Ref<Transform>& n : chainNodes)
        if (Transform* node = n.Get()) node->object()->SetActive(false);
}

void LineBeamAnimator::Update() { UpdateBeam(); }

float LineBeamAnimator::Width() const {
    // Maps widthMult from 1..maxMult onto minWidth..maxWidth. With the defaults the slope is 1.5 /
    // 2 = 0.75, so a widthMult of 2 gives 2.25. The result is not clamped: 5 gives 4.5. A maxMult
    // of 1 or less gives a flat minWidth and avoids dividing by zero.
    float slope = maxMult > 1 ? (maxWidth - minWidth) / (maxMult - 1) : 0;
    return minWidth + slope * (widthMult - 1);
}

void LineBeamAnimator::UpdateBeam() {
    // Must come before startPos is read, since startPos is taken from this object's own position.
    if (Transform* s = startObj.Get()) transform()->SetPosition(s->position());
    if (updateStartPos) startPos = transform()->position();
    if (Transform* e = endObj.Get(); updateEndPos && e) endPos = e->position();
    LineRenderer* l = line.Get();
    if (l && updateSize) l->SetWidth(Width(), Width());
    float length = 0;
    // A chain needs at least two nodes, which also keeps count - 1 above zero below. A single node
    // falls back to the straight line from startPos to endPos.
    if (chainNodes.size() > 1) {
        int count = static_cast<int>(chainNodes.size());
        int step = 180 / (count - 1);
        std::vector<Vec3> points;
        for (int i = 0; i < count; ++i) {
            Transform* node = chainNodes[i].Get();
            if (!node) continue;
            if (autoArc) {
                // Spreads the nodes over a half ellipse: with five nodes the step is 45 degrees,
                // running from (0, 2) through (1, 0) to (0, -2) in local space.
                float a = static_cast<float>(i * step) * DEG2RAD;
                node->SetLocalPosition({std::sin(a), 2 * std::cos(a), 0});
            }
            // Measured after the node is placed, so the length follows the new arc. Empty nodes
            // are skipped, and the line joins their neighbours directly.
            if (!points.empty()) length += Vec3::Distance(points.back(), node->position());
            points.push_back(node->position());
        }
        if (l) l->SetPositions(points);
    } else {
        if (l) l->SetPositions({startPos, endPos});
        length = Vec3::Distance(startPos, endPos);
    }
    // The impact sits at endPos in chain mode too, not at the last node.
    if (Transform* hit = impact.Get()) hit->SetPosition(endPos);
    if (!l) return;
    // Ties the texture scale to the length so the pattern keeps its size as the beam stretches:
    // length 6 with textureLengthScale 3 gives 2.
    if (textureLengthScale > 0) l->textureScale = {length / textureLengthScale, 1};
    if (textureScrollSpeed != 0) l->textureOffset.x -= Time::deltaTime() * textureScrollSpeed;
}

// --- Line collider -------------------------------------------------------------------------------

void QXBoxCol2DLine::Start() {
    // An assigned box is kept; only an empty reference falls back to the collider on this object.
    if (!box) box = GetComponent<BoxCollider2D>();
}

void QXBoxCol2DLine::Update() { UpdateLine(); }

void QXBoxCol2DLine::UpdateLine() {
    BoxCollider2D* b = box.Get();
    Transform* t = target.Get();
    if (!b || !t) return;
    Vec3 d = t->position() - b->transform()->position();
    float length = d.Length();
    VlyTransformExtention::LookAt2D(b->transform(), t);
    // The box grows along its local x axis, which LookAt2D has to turn towards the target. For a
    // distance of 4 it is 4 long and centred at 2, so it reaches from the object to the target.
    b->SetSize({length, width});
    b->SetOffset({length / 2, 0});
}
