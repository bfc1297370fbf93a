/*
 * Keeps the two answer actions handed to Show and runs the one that matches the button pressed,
 * then puts the panel back where it stood at Start. Show slides the panel to height 0. Hide jumps
 * back without a slide, so savePosition has to be filled by Start before Hide can use it.
 */
#include "economy/DialogBuyItem.h"

#include "hangar/ships/ImageChange.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <string>

using namespace engine;

NR_COMPONENT(DialogBuyItem) {
    type.Field("images", &DialogBuyItem::images)
        .Field("goldText", &DialogBuyItem::goldText)
        .Method("OnClickYes", &DialogBuyItem::OnClickYes)
        .Method("OnClickNo", &DialogBuyItem::OnClickNo)
        .Method("Hide", &DialogBuyItem::Hide);
}

void DialogBuyItem::OnCreate() { mTransform = object()->transform(); }

void DialogBuyItem::Start() {
    if (Transform* t = mTransform.Get()) savePosition = t->position();
}

void DialogBuyItem::Show(int item, int gold, std::function<void()> OnYesAction, std::function<void()> OnNoAction) {
    checkShow = true;
    if (Transform* t = mTransform.Get()) {
        // A second Show during a slide drops the old tween, so two tweens never pull at the same
        // transform, and the new slide goes on from the current height.
        Tweens::Kill(t);
        Tweens::MoveY(t, 0, SLIDE_SECONDS).SetEase(Ease::OutQuad);
    }
    YesAction = std::move(OnYesAction);
    NoAction = std::move(OnNoAction);
    if (ImageChange* picture = images.Get()) picture->ChangeImage(item);
    if (Text* t = goldText.Get()) t->SetText(std::to_string(gold));
}

// An empty action is skipped and the dialog still closes.
void DialogBuyItem::OnClickYes() {
    // A copy: the action may show the dialog again with new actions.
    if (std::function<void()> action = YesAction) action();
    Hide();
}

void DialogBuyItem::OnClickNo() {
    if (std::function<void()> action = NoAction) action();
    Hide();
}

void DialogBuyItem::Hide() {
    if (Transform* t = mTransform.Get()) {
        // A slide still under way would carry the dialog back into sight.
        Tweens::Kill(t);
        t->SetPosition(savePosition);
    }
    checkShow = false;
}
