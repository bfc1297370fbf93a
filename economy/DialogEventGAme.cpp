/*
 * Fills the result labels when the dialog is enabled and pays the level's coins plus any clear
 * award into the event's balance. Marks in Prefs, keyed by the current event's name, decide what
 * has already been counted or awarded, so GAMESTATE::nameEvent must be set before the dialog is
 * enabled. The bonus label and the paid total work out the award separately, each with its own
 * mark.
 */
#include "economy/DialogEventGAme.h"

#include "battle/GameManager.h"
#include "economy/AchivermentManager.h"
#include "core/SoundManager.h"
#include "economy/InAppGrants.h"
#include "economy/UIRewardAll.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(DialogEventGAme) {
    type.Field("time", &DialogEventGAme::time)
        .Field("eventCoin", &DialogEventGAme::eventCoin)
        .Field("bonus", &DialogEventGAme::bonus)
        .Field("total", &DialogEventGAme::total)
        .Field("isWin", &DialogEventGAme::isWin)
        .Field("ui", &DialogEventGAme::ui)
        .Field("timeC", &DialogEventGAme::timeC)
        .Field("eventCoinAward", &DialogEventGAme::eventCoinAward)
        .Method("DeactiveAll", &DialogEventGAme::DeactiveAll);
}

namespace {
void SetShown(const Ref<SceneObject>& go, bool shown) {
    if (SceneObject* g = go.Get()) g->SetActive(shown);
}
void SetLabel(const Ref<Text>& t, const std::string& text) {
    if (Text* label = t.Get()) label->SetText(text);
}
// Ties a mark to one event: with the name "eventE", "JoinEvent" becomes "JoinEventeventE". A new
// event name therefore starts with none of these marks set.
std::string Key(const std::string& what) { return what + GAMESTATE::nameEvent; }
} // namespace

int DialogEventGAme::ClearAward() const {
    const int level = GameManager::levelScene;
    // Levels count from 1, so level 3 reads index 2, which is 200 in the default list. The list is
    // a registered field, so the bound is its real size and not a fixed 20.
    if (level < 1 || level > static_cast<int>(eventCoinAward.size())) {
        Log::Error("event result: no clear award for level {}", level);
        return 0;
    }
    return eventCoinAward[static_cast<size_t>(level - 1)];
}

void DialogEventGAme::OnEnable() {
    // Joining counts once per event: the mark set below keeps later results of the same event from
    // raising the counter again.
    if (Prefs::GetInt(Key("JoinEvent"), 0) == 0) {
        ++AchivermentManager::timeJoinEvent;
        AchivermentManager::UpdateData();
        Prefs::SetInt(Key("JoinEvent"), 1);
    }
    if (UIGameplay* hub = UIGameplay::instance()) SetShown(hub->bgDark, true);
    ShowTime();
    ShowGold();
    ShowGoldBossKill();
    ShowGoldTotal();
    StartRoutine(EndLevel());
}

void DialogEventGAme::Start() {
    EventBackButton::endGameSuccess = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(isWin ? GAMESTATE::MUSIC_VICTORY2 : GAMESTATE::MUSIC_DEFEAT, false);
    if (isWin) UIRewardAll::ShowOnlyAnim(TypeRewardAll::COIN_EVENT);
}

void DialogEventGAme::ShowTime() {
    // The clock set on the component goes first, then the shared instance; with neither, the label
    // shows 0.
    TimeController* clock = timeC.Get() ? timeC.Get() : TimeController::Instance();
    SetLabel(time, std::to_string(clock ? clock->timebonus : 0));
}

void DialogEventGAme::ShowGold() { SetLabel(eventCoin, FormatNumber(GameManager::goldMake, 0)); }

void DialogEventGAme::ShowGoldBossKill() {
    if (!isWin) {
        SetLabel(bonus, "0");
        return;
    }
    if (Prefs::GetInt(Key("PassAll"), 0) == 0) {
        SetLabel(bonus, FormatNumber(ClearAward(), 0));
        return;
    }
    // After PassAll is set, the award is shown one more time and then the label stays empty. This
    // mark must stay apart from the "FirstTime" mark in ShowGoldTotal: this method runs first, and
    // a shared mark would be used up before the total is added.
    if (Prefs::GetInt(Key("PassAll") + "FirstTimeBonus", 0) == 0) {
        SetLabel(bonus, FormatNumber(ClearAward(), 0));
        Prefs::SetInt(Key("PassAll") + "FirstTimeBonus", 1);
        return;
    }
    SetLabel(bonus, "");
}

void DialogEventGAme::ShowGoldTotal() {
    // Enabling the same dialog again adds no coins a second time.
    if (paid_) return;
    paid_ = true;
    // A win on level 3 with 120 coins made pays 120 + 200 = 320 with the default list; a loss pays
    // the 120 alone.
    int sum = GameManager::goldMake;
    if (isWin) {
        if (Prefs::GetInt(Key("PassAll"), 0) == 0) {
            sum += ClearAward();
        } else if (Prefs::GetInt(Key("PassAll") + "FirstTime", 0) == 0) {
            sum += ClearAward();
            Prefs::SetInt(Key("PassAll") + "FirstTime", 1);
        }
    }
    SetLabel(total, FormatNumber(sum, 0));
    // The coins and the marks above go into the same save.
    InAppGrants::AddEventCoins(sum);
}

Routine DialogEventGAme::EndLevel() {
    co_await Wait(BACK_KEY_DELAY);
    EventBackButton::endGameSuccess = true;
}

void DialogEventGAme::DeactiveAll() {
    if (UIGameplay* hub = UIGameplay::instance()) {
        SetShown(hub->bgDark, false);
        SetShown(hub->uiObj, false);
    }
    for (const Ref<Text>* t : {&time, &eventCoin, &bonus, &total}) SetLabel(*t, "");
}
