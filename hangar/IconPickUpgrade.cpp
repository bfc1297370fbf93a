/*
 * Runs the ship selection screen: the strip of ship buttons, the next and back arrows, the badges,
 * and the entries to skins, wings and a trial flight. Start connects the buttons and picks the
 * opening ship from the hints left in ItemManager; after that, selection goes through
 * HandClickSpaceship, which shows one ship's group and re-aims the arrows. Ship numbers and index
 * count from 1, while the lists count from 0, hence the many "ship - 1". While a skin panel is
 * open, selection, arrows and the trial button do nothing.
 */
#include "hangar/IconPickUpgrade.h"

#include "battle/GameManager.h"
#include "core/WaitScene.h"
#include "economy/DialogItemManager.h"
#include "hangar/Rentmanager.h"
#include "hangar/UpgradeWP.h"
#include "hangar/ships/ImageChange.h"
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;
using hangar::At;
using hangar::SetShown;

NR_COMPONENT(IconPickUpgrade) {
    type.Field("uiUpgrade", &IconPickUpgrade::uiUpgrade)
        .Field("spaceship", &IconPickUpgrade::spaceship)
        .Field("groupSpaceship", &IconPickUpgrade::groupSpaceship)
        .Field("next", &IconPickUpgrade::next)
        .Field("back", &IconPickUpgrade::back)
        .Field("upgradeLimit", &IconPickUpgrade::upgradeLimit)
        .Field("upgradePower", &IconPickUpgrade::upgradePower)
        .Field("listNotiGun", &IconPickUpgrade::listNotiGun)
        .Field("listNotiUnlock", &IconPickUpgrade::listNotiUnlock)
        .Field("listNotiNewGun", &IconPickUpgrade::listNotiNewGun)
        .Field("fxUnlock", &IconPickUpgrade::fxUnlock)
        .Field("fxUpgrade", &IconPickUpgrade::fxUpgrade)
        .Field("txtCP", &IconPickUpgrade::txtCP)
        .Field("txtCombatPower", &IconPickUpgrade::txtCombatPower)
        .Field("tryNow", &IconPickUpgrade::tryNow)
        .Field("skin1", &IconPickUpgrade::skin1)
        .Field("skin2", &IconPickUpgrade::skin2)
        .Field("skin3", &IconPickUpgrade::skin3)
        .Field("skin4", &IconPickUpgrade::skin4)
        .Field("skin5", &IconPickUpgrade::skin5)
        .Field("skin6", &IconPickUpgrade::skin6)
        .Field("skin7", &IconPickUpgrade::skin7)
        .Field("skin8", &IconPickUpgrade::skin8)
        .Field("btnSkin", &IconPickUpgrade::btnSkin)
        .Field("btnWing", &IconPickUpgrade::btnWing)
        .Field("wingSkin", &IconPickUpgrade::wingSkin)
        .Field("contentTrans", &IconPickUpgrade::contentTrans)
        .Field("uiRentGun", &IconPickUpgrade::uiRentGun)
        .Field("txtTimeRent", &IconPickUpgrade::txtTimeRent)
        .Method("HandClickSpaceship", &IconPickUpgrade::HandClickSpaceship)
        .Method("SetTrynowShinShip", &IconPickUpgrade::SetTrynowShinShip);
}

// Ships 1 to 8 have a panel field; any other number gives null, which callers must expect.
SceneObject* IconPickUpgrade::SkinPanel(int ship) const {
    const Ref<SceneObject>* panels[8] = {&skin1, &skin2, &skin3, &skin4, &skin5, &skin6, &skin7, &skin8};
    return ship >= 1 && ship <= 8 ? panels[ship - 1]->Get() : nullptr;
}

// Acts as the lock for the rest of the screen: HandClickSpaceship, both arrow handlers and TryNow
// return early while this is true.
bool IconPickUpgrade::CheckSkinShow() const {
    for (int n = 1; n <= 8; ++n)
        if (SceneObject* panel = SkinPanel(n); panel && panel->activeSelf()) return true;
    return false;
}

void IconPickUpgrade::Start() {
    ItemManager::isInUpgrade = true;
    Rentmanager::Instance();
    // Captures i by value so each button keeps its own ship, and passes this as owner so the
    // listener is bound to this component's life.
    for (size_t i = 0; i < spaceship.size(); ++i)
        if (Button* b = spaceship[i].Get()) b->onClick.AddListener([this, i] { HandClickSpaceship(static_cast<int>(i) + 1); }, this);
    AddEvenNextBack();
    OnClick(btnSkin, this, &IconPickUpgrade::ClickSkin);

    ItemManager* items = ItemManager::Instance();
    // Wing 1 is listed unconditionally, 2 and 3 only when owned. ChangeWingSkin steps through this
    // list in order.
    listWings = {1};
    if (items->GetSuperWing(2) == 1) listWings.push_back(2);
    if (items->GetSuperWing(3) == 1) listWings.push_back(3);
    if (Button* wing = btnWing.Get()) {
        bool several = items->GetMaxWing() > 1;
        wing->object()->SetActive(several);
        if (several) {
            SetShown(At(wingSkin, items->GetSuperWingUsing() - 1), true);
            OnClick(btnWing, this, &IconPickUpgrade::ClickWing);
        }
    }

    // Until a selection sets its own neighbours, the next arrow leads to ship 2.
    actionNext = [this] { HandClickSpaceship(2); };
    OnClick(tryNow, this, &IconPickUpgrade::TryNow);
    if (Button* b = back.Get()) b->object()->SetActive(false);

    UpdateCP();
    if (Text* t = txtCombatPower.Get()) t->SetText(Localized("msg_combat_power") + ":");
    if (UIUpgradeShip* view = uiUpgrade.Get()) view->UpdateStar(1);
    SetNotiSpaceship();

    // The order of the cases decides when several hints are set: a ship alone comes first, then a
    // wingman, then a skin, and the recommendation only if none of them applies.
    if (ItemManager::shipTryNow != 0 && ItemManager::skinTryNow == 0) {
        SetTrynowShip(ItemManager::shipTryNow);
    } else if (ItemManager::miniShipTryNow != 0) {
        if (UIUpgradeShip* view = uiUpgrade.Get()) {
            view->ClickTabMini();
            view->ClickSelectMini(ItemManager::miniShipTryNow - 1);
        }
        ItemManager::miniShipTryNow = 0;
    } else if (ItemManager::skinTryNow != 0) {
        // Set before SetTrynowShip clears shipTryNow; ClickSkin then opens the panel that belongs
        // to index.
        index = ItemManager::shipTryNow;
        SetTrynowShip(ItemManager::shipTryNow);
        ClickSkin();
    } else {
        // Remembered before the loop fills shipRecommend itself, so a hint from another screen can
        // be told from the fallback. With no hint and ship 5 as the highest owned, ship 5 is
        // selected; with ship 2 as the highest, the value is cleared again.
        bool hinted = ItemManager::shipRecommend != 0;
        if (!hinted)
            for (int n = ShipCatalogue::SHIPS; n >= 1; --n)
                if (ShipCatalogue::Owned(n)) {
                    ItemManager::shipRecommend = n;
                    break;
                }
        // The strongest owned ship among the first three leaves the screen on ship 1; a screen's
        // hint shows its ship whichever it is.
        if (hinted || ItemManager::shipRecommend > 3) SetRecommendSpaceship(ItemManager::shipRecommend - 1);
        else ItemManager::shipRecommend = 0;
    }
    // A hint for ships 1 to 3 selects nothing: the screen shows its first ship rather than no ship.
    bool shown = false;
    // When the wingman tab is open no ship group needs to be active, so the check below leaves
    // that tab alone.
    for (const auto& group : groupSpaceship) shown = shown || (group && group->activeSelf());
    if (!shown && !(uiUpgrade && uiUpgrade->groupMini && uiUpgrade->groupMini->activeSelf())) HandClickSpaceship(index);
}

void IconPickUpgrade::Update() {
    if (Rentmanager::_is_count_time) ShowTimeRentShip();
}

// The recalculation has to come first, because the label reads the static value it refreshes.
void IconPickUpgrade::UpdateCP() {
    ItemManager::Instance()->UpdateCP();
    if (Text* t = txtCP.Get()) t->SetText(FormatNumber(ItemManager::combatPower, 0));
}

// Takes a list position counted from 0, unlike HandClickSpaceship, which takes a ship number.
void IconPickUpgrade::SetLayoutUpgrade(int indexShip) {
    if (UpgradeWP* b = At(upgradeLimit, indexShip)) b->UpdateTextCoin();
    if (UpgradeWP* b = At(upgradePower, indexShip)) b->UpdateTextCoin();
    SetNotiSpaceship();
}

void IconPickUpgrade::ShowFxUnlock() { StartRoutine(WaitShowFxUnlock()); }
void IconPickUpgrade::ShowFxUpgrade() { StartRoutine(WaitShowFxUpgrade()); }

Routine IconPickUpgrade::WaitShowFxUnlock() {
    SetShown(fxUnlock, true);
    co_await Wait(1);
    SetShown(fxUnlock, false);
}

// isUpgrade stays true for exactly as long as the effect is shown.
Routine IconPickUpgrade::WaitShowFxUpgrade() {
    SetShown(fxUpgrade, true);
    isUpgrade = true;
    co_await Wait(2);
    SetShown(fxUpgrade, false);
    isUpgrade = false;
}

// Selects a ship from a button, an arrow or a hint. Numbers outside 1..SHIPS are ignored, and so
// is any call while a skin panel is open, so callers cannot assume the selection changed.
void IconPickUpgrade::HandClickSpaceship(int ship) {
    if (ship < 1 || ship > ShipCatalogue::SHIPS || CheckSkinShow()) return;
    if (UIUpgradeShip* view = uiUpgrade.Get()) {
        // Ships 1 to 3 get the unlocked view even when they are not owned.
        if (ship <= 3 || ShipCatalogue::Owned(ship)) view->ShowMainUnlock(ship - 1);
        else view->ShowMainLock(ship - 1);
    }
    PlayClickSound();
    // Must be set before UpdateNextBack, which refreshes the stars, the main view and the skin
    // button from index.
    index = ship;
    CheckRentShip(ship);
    // Clears the former selection first, so only this ship's mark and group are on afterwards. The
    // arrows depend on that, as they look at which group is active.
    DeactiveAll();
    if (Button* b = At(spaceship, ship - 1)) {
        if (ImageChange* picture = b->GetComponent<ImageChange>()) picture->ChangeImageUI(1, false);
        if (b->transform()->childCount() > 0) b->transform()->GetChild(0)->object()->SetActive(true);
    }
    SetShown(At(groupSpaceship, ship - 1), true);
    KeepInView(ship);
    // At either end the missing neighbour's action keeps its former value, but UpdateNextBack
    // hides that arrow when the end ship's group is shown.
    if (ship < ShipCatalogue::SHIPS) actionNext = [this, ship] { HandClickSpaceship(ship + 1); };
    if (ship > 1) actionBack = [this, ship] { HandClickSpaceship(ship - 1); };
    UpdateNextBack();
    CheckSeenNotiShip(ship);
}

// Redraws the current ship after its data changed, without the click sound, the scrolling or the
// clearing of badges that a new selection brings.
void IconPickUpgrade::RefreshSelected() {
    UpdateCP();
    SetNotiSpaceship();
    if (UIUpgradeShip* view = uiUpgrade.Get()) {
        if (index <= 3 || ShipCatalogue::Owned(index)) view->ShowMainUnlock(index - 1);
        else view->ShowMainLock(index - 1);
    }
    // The buttons are matched by their own typeSpaceship, not by their place in the list.
    for (const auto& b : upgradeLimit)
        if (UpgradeWP* button = b.Get(); button && button->typeSpaceship == index) button->Refresh();
    for (const auto& b : upgradePower)
        if (UpgradeWP* button = b.Get(); button && button->typeSpaceship == index) button->Refresh();
    UpdateNextBack();
}

void IconPickUpgrade::AddEvenNextBack() {
    OnClick(back, this, &IconPickUpgrade::HandlerClickBack);
    OnClick(next, this, &IconPickUpgrade::HandlerClickNext);
}

// Empties the listener lists of both arrows, including any listeners added elsewhere.
void IconPickUpgrade::RemoveEvenNextBack() {
    if (Button* b = back.Get()) b->onClick.RemoveAllListeners();
    if (Button* b = next.Get()) b->onClick.RemoveAllListeners();
}

void IconPickUpgrade::HandlerClickBack() {
    if (CheckSkinShow()) return;
    PlayClickSound();
    // Empty until a ship above 1 has been selected, hence the test.
    if (actionBack) actionBack();
    UpdateNextBack();
}

void IconPickUpgrade::HandlerClickNext() {
    if (CheckSkinShow()) return;
    PlayClickSound();
    if (actionNext) actionNext();
    UpdateNextBack();
}

// The arrows follow the active groups rather than index: back hides while the first ship's group
// is shown, next while the last one's is. The skin button appears only for ships 1 to 8, the range
// SkinPanel knows.
void IconPickUpgrade::UpdateNextBack() {
    SceneObject* first = At(groupSpaceship, 0);
    SceneObject* last = At(groupSpaceship, ShipCatalogue::SHIPS - 1);
    if (Button* b = back.Get()) b->object()->SetActive(!(first && first->activeSelf()));
    if (Button* b = next.Get()) b->object()->SetActive(!(last && last->activeSelf()));
    CheckUIMain(index);
    if (UIUpgradeShip* view = uiUpgrade.Get()) view->UpdateStar(index);
    if (Button* b = btnSkin.Get()) b->object()->SetActive(index >= 1 && index <= 8);
}

// Goes by ownership alone, so for a ship from 1 to 3 that is not owned this part is hidden
// although ShowMainUnlock was called.
void IconPickUpgrade::CheckUIMain(int idShip) {
    if (UIUpgradeShip* view = uiUpgrade.Get()) SetShown(view->uiMainUnlocked, ShipCatalogue::Owned(idShip));
}

// The first child of each ship button is its selection mark, which HandClickSpaceship turns on for
// the chosen one.
void IconPickUpgrade::DeactiveAll() {
    for (const auto& button : spaceship)
        if (Button* b = button.Get(); b && b->transform()->childCount() > 0) b->transform()->GetChild(0)->object()->SetActive(false);
    for (const auto& group : groupSpaceship) SetShown(group, false);
}

// Owned ships can only need an upgrade badge, the others only unlock markers, so each ship takes
// one of the two checks.
void IconPickUpgrade::SetNotiSpaceship() {
    for (int n = 1; n <= ShipCatalogue::SHIPS; ++n) {
        if (ShipCatalogue::Owned(n)) CheckNotiUpgrade(n, ShipCatalogue::Limit(n), ShipCatalogue::Power(n));
        else CheckNotiUnlock(n);
    }
}

void IconPickUpgrade::CheckNotiUpgrade(int ship, int limit, int power) {
    // The same test as the home screen's badge, so the two never disagree.
    if (!ShipCatalogue::UpgradeAvailable(ship, limit, power)) {
        SetShown(At(listNotiGun, ship - 1), false);
        return;
    }
    // A notice value of 0 does not hide the badge; it stays as it was.
    if (ItemManager::Instance()->GetButtonHaveNotice(ship) != 0) SetShown(At(listNotiGun, ship - 1), true);
}

void IconPickUpgrade::CheckNotiUnlock(int ship) {
    // Below the required level none of the three markers may remain from an earlier state.
    if (!ShipCatalogue::GateMet(ShipCatalogue::UnlockLevel(ship))) {
        SetShown(At(listNotiUnlock, ship - 1), false);
        SetShown(At(listNotiGun, ship - 1), false);
        SetShown(At(listNotiNewGun, ship - 1), false);
        return;
    }
    // For ships 1 to 3 the unlock markers are left untouched once the gate is met.
    if (ship <= 3) return;
    bool affordable = ShipCatalogue::UnlockAffordable(ship);
    SetShown(At(listNotiUnlock, ship - 1), affordable);
    // The "new" marker also needs the ship not to have been seen; CheckSeenNotiShip records that
    // when the ship is selected.
    SetShown(At(listNotiNewGun, ship - 1), affordable && ItemManager::Instance()->GetSeenNewShip(ship) != 1);
}

// Selecting a ship counts as having seen its badges. The state is stored as well as hidden,
// because SetNotiSpaceship consults the item manager and could show them again. Only a marker that
// is visible is recorded.
void IconPickUpgrade::CheckSeenNotiShip(int typeShip) {
    if (SceneObject* badge = At(listNotiGun, typeShip - 1); badge && badge->activeSelf()) {
        ItemManager::Instance()->CheckButtonHaveNotice(typeShip, false);
        badge->SetActive(false);
    }
    if (typeShip >= 4)
        if (SceneObject* marker = At(listNotiNewGun, typeShip - 1); marker && marker->activeSelf()) {
            ItemManager::Instance()->SetSeenNewShip(typeShip);
            marker->SetActive(false);
        }
}

void IconPickUpgrade::KeepInView(int ship) {
    Transform* content = contentTrans.Get();
    Button* button = At(spaceship, ship - 1);
    if (!content || !button) return;
    // The strip shows about four and a half buttons; the selected one is brought inside it.
    float x = button->transform()->localPosition().x + content->localPosition().x;
    float shift = 0;
    // The shift is just the overshoot: a button 30 units past the right edge moves the strip 30
    // units left and ends on the edge. Inside the edges nothing moves.
    if (x > VISIBLE_EDGE) shift = x - VISIBLE_EDGE;
    else if (x < -VISIBLE_EDGE) shift = x + VISIBLE_EDGE;
    if (shift != 0) ShiftList(shift);
}

// Positive units move the strip to the left, which brings later ships into view. newPos keeps the
// position from before the move.
void IconPickUpgrade::ShiftList(float units) {
    if (Transform* content = contentTrans.Get()) {
        newPos = content->localPosition();
        content->SetLocalPosition({newPos.x - units, newPos.y, newPos.z});
    }
}

// Ship 4 moves the strip by three spacings from where it stands; KeepInView, called by the
// selection, then corrects it if the button ends up outside the edges. The hint is cleared so it
// is used once.
void IconPickUpgrade::SetTrynowShip(int ship) {
    ShiftList(static_cast<float>(ship - 1) * SHIP_SPACING);
    HandClickSpaceship(ship);
    ItemManager::shipTryNow = 0;
}

// Takes a position counted from 0, so 4 selects ship 5. A negative one selects nothing but still
// clears the hint.
void IconPickUpgrade::SetRecommendSpaceship(int shipIndex) {
    if (shipIndex > 2) {
        ShiftList(static_cast<float>(shipIndex) * SHIP_SPACING);
        HandClickSpaceship(shipIndex + 1);
    } else if (shipIndex >= 0) {
        // Ships 1 to 3 are in view without a shift; the hint still selects its ship.
        HandClickSpaceship(shipIndex + 1);
    }
    ItemManager::shipRecommend = 0;
}

// The argument counts from 0: 0 to 9 select ships 1 to 10. The hint is cleared even when the
// argument is out of range.
void IconPickUpgrade::SetTrynowShinShip(int skin) {
    if (skin >= 0 && skin <= 9) HandClickSpaceship(skin + 1);
    ItemManager::shipTryNow = 0;
}

void IconPickUpgrade::ClickSkin() {
    PlayClickSound();
    SceneObject* panel = SkinPanel(index);
    // A ship without a panel ends here, after the click sound and with the screen unchanged.
    if (!panel) return;
    panel->SetActive(true);
    if (UIUpgradeShip* view = uiUpgrade.Get()) {
        for (const auto& skin : view->mainSkin) SetShown(skin, false);
        SetShown(view->uiMainSkin, true);
        // Only the upper bound needs a test, since a panel was found and index is therefore at
        // least 1.
        if (index - 1 < static_cast<int>(view->mainSkin.size())) SetShown(view->mainSkin[static_cast<size_t>(index - 1)], true);
        SetShown(view->groupMain, false);
    }
}

void IconPickUpgrade::ClickWing() {
    PlayClickSound();
    ChangeWingSkin();
}

// Moves to the next owned wing and wraps to the first. With wings 1 and 3 listed, 1 leads to 3 and
// 3 back to 1; with all three the order is 1, 2, 3, 1. A wing in use that is not in the list also
// leads to the first.
void IconPickUpgrade::ChangeWingSkin() {
    for (int i = 0; i < SyncDataUtil::MAX_WING; ++i) SetShown(At(wingSkin, i), false);
    ItemManager* items = ItemManager::Instance();
    int w = items->GetSuperWingUsing();
    int nextWing = listWings.empty() ? 1 : listWings[0];
    if (listWings.size() > 1 && w == listWings[0]) nextWing = listWings[1];
    else if (listWings.size() > 2 && w == listWings[1]) nextWing = listWings[2];
    SetShown(At(wingSkin, nextWing - 1), true);
    items->SetSuperWingUsing(nextWing);
}

void IconPickUpgrade::TryNow() {
    if (CheckSkinShow()) return;
    PlayClickSound();
    GameManager::levelScene = 0;
    // startShip counts from 0 and shipTryNow from 1. The latter lets Start select the same ship
    // when this screen opens again, so both are set before the scene is loaded.
    ItemManager::startShip = index - 1;
    ItemManager::shipTryNow = index;
    DialogItemManager::check = true;
    WaitScene::Instance()->LoadScene("Loading");
}

// The rent badge shows only while time is being counted and the selected ship is the rented one.
void IconPickUpgrade::CheckRentShip(int ship) {
    SetShown(uiRentGun, Rentmanager::_is_count_time && Rentmanager::RentedShip() == ship);
}

void IconPickUpgrade::ShowTimeRentShip() {
    SceneObject* badge = uiRentGun.Get();
    // Update calls this each frame while a rent runs, so a hidden badge skips the formatting.
    if (!badge || !badge->activeInHierarchy()) return;
    TimeSpan left = Rentmanager::_time_remaing;
    // Pads to two digits: 1 hour, 5 minutes and 9 seconds read "01:05:09".
    auto two = [](int v) { return fmt::format("{}{}", v <= 9 ? "0" : "", v); };
    if (Text* t = txtTimeRent.Get()) t->SetText(two(left.Hours()) + ":" + two(left.Minutes()) + ":" + two(left.Seconds()));
}
