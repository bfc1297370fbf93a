/*
 * Runs one revive offer from the moment its object is enabled until it is disabled. OnEnable
 * chooses the buttons and prices, refills timeRun and starts the count; Update takes the elapsed
 * real time off it and calls ClickSkip at zero. StopCountDown and ResumeCountDown hold and
 * continue the count without losing the seconds left. OnDisable restores the time scale and stops
 * the count, so a later offer starts afresh.
 */
#include "screens/ingame/UISaveMe.h"

#include "battle/EndlessLevelGenerator.h"
#include "battle/GameManager.h"
#include "battle/ReviveGold.h"
#include "battle/SpawnEnemyBomb.h"
#include "core/AdvertisementController.h"
#include "core/AnalysticManager.h"
#include "core/CountDownNumber.h"
#include "online/TournamentHandler.h"
#include "screens/ScreenText.h"
#include "screens/ingame/UIGameplay.h"
#include "state/ItemManager.h"
#include "state/PlayModes.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(UISaveMe) {
    type.Field("countDownNumber", &UISaveMe::countDownNumber)
        .Field("btnRelifeFree", &UISaveMe::btnRelifeFree)
        .Field("btnRelifeGold", &UISaveMe::btnRelifeGold)
        .Field("btnRelifeCrystal", &UISaveMe::btnRelifeCrystal)
        .Field("btnRelifeVideo", &UISaveMe::btnRelifeVideo)
        .Field("btnSkip", &UISaveMe::btnSkip)
        .Field("obCountSave", &UISaveMe::obCountSave)
        .Field("txtCountdown", &UISaveMe::txtCountdown)
        .Field("txtCrystal", &UISaveMe::txtCrystal)
        .Field("txtGold", &UISaveMe::txtGold)
        .Method("ClickSkip", &UISaveMe::ClickSkip)
        .Method("StopCountDown", &UISaveMe::StopCountDown)
        .Method("ResumeCountDown", &UISaveMe::ResumeCountDown);
}

namespace {
void SetShown(const Ref<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->object()->SetActive(shown);
}
// Reads the button's own active flag, so a hidden parent does not count as hidden here. An unset
// reference reads as not shown.
bool IsShown(const Ref<Button>& button) {
    const Button* b = button.Get();
    return b && b->object()->activeSelf();
}
std::string Amount(int value) { return FormatNumber(value, 0); }
} // namespace

void UISaveMe::OnCreate() { instance_ = this; }

void UISaveMe::OnDestroy() {
    // Clears the pointer if it still names this object, so that a newer panel which has registered
    // itself meanwhile stays reachable.
    if (instance_.Get() == this) instance_ = nullptr;
}

void UISaveMe::Start() {
    UIGameplay* hub = UIGameplay::instance();
    // The hub is looked up once, in Start. Without it the four revive buttons get no listener,
    // while the skip button, bound separately below, still works.
    auto bind = [this, hub](const Ref<Button>& button, void (UIGameplay::*handler)()) {
        Button* b = button.Get();
        if (!b || !hub) return;
        Ref<UIGameplay> target = hub;
        b->onClick.AddListener(
            [target, handler] {
                if (UIGameplay* h = target.Get()) (h->*handler)();
            },
            this);
    };
    bind(btnRelifeFree, &UIGameplay::ClickRelifeFree);
    bind(btnRelifeGold, &UIGameplay::ClickRelifeGold);
    bind(btnRelifeCrystal, &UIGameplay::ClickRelifeCrystal);
    bind(btnRelifeVideo, &UIGameplay::ClickRelifeVideo);
    if (Button* skip = btnSkip.Get()) {
        Ref<UISaveMe> self = this;
        skip->onClick.AddListener(
            [self] {
                if (UISaveMe* s = self.Get()) s->ClickSkip();
            },
            this);
    }
}

void UISaveMe::OnEnable() {
    if (ItemManager::isSpecialSkin)
        if (SpawnEnemyBomb* bombs = SpawnEnemyBomb::instance()) bombs->StopAction();
    if (SceneObject* o = obCountSave.Get()) o->SetActive(true);
    if (AnalysticManager* a = AnalysticManager::Existing()) a->ShowSaveMe();

    GameManager* gm = GameManager::Instance();
    UIGameplay* hub = UIGameplay::instance();
    const int boss = UIGameplay::BossRevive();
    // GoldCost is not worked out again in this branch and keeps the value of an earlier offer, or
    // 0 if there was none.
    if (GameManager::relifeInlevel) {
        SetShown(btnRelifeFree, false);
        SetShown(btnRelifeCrystal, true);
        if (boss != 0) {
            SetShown(btnRelifeGold, true);
            // The labels show what the buttons charge (a level's first crystal revive costs one).
            if (Text* t = txtCrystal.Get()) t->SetText(std::to_string(hub ? hub->CrystalReviveCharge() : 1));
            // BossRevive counts from 1 and the price table from 0, so a result of 3 reads entry 2.
            // A result of 0 must not get here, which the test above ensures.
            if (Text* t = txtGold.Get()) t->SetText(Amount(UIGameplay::reviveGoldBoss[static_cast<size_t>(boss - 1)]));
        }
    } else if (Prefs::GetInt("Level", 0) <= 2) {
        SetShown(btnRelifeFree, true);
    } else {
        if (gm && gm->endless) {
            if (ItemManager::PlayMode == GamePlayMode::Tournament) {
                TournamentHandler* handler = TournamentHandler::Instance();
                GoldCost = handler ? handler->RequireGoldOrCrystal() : 0;
            } else {
                GoldCost = ReviveGold().EndlessReviveGold(EndlessLevelGenerator::GetSaveMileStone());
            }
        } else {
            // The boss difficulty is lowered by one before pricing, so 1 is priced as 0; the
            // campaign difficulty goes in as it is. Without a GameManager the campaign value is
            // used.
            int difficulty = gm && gm->bossCampaign ? GameManager::difficultLevelBoss - 1 : GameManager::difficultLevelCampaign;
            GoldCost = ReviveGold().CampainReviveGold(GameManager::levelScene, difficulty);
        }
        if (Text* t = txtGold.Get()) t->SetText(Amount(GoldCost));
        SetShown(btnRelifeGold, true);
        SetShown(btnRelifeVideo, true);
    }
    if (!IsShown(btnRelifeFree)) {
        AdvertisementController* ads = AdvertisementController::instance.Get();
        if (ads && ads->isLoadedReward) SetShown(btnRelifeVideo, true);
        SetShown(btnRelifeCrystal, true);
        // Runs after the branches, so a GoldCost of 0 hides the gold button even where one of them
        // has just shown it.
        SetShown(btnRelifeGold, GoldCost != 0);
    }
    // The time is refilled before the label is drawn, and ResumeCountDown then takes a new clock
    // stamp; with the old stamp the first Update would subtract the time spent disabled.
    timeRun = COUNTDOWN_SECONDS;
    ShowCountdown();
    ResumeCountDown();
}

void UISaveMe::OnDisable() {
    // Keeps a freeze or slow motion from outlasting the panel.
    Time::SetTimeScale(1);
    if (CountDownNumber* counter = countDownNumber.Get()) counter->StopCount();
    SetShown(btnSkip, false);
    SetShown(btnRelifeGold, false);
    SetShown(btnRelifeVideo, false);
    SetShown(btnRelifeCrystal, false);
    isActiveAround = false;
}

void UISaveMe::StopCountDown() {
    isActiveAround = false;
    if (CountDownNumber* counter = countDownNumber.Get()) counter->StopCount();
}

// The new stamp leaves the held time uncharged: stopped with 3.2 s left and resumed 10 s later,
// the count goes on from 3.2.
void UISaveMe::ResumeCountDown() {
    isActiveAround = true;
    countedTo_ = Time::RealTime();
    if (CountDownNumber* counter = countDownNumber.Get()) counter->ResumeCount();
}

// Halves round to the even number, so 4.5 shows 4 and 3.5 also shows 4.
void UISaveMe::ShowCountdown() {
    if (Text* t = txtCountdown.Get()) t->SetText(std::to_string(RoundToEvenInt(timeRun)));
}

void UISaveMe::Update() {
    if (!isActiveAround) return;
    double now = Time::RealTime();
    // The subtraction is done in double and just the small difference becomes a float, since a
    // large clock value in a float would lose the fractions of a frame.
    timeRun -= static_cast<float>(now - countedTo_);
    countedTo_ = now;
    ShowCountdown();
    if (timeRun < SKIP_SHOWS_BELOW && !IsShown(btnSkip)) SetShown(btnSkip, true);
    if (timeRun <= 0) {
        // A late frame can overshoot: 0.2 s left and a frame of 1.5 s give -1.3. Clamping and
        // drawing again leaves 0 on the label before the panel closes.
        timeRun = 0;
        ShowCountdown();
        StopCountDown();
        ClickSkip();
    }
}

// Serves both the skip button and the run-out countdown, so the click sound is heard in either
// case. The panel is switched off before the result is shown; without a GameManager it just
// closes.
void UISaveMe::ClickSkip() {
    Time::SetTimeScale(1);
    PlayClickSound();
    object()->SetActive(false);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (gm->endless) gm->ShowEndLess();
    else gm->ShowLose();
}

Routine UISaveMe::WaitPause() {
    co_await Wait(1);
    Time::SetTimeScale(0);
}
