/*
 * Prepares the home scene and turns its buttons into scene loads or popups. Start resets shared
 * state, wires the buttons, and then either opens a popup that another screen requested through
 * DailyQuestManager and stops, or goes on to the sale, the daily quests, the login count and the
 * notification dots. The shop, spin and chest handlers open their popups through OpensPopup and
 * switch backObj on only when one really came up. ItemManager::isHome tells shared code whether
 * the player is on this screen, so Start sets it and several handlers that leave clear it.
 */
#include "screens/frontend/HomeController.h"

#include "core/AdvertisementController.h"
#include "core/BaseCode.h"
#include "core/PopupManager.h"
#include "core/TimeFromToGoogle.h"
#include "core/WaitScene.h"
#include "economy/DailyQuestManager.h"
#include "economy/DailyTaskManager.h"
#include "economy/DialogInapp.h"
#include "economy/OfferPopups.h"
#include "economy/SpinController.h"
#include "economy/UIDailyGiftNew.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/frontend/UIService.h"
#include "screens/frontend/UISetting.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(HomeController) {
    type.Field("btnSingleplayer", &HomeController::btnSingleplayer)
        .Field("btnUpgrade", &HomeController::btnUpgrade)
        .Field("btnDailyTask", &HomeController::btnDailyTask)
        .Field("btnSpin", &HomeController::btnSpin)
        .Field("btnChest", &HomeController::btnChest)
        .Field("btnBossWorld", &HomeController::btnBossWorld)
        .Field("btnMultiplayer", &HomeController::btnMultiplayer)
        .Field("btnShop", &HomeController::btnShop)
        .Field("backObj", &HomeController::backObj)
        .Field("iconShip", &HomeController::iconShip)
        .Field("txtFirsttime", &HomeController::txtFirsttime)
        .Field("isSpinning", &HomeController::isSpinning)
        .Field("isStaySpin", &HomeController::isStaySpin)
        .Field("isOpenChest", &HomeController::isOpenChest)
        .Field("btnSetting", &HomeController::btnSetting)
        .Field("btnGift", &HomeController::btnGift)
        .Field("btnDailyGift", &HomeController::btnDailyGift)
        .Field("homeSpaceshipSkeleton", &HomeController::homeSpaceshipSkeleton)
        .Method("ClickSingleplayer", &HomeController::ClickSingleplayer)
        .Method("ClickBossWorld", &HomeController::ClickBossWorld)
        .Method("ClickMultiplayer", &HomeController::ClickMultiplayer)
        .Method("ClickUpgrade", &HomeController::ClickUpgrade)
        .Method("ClickDailyTask", &HomeController::ClickDailyTask)
        .Method("ClickSpin", &HomeController::ClickSpin)
        .Method("ClickChest", &HomeController::ClickChest)
        .Method("ClickDailyGift", &HomeController::ClickDailyGift)
        .Method("ClickLeaderboard", &HomeController::ClickLeaderboard)
        .Method("OnReward", &HomeController::OnReward);
    // The home screen's other entries do nothing in this game.
    for (const char* idle : {"SetAvatarFB", "OnClose", "SetIconSale", "ClickService", "ClickStartpack", "ClickClan",
                             "ClickVip", "ClickBossWorld", "ClickChat", "ClickCard", "ClickAvatar",
                             "ClickBestSale", "ClickInitAdmob", "ClickInitIron", "ClickShowAdmobVideo",
                             "ClickShowAdmobInter", "ClickShowIronVideo", "CheckNotifiQuest", "ActiveSalePack",
                             "CheckStartpackSale"})
        type.Method(idle, &HomeController::Idle);
}

NR_COMPONENT(ButtonHomeController) {
    type.Method("StartGame", &ButtonHomeController::StartGame)
        .Method("Setting", &ButtonHomeController::Setting)
        .Method("LeaderBoard", &ButtonHomeController::LeaderBoard)
        .Method("InviteFB", &ButtonHomeController::InviteFB);
}

void HomeController::OnCreate() { _instance = this; }

void HomeController::CheckShowAvatar(bool isShow) {
    // The sense is inverted: true switches backObj off, as Start does, and false switches it on
    // behind a popup.
    if (SceneObject* back = backObj.Get()) back->SetActive(!isShow);
}

void HomeController::Start() {
    // Shows one random child. With three children the index is 0, 1 or 2. The others are not
    // switched off here, so they must be stored inactive.
    if (Transform* ships = homeSpaceshipSkeleton.Get(); ships && ships->childCount() > 0)
        ships->GetChild(Random::Range(0, ships->childCount()))->object()->SetActive(true);

    // These statics outlive the scene, so what the last mode left in them is reset before any
    // button can be pressed.
    GAMESTATE::isPushNotification = false;
    ItemManager::levelSpecial = 0;
    ItemManager::isSpecialMode = false;
    ItemManager::typeAds = ItemManager::TypeAds::ADMOB;
    WaitScene::Instance()->HideLoading();
    ItemManager::isHome = true;
    ItemManager::isPassCampaign = false;

    // Either menu track, with equal chance.
    SoundManager::Instance()->PlayMusic(Random::Range(0, 2) == 0 ? GAMESTATE::MUSIC_MENU1 : GAMESTATE::MUSIC_MENU2, true);

    OnClick(btnSingleplayer, this, &HomeController::ClickSingleplayer);
    OnClick(btnUpgrade, this, &HomeController::ClickUpgrade);
    OnClick(btnDailyTask, this, &HomeController::ClickDailyTask);
    // Settings has no handler method of its own, so its listener is written out here.
    if (Button* b = btnSetting.Get())
        b->onClick.AddListener([] {
            PlayClickSound();
            UISetting::Show();
        }, this);
    OnClick(btnGift, this, &HomeController::ClickGift);
    OnClick(btnShop, this, &HomeController::ClickShop);
    OnClick(btnSpin, this, &HomeController::ClickSpin);
    OnClick(btnChest, this, &HomeController::ClickChest);
    OnClick(btnBossWorld, this, &HomeController::ClickBossWorld);
    OnClick(btnMultiplayer, this, &HomeController::ClickMultiplayer);
    OnClick(btnDailyGift, this, &HomeController::ClickDailyGift);

    CheckShowAvatar(true);

    // A requested popup ends Start early: the sale, the login count and the dots below are skipped
    // for this visit. Clearing the flag keeps the popup from opening again next time.
    if (DailyQuestManager::isGoSpin) {
        SpinController::Show();
        DailyQuestManager::isGoSpin = false;
        return;
    }
    if (DailyQuestManager::isGoInvite) {
        UIService::Show();
        DailyQuestManager::isGoInvite = false;
        return;
    }
    if (DailyQuestManager::isGoChest) {
        SpinController::Show();
        return;
    }

    StartRoutine(BestSaleWatcher());
    ++ItemManager::countGoHome;
    DailyQuestManager::ActiveDailyQuest();
    DailyQuestManager::SavePrefCurrent();
    // The gift watcher runs only on a visit that counted a login day.
    if (CountLoginDay()) StartRoutine(FreeGiftWatcher());
    // Comes last because the login count can change the daily quest state that the dots show.
    CheckNotiButtons();
}

void HomeController::CheckNotiButtons() {
    // A missing button or child is passed over, so a scene without the dot still works.
    auto dot = [](const Ref<Button>& button, const char* child, bool on) {
        if (Button* b = button.Get())
            if (Transform* t = b->transform()->Find(child)) t->object()->SetActive(on);
    };
    // The task check has to run before its notification is read in the next line.
    DailyTaskManager::StartCheck();
    dot(btnDailyTask, "Noti", DailyQuestManager::GetNotifiCation() || DailyTaskManager::GetNotifiCation());
    dot(btnDailyGift, "Ready", UIDailyGiftNew::CanClaimToday());
}

// Counts a login at most once per stored day once DayReturn is running, and returns true when it
// counted. With day 120 stored and DayReturn at 5, another visit on day 120 is refused, day 121
// gives 6 and lengthens the streak, and day 123 instead gives 6 with the streak back at 0.
bool HomeController::CountLoginDay() {
    DateTime today = TimeFromToGoogle::Now();
    int dayOfYear = today.DayOfYear();
    int year = today.Year();
    // Days of the year start at 1, so 0 means nothing is stored yet. The first visit records the
    // date only and leaves the counters alone.
    if (Prefs::GetInt("DayNew", 0) == 0) {
        Prefs::SetInt("DayNew", dayOfYear);
        Prefs::SetInt("YearNew", year);
        return true;
    }
    dayReturn = Prefs::GetInt("DayReturn", 0);
    int streak = Prefs::GetInt("AllDayReturn", 0);
    int lastDay = Prefs::GetInt("DayNew", 0);
    // No counting below level 3 or when the clock shows an earlier year than the stored one. The
    // day comparison applies only after a first count, so that first count may fall on the day
    // already stored.
    if (Prefs::GetInt("Level", 0) < 3 || year < Prefs::GetInt("YearNew", 0) || (dayReturn != 0 && dayOfYear <= lastDay)) {
        ItemManager::isCheckRentGun = true;
        return false;
    }
    if (dayOfYear == lastDay + 1) {
        ItemManager::isCheckRentGun = false;
        ++streak;
    } else {
        streak = 0;
    }
    // Runs from 1 to 28 and wraps: 27 becomes 28, and 28 becomes 1.
    dayReturn = dayReturn < 28 ? dayReturn + 1 : 1;
    Prefs::SetInt("DayNew", dayOfYear);
    Prefs::SetInt("DayReturn", dayReturn);
    Prefs::SetInt("ActiveDay", Prefs::GetInt("ActiveDay", 0) + 1);
    Prefs::SetInt("AllDayReturn", streak);
    // Written before the quests are activated, so that call already finds the new day's values.
    Prefs::SetInt("IsNewDailyQuest1", 0);
    DailyQuestManager::ActiveDailyQuest();
    DailyQuestManager::SavePrefCurrent();
    return true;
}

Routine HomeController::BestSaleWatcher() {
    co_await Wait(2);
    if (GAMESTATE::isBestSale) {
        // Type 6 data overrides the pack to offer. Otherwise, or without data, packBestSaling
        // keeps its value.
        if (GAMESTATE::dataBestSale && GAMESTATE::dataBestSale->type == 6) ItemManager::packBestSaling = 6;
        if (!ItemManager::isBestSaleShowed) UIBestSale::Show(ItemManager::packBestSaling, nullptr);
    }
    // Runs whether or not a sale is on.
    GoldInapp::ActiveSpriteSale();
}

Routine HomeController::FreeGiftWatcher() {
    while (true) {
        // The wait comes first, so the mark keeps its stored state until the first round is over.
        // The button and the ad controller are looked up again each round, as either may have gone
        // meanwhile.
        co_await Wait(30);
        Button* gift = btnGift.Get();
        // The mark is the second child, so there must be at least two. It shows only while a
        // rewarded ad is loaded.
        if (gift && gift->transform()->childCount() > 1) {
            AdvertisementController* ads = AdvertisementController::instance.Get();
            gift->transform()->GetChild(1)->object()->SetActive(ads && ads->isLoadedReward);
        }
    }
}

void HomeController::ClickGift() {
    // The ad service outlives the scene: its answer may come after the home screen is gone.
    Ref<HomeController> home = this;
    if (BaseCode* ads = BaseCode::Instance())
        ads->ShowRewardedVideo(AdsNameSpace::Gift, [home] {
            if (HomeController* h = home.Get()) h->OnReward();
        }, [] {});
}

// A watched ad is worth one crystal.
void HomeController::OnReward() { GoldInapp::UpdateCrystal(1, CollectCrystal::DailyGift); }

void HomeController::ClickShop() {
    // A spin or an opening chest blocks the shop only while isSpinChest is set too.
    if (ItemManager::isSpinChest && (isSpinning || isOpenChest)) return;
    if (ItemManager::isShowDailyGift) return;
    PlayClickSound();
    bool covered = OpensPopup([] { DialogInapp::Show(0, true); });
    // Away from home backObj is left alone, even if the shop came up.
    if (covered && ItemManager::isHome) CheckShowAvatar(false);
}

void HomeController::ClickSingleplayer() {
    // Cleared before the load, and set again by Start on the next visit.
    ItemManager::isHome = false;
    PlayClickSound();
    WaitScene::Instance()->LoadScene("ChoseLevel");
}

void HomeController::ClickUpgrade() {
    ItemManager::isHome = false;
    PlayClickSound();
    WaitScene::Instance()->LoadScene("Upgrade");
}

void HomeController::ClickDailyTask() {
    ItemManager::isHome = false;
    PlayClickSound();
    WaitScene::Instance()->LoadScene("DailyTask");
}

void HomeController::ClickSpin() {
    PlayClickSound();
    // Without a new popup both backObj and the dim panel stay off. Otherwise they would cover the
    // buttons with nothing to close.
    if (!OpensPopup([] { SpinController::Show(); })) return;
    CheckShowAvatar(false);
    if (SceneObject* dim = LumoraAPI::PopupManager::Instance()->menuTransparentPanel.Get()) dim->SetActive(true);
}

void HomeController::ClickChest() {
    PlayClickSound();
    // Same order as ClickSpin: the popup first, then what lies behind it.
    if (!OpensPopup([] { SpinController::ShowChest(); })) return;
    CheckShowAvatar(false);
    if (SceneObject* dim = LumoraAPI::PopupManager::Instance()->menuTransparentPanel.Get()) dim->SetActive(true);
}

bool HomeController::OpensPopup(const std::function<void()>& open) {
    // Only a popup that came up hides the screen behind it: a button whose popup is not in the game
    // yet leaves the home screen as it was, every button still answering.
    LumoraAPI::PopupStack& stack = *LumoraAPI::PopupManager::Instance()->popupStacks;
    // The top popup is compared before and after: from A to B gives true, while an unchanged top
    // or an empty stack gives false. Showing a popup that is already on top therefore counts as
    // not opened.
    LumoraAPI::BasePopup* before = stack.Peek();
    open();
    LumoraAPI::BasePopup* after = stack.Peek();
    return after && after != before;
}

void HomeController::ClickBossWorld() {
    CheckShowAvatar(false);
    PlayClickSound();
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("BossWorldLoopy");
}

void HomeController::ClickMultiplayer() {
    CheckShowAvatar(false);
    PlayClickSound();
    // The versus hub lives in the scene stored under this name.
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("EndLessChose");
}

void HomeController::ClickDailyGift() {
    PlayClickSound();
    // Marks the calendar as opened from the home screen.
    ItemManager::isHome = true;
    // While today's gift waits the calendar opens to claim it, otherwise only to look.
    UIDailyGiftNew::Show(dayReturn, !UIDailyGiftNew::CanClaimToday());
}

// Only logs, so the screen stays as it is.
void HomeController::ClickLeaderboard() { Log::Error("Leaderboard current disabled"); }

// Goes to the same scene as ClickSingleplayer, but without the click sound and without touching
// isHome.
void ButtonHomeController::StartGame() { WaitScene::Instance()->LoadScene("ChoseLevel"); }
