/*
 * Shows a 28-day login calendar and pays the current day's reward once. Show decides between
 * looking and claiming, and ShowDays covers the past cells and opens today's for a tap.
 * ClickGetDailyGift stores the claim, pays the VIP extras, then pays either the table reward or
 * the day 28 prize. Whether a gift is waiting depends on two preferences, "ActiveDay" and
 * PREF_CLAIMED, so it survives a restart. Table days close through the popup's hide callback,
 * while day 28 closes from a timed routine.
 */
#include "economy/UIDailyGiftNew.h"

#include "economy/InAppGrants.h"
#include "economy/RewardKinds.h"
#include "economy/StarterPacks.h"
#include "economy/UIRewardAll.h"
#include "hangar/ships/ImageChange.h"
#include "online/FBManager.h"
#include "screens/ScreenText.h"
#include "screens/frontend/HomeController.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>

using namespace engine;

NR_COMPONENT(UIDailyGiftNew) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("listDayBg", &UIDailyGiftNew::listDayBg)
        .Field("sprReceived", &UIDailyGiftNew::sprReceived)
        .Field("vipObj", &UIDailyGiftNew::vipObj)
        .Field("showVip", &UIDailyGiftNew::showVip)
        .Field("contentV9", &UIDailyGiftNew::contentV9)
        .Field("contentV1", &UIDailyGiftNew::contentV1)
        .Field("contentV2", &UIDailyGiftNew::contentV2)
        .Field("contentV4", &UIDailyGiftNew::contentV4)
        .Field("contentV7", &UIDailyGiftNew::contentV7)
        .Field("contentV8", &UIDailyGiftNew::contentV8)
        .Field("isLocalVip", &UIDailyGiftNew::isLocalVip)
        .Field("skinShip1", &UIDailyGiftNew::skinShip1)
        .Field("cardSlowEnemy", &UIDailyGiftNew::cardSlowEnemy)
        .Field("cardSlowBullet", &UIDailyGiftNew::cardSlowBullet)
        .Field("cardBombDamage", &UIDailyGiftNew::cardBombDamage)
        .Field("crystal10", &UIDailyGiftNew::crystal10)
        .Field("listBgBlack", &UIDailyGiftNew::listBgBlack)
        .Field("listSprReward", &UIDailyGiftNew::listSprReward)
        .Field("panelReward", &UIDailyGiftNew::panelReward)
        .Field("txtReward", &UIDailyGiftNew::txtReward)
        .Field("iconReward", &UIDailyGiftNew::iconReward)
        .Field("rewardCardSlowEnemy", &UIDailyGiftNew::rewardCardSlowEnemy)
        .Field("rewardCardSlowBullet", &UIDailyGiftNew::rewardCardSlowBullet)
        .Field("rewardCardBombDamage", &UIDailyGiftNew::rewardCardBombDamage)
        .Field("rewardSkinShip1", &UIDailyGiftNew::rewardSkinShip1)
        .Field("btnClose", &UIDailyGiftNew::btnClose)
        .Method("ClickGetDailyGift", &UIDailyGiftNew::ClickGetDailyGift);
}

namespace {

using K = TypeRewardAll;

struct Day {
    K kind;
    int amount;
};

// Days 1..27; day 28 has a rule of its own.
constexpr std::array<Day, 27> DAYS_TABLE = {{{K::GOLD, 1000},       {K::ITEM_POWER, 3},  {K::ITEM_SUPER, 2},   {K::CRYSTAL, 1},
                                             {K::NUM_SPACE4, 2},    {K::ITEM_SHIELD, 1}, {K::CRYSTAL, 2},      {K::NUM_SPACE5, 2},
                                             {K::GOLD, 2000},       {K::ITEM_MISSILE, 1}, {K::ITEM_LIFE, 1},   {K::NUM_SPACE6, 2},
                                             {K::ITEM_SUPER, 3},    {K::CRYSTAL, 2},     {K::ITEM_SHIELD, 2},  {K::GOLD, 3000},
                                             {K::NUM_SPACE7, 2},    {K::ITEM_MISSILE, 2}, {K::ITEM_LIFE, 2},   {K::NUM_SPACE8, 2},
                                             {K::CRYSTAL, 3},       {K::NORMAL_CHEST, 2}, {K::NUM_SPACE9, 2},  {K::GOLD, 5000},
                                             {K::CRYSTAL, 4},       {K::NUM_SPACE10, 2}, {K::EPIC_CHEST, 2}}};

const char* const SKINS[3] = {"Skin11", "Skin12", "Skin13"};
// CARDS and CARD_TITLES share one index, and the pictures array in Day28 uses it too. Reordering
// one of them means reordering all three.
const char* const CARDS[3] = {"CardSnowEnemy", "CardSnowBullet", "CardBombDamage"};
const char* const CARD_TITLES[3] = {"title_slowdown_bronze", "title_bullet_slow_bronze", "title_bombDamage_bronze"};

// One skin out of the three is enough to count as owned, which moves the day 28 prize on to the
// cards.
bool SkinOwned() {
    for (const char* s : SKINS)
        if (Prefs::GetInt(s, 0) == 1) return true;
    return false;
}

// The first card not owned yet, or -1.
int FirstMissingCard() {
    for (int i = 0; i < 3; ++i)
        if (Prefs::GetInt(CARDS[i], 0) <= 0) return i;
    return -1;
}

void SetShown(const Ref<SceneObject>& o, bool shown) {
    if (SceneObject* obj = o.Get()) obj->SetActive(shown);
}

} // namespace

// Days count from 1 and the table from 0: day 5 reads entry 4, two NUM_SPACE4. Day 28 returns {0,
// 0} like a day out of range, because Day28 picks its prize from what the player owns.
UIDailyGiftNew::DayReward UIDailyGiftNew::RewardOfDay(int day) {
    if (day < 1 || day > 27) return {0, 0};
    const Day& d = DAYS_TABLE[static_cast<size_t>(day - 1)];
    return {static_cast<int>(d.kind), d.amount};
}

// The levels add up: VIP 4 gets 1000 gold, 1 spin, 1 normal chest and 1 crystal. These amounts are
// not doubled at VIP 9.
UIDailyGiftNew::Extras UIDailyGiftNew::VipExtras(int vip) {
    Extras e;
    if (vip > 0) e.gold = 1000, e.spins = 1;
    if (vip > 1) e.normalChests = 1;
    if (vip > 3) e.crystals = 1;
    if (vip > 6) e.tickets = 1;
    if (vip > 7) e.epicChests = 1;
    return e;
}

// An "ActiveDay" of 0 means no login day has been counted yet, so nothing can be claimed. With
// "ActiveDay" 12 and 11 stored as claimed, the gift waits; the claim stores 12 and the answer
// turns false.
bool UIDailyGiftNew::CanClaimToday() {
    int day = Prefs::GetInt("ActiveDay", 0);
    return HomeController::dayReturn >= 1 && HomeController::dayReturn <= DAYS && day > 0 && Prefs::GetInt(PREF_CLAIMED, 0) != day;
}

void UIDailyGiftNew::Show(int dayReturn, bool isShowClose) {
    UIDailyGiftNew* popup = Instance();
    if (!popup) return;
    // Claiming needs a waiting gift; otherwise the calendar only shows.
    bool claim = !isShowClose && CanClaimToday() && dayReturn == HomeController::dayReturn;
    popup->ShowDays(dayReturn, claim);
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILY_START, false);
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIDailyGiftNew::ShowDays(int dayReturn, bool claim) {
    if (claim) ItemManager::isShowDailyGift = true;
    // Here today is a cell index, and cells before it are covered. For day 5, claiming gives 4:
    // cells 0..3 are covered and cell 4 glows and takes the tap. Looking gives 5: cells 0..4 are
    // covered and no cell can be tapped.
    int today = claim ? dayReturn - 1 : dayReturn;
    for (int i = 0; i < DAYS && i < static_cast<int>(listDayBg.size()); ++i) {
        Image* cell = listDayBg[static_cast<size_t>(i)].Get();
        Button* button = cell ? cell->object()->GetComponent<Button>() : nullptr;
        Animator* glow = cell ? cell->object()->GetComponent<Animator>() : nullptr;
        bool past = i < today;
        if (static_cast<size_t>(i) < listBgBlack.size()) SetShown(listBgBlack[static_cast<size_t>(i)], past);
        if (button) button->interactable = claim && i == today;
        if (glow) {
            glow->SetEnabled(claim && i == today);
            // A popup opened again may have a cell whose pulse was cut short, so cells that do not
            // glow go back to normal size.
            if (!(claim && i == today)) glow->transform()->SetLocalScale({1, 1, 1});
        }
    }
}

void UIDailyGiftNew::Start() {
    if (started_) return;
    started_ = true;
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { Hide(); }, this);
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILY_START, false);
    int v = ItemManager::vip;
    // Remembers the level the badge was drawn for; Update compares against it.
    x = v;
    SetShown(vipObj, v > 0);
    if (v > 0)
        if (ImageChange* badge = showVip.Get()) badge->ChangeImage(v);
    SetShown(contentV1, v > 0);
    SetShown(contentV2, v > 1);
    SetShown(contentV4, v > 3);
    SetShown(contentV7, v > 6);
    SetShown(contentV8, v > 7);
    // Goes no further than the 27 table days, even if the list holds more entries.
    for (size_t i = 0; i < contentV9.size() && i < 27; ++i) SetShown(contentV9[i], v > 8);
    // Previews the day 28 prize in the same order Day28 grants it: skin, first missing card,
    // crystals. The conditions exclude one another, so one picture shows at a time. Change both
    // places together.
    int card = FirstMissingCard();
    SetShown(skinShip1, !SkinOwned());
    SetShown(cardSlowEnemy, SkinOwned() && card == 0);
    SetShown(cardSlowBullet, SkinOwned() && card == 1);
    SetShown(cardBombDamage, SkinOwned() && card == 2);
    SetShown(crystal10, SkinOwned() && card < 0);
}

// Follows a VIP level that changes while the popup is open, and redraws just the badge. The VIP
// content rows keep the state Start gave them.
void UIDailyGiftNew::Update() {
    if (!isLocalVip || x == ItemManager::vip) return;
    x = ItemManager::vip;
    if (ImageChange* badge = showVip.Get()) badge->ChangeImage(x);
}

// ShowDays raises this flag when it opens for a claim. Both endings clear it, so it does not
// outlive the popup.
void UIDailyGiftNew::OnDisable() { ItemManager::isShowDailyGift = false; }
void UIDailyGiftNew::OnDestroy() { ItemManager::isShowDailyGift = false; }

// Pays one reward by its kind. Chests and currency have their own stores, ship tickets are
// recognised by their range, and whatever is left goes to the boosters.
void UIDailyGiftNew::Grant(int kind, int amount) {
    switch (static_cast<K>(kind)) {
    case K::GOLD: GoldInapp::UpdateGold(amount, CollectGold::DailyGift); break;
    case K::CRYSTAL: GoldInapp::UpdateCrystal(amount, CollectCrystal::DailyGift); break;
    case K::NORMAL_CHEST: ItemManager::Instance()->AddNormalChest(amount, CollectChest::DailyGift); break;
    case K::EPIC_CHEST: ItemManager::Instance()->AddEpicChest(amount, CollectChest::DailyGift); break;
    default:
        // The ship number comes from the distance to NUM_SPACE2: NUM_SPACE5 gives 3 + 2 = ship 5.
        // This needs the kinds NUM_SPACE2 to NUM_SPACE10 to stay consecutive in the enum.
        if (kind >= static_cast<int>(K::NUM_SPACE2) && kind <= static_cast<int>(K::NUM_SPACE10))
            ItemManager::Instance()->AddNumSpaceShip(kind - static_cast<int>(K::NUM_SPACE2) + 2, amount);
        else InAppGrants::AddBoosters(kind, amount);
        break;
    }
}

void UIDailyGiftNew::GrantVipExtras(int v) {
    Extras e = VipExtras(v);
    ItemManager* items = ItemManager::Instance();
    if (e.gold > 0) GoldInapp::UpdateGold(e.gold, CollectGold::VIPdailyreward);
    if (e.spins > 0) Prefs::SetInt("NumSpin", Prefs::GetInt("NumSpin", 0) + e.spins);
    if (e.normalChests > 0) items->AddNormalChest(e.normalChests, CollectChest::DailyVipReward);
    if (e.crystals > 0) GoldInapp::UpdateCrystal(e.crystals, CollectCrystal::VIPdailyReward);
    if (e.tickets > 0) items->SetTicketMiniship(e.tickets);
    if (e.epicChests > 0) items->AddEpicChest(e.epicChests, CollectChest::DailyVipReward);
}

// The index counts cells from 0, so cell 4 is day 5. A tap counts when that is the home screen's
// day, this popup has not paid yet and the stored claim still allows it.
void UIDailyGiftNew::ClickGetDailyGift(int index) {
    int day = index + 1;
    if (HomeController::dayReturn != day || isGot || !CanClaimToday()) return;
    isGot = true;
    // The day is marked taken before anything is paid, in the same frame: the gift is paid once,
    // whatever taps, reopenings or restarts follow.
    Prefs::SetInt(PREF_CLAIMED, Prefs::GetInt("ActiveDay", 0));
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILY_SUCCESS, false);
    if (index < static_cast<int>(listDayBg.size()))
        if (Image* cell = listDayBg[static_cast<size_t>(index)].Get()) {
            if (Animator* glow = cell->object()->GetComponent<Animator>()) glow->SetEnabled(false);
            cell->transform()->SetLocalScale({1, 1, 1});
            cell->sprite = sprReceived;
            if (Button* b = cell->object()->GetComponent<Button>()) b->interactable = false;
        }
    int v = ItemManager::vip;
    GrantVipExtras(v);
    // Must be set before the reward is worked out, because both the table amount below and the
    // crystals in Day28 multiply by it.
    x2GiftVip9 = v >= 9 ? 2 : 1;
    // The preference is set with the event, so day 3 is reported once even when the calendar comes
    // round again. Day 7 works the same way.
    if (day == 3 && Prefs::GetInt("TrackDaily3", 0) == 0) {
        Prefs::SetInt("TrackDaily3", 1);
        FBManager::AppsFlyerTrackEvent("Daily_Gift3");
    }
    if (day == 7 && Prefs::GetInt("TrackDaily7", 0) == 0) {
        Prefs::SetInt("TrackDaily7", 1);
        FBManager::AppsFlyerTrackEvent("Daily_Gift7");
    }
    // Ends the start pack offers in AfterHide. As day 1 skips that call, offers can follow the
    // claims of days 2 and 3 until this is set.
    if (day > 3) Prefs::SetInt("Pass3Days", 1);
    // Comes after the claim is stored, so a check that asks CanClaimToday finds the gift taken.
    if (HomeController* home = HomeController::Existing()) home->CheckNotiButtons();
    if (day == DAYS) {
        // Day28 shows its own panel and hides the popup later, so the table payment and the Hide
        // below must not run.
        Day28();
        return;
    }
    DayReward r = RewardOfDay(day);
    // Day 24 lists 5000 gold, which becomes 10000 from VIP 9. The popup gets the doubled amount,
    // so it matches what was paid.
    int amount = r.amount * x2GiftVip9;
    Grant(r.kind, amount);
    UIRewardAll::ShowItem({r.kind}, {amount}, false, true, 0, "", 0);
    // The day is captured by value because the callback may run after this method has returned.
    // Waiting for the hide keeps the offer from opening over the calendar.
    Hide([day] {
        if (day != 1) AfterHide();
    });
}

void UIDailyGiftNew::AfterHide() {
    if (Prefs::GetInt("Pass3Days", 0) == 1 || GAMESTATE::isBestSale) return;
    ItemManager* items = ItemManager::Instance();
    int pack = items->GetCurrentStartPack();
    // A bought pack is not offered again: the offer moves on to the next one.
    if (StarterPacks::Bought(pack)) {
        items->SetCurrentStartPack();
        pack = items->GetCurrentStartPack();
    }
    // Packs numbered 5 and above are not offered, so moving past pack 4 ends the offers.
    if (pack < 5) UIRecommendStartpack::Show(pack, nullptr);
}

// Grants the first prize the player lacks: a skin, then one card per visit in CARDS order, then
// crystals. The prize is stored before the panel opens, so closing early loses just the picture.
void UIDailyGiftNew::Day28() {
    auto show = [&](const Ref<SceneObject>& picture) {
        // Compares addresses, not contents, so callers must pass the member itself. A copy would
        // match none of the four and hide them all, which the crystal prize relies on by passing a
        // temporary.
        for (const Ref<SceneObject>* p : {&rewardCardSlowEnemy, &rewardCardSlowBullet, &rewardCardBombDamage, &rewardSkinShip1})
            SetShown(*p, p == &picture);
    };
    if (!SkinOwned()) {
        Prefs::SetInt("Skin11", 1);
        show(rewardSkinShip1);
        SetTextReward(std::string("Pulse Blast Gain"));
    } else if (int card = FirstMissingCard(); card >= 0) {
        Prefs::SetInt(CARDS[card], 1);
        const Ref<SceneObject>* pictures[3] = {&rewardCardSlowEnemy, &rewardCardSlowBullet, &rewardCardBombDamage};
        show(*pictures[card]);
        SetTextReward(Localized(CARD_TITLES[card]));
    } else {
        // 10 crystals, or 20 from VIP 9.
        int amount = 10 * x2GiftVip9;
        GoldInapp::UpdateCrystal(amount, CollectCrystal::DailyGift);
        show(Ref<SceneObject>());
        if (Image* icon = iconReward.Get()) {
            icon->object()->SetActive(true);
            if (listSprReward.size() > 3) icon->sprite = listSprReward[3];
        }
        SetTextReward(amount);
    }
    StartRoutine(RewardPanel());
}

void UIDailyGiftNew::SetTextReward(const std::string& strValue) {
    if (Text* t = txtReward.Get()) t->SetText(Localized("msg_") + " " + strValue);
}

void UIDailyGiftNew::SetTextReward(int value) {
    if (Text* t = txtReward.Get()) t->SetText(Localized("msg_") + " x" + std::to_string(value));
}

// Waits in real time, so a paused or slowed game clock does not hold the panel open. It shows for
// 2.5 seconds, and the popup hides 0.2 seconds after it.
Routine UIDailyGiftNew::RewardPanel() {
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY, false);
    SetShown(panelReward, true);
    co_await WaitRealtime(2.5f);
    SetShown(panelReward, false);
    co_await WaitRealtime(0.2f);
    Hide();
}
