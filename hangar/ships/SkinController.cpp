/*
 * Drives the skin pager of one ship, from browsing to buying, equipping and trying. ShowSkin is
 * the hub: OnEnable, Next and Back pass it indexShow, and it redraws the view and sets typeClick,
 * which decides what Feature does on the next press of the main button. Ownership and the equipped
 * skin live in the preferences, while ItemManager holds the worn skin and carries a trial across
 * the scene change.
 */
#include "hangar/ships/SkinController.h"

#include "battle/GameManager.h"
#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/WaitScene.h"
#include "economy/AchivermentManager.h"
#include "economy/DialogInapp.h"
#include "economy/DialogItemManager.h"
#include "hangar/IconPickUpgrade.h"
#include "hangar/ships/ImageChange.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(SkinController) {
    type.Field("next", &SkinController::next)
        .Field("back", &SkinController::back)
        .Field("btnBuy", &SkinController::btnBuy)
        .Field("txtBuy", &SkinController::txtBuy)
        .Field("skins", &SkinController::skins)
        .Field("txtNameSkin", &SkinController::txtNameSkin)
        .Field("listNameSkin", &SkinController::listNameSkin)
        .Field("dmgSkin", &SkinController::dmgSkin)
        .Field("priceSale", &SkinController::priceSale)
        .Field("price", &SkinController::price)
        .Field("txtPrice", &SkinController::txtPrice)
        .Field("currentSpaceship", &SkinController::currentSpaceship)
        .Field("typeSpaceship", &SkinController::typeSpaceship)
        .Field("tryNow", &SkinController::tryNow);
}

// Ship and skin are joined without a separator: ship 3, skin 2 is "Skin32". Changing the format
// would lose the skins players already own.
std::string SkinController::SkinKey(int ship, int skin) { return "Skin" + std::to_string(ship) + std::to_string(skin); }

void SkinController::OnCreate() {
    // Skin 0 needs its key set, or ShowSkin would offer the ship's own look for sale as soon as
    // another skin is equipped.
    for (int n = 1; n <= 8; ++n)
        if (Prefs::GetInt(SkinKey(n, 0), 0) == 0) Prefs::SetInt(SkinKey(n, 0), 1);
}

void SkinController::OnEnable() {
    OnClick(next, this, &SkinController::Next);
    OnClick(back, this, &SkinController::Back);
    // The skin in use is the equipped one, also right after a skin was tried: the tried one is
    // only the one on view ("SkinActive" was never changed by the trial).
    inActive = Prefs::GetInt("SkinActive" + std::to_string(typeSpaceship), 0);
    indexShow = inActive;
    if (ItemManager::skinTryNow != 0) {
        indexShow = ItemManager::skinTryNow - 1;
        Log::Info("skin view of ship {}: back from trying skin {}", typeSpaceship, indexShow);
        // Cleared once read, so that the next opening starts at the equipped skin again.
        ItemManager::skinTryNow = 0;
    }
    // The tried number may not fit this ship's list, so an index outside it falls back to the
    // equipped skin.
    if (indexShow < 0 || indexShow >= SkinCount()) indexShow = inActive;
    if (Button* b = btnBuy.Get()) {
        // This runs at every enable; without clearing first, the listeners would pile up and one
        // press would buy or equip several times.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { Feature(); }, this);
        // ShowSkin shows the button again once it accepts the index, so with an empty skin list it
        // stays hidden.
        b->object()->SetActive(false);
    }
    if (Button* b = tryNow.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { TryNow(); }, this);
    }
    ShowSkin(indexShow);
}

void SkinController::OnDisable() {
    if (Button* b = next.Get()) b->onClick.RemoveAllListeners();
    if (Button* b = back.Get()) b->onClick.RemoveAllListeners();
}

void SkinController::ShowSkin(int index) {
    // An index outside the list leaves the current view and typeClick as they were.
    if (index < 0 || index >= SkinCount()) return;
    currentIndex = index;
    // The name, panel and price lists may be shorter than skins: a missing name shows as empty
    // text, a missing price as 0.
    std::string name = index < static_cast<int>(listNameSkin.size()) ? listNameSkin[static_cast<size_t>(index)] : "";
    SetLabel(txtNameSkin, name == "Coming soon" ? Localized("msg_coming_soon") : name);
    for (int i = 0; i < static_cast<int>(dmgSkin.size()); ++i) SetShown(dmgSkin[static_cast<size_t>(i)], i == index);
    for (int i = 0; i < SkinCount(); ++i) SetShown(skins[static_cast<size_t>(i)], i == index);
    SetShown(btnBuy, true);
    if (SceneObject* shown = skins[static_cast<size_t>(index)].Get())
        if (SkeletonAnimation* skel = shown->GetComponentInChildren<SkeletonAnimation>()) {
            // Dropping the old tracks makes the run loop start from its beginning each time the
            // skin comes into view.
            skel->state().ClearTracks();
            skel->state().SetAnimation(0, "run", true);
        }
    // Hidden up front, since the buy case below is the one that shows it again.
    SetShown(price, false);
    std::string key = SkinKey(typeSpaceship, index);
    Log::Debug("skin view: {}", key);
    // Tested before ownership, so the equipped skin reads as in use whatever its own key holds.
    if (index == inActive) {
        SetLabel(txtBuy, Localized("title_inuse"));
        typeClick = 0;
    } else if (Prefs::GetInt(key, 0) == 0) {
        SetLabel(txtBuy, Localized("title_get"));
        typeClick = 1;
        SetShown(price, true);
        int cost = index < static_cast<int>(priceSale.size()) ? priceSale[static_cast<size_t>(index)] : 0;
        SetLabel(txtPrice, FormatNumber(cost, 0));
    } else {
        SetLabel(txtBuy, Localized("title_equip"));
        typeClick = 2;
    }
    SetShown(tryNow, true);
}

void SkinController::Next() {
    // With no skins there is nothing to wrap to. Otherwise the pager is a ring: with 4 skins, Next
    // goes from 3 to 0 and Back from 0 to 3.
    if (SkinCount() == 0) return;
    indexShow = indexShow + 1 >= SkinCount() ? 0 : indexShow + 1;
    ShowSkin(indexShow);
    Log::Debug("skin view: next {}", indexShow);
}

void SkinController::Back() {
    if (SkinCount() == 0) return;
    indexShow = indexShow - 1 < 0 ? SkinCount() - 1 : indexShow - 1;
    ShowSkin(indexShow);
    Log::Debug("skin view: back {}", indexShow);
}

void SkinController::Feature() {
    // With typeClick 0 the skin is already in use and the press does nothing.
    if (typeClick == 1) Buy();
    else if (typeClick == 2) Equip();
}

void SkinController::Buy() {
    // The price is looked up by currentIndex and the purchase stored under indexShow. They agree
    // because the pager passes indexShow to ShowSkin; a new caller must keep them equal.
    int cost = currentIndex < static_cast<int>(priceSale.size()) ? priceSale[static_cast<size_t>(currentIndex)] : 0;
    // Too few crystals ends the purchase before anything is charged or stored; confirming the
    // message opens the shop dialog.
    if (!GoldInapp::CheckCrystal(cost)) {
        DialogConfirm::Instance()->Show(Localized("msg_not_enough_crystal"), [] { DialogInapp::Show(3, true); }, nullptr, "");
        return;
    }
    GoldInapp::UpdateCrystal(-cost, SpendCrystal::SpaceSkin);
    Prefs::SetInt(SkinKey(typeSpaceship, indexShow), 1);
    ++AchivermentManager::ownSkinSpaceship;
    AchivermentManager::UpdateData();
    if (IconPickUpgrade* hangar = IconPickUpgrade::instance()) hangar->UpdateCP();
    else ItemManager::Instance()->UpdateCP();
    DialogConfirm::Instance()->Show("Congratulations!", nullptr, nullptr, "");
    SetLabel(txtBuy, Localized("title_equip"));
    // Buying does not equip. The button turns into equip in place, without a call to ShowSkin, so
    // label, typeClick and price are updated by hand here.
    typeClick = 2;
    SetShown(price, false);
    if (AnalysticManager* analytics = AnalysticManager::Instance()) analytics->BuySkin(static_cast<ShipType>(typeSpaceship), indexShow);
}

void SkinController::Equip() {
    Prefs::SetInt("SkinActive" + std::to_string(typeSpaceship), indexShow);
    inActive = Prefs::GetInt("SkinActive" + std::to_string(typeSpaceship), 0);
    // ItemManager keeps its own copy of the worn skin; it is brought in line with the preference
    // where the ship has an entry there.
    if (int32_t* worn = ItemManager::IndexSkinSpaceship(typeSpaceship)) *worn = inActive;
    Log::Debug("type======{}", typeSpaceship);
    SetLabel(txtBuy, Localized("title_inuse"));
    typeClick = 0;
    if (ImageChange* picture = currentSpaceship.Get()) picture->UpdateSkinSpaceship(typeSpaceship);
}

void SkinController::TryNow() {
    GameManager::levelScene = 0;
    ItemManager::startShip = typeSpaceship - 1;
    // The trial changes the worn skin in memory and leaves "SkinActive" alone, which is how
    // OnEnable can still find the equipped skin afterwards.
    if (int32_t* worn = ItemManager::IndexSkinSpaceship(typeSpaceship)) *worn = indexShow;
    DialogItemManager::check = true;
    // One more than the skin, so that trying skin 0 is told from no trial.
    ItemManager::skinTryNow = indexShow + 1;
    ItemManager::shipTryNow = typeSpaceship;
    Log::Info("trying skin {} of ship {} (start ship {})", indexShow, typeSpaceship, ItemManager::startShip);
    // The load comes last because the scene change relies on the trial state set above.
    WaitScene::Instance()->LoadScene("Loading");
}
