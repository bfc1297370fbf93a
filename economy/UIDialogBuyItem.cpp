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
        .Field("txtPrice", &UIDialogBuyItem::txtPrice)
        .Field("btnYes", &UIDialogBuyItem::btnYes)
        .Field("btnNo", &UIDialogBuyItem::btnNo)
        .Field("sprItem", &UIDialogBuyItem::sprItem)
        .Method("ClickYes", &UIDialogBuyItem::ClickYes)
        .Method("ClickNo", &UIDialogBuyItem::ClickNo);
}

void UIDialogBuyItem::Show(int item, int gold, std::function<void()> OnYesAction, std::function<void()> OnNoAction) {
    UIDialogBuyItem* popup = Instance();
    popup->item = item;
    popup->gold = gold;
    popup->yesAction = std::move(OnYesAction);
    popup->noAction = std::move(OnNoAction);
    if (Image* img = popup->imgItem.Get(); img && item >= 0 && item < static_cast<int>(popup->sprItem.size()))
        img->sprite = popup->sprItem[static_cast<size_t>(item)];
    if (Text* t = popup->txtPrice.Get()) t->SetText(FormatNumber(gold, 0));
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIDialogBuyItem::Start() {
    if (Button* b = btnYes.Get()) b->onClick.AddListener([this] { ClickYes(); }, this);
    if (Button* b = btnNo.Get()) b->onClick.AddListener([this] { ClickNo(); }, this);
}

void UIDialogBuyItem::Close(std::function<void()> action) {
    // The first answer decides: a popup on its way out takes no second one.
    if (!IsShowed()) return;
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    Hide([action = std::move(action)] {
        if (action) action();
    });
}

void UIDialogBuyItem::ClickYes() { Close(yesAction); }
void UIDialogBuyItem::ClickNo() { Close(noAction); }
