/*
 * Loads a table of quests from JSON, draws the current one in its box and pays it when its items
 * are collected. Opening the box turns a stored unlock time into a remaining wait, and both the
 * drawing and the per-frame countdown work from that wait. A claim pays, clears the item count,
 * moves the chain on, stores new timestamps and redraws. Two timestamps carry the pacing:
 * "TimeWaittingQuest" is when the current quest unlocks, and "CountDownWeekyQuest" is when the
 * cooldown begun with that quest runs out. The remaining wait must be refreshed before each
 * redraw, because the drawing code does not read the clock.
 */
#include "economy/WeekyQuestPanel.h"

#include "core/AnalysticManager.h"
#include "core/TimeFromToGoogle.h"
#include "economy/DailyQuestManager.h"
#include "economy/UIRewardAll.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenText.h"
#include "screens/map/UIChooseLevel.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/DataCheck.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(WeekyQuestManager) {}

NR_COMPONENT(WeekyQuestPanel) {
    type.Field("requireObj", &WeekyQuestPanel::requireObj)
        .Field("questEnable", &WeekyQuestPanel::questEnable)
        .Field("questDisable", &WeekyQuestPanel::questDisable)
        .Field("arrowQuest", &WeekyQuestPanel::arrowQuest)
        .Field("btnClaim", &WeekyQuestPanel::btnClaim)
        .Field("listIconQuest", &WeekyQuestPanel::listIconQuest)
        .Field("sprHalloween", &WeekyQuestPanel::sprHalloween)
        .Field("imgItemQuest", &WeekyQuestPanel::imgItemQuest)
        .Field("imgQuestCoin", &WeekyQuestPanel::imgQuestCoin)
        .Field("txtDesQuest", &WeekyQuestPanel::txtDesQuest)
        .Field("txtQuestTarget", &WeekyQuestPanel::txtQuestTarget)
        .Field("txtTimeNextQuest", &WeekyQuestPanel::txtTimeNextQuest)
        .Field("txtValueTicket", &WeekyQuestPanel::txtValueTicket)
        .Field("txtValueCoin", &WeekyQuestPanel::txtValueCoin)
        .Field("sprCoin", &WeekyQuestPanel::sprCoin)
        .Field("sprCrystal", &WeekyQuestPanel::sprCrystal)
        .Method("ClaimWeekyQuest", &WeekyQuestPanel::ClaimWeekyQuest);
}

// ------------------------------------------------------------------------------------------ table

std::vector<WeekyQuest> WeekyQuestManager::Parse(const std::string& text) {
    // Declared outside the checked block, so entries pushed before a DataError are still returned.
    std::vector<WeekyQuest> list;
    const std::string file = std::string("data/") + FILE + ".json";
    std::optional<Json> root = Resources::ParseJson(text, file);
    if (!root) return list;
    // A number may be written as a number or as a text holding a whole number.
    auto number = [](const Json& entry, const char* key) {
        auto it = entry.find(key);
        if (it == entry.end()) throw DataError(entry, key, "missing; expected a whole number");
        if (it->is_string()) {
            const std::string& s = it->get_ref<const std::string&>();
            size_t used = 0;
            int n = 0;
            try {
                n = std::stoi(s, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // The whole string has to be consumed: "12" gives 12, while "12a" stops after two of
            // its three characters and is refused. Empty or overflowing text makes stoi throw,
            // which ends here with used at 0.
            if (used == 0 || used != s.size()) throw DataError(entry, key, "expected a whole number");
            return n;
        }
        return data::As<int>(*it, entry, key);
    };
    ReadChecked(file, *root, [&] {
        if (!root->is_array()) throw DataError(*root, "", "expected a list of quests");
        for (const Json& entry : *root) {
            if (!entry.is_object()) throw DataError(entry, "", "expected a quest");
            WeekyQuest q;
            q.questID = number(entry, "questID");
            q.questName = data::Require<std::string>(entry, "questName");
            q.target = number(entry, "target");
            q.reward1 = number(entry, "reward1");
            q.reward2 = number(entry, "reward2");
            // A target of at least 1 matters beyond the display: a claim sets the item count to 0,
            // and with a target of 0 that count would already be enough to claim again.
            if (q.target < 1 || q.reward1 < 0 || q.reward2 < 0) throw DataError(entry, "target", "a target of at least 1 and rewards of 0 or more");
            list.push_back(q);
        }
    });
    return list;
}

void WeekyQuestManager::LoadDataWeekyQuest() {
    // Cleared first, so a missing file leaves an empty table and not the rows of an earlier load.
    listWeekyQuest.clear();
    std::optional<std::string> text = Resources::LoadText(FILE);
    if (!text) {
        Log::ErrorOnce(fmt::format("data/{}.json is missing: there are no weekly quests", FILE));
        return;
    }
    listWeekyQuest = Parse(*text);
    // A short table is still used. Quest() returns nothing for numbers past its end, and the panel
    // then keeps its box shut.
    if (static_cast<int>(listWeekyQuest.size()) < QUESTS)
        Log::ErrorOnce(fmt::format("data/{}.json holds {} of the {} weekly quests", FILE, listWeekyQuest.size(), QUESTS));
}

// Returns a copy, so the caller's quest stays valid if the table is loaded again. While the table
// is empty, each call tries to load it before checking the range.
std::optional<WeekyQuest> WeekyQuestManager::Quest(int n) {
    if (listWeekyQuest.empty()) LoadDataWeekyQuest();
    if (n < 1 || n > static_cast<int>(listWeekyQuest.size())) {
        Log::Error("weekly quest {} is not in the table of {}", n, listWeekyQuest.size());
        return std::nullopt;
    }
    return listWeekyQuest[static_cast<size_t>(n - 1)];
}

void WeekyQuestManager::OnCreate() {
    instance = this;
    LoadDataWeekyQuest();
}

// ------------------------------------------------------------------------------------------ box

namespace {
DateTime Now() { return TimeFromToGoogle::Now(); }
// Levels run from 0 to 12, so only the top one skips the waits.
bool NoCooldowns() { return Prefs::GetInt("Vip", 0) > 11; }
// Takes the 1-based quest number; a number outside the cooldown table means no wait.
int Cooldown(int quest) {
    const auto& table = ItemManager::timeCooldownQuest;
    if (quest < 1 || quest > static_cast<int>(table.size())) return 0;
    return table[static_cast<size_t>(quest - 1)];
}
} // namespace

std::string WeekyQuestPanel::CountdownText(const TimeSpan& left) {
    if (left.Days() >= 1) return fmt::format("{:01} Days  {:02}:{:02}:{:02}", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

// The panel is found by walking up from the first object, so that object must sit inside the box.
void WeekyQuestPanel::Refresh(SceneObject* enable, SceneObject*, SceneObject*, Button*) {
    WeekyQuestPanel* panel = enable ? enable->GetComponentInParent<WeekyQuestPanel>() : nullptr;
    if (!panel) {
        Log::ErrorOnce("the loadout popup has no weekly-quest box");
        return;
    }
    panel->Open();
}

void WeekyQuestPanel::Start() {
    // Open() calls Start() as well, so this can run more than once. Without bound_ a second
    // listener would be added and one tap would run the claim twice. The flag stays false while
    // there is no button, which lets a later call bind it.
    if (Button* b = btnClaim.Get(); b && !bound_) {
        b->onClick.AddListener([this] { ClaimWeekyQuest(); }, this);
        bound_ = true;
    }
}

void WeekyQuestPanel::Open() {
    Start();
    UpdateTime();
    // Counting starts only if the wait is still ahead. When it has already passed, Update() stays
    // idle and the stored cooldown is left as it is.
    isCountTime = countWaitting.Ticks() > 0;
    CheckCurrentQuest();
}

void WeekyQuestPanel::UpdateTime() {
    DateTime now = Now();
    timeWaittingQuest = ItemManager::ReadTimestamp("TimeWaittingQuest", now);
    countWaitting = timeWaittingQuest - now;
}

// Draws from countWaitting as it stands, so call UpdateTime() first. Two numbers are in play: the
// week picks the icon and the item name, the quest picks the target and rewards. In week 3 with
// quest 5, the name comes from row 3 and the target from row 5.
void WeekyQuestPanel::CheckCurrentQuest() {
    ItemManager* items = ItemManager::Instance();
    // Without an ItemManager, week 0 fails the range checks below, so the icon stays unchanged,
    // and quest 1 is drawn.
    currentWeek = items ? items->GetCurrentWeek() : 0;
    currentQuest = items ? items->GetCurrentWeekyQuest() : 1;
    std::optional<WeekyQuest> q = WeekyQuestManager::Quest(currentQuest);
    if (!q) {
        // No quest to show: the box stays shut.
        SetShown(requireObj, false);
        SetShown(questEnable, false);
        SetShown(questDisable, true);
        SetShown(btnClaim, false);
        return;
    }
    if (Image* img = imgItemQuest.Get()) {
        if (ItemManager::isHalloween && !sprHalloween.empty()) img->sprite = sprHalloween;
        else if (currentWeek >= 1 && currentWeek <= static_cast<int>(listIconQuest.size())) img->sprite = listIconQuest[static_cast<size_t>(currentWeek - 1)];
    }
    SetLabel(txtValueTicket, fmt::format("x{}", q->reward1));
    SetLabel(txtValueCoin, FormatNumber(q->reward2, 0));
    // ClaimWeekyQuest() uses the same limit of 11 to choose the currency it pays; the two must
    // change together.
    if (Image* icon = imgQuestCoin.Get()) icon->sprite = currentQuest >= 11 ? sprCrystal : sprCoin;
    const int t = q->target;
    if (countWaitting.Ticks() <= 0) {
        SetShown(requireObj, true);
        SetShown(questEnable, true);
        SetShown(questDisable, false);
        std::string item;
        if (ItemManager::isHalloween) item = "Pumpkins";
        else if (currentWeek >= 1 && currentWeek <= static_cast<int>(WeekyQuestManager::listWeekyQuest.size()) && currentWeek <= 10)
            item = WeekyQuestManager::listWeekyQuest[static_cast<size_t>(currentWeek - 1)].questName;
        SetLabel(txtDesQuest, Localized("txt_collect_weeky") + " <Color=#13FF00FF>" + item + "</Color>");
        const int c = items ? items->GetItemWeekyQuest() : 0;
        // Surplus items are hidden: 60 collected for a target of 50 shows "50/50".
        if (c >= t) {
            SetLabel(txtQuestTarget, fmt::format("{}/{}", t, t));
            SetShown(btnClaim, true);
        } else {
            SetLabel(txtQuestTarget, fmt::format("{}/{}", c, t));
            SetShown(btnClaim, false);
        }
        SetLabel(txtTimeNextQuest, "");
    } else {
        // While locked, the progress reads 0 whatever the stored count is. Update() fills in the
        // countdown text.
        SetShown(requireObj, false);
        SetShown(questEnable, false);
        SetShown(questDisable, true);
        SetShown(btnClaim, false);
        SetLabel(txtQuestTarget, fmt::format("0/{}", t));
    }
}

void WeekyQuestPanel::Update() {
    if (!isCountTime) return;
    DateTime now = Now();
    // Tests the wait worked out on the previous frame, so the unlock happens one frame after the
    // countdown reaches zero.
    if (countWaitting.Ticks() <= 0) {
        SetShown(questDisable, false);
        SetShown(questEnable, true);
        SetShown(btnClaim, false);
        // Must come before the timestamp below: it refreshes currentQuest, whose cooldown is then
        // stored. It also shows the claim button again if enough items are already collected.
        CheckCurrentQuest();
        // The quest just unlocked: its cooldown starts now.
        ItemManager::WriteTimestamp("CountDownWeekyQuest", now.AddSeconds(NoCooldowns() ? 0 : Cooldown(currentQuest)));
        // Ends the counting, so the unlock step runs once and the cooldown is not pushed forward
        // every frame.
        isCountTime = false;
        return;
    }
    countWaitting = timeWaittingQuest - now;
    SetLabel(txtTimeNextQuest, CountdownText(countWaitting));
}

void WeekyQuestPanel::ClaimWeekyQuest() {
    ItemManager* items = ItemManager::Instance();
    if (!items) return;
    // Kept from before the chain moves on: the currency, the log and the last-quest test below all
    // refer to the quest being paid.
    const int quest = items->GetCurrentWeekyQuest();
    std::optional<WeekyQuest> q = WeekyQuestManager::Quest(quest);
    UpdateTime();
    // Only a finished, unlocked quest pays; a second tap finds its items already counted off.
    if (!q || countWaitting.Ticks() > 0 || items->GetItemWeekyQuest() < q->target) return;
    PlayClickSound();
    if (AnalysticManager* a = AnalysticManager::Instance()) a->DoneQuest(quest);
    SetShown(btnClaim, false);
    DateTime now = Now();
    // The rewards and the record of the claim go into the same save.
    items->SetTicketMiniship(q->reward1);
    DailyQuestManager::UpdateData(1, TypeDailyQuest::CAMPAIN, 7);
    bool crystals = quest >= 11;
    if (crystals) GoldInapp::UpdateCrystal(q->reward2, CollectCrystal::WeekyQuest);
    else GoldInapp::UpdateGold(q->reward2, CollectGold::WeekyQuest);
    UIRewardAll::ShowItem({static_cast<int>(TypeRewardAll::TICKET_MINISHIP), static_cast<int>(crystals ? TypeRewardAll::CRYSTAL : TypeRewardAll::GOLD)},
                          {q->reward1, q->reward2}, false, false, 0, "", 0);
    Log::Info("weekly quest {} paid", quest);
    // Zero is below any valid target, so the check at the top turns away a repeated claim.
    items->SetItemWeekyQuest(0);
    if (AnalysticManager* a = AnalysticManager::Instance()) a->CollectTicket(q->reward1, "Quest");
    if (quest >= WeekyQuestManager::QUESTS) {
        items->SetCurrentWeekyQuest(true);
        if (NoCooldowns()) {
            ItemManager::WriteTimestamp("TimeWeekyQuest", now);
            ItemManager::WriteTimestamp("TimeWaittingQuest", now);
        } else {
            // After the last quest the wait ends at timeRemainQuest and not after a per-quest
            // cooldown.
            ItemManager::WriteTimestamp("TimeWaittingQuest", ItemManager::timeRemainQuest);
        }
        SetShown(requireObj, false);
        Log::Info("Reset Quest");
    } else {
        // What is left of the cooldown that began at the unlock. Say a quest unlocked at 10:00
        // with an 8-hour cooldown: claimed at 13:00, 5 hours remain and the next quest opens at
        // 18:00. Claimed at 19:00, the result is negative and the next one is open at once.
        TimeSpan r = ItemManager::ReadTimestamp("CountDownWeekyQuest", now) - now;
        items->SetCurrentWeekyQuest(false);
        if (NoCooldowns()) {
            ItemManager::WriteTimestamp("CountDownWeekyQuest", now);
        } else if (r.Ticks() > 0) {
            ItemManager::WriteTimestamp("TimeWaittingQuest", now + r);
            if (UIChooseLevel* map = UIChooseLevel::instance()) map->UpdateTime();
        } else {
            // The quest number is read again here because the chain has moved on; the cooldown
            // stored is that of the new quest. The unlock time needs no change, since the check
            // above already found it passed.
            ItemManager::WriteTimestamp("CountDownWeekyQuest", now.AddSeconds(Cooldown(items->GetCurrentWeekyQuest())));
        }
        Log::Info("Next Quest");
    }
    // The branches above may have rewritten the unlock time, so the wait is read again before the
    // redraw.
    UpdateTime();
    // Set even when there is no wait: the next Update() then goes straight to its unlock step and
    // stores the new quest's cooldown.
    isCountTime = true;
    CheckCurrentQuest();
}
