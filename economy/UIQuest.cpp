/*
 * Switches the quest screen between two panels and sets a notification dot for each. The click
 * handlers share ShowTab, which keeps the panels and the button faces in opposite states. The dots
 * take their state from the two quest managers, asked afresh on each check.
 */
#include "economy/UIQuest.h"

#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

NR_COMPONENT(UIQuest) {
    type.Field("btnDailyTask", &UIQuest::btnDailyTask)
        .Field("btnAchievement", &UIQuest::btnAchievement)
        .Field("sprEnable", &UIQuest::sprEnable)
        .Field("sprDisable", &UIQuest::sprDisable)
        .Field("panelDailyTask", &UIQuest::panelDailyTask)
        .Field("panelAchievement", &UIQuest::panelAchievement)
        .Field("notiDailyQuest", &UIQuest::notiDailyQuest)
        .Field("notiAchievement", &UIQuest::notiAchievement)
        .Method("ClickDailyTask", &UIQuest::ClickDailyTask)
        .Method("ClickAchievement", &UIQuest::ClickAchievement);
}

// Wires the tabs and sets both dots once. No tab is chosen here, so the panels and faces keep the
// state they were set up with until the first click.
void UIQuest::Start() {
    if (Button* b = btnDailyTask.Get()) b->onClick.AddListener([this] { ClickDailyTask(); }, this);
    if (Button* b = btnAchievement.Get()) b->onClick.AddListener([this] { ClickAchievement(); }, this);
    CheckNotiDailyQuest();
    CheckNotiAchievement();
}

// The component asks for no updates, so the dot keeps its last state until this is called again,
// for example after a claim changes the answer.
void UIQuest::CheckNotiDailyQuest() {
    if (SceneObject* dot = notiDailyQuest.Get()) dot->SetActive(DailyQuestManager::GetNotifiCation());
}

void UIQuest::CheckNotiAchievement() {
    if (SceneObject* dot = notiAchievement.Get()) dot->SetActive(AchivermentManager::AnyClaimable());
}

// One flag drives all four changes: with daily true the daily panel is on, the achievement panel
// off, and the faces take sprEnable and sprDisable in that order. Clicking the tab already open
// sets the same state again.
void UIQuest::ShowTab(bool daily) {
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    if (SceneObject* p = panelDailyTask.Get()) p->SetActive(daily);
    if (SceneObject* p = panelAchievement.Get()) p->SetActive(!daily);
    // The face is the Image on the button's own object; a button without one still switches the
    // panels.
    if (Button* b = btnDailyTask.Get())
        if (Image* face = b->object()->GetComponent<Image>()) face->sprite = daily ? sprEnable : sprDisable;
    if (Button* b = btnAchievement.Get())
        if (Image* face = b->object()->GetComponent<Image>()) face->sprite = daily ? sprDisable : sprEnable;
}

void UIQuest::ClickDailyTask() { ShowTab(true); }
void UIQuest::ClickAchievement() { ShowTab(false); }
