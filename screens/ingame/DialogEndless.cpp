/*
 * Presents the result of an endless or tournament run whenever its object is enabled. OnEnable
 * starts the defeat music, reports the run to the daily quests, writes the labels, darkens the
 * background and may open the double-gold panel. The gold figures are read from GameManager's
 * static counters, and the total is left to GoldDoubleView. Disabling the object takes the dark
 * background and the widgets away again.
 */
#include "screens/ingame/DialogEndless.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "economy/DailyQuestManager.h"
#include "economy/UIRewardAll.h"
#include "online/TournamentHandler.h"
#include "screens/ScreenText.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/GoldDoubleView.h"
#include "screens/ingame/UIDoubleGold.h"
#include "screens/ingame/UIGameplay.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(DialogEndless) {
    type.Field("txtGold", &DialogEndless::txtGold)
        .Field("txtBossGold", &DialogEndless::txtBossGold)
        .Field("txtTotalGold", &DialogEndless::txtTotalGold)
        .Field("txtWave", &DialogEndless::txtWave)
        .Field("ui", &DialogEndless::ui)
        .Method("ShowUI", &DialogEndless::ShowUI)
        .Method("ShowGoldTotal", &DialogEndless::ShowGoldTotal)
        .Method("DeactiveAll", &DialogEndless::DeactiveAll)
        .Method("AutoDoubleGold", &DialogEndless::AutoDoubleGold);
}

namespace {
void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.Get()) t->SetText(value);
}
// Does nothing when the gameplay hub or its dark background is missing, so OnDisable can call it
// while the scene is being torn down.
void SetDark(bool shown) {
    if (UIGameplay* hub = UIGameplay::instance())
        if (SceneObject* dark = hub->bgDark.Get()) dark->SetActive(shown);
}
} // namespace

void DialogEndless::OnEnable() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(GAMESTATE::MUSIC_DEFEAT, false);
    const int gold = GameManager::goldMake;
    // One quest entry advances by the gold of the run, the other by one for the run itself.
    DailyQuestManager::UpdateData(gold, TypeDailyQuest::ENDLESS, 14);
    DailyQuestManager::UpdateData(1, TypeDailyQuest::ENDLESS, 15);
    ShowUI();
    GameManager* gm = GameManager::Instance();
    // The gold animation is for plain endless runs that earned something; tournament runs and runs
    // with 0 gold skip it.
    if (gm && gm->endless && !gm->isTournament && gold > 0) UIRewardAll::ShowOnlyAnim(TypeRewardAll::GOLD);
    SetDark(true);
    // On difficulty 0 the stored level must be at least 4 for the panel to open: level 3 does not
    // open it, level 4 does. Any other difficulty opens it at every level.
    if (Prefs::GetInt("Level", 0) > 3 || GameManager::difficultLevelCampaign != 0)
        if (UIGameplay* hub = UIGameplay::instance())
            if (UIDoubleGold* panel = hub->uiDoubleGold.Get()) panel->Show();
    EventBackButton::endGameSuccess = true;
    if (gm && gm->isTournament) checkUi = true;
    ShowGoldTotal();
}

void DialogEndless::ShowUI() {
    const int gold = GameManager::goldMake;
    const int boss = GameManager::goldBossMake;
    // The boss share is taken out of the run's gold because it has its own label: 500 gold with
    // 120 from bosses shows 380 here and 120 there. Subtracting only when the share is smaller
    // keeps the figure from going negative.
    SetText(txtGold, FormatNumber(boss < gold ? gold - boss : gold, 0));
    SetText(txtBossGold, std::to_string(boss));
    LevelManager* lm = LevelManager::Existing();
    SetText(txtWave, std::to_string(lm ? lm->coutWave : 0));
}

void DialogEndless::ShowGoldTotal() { GoldDoubleView::WriteTotal(this, txtTotalGold, true); }

void DialogEndless::AutoDoubleGold() { GoldDoubleView::CountUpOn(txtTotalGold); }

// Polls for the tournament's answer. OnEnable sets checkUi for tournament runs only, so for other
// runs checkUpdate is not even read.
void DialogEndless::Update() {
    if (checkUi && TournamentHandler::checkUpdate) checkUi = false;
}

void DialogEndless::OnDisable() { DeactiveAll(); }

void DialogEndless::DeactiveAll() {
    SetDark(false);
    if (SceneObject* widgets = ui.Get()) widgets->SetActive(false);
}
