/*
 * Prepares a run: the player toggles boosters, picks a start ship and a difficulty, then starts or
 * closes. Show sets the mode and the start listener, while Start builds the view, takes the last
 * recorded loadout from stock again and picks a hint and a difficulty. The choices live in shared
 * state (Boosters::Selected, ItemManager::startShip, GameManager::difficultLevelCampaign), so they
 * outlive the popup. Starting keeps what was taken and records it in Prefs for the next opening;
 * closing hands it back.
 */
#include "hangar/loadout/UICustomItem.h"

#include "battle/EndGameGoldManager.h"
#include "battle/GameManager.h"
#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/WaitScene.h"
#include "economy/DialogInapp.h"
#include "economy/DialogItemManager.h"
#include "economy/UIDialogBuyItem.h"
#include "economy/WeekyQuestPanel.h"
#include "hangar/loadout/ShipRecommender.h"
#include "hangar/loadout/StartShips.h"
#include "hangar/loadout/UIChooseSpaceship.h"
#include "screens/Boosters.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/ingame/UIGameplay.h"
#include "screens/map/CampaignStars.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UICustomItem) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnBullet", &UICustomItem::btnBullet)
        .Field("btnSuper", &UICustomItem::btnSuper)
        .Field("btnHealth", &UICustomItem::btnHealth)
        .Field("btnBomb", &UICustomItem::btnBomb)
        .Field("btnShield", &UICustomItem::btnShield)
        .Field("btnSpaceship", &UICustomItem::btnSpaceship)
        .Field("btnClose", &UICustomItem::btnClose)
        .Field("btnBack", &UICustomItem::btnBack)
        .Field("btnNext", &UICustomItem::btnNext)
        .Field("btnStart", &UICustomItem::btnStart)
        .Field("txtBullet", &UICustomItem::txtBullet)
        .Field("txtSuper", &UICustomItem::txtSuper)
        .Field("txtHealth", &UICustomItem::txtHealth)
        .Field("txtBomb", &UICustomItem::txtBomb)
        .Field("txtShield", &UICustomItem::txtShield)
        .Field("imgSpaceship", &UICustomItem::imgSpaceship)
        .Field("listSprSpace", &UICustomItem::listSprSpace)
        .Field("sprSelect", &UICustomItem::sprSelect)
        .Field("sprUnSelect", &UICustomItem::sprUnSelect)
        .Field("botContentCampaign", &UICustomItem::botContentCampaign)
        .Field("botContentEndless", &UICustomItem::botContentEndless)
        .Field("titleCampaign", &UICustomItem::titleCampaign)
        .Field("txtLevelCampaign", &UICustomItem::txtLevelCampaign)
        .Field("modeString", &UICustomItem::modeString)
        .Field("txtMode", &UICustomItem::txtMode)
        .Field("txtGoldAward", &UICustomItem::txtGoldAward)
        .Field("txtGoldAwardBonus", &UICustomItem::txtGoldAwardBonus)
        .Field("starRequire", &UICustomItem::starRequire)
        .Field("txtRequire", &UICustomItem::txtRequire)
        .Field("animatorItem", &UICustomItem::animatorItem)
        .Field("questEnable", &UICustomItem::questEnable)
        .Field("questDisable", &UICustomItem::questDisable)
        .Field("arrowQuest", &UICustomItem::arrowQuest)
        .Field("btnClaim", &UICustomItem::btnClaim)
        .Method("ClickBullet", &UICustomItem::ClickBullet)
        .Method("ClickSuper", &UICustomItem::ClickSuper)
        .Method("ClickHealth", &UICustomItem::ClickHealth)
        .Method("ClickBomb", &UICustomItem::ClickBomb)
        .Method("ClickShield", &UICustomItem::ClickShield)
        .Method("ClickSpaceShip", &UICustomItem::ClickSpaceShip)
        .Method("ClickBackMode", &UICustomItem::ClickBackMode)
        .Method("ClickNextMode", &UICustomItem::ClickNextMode)
        .Method("ClickStart", &UICustomItem::ClickStart)
        .Method("ClickClose", &UICustomItem::ClickClose)
        .Method("WatchSuccess", &UICustomItem::WatchSuccess);
}

namespace {

void OkMessage(const std::string& key) { DialogConfirm::Instance()->Show(Localized(key), nullptr, nullptr, ""); }

void SetSprite(Image* img, const std::string& sprite) {
    if (img) img->sprite = sprite;
}

// The opening shows "X" before a stock, a pressed switch "x".
constexpr Boosters::StockLabel OPENING_STOCK{"X", false};
constexpr Boosters::StockLabel PRESSED_STOCK{"x", false};

// Entry i belongs to Boosters::ALL[i], both when RecordLoadout writes and when AutoRecommentItem
// reads. These are stored keys: renaming one forgets a player's saved choice, and reordering them
// assigns it to another booster.
constexpr const char* RECORD_KEYS[5] = {"RecordItemPowerUp", "RecordItemSuperPower", "RecordItemLife",
                                        "RecordItemActiveBoom", "RecordItemActiveInvi"};
// Holds the startShip value, which is ship - 1, or 0 for none.
constexpr const char* RECORD_START_SHIP = "RecordItemStartShip";

} // namespace

// The name becomes part of a stored "IsUsed" key, so the spelling, ItemHeath included, must stay
// as it is or hints already used would appear again.
const char* UICustomItem::SlotName(RecommentItem slot) {
    switch (slot) {
    case RecommentItem::ItemBullet: return "ItemBullet";
    case RecommentItem::ItemSuper: return "ItemSuper";
    case RecommentItem::ItemHeath: return "ItemHeath";
    case RecommentItem::ItemBomb: return "ItemBomb";
    case RecommentItem::ItemShield: return "ItemShield";
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case RecommentItem::ItemSpaceShip: break;
    }
    return "ItemSpaceShip";
}

// Holds only while both enums number the five boosters alike; a new value in one needs the same
// place in the other.
RecommentItem UICustomItem::SlotOf(Booster booster) { return static_cast<RecommentItem>(static_cast<int>(booster)); }

// There is no range check, so the booster's value must be a valid index into switches_, which
// Start fills.
const Boosters::Switch& UICustomItem::SwitchOf(Booster booster) const { return switches_[static_cast<size_t>(booster)]; }

Boosters::SwitchLook UICustomItem::Look() const { return {sprSelect, sprUnSelect}; }

// ---------------------------------------------------------------- opening

void UICustomItem::Show(bool endless) {
    UICustomItem* popup = Instance();
    popup->isEndless = endless;
    if (endless) {
        if (SceneObject* o = popup->botContentCampaign.Get()) o->SetActive(false);
        if (SceneObject* o = popup->titleCampaign.Get()) o->SetActive(false);
        if (SceneObject* o = popup->botContentEndless.Get()) o->SetActive(true);
    }
    if (Button* start = popup->btnStart.Get()) {
        // Show can run again on the same popup. Without this removal the earlier listener would
        // stay, and one press would call ClickStart twice, possibly with different modes.
        start->onClick.RemoveListeners(popup);
        start->onClick.AddListener([popup, endless] { popup->ClickStart(endless); }, popup);
    }
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void UICustomItem::Start() {
    ItemManager::shipRecommend = 0;
    OnClick(btnClose, this, &UICustomItem::ClickClose);
    OnClick(btnBullet, this, &UICustomItem::ClickBullet);
    OnClick(btnSuper, this, &UICustomItem::ClickSuper);
    OnClick(btnHealth, this, &UICustomItem::ClickHealth);
    OnClick(btnBomb, this, &UICustomItem::ClickBomb);
    OnClick(btnShield, this, &UICustomItem::ClickShield);
    OnClick(btnSpaceship, this, &UICustomItem::ClickSpaceShip);
    OnClick(btnBack, this, &UICustomItem::ClickBackMode);
    OnClick(btnNext, this, &UICustomItem::ClickNextMode);
    // Buttons and labels are listed in the same booster order, so the same position in both lists
    // means the same booster.
    switches_ = Boosters::SwitchesOf({&btnBullet, &btnSuper, &btnHealth, &btnBomb, &btnShield},
                                     {&txtBullet, &txtSuper, &txtHealth, &txtBomb, &txtShield});
    Button* ship = btnSpaceship.Get();
    // The ship button's own Image serves as the selection frame, apart from imgSpaceship, which
    // shows the ship. Without a button it stays null and the code that repaints it skips it.
    imgSpace = Ref<Image>(ship ? ship->GetComponent<Image>() : nullptr);

    // The order of these three matters. UpdateValueItem resets the ship and the stock labels, then
    // AutoRecommentItem takes the recorded items; the other way round, the reset would wipe the
    // restored ship after its token was spent. The hint then follows on the finished loadout.
    UpdateValueItem();
    AutoRecommentItem();
    CheckRecommentItem();
    if (Text* t = txtLevelCampaign.Get()) t->SetText(Localized("title_level_with_value", GameManager::levelScene));
    // The star total and the index must be set before UpdateUI, which reads both for the arrows,
    // the reward and the gate.
    coutStar = CampaignStars::Total(CampaignStars::StoredLevel(0));
    index = CampaignStars::SuggestedDifficulty(GameManager::levelScene);
    UpdateUI();
    // The quest panel needs a stored level of at least 4; at 3 its arrow is simply hidden.
    if (CampaignStars::StoredLevel(0) > 3) {
        ItemManager::Instance()->UpdateTimeWeekyQuest();
        WeekyQuestPanel::Refresh(questEnable.Get(), questDisable.Get(), arrowQuest.Get(), btnClaim.Get());
    } else if (SceneObject* arrow = arrowQuest.Get()) {
        arrow->SetActive(false);
    }
    built_ = true;
}

void UICustomItem::UpdateValueItem() {
    for (Booster b : Boosters::ALL) Boosters::ShowStock(b, SwitchOf(b), OPENING_STOCK);
    ChangeImageSpaceship(0, false);
    ItemManager::startShip = 0;
}

void UICustomItem::ChangeImageSpaceship(int shipIndex, bool isChoose) {
    Image* picture = imgSpaceship.Get();
    // Entry 0 is the picture for no ship and entry s the one for startShip s, so ship 5 uses entry
    // 4. A negative index is raised to 0 before the cast, which would otherwise make it a huge
    // number. An entry past the list keeps the old picture.
    size_t entry = isChoose ? static_cast<size_t>(std::max(shipIndex, 0)) : 0;
    if (picture && entry < listSprSpace.size()) picture->sprite = listSprSpace[entry];
    SetSprite(imgSpace.Get(), isChoose ? sprSelect : sprUnSelect);
    // Comes after the sprite change so that the size follows the new picture.
    if (picture) picture->SetNativeSize();
}

void UICustomItem::AutoRecommentItem() {
    for (size_t i = 0; i < Boosters::ALL.size(); ++i) {
        Booster b = Boosters::ALL[i];
        // The default 0 treats a booster that was never recorded like one that was not chosen.
        if (Prefs::GetInt(RECORD_KEYS[i], 0) != 1) continue;
        bool& flag = Boosters::Selected(b);
        if (flag) {
            // Still chosen: nothing more is taken for it.
            Boosters::ShowTaken(SwitchOf(b), Look(), true);
            continue;
        }
        // When nothing can be taken, the switch stays as UpdateValueItem drew it and the loop goes
        // on to the next booster.
        if (!Boosters::TakeFromStock(b)) continue;
        Boosters::ShowTaken(SwitchOf(b), Look(), true);
        Boosters::SaveStock(b);
        // The label still shows the count from before the take, so it is drawn again.
        Boosters::ShowStock(b, SwitchOf(b), PRESSED_STOCK);
    }
    int s = Prefs::GetInt(RECORD_START_SHIP, 0);
    // The range is tested before Take because Take changes the stock. A recorded 3 takes a token
    // of ship 4, unless that ship is free; if Take fails, startShip stays 0.
    if (s >= 1 && s <= 9 && StartShips::Take(s + 1)) {
        ItemManager::startShip = s;
        ChangeImageSpaceship(s, true);
    }
}

// Offers at most one hint per opening, and only on the level that was lost last. Slots are tried
// in order, and the first one not yet flagged whose price the gold covers wins: if slot 0 is
// flagged and slot 1 too dear, slot 2 is next.
void UICustomItem::CheckRecommentItem() {
    if (CampaignStars::StoredLevel(0) <= 3 || GameManager::levelScene != GAMESTATE::lastLoseLevel) return;
    for (int slot = 0; slot < 6; ++slot) {
        std::string key = std::string("IsUsed") + SlotName(static_cast<RecommentItem>(slot));
        if (Prefs::GetInt(key, 0) != 0) continue;
        if (!GoldInapp::CheckGold(priceOfItem[static_cast<size_t>(slot)])) continue;
        if (slot < static_cast<int>(animatorItem.size()))
            if (SceneObject* hint = animatorItem[static_cast<size_t>(slot)].Get()) hint->SetActive(true);
        // The flag makes a slot's hint a one-time event. A click on the item sets the same flag,
        // so an item the player has already tried is not hinted either.
        Prefs::SetInt(key, 1);
        return;
    }
}

// ---------------------------------------------------------------- difficulty

void UICustomItem::UpdateUI() {
    // index runs from 0 to 2, so the back arrow disappears at 0 and the next arrow at 2.
    if (Button* b = btnBack.Get()) b->object()->SetActive(index != 0);
    if (Button* b = btnNext.Get()) b->object()->SetActive(index != 2);
    if (Text* t = txtMode.Get()) {
        if (index >= 0 && index < static_cast<int>(modeString.size())) t->SetText(Localized(modeString[static_cast<size_t>(index)]));
        static const Color COLOURS[3] = {Color{1, 0.92f, 0.016f, 1}, Color{1, 0, 0, 1}, Color{0.5f, 0.08f, 0.77f, 1}};
        // The clamp keeps the colour lookup inside its three entries even for an index that has no
        // mode text.
        t->color = COLOURS[std::clamp(index, 0, 2)];
    }
    // Written on each redraw, so a start uses the difficulty now on screen.
    GameManager::difficultLevelCampaign = index;
    int level = GameManager::levelScene;
    // With 1 star on the level, index 0 compares 1 < 1 and gets ratio 10, while index 1 compares 1
    // < 2 and gets ratio 1.
    int ratio = CampaignStars::OfLevel(level) < index + 1 ? 1 : 10;
    int gold = EndGameGoldManager{}.TotalCampainGoldReward(level, index, ratio, ItemManager::vip);
    if (Text* t = txtGoldAward.Get()) t->SetText(FormatNumber(gold, 0));
    // The bonus is a fifth of the reward with the fraction dropped: 333 gold shows +66. Without
    // the subscription the text is emptied, so no old bonus stays behind.
    if (Text* t = txtGoldAwardBonus.Get())
        t->SetText(Prefs::GetInt("Golden_Subscription", 0) == 1 ? fmt::format("+{}", FormatNumber(static_cast<int>(gold * 0.2), 0)) : "");
    int need = CampaignStars::Need(level, index);
    // The first difficulty is never gated. The badge shows the total needed, not the number
    // missing: with 20 stars and a need of 25 it reads 25. It does not block the start button;
    // PlayCampaign makes its own check.
    bool gated = index != 0 && coutStar < need;
    if (SceneObject* badge = starRequire.Get()) badge->SetActive(gated);
    if (Text* t = txtRequire.Get(); t && gated) t->SetText(std::to_string(need));
}

void UICustomItem::ClickBackMode() {
    PlayClickSound();
    index = std::max(index - 1, 0);
    UpdateUI();
}

void UICustomItem::ClickNextMode() {
    PlayClickSound();
    index = std::min(index + 1, 2);
    UpdateUI();
}

// ---------------------------------------------------------------- boosters

void UICustomItem::HideHint(RecommentItem slot) {
    size_t i = static_cast<size_t>(slot);
    // animatorItem may have fewer entries than there are slots; a slot without one has no hint to
    // hide.
    if (i < animatorItem.size())
        if (SceneObject* hint = animatorItem[i].Get()) hint->SetActive(false);
}

void UICustomItem::ClickBullet() { ToggleBooster(Booster::Power); }
void UICustomItem::ClickSuper() { ToggleBooster(Booster::Super); }
void UICustomItem::ClickHealth() { ToggleBooster(Booster::Life); }
void UICustomItem::ClickBomb() { ToggleBooster(Booster::Bomb); }
void UICustomItem::ClickShield() { ToggleBooster(Booster::Shield); }

// The five booster clicks meet here. The hint is hidden and flagged as used before Press runs, so
// this happens whatever the press leads to.
void UICustomItem::ToggleBooster(Booster booster) {
    RecommentItem slot = SlotOf(booster);
    HideHint(slot);
    Prefs::SetInt(std::string("IsUsed") + SlotName(slot), 1);
    Boosters::Press(booster, SwitchOf(booster), Look(), PRESSED_STOCK);
}

void UICustomItem::WatchSuccess(int num) {
    // num is the booster's value plus 2, so 2 gives 0 and 6 gives 4; the check keeps the cast
    // inside the five boosters. The booster is marked as chosen without a call to TakeFromStock.
    if (num < 2 || num > 6) return;
    Booster b = static_cast<Booster>(num - 2);
    Boosters::Selected(b) = true;
    Boosters::ShowTaken(SwitchOf(b), Look(), true);
}

void UICustomItem::ClickSpaceShip() {
    HideHint(RecommentItem::ItemSpaceShip);
    // The frame goes back to unselected because opening the chooser drops the current ship.
    if (Image* frame = imgSpace.Get()) {
        frame->sprite = sprUnSelect;
        frame->SetNativeSize();
    }
    // This must equal the key CheckRecommentItem builds from SlotName for the ship slot, or the
    // hint could show after the player has used the button.
    Prefs::SetInt("IsUsedItemSpaceShip", 1);
    PlayClickSound();
    UIChooseSpaceship::Show();
}

// ---------------------------------------------------------------- start and close

void UICustomItem::RecordItemInGame() { RecordLoadout(); }

// HideThenLoad calls this on a start, but ClickClose does not, so closing keeps the record of the
// last run. Boosters not chosen are written as 0, which clears an older 1.
void UICustomItem::RecordLoadout() {
    for (size_t i = 0; i < Boosters::ALL.size(); ++i) Prefs::SetInt(RECORD_KEYS[i], Boosters::Selected(Boosters::ALL[i]) ? 1 : 0);
    Prefs::SetInt(RECORD_START_SHIP, ItemManager::startShip);
}

void UICustomItem::HideThenLoad(const char* scene, bool campaign) {
    // The callback gets its own copy of the name, so it does not depend on how long the caller's
    // pointer lives.
    std::string next = scene;
    // The callback captures no popup and works on shared state alone, so it needs nothing from the
    // popup being hidden. The loadout is recorded before the scene change is requested.
    Hide([next, campaign] {
        int level = GameManager::levelScene;
        if (campaign) {
            GAMESTATE::recordlevelPlay = level;
            GAMESTATE::scrollLevelFirstTime = false;
        }
        RecordLoadout();
        if (campaign) AnalysticManager::Instance()->PlayCampaignType(level, GameManager::difficultLevelCampaign);
        WaitScene::Instance()->LoadScene(next);
    });
}

void UICustomItem::ClickStart(bool endless) {
    PlayClickSound();
    SceneObject* quest = questEnable.Get();
    // Set before the modes part, so it holds for both. A missing questEnable, or one under an
    // inactive parent, gives false.
    ItemManager::isQuestAvaiable = quest && quest->activeInHierarchy();
    if (endless) {
        StartEndless();
        return;
    }
    if (ShipRecommender::Instance()->GetRecommendShipOnStart(GameManager::levelScene, GameManager::difficultLevelCampaign,
                                                            ItemManager::startShip) == -1)
        PlayCampaign();
}

void UICustomItem::StartEndless() {
    if (CampaignStars::StoredLevel(0) < 4) {
        OkMessage("msg_pass3_level");
        return;
    }
    // Both conditions are needed: a saved life of 2 with SaveGameNew at 0 goes straight to a new
    // run without asking.
    if (Prefs::GetInt("SaveLife", 0) > 0 && Prefs::GetInt("SaveGameNew", 0) == 1) {
        // The player answers later, so the popup is held through a Ref. If it has gone by then,
        // the flags are still written but no scene is loaded.
        Ref<UICustomItem> self(this);
        DialogConfirm::Instance()->Show(
            Localized("msg_you_want_continue"),
            [self] {
                // Continuing is a real start too: the older booster panel keeps what it gave.
                DialogItemManager::check = true;
                Prefs::SetInt("SaveGameNew", 1);
                if (UICustomItem* popup = self.Get()) popup->HideThenLoad("LoadingEndLess", false);
            },
            [self] {
                DialogItemManager::check = true;
                // Clearing the mark is what separates a fresh run from the continued one, as both
                // answers load the same scene.
                Prefs::SetInt("SaveGameNew", 0);
                GameManager::relifeInlevel = false;
                if (UICustomItem* popup = self.Get()) popup->HideThenLoad("LoadingEndLess", false);
            },
            "");
        return;
    }
    DialogItemManager::check = true;
    Prefs::SetInt("SaveGameNew", 0);
    GameManager::relifeInlevel = false;
    GameManager::difficultLevelCampaign = 0;
    HideThenLoad("LoadingEndLess", false);
}

void UICustomItem::PlayCampaign() {
    // RefusalOf gives a message key, or an empty string when the level may be played. It gets the
    // same star total as the badge in UpdateUI, so the two work from one figure.
    std::string refusal = CampaignStars::RefusalOf(GameManager::levelScene, index, coutStar);
    if (!refusal.empty()) {
        OkMessage(refusal);
        return;
    }
    // Set only after the refusal check, so a refused press leaves it unchanged.
    DialogItemManager::check = true;
    HideThenLoad("Loading", true);
}

// popup may be null when no picture needs updating. The token goes back before the reset because
// the ship is derived from startShip: 4 returns one to ship 5. The reset also stops a second call
// from handing back the same ship twice.
void UICustomItem::GiveBackLoadout(UICustomItem* popup) {
    if (ItemManager::startShip > 0) {
        StartShips::GiveBack(ItemManager::startShip + 1);
        ItemManager::startShip = 0;
        if (popup) popup->ChangeImageSpaceship(0, false);
    }
    Boosters::GiveBackAll();
}

void UICustomItem::ClickClose() {
    PlayClickSound();
    if (UIGameplay::instance()) {
        // In a play scene the popup goes first, then what it took is handed back and the game goes home.
        Hide([] {
            GiveBackLoadout(nullptr);
            WaitScene::Instance()->LoadScene("Home");
        });
        return;
    }
    // Here the popup is still up, so its ship picture is reset along with the choice before it
    // hides.
    GiveBackLoadout(this);
    Hide();
}
