/*
 * Takes the player from a mission node to the battle. A node checks campaign progress, Show fills
 * a popup for one mission, and ClickStart leaves the choice in ItemManager's static flags before
 * the Loading scene opens. The popup has a ship view and a skin view, and ClickNextQuest and
 * ClickBackQuest swap the panels, title, buttons and the missing marker disableShip. ClickStart
 * reads that marker as its gate, so code that changes the view must keep it current. currentLevel
 * has to be set before Start runs, because Start builds the title and pictures from it.
 */
#include "screens/map/UILevelSpecial.h"

#include "battle/GameManager.h"
#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/WaitScene.h"
#include "economy/DialogInapp.h"
#include "economy/UIDialogBuyItem.h"
#include "hangar/UpgradeWP.h"
#include "screens/Boosters.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/ingame/UIGameplay.h"
#include "screens/map/CampaignStars.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

// The quoted names tie scene and template data to the members, so a renamed string no longer
// matches data that uses the old one.
NR_COMPONENT(UILevelSpecialItem) {
    type.Field("level", &UILevelSpecialItem::level)
        .Field("levelRequire", &UILevelSpecialItem::levelRequire)
        .Field("btnLevel", &UILevelSpecialItem::btnLevel)
        .Field("star", &UILevelSpecialItem::star)
        .Field("star2", &UILevelSpecialItem::star2)
        .Method("ClickLevel", &UILevelSpecialItem::ClickLevel);
}

// currentLevel, the chosen skin and the booster switches are not described here: Show,
// ClickNextQuest and Start set them at run time.
NR_COMPONENT(UILevelSpecial) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("shipQuest", &UILevelSpecial::shipQuest)
        .Field("skinQuest", &UILevelSpecial::skinQuest)
        .Field("btnNextQuest", &UILevelSpecial::btnNextQuest)
        .Field("btnBackQuest", &UILevelSpecial::btnBackQuest)
        .Field("txtTitle", &UILevelSpecial::txtTitle)
        .Field("imgShip", &UILevelSpecial::imgShip)
        .Field("imgRequireShip", &UILevelSpecial::imgRequireShip)
        .Field("disableShip", &UILevelSpecial::disableShip)
        .Field("sprShip", &UILevelSpecial::sprShip)
        .Field("imgSkin1", &UILevelSpecial::imgSkin1)
        .Field("imgSkin2", &UILevelSpecial::imgSkin2)
        .Field("imgSkin3", &UILevelSpecial::imgSkin3)
        .Field("objRequireSkin1", &UILevelSpecial::objRequireSkin1)
        .Field("objRequireSkin2", &UILevelSpecial::objRequireSkin2)
        .Field("objRequireSkin3", &UILevelSpecial::objRequireSkin3)
        .Field("sprSkinShip", &UILevelSpecial::sprSkinShip)
        .Field("iconItem", &UILevelSpecial::iconItem)
        .Field("iconItemSkin", &UILevelSpecial::iconItemSkin)
        .Field("txtItem", &UILevelSpecial::txtItem)
        .Field("txtItemSkin", &UILevelSpecial::txtItemSkin)
        .Field("sprGold", &UILevelSpecial::sprGold)
        .Field("sprCrystal", &UILevelSpecial::sprCrystal)
        .Field("sprNormalChest", &UILevelSpecial::sprNormalChest)
        .Field("sprEpicChest", &UILevelSpecial::sprEpicChest)
        .Field("btnBullet", &UILevelSpecial::btnBullet)
        .Field("btnSuper", &UILevelSpecial::btnSuper)
        .Field("btnHealth", &UILevelSpecial::btnHealth)
        .Field("btnBomb", &UILevelSpecial::btnBomb)
        .Field("btnShield", &UILevelSpecial::btnShield)
        .Field("txtBullet", &UILevelSpecial::txtBullet)
        .Field("txtSuper", &UILevelSpecial::txtSuper)
        .Field("txtHealth", &UILevelSpecial::txtHealth)
        .Field("txtBomb", &UILevelSpecial::txtBomb)
        .Field("txtShield", &UILevelSpecial::txtShield)
        .Field("sprSelect", &UILevelSpecial::sprSelect)
        .Field("sprUnSelect", &UILevelSpecial::sprUnSelect)
        .Field("btnStart", &UILevelSpecial::btnStart)
        .Field("btnClose", &UILevelSpecial::btnClose)
        .Method("ClickNextQuest", &UILevelSpecial::ClickNextQuest)
        .Method("ClickBackQuest", &UILevelSpecial::ClickBackQuest)
        .Method("ClickStart", &UILevelSpecial::ClickStart)
        .Method("ClickClose", &UILevelSpecial::ClickClose);
}

// ---------------------------------------------------------------- the reward tables

namespace SpecialMissions {
namespace {

constexpr SpecialReward G = SpecialReward::Gold, C = SpecialReward::Crystal, N = SpecialReward::NormalChest,
                        E = SpecialReward::EpicChest;
// Kind and amount are read as a pair, with row i for mission i + 1. Mission 4 has N and 1, so its
// first win pays one normal chest.
constexpr SpecialReward SHIP_KIND[COUNT] = {G, G, G, N, C, N, C, E, C, E};
constexpr int SHIP_AMOUNT[COUNT] = {2000, 3000, 4000, 1, 1, 2, 2, 1, 3, 2};
// Later wins pay gold whatever the first win paid, so no kind table goes with this one: mission 8
// gives one epic chest first and 540 gold after that.
constexpr int SHIP_REPEAT[COUNT] = {150, 210, 270, 330, 390, 450, 510, 540, 570, 600};
// The skin tables also have COUNT rows, since they are read through the same Row as the ship
// tables, although the popup hides its skin button above mission 8.
constexpr SpecialReward SKIN_KIND[COUNT] = {G, G, N, C, N, C, E, C, E, E};
constexpr int SKIN_AMOUNT[COUNT] = {3000, 4000, 1, 1, 2, 2, 1, 3, 2, 3};
constexpr int SKIN_REPEAT[COUNT] = {220, 310, 400, 490, 580, 670, 760, 810, 850, 900};

// Turns a mission number into a table index that is always in range: 10 gives 9, while 0 or 11
// falls back to row 0, the first mission's reward.
int Row(int mission) { return mission >= 1 && mission <= COUNT ? mission - 1 : 0; }

} // namespace

// The flag picks the table first and Row then indexes it, which works because both tables have the
// same length.
SpecialReward FirstWinKind(int mission, bool skin) { return (skin ? SKIN_KIND : SHIP_KIND)[Row(mission)]; }
int FirstWinAmount(int mission, bool skin) { return (skin ? SKIN_AMOUNT : SHIP_AMOUNT)[Row(mission)]; }
int RepeatGold(int mission, bool skin) { return (skin ? SKIN_REPEAT : SHIP_REPEAT)[Row(mission)]; }
// Any stored value but 0 counts as owned, and a ship without an entry reads as 0.
bool ShipOwned(int ship) { return Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(ship), 0) != 0; }

} // namespace SpecialMissions

// These texts repeat SHIP_KIND and SHIP_AMOUNT in written form and must be changed together with
// them: gold has a thousands separator, the other kinds are "x" plus the count, so 2000 becomes
// "2,000" and 2 chests become "x2".
const std::array<std::string, 10> UILevelSpecial::rewardListText = {"2,000", "3,000", "4,000", "x1", "x1",
                                                                    "x2",    "x2",    "x1",    "x3", "x2"};
// Written form of SHIP_REPEAT, row for row.
const std::array<std::string, 10> UILevelSpecial::rewardList2Text = {"150", "210", "270", "330", "390",
                                                                     "450", "510", "540", "570", "600"};
// Written form of SKIN_AMOUNT; the icon beside it comes from SKIN_KIND, so all three must agree.
const std::array<std::string, 10> UILevelSpecial::rewardListSkinText = {"3,000", "4,000", "x1", "x1", "x2",
                                                                        "x2",    "x1",    "x3", "x2", "x3"};
// Written form of SKIN_REPEAT, row for row.
const std::array<std::string, 10> UILevelSpecial::rewardListSkin2Text = {"220", "310", "400", "490", "580",
                                                                         "670", "760", "810", "850", "900"};

namespace {

// The skin pictures of ships 1..8 in the skin view (-1: the slot's frame is hidden).
constexpr int SKIN_SLOTS[8][3] = {{0, 1, 2}, {3, 4, -1}, {5, -1, -1}, {6, 7, -1},
                                  {8, 9, -1}, {10, -1, -1}, {11, 12, -1}, {13, 14, -1}};

// Ship 4 gives "Mission S4" in the ship view and "Mission SS4" in the skin view.
std::string MissionTitle(int mission, bool skin) { return std::string(skin ? "Mission SS" : "Mission S") + std::to_string(mission); }

void OkDialog(const std::string& text) { DialogConfirm::Instance()->Show(text, nullptr, nullptr, ""); }


// Falls back entry by entry, not list by list: with only 3 texts in rewardList, mission 5 has
// index 4 and takes "x1" from the fixed array. The result refers into the list or the array, so it
// must not be kept past a change of the list.
const std::string& Entry(const std::vector<std::string>& list, const std::array<std::string, 10>& fallback, int mission) {
    size_t i = static_cast<size_t>(mission >= 1 && mission <= 10 ? mission - 1 : 0);
    return i < list.size() ? list[i] : fallback[i];
}

} // namespace

// ---------------------------------------------------------------- node

void UILevelSpecialItem::Start() {
    if (Button* b = btnLevel.Get()) b->onClick.AddListener([this] { ClickLevel(); }, this);
    ItemManager* items = ItemManager::Instance();
    // Both marks are read once, when the node starts; a win recorded later does not change them
    // until a node starts again.
    if (SceneObject* s = star.Get()) s->SetActive(items->GetPassLevelSpecial(level) == 1);
    if (SceneObject* s = star2.Get()) s->SetActive(items->GetPassSkinSpecial(level) == 1);
}

void UILevelSpecialItem::ClickLevel() {
    PlayClickSound();
    // The comparison is strict: with levelRequire 10 a stored level of 10 still gets the message,
    // and 11 opens the mission.
    if (CampaignStars::StoredLevel(0) > levelRequire) UILevelSpecial::Show(level);
    else OkDialog(Localized("msg_pass_level", levelRequire));
}

// ---------------------------------------------------------------- popup

void UILevelSpecial::Show(int level) {
    // Leaving before Instance() means a bad number creates no popup, and it keeps level - 1 below
    // from going negative.
    if (level < 1 || level > SpecialMissions::COUNT) return;
    UILevelSpecial* popup = Instance();
    popup->currentLevel = level;
    // A picture list that is too short gives null here, and both images then keep the sprite they
    // have.
    const std::string* ship = static_cast<size_t>(level - 1) < popup->sprShip.size() ? &popup->sprShip[static_cast<size_t>(level - 1)] : nullptr;
    for (const Ref<Image>* picture : {&popup->imgShip, &popup->imgRequireShip})
        if (Image* img = picture->Get(); img && ship) {
            // The sprite goes in before SetNativeSize, which takes its size from the current
            // picture.
            img->sprite = *ship;
            img->SetNativeSize();
        }
    // The marker is only switched on here; for an owned ship it stays as the template has it.
    if (!SpecialMissions::ShipOwned(level))
        if (SceneObject* missing = popup->disableShip.Get()) missing->SetActive(true);
    // Fills the ship reward only. The skin reward waits for ClickNextQuest, as that view is not
    // open yet.
    popup->CheckRewardLevel(level);
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void UILevelSpecial::OnCreate() {
    SingletonPopup<UILevelSpecial>::OnCreate();
    // The fixed reward texts when the template gives none.
    if (rewardList.empty()) rewardList.assign(rewardListText.begin(), rewardListText.end());
    if (rewardList2.empty()) rewardList2.assign(rewardList2Text.begin(), rewardList2Text.end());
    if (rewardListSkin.empty()) rewardListSkin.assign(rewardListSkinText.begin(), rewardListSkinText.end());
    if (rewardListSkin2.empty()) rewardListSkin2.assign(rewardListSkin2Text.begin(), rewardListSkin2Text.end());
}

void UILevelSpecial::Start() {
    OnClick(btnClose, this, &UILevelSpecial::ClickClose);
    OnClick(btnBullet, this, &UILevelSpecial::ClickBullet);
    OnClick(btnSuper, this, &UILevelSpecial::ClickSuper);
    OnClick(btnHealth, this, &UILevelSpecial::ClickHealth);
    OnClick(btnBomb, this, &UILevelSpecial::ClickBomb);
    OnClick(btnShield, this, &UILevelSpecial::ClickShield);
    OnClick(btnStart, this, &UILevelSpecial::ClickStart);
    OnClick(btnNextQuest, this, &UILevelSpecial::ClickNextQuest);
    OnClick(btnBackQuest, this, &UILevelSpecial::ClickBackQuest);
    // Buttons and labels are listed in the same order, Power, Super, Life, Bomb, Shield, so each
    // button is paired with its own label. UpdateValueItem below reads these switches, so they
    // must be built first.
    switches_ = Boosters::SwitchesOf({&btnBullet, &btnSuper, &btnHealth, &btnBomb, &btnShield},
                                     {&txtBullet, &txtSuper, &txtHealth, &txtBomb, &txtShield});
    if (Text* t = txtTitle.Get()) t->SetText(MissionTitle(currentLevel, false));
    // Missions 9 and 10 have no skin mission, so the way to the skin view is taken away.
    if (currentLevel > SpecialMissions::SKIN_MISSIONS)
        if (Button* b = btnNextQuest.Get()) b->object()->SetActive(false);
    // The popup opens in the ship view, so a flag left from an earlier skin run must not carry
    // over; ClickStart sets it again from the view that is open.
    ItemManager::isSpecialSkin = false;
    CheckSkinShip();
    UpdateValueItem();
}

// Fills the skin pictures from the ship's row in SKIN_SLOTS. Ship 4 has {6, 7, -1}: pictures 6 and
// 7 go into the first two slots and the third frame is hidden. Ships 9 and 10 have no row and skip
// this part.
void UILevelSpecial::CheckSkinShip() {
    if (currentLevel >= 1 && currentLevel <= SpecialMissions::SKIN_MISSIONS) {
        const int* slots = SKIN_SLOTS[currentLevel - 1];
        const Ref<Image>* pictures[3] = {&imgSkin1, &imgSkin2, &imgSkin3};
        const Ref<SceneObject>* frames[3] = {&objRequireSkin1, &objRequireSkin2, &objRequireSkin3};
        for (int i = 0; i < 3; ++i) {
            if (slots[i] < 0) {
                // The first frame is never hidden; every row of the table has a picture for it.
                if (i > 0)
                    if (SceneObject* frame = frames[i]->Get()) frame->SetActive(false);
                continue;
            }
            Image* img = pictures[i]->Get();
            // A picture missing from the list leaves the slot's image unchanged but its frame
            // visible.
            if (img && static_cast<size_t>(slots[i]) < sprSkinShip.size()) {
                img->sprite = sprSkinShip[static_cast<size_t>(slots[i])];
                img->SetNativeSize();
            }
        }
    }
    // The cast to an unsigned type also covers a level below 1: the index becomes huge and fails
    // the size test.
    if (Image* img = imgShip.Get(); img && static_cast<size_t>(currentLevel - 1) < sprShip.size())
        img->sprite = sprShip[static_cast<size_t>(currentLevel - 1)];
}

// ---------------------------------------------------------------- boosters

void UILevelSpecial::UpdateValueItem() {
    for (Booster b : Boosters::ALL) {
        const Boosters::Switch& s = SwitchOf(b);
        Boosters::ShowStock(b, s, {"X", true});
        // Only labels of free boosters get the fixed size, and the maximum is set along with it so
        // both limits agree.
        if (Text* label = s.label.Get(); label && Boosters::IsFree(b)) {
            label->fontSize = 60;
            label->maxSize = 60;
        }
    }
}

// Indexed by the enum's value, so the order of Booster and the order of the lists given in Start
// belong together.
const Boosters::Switch& UILevelSpecial::SwitchOf(Booster booster) const { return switches_[static_cast<size_t>(booster)]; }

void UILevelSpecial::ClickBullet() { ToggleBooster(Booster::Power); }
void UILevelSpecial::ClickSuper() { ToggleBooster(Booster::Super); }
void UILevelSpecial::ClickHealth() { ToggleBooster(Booster::Life); }
void UILevelSpecial::ClickBomb() { ToggleBooster(Booster::Bomb); }
void UILevelSpecial::ClickShield() { ToggleBooster(Booster::Shield); }

// The five click handlers meet here, so the selected and unselected pictures and the label style
// are given in one place.
void UILevelSpecial::ToggleBooster(Booster booster) {
    Boosters::Press(booster, SwitchOf(booster), {sprSelect, sprUnSelect}, {"x", true});
}

// ---------------------------------------------------------------- views and rewards

std::string UILevelSpecial::RewardIcon(SpecialReward kind) const {
    // The epic chest leaves the switch for the final return, so every path gives a picture name.
    switch (kind) {
    case SpecialReward::Gold: return sprGold;
    case SpecialReward::Crystal: return sprCrystal;
    case SpecialReward::NormalChest: return sprNormalChest;
    case SpecialReward::EpicChest: break;
    }
    return sprEpicChest;
}

// A stored value of exactly 1 means the first win is taken, and icon and text both switch to the
// repeat reward. Mission 5 shows a crystal icon with "x1" before the win and a gold icon with
// "390" after it.
void UILevelSpecial::CheckRewardLevel(int level) {
    bool won = ItemManager::Instance()->GetPassLevelSpecial(level) == 1;
    if (Image* icon = iconItem.Get()) {
        icon->sprite = won ? sprGold : RewardIcon(SpecialMissions::FirstWinKind(level, false));
        icon->SetNativeSize();
    }
    if (Text* t = txtItem.Get()) t->SetText(won ? Entry(rewardList2, rewardList2Text, level) : Entry(rewardList, rewardListText, level));
}

// Same choice as CheckRewardLevel, but from the skin win record, so winning the ship mission does
// not lower the skin mission's shown reward.
void UILevelSpecial::CheckRewardSkinLevel(int level) {
    bool won = ItemManager::Instance()->GetPassSkinSpecial(level) == 1;
    if (Image* icon = iconItemSkin.Get()) {
        icon->sprite = won ? sprGold : RewardIcon(SpecialMissions::FirstWinKind(level, true));
        icon->SetNativeSize();
    }
    if (Text* t = txtItemSkin.Get())
        t->SetText(won ? Entry(rewardListSkin2, rewardListSkin2Text, level) : Entry(rewardListSkin, rewardListSkinText, level));
}

void UILevelSpecial::ClickNextQuest() {
    int n = currentLevel;
    PlayClickSound();
    if (SceneObject* o = skinQuest.Get()) o->SetActive(true);
    if (SceneObject* o = shipQuest.Get()) o->SetActive(false);
    if (Button* b = btnBackQuest.Get()) b->object()->SetActive(true);
    if (Button* b = btnNextQuest.Get()) b->object()->SetActive(false);
    if (Text* t = txtTitle.Get()) t->SetText(MissionTitle(n, true));
    CheckRewardSkinLevel(n);
    // The skin the mission will be flown with is chosen here and worn only for the run: looking at
    // the skin mission changes no equipped skin.
    skinChosen_ = false;
    SceneObject* missing = disableShip.Get();
    // Goes from skin 3 down and stops at the first owned one, so the highest owned skin is chosen.
    // For ship 2 with only "Skin21" stored, k = 3 and k = 2 switch the marker on, then k = 1
    // chooses skin 1 and switches it off. With none owned the marker stays on and ClickStart
    // refuses the mission.
    for (int k = 3; k >= 1; --k) {
        if (Prefs::GetInt("Skin" + std::to_string(n) + std::to_string(k), 0) == 0) {
            if (missing) missing->SetActive(true);
            continue;
        }
        chosenSkin_ = k;
        skinChosen_ = true;
        if (missing) missing->SetActive(false);
        break;
    }
}

void UILevelSpecial::ClickBackQuest() {
    PlayClickSound();
    if (SceneObject* o = skinQuest.Get()) o->SetActive(false);
    if (SceneObject* o = shipQuest.Get()) o->SetActive(true);
    if (Button* b = btnBackQuest.Get()) b->object()->SetActive(false);
    if (Button* b = btnNextQuest.Get()) b->object()->SetActive(true);
    // The skin search may have changed the marker, so it is worked out again from ship ownership;
    // otherwise a missing skin would block the ship mission.
    if (SceneObject* missing = disableShip.Get()) missing->SetActive(!SpecialMissions::ShipOwned(currentLevel));
    if (Text* t = txtTitle.Get()) t->SetText(MissionTitle(currentLevel, false));
}

// ---------------------------------------------------------------- start and close

void UILevelSpecial::ClickStart() {
    PlayClickSound();
    SceneObject* missing = disableShip.Get();
    // The visible marker decides, not a new ownership lookup, so one test serves both views.
    if (missing && missing->activeInHierarchy()) {
        int mission = currentLevel;
        // The popup may be gone when the dialog is answered, so the handler keeps a Ref and a copy
        // of the mission number instead of using the popup directly.
        Ref<UILevelSpecial> self(this);
        DialogConfirm::Instance()->Show(Localized("txt_must_have_ship"), [self, mission] {
            ItemManager::shipRecommend = mission;
            auto toHangar = [] { WaitScene::Instance()->LoadScene("Upgrade"); };
            // With the popup still there the hangar loads once it has hidden; without it the scene
            // is loaded at once.
            if (UILevelSpecial* popup = self.Get()) popup->Hide(toHangar);
            else toHangar();
        }, [] {}, "");
        return;
    }
    ItemManager::isSpecialMode = true;
    ItemManager::levelSpecial = currentLevel;
    SceneObject* skinView = skinQuest.Get();
    // Read before Hide is called, while the active state still tells which view the player started
    // from.
    ItemManager::isSpecialSkin = skinView && skinView->activeInHierarchy();
    // Both tests are needed: skinChosen_ stays true after going back to the ship view, where the
    // worn skin must not change. A null index pointer leaves the skin alone too.
    if (ItemManager::isSpecialSkin && skinChosen_)
        if (int* worn = ItemManager::IndexSkinSpaceship(currentLevel)) *worn = chosenSkin_;
    Hide([] {
        GameManager::relifeInlevel = false;
        WaitScene::Instance()->LoadScene("Loading");
    });
}

void UILevelSpecial::Refund() { Boosters::GiveBackAll(); }

void UILevelSpecial::ClickClose() {
    PlayClickSound();
    // With a gameplay screen present, closing leads to Home, and the boosters are given back after
    // the popup has hidden, just before the scene changes.
    if (UIGameplay::instance()) {
        Hide([] {
            Refund();
            WaitScene::Instance()->LoadScene("Home");
        });
        return;
    }
    // Otherwise the boosters are given back first and the popup simply hides, with no scene
    // change.
    Refund();
    Hide();
}
