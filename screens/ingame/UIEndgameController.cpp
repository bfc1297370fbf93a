/*
 * Fills and closes out the campaign result dialog. OnEnable writes the labels, switches
 * loadingPanel on and starts ShowUi, which reveals the widgets after a short wait; Start plays the
 * music and books quest, achievement and analytics progress. OnShowComplete, called by the show
 * animation, takes the panel off and may ask for an interstitial. OnDisable resets the figures and
 * the hub's dark background for the next showing. Gold, level and difficulty come from
 * GameManager's static fields, so these must still hold the finished run when the dialog opens.
 */
#include "screens/ingame/UIEndgameController.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/PlayerController.h"
#include "core/AnalysticManager.h"
#include "core/BaseCode.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "economy/UIRewardAll.h"
#include "screens/ScreenText.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/GoldDoubleView.h"
#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIDoubleGold.h"
#include "screens/ingame/UIGameplay.h"
#include "screens/ingame/UIRecommendInGame.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(UIEndgameController) {
    type.Field("txtTime", &UIEndgameController::txtTime)
        .Field("txtGold", &UIEndgameController::txtGold)
        .Field("txtGoldBoss", &UIEndgameController::txtGoldBoss)
        .Field("txtTotalGold", &UIEndgameController::txtTotalGold)
        .Field("txtMode", &UIEndgameController::txtMode)
        .Field("txtLevel", &UIEndgameController::txtLevel)
        .Field("ui", &UIEndgameController::ui)
        .Field("time", &UIEndgameController::time)
        .Field("isWin", &UIEndgameController::isWin)
        .Field("loadingPanel", &UIEndgameController::loadingPanel)
        .Method("OnShowComplete", &UIEndgameController::OnShowComplete)
        .Method("AutoDoubleGold", &UIEndgameController::AutoDoubleGold)
        .Method("ShowTime", &UIEndgameController::ShowTime)
        .Method("ShowGold", &UIEndgameController::ShowGold)
        .Method("ShowGoldBossKill", &UIEndgameController::ShowGoldBossKill)
        .Method("ShowGoldTotal", &UIEndgameController::ShowGoldTotal)
        .Method("DeactiveAll", &UIEndgameController::DeactiveAll)
        .Method("OnCloseAds", &UIEndgameController::OnCloseAds);
}

namespace {
void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.Get()) t->SetText(value);
}
std::string Amount(int value) { return FormatNumber(value, 0); }
// Without a GameContext the run counts as an ordinary one.
bool IsTutorial() {
    GameContext* context = GameContext::Instance();
    return context && context->isTutorial;
}
} // namespace

// 0 also tells ShowUi to leave the stored recommendation alone: level 13 gives ship 5, level 14
// changes nothing.
int UIEndgameController::RecommendedShip(int level) {
    switch (level) {
    case 5: return 4;
    case 13: return 5;
    case 21: return 6;
    case 29: return 7;
    case 36: return 8;
    case 48: return 9;
    case 61: return 10;
    default: return 0;
    }
}

void UIEndgameController::OnEnable() {
    UIGameplay* hub = UIGameplay::instance();
    if (hub)
        if (SceneObject* dark = hub->bgDark.Get()) dark->SetActive(true);
    switch (GameManager::difficultLevelCampaign) {
    case 0: SetText(txtMode, Localized("btn_medium")); break;
    case 1: SetText(txtMode, Localized("btn_hard")); break;
    case 2: SetText(txtMode, Localized("title_crazy_mode")); break;
    default: break;
    }
    const int L = GameManager::levelScene;
    SetText(txtLevel, Localized("title_level") + " " + std::to_string(L));
    // Level 0 has to be shut out by hand, since 0 % 10 is 0 too; 20 is logged, 25 is not unless it
    // is MAX_LEVEL.
    if (L == SyncDataUtil::MAX_LEVEL || (L != 0 && L % 10 == 0))
        if (BaseCode* ads = BaseCode::Instance()) ads->LogLevelAchieved(std::to_string(L));
    ShowTime();
    ShowGold();
    ShowGoldBossKill();
    ShowGoldTotal();
    StartRoutine(ShowUi());
    // The panel stays on until OnShowComplete, so the show animation has to reach its last event.
    if (SceneObject* cover = loadingPanel.Get()) cover->SetActive(true);
}

void UIEndgameController::ShowTime() {
    TimeController* clock = time.Get();
    if (!clock) clock = TimeController::Instance();
    SetText(txtTime, std::to_string(clock ? clock->timebonus : 0));
}

void UIEndgameController::ShowGold() {
    const int gold = GameManager::goldMake;
    const int boss = GameManager::goldBossMake;
    // This reports the run's gold at every call, so ShowGold is no mere redraw: a second call in
    // one showing would report it again.
    if (!IsTutorial()) DailyQuestManager::UpdateData(gold, TypeDailyQuest::CAMPAIN, 1);
    // Boss gold has its own line and is taken off here: 120 with 20 from the boss shows 100. When
    // the boss gave all of it, as in 20 of 20, the full sum is shown instead of 0.
    SetText(txtGold, Amount(boss < gold ? gold - boss : gold));
}

void UIEndgameController::ShowGoldBossKill() { SetText(txtGoldBoss, Amount(GameManager::goldBossMake)); }

// Passing false lets a run without gold count too, from 0 to 0.
void UIEndgameController::ShowGoldTotal() { GoldDoubleView::WriteTotal(this, txtTotalGold, false); }

void UIEndgameController::AutoDoubleGold() { GoldDoubleView::CountUpOn(txtTotalGold); }

Routine UIEndgameController::ShowUi() {
    co_await Wait(UI_DELAY);
    const int L = GameManager::levelScene;
    if (SceneObject* widgets = ui.Get()) widgets->SetActive(L != 0);
    if (L != 0 && ItemManager::checkDrop)
        if (int ship = RecommendedShip(L)) ItemManager::shipRecommend = ship;
    // On medium the panel is asked for only once the stored level is past 3; on the other
    // difficulties at any level.
    if (Prefs::GetInt("Level", 0) > 3 || GameManager::difficultLevelCampaign != 0)
        if (UIGameplay* hub = UIGameplay::instance())
            if (UIDoubleGold* panel = hub->uiDoubleGold.Get()) panel->Show();
    EventBackButton::endGameSuccess = true;
}

void UIEndgameController::Start() { FirstStart(); }

// Belongs to Start and not to OnEnable because it books counts: repeated for the same result, it
// would add a second victory.
void UIEndgameController::FirstStart() {
    SoundManager* sound = SoundManager::Instance();
    UIGameplay* hub = UIGameplay::instance();
    const int L = GameManager::levelScene;
    if (isWin) {
        if (sound) sound->PlayMusic(GAMESTATE::MUSIC_VICTORY2, false);
        if (IsTutorial()) {
            // The tutorial's win leads on by its home button alone, where next would be.
            if (hub) {
                Button* home = hub->btnHomeWin.Get();
                Button* next = hub->btnNext.Get();
                if (home && next)
                    if (RectTransform* to = next->GetComponent<RectTransform>())
                        if (RectTransform* from = home->GetComponent<RectTransform>()) from->SetAnchoredPosition(to->GetAnchoredPosition());
                if (next) next->object()->SetActive(false);
                if (Button* replay = hub->btnReplayWin.Get()) replay->object()->SetActive(false);
            }
            if (BaseCode* ads = BaseCode::Instance()) ads->LogTutorialCompletion();
        } else {
            DailyQuestManager::UpdateData(1, TypeDailyQuest::CAMPAIN, 2);
            // The counter goes up first, so that this win is already in it when UpdateData runs,
            // which is passed no count.
            ++AchivermentManager::timesVictoryCampaign;
            AchivermentManager::UpdateData();
        }
        if (GameManager::goldMake > 0) UIRewardAll::ShowOnlyAnim(TypeRewardAll::GOLD);
        if (L == 3 && Prefs::GetInt("TrackLevelWin3", 0) == 0) Prefs::SetInt("TrackLevelWin3", 1);
    } else if (sound) {
        sound->PlayMusic(GAMESTATE::MUSIC_DEFEAT, false);
    }
    LevelManager* lm = LevelManager::Existing();
    // Waves are reported for a win, a defeat and the tutorial alike, and as 0 without a
    // LevelManager.
    DailyQuestManager::UpdateData(lm ? lm->coutWave : 0, TypeDailyQuest::CAMPAIN, 3);
    if (AnalysticManager* a = AnalysticManager::Existing()) {
        // Analytics get a number one higher than typeBull: 0 is sent as 1.
        if (isWin) a->UseSpaceshipWinCampaign(L, PlayerController::typeBull + 1);
        else a->UseSpaceshipLoseCampaign(L, PlayerController::typeBull + 1);
    }
}

void UIEndgameController::OnShowComplete() {
    if (SceneObject* cover = loadingPanel.Get()) cover->SetActive(false);
    const int stored = Prefs::GetInt("Level", 0);
    // A defeat brings the interstitial from stored level 3, a win from 6: at level 4 only a lost
    // run asks for it.
    if ((isWin && stored > 5) || (!isWin && stored > 2)) {
        // The callback may run after the dialog is gone, so it holds a Ref and tests it instead of
        // keeping this.
        Ref<UIEndgameController> self = this;
        if (BaseCode* ads = BaseCode::Instance())
            ads->ShowInterstitial(AdsNameSpace::EndGame, [self] {
                if (UIEndgameController* c = self.Get()) c->OnCloseAds();
            });
    }
}

void UIEndgameController::OnDisable() { DeactiveAll(); }

void UIEndgameController::DeactiveAll() {
    // The figures go back to 0 so that the next showing does not begin with old ones; OnEnable
    // writes them anew.
    for (const Ref<Text>* label : {&txtTime, &txtGold, &txtGoldBoss, &txtTotalGold}) SetText(*label, "0");
    if (SceneObject* widgets = ui.Get()) widgets->SetActive(false);
    if (UIGameplay* hub = UIGameplay::instance()) {
        if (UIRecommendInGame* recommend = hub->uiRecommend.Get())
            if (SceneObject* panel = recommend->panelRecommend.Get()) panel->SetActive(false);
        if (SceneObject* dark = hub->bgDark.Get()) dark->SetActive(false);
    }
}
