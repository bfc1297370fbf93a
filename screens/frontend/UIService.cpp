/*
 * Runs three small parts of the home screen's UI: a services popup whose clicks lead on to the
 * settings, gift-code and daily-gift popups, an about popup that fills its texts in Start, and a
 * component that only carries button positions. Both popups open through Instance() and the shared
 * BasePopup::Show. They touch the same flag, ItemManager::isHome: opening the about popup clears
 * it, and destroying the services popup sets it.
 */
#include "screens/frontend/UIService.h"

#include "economy/GiftCodes.h"
#include "economy/UIDailyGiftNew.h"
#include "screens/ScreenText.h"
#include "screens/frontend/HomeController.h"
#include "screens/frontend/UISetting.h"
#include "state/ItemManager.h"

#include "engine/Device.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(UIService) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnDailyGift", &UIService::btnDailyGift)
        .Field("btnInvite", &UIService::btnInvite)
        .Field("btnFanpage", &UIService::btnFanpage)
        .Field("btnRate", &UIService::btnRate)
        .Field("btnGift", &UIService::btnGift)
        .Field("btnMore", &UIService::btnMore)
        .Field("btnShareGame", &UIService::btnShareGame)
        .Field("btnAbout", &UIService::btnAbout)
        .Field("btnYoutube", &UIService::btnYoutube)
        .Field("btnSetting", &UIService::btnSetting)
        .Method("ClickSetting", &UIService::ClickSetting)
        .Method("ClickDailyGift", &UIService::ClickDailyGift)
        .Method("ClickGiftCode", &UIService::ClickGiftCode);
}

NR_COMPONENT(AboutUs) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("deviceId", &AboutUs::deviceId)
        .Field("gameVersion", &AboutUs::gameVersion)
        .Field("deviceIdInput", &AboutUs::deviceIdInput);
}

NR_COMPONENT(UIMenuIpad) {
    type.Field("btnEvent", &UIMenuIpad::btnEvent)
        .Field("btnVip", &UIMenuIpad::btnVip)
        .Field("btnSetting", &UIMenuIpad::btnSetting)
        .Field("btnAchieve", &UIMenuIpad::btnAchieve)
        .Field("btnFirstTime", &UIMenuIpad::btnFirstTime)
        .Field("btnRank", &UIMenuIpad::btnRank)
        .Field("btnSpin", &UIMenuIpad::btnSpin)
        .Field("btnCard", &UIMenuIpad::btnCard);
}

void UIService::Show() { Instance()->BasePopup::Show(nullptr, true, nullptr); }

void UIService::ClickGiftCode() {
    PlayClickSound();
    UIDialogGiftCode::Show();
}

void UIService::ClickSetting() {
    PlayClickSound();
    UISetting::Show();
}

// The second argument is the negated claim check: false while today's gift still waits, true once
// it cannot be claimed. The day is a static of HomeController, so this works without a home screen
// instance.
void UIService::ClickDailyGift() { UIDailyGiftNew::Show(HomeController::dayReturn, !UIDailyGiftNew::CanClaimToday()); }

Routine UIService::ShareScreenshot() { co_await EndOfFrame(); }

void UIService::OnDestroy() {
    ItemManager::isHome = true;
    // The back object is left alone while isVipShow is set. The home screen may not exist when
    // this popup is destroyed, so the pointer is tested first.
    if (!ItemManager::isVipShow)
        if (HomeController* home = HomeController::Existing()) home->CheckShowAvatar(true);
}

void AboutUs::Show() {
    ItemManager::isHome = false;
    Instance()->BasePopup::Show(nullptr, true, nullptr);
}

void AboutUs::Start() {
    if (Text* t = deviceId.Get()) t->SetText("Device ID: ");
    if (Text* t = gameVersion.Get()) t->SetText("Version: " + Prefs::GetString("buildVersion", "1.00"));
    // Filled without notifying, so the field's change listeners do not take the id for typed
    // input.
    if (InputField* field = deviceIdInput.Get()) field->SetTextWithoutNotify(Device::DeviceUniqueIdentifier());
}
