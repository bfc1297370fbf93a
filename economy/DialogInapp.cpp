/*
 * Opens the shop on a chosen tab and runs its free gold offer. The static Show finds the popup
 * instance, selects the tab and hands over to the base popup, while Start wires the buttons, picks
 * the banner and works out the gold range from the campaign level and the remote config. The offer
 * is a loop: Update counts down to a stored end time and enables the button, a watched video
 * starts FreeGoldRoutine, and the routine stores the next end time and makes Update count again.
 * Flags in ItemManager tell other screens that the shop is open or that its gold effect is
 * playing.
 */
#include "economy/DialogInapp.h"

#include "battle/EndGameGoldManager.h"
#include "core/AnalysticManager.h"
#include "core/BaseCode.h"
#include "core/FBRemoteConfigManager.h"
#include "core/TimeFromToGoogle.h"
#include "core/WaitScene.h"
#include "economy/DailyQuestManager.h"
#include "hangar/ships/ViewParts.h"
#include "online/FBManager.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/frontend/HomeController.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdio>

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(DialogInapp) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("goldTrans", &DialogInapp::goldTrans)
        .Field("btnGold", &DialogInapp::btnGold)
        .Field("btnPack", &DialogInapp::btnPack)
        .Field("btnItem", &DialogInapp::btnItem)
        .Field("btnCrystal", &DialogInapp::btnCrystal)
        .Field("sprSelect", &DialogInapp::sprSelect)
        .Field("sprUnSelect", &DialogInapp::sprUnSelect)
        .Field("txtCountVideo", &DialogInapp::txtCountVideo)
        .Field("btnFreeGold", &DialogInapp::btnFreeGold)
        .Field("txtContentFreeGold", &DialogInapp::txtContentFreeGold)
        .Field("fxReceiveGold", &DialogInapp::fxReceiveGold)
        .Field("txtGoldReceive", &DialogInapp::txtGoldReceive)
        .Field("groupCoins", &DialogInapp::groupCoins)
        .Field("groupPacks", &DialogInapp::groupPacks)
        .Field("groupItems", &DialogInapp::groupItems)
        .Field("groupCrystal", &DialogInapp::groupCrystal)
        .Field("gobShow", &DialogInapp::gobShow)
        .Field("imgGold", &DialogInapp::imgGold)
        .Field("imgPack", &DialogInapp::imgPack)
        .Field("imgItem", &DialogInapp::imgItem)
        .Field("imgCrystal", &DialogInapp::imgCrystal)
        .Field("banner", &DialogInapp::banner)
        .Field("firstBanner", &DialogInapp::firstBanner)
        .Field("secondBanner", &DialogInapp::secondBanner)
        .Field("txtSecondBanner", &DialogInapp::txtSecondBanner)
        .Field("timeResetVideo", &DialogInapp::timeResetVideo)
        .Method("HandClickCoins", &DialogInapp::HandClickCoins)
        .Method("HandClickPacks", &DialogInapp::HandClickPacks)
        .Method("HandClickItems", &DialogInapp::HandClickItems)
        .Method("HandClickCrystal", &DialogInapp::HandClickCrystal)
        .Method("ClickFreeGold", &DialogInapp::ClickFreeGold)
        .Method("ClickGoVip", &DialogInapp::ClickGoVip)
        .Method("ClickGoCard", &DialogInapp::ClickGoCard)
        .Method("OnClickNo", &DialogInapp::OnClickNo);
}

namespace {


// Pads to at least two digits: 7 gives "07", while 123 stays "123". Negative values count as 0.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n < 0 ? 0 : n);
    return text;
}

} // namespace

void DialogInapp::Show(int indexShow, bool overlay) {
    DialogInapp* shop = Instance();
    if (!shop) return;
    // The first use of a tab number creates its entry at 0 before the increment. A call that finds
    // no shop instance is not counted.
    ++shown_[indexShow];
    shop->lastTab = indexShow;
    shop->checkShow = true;
    SetShown(shop->gobShow, true);
    shop->SelectTab(indexShow);
    if (ItemManager::isHome)
        if (HomeController* home = HomeController::Existing()) home->CheckShowAvatar(false);
    // The static Show of this class hides the inherited one, so the base class has to be named
    // here.
    shop->BasePopup::Show(nullptr, overlay, nullptr);
}

int DialogInapp::TimesShown(int tab) {
    // Looks the tab up with find, because operator[] would add an entry for a tab that was never
    // opened.
    auto it = shown_.find(tab);
    return it == shown_.end() ? 0 : it->second;
}

void DialogInapp::SelectTab(int tab) {
    // A number outside the enum changes nothing, so the tab selected before stays on view.
    if (tab < COINS || tab > CRYSTALS) return;
    SetShown(groupCoins, tab == COINS);
    SetShown(groupPacks, tab == PACKS);
    SetShown(groupItems, tab == ITEMS);
    SetShown(groupCrystal, tab == CRYSTALS);
    // The order must match the Tab enum, as the loop compares the array index with the tab number.
    Image* images[4] = {imgGold.Get(), imgPack.Get(), imgItem.Get(), imgCrystal.Get()};
    for (int i = 0; i < 4; ++i)
        if (images[i]) images[i]->sprite = i == tab ? sprSelect : sprUnSelect;
}

void DialogInapp::HandClickCoins() {
    PlayClickSound();
    SelectTab(COINS);
}

void DialogInapp::HandClickPacks() {
    PlayClickSound();
    SelectTab(PACKS);
}

void DialogInapp::HandClickItems() {
    PlayClickSound();
    SelectTab(ITEMS);
}

void DialogInapp::HandClickCrystal() {
    PlayClickSound();
    SelectTab(CRYSTALS);
}

// ------------------------------------------------------------------------------------------ start

void DialogInapp::Start() {
    // A repeated call must not run the set-up again, since it would overwrite savePosition and
    // wire the buttons anew.
    if (started_) return;
    started_ = true;
    ItemManager::isDialogInappShow = true;
    savePosition = transform()->localPosition();
    OnClick(btnGold, this, &DialogInapp::HandClickCoins);
    OnClick(btnPack, this, &DialogInapp::HandClickPacks);
    OnClick(btnItem, this, &DialogInapp::HandClickItems);
    OnClick(btnCrystal, this, &DialogInapp::HandClickCrystal);
    // Fills countDownVideo, which the readiness check further down depends on.
    UpdateFreeGoldTime();
    if (DailyQuestManager::isGoVideo) {
        // Sent here by a daily quest to watch a video: the free gold comes into view.
        if (RectTransform* r = goldTrans.Get()) r->SetLocalPosition({0, 648, 0});
        // The request holds for one opening; the next one leaves the list at its usual position.
        DailyQuestManager::isGoVideo = false;
    }
    // With time left the button starts disabled and Update enables it when the wait is over.
    SetFreeGoldReady(countDownVideo <= TimeSpan::Zero());

    // From level 8 on, the Vip value picks the banner: 0 shows the first one, 1 to 11 show the
    // second one with the missing points, and 12 or more show none. Below level 8 the banners stay
    // as the scene has them.
    if (Prefs::GetInt("Level", 0) >= 8) {
        SetShown(banner, true);
        SetShown(firstBanner, true);
        int vip = Prefs::GetInt("Vip", 0);
        if (vip >= 1) {
            SetShown(banner, false);
            SetShown(firstBanner, false);
            if (vip <= 11) {
                SetShown(banner, true);
                SetShown(secondBanner, true);
                vipPoint = Prefs::GetInt("PointVip", 0);
                // The clamp keeps the index inside the 12 entries of _pointVipMax. At level 3 the
                // entry is 10, so a player with 4 points reads that 6 more are needed for VIP 4.
                // Points beyond the entry give 0 and not a negative number.
                int level = std::clamp(ItemManager::vip, 0, 11);
                if (Text* t = txtSecondBanner.Get())
                    t->SetText(Localized("msg_need_x_vip_point_for_vip", std::max(0, _pointVipMax[static_cast<size_t>(level)] - vipPoint), level + 1));
            }
        }
    }

    FBRemoteConfigManager* config = FBRemoteConfigManager::Instance();
    // Spending and other players have separate config keys for the same three values, so a new
    // value needs a key for both groups.
    bool spender = config->IsSpendUserGroup();
    goldIndex = config->GetIntValue(spender ? RemoteConfigKey::spend_users_gold_index : RemoteConfigKey::not_spend_users_gold_index);
    // The config holds a fraction and the field a percentage: 0.25 becomes 25.
    percentCrystal = 100 * config->GetFloatValue(spender ? RemoteConfigKey::spend_users_get_crystal_percent
                                                         : RemoteConfigKey::not_spend_users_get_crystal_percent);
    rateCrystal = config->GetIntValue(spender ? RemoteConfigKey::spend_users_get_crystal_downrate
                                              : RemoteConfigKey::not_spend_users_get_crystal_downrate);
    // An index of 0 would multiply the gold away. FreeGold raises its argument to at least 1 as
    // well, for callers that pass the config value directly.
    if (goldIndex == 0) goldIndex = 1;
    FreeGoldRange range = FreeGold(Prefs::GetInt("Level", 0), goldIndex);
    gold = range.gold;
    // These bounds are unrounded, while the draw and the text use the rounded ones from FreeGold.
    // For a gold of 1250, d is 375, which gives 875 to 1625 here and 800 to 1600 there.
    int d = gold * 30 / 100;
    minGold = gold - d;
    maxGold = gold + d;
    finalMinGold = range.min;
    finalMaxGold = range.max;
    if (Text* t = txtContentFreeGold.Get()) t->SetText(Localized("msg_watch_video", Localized("txt_upto_gold", finalMaxGold)));
}

DialogInapp::FreeGoldRange DialogInapp::FreeGold(int campaignLevel, int goldIndex) {
    int base = EndGameGoldManager().LevelToGoldReward(campaignLevel, 0, 10) * std::max(1, goldIndex);
    int d = base * 30 / 100;
    // Dividing by 100 before multiplying is what cuts the integer down to full hundreds; the base
    // itself is returned unrounded.
    return {base, (base - d) / 100 * 100, (base + d) / 100 * 100};
}

int DialogInapp::DrawFreeGold() const {
    // From 800 to 1600 there are 80 steps of 10, so Range gets 0 and 81. With equal ends it gets 0
    // and 1. Both ends are 0 until Start has set them.
    int steps = (finalMaxGold - finalMinGold) / 10;
    return finalMinGold + 10 * Random::Range(0, std::max(0, steps) + 1);
}

void DialogInapp::OnDestroy() {
    ItemManager::isDialogInappShow = false;
    Log::Debug("Des");
    // The home screen shows again once the popups over it are gone.
    if (HomeController* home = HomeController::Existing(); home && ItemManager::isHome && !ItemManager::isVipShow) home->CheckShowAvatar(true);
}

// ------------------------------------------------------------------------------------------ free gold

void DialogInapp::UpdateFreeGoldTime() {
    // One reading of the clock serves both lines, so the end time and the remaining time refer to
    // the same moment. An end time already past gives a negative remainder, which Start treats as
    // ready.
    DateTime now = TimeFromToGoogle::Now();
    timeRemainVideo = ItemManager::ReadTimestamp(PREF_FREE_GOLD, now);
    countDownVideo = timeRemainVideo - now;
}

void DialogInapp::SetFreeGoldReady(bool ready) {
    if (Button* b = btnFreeGold.Get()) b->SetInteractable(ready);
    // When not ready the text is left alone, because Update writes the countdown into the same
    // label.
    if (ready)
        if (Text* t = txtCountVideo.Get()) t->SetText(Localized("btn_free"));
}

void DialogInapp::Update() {
    if (!isSetFreeGold && countDownVideo > TimeSpan::Zero()) {
        // Measured against the stored end time and not summed up frame by frame, so pauses and
        // slow frames cause no drift. A remainder of 299 s reads 00:04:59.
        countDownVideo = timeRemainVideo - TimeFromToGoogle::Now();
        if (countDownVideo < TimeSpan::Zero()) countDownVideo = TimeSpan::Zero();
        if (Text* t = txtCountVideo.Get())
            t->SetText(TwoDigits(countDownVideo.Hours()) + ":" + TwoDigits(countDownVideo.Minutes()) + ":" + TwoDigits(countDownVideo.Seconds()));
    } else if (!isSetFreeGold) {
        // Runs once per wait: isSetFreeGold then keeps Update idle until FreeGoldRoutine clears
        // it.
        SetFreeGoldReady(true);
        isSetFreeGold = true;
    }
}

void DialogInapp::ClickFreeGold() {
    PlayClickSound();
    ItemManager::Instance()->SetCountClickVideoReward();
    // The ad can outlast the shop, so the callbacks hold a Ref and test it instead of keeping a
    // raw this pointer.
    Ref<DialogInapp> self(this);
    if (BaseCode* ads = BaseCode::Instance())
        ads->ShowRewardedVideo(
                AdsNameSpace::Gift,
                [self] {
                    if (DialogInapp* shop = self.Get()) shop->OnRewardFreeGold();
                },
                [self] {
                    if (DialogInapp* shop = self.Get()) shop->OnClose();
                });
}

void DialogInapp::OnRewardFreeGold() { StartRoutine(FreeGoldRoutine()); }

Routine DialogInapp::FreeGoldRoutine() {
    co_await Wait(0.2f);
    if (AnalysticManager* a = AnalysticManager::Existing()) a->VideoWatching("FreeGold");
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_START, false);
    ItemManager::isAnimGoldReceive = true;
    DailyQuestManager::UpdateData(1, TypeDailyQuest::SOCIAL, 35);
    int amount = DrawFreeGold();
    // The new end time, the cleared flag and the fresh countdown are set with no wait between
    // them, so Update sees them together. A cleared flag beside the old, finished countdown would
    // make it enable the button at once.
    timeRemainVideo = TimeFromToGoogle::Now().AddSeconds(timeResetVideo);
    ItemManager::WriteTimestamp(PREF_FREE_GOLD, timeRemainVideo);
    isSetFreeGold = false;
    UpdateFreeGoldTime();
    SetShown(fxReceiveGold, true);
    if (Text* t = txtGoldReceive.Get()) t->SetText(Localized("msg_get_gold_in_game", amount));
    FBManager::PutEventFB("TimesShowVideo", 100, {{"fb_content_id", "Free Coin"}});
    // Leaves the effect on screen before the gold is credited. The amount was drawn once above, so
    // the sum credited is the one the text announced.
    co_await Wait(3.1f);
    if (Text* t = txtCountVideo.Get()) t->object()->SetActive(true);
    if (Button* b = btnFreeGold.Get()) b->SetInteractable(false);
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY, false);
    GoldInapp::UpdateGold(amount, CollectGold::WatchVideoInShop);
    ItemManager::isAnimGoldReceive = false;
    SetShown(fxReceiveGold, false);
}

// ------------------------------------------------------------------------------------------ links

void DialogInapp::GoToScene(const std::string& scene) {
    // Cleared before Hide, because OnDestroy reads it: with isHome still true, the home avatar
    // could be brought back while another scene is being loaded.
    ItemManager::isHome = false;
    PlayClickSound();
    // The name is captured by value, since the callback may run after the caller's string is gone.
    Hide([scene] { WaitScene::Instance()->LoadScene(scene); });
}

void DialogInapp::ClickGoVip() { GoToScene("Vip"); }
void DialogInapp::ClickGoCard() { GoToScene("Card"); }
void DialogInapp::OnClickNo() { Hide(); }
