/*
 * Runs the best-sale popup, the countdown on the home button and the buy button inside a pack.
 * Both countdowns start from GAMESTATE::timeStartBestSaleInDevice and add Days() to get the end,
 * which they fix once, in Show or in Start, and then compare with TimeFromToGoogle's clock at each
 * update. The buy button works apart from them, and reports a failed payment through the popup
 * class.
 */
#include "economy/BestSale.h"

#include "core/AnalysticManager.h"
#include "core/DateTimeUtils.h"
#include "core/TimeFromToGoogle.h"
#include "economy/InappButton.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(UIBestSale) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("listPack", &UIBestSale::listPack)
        .Field("btnClose", &UIBestSale::btnClose)
        .Field("txtTimeSale", &UIBestSale::txtTimeSale)
        .Field("packFriday", &UIBestSale::packFriday)
        .Method("ClickClose", &UIBestSale::ClickClose);
}

NR_COMPONENT(CountTimeBestSale) { type.Field("txtTimeBestSale", &CountTimeBestSale::txtTimeBestSale); }

NR_COMPONENT(InappBestSale) {
    // The member type is registered as "packType", so that is the name to look for in the
    // component's data.
    type.Field("btnBuy", &InappBestSale::btnBuy)
        .Field("sku", &InappBestSale::sku)
        .Field("skuSale", &InappBestSale::skuSale)
        .Field("packType", &InappBestSale::type)
        .Field("textTrue", &InappBestSale::textTrue)
        .Field("textSale", &InappBestSale::textSale)
        .Field("truePrice", &InappBestSale::truePrice)
        .Field("salePrice", &InappBestSale::salePrice)
        .Method("ClickBuy", &InappBestSale::ClickBuy);
}

namespace {
// At least 1, also without feed data or with a total of 0 or less, so the end of the sale falls
// after its start.
int Days() { return GAMESTATE::dataBestSale ? std::max(1, GAMESTATE::dataBestSale->totalDaySale) : 1; }
} // namespace

bool UIBestSale::SpecialSeason() {
    int day = DateTime::Now().DayOfYear();
    // The range is in days of the year, so its dates move with leap years: counted from 1 January
    // as day 1, it is 22 to 25 November in a common year and 21 to 24 November in a leap year.
    return day >= 326 && day <= 329;
}

std::string UIBestSale::SpanText(const TimeSpan& span) {
    return DateTimeUtils::FormatTime(span.Hours(), span.Minutes(), span.Seconds());
}

void UIBestSale::Show(int pack, const std::function<void()>& callback) {
    Log::Info("best sale: pack {}", pack);
    UIBestSale* popup = Instance();
    // Without a popup instance nothing is marked as shown, since isBestSaleShowed is set further
    // down.
    if (!popup) return;
    if (callback) popup->closeAction = callback;
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILY_START, false);
    popup->startTime = GAMESTATE::timeStartBestSaleInDevice.AddDays(Days());
    Log::Info("best sale ends {}", popup->startTime.ToString());
    // The season takes precedence and the pack number is then ignored. Otherwise pack counts from
    // 1, so pack 3 is listPack[2]; a number outside the list switches on no pack, yet the popup
    // still opens.
    if (SpecialSeason()) {
        if (SceneObject* f = popup->packFriday.Get()) f->SetActive(true);
    } else if (pack >= 1 && pack <= static_cast<int>(popup->listPack.size())) {
        if (SceneObject* p = popup->listPack[static_cast<size_t>(pack - 1)].Get()) p->SetActive(true);
    }
    ItemManager::isBestSaleShowed = true;
    // The qualified name is needed because the static Show of this class hides the base's one.
    popup->BasePopup::Show(nullptr, true, nullptr);
}

// This is isBestSaleShow, a different flag from the isBestSaleShowed that Show sets. It is
// returned by reference, so a caller can change it.
bool& UIBestSale::ShownFlag() { return ItemManager::isBestSaleShow; }

void UIBestSale::Update() {
    DateTime now = TimeFromToGoogle::UtcNow();
    countTime = now - GAMESTATE::timeStartBestSaleInDevice;
    // Both ends are excluded; outside the campaign the text keeps its last value and the popup is
    // not closed here.
    if (countTime > TimeSpan::Zero() && countTime < TimeSpan::FromDays(Days())) {
        countTimeNew = startTime - now;
        if (Text* t = txtTimeSale.Get()) t->SetText(SpanText(countTimeNew));
    }
}

void CountTimeBestSale::Start() { startTime = GAMESTATE::timeStartBestSaleInDevice.AddDays(Days()); }

void CountTimeBestSale::Update() {
    DateTime now = TimeFromToGoogle::UtcNow();
    countTime = now - GAMESTATE::timeStartBestSaleInDevice;
    // The first instant and the full day both count as outside. Nothing in this class switches the
    // object on again once it is hidden.
    if (countTime <= TimeSpan::Zero() || countTime >= TimeSpan::FromDays(1)) {
        object()->SetActive(false);
        return;
    }
    if (Text* t = txtTimeBestSale.Get()) t->SetText(UIBestSale::SpanText(startTime - now));
}

void InappBestSale::Start() {
    // Guards against a second call, which would add the click listener again and let one press
    // start two purchases.
    if (started_) return;
    started_ = true;
    if (Button* b = btnBuy.Get()) {
        b->onClick.AddListener([this] { ClickBuy(); }, this);
        if (Text* label = b->GetComponentInChildren<Text>(true)) label->SetText(Localized("btn_buy"));
    }
    // The sale label goes with skuSale, the product ClickBuy purchases; sku serves just for the
    // regular price beside it.
    if (Text* t = textSale.Get()) t->SetText(PriceOr(skuSale, salePrice));
    if (Text* t = textTrue.Get()) t->SetText(PriceOr(sku, truePrice));
    if (AnalysticManager* a = AnalysticManager::Existing()) a->PopupShow(skuSale);
}

void InappBestSale::ClickBuy() {
    // The callback captures nothing, so it stays valid if this button is destroyed before the
    // payment result arrives.
    InAppManager::PurchaseProduct(skuSale, type, IapStatus::BestSale, [](const PurchaseCallBack& result) {
        if (!result.success) UIBestSale::PaymentFailed();
    });
}
