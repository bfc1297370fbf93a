/*
 * Shows the end of a boss-mode run and pays out a win. Switching the dialog on darkens the play
 * scene, fills in the time, settles star and gold, and starts the delay for the back key. Level
 * and difficulty come from GameManager's static fields, which the boss list sets before the battle
 * loads. A member flag separates showing from paying, so showing can be repeated.
 */
#include "bosses/modes/DialogBossCampaign.h"

#include "battle/EndGameGoldManager.h"
#include "battle/GameManager.h"
#include "bosses/modes/BossModeRules.h"
#include "core/SoundManager.h"
#include "economy/DailyQuestManager.h"
#include "economy/DailyTaskManager.h"
#include "economy/UIRewardAll.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(DialogBossCampaign) {
    type.Field("time", &DialogBossCampaign::time)
        .Field("gold", &DialogBossCampaign::gold)
        .Field("timeObj", &DialogBossCampaign::timeObj)
        .Field("goldObj", &DialogBossCampaign::goldObj)
        .Field("ui", &DialogBossCampaign::ui)
        .Field("isWin", &DialogBossCampaign::isWin)
        .Method("HiddenAll", &DialogBossCampaign::HiddenAll);
}

namespace {
void SetShown(const Ref<SceneObject>& go, bool shown) {
    if (SceneObject* g = go.Get()) g->SetActive(shown);
}
} // namespace

int DialogBossCampaign::WinGold(int levelBoss, int difficulty, bool firstClear) {
    // The boss number counts from 1 (level 72 is 72 / 4 = 18) and the difficulty from 0, hence the
    // - 1. The middle argument is 1 for the full reward and 10 for the tenth.
    int amount = EndGameGoldManager().LevelBossToGoldReward(levelBoss / 4, firstClear ? 1 : 10, difficulty - 1);
    // Doubling comes after the tenth has been taken, so a repeat win paying 500 becomes 1000.
    if (Prefs::GetInt("x2Gold", 0) == 1) amount *= 2;
    return amount;
}

void DialogBossCampaign::OnEnable() {
    if (UIGameplay* hub = UIGameplay::instance()) SetShown(hub->bgDark, true);
    ShowTime();
    ShowGold();
    StartRoutine(ShowUi());
}

void DialogBossCampaign::Start() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMusic(isWin ? GAMESTATE::MUSIC_VICTORY2 : GAMESTATE::MUSIC_DEFEAT, false);
}

void DialogBossCampaign::ShowTime() {
    SetShown(timeObj, true);
    TimeController* clock = TimeController::Instance();
    if (Text* t = time.Get()) t->text = std::to_string(clock ? clock->timebonus : 0);
}

void DialogBossCampaign::ShowGold() {
    SetShown(goldObj, true);
    // A lost run stops here with goldObj on but no amount. For a win, the flag is set before
    // anything is paid, so switching the dialog on again cannot pay twice.
    if (!isWin || paid_) return;
    paid_ = true;
    UIRewardAll::ShowOnlyAnim(TypeRewardAll::GOLD);
    const int level = GameManager::levelScene;
    const int difficulty = GameManager::difficultLevelBoss;
    const int stars = BossModeRules::Stars(level);
    // Must be worked out before the star is stored. With 1 star a medium win is a first clear (1 <
    // 2) and raises the stars to 2; the next medium win finds 2 < 2 false and pays the tenth.
    const bool firstClear = stars < difficulty;
    const int amount = WinGold(level, difficulty, firstClear);
    // The star and the gold go in together: leaving the dialog at once loses neither.
    if (firstClear) Prefs::SetInt(BossModeRules::StarKey(level), stars + 1);
    GoldInapp::UpdateGold(amount, CollectGold::Campaign);
    if (Text* t = gold.Get()) t->text = fmt::format("+{}", FormatNumber(amount, 0));
    DailyTaskManager::UpdateData(0, 0, amount, 0);
    DailyQuestManager::UpdateData(amount, TypeDailyQuest::BOSS, 8);
    // Index 8 above receives the gold amount; here one win is counted under 9, 10 or 11 for easy,
    // medium or hard.
    DailyQuestManager::UpdateData(1, TypeDailyQuest::BOSS, 8 + std::clamp(difficulty, 1, 3));
}

Routine DialogBossCampaign::ShowUi() {
    // Despite its name this routine shows nothing: it sets the back-key flag one second after the
    // dialog is switched on.
    co_await Wait(BACK_KEY_DELAY);
    EventBackButton::endGameSuccess = true;
}

void DialogBossCampaign::HiddenAll() {
    if (UIGameplay* hub = UIGameplay::instance()) SetShown(hub->bgDark, false);
    // The paid flag is left alone, so hiding the dialog does not open the way to a second payout.
    SetShown(ui, false);
    SetShown(goldObj, false);
    SetShown(timeObj, false);
}
