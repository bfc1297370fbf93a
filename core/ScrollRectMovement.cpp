/*
 * Update drives the scroll with a timer and two flags, and the pointer handlers steer it by
 * changing them. A touch freezes Update, and a release clears the movement and restarts the timer
 * with the shorter or longer delay set for touches. OnCreate must run first, as it stores the
 * transform to move and the position to return to.
 */
#include "core/ScrollRectMovement.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"

using namespace engine;

NR_COMPONENT(ScrollRectMovement) {
    type.Field("scrollRect", &ScrollRectMovement::scrollRect)
        .Field("startMoveDelay", &ScrollRectMovement::startMoveDelay)
        .Field("touchReturnMoveDelay", &ScrollRectMovement::touchReturnMoveDelay)
        .Field("autoMoveSpeed", &ScrollRectMovement::autoMoveSpeed)
        .Field("rectTransform", &ScrollRectMovement::rectTransform)
        .Field("groupTransform", &ScrollRectMovement::groupTransform)
        .Field("topContentMovementHigh", &ScrollRectMovement::topContentMovementHigh)
        .Method("OnMoveOutScrollView", &ScrollRectMovement::OnMoveOutScrollView);
}

void ScrollRectMovement::OnCreate() {
    mTransform = transform();
    isAutoMove = false;
    isInTouch = false;
    autoMoveDelay = startMoveDelay;
    startTranslateTimeControl = Time::realTime();
    initContentPos = transform()->position();
}

void ScrollRectMovement::Update() {
    if (isInTouch) return;
    float now = Time::realTime();
    // While the content already moves, this fires again after each delay and changes nothing
    // visible.
    if (now - startTranslateTimeControl >= autoMoveDelay) {
        startTranslateTimeControl = now;
        isAutoMove = true;
    }
    if (!isAutoMove) return;
    // At a speed of 100, a frame of 0.02 seconds moves the content by 2.
    mTransform->Translate({0, autoMoveSpeed * Time::deltaTime(), 0}, Transform::Space::Self);
    // The height is read from rectTransform while mTransform is what moves; without a
    // rectTransform the content never starts over.
    if (rectTransform && rectTransform->GetAnchoredPosition().y >= topContentMovementHigh) {
        Log::Info("mTransform.position.y{}", mTransform->position().y);
        Log::Info("topContentMovementHigh{}", topContentMovementHigh);
        OnMoveOutScrollView();
    }
}

void ScrollRectMovement::OnPointerDown(PointerEvent&) { isInTouch = true; }

void ScrollRectMovement::OnPointerUp(PointerEvent&) {
    isAutoMove = false;
    isInTouch = false;
    startTranslateTimeControl = Time::realTime();
    autoMoveDelay = touchReturnMoveDelay;
}

// isAutoMove stays set, so the next round begins without a new delay.
void ScrollRectMovement::OnMoveOutScrollView() { mTransform->SetPosition(initContentPos); }
