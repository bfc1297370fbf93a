/*
 * Answers the opening call of each offer screen by reporting it to MissingOwner under one shared
 * owner name, with the pack or item number where there is one; callbacks and flags are not used.
 */
#include "economy/OfferPopups.h"

#include "core/MissingOwner.h"

namespace {
constexpr const char* OWNER = "the shop's offers";
}

void UIBestSale::Show(int pack, const std::function<void()>&) { MissingOwner::Called(OWNER, "UIBestSale::Show", pack); }

void DialogSaleItem::Show(int item, bool, const std::function<void()>&) {
    MissingOwner::Called(OWNER, "DialogSaleItem::Show", item);
}

void DialogSaleItem::ShowRandom(const std::function<void()>&, bool) { MissingOwner::Called(OWNER, "DialogSaleItem::ShowRandom"); }

void UiSubscription::Show(const std::function<void()>&) { MissingOwner::Called(OWNER, "UiSubscription::Show"); }

void StartPackController::Show() { MissingOwner::Called(OWNER, "StartPackController::Show"); }
