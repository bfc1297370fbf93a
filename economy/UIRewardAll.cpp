/*
 * Shows granted rewards as a fly-in followed by a result panel. Each show call finds or makes the
 * popup, clears what the last one left, fills the icons and starts a timed routine. The fly-in
 * icons and the result slots are two separate lists, matched by position. ShowSubscription is the
 * one entry that also grants, and it does so before it shows. Skipping stops the running routine
 * and goes to the result at once.
 */
#include "economy/UIRewardAll.h"

#include "economy/SubscriptionManager.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenText.h"

#include "engine/Format.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <fmt/format.h>


using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(ItemRewardAll) { type.Field("imgItem", &ItemRewardAll::imgItem).Field("txtValue", &ItemRewardAll::txtValue); }

NR_COMPONENT(UIRewardAll) {
    type.Field("uiReward", &UIRewardAll::uiReward)
        .Field("imgItem", &UIRewardAll::imgItem)
        .Field("sprItem", &UIRewardAll::sprItem)
        .Field("topSub", &UIRewardAll::topSub)
        .Field("txtTitleSub", &UIRewardAll::txtTitleSub)
        .Field("txtTimeSub", &UIRewardAll::txtTimeSub)
        .Field("uiRewardResult", &UIRewardAll::uiRewardResult)
        .Field("itemReward", &UIRewardAll::itemReward)
        .Method("ClickSkipAnim", &UIRewardAll::ClickSkipAnim)
        .Method("ClickClaim", &UIRewardAll::ClickClaim);
}

namespace RewardKinds {

// An amount of 0 marks something unlocked rather than counted, so it gives the caller's unlock
// text, whatever the kind. Otherwise gold is formatted as a number and other kinds get a prefix: 3
// becomes "x3".
std::string AmountText(int kind, int amount, const std::string& unlocked) {
    if (amount == 0) return unlocked;
    if (kind == static_cast<int>(TypeRewardAll::GOLD)) return FormatNumber(amount, 0);
    return fmt::format("x{}", amount);
}

} // namespace RewardKinds

namespace {

// Gives null both for a place past the end and for an empty reference, so callers need one test.
template <typename T> T* At(const std::vector<Ref<T>>& list, size_t i) { return i < list.size() ? list[i].Get() : nullptr; }


// Waits seconds of game time; while the game is paused (time scale 0), real seconds count.
detail::WaitAwaiter WaitPopupSeconds(float seconds) {
    double game = Time::timeAsDouble() + seconds;
    double unscaled = Time::unscaledTimeAsDouble() + seconds;
    return WaitUntil([game, unscaled] {
        return Time::timeAsDouble() + 1e-9 >= game || (Time::timeScale() == 0 && Time::unscaledTimeAsDouble() + 1e-9 >= unscaled);
    });
}

} // namespace

UIRewardAll* UIRewardAll::Popup() {
    // An instance already marked for destruction can still be reached through the reference, so it
    // is passed over and a new one made.
    if (UIRewardAll* p = instance_.Get(); p && !p->object()->IsDestroyPending()) return p;
    SceneObject* go = InstantiateTemplate(TEMPLATE);
    UIRewardAll* made = go ? go->GetComponent<UIRewardAll>() : nullptr;
    // Callers take null as nothing to show and return, so a missing template costs the display and
    // not the reward. It is logged once, not at every reward.
    if (!made) Log::ErrorOnce("the reward popup's template is missing; rewards are granted but not shown");
    return made;
}

// Kinds count from 1, so kind 3 uses sprItem[2]. A kind beyond this popup's own list, or below 1,
// falls back to the shared sprite lookup.
std::string UIRewardAll::SpriteOf(int kind) const {
    if (kind >= 1 && kind <= static_cast<int>(sprItem.size())) return sprItem[static_cast<size_t>(kind - 1)];
    return RewardKinds::Sprite(kind);
}

// Clears the icons, slots and subscription header of the last show, since the popup is reused and
// a shorter list would leave old entries visible. The two outer panels are not touched here; the
// routines and clicks switch those.
void UIRewardAll::DisableAll() {
    for (const auto& img : imgItem)
        if (Image* i = img.Get()) i->object()->SetActive(false);
    for (const auto& slot : itemReward)
        if (ItemRewardAll* s = slot.Get()) s->object()->SetActive(false);
    SetShown(topSub.Get(), false);
}

void UIRewardAll::Fill(const std::vector<int>& itemType, const std::vector<int>& valueItem) {
    std::string unlocked = Localized("title_unlock");
    // Pairs kinds with amounts up to the shorter list, so an unmatched entry at the end is
    // ignored.
    size_t n = std::min(itemType.size(), valueItem.size());
    if (n > itemReward.size() || n > imgItem.size())
        Log::Error("the reward popup has {} places for a list of {}; the rest is not shown", std::min(itemReward.size(), imgItem.size()), n);
    // A place missing from one list does not stop the other: with five fly icons and four slots,
    // the fifth reward still flies in but has no line in the result.
    for (size_t i = 0; i < n; ++i) {
        std::string sprite = SpriteOf(itemType[i]);
        if (Image* fly = At(imgItem, i)) {
            fly->object()->SetActive(true);
            fly->sprite = sprite;
            fly->SetNativeSize();
        }
        if (ItemRewardAll* slot = At(itemReward, i)) {
            slot->object()->SetActive(true);
            if (Image* icon = slot->imgItem.Get()) icon->sprite = sprite;
            if (Text* t = slot->txtValue.Get()) t->SetText(RewardKinds::AmountText(itemType[i], valueItem[i], unlocked));
        }
    }
}

void UIRewardAll::ShowItem(const std::vector<int>& itemType, const std::vector<int>& valueItem, bool isRewardSub, bool isOnlyAnim,
                           int typeSub, const std::string& timeSub, int dayLeft) {
    UIRewardAll* popup = Popup();
    if (!popup) return;
    popup->isAllowSkip = true;
    popup->DisableAll();
    // Runs after DisableAll, which has just hidden the header. Tier 2 picks TITLES[1]; a tier
    // outside 1 to 3 leaves the title text as it was.
    if (isRewardSub) {
        SetShown(popup->topSub.Get(), true);
        static const char* const TITLES[3] = {"txt_goldsub", "txt_crystalsub", "txt_legendarysub"};
        if (Text* title = popup->txtTitleSub.Get(); title && typeSub >= 1 && typeSub <= 3) title->SetText(Localized(TITLES[typeSub - 1]));
        if (Text* time = popup->txtTimeSub.Get()) time->SetText(Localized("title_day", dayLeft) + " - " + timeSub);
    }
    popup->Fill(itemType, valueItem);
    popup->StartRoutine(popup->ShowSequence(isOnlyAnim));
}

// Shows a single reward: every fly icon carries the same picture, while the result lists it once,
// in the first slot.
void UIRewardAll::ShowOne(int kind, const std::string& text, bool isOnlyAnim) {
    isAllowSkip = true;
    DisableAll();
    std::string sprite = SpriteOf(kind);
    for (const auto& img : imgItem)
        if (Image* i = img.Get()) {
            i->object()->SetActive(true);
            i->sprite = sprite;
        }
    if (ItemRewardAll* slot = At(itemReward, 0)) {
        slot->object()->SetActive(true);
        if (Image* icon = slot->imgItem.Get()) icon->sprite = sprite;
        if (Text* t = slot->txtValue.Get()) t->SetText(text);
    }
    StartRoutine(ShowSequence(isOnlyAnim));
}

void UIRewardAll::ShowGold(int value, bool isOnlyAnim) {
    if (UIRewardAll* popup = Popup()) popup->ShowOne(static_cast<int>(TypeRewardAll::GOLD), FormatNumber(value, 0), isOnlyAnim);
}

void UIRewardAll::ShowCrystal(int value, bool isOnlyAnim) {
    if (UIRewardAll* popup = Popup()) popup->ShowOne(static_cast<int>(TypeRewardAll::CRYSTAL), fmt::format("x{}", value), isOnlyAnim);
}

void UIRewardAll::ShowOnlyAnim(TypeRewardAll typeReward) {
    UIRewardAll* popup = Popup();
    if (!popup) return;
    // ClickSkipAnim ends by opening the result panel, and no result slot is filled here, so
    // skipping is turned off. The other show paths set the flag back to true.
    popup->isAllowSkip = false;
    popup->DisableAll();
    if (Image* fly = At(popup->imgItem, 0)) {
        fly->object()->SetActive(true);
        fly->sprite = popup->SpriteOf(static_cast<int>(typeReward));
        fly->SetNativeSize();
    }
    popup->StartRoutine(popup->HideSequence());
}

void UIRewardAll::ShowSubscription(int typeSub) {
    SubscriptionState tier = static_cast<SubscriptionState>(typeSub);
    // The tier is checked for range and ownership before anything is granted. A day whose award is
    // not granted, for instance because it was already given, returns below without opening the
    // popup.
    if (typeSub < 1 || typeSub > 3 || !SubscriptionManager::Held(tier)) return;
    SubscriptionManager::DailyAward day = SubscriptionManager::GrantDailyAward(tier);
    if (!day.granted) return;
    ShowItem(day.kinds, day.amounts, true, false, typeSub, day.timeLeft, day.daysLeft);
}

Routine UIRewardAll::ShowSequence(bool onlyAnim) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_START, false);
    SetShown(uiReward.Get(), true);
    co_await WaitPopupSeconds(FLY_SECONDS);
    // The result is switched on before the fly-in is switched off, in the same step after the
    // wait, so there is no gap between the two.
    if (!onlyAnim) SetShown(uiRewardResult.Get(), true);
    SetShown(uiReward.Get(), false);
}

Routine UIRewardAll::HideSequence() {
    SetShown(uiReward.Get(), true);
    co_await WaitPopupSeconds(FLY_SECONDS);
    SetShown(uiReward.Get(), false);
}

void UIRewardAll::ClickSkipAnim() {
    if (!isAllowSkip) return;
    PlayClickSound();
    // The sequence has to be stopped here. Left running, it would reach the end of its wait and
    // open the result panel again, even after the player had closed it.
    StopAllRoutines();
    SetShown(uiReward.Get(), false);
    SetShown(uiRewardResult.Get(), true);
}

void UIRewardAll::ClickClaim() {
    PlayClickSound();
    SetShown(uiRewardResult.Get(), false);
}
