/*
 * Runs the chest tab from two stored end times, one for each kind of chest, and a flag that allows
 * one draw at a time. Start reads the end times, and Update counts each kind down on its own until
 * its lock is lifted. Open and a finished video both lead to StartCards, which credits all the
 * cards into cards_ before WaitShowItem reveals them. While drawing_ is set no other draw starts,
 * and isClose then lets ClickClose put the panel away. CheckStateOpen redraws from the item
 * manager and the startCount flags, so those flags must be current before it is called.
 */
#include "economy/UIChestController.h"

#include "core/BaseCode.h"
#include "core/DialogConfirm.h"
#include "core/SoundManager.h"
#include "core/TimeFromToGoogle.h"
#include "economy/DailyQuestManager.h"
#include "economy/DialogInapp.h"
#include "economy/SpinController.h"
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
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UIItemChest) {
    type.Field("imgBorder", &UIItemChest::imgBorder)
        .Field("imgItem", &UIItemChest::imgItem)
        .Field("txtNumber", &UIItemChest::txtNumber)
        .Field("anim", &UIItemChest::anim)
        .Field("sprDefault", &UIItemChest::sprDefault)
        .Field("sprSpecial", &UIItemChest::sprSpecial);
}

// Registers the scene references, the two countdown lengths and the click methods under their
// string names. The run state, such as the end times, the flags and the drawn cards, is left out.
NR_COMPONENT(UIChestController) {
    type.Field("timeCountDownOpenNormalChest", &UIChestController::timeCountDownOpenNormalChest)
        .Field("timeCountDownOpenEpicChest", &UIChestController::timeCountDownOpenEpicChest)
        .Field("btnOpenNormal", &UIChestController::btnOpenNormal)
        .Field("btnOpenEpic", &UIChestController::btnOpenEpic)
        .Field("btnBuyNormal", &UIChestController::btnBuyNormal)
        .Field("btnBuyEpic", &UIChestController::btnBuyEpic)
        .Field("btnVideoNormal", &UIChestController::btnVideoNormal)
        .Field("btnVideoEpic", &UIChestController::btnVideoEpic)
        .Field("btnCloseItem", &UIChestController::btnCloseItem)
        .Field("sprEnable", &UIChestController::sprEnable)
        .Field("sprDisable", &UIChestController::sprDisable)
        .Field("txtNumberNormal", &UIChestController::txtNumberNormal)
        .Field("txtNumberEpic", &UIChestController::txtNumberEpic)
        .Field("txtTimeNormal", &UIChestController::txtTimeNormal)
        .Field("txtTimeEpic", &UIChestController::txtTimeEpic)
        .Field("timeNormal", &UIChestController::timeNormal)
        .Field("timeEpic", &UIChestController::timeEpic)
        .Field("txtPiece", &UIChestController::txtPiece)
        .Field("animPiece", &UIChestController::animPiece)
        .Field("aboutNormal", &UIChestController::aboutNormal)
        .Field("aboutEpic", &UIChestController::aboutEpic)
        .Field("dialogItemNormal", &UIChestController::dialogItemNormal)
        .Field("dialogItemEpic", &UIChestController::dialogItemEpic)
        .Field("listItemNormal", &UIChestController::listItemNormal)
        .Field("listItemEpic", &UIChestController::listItemEpic)
        .Field("listSprItem", &UIChestController::listSprItem)
        .Method("ClickOpenNormal", &UIChestController::ClickOpenNormal)
        .Method("ClickOpenEpic", &UIChestController::ClickOpenEpic)
        .Method("ClickBuyNormal", &UIChestController::ClickBuyNormal)
        .Method("ClickBuyEpic", &UIChestController::ClickBuyEpic)
        .Method("ClickWatchNormal", &UIChestController::ClickWatchNormal)
        .Method("ClickWatchEpic", &UIChestController::ClickWatchEpic)
        .Method("ClickClose", &UIChestController::ClickClose)
        .Method("OpenAboutNormal", &UIChestController::OpenAboutNormal)
        .Method("OpenAboutEpic", &UIChestController::OpenAboutEpic)
        .Method("CloseAboutNormal", &UIChestController::CloseAboutNormal)
        .Method("CloseAboutEpic", &UIChestController::CloseAboutEpic);
}

namespace {

// Picture numbers of the cards.
constexpr int PIC_GOLD = 6, PIC_CRYSTAL = 5, PIC_PIECE = 14;

// The count is also the highest slot drawn: a normal chest uses slots 1 to 3 of Credit and an epic
// one slots 1 to 5, so slots 4 and 5 pay out for epic chests only.
int Cards(TypeChest kind) { return kind == TypeChest::NormalChest ? 3 : 5; }

void SetActive(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.Get()) s->SetActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.Get()) text->SetText(s);
}

// The open button's face and its first child's caption.
void SetOpenButton(Button* b, bool enabled, const std::string& sprite, const char* caption) {
    if (!b) return;
    b->SetInteractable(enabled);
    // An empty sprite name keeps the current picture, and a null caption below keeps the current
    // text. CheckStateOpen relies on the latter to change the face without touching the words.
    if (Image* img = b->object()->GetComponent<Image>(); img && !sprite.empty()) img->sprite = sprite;
    if (caption && b->transform()->childCount() > 0)
        if (Text* t = b->transform()->GetChild(0)->object()->GetComponent<Text>()) t->SetText(caption);
}

// False as well when there is no ads object, so callers need no check of their own.
bool VideoReady() {
    BaseCode* ads = BaseCode::Instance();
    return ads && ads->CheckRewarded();
}

} // namespace

// A piece gets the special border, any other reward the default one. The native size is applied
// after the sprite is set, so that it follows the new picture and not the previous one.
void UIItemChest::SetInfo(const std::string& sprItem, bool isPiece) {
    if (Image* b = imgBorder.Get()) b->sprite = isPiece ? sprSpecial : sprDefault;
    if (Image* i = imgItem.Get()) {
        i->sprite = sprItem;
        i->SetNativeSize();
    }
}

// Clears the amount only; the picture and border stay until the next SetInfo replaces them.
void UIItemChest::SetDefault() {
    if (Text* t = txtNumber.Get()) t->SetText("");
}

// The VIP rule comes last and so wins over the subscription. From a base of 6 hours, a subscriber
// gets 0.25 (15 minutes), VIP 11 gets 0 with or without a subscription, and VIP 10 alone keeps the
// 6. Both kinds follow the same rules.
float UIChestController::CooldownHours(TypeChest, float baseHours) {
    float hours = baseHours;
    if (Prefs::GetInt("Legendary_Subscription", 0) == 1) hours = 0.25f;
    if (Prefs::GetInt("Vip", 0) > 10) hours = 0;
    return hours;
}

// 5 hours, 7 minutes and 9 seconds read "05:07:09". Whole days are not shown, so the text is
// complete only for spans under 24 hours.
std::string UIChestController::CountdownText(TimeSpan left) {
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

// Small counts read like "x3". From 1000 up, which among the rewards of Credit means gold, the "x"
// goes: a normal chest's card uses FormatNumber, while an epic one shows the bare digits, such as
// "3000".
std::string UIChestController::AmountText(TypeChest kind, int amount) {
    if (amount < 1000) return fmt::format("x{}", amount);
    return kind == TypeChest::NormalChest ? FormatNumber(amount, 0) : std::to_string(amount);
}

UIChestController::Card UIChestController::Credit(int slot, int r) {
    ItemManager* items = ItemManager::Instance();
    Card card;
    // One unit is the default for stock items, ships and pieces; the gold and crystal branches
    // replace it.
    card.amount = 1;
    // Adds one to the given ship's count. The picture follows from the ship number: slot 2 gives
    // ships 4 to 8 and pictures 7 to 11, slot 4 gives ships 6 to 10 and pictures 9 to 13.
    auto ticket = [&](int ship) {
        items->AddNumSpaceShip(ship, 1);
        card.picture = ship + 3;
    };
    auto piece = [&] {
        items->AddPiece(1);
        card.picture = PIC_PIECE;
        card.piece = true;
    };
    switch (slot) {
    case 1: {
        // Power, super, shield, bomb, life.
        int32_t* stocks[5] = {&ItemManager::numPower, &ItemManager::numSuper, &ItemManager::numShield, &ItemManager::numBoom, &ItemManager::numLife};
        const int pictures[5] = {0, 1, 2, 3, 4};
        // The roll indexes both five-entry arrays, so r must be 1 to 5. The count is raised here
        // directly and the matching update is called after it: a roll of 3 adds one shield, calls
        // UpdateNumShield and shows picture 2.
        ++*stocks[r - 1];
        switch (r) {
        case 1: items->UpdateNumPower(false); break;
        case 2: items->UpdateNumSuper(false); break;
        case 3: items->UpdateNumShield(false); break;
        case 4: items->UpdateNumBoom(false); break;
        default: items->UpdateNumLife(false); break;
        }
        card.picture = pictures[r - 1];
        break;
    }
    case 2: ticket(r + 3); break;
    case 3:
        // One roll in the five is a piece; rolls 1 to 4 pay 1000 to 4000 gold.
        if (r == 5) piece();
        else {
            card.amount = 1000 * r;
            GoldInapp::UpdateGold(card.amount, CollectGold::Chest);
            card.picture = PIC_GOLD;
        }
        break;
    case 4: ticket(r + 5); break;
    case 5:
        // Rolls 4 and 5 are pieces, and rolls 1 to 3 pay that many crystals.
        if (r >= 4) piece();
        else {
            card.amount = r;
            GoldInapp::UpdateCrystal(card.amount, CollectCrystal::Chest);
            card.picture = PIC_CRYSTAL;
        }
        break;
    default:
        card.picture = r;
        card.amount = 0;
        break;
    }
    return card;
}

// Rolls 1 to 5, the upper bound being exclusive, and credits the reward at once, so each call pays
// out. The result is left in numberItem, isPiece and randomItem, where StartCards picks it up
// before the next call overwrites it.
int UIChestController::RandomSlotChest(int Slot) {
    Card card = Credit(Slot, Random::Range(1, 6));
    numberItem = card.amount;
    isPiece = card.piece;
    randomItem = card.picture;
    return card.picture;
}

DateTime UIChestController::ReadTimestamp(const std::string& key, const DateTime& defaultValue) {
    return ItemManager::ReadTimestamp(key, defaultValue);
}

void UIChestController::WriteTimestamp(const std::string& key, const DateTime& time) { ItemManager::WriteTimestamp(key, time); }

// The guard keeps a second call from attaching the click handlers again.
void UIChestController::Start() {
    if (started_) return;
    started_ = true;
    // The adjusted hours replace the fields, so Open uses them as they stand and the rules are not
    // applied again at each chest.
    timeCountDownOpenNormalChest = CooldownHours(TypeChest::NormalChest, timeCountDownOpenNormalChest);
    timeCountDownOpenEpicChest = CooldownHours(TypeChest::EpicChest, timeCountDownOpenEpicChest);
    OnClick(btnOpenNormal, this, &UIChestController::ClickOpenNormal);
    OnClick(btnOpenEpic, this, &UIChestController::ClickOpenEpic);
    OnClick(btnBuyNormal, this, &UIChestController::ClickBuyNormal);
    OnClick(btnBuyEpic, this, &UIChestController::ClickBuyEpic);
    OnClick(btnVideoNormal, this, &UIChestController::ClickWatchNormal);
    OnClick(btnVideoEpic, this, &UIChestController::ClickWatchEpic);
    OnClick(btnCloseItem, this, &UIChestController::ClickClose);
    bool video = VideoReady();
    for (const Ref<Button>* b : {&btnVideoNormal, &btnVideoEpic})
        if (Button* button = b->Get()) button->SetInteractable(video);
    UpdateTime();
    // These flags decide whether Countdown does any work and whether CheckStateOpen enables the
    // open buttons, so they are set before either can run.
    startCountNormal = leftNormal_ > TimeSpan();
    startCountEpic = leftEpic_ > TimeSpan();
    SetActive(timeNormal, startCountNormal);
    SetActive(timeEpic, startCountEpic);
    CheckStateOpen();
    CallLater(&UIChestController::WaitOffAnim, 0.6f);
}

void UIChestController::WaitOffAnim() {
    if (Animator* a = object()->GetComponent<Animator>()) a->SetEnabled(false);
}

// One reading of the clock serves both as the default end and as the time subtracted. A kind with
// no stored end therefore has exactly zero left and counts as unlocked.
void UIChestController::UpdateTime() {
    DateTime now = TimeFromToGoogle::Now();
    endNormal_ = ReadTimestamp(PREF_NORMAL, now);
    endEpic_ = ReadTimestamp(PREF_EPIC, now);
    leftNormal_ = endNormal_ - now;
    leftEpic_ = endEpic_ - now;
}

void UIChestController::Update() {
    Countdown(TypeChest::NormalChest);
    Countdown(TypeChest::EpicChest);
}

// Handles one kind for one frame and does nothing unless its countdown is running. The time left
// is taken afresh from the stored end each frame, not reduced by frame time, so slow frames cause
// no drift.
void UIChestController::Countdown(TypeChest kind) {
    bool normal = kind == TypeChest::NormalChest;
    bool& running = normal ? startCountNormal : startCountEpic;
    if (!running) return;
    TimeSpan& left = normal ? leftNormal_ : leftEpic_;
    if (left > TimeSpan()) {
        left = (normal ? endNormal_ : endEpic_) - TimeFromToGoogle::Now();
        // The frame that passes the end would give a negative span, so it is shown as 00:00:00.
        // The next frame finds nothing left and goes on to the unlocking below.
        SetText(normal ? txtTimeNormal : txtTimeEpic, CountdownText(left > TimeSpan() ? left : TimeSpan()));
        return;
    }
    int held = normal ? ItemManager::Instance()->GetNormalChest() : ItemManager::Instance()->GetEpicChest();
    // With no chest held the button keeps its disabled face, although the countdown is over.
    if (held > 0) SetOpenButton((normal ? btnOpenNormal : btnOpenEpic).Get(), true, sprEnable, "Free");
    SetActive(normal ? timeNormal : timeEpic, false);
    running = false;
}

// Brings the buttons and numbers in line with the current stock. Opening needs both a held chest
// and no running countdown: two normal chests during a countdown still leave the button disabled.
void UIChestController::CheckStateOpen() {
    ItemManager* items = ItemManager::Instance();
    int normal = items->GetNormalChest(), epic = items->GetEpicChest();
    Log::Debug("normal chests held: {}", normal);
    SetOpenButton(btnOpenNormal.Get(), normal > 0 && !startCountNormal, normal > 0 && !startCountNormal ? sprEnable : sprDisable, nullptr);
    SetOpenButton(btnOpenEpic.Get(), epic > 0 && !startCountEpic, epic > 0 && !startCountEpic ? sprEnable : sprDisable, nullptr);
    // Start may have disabled the video buttons because no video was loaded yet; this enables them
    // once one is. It does not disable them again.
    if (VideoReady())
        for (const Ref<Button>* b : {&btnVideoNormal, &btnVideoEpic})
            if (Button* button = b->Get()) button->SetInteractable(true);
    SetText(txtNumberNormal, std::to_string(normal));
    SetText(txtNumberEpic, std::to_string(epic));
    SetText(txtPiece, std::to_string(items->GetPiece()));
}

void UIChestController::ClickOpenNormal() { Open(TypeChest::NormalChest); }
void UIChestController::ClickOpenEpic() { Open(TypeChest::EpicChest); }

void UIChestController::Open(TypeChest kind) {
    PlayClickSound();
    bool normal = kind == TypeChest::NormalChest;
    ItemManager* items = ItemManager::Instance();
    // A double tap, a chest locked by its countdown (the clock re-read now: moving the device clock
    // does not help) or none held opens nothing.
    UpdateTime();
    int held = normal ? items->GetNormalChest() : items->GetEpicChest();
    TimeSpan left = normal ? leftNormal_ : leftEpic_;
    if (drawing_ || held <= 0 || left > TimeSpan()) {
        // A refused tap still redraws, so the buttons and counts match the state just read.
        CheckStateOpen();
        return;
    }
    DailyQuestManager::UpdateData(1, TypeDailyQuest::ENDLESS, 19);
    // The lock is stored before the chest is taken and its cards are paid. With 6 hours, a chest
    // opened at 10:00 sets the end to 16:00; with 0 hours the end is the present moment and no
    // countdown starts.
    DateTime end = TimeFromToGoogle::Now().AddHours(normal ? timeCountDownOpenNormalChest : timeCountDownOpenEpicChest);
    WriteTimestamp(normal ? PREF_NORMAL : PREF_EPIC, end);
    // Reads the new end back into the members, since Countdown and the flag set next work from
    // them and still hold the values from before this opening.
    UpdateTime();
    (normal ? startCountNormal : startCountEpic) = (normal ? leftNormal_ : leftEpic_) > TimeSpan();
    // Countdown leaves "Free" on the button when it ends, so the caption is put back for the new
    // lock.
    if (Button* b = (normal ? btnOpenNormal : btnOpenEpic).Get(); b && b->transform()->childCount() > 0)
        if (Text* t = b->transform()->GetChild(0)->object()->GetComponent<Text>()) t->SetText("Open");
    SetActive(normal ? timeNormal : timeEpic, normal ? startCountNormal : startCountEpic);
    if (normal) items->AddNormalChest(-1);
    else items->AddEpicChest(-1);
    // Pays the cards before the redraw below, so the counts shown include both the chest taken and
    // any pieces won.
    StartCards(kind);
    Log::Info("A {} chest opened: {} cards paid", normal ? "normal" : "epic", cards_.size());
    CheckStateOpen();
}

// Shared by Open and the video callbacks. It neither takes a chest nor starts a countdown, so a
// caller that should do so must do it first. Callers also check drawing_, because clearing cards_
// here would pull the cards from under a running WaitShowItem.
void UIChestController::StartCards(TypeChest kind) {
    // Every card is paid now, in the step that took the chest; the panel then shows them.
    cards_.clear();
    for (int slot = 1; slot <= Cards(kind); ++slot) {
        RandomSlotChest(slot);
        cards_.push_back({randomItem, numberItem, isPiece});
    }
    drawing_ = true;
    // Makes the close button, shown below, ignore taps until the last card is up.
    isClose = false;
    countItem = 1;
    SetActive(kind == TypeChest::NormalChest ? dialogItemNormal : dialogItemEpic, true);
    StartRoutine(WaitShowItem(kind));
    if (Button* b = btnCloseItem.Get()) b->object()->SetActive(true);
}

// Reveals cards that are already paid, so nothing is credited here. After one second's lead each
// card takes another second: the three of a normal chest appear about 2, 3 and 4 seconds after the
// start.
Routine UIChestController::WaitShowItem(TypeChest kind) {
    std::vector<Ref<UIItemChest>>& list = kind == TypeChest::NormalChest ? listItemNormal : listItemEpic;
    co_await Wait(1);
    while (countItem <= Cards(kind) && countItem <= static_cast<int>(cards_.size())) {
        if (HomeController* home = HomeController::Existing()) home->isOpenChest = true;
        // Copied, not referenced, because the wait below suspends the routine and cards_ belongs
        // to the component, which may change it meanwhile.
        const Card card = cards_[static_cast<size_t>(countItem - 1)];
        co_await Wait(1);
        SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_SUCCESS, false);
        // The scene may hold fewer card widgets than cards drawn. A card without a widget is
        // skipped on screen but still counts as shown, so the loop reaches its end.
        if (countItem - 1 < static_cast<int>(list.size()))
            if (UIItemChest* item = list[static_cast<size_t>(countItem - 1)].Get()) {
                if (Animator* a = item->anim.Get()) a->SetEnabled(false);
                // Credit produces pictures 0 to 14 for valid rolls, so listSprItem needs 15
                // entries in that order for every reward to find its sprite. The check keeps a
                // shorter list from being read past its end.
                std::string sprite = card.picture >= 0 && card.picture < static_cast<int>(listSprItem.size())
                                             ? listSprItem[static_cast<size_t>(card.picture)] : "";
                item->SetInfo(sprite, card.piece);
                if (Text* t = item->txtNumber.Get()) {
                    t->object()->SetActive(true);
                    t->SetText(AmountText(kind, card.amount));
                }
            }
        if (card.piece) StartRoutine(ShowAnimGetPiece());
        ++countItem;
    }
    // Reached after the last card: the panel may now be closed and another draw may start.
    isClose = true;
    drawing_ = false;
}

// Runs beside the reveal loop and does not hold up the next card. The piece was credited earlier;
// only the text and the animation wait the second.
Routine UIChestController::ShowAnimGetPiece() {
    co_await Wait(1);
    SetText(txtPiece, std::to_string(ItemManager::Instance()->GetPiece()));
    if (Animator* a = animPiece.Get()) a->Play("GetPiece");
}

// Works only once all the cards are up, and clears isClose so that a second tap does nothing.
void UIChestController::ClickClose() {
    if (!isClose) return;
    PlayClickSound();
    // The kind being shown is not stored, so both panels are checked and the active one is reset
    // and hidden.
    for (auto [panel, list] : {std::pair{&dialogItemNormal, &listItemNormal}, std::pair{&dialogItemEpic, &listItemEpic}}) {
        SceneObject* p = panel->Get();
        if (!p || !p->activeSelf()) continue;
        for (const Ref<UIItemChest>& card : *list)
            if (UIItemChest* c = card.Get()) c->SetDefault();
        p->SetActive(false);
    }
    countItem = 1;
    if (Button* b = btnCloseItem.Get()) b->object()->SetActive(false);
    // Undoes the flag that WaitShowItem raised on the home screen with each card.
    if (HomeController* home = HomeController::Existing()) home->isOpenChest = false;
    isClose = false;
    cards_.clear();
}

void UIChestController::ClickBuyNormal() { Buy(TypeChest::NormalChest); }
void UIChestController::ClickBuyEpic() { Buy(TypeChest::EpicChest); }

// Spends crystals and adds one chest to the stock without opening it. A balance equal to the price
// is enough: 8 crystals buy a normal chest and 20 an epic one.
void UIChestController::Buy(TypeChest kind) {
    PlayClickSound();
    bool normal = kind == TypeChest::NormalChest;
    int cost = normal ? costNormal : costEpic;
    if (Prefs::GetInt("TotalCrystal", 0) >= cost) {
        GoldInapp::UpdateCrystal(-cost, SpendCrystal::BuyChest);
        if (normal) ItemManager::Instance()->AddNormalChest(1, CollectChest::Buy);
        else ItemManager::Instance()->AddEpicChest(1, CollectChest::Buy);
        UIRewardAll::ShowItem({static_cast<int>(normal ? TypeRewardAll::NORMAL_CHEST : TypeRewardAll::EPIC_CHEST)}, {1}, false, false, 0, "", 0);
    } else {
        DialogConfirm::Instance()->Show(Localized("msg_not_enough_crystal"), [] {
            // When the spin popup exists, the shop opens from its hide callback, so that it comes
            // after the popup has gone. Otherwise it opens directly. isHome is set before the shop
            // is shown on both paths.
            if (SpinController* spin = SpinController::Existing())
                spin->Hide([] {
                    ItemManager::isHome = true;
                    DialogInapp::Show(3, false);
                });
            else {
                ItemManager::isHome = true;
                DialogInapp::Show(3, false);
            }
        }, nullptr, "");
    }
    CheckStateOpen();
}

void UIChestController::ClickWatchNormal() { Watch(TypeChest::NormalChest); }
void UIChestController::ClickWatchEpic() { Watch(TypeChest::EpicChest); }

void UIChestController::Watch(TypeChest kind) {
    PlayClickSound();
    BaseCode* ads = BaseCode::Instance();
    if (!ads) return;
    // The video ends after this call has returned, and the tab may be gone by then. The callbacks
    // therefore hold a Ref and do nothing when it no longer resolves, where a captured this would
    // dangle.
    Ref<UIChestController> self = this;
    bool normal = kind == TypeChest::NormalChest;
    ads->ShowRewardedVideo(AdsNameSpace::Gift, [self, normal] {
        if (UIChestController* c = self.Get()) normal ? c->OnNormalVideoComplete() : c->OnEpicVideoComplete();
    }, [self, normal] {
        if (UIChestController* c = self.Get()) normal ? c->OnNormalVideoFail() : c->OnEpicVideoFail();
    });
}

// A finished video draws a full set of cards without using a held chest or touching the countdown.
// It waits on drawing_ because StartCards clears the list that a running reveal still reads.
void UIChestController::OnNormalVideoComplete() {
    if (!drawing_) StartCards(TypeChest::NormalChest);
}
void UIChestController::OnEpicVideoComplete() {
    if (!drawing_) StartCards(TypeChest::EpicChest);
}

void UIChestController::OpenAboutNormal() {
    PlayClickSound();
    SetActive(aboutNormal, true);
}
void UIChestController::OpenAboutEpic() {
    PlayClickSound();
    SetActive(aboutEpic, true);
}
void UIChestController::CloseAboutNormal() {
    PlayClickSound();
    SetActive(aboutNormal, false);
}
void UIChestController::CloseAboutEpic() {
    PlayClickSound();
    SetActive(aboutEpic, false);
}
