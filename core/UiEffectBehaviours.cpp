/*
 * Runs small visual behaviours, each working alone on the object that carries it. The timer, the
 * fading label and the spinner advance in Update, while the others act once at Start, on enabling
 * or on a pointer event. Fields registered here can be filled from the scene before those calls
 * use them.
 */
#include "core/UiEffectBehaviours.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/anim/ParticleSystem.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(AutoDisable) {
    type.Field("lifeTime", &AutoDisable::lifeTime).Method("SetLifeTime", &AutoDisable::SetLifeTime);
}
NR_COMPONENT(FadeText) { type.Field("textRef", &FadeText::textRef); }
NR_COMPONENT(SetLayer) {
    type.Field("orderLayer", &SetLayer::orderLayer)
        .Field("layerName", &SetLayer::layerName)
        .Field("timeLife", &SetLayer::timeLife)
        .Field("dontDes", &SetLayer::dontDes)
        .Method("Des", &SetLayer::Des);
}
NR_COMPONENT(UIButtonLayout) {}
NR_COMPONENT(RollObject) { type.Field("speedRoll", &RollObject::speedRoll); }
NR_COMPONENT(QXFrameRateLimit) { type.Field("frameRate", &QXFrameRateLimit::frameRate); }

// ---------------------------------------------------------------- AutoDisable

void AutoDisable::SetLifeTime(float value) {
    lifeTime = value;
    // Restarts the running countdown too; setting lifeTime alone would count only from the next
    // enable.
    currentLifeTime = value;
}

void AutoDisable::OnEnable() { currentLifeTime = lifeTime; }
void AutoDisable::OnDisable() { currentLifeTime = -1; }

void AutoDisable::Update() {
    // Above 0 the timer runs, from 0 down to just above -1 it has expired, and at -1 it rests. A
    // lifeTime of 0 therefore switches the object off at its first update.
    if (currentLifeTime > 0) {
        currentLifeTime -= Time::deltaTime();
    } else if (currentLifeTime > -1) {
        currentLifeTime = -1;
        object()->SetActive(false);
    }
}

// ---------------------------------------------------------------- FadeText

void FadeText::Start() { textRef = GetComponent<Text>(); }

void FadeText::Update() {
    if (!textRef) return;
    // Read back from the label each frame, so giving the label a new alpha starts the fade again.
    // From 1 it takes about 100 frames, whatever their length.
    alpha = textRef->color.a;
    if (alpha <= 0) return;
    alpha = std::max(0.0f, alpha - 0.01f);
    textRef->color = Color{1, 1, 1, alpha};
}

// ---------------------------------------------------------------- SetLayer

void SetLayer::Start() {
    // The particle system is tried first and the plain renderer is only the fallback; with
    // neither, the lifetime below still applies.
    Renderer* renderer = GetComponent<ParticleSystem>();
    if (!renderer) renderer = GetComponent<Renderer>();
    if (renderer) {
        renderer->sortingLayerName = layerName;
        renderer->sortingOrder = orderLayer;
    }
    if (timeLife > 0) CallLater(&SetLayer::Des, timeLife);
}

void SetLayer::Des() {
    // dontDes is read when the timer fires, so it can still be set while the time runs.
    if (!dontDes) engine::Destroy(object());
}

// ---------------------------------------------------------------- UIButtonLayout

void UIButtonLayout::Start() {
    scale = {1.08f, 1.08f, 1};
    mTrans = transform();
}

void UIButtonLayout::OnPointerEnter(PointerEvent&) { (mTrans ? mTrans.Get() : transform())->SetLocalScale(scale); }
// Returns to a scale of exactly 1, not to the scale the button had before the pointer came.
void UIButtonLayout::OnPointerExit(PointerEvent&) { (mTrans ? mTrans.Get() : transform())->SetLocalScale({1, 1, 1}); }

// ---------------------------------------------------------------- RollObject

void RollObject::OnCreate() { mTransform = transform(); }

void RollObject::OnEnable() {
    roll = true;
    // Angles are taken afresh at each enable, then summed in tmp instead of being read back. With
    // speedRoll 90, a frame of 0.02 s adds 1.8 degrees.
    tmp = transform()->localEulerAngles();
}

void RollObject::Update() {
    if (!roll || !mTransform) return;
    tmp.z += Time::deltaTime() * speedRoll;
    mTransform->SetLocalEulerAngles(tmp);
}

// ---------------------------------------------------------------- QXFrameRateLimit

// The engine steps at a fixed rate and presents without waiting for the display, so only the
// target rate is set.
void QXFrameRateLimit::OnEnable() { Time::SetTargetFrameRate(frameRate); }
