/*
 * Chooses a sale pack by weighted chance, shows it in a popup, and fills in and handles the pack's
 * buy button. ShowRandom asks SalePackRecommender for a pack, redraws while the pick is excluded,
 * and hands the result to Show, which switches on that pack's object. The preferences "ItemSale"
 * and "TimeSale" hold the day's sale and the day it was drawn; ShowDaySale reads both, and the
 * buttons compare "ItemSale" with their own pack number to choose prices and product id. The draw
 * works on scores that CalculateTotalViewScore has just refreshed, so the two must stay together.
 */
#include "economy/SalePacks.h"

#include "core/AnalysticManager.h"
#include "core/DateTimeUtils.h"
#include "core/TimeFromToGoogle.h"
#include "economy/DialogInapp.h"
#include "economy/InappButton.h"
#include "hangar/ships/CardManager.h"
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/frontend/HomeController.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(SalePackRecommender) {}

NR_COMPONENT(DialogSaleItem) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("pack", &DialogSaleItem::pack)
        .Field("close", &DialogSaleItem::close)
        .Field("txtCountdown", &DialogSaleItem::txtCountdown)
        .Field("txtSale", &DialogSaleItem::txtSale)
        .Method("ClickClose", &DialogSaleItem::ClickClose);
}

// The member type is registered under the name "packType", here and in UIElementSale, so the
// registered name does not follow the member's.
NR_COMPONENT(InappSaleController) {
    type.Field("btnBuy", &InappSaleController::btnBuy)
        .Field("sku", &InappSaleController::sku)
        .Field("packType", &InappSaleController::type)
        .Field("textTrue", &InappSaleController::textTrue)
        .Field("textSale", &InappSaleController::textSale)
        .Field("truePrice", &InappSaleController::truePrice)
        .Field("salePrice", &InappSaleController::salePrice)
        .Field("lineSale", &InappSaleController::lineSale)
        .Method("ClickBuySale", &InappSaleController::ClickBuySale)
        .Method("GoInapp", &InappSaleController::GoInapp);
}

NR_COMPONENT(UIElementSale) {
    type.Field("sku", &UIElementSale::sku)
        .Field("packType", &UIElementSale::type)
        .Field("textTrue", &UIElementSale::textTrue)
        .Field("textSale", &UIElementSale::textSale)
        .Field("truePrice", &UIElementSale::truePrice)
        .Field("salePrice", &UIElementSale::salePrice)
        .Field("lineSale", &UIElementSale::lineSale);
}

namespace {

constexpr int X2_GOLD = static_cast<int>(SalePackType::X2InappGold);
constexpr int X2_CRYSTAL = static_cast<int>(SalePackType::X2InappCrystal);


// Sets the flags "x2Inapp1" to "x2Inapp6", one for each gold tier of the purchase catalogue.
void TurnOnDoubleGold() {
    for (int n = 1; n <= 6; ++n) Prefs::SetInt("x2Inapp" + std::to_string(n), 1);
}

} // namespace

// ------------------------------------------------------------------------------------------ packs

SalePacks::Title SalePacks::TitleOf(int pack) {
    // A row's position is its pack number, so rows must not be reordered. True marks a text key
    // and false a name shown as it stands: pack 3 is the key "title_lite_pack", pack 4 the plain
    // name "Drone Ticket".
    static const Title titles[COUNT] = {
            {"title_spaceship_pack", true}, {"title_supply_pack", true}, {"title_ultra_pack", true}, {"title_lite_pack", true},
            {"Drone Ticket", false},        {"Thunder Blade", false},    {"Light Phantom", false},   {"Sound Breaker", false},
            {"Phantom Assassin", false},    {"txt_legendary_pack", true}, {"x2 Gold Purchase", false}, {"title_king_pack", true},
            {"x2 Crystal Purchase", false}, {"Pirate King", false},      {"title_battlecruiser_pack", true},
            {"title_milionaire_pack", true}, {"Terminator", false}};
    return pack >= 0 && pack < COUNT ? titles[pack] : Title{"", false};
}

bool SalePackInfo::OwnedShip(int shipIndex) { return ShipCatalogue::Owned(shipIndex); }

// The ship itself counts too: for 7 the answer is true if ship 7, 8 or 9 is owned. An index above
// 9 gives false.
bool SalePackInfo::OwnedStrongerShip(int shipIndex) {
    for (int ship = std::max(1, shipIndex); ship <= 9; ++ship)
        if (OwnedShip(ship)) return true;
    return false;
}

bool SalePackInfo::DoubleGoldBought() { return Prefs::GetInt("DoubleGold", 0) == 1; }

// The score is stored in viewScore for the later draw as well as returned. GunPack and SuperShip
// are worked out afresh from defaultViewScore, while the cases with a level limit only ever set
// the score to 0 and otherwise keep the value it had.
int SalePackInfo::CalculateViewScore(int) {
    int level = Prefs::GetInt("Level", 1);
    // Takes off the penalty of each listed ship that is owned. A GunPack with ships 3 and 5 owned
    // loses 1 + 4 = 5 points; the result stops at 0, since a negative weight would upset the draw.
    auto fromDefault = [this](std::initializer_list<std::pair<int, int>> penalties) {
        int score = defaultViewScore;
        for (auto [ship, minus] : penalties)
            if (OwnedShip(ship)) score -= minus;
        viewScore = std::max(0, score);
    };
    switch (packType) {
    case SalePackType::GunPack: fromDefault({{3, 1}, {4, 2}, {5, 4}, {6, 8}}); break;
    case SalePackType::UltraPack:
        // The test for ship 6 comes second and wins: with only ship 8 owned the score is 5, with
        // ships 6 and 8 it is 0.
        if (OwnedStrongerShip(7)) viewScore = 5;
        if (OwnedShip(6)) viewScore = 0;
        break;
    case SalePackType::FlowShip:
        // Level 19 still keeps the score and level 20 drops it, as does owning any ship from 3 to
        // 9. The next cases follow the same pattern with higher limits.
        if (level > 19 || OwnedStrongerShip(3)) viewScore = 0;
        break;
    case SalePackType::LaserShip:
        if (level > 29 || OwnedStrongerShip(4)) viewScore = 0;
        break;
    case SalePackType::ArrangeShip:
        if (level > 39 || OwnedStrongerShip(5)) viewScore = 0;
        break;
    case SalePackType::ThroughShip:
        if (level > 49 || OwnedStrongerShip(6)) viewScore = 0;
        break;
    case SalePackType::PirateKing:
        if (level > 80 || OwnedStrongerShip(7)) viewScore = 0;
        break;
    case SalePackType::SuperShip: fromDefault({{7, 4}, {8, 8}}); break;
    case SalePackType::Terminator:
        if (OwnedStrongerShip(8)) viewScore = 0;
        break;
    case SalePackType::X2InappGold:
    // A weight of 0 means the draw cannot land on the doubling packs.
    case SalePackType::X2InappCrystal: viewScore = 0; break;
    default: break;
    }
    return viewScore;
}

float SalePackInfo::CalculatePercentage(int totalViewScore) const {
    if (totalViewScore == 0) return 0;
    // The division is done in whole numbers before the cast, so 3 of 7 gives 42, not 42.86.
    return static_cast<float>(viewScore * 100 / totalViewScore);
}

void SalePackRecommender::OnCreate() {
    // Emptied first, so a second call does not list the packs twice.
    listPacks.clear();
    for (int p = 0; p < SalePacks::COUNT; ++p) listPacks.emplace_back(static_cast<SalePackType>(p));
}

int SalePackRecommender::CalculateTotalViewScore(int currentLevel) {
    int total = 0;
    // Packs that checkSale refuses are neither counted nor rescored here, so the draw has to skip
    // them by the same test.
    for (SalePackInfo& info : listPacks)
        if (DialogSaleItem::checkSale(static_cast<int>(info.packType))) total += info.CalculateViewScore(currentLevel);
    return total;
}

SalePackType SalePackRecommender::GetRecommendSalePack() {
    int level = Prefs::GetInt("Level", 1);
    int total = CalculateTotalViewScore(level);
    if (total <= 0) return SalePackType::ArrangeShip;
    int roll = Random::Range(0, total);
    for (const SalePackInfo& info : listPacks) {
        if (!DialogSaleItem::checkSale(static_cast<int>(info.packType))) continue;
        // Walks the packs, taking each weight off the roll until the roll falls inside one. With
        // weights 5, 0 and 10 and a roll of 7, the first leaves 2, the second is passed over, and
        // 2 is below 10, so the third is chosen.
        if (roll < info.viewScore) return info.packType;
        roll -= info.viewScore;
    }
    return SalePackType::ArrangeShip;
}

void SalePackRecommender::SetBuyDoubleGoldState() { Prefs::SetInt("DoubleGold", 1); }

bool DialogSaleItem::checkSale(int packIndex) {
    if (packIndex < 0 || packIndex >= SalePacks::COUNT) return false;
    // Each ship pack goes once its own ship is owned; the bundles with a ship when their top ship is.
    auto owned = [](int ship) { return SalePackInfo::OwnedShip(ship); };
    switch (static_cast<SalePackType>(packIndex)) {
    case SalePackType::GunPack:
    case SalePackType::UltraPack:
    case SalePackType::ThroughShip:
    case SalePackType::LegendaryPack: return !owned(7);
    case SalePackType::FlowShip: return !owned(4);
    case SalePackType::LaserShip: return !owned(5);
    case SalePackType::ArrangeShip: return !owned(6);
    // This pack depends on a flag instead of a ship, the one that shop entry 10 carries in the
    // purchase catalogue.
    case SalePackType::X2InappGold: return Prefs::GetInt("x2Gold", 0) != 1;
    case SalePackType::PirateKing:
    case SalePackType::SuperShip: return !owned(8);
    case SalePackType::MillionairePack:
    case SalePackType::Terminator: return !owned(9);
    default: return true;
    }
}

// ------------------------------------------------------------------------------------------ the popup

void DialogSaleItem::Show(int item, bool sale, const std::function<void()>& callback) {
    if (item < 0 || item >= SalePacks::COUNT) {
        Log::Error("sale packs: there is no pack {}", item);
        // The callback still runs, so a flow waiting for the popup to close goes on without it.
        if (callback) callback();
        return;
    }
    DialogSaleItem* popup = Instance();
    if (!popup) return;
    // An empty callback leaves the stored closeAction alone. ShowRandom relies on this: it sets
    // closeAction itself and then passes nullptr.
    if (callback) popup->closeAction = callback;
    if (SceneObject* p = item < static_cast<int>(popup->pack.size()) ? popup->pack[static_cast<size_t>(item)].Get() : nullptr) p->SetActive(true);
    // Lets Update write the countdown into txtCountdown. Without a sale the same label holds the
    // pack's title, which a running countdown would overwrite.
    popup->startCD = sale;
    if (!sale) {
        SetLabel(popup->txtSale, "Buy Now");
        Log::Info("Show pack:{}", item);
        SalePacks::Title title = SalePacks::TitleOf(item);
        SetLabel(popup->txtCountdown, title.key ? Localized(title.text) : std::string(title.text));
        SceneObject* p = item < static_cast<int>(popup->pack.size()) ? popup->pack[static_cast<size_t>(item)].Get() : nullptr;
        if (InappSaleController* buy = p ? p->GetComponentInChildren<InappSaleController>(true) : nullptr)
            if (Text* t = buy->textTrue.Get()) t->object()->SetActive(false);
    }
    // The base must be named, because this class's own static Show hides the inherited one.
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void DialogSaleItem::ShowRandom(const std::function<void()>& callBack, bool isSale) {
    ItemManager* items = ItemManager::Instance();
    int day = items->GetDayPlayed();
    std::vector<int> recent;
    // From day 2 on, the packs of the last days (two on day 2, three later) are not offered again.
    for (int back = 1; back <= 3 && day >= 2; ++back)
        if (day - back >= 0) recent.push_back(items->GetDaySaleItem(day - back));
    int daySale = Prefs::GetInt("ItemSale", 0);
    auto excluded = [&](int a) {
        if (std::find(recent.begin(), recent.end(), a) != recent.end()) return true;
        // A plain offer also refuses the doubling packs and the pack stored as the day's sale; a
        // sale draw is held back only by the recent packs.
        return !isSale && (a == X2_GOLD || a == X2_CRYSTAL || a == daySale);
    };
    SalePackRecommender* recommender = SalePackRecommender::Instance();
    int a = static_cast<int>(recommender->GetRecommendSalePack());
    // The draw above counts as the first. The limit is needed because the recent packs can cover
    // every pack that still has a weight, and the loop would then never end.
    for (int draws = 1; excluded(a); ++draws) {
        if (draws >= MAX_DRAWS) {
            // Every pack drawn was offered lately: no offer this time, and the flow goes on.
            Log::Info("sale packs: no pack left to offer after {} draws", draws);
            if (callBack) callBack();
            return;
        }
        a = static_cast<int>(recommender->GetRecommendSalePack());
    }
    // Filed under today's number, where the calls of the following days look for recent packs.
    items->SetDaySaleItem(day, a);
    // Assigned even when empty, which clears an action left from an earlier showing.
    if (DialogSaleItem* popup = Instance()) popup->closeAction = callBack;
    Show(a, isSale, nullptr);
    if (isSale) {
        Prefs::SetInt("ItemSale", a);
        Prefs::SetInt("TimeSale", TimeFromToGoogle::Now().DayOfYear());
    } else {
        Log::Info("Show Normal:{}", a);
    }
}

void DialogSaleItem::ShowDaySale(const std::function<void()>& callback) {
    // The first call on a new day draws a sale, and later calls that day show the stored pack
    // again. If the draw finds no pack, "TimeSale" stays as it was and the next call draws again.
    if (Prefs::GetInt("TimeSale", 0) != TimeFromToGoogle::Now().DayOfYear()) ShowRandom(callback, true);
    else Show(Prefs::GetInt("ItemSale", 0), true, callback);
}

bool& DialogSaleItem::ShownFlag() { return ItemManager::isSaleInappShow; }

std::string DialogSaleItem::CountdownText(int hour, int minute, int second) {
    // Counts down to 23:59:59, so no part needs a borrow: 21:15:30 leaves 2 hours, 44 minutes and
    // 29 seconds.
    return DateTimeUtils::FormatTime(23 - hour, 59 - minute, 59 - second);
}

void DialogSaleItem::Update() {
    if (!startCD) return;
    DateTime now = DateTime::Now();
    time = CountdownText(now.Hour(), now.Minute(), now.Second());
    SetLabel(txtCountdown, time);
}

void DialogSaleItem::BeforeClose() {
    // Applies from level 8 on, and only while "ActiveCard" is unset or 0.
    if (Prefs::GetInt("Level", 0) > 7 && Prefs::GetInt("ActiveCard", 0) == 0)
        if (CardStart* card = CardStart::Existing()) card->ActiveCard();
}

// ------------------------------------------------------------------------------------------ pack buttons

namespace {
// The sale prices of a pack that is the day's sale, its own price otherwise.
void ShowSalePrices(const std::string& sku, int type, const Ref<Text>& textTrue, const Ref<Text>& textSale, const std::string& truePrice,
                    const std::string& salePrice, const Ref<SceneObject>& lineSale, bool label, std::string& boughtSku) {
    // Set before any early return, so the caller gets a product id on every path.
    boughtSku = sku;
    bool daySale = Prefs::GetInt("ItemSale", 0) == type;
    bool doubling = type == X2_GOLD || type == X2_CRYSTAL;
    if (daySale && doubling) {
        SetShown(lineSale, false);
        if (type == X2_CRYSTAL) Prefs::SetInt("x2Crystal", 1);
        else TurnOnDoubleGold();
        return;
    }
    if (doubling) {
        SetShown(lineSale, false);
        return;
    }
    if (daySale) {
        // In a sale textSale carries the full price, with lineSale shown, and textTrue the reduced
        // one. The reduced price belongs to a separate product: "abc" is sold as "abcsale".
        SetShown(lineSale, true);
        SetLabel(textSale, PriceOr(sku, truePrice));
        boughtSku = sku + "sale";
        SetLabel(textTrue, PriceOr(boughtSku, salePrice));
        return;
    }
    SetShown(lineSale, false);
    // Outside a sale there is one price, and label picks its place: textTrue for UIElementSale,
    // textSale for InappSaleController. The other label is blanked.
    if (label) {
        SetLabel(textSale, "");
        SetLabel(textTrue, PriceOr(sku, truePrice));
    } else {
        SetLabel(textTrue, "");
        SetLabel(textSale, PriceOr(sku, truePrice));
    }
}
} // namespace

void InappSaleController::Start() {
    // A second run would add another click listener and could append "sale" to an id that already
    // ends in it.
    if (started_) return;
    started_ = true;
    if (Button* b = btnBuy.Get()) {
        b->onClick.AddListener([this] { ClickBuySale(); }, this);
        if (Text* label = b->GetComponentInChildren<Text>(true)) label->SetText(Localized("btn_buy"));
    }
    // The copy keeps the input apart from the output, since both are passed by reference and sku
    // receives the result. From then on sku is the id that is reported and bought.
    std::string product = sku;
    ShowSalePrices(product, type, textTrue, textSale, truePrice, salePrice, lineSale, false, sku);
    if (AnalysticManager* a = AnalysticManager::Existing()) a->PopupShow(sku);
}

void InappSaleController::ClickBuySale() {
    PlayClickSound();
    if (type == X2_CRYSTAL || type == X2_GOLD) {
        // The doubling offers cost nothing: switched on here, used by the next purchases.
        if (type == X2_CRYSTAL) Prefs::SetInt("x2Crystal", 1);
        else TurnOnDoubleGold();
        DialogSaleItem::HideShown();
        return;
    }
    ClickBuy();
}

void InappSaleController::ClickBuy() {
    // The pack number doubles as the catalogue number under IapStatus::Sale, so pack 5 is the
    // entry that gives ship 4. The callback captures nothing and so does not depend on this button
    // still existing when the result arrives.
    InAppManager::PurchaseProduct(sku, type, IapStatus::Sale, [](const PurchaseCallBack& result) {
        if (!result.success) DialogSaleItem::PaymentFailed();
    });
}

void InappSaleController::GoInapp(int index) {
    PlayClickSound();
    // The index is captured by value because open may run after this method has returned, once the
    // popup is hidden.
    auto open = [index] {
        if (ItemManager::isHome)
            if (HomeController* home = HomeController::Existing()) home->CheckShowAvatar(false);
        DialogInapp::Show(index, true);
    };
    if (DialogSaleItem* popup = DialogSaleItem::Existing(); popup && popup->IsShowed()) popup->Hide(open);
    else open();
}

void UIElementSale::Start() {
    // The resulting id is dropped, because this element only displays prices; its own sku stays
    // unchanged.
    std::string bought;
    ShowSalePrices(sku, type, textTrue, textSale, truePrice, salePrice, lineSale, true, bought);
}
