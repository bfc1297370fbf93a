/*
 * Runs the lucky wheel popup, its chest tab and the notices for a ready free turn or chest. Gold,
 * the free timer and a rewarded video each add one saved turn, and ClickSpin takes it, draws a
 * slot and pays the prize before the wheel moves, so the animation and EndRotate only show a
 * result already settled. HomeController::isSpinning is the lock that the click handlers share.
 * The free wait is kept as an end time in Prefs, from which SyncFreeSpin refreshes
 * ItemManager::secFreeSpin, and Update turns its end into fresh free and video turns.
 */
#include "economy/SpinController.h"

#include "core/AdvertisementController.h"
#include "core/BaseCode.h"
#include "core/DialogConfirm.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "core/TimeFromToGoogle.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "economy/DialogInapp.h"
#include "economy/RewardKinds.h"
#include "economy/UIChestController.h"
#include "economy/UIRewardAll.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/frontend/HomeController.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

using namespace engine;

// The strings are the names by which fields and methods are registered. "CloseAbout" binds
// CloseAboutPanel, the member that does the work, because the function called CloseAbout is
// static.
NR_COMPONENT(SpinController) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("panelSpin", &SpinController::panelSpin)
        .Field("panelChest", &SpinController::panelChest)
        .Field("btnTabSpin", &SpinController::btnTabSpin)
        .Field("btnTabChest", &SpinController::btnTabChest)
        .Field("sprTabEnable", &SpinController::sprTabEnable)
        .Field("sprTabDisable", &SpinController::sprTabDisable)
        .Field("aboutSpin", &SpinController::aboutSpin)
        .Field("spinTrans", &SpinController::spinTrans)
        .Field("bgSpin", &SpinController::bgSpin)
        .Field("btnClose", &SpinController::btnClose)
        .Field("txtNumSpin", &SpinController::txtNumSpin)
        .Field("btnGoldSpin", &SpinController::btnGoldSpin)
        .Field("btnFreeSpin", &SpinController::btnFreeSpin)
        .Field("btnVideoAds", &SpinController::btnVideoAds)
        .Field("sprDisableFree", &SpinController::sprDisableFree)
        .Field("sprEnableFree", &SpinController::sprEnableFree)
        .Field("sprDisableVideo", &SpinController::sprDisableVideo)
        .Field("sprEnableVideo", &SpinController::sprEnableVideo)
        .Field("coutDownFree", &SpinController::coutDownFree)
        .Field("txtFree", &SpinController::txtFree)
        .Field("animIconSpin", &SpinController::animIconSpin)
        .Field("aboutNormal", &SpinController::aboutNormal)
        .Field("bgSpinNormal", &SpinController::bgSpinNormal)
        .Field("btnAbout", &SpinController::btnAbout)
        .Field("aboutVip", &SpinController::aboutVip)
        .Field("noticeSpin", &SpinController::noticeSpin)
        .Field("noticeChest", &SpinController::noticeChest)
        .Field("rectTrans", &SpinController::rectTrans)
        .Method("ClickTabSpin", &SpinController::ClickTabSpin)
        .Method("ClickTabChest", &SpinController::ClickTabChest)
        .Method("ClickGold", &SpinController::ClickGold)
        .Method("ClickFree", &SpinController::ClickFree)
        .Method("ClickVideoAds", &SpinController::ClickVideoAds)
        .Method("ClickSpin", &SpinController::ClickSpin)
        .Method("ClickClose", &SpinController::ClickClose)
        .Method("OpenAbout", &SpinController::OpenAbout)
        .Method("CloseAbout", &SpinController::CloseAboutPanel);
}

NR_COMPONENT(TimeDelaySpin) { type.Field("noti", &TimeDelaySpin::noti).Field("txtCountdown", &TimeDelaySpin::txtCountdown); }

namespace {

using K = TypeRewardAll;

// Each row holds the last roll that lands on it, the reward kind, and the least and greatest
// amount. A row's odds are the gap to the row before: slot 3 takes rolls 25 to 30, six of them,
// and slot 8 takes 105 to 164, sixty of them. The last rolls must stay in rising order, and a
// row's position decides its angle on the wheel.
const std::array<SpinController::Slot, SpinController::SLOTS> SLOT_TABLE = {{
    {9, static_cast<int>(K::CRYSTAL), 20, 20},
    {24, static_cast<int>(K::ITEM_MISSILE), 1, 1},
    {30, static_cast<int>(K::GOLD), 5000, 10000},
    {42, static_cast<int>(K::ITEM_LIFE), 1, 1},
    {54, static_cast<int>(K::CRYSTAL), 30, 30},
    {74, static_cast<int>(K::GOLD), 10000, 15000},
    {104, static_cast<int>(K::ITEM_POWER), 1, 1},
    {164, static_cast<int>(K::ITEM_SUPER), 1, 1},
    {184, static_cast<int>(K::ITEM_MISSILE), 1, 1},
    {244, static_cast<int>(K::GOLD), 3500, 7500},
    {259, static_cast<int>(K::ITEM_SHIELD), 1, 1},
    {289, static_cast<int>(K::ITEM_POWER), 1, 1},
    {301, static_cast<int>(K::ITEM_SUPER), 1, 1},
    {321, static_cast<int>(K::ITEM_SHIELD), 1, 1},
}};

void SetActive(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.Get()) s->SetActive(on);
}

// An empty sprite name leaves the button's image as it is, so a popup with no sprite assigned
// keeps its look.
void SetSprite(const Ref<Button>& b, const std::string& sprite) {
    if (Button* button = b.Get())
        if (Image* img = button->object()->GetComponent<Image>(); img && !sprite.empty()) img->sprite = sprite;
}

bool VideoLoaded() {
    AdvertisementController* ads = AdvertisementController::instance.Get();
    return ads && ads->isLoadedReward;
}

} // namespace

const std::array<SpinController::Slot, SpinController::SLOTS>& SpinController::Slots() { return SLOT_TABLE; }

// Returns a slot counted from 1, with 0 for a roll outside the range. The first row whose last
// roll is not below r wins: roll 9 gives slot 1, roll 10 gives slot 2.
int SpinController::SlotOfRoll(int r) {
    if (r < 0 || r >= ROLLS) return 0;
    for (int s = 0; s < SLOTS; ++s)
        if (r <= SLOT_TABLE[static_cast<size_t>(s)].lastRoll) return s + 1;
    return 0;
}

// Slots are evenly spaced and slot 1 sits at angle 0, hence the slot - 1.
float SpinController::AngleOfSlot(int slot) { return static_cast<float>((slot - 1) * SLOT_DEGREES); }

// Minutes and seconds, each padded to two digits: 65 gives "01:05" and 600 gives "10:00". Minutes
// are not carried into hours, so 3600 gives "60:00".
std::string SpinController::FreeCountdownText(int seconds) {
    int minutes = seconds / 60, rest = seconds % 60;
    return fmt::format("{}{}{}{}", seconds < 600 ? "0" : "", minutes, rest <= 9 ? ":0" : ":", rest);
}

DateTime SpinController::ReadTimestamp(const std::string& key, const DateTime& defaultValue) { return ItemManager::ReadTimestamp(key, defaultValue); }
void SpinController::WriteTimestamp(const std::string& key, const DateTime& time) { ItemManager::WriteTimestamp(key, time); }

// Recomputes the wait from the stored end time instead of counting down, so it also runs on while
// the popup is closed. With no end time stored, secFreeSpin is left untouched.
void SpinController::SyncFreeSpin() {
    ItemManager* items = ItemManager::Instance();
    if (!items || Prefs::GetString(PREF_FREE_END, "0") == "0") return;
    DateTime now = TimeFromToGoogle::Now();
    double left = (ReadTimestamp(PREF_FREE_END, now) - now).TotalSeconds();
    // A device clock set back never makes the wait longer than one period.
    int period = FreeSpinSeconds(ItemManager::vip);
    // Rounding up keeps the wait at 1 while a fraction of a second is left, so 0 is reached only
    // at the end time itself. An end time already past gives 0. The upper bound follows the
    // current vip value, so a wait already running is cut if that value brings a shorter period.
    items->secFreeSpin = std::clamp(static_cast<int>(std::ceil(left)), 0, period);
}

void SpinController::Show() {
    SpinController* popup = Instance();
    if (!popup) return;
    // The static Show hides the base class's method of the same name, so the call has to name
    // BasePopup.
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void SpinController::ShowChest() {
    Show();
    if (SpinController* popup = Existing()) {
        // Start is run by hand so that the popup is fully set up before the tab changes; started_
        // turns a later call by the engine into a no-op.
        popup->Start();
        popup->ClickTabChest();
    }
}

// With no popup open there is no panel to hide, but the home screen's isStaySpin flag still has to
// be cleared.
void SpinController::CloseAbout() {
    if (SpinController* popup = Existing()) popup->CloseAboutPanel();
    else if (HomeController* home = HomeController::Existing()) home->isStaySpin = false;
}

// The lock lives in HomeController, not in the popup, so other screens can see it too. With no
// HomeController this answers false.
bool SpinController::Spinning() {
    HomeController* home = HomeController::Existing();
    return home && home->isSpinning;
}

void SpinController::Start() {
    if (started_) return;
    started_ = true;
    if (ItemManager::isIphoneX)
        if (Transform* t = rectTrans.Get()) t->SetLocalPosition(t->localPosition() + Vec3{0, -60, 0});
    // These two flags and the avatar are put back by OnDestroy; a change made to one place needs
    // its counterpart in the other.
    ItemManager::isHome = false;
    ItemManager::isSpinChest = true;
    if (HomeController* home = HomeController::Existing()) home->CheckShowAvatar(false);
    OnClick(btnTabSpin, this, &SpinController::ClickTabSpin);
    OnClick(btnTabChest, this, &SpinController::ClickTabChest);
    OnClick(btnVideoAds, this, &SpinController::ClickVideoAds);
    OnClick(btnFreeSpin, this, &SpinController::ClickFree);
    OnClick(btnGoldSpin, this, &SpinController::ClickGold);
    OnClick(btnClose, this, &SpinController::ClickClose);
    numSpin = Prefs::GetInt("NumSpin", 0);
    RefreshNumSpin();
    if (Transform* pulse = spinTrans.Get()) {
        pulse->SetLocalScale({1, 1, 1});
        Tweens::Scale(pulse, Vec3{0.7f, 0.7f, 0}, 1).SetLoops(1000, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    }
    if (Text* t = txtFree.Get()) t->SetText(Localized("btn_free"));
    bool video = VideoLoaded();
    if (Button* b = btnVideoAds.Get()) b->SetInteractable(video);
    SetSprite(btnVideoAds, video ? sprEnableVideo : sprDisableVideo);
    SyncFreeSpin();
    // CheckFreeNew is 1 while the free turn can be taken and 0 during the wait. It defaults to 1,
    // so a new player starts with a free turn.
    bool free = Prefs::GetInt("CheckFreeNew", 1) == 1;
    if (Button* b = btnFreeSpin.Get()) b->SetInteractable(free);
    if (Text* t = coutDownFree.Get()) t->object()->SetActive(!free);
    if (SceneObject* bg = bgSpinNormal.Get()) {
        bg->SetActive(false);
        bg->SetActive(true);
    }
    SetActive(aboutNormal, true);
    // The price is read once here, then shown on the button, checked and charged from the same
    // field, so the player pays the price on display.
    costSpin = CostSpin(ItemManager::vip);
    if (Button* b = btnGoldSpin.Get(); b && b->transform()->childCount() > 0)
        if (Text* t = b->transform()->GetChild(0)->object()->GetComponent<Text>()) t->SetText(FormatNumber(costSpin, 0));
    // A one-time request to open on the chest tab; it is cleared after use so that the next
    // opening starts normally.
    if (DailyQuestManager::isGoChest) {
        ClickTabChest();
        DailyQuestManager::isGoChest = false;
    }
}

void SpinController::OnDestroy() {
    ItemManager::isSpinChest = false;
    ItemManager::isHome = true;
    if (HomeController* home = HomeController::Existing()) {
        home->CheckShowAvatar(true);
        // If the popup is destroyed while the wheel turns, EndRotate never runs for it, so the
        // lock is released here. The prize is not lost, as it was paid before the turn began.
        home->isSpinning = false;
        home->isOpenChest = false;
    }
    if (LumoraAPI::PopupManager* pm = LumoraAPI::PopupManager::Instance())
        if (SceneObject* dim = pm->menuTransparentPanel.Get()) dim->SetActive(false);
}

void SpinController::RefreshNumSpin() {
    if (Text* t = txtNumSpin.Get()) t->SetText(fmt::format("x{}", numSpin));
}

void SpinController::SaveNumSpin() {
    Prefs::SetInt("NumSpin", numSpin);
    RefreshNumSpin();
}

void SpinController::ClickTabSpin() {
    PlayClickSound();
    SetSprite(btnTabSpin, sprTabEnable);
    SetSprite(btnTabChest, sprTabDisable);
    SetActive(panelSpin, true);
    SetActive(panelChest, false);
}

// Refused during a spin, because switching would hide the panel with the turning wheel.
void SpinController::ClickTabChest() {
    if (Spinning()) return;
    PlayClickSound();
    SetSprite(btnTabChest, sprTabEnable);
    SetSprite(btnTabSpin, sprTabDisable);
    SetActive(panelChest, true);
    SetActive(panelSpin, false);
}

void SpinController::ShowAnimIconSpin() {
    if (Animator* a = animIconSpin.Get()) a->SetTrigger("StartScale");
}

// The gold buys a turn that is saved first and then used by ClickSpin: with no turns held, numSpin
// goes 0, 1, 0. Without enough gold, the dialog leads to the shop instead.
void SpinController::ClickGold() {
    if (Spinning()) return;
    PlayClickSound();
    if (GoldInapp::CheckGold(costSpin)) {
        GoldInapp::UpdateGold(-costSpin, SpendGold::Spin);
        ++numSpin;
        SaveNumSpin();
        ShowAnimIconSpin();
        ClickSpin();
    } else {
        DialogConfirm::Instance()->Show(Localized("msg_not_enough_gold"), [] { DialogInapp::Show(0, true); }, nullptr, "");
    }
}

void SpinController::ClickFree() {
    if (Spinning()) return;
    PlayClickSound();
    // Brings the wait up to date before it is tested, so the decision does not rest on the value
    // of an earlier frame.
    SyncFreeSpin();
    ItemManager* items = ItemManager::Instance();
    if (items->secFreeSpin > 0) return;
    items->secFreeSpin = FreeSpinSeconds(ItemManager::vip);
    // The end time must be stored along with secFreeSpin: SyncFreeSpin runs on each Update and
    // would otherwise replace the new wait with one worked out from the old end time.
    WriteTimestamp(PREF_FREE_END, TimeFromToGoogle::Now().AddSeconds(items->secFreeSpin));
    Prefs::SetInt("SecFreeSpinNew", items->secFreeSpin);
    // Tells Update that a wait is running. Update clears it once the wait is over.
    Prefs::SetInt("IsCountSpin", 1);
    ++numSpin;
    SaveNumSpin();
    ShowAnimIconSpin();
    Prefs::SetInt("CheckFreeNew", 0);
    if (Text* t = coutDownFree.Get()) t->object()->SetActive(true);
    ClickSpin();
}

// ClaimVideoNew is 1 once the video turn has been used. Update clears it when a free-spin wait
// ends, so the video turn returns together with the free one.
void SpinController::ClickVideoAds() {
    if (Spinning() || Prefs::GetInt("ClaimVideoNew", 0) != 0) return;
    ItemManager::Instance()->SetCountClickVideoReward();
    BaseCode* ads = BaseCode::Instance();
    if (!ads) return;
    ads->ShowRewardedVideo(AdsNameSpace::Gift, [] {
        // The popup is looked up again when the ad answers, rather than captured, because it may
        // have been closed in the meantime.
        if (SpinController* popup = Existing()) popup->OnReward();
    }, [] {
        if (SpinController* popup = Existing()) popup->OnClose();
    });
}

void SpinController::OnReward() { StartRoutine(FreeSpinDone()); }

Routine SpinController::FreeSpinDone() {
    co_await NextFrame();
    // One video turn a free-spin period, however often the ad answers.
    if (Prefs::GetInt("ClaimVideoNew", 0) != 0) co_return;
    if (Button* b = btnVideoAds.Get()) b->SetInteractable(false);
    Prefs::SetInt("ClaimVideoNew", 1);
    ++numSpin;
    SaveNumSpin();
    ShowAnimIconSpin();
    // If the wheel is already turning, ClickSpin returns early and the turn stays saved in numSpin
    // for later.
    ClickSpin();
    StartRoutine(VideoWatch());
}

Routine SpinController::VideoWatch() {
    while (true) {
        co_await Wait(6000);
        if (Button* b = btnVideoAds.Get()) b->SetInteractable(VideoLoaded());
    }
}

void SpinController::ClickSpin() {
    PlayClickSound();
    if (Spinning()) return;
    if (numSpin <= 0) {
        DialogConfirm::Instance()->Show(Localized("msg_out_of_turn"), nullptr, nullptr, "");
        return;
    }
    ++AchivermentManager::timesRollLuckySpin;
    AchivermentManager::UpdateData();
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_SPIN, false);
    // The turn is taken and saved before the draw, so a spin under way can't be had back by
    // leaving the game.
    --numSpin;
    SaveNumSpin();
    int slot = SlotOfRoll(Random::Range(0, ROLLS));
    // A roll that matches no slot keeps the previous indexQuay, since Pay and ShowReward cannot
    // take slot 0.
    if (slot > 0) indexQuay = slot;
    // Paid with the spin it costs, in one saved step: the wheel only shows it.
    Pay(indexQuay);
    engine::Log::Info("lucky spin paid: slot {} ({})", indexQuay, amount_);
    if (HomeController* home = HomeController::Existing()) home->isSpinning = true;
    Transform* wheel = bgSpin.Get();
    if (!wheel) {
        // Without a wheel to turn, the spin ends at once, so the lock is released and the reward
        // is still shown.
        EndRotate();
        return;
    }
    // Brings the angle into 0 to 360 before the turn; the second fmod is needed because fmod keeps
    // the sign, so -1400 becomes -320, then 40. Without this, a wheel left at -1440 and sent to
    // -1440 again would not move.
    wheel->SetLocalRotation(std::fmod(std::fmod(wheel->localRotation(), 360.0f) + 360.0f, 360.0f));
    float turns = static_cast<float>(Random::Range(4, 6));
    Ref<SpinController> self = this;
    // The target is the slot's angle less four or more full turns, and FastBeyond360 keeps those
    // turns instead of taking the short way round. For slot 1 with 4 turns the target is -1440.
    Tweens::LocalRotate(wheel, AngleOfSlot(indexQuay) - turns * 360.0f, 5, RotateMode::FastBeyond360)
        .SetEase(Ease::OutSine)
        .OnComplete([self] {
            if (SpinController* s = self.Get()) s->EndRotate();
        });
}

// Expects a slot from 1 to SLOTS. The amount is kept in amount_ so that ShowReward displays
// exactly what was paid. Items are paid one at a time whatever their row says, and a kind without
// a case here pays nothing.
void SpinController::Pay(int slot) {
    const Slot& s = SLOT_TABLE[static_cast<size_t>(slot - 1)];
    // The + 1 lets amountMax itself be drawn, as the upper bound of Range is left out.
    amount_ = s.amountMin == s.amountMax ? s.amountMin : Random::Range(s.amountMin, s.amountMax + 1);
    ItemManager* items = ItemManager::Instance();
    switch (static_cast<TypeRewardAll>(s.kind)) {
    case TypeRewardAll::CRYSTAL: GoldInapp::UpdateCrystal(amount_, CollectCrystal::Spin); break;
    case TypeRewardAll::GOLD: GoldInapp::UpdateGold(amount_, CollectGold::Spin); break;
    case TypeRewardAll::ITEM_MISSILE: ++ItemManager::numBoom; items->UpdateNumBoom(false); break;
    case TypeRewardAll::ITEM_LIFE: ++ItemManager::numLife; items->UpdateNumLife(false); break;
    case TypeRewardAll::ITEM_POWER: ++ItemManager::numPower; items->UpdateNumPower(false); break;
    case TypeRewardAll::ITEM_SUPER: ++ItemManager::numSuper; items->UpdateNumSuper(false); break;
    case TypeRewardAll::ITEM_SHIELD: ++ItemManager::numShield; items->UpdateNumShield(false); break;
    default: break;
    }
}

// Counts the spin for the daily quest and frees the lock. The spin sound is stopped before the
// success sound starts, so that the stop does not cut off the new one.
void SpinController::EndRotate() {
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, 23);
    if (HomeController* home = HomeController::Existing()) home->isSpinning = false;
    SoundManager::Instance()->StopSoundUI();
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_SUCCESS, false);
    ShowReward(indexQuay);
}

// Display only; adding to the player's stock here would pay twice. Any kind other than crystal or
// gold is shown as a single item, so a new kind with amounts needs a case both here and in Pay.
void SpinController::ShowReward(int slot) {
    const Slot& s = SLOT_TABLE[static_cast<size_t>(slot - 1)];
    switch (static_cast<TypeRewardAll>(s.kind)) {
    case TypeRewardAll::CRYSTAL: UIRewardAll::ShowCrystal(amount_, false); break;
    case TypeRewardAll::GOLD: UIRewardAll::ShowGold(amount_, false); break;
    default: UIRewardAll::ShowItem({s.kind}, {1}, false, false, 0, "", 0); break;
    }
}

void SpinController::ClickClose() {
    if (Spinning()) return;
    PlayClickSound();
    Hide();
}

void SpinController::OpenAbout() {
    if (Spinning()) return;
    SetActive(aboutSpin, true);
    if (HomeController* home = HomeController::Existing()) home->isStaySpin = true;
}

void SpinController::CloseAboutPanel() {
    SetActive(aboutSpin, false);
    if (HomeController* home = HomeController::Existing()) home->isStaySpin = false;
}

void SpinController::Update() {
    SetActive(noticeChest, TimeDelaySpin::ChestReady(true) || TimeDelaySpin::ChestReady(false));
    SyncFreeSpin();
    ItemManager* items = ItemManager::Instance();
    SetActive(noticeSpin, items->secFreeSpin <= 0);
    if (Prefs::GetInt("IsCountSpin", 0) == 1) {
        // Runs once per wait, since it clears IsCountSpin at the end: the free turn and the video
        // turn are both handed back here.
        if (items->secFreeSpin <= 0) {
            if (Text* t = coutDownFree.Get()) t->object()->SetActive(false);
            Prefs::SetInt("CheckFreeNew", 1);
            SetSprite(btnFreeSpin, sprEnableFree);
            if (Button* b = btnFreeSpin.Get()) b->SetInteractable(true);
            Prefs::SetInt("ClaimVideoNew", 0);
            SetSprite(btnVideoAds, sprEnableVideo);
            Prefs::SetInt("IsCountSpin", 0);
        } else {
            if (Text* t = coutDownFree.Get()) t->SetText(FreeCountdownText(items->secFreeSpin));
            SetSprite(btnFreeSpin, Prefs::GetInt("CheckFreeNew", 1) != 0 ? sprEnableFree : sprDisableFree);
        }
    }
    // Checked on every update because the gold can change while the popup is open, for example
    // through a prize or the shop.
    if (Button* b = btnGoldSpin.Get()) b->SetInteractable(GoldInapp::CheckGold(costSpin));
}

// Ready means at least one chest of the kind is held and its stored time has passed. With no time
// stored, now is used as the default and compares as passed, so a held chest counts as ready.
bool TimeDelaySpin::ChestReady(bool normal) {
    ItemManager* items = ItemManager::Instance();
    int held = normal ? items->GetNormalChest() : items->GetEpicChest();
    if (held <= 0) return false;
    DateTime now = TimeFromToGoogle::Now();
    return ItemManager::ReadTimestamp(normal ? UIChestController::PREF_NORMAL : UIChestController::PREF_EPIC, now) <= now;
}

void TimeDelaySpin::Update() {
    // This notice may be shown while the popup is closed, so it refreshes the free wait itself.
    SpinController::SyncFreeSpin();
    bool on = ChestReady(true) || ChestReady(false) || ItemManager::Instance()->secFreeSpin <= 0;
    if (SceneObject* n = noti.Get(); n && n->activeSelf() != on) n->SetActive(on);
}
