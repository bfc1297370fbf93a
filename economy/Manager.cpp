/*
 * Drives the timed event's screen: one main panel plus ranking, exchange and coin shop panels,
 * with ShowPanel opening a side panel and Back returning to the main one. The balance lives in the
 * preferences under a key of the current event; Acoin and each pack's currentAcoin are only copies
 * for display. Purchases and exchanges write the stored balance first and then call reload, which
 * hands the new figure to the label and to the packs. A pack decides for itself whether it is
 * taken, affordable or still too dear, and pays from the stored balance rather than from its copy.
 */
#include "economy/Manager.h"

#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/TimeFromToGoogle.h"
#include "core/WaitScene.h"
#include "battle/GameManager.h"
#include "economy/InAppGrants.h"
#include "economy/InAppManager.h"
#include "economy/TimeEvent.h"
#include "economy/UIRewardAll.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

// The strings are the names by which scene data refers to these members, so renaming one breaks
// its binding. Main and Levelframe are panels, while levelframe is the progress bar; the names
// differ only by case.
NR_COMPONENT(Manager) {
    type.Field("ListAward", &Manager::ListAward)
        .Field("Main", &Manager::Main)
        .Field("Exchange", &Manager::Exchange)
        .Field("Leadboard", &Manager::Leadboard)
        .Field("Levelframe", &Manager::Levelframe)
        .Field("GiveGift", &Manager::GiveGift)
        .Field("Iap", &Manager::Iap)
        .Field("framecoin", &Manager::framecoin)
        .Field("GiftCoin", &Manager::GiftCoin)
        .Field("GifCrystal", &Manager::GifCrystal)
        .Field("Title", &Manager::Title)
        .Field("pricepack", &Manager::pricepack)
        .Field("skuPack", &Manager::skuPack)
        .Field("levelframe", &Manager::levelframe)
        .Field("ProcessGame", &Manager::ProcessGame)
        .Field("RewardLevel", &Manager::RewardLevel)
        .Field("RewardWave", &Manager::RewardWave)
        .Field("topeventMain", &Manager::topeventMain)
        .Field("fxEvent", &Manager::fxEvent)
        .Field("topeventleader", &Manager::topeventleader)
        .Field("user", &Manager::user)
        .Field("exchange", &Manager::exchange)
        .Method("Back", &Manager::Back)
        .Method("ClamGiveEvent", &Manager::ClamGiveEvent)
        .Method("OnpenIap", &Manager::OnpenIap)
        .Method("ButtonGiveGift", &Manager::ButtonGiveGift)
        .Method("StartEventGame", &Manager::StartEventGame)
        .Method("ButtonLeaderBoard", &Manager::ButtonLeaderBoard)
        .Method("ButtonExchange", &Manager::ButtonExchange)
        .Method("BuyCoins400", &Manager::BuyCoins400)
        .Method("BuyCoins2000", &Manager::BuyCoins2000)
        .Method("BuyCoins5000", &Manager::BuyCoins5000)
        .Method("BuyCoins12000", &Manager::BuyCoins12000)
        .Method("BuyCoins40000", &Manager::BuyCoins40000);
}

NR_COMPONENT(ExchangeAward) {
    type.Field("AcoinExchange", &ExchangeAward::AcoinExchange)
        .Field("acoinexchange", &ExchangeAward::acoinexchange)
        .Field("deactive", &ExchangeAward::deactive)
        .Field("exchageDone", &ExchangeAward::exchageDone)
        .Field("manager", &ExchangeAward::manager)
        .Field("task", &ExchangeAward::task)
        .Method("ClickExchange", &ExchangeAward::ClickExchange);
}

namespace {
void Click() { PlayClickSound(); }
} // namespace

// Gives null while the screen is inactive, even if the object exists, so callers must check the
// result.
Manager* Manager::Find() { return Existing() && Existing()->object()->activeInHierarchy() ? Existing() : nullptr; }

// The event name is appended without a separator: Key("coin") for an event named "X" is "coinX".
// Changing nameEvent therefore switches coins, level and reward mark to another set of values
// together.
std::string Manager::Key(const std::string& what) { return what + GAMESTATE::nameEvent; }

void Manager::Start() {
    _instance = this;
    CheckAvaiableQuest();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(GAMESTATE::MUSIC_MENU2, true);
}

void Manager::CheckAvaiableQuest() {
    DateTime now = TimeFromToGoogle::Now();
    timeWaittingQuest = ItemManager::ReadTimestamp("TimeWaittingQuest", now);
    // Time left until the stored moment. Ten minutes ahead gives a positive span and no quest;
    // zero or a negative span makes the quest available.
    countWaitting = timeWaittingQuest - now;
    ItemManager::isQuestAvaiable = countWaitting.Ticks() <= 0;
}

// Acoin has to be read before MainEnable, which prints it without reading the save. levelevent
// keeps the stored number as text for the player's own ranking row, while MainEnable works with a
// clamped level.
void Manager::OnEnable() {
    _instance = this;
    levelevent = std::to_string(Prefs::GetInt(Key("Level"), 0));
    Acoin = Prefs::GetInt(Key("coin"), 0);
    // Status 3 opens the results and status 2 shows the level frame. With other values both the
    // gift panel and the level frame stay hidden.
    if (TimeEvent::status == 3) ShowResults();
    else {
        SetShown(GiveGift, false);
        SetShown(Levelframe, TimeEvent::status == 2);
    }
    MainEnable();
}

void Manager::ShowResults() {
    SetShown(GiveGift, true);
    SetShown(Levelframe, false);
    // A reward paid in an earlier run stays paid.
    if (GAMESTATE::CheckClamGive == 1 && Prefs::GetInt(RankRewardKey(), 0) == 1) GAMESTATE::CheckClamGive = 2;
    // 0 means no prize, 1 a reward waiting to be claimed, 2 a reward already claimed. The check
    // above must come first, so that a stored payment turns 1 into 2 before the amounts are shown.
    switch (GAMESTATE::CheckClamGive) {
    case 0:
        SetShown(GiftCoin, false);
        SetShown(GifCrystal, false);
        SetLabel(Title, Localized("ev_goodluck"));
        break;
    case 1: {
        int r = GAMESTATE::rank;
        // Ranks count from 1 and the shorter list sets the limit, so both lookups stay in range.
        // With the default tables rank 3 reads index 2: 30000 gold and 30 crystals. A rank outside
        // the range shows no amounts.
        bool ranked = r >= 1 && r <= static_cast<int>(std::min(goldReward.size(), crystalReward.size()));
        SetShown(GiftCoin, ranked);
        SetShown(GifCrystal, ranked);
        if (ranked) {
            SetLabel(GiftCoin, FormatNumber(goldReward[static_cast<size_t>(r - 1)], 0));
            SetLabel(GifCrystal, FormatNumber(crystalReward[static_cast<size_t>(r - 1)], 0));
        }
        SetLabel(Title, Localized("title_reward"));
        break;
    }
    case 2:
        SetShown(GiftCoin, false);
        SetShown(GifCrystal, false);
        SetLabel(Title, Localized("ev_givegift"));
        break;
    default: break;
    }
}

// Redraws the main panel from Acoin and the stored level. It does not refresh Acoin, so a caller
// that may hold an old balance must read it first.
void Manager::MainEnable() {
    SetLabel(framecoin, FormatNumber(Acoin, 0));
    gamestatus = GameStatus::Main;
    // A missing level counts as 1, and the clamp keeps the bar and the award index in range. Level
    // 5 of 20 fills the bar to 0.25 and reads "5/20".
    CurrentLevel = std::clamp(Prefs::GetInt(Key("Level"), 1), 1, LEVELS);
    if (Image* bar = levelframe.Get()) bar->SetFillAmount(static_cast<float>(CurrentLevel) / LEVELS);
    SetLabel(ProcessGame, fmt::format("{}/{}", CurrentLevel, LEVELS));
    // Level 1 uses entry 0. When the list is too short, the two award labels keep their earlier
    // text and the gap is logged.
    if (CurrentLevel - 1 < static_cast<int>(ListAward.size())) {
        const Vec2& award = ListAward[static_cast<size_t>(CurrentLevel - 1)];
        SetLabel(RewardLevel, FormatNumber(static_cast<int>(award.x), 0));
        SetLabel(RewardWave, FormatNumber(static_cast<int>(award.y), 0));
    } else {
        Log::ErrorOnce(fmt::format("event screen: no award listed for level {}", CurrentLevel));
    }
    // Rows without a ranking entry are hidden: with two entries the third row goes off.
    for (size_t i = 0; i < topeventMain.size() && i < 3; ++i)
        if (TopEvent* row = topeventMain[i].Get()) row->object()->SetActive(i < GAMESTATE::EV.size());
}

void Manager::StartEventGame() {
    // Levels are played while the event runs.
    if (TimeEvent::status != 2) return;
    if (AnalysticManager* a = AnalysticManager::Instance()) a->PlayEvent(CurrentLevel);
    Click();
    // The level is read from the save again and must be set before the scene load is requested,
    // since levelScene is how the choice is passed on.
    GameManager::levelScene = std::clamp(Prefs::GetInt(Key("Level"), 1), 1, LEVELS);
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("LoadingEvent");
}

// Shows the panel that matches the status and hides the other three. The event effect goes off
// here and comes back in Back.
void Manager::ShowPanel(GameStatus status) {
    Click();
    gamestatus = status;
    SetShown(Main, status == GameStatus::Main);
    SetShown(Leadboard, status == GameStatus::LeaderBoard);
    SetShown(Exchange, status == GameStatus::Exchange);
    SetShown(Iap, status == GameStatus::Iap);
    SetShown(fxEvent, false);
}

void Manager::ButtonLeaderBoard() {
    ShowPanel(GameStatus::LeaderBoard);
    LeaderBoardEnable();
}

// Shows as many of the first 50 rows as there are ranking entries, then fills the player's own row
// from local data. An empty avatar leaves the row's picture unchanged.
void Manager::LeaderBoardEnable() {
    for (size_t i = 0; i < topeventleader.size() && i < 50; ++i)
        if (TopEvent* row = topeventleader[i].Get()) row->object()->SetActive(i < GAMESTATE::EV.size());
    if (TopEvent* own = user.Get()) {
        SetLabel(own->Name, GAMESTATE::name);
        SetLabel(own->Acoin, FormatNumber(Acoin, 0));
        SetLabel(own->Level, levelevent);
        if (Image* picture = own->Avatar.Get(); picture && !GAMESTATE::avatar.empty()) picture->sprite = GAMESTATE::avatar;
    }
}

void Manager::ButtonExchange() {
    ShowPanel(GameStatus::Exchange);
    ExchangeEnable();
}

// Takes the balance from the save, because it may have changed since the screen opened, and has
// the packs redrawn through reload.
void Manager::ExchangeEnable() {
    Click();
    Acoin = Prefs::GetInt(Key("coin"), 0);
    for (const Ref<ExchangeAward>& pack : exchange)
        if (ExchangeAward* p = pack.Get()) p->currentAcoin = Acoin;
    reload(Acoin);
}

void Manager::OnpenIap() {
    ShowPanel(GameStatus::Iap);
    // The shorter of the two lists limits the loop. An empty price keeps the label that is already
    // there.
    for (size_t i = 0; i < pricepack.size() && i < skuPack.size(); ++i) {
        std::string price = InAppManager::GetPrice(skuPack[i]);
        if (!price.empty()) SetLabel(pricepack[i], price);
    }
}

// From the main panel this leaves for the Home scene; from the others it closes them and redraws
// the main panel. Exchange reads the balance again before falling through, because MainEnable
// prints Acoin as it stands.
void Manager::Back() {
    Click();
    switch (gamestatus) {
    case GameStatus::Main:
        if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("Home");
        return;
    case GameStatus::Exchange: Acoin = Prefs::GetInt(Key("coin"), 0); [[fallthrough]];
    case GameStatus::LeaderBoard:
    case GameStatus::Iap:
        SetShown(Leadboard, false);
        SetShown(Exchange, false);
        SetShown(Iap, false);
        SetShown(Main, true);
        SetShown(fxEvent, true);
        MainEnable();
        return;
    }
}

// Finds the product by its number of coins, so the amounts passed by the BuyCoins methods must
// match the entries of EVENT_COIN_PRODUCTS. An amount without an entry ends here, before a
// purchase starts.
void Manager::inappp(int acoin) {
    Click();
    const char* product = nullptr;
    for (const InAppGrants::EventCoinProduct& p : InAppGrants::EVENT_COIN_PRODUCTS)
        if (p.coins == acoin) product = p.product;
    if (!product) return;
    // The result can arrive after the screen is gone. The callback holds a Ref and tests it, where
    // a captured this could dangle.
    Ref<Manager> self = this;
    InAppManager::PurchaseProduct(product, 100, IapStatus::Event, [self, acoin](const PurchaseCallBack& result) {
        if (!result.success) {
            if (DialogConfirm* d = DialogConfirm::Instance()) d->Show(Localized("msg_payment_fail"), nullptr, nullptr, "");
            return;
        }
        // The coins go to the save at once, even when the screen has gone meanwhile.
        InAppGrants::AddEventCoins(acoin);
        if (Manager* m = self.Get()) m->reload(Prefs::GetInt(Key("coin"), 0));
    });
}

// Adds coins to the save and then reads the total back, so the label shows what was stored. The
// packs are not redrawn here; that is left to reload.
void Manager::UpdateEventCoin(int acoin) {
    InAppGrants::AddEventCoins(acoin);
    Acoin = Prefs::GetInt(Key("coin"), 0);
    SetLabel(framecoin, FormatNumber(Acoin, 0));
}

// Spreads a balance that the caller has already stored; it writes nothing to the save itself.
// currentAcoin must be set before review, which compares it with the pack's cost.
void Manager::reload(int acoin) {
    Acoin = acoin;
    SetLabel(framecoin, FormatNumber(Acoin, 0));
    for (const Ref<ExchangeAward>& pack : exchange) {
        if (ExchangeAward* p = pack.Get()) {
            p->currentAcoin = acoin;
            p->review();
        }
    }
}

void Manager::ClamGiveEvent() {
    const int r = GAMESTATE::rank;
    // Only an open claim with a rank inside both reward tables may pass, which also guards the
    // index r - 1 below.
    if (GAMESTATE::CheckClamGive != 1 || r < 1 || r > static_cast<int>(std::min(goldReward.size(), crystalReward.size()))) return;
    // The saved mark outranks the state in memory: if the reward was paid before, the state is
    // corrected and nothing is paid.
    if (Prefs::GetInt(RankRewardKey(), 0) == 1) {
        GAMESTATE::CheckClamGive = 2;
        return;
    }
    Click();
    SetShown(GiftCoin, false);
    SetShown(GifCrystal, false);
    SetLabel(Title, Localized("ev_givegift"));
    // Closes the claim before paying, so a further click stops at the first check. The saved mark
    // written at the end does the same for later runs.
    GAMESTATE::CheckClamGive = 2;
    // The reward and its mark go into the same save.
    GoldInapp::UpdateGold(goldReward[static_cast<size_t>(r - 1)], CollectGold::Event);
    GoldInapp::UpdateCrystal(crystalReward[static_cast<size_t>(r - 1)], CollectCrystal::Event);
    Log::Info("event rank {} rewarded", r);
    Prefs::SetInt(RankRewardKey(), 1);
}

// Notes in the save that the gift button was used and drops the held event award.
void Manager::ButtonGiveGift() {
    Prefs::SetInt("CheckEvent", 1);
    GAMESTATE::awardevent.reset();
}

// ------------------------------------------------------------------------------------------ packs

std::string ExchangeAward::TakenKey() const { return fmt::format("PackEvent{}{}", GAMESTATE::nameEvent, acoinexchange); }

// The taken mark is keyed by event and cost, for example "PackEventX20000", so two packs of equal
// cost in one event would share it. The three costs below stand for packs whose item can be owned
// already. Grant picks the same items by task (8, 9 and 10), so cost and task must be kept in step
// when a pack is changed.
bool ExchangeAward::Done() const {
    if (Prefs::GetInt(TakenKey(), 0) != 0) return true;
    ItemManager* items = ItemManager::Instance();
    if (acoinexchange == 20000) return items && items->GetSuperWing(2) == 1;
    if (acoinexchange == 30000) return Prefs::GetInt("Skin22", 0) == 1;
    if (acoinexchange == 50000) return Prefs::GetInt("Skin81", 0) == 1;
    return false;
}

void ExchangeAward::Start() { SetLabel(AcoinExchange, FormatNumber(acoinexchange, 0)); }
void ExchangeAward::OnEnable() { SetLabel(AcoinExchange, FormatNumber(acoinexchange, 0)); }

// A finished pack switches its own object off, and nothing here switches it on again. Otherwise
// the cover is shown while coins are short: with a cost of 1000 it shows at 999 and is gone at
// 1000.
void ExchangeAward::review() {
    if (Done()) {
        SetShown(exchageDone, true);
        object()->SetActive(false);
        return;
    }
    SetShown(exchageDone, false);
    SetShown(deactive, currentAcoin < acoinexchange);
}

void ExchangeAward::ClickExchange() {
    Click();
    // The stored balance pays, checked first; a pack already taken is not taken again.
    const int stored = Prefs::GetInt(Manager::Key("coin"), 0);
    if (stored < acoinexchange || Done()) return;
    // From here on the pack is granted, marked and then charged. The mark has to be written before
    // exchange, because exchange leads to review, and review asks Done whether to hide the pack.
    if (AnalysticManager* a = AnalysticManager::Instance()) a->CollectAwardEvent(task);
    Grant();
    Log::Info("event pack {} granted", task);
    Prefs::SetInt(TakenKey(), 1);
    exchange(stored);
}

// Expects a stored balance that covers the cost, as ClickExchange has checked: 5000 less 1000
// stores 4000. With a manager the whole screen is refreshed through reload, otherwise just this
// pack.
void ExchangeAward::exchange(int stored) {
    const int left = stored - acoinexchange;
    Prefs::SetInt(Manager::Key("coin"), left);
    if (Manager* hub = manager.Get()) hub->reload(left);
    else review();
}

void ExchangeAward::Grant() {
    ItemManager* items = ItemManager::Instance();
    using T = TypeRewardAll;
    // Kinds and amounts are paired by position, and the figures repeat by hand what each case
    // grants, so a change to one must be made in the other.
    auto popup = [](std::vector<T> kinds, std::vector<int> amounts) {
        std::vector<int> k;
        for (T kind : kinds) k.push_back(static_cast<int>(kind));
        UIRewardAll::ShowItem(k, amounts, false, false, 0, "", 0);
    };
    // Raises the stock passed by reference, then saves it through the matching ItemManager method.
    // Stock and method must belong to the same booster, or the wrong count is saved.
    auto boosters = [items](int32_t& stock, int n, void (ItemManager::*save)(bool)) {
        stock += n;
        if (items) (items->*save)(false);
    };
    switch (task) {
    case 1:
        GoldInapp::UpdateGold(1000, CollectGold::Event);
        boosters(ItemManager::numPower, 1, &ItemManager::UpdateNumPower);
        popup({T::GOLD, T::ITEM_POWER}, {1000, 1});
        break;
    case 2:
        GoldInapp::UpdateCrystal(2, CollectCrystal::Event);
        boosters(ItemManager::numBoom, 2, &ItemManager::UpdateNumBoom);
        popup({T::CRYSTAL, T::ITEM_BOMB}, {2, 2});
        break;
    case 3:
        GoldInapp::UpdateGold(4000, CollectGold::Event);
        boosters(ItemManager::numShield, 3, &ItemManager::UpdateNumShield);
        popup({T::GOLD, T::ITEM_SHIELD}, {4000, 3});
        break;
    case 4:
        GoldInapp::UpdateCrystal(5, CollectCrystal::Event);
        boosters(ItemManager::numLife, 5, &ItemManager::UpdateNumLife);
        popup({T::CRYSTAL, T::ITEM_LIFE}, {5, 5});
        break;
    case 5:
        GoldInapp::UpdateGold(10000, CollectGold::Event);
        GoldInapp::UpdateCrystal(10, CollectCrystal::Event);
        popup({T::CRYSTAL, T::GOLD}, {10, 10000});
        break;
    case 6:
        GoldInapp::UpdateCrystal(15, CollectCrystal::Event);
        if (items) items->AddNormalChest(2);
        popup({T::CRYSTAL, T::NORMAL_CHEST}, {15, 2});
        break;
    case 7:
        GoldInapp::UpdateCrystal(30, CollectCrystal::Event);
        if (items) items->AddEpicChest(2);
        popup({T::CRYSTAL, T::EPIC_CHEST}, {30, 2});
        break;
    // These packs give an item instead of an amount, so they share a plain confirmation in place
    // of the reward popup. The wing is also put on at once, while the skins are only marked as
    // owned.
    case 8:
    case 9:
    case 10:
        if (task == 8 && items) {
            items->SetSuperWing(2, 1);
            items->SetSuperWingUsing(2);
        }
        if (task == 9) Prefs::SetInt("Skin22", 1);
        if (task == 10) Prefs::SetInt("Skin81", 1);
        if (DialogConfirm* d = DialogConfirm::Instance()) d->Show(Localized("btn_done"), nullptr, nullptr, "");
        break;
    default: Log::Error("event pack {}: no such pack; nothing granted", task); break;
    }
}
