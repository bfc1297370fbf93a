/*
 * Fills a popup with the picture and price of one purchase, keeps the caller's two callbacks in
 * it, and opens it. Start wires the two buttons to OnClickYes and OnClickNo, which both end in
 * Close with their own callback. Close lets an answer through while the popup is shown, and the
 * callback runs from Hide's completion.
 */
#include "economy/UIDialogBuyItem.h"

#include "core/SoundManager.h"
#include "state/GAMESTATE.h"

#include "engine/Format.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(UIDialogBuyItem) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("imgItem", &UIDialogBuyItem::imgItem)
        .Field("txtGold", &UIDialogBuyItem::txtGold)
        .Field("btnYes", &UIDialogBuyItem::btnYes)
        .Field("btnNo", &UIDialogBuyItem::btnNo)
        .Field("listSprItem", &UIDialogBuyItem::listSprItem)
        .Method("OnClickYes", &UIDialogBuyItem::OnClickYes)
        .Method("OnClickNo", &UIDialogBuyItem::OnClickNo);
}

void UIDialogBuyItem::Show(int item, int gold, std::function<void()> OnYesAction, std::function<void()> OnNoAction) {
    UIDialogBuyItem* popup = Instance();
    popup->item = item;
    popup->gold = gold;
    popup->YesAction = std::move(OnYesAction);
    popup->NoAction = std::move(OnNoAction);
    // The item number indexes the picture list directly, so item 5 takes the sixth entry. A number
    // outside the list leaves the former sprite in place, and the popup still opens with its
    // price.
    if (Image* img = popup->imgItem.Get(); img && item >= 0 && item < static_cast<int>(popup->listSprItem.size())) {
        img->sprite = popup->listSprItem[static_cast<size_t>(item)];
        // A booster and a ship differ in shape: each is drawn at its own size.
        img->SetNativeSize();
    }
    if (Text* t = popup->txtGold.Get()) t->SetText(FormatNumber(gold, 0));
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIDialogBuyItem::Start() {
    if (Button* b = btnYes.Get()) b->onClick.AddListener([this] { OnClickYes(); }, this);
    if (Button* b = btnNo.Get()) b->onClick.AddListener([this] { OnClickNo(); }, this);
}

// Takes the callback by value, so the stored YesAction or NoAction is copied first. The copy stays
// valid even if the callback calls Show again and overwrites those members.
void UIDialogBuyItem::Close(std::function<void()> action) {
    // The first answer decides: a popup on its way out takes no second one.
    if (!IsShowed()) return;
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    Hide([action = std::move(action)] {
        // Either callback may be empty, and calling an empty std::function would throw.
        if (action) action();
    });
}

void UIDialogBuyItem::OnClickYes() { Close(YesAction); }
void UIDialogBuyItem::OnClickNo() { Close(NoAction); }
