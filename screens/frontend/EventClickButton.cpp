/*
 * Turns pointer events into a size change and a click event: entering enlarges the object, leaving
 * or releasing restores the scale stored in Start, and Release then notifies the subscribers.
 */
#include "screens/frontend/EventClickButton.h"

#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(EventClickButton) {
    type.Field("sound", &EventClickButton::sound)
        .Field("methodName", &EventClickButton::methodName)
        .Field("dontScale", &EventClickButton::dontScale)
        .Method("Release", &EventClickButton::Release);
}

NR_COMPONENT(EventController) {
    type.Field("txtDay", &EventController::txtDay)
        .Field("txtMinute", &EventController::txtMinute)
        .Field("btnEvent", &EventController::btnEvent)
        .Field("btnRentOrLiveOps", &EventController::btnRentOrLiveOps)
        .Field("imgEvent", &EventController::imgEvent)
        .Method("Updateboss_V2", &EventController::Updateboss_V2)
        .Method("ClickRentOrLiveOps", &EventController::ClickRentOrLiveOps);
}

void EventClickButton::OnCreate() { mTransform = transform(); }

// This is the resting scale. A change made to it later by other code is undone at the next exit or
// release.
void EventClickButton::Start() { saveScale = transform()->localScale(); }

void EventClickButton::OnPointerEnter(PointerEvent&) {
    if (dontScale) return;
    // A scale of 2 becomes 2.2. The way back uses the stored value, so no rounding error builds
    // up.
    transform()->SetLocalScale(transform()->localScale() * 1.1f);
}

void EventClickButton::OnPointerExit(PointerEvent&) { transform()->SetLocalScale(saveScale); }

void EventClickButton::OnPointerClick(PointerEvent&) { Release(); }

void EventClickButton::Release() {
    // Restored before the event, so a subscriber that hides the button leaves it at its resting
    // size.
    transform()->SetLocalScale(saveScale);
    OnClickButton.Invoke();
}
