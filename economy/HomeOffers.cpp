/*
 * Sets up the home screen's offer buttons, then on arrival looks for one award to show. Start
 * takes a kept award before a new one from the feed and opens the gift screen if either is ready,
 * then makes the live-ops offer. Update keeps the countdown and the starter-pack button current,
 * and the click handlers open the matching popup.
 */
#include "economy/HomeOffers.h"

#include "economy/HandleAward.h"
#include "economy/ManagerGift.h"
#include "economy/OfferFeeds.h"
#include "economy/OfferPopups.h"
#include "economy/UILiveOps.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(HomeOffers) {
    type.Field("btnStarterPack", &HomeOffers::btnStarterPack)
        .Field("btnSale", &HomeOffers::btnSale)
        .Field("txtSaleTime", &HomeOffers::txtSaleTime)
        .Field("btnBestSale", &HomeOffers::btnBestSale)
        .Method("ClickStarterPack", &HomeOffers::ClickStarterPack)
        .Method("ClickSale", &HomeOffers::ClickSale)
        .Method("ClickBestSale", &HomeOffers::ClickBestSale);
}

namespace {
bool StarterPackLeft() {
    // Packs are numbered from 1 to COUNT inclusive.
    for (int pack = 1; pack <= StarterPacks::COUNT; ++pack)
        if (!StarterPacks::Bought(pack)) return true;
    return false;
}
void SetShown(const Ref<Button>& b, bool shown) {
    if (Button* button = b.Get()) button->object()->SetActive(shown);
}
} // namespace

void HomeOffers::Start() {
    // Runs before isBestSale is read on the next line to decide whether the button shows.
    OfferFeeds::ApplyBestSale();
    SetShown(btnBestSale, GAMESTATE::isBestSale);
    SetShown(btnStarterPack, StarterPackLeft());
    OnClick(btnStarterPack, this, &HomeOffers::ClickStarterPack);
    OnClick(btnSale, this, &HomeOffers::ClickSale);
    OnClick(btnBestSale, this, &HomeOffers::ClickBestSale);

    SubscriptionManager::OfferDailyAwards();
    // An award kept from an earlier start, else the next one of the feed, given once.
    bool award = HandleAward::Resume();
    if (!award)
        if (std::optional<OfferFeeds::AwardEntry> next = OfferFeeds::NextAward()) {
            // Marked before it is handled, so an award that OK_Start refuses is marked as well.
            OfferFeeds::MarkAwardGiven(next->id);
            // OK_Start takes no argument and reads this field, so it must be filled first.
            GAMESTATE::award = next->award;
            award = HandleAward::OK_Start();
        }
    if (award) ManagerGift::Show();
    // The flag is static: coming back to the home screen with a new component doesn't repeat the
    // offer.
    if (!liveOpsOffered_) {
        liveOpsOffered_ = true;
        OfferFeeds::OfferLiveOps();
        if (GAMESTATE::hasLiveOps) UILiveOps::Show();
    }
}

void HomeOffers::Update() {
    if (Text* t = txtSaleTime.Get()) {
        DateTime now = DateTime::Now();
        t->SetText(DialogSaleItem::CountdownText(now.Hour(), now.Minute(), now.Second()));
    }
    // The last starter pack bought goes with its button.
    if (Button* b = btnStarterPack.Get(); b && b->object()->activeSelf() && !StarterPackLeft()) b->object()->SetActive(false);
}

void HomeOffers::ClickStarterPack() {
    PlayClickSound();
    StartPackController::Show();
}

void HomeOffers::ClickSale() {
    PlayClickSound();
    DialogSaleItem::ShowDaySale(nullptr);
}

void HomeOffers::ClickBestSale() {
    PlayClickSound();
    UIBestSale::Show(ItemManager::packBestSaling, nullptr);
}
