/*
 * Pays one gift of a seven-day cycle and marks its cell in the row. Show draws the row for the day
 * it is given, while HanderAcceptButton reads the day again from HomeController::dayReturn, so
 * both must count from 0. GiftOfDay works out the amounts without touching any state, and the
 * handler then passes them to the gold, item and booster stores. The claim is marked in showDaily
 * and in the "Day" preference before anything is paid.
 */
#include "economy/UIDailyGift.h"

#include "core/SoundManager.h"
#include "economy/DailyTaskManager.h"
#include "economy/InAppGrants.h"
#include "economy/RewardKinds.h"
#include "screens/frontend/HomeController.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

NR_COMPONENT(UIDailyGift) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("listChange", &UIDailyGift::listChange)
        .Field("btnAccept", &UIDailyGift::btnAccept)
        .Field("sprReceived", &UIDailyGift::sprReceived)
        .Method("HanderAcceptButton", &UIDailyGift::HanderAcceptButton);
}

namespace {

bool InWeek(int day) { return day >= 0 && day < UIDailyGift::DAYS; }

// Switching the animator off can stop it in mid-pulse, so the scale is put back to 1 by hand;
// otherwise the cell could stay enlarged.
void Highlight(Image* cell, bool on) {
    if (!cell) return;
    if (Animator* glow = cell->object()->GetComponent<Animator>()) glow->SetEnabled(on);
    if (!on) cell->transform()->SetLocalScale({1, 1, 1});
}

} // namespace

// The VIP steps add up, and the day's own item is doubled from VIP 9. Day 4 at VIP 9 gives 1000 +
// 1000 + 1000 = 3000 gold, 1 crystal and 2 bombs. Day 6 has no base gold, so VIP 9 gets 1000 gold,
// 1 + 2 * 2 = 5 crystals and 2 lives. A day outside 0..6 returns an empty gift.
UIDailyGift::Gift UIDailyGift::GiftOfDay(int day, int vip) {
    Gift g;
    if (!InWeek(day)) return g;
    int base = goldGift[static_cast<size_t>(day)];
    g.gold = base;
    if (vip > 0) g.gold += 1000;
    if (vip > 3) g.crystals += 1;
    if (vip > 8) g.gold += base;
    const int m = vip >= 9 ? 2 : 1;
    switch (day) {
    case 0: g.ship = 4, g.shipTickets = m; break;
    case 1: g.power = m; break;
    case 2: g.super = m; break;
    case 3: g.crystals += m, g.shield = m; break;
    case 4: g.bomb = m; break;
    case 5: g.ship = 5, g.shipTickets = m; break;
    default: g.crystals += 2 * m, g.life = m; break;
    }
    return g;
}

void UIDailyGift::Show(int dayReturn) {
    UIDailyGift* popup = Instance();
    if (!popup) return;
    for (int i = 0; i < static_cast<int>(popup->listChange.size()); ++i) {
        Image* cell = popup->listChange[static_cast<size_t>(i)].Get();
        if (cell && i < dayReturn) cell->sprite = popup->sprReceived;
        Highlight(cell, i == dayReturn);
    }
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILY_START, false);
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIDailyGift::Start() {
    // A second call must not add the listener again, or one tap would run the handler twice.
    if (started_) return;
    started_ = true;
    if (Button* b = btnAccept.Get()) b->onClick.AddListener([this] { HanderAcceptButton(); }, this);
}

void UIDailyGift::HanderAcceptButton() {
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    if (showDaily) return;
    const int d = HomeController::dayReturn;
    // The home screen counts a 28-day cycle: a day past the seven has no gift here.
    if (!InWeek(d)) {
        Log::Error("seven-day gift: day {} is not one of its seven", d);
        return;
    }
    // Set after the range check, so a refused day does not use up the claim.
    showDaily = true;
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILY_SUCCESS, false);
    if (d < static_cast<int>(listChange.size())) {
        Image* cell = listChange[static_cast<size_t>(d)].Get();
        Highlight(cell, false);
        if (cell) cell->sprite = sprReceived;
    }
    // "Day" is also the daily tasks' day: they start their new day first, so marking it here
    // never keeps yesterday's tasks.
    DailyTaskManager::StartCheck();
    Prefs::SetInt("Day", DateTime::Now().DayOfYear());

    Gift g = GiftOfDay(d, ItemManager::vip);
    if (g.gold > 0) GoldInapp::UpdateGold(g.gold, CollectGold::DailyGift);
    if (g.crystals > 0) GoldInapp::UpdateCrystal(g.crystals, CollectCrystal::DailyGift);
    if (g.shipTickets > 0) ItemManager::Instance()->AddNumSpaceShip(g.ship, g.shipTickets);
    const std::pair<TypeRewardAll, int> boosters[] = {{TypeRewardAll::ITEM_POWER, g.power}, {TypeRewardAll::ITEM_SUPER, g.super},
                                                      {TypeRewardAll::ITEM_SHIELD, g.shield}, {TypeRewardAll::ITEM_MISSILE, g.bomb},
                                                      {TypeRewardAll::ITEM_LIFE, g.life}};
    // Kinds the day does not give stay at 0 and are skipped.
    for (const auto& [kind, n] : boosters)
        if (n > 0) InAppGrants::AddBoosters(static_cast<int>(kind), n);
    Hide();
}
