/*
 * Runs a wheel of fortune for ship 8 and the panel that shows its result. AddSpin buys turns; Spin
 * uses one, decides the outcome at once through Wins and keeps it in takeGift, and the disc's turn
 * merely plays it out. When the disc stops, EndRotate either grants the ship through
 * TakeSpaceship8 or shows the failure panel. The number of turns is kept both in numSpin and in
 * the preferences, and the crystal balance sets the odds without being spent.
 */
#include "hangar/ships/SpinNewSpaceShip.h"

#include "core/DialogConfirm.h"
#include "core/SoundFollow.h"
#include "economy/DialogInapp.h"
#include "hangar/IconPickUpgrade.h"
#include "hangar/Rentmanager.h"
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(GiftSpinController) {
    type.Field("listGift", &GiftSpinController::listGift)
        .Field("imgItemGift", &GiftSpinController::imgItemGift)
        .Field("txtGift", &GiftSpinController::txtGift)
        .Field("lightTrans", &GiftSpinController::lightTrans)
        .Field("content", &GiftSpinController::content)
        .Method("End", &GiftSpinController::End);
}

NR_COMPONENT(SpinNewSpaceShip) {
    type.Field("spin", &SpinNewSpaceShip::spin)
        .Field("addSpin", &SpinNewSpaceShip::addSpin)
        .Field("chanceCrystal", &SpinNewSpaceShip::chanceCrystal)
        .Field("coutSpin", &SpinNewSpaceShip::coutSpin)
        .Field("coutCrystal", &SpinNewSpaceShip::coutCrystal)
        .Field("begin", &SpinNewSpaceShip::begin)
        .Field("done", &SpinNewSpaceShip::done)
        .Field("circleSpin", &SpinNewSpaceShip::circleSpin)
        .Field("obGift", &SpinNewSpaceShip::obGift)
        .Field("percentSpin", &SpinNewSpaceShip::percentSpin)
        .Field("giftSpinObj", &SpinNewSpaceShip::giftSpinObj)
        .Field("chanceGift", &SpinNewSpaceShip::chanceGift)
        .Field("imgCoutSpin", &SpinNewSpaceShip::imgCoutSpin)
        .Field("panel", &SpinNewSpaceShip::panel)
        .Method("Open", &SpinNewSpaceShip::Open)
        .Method("Close", &SpinNewSpaceShip::Close);
}

// ------------------------------------------------------------------------------------ result

void GiftSpinController::ShowPicture(int index) {
    // An index outside listGift keeps the previous picture.
    if (Image* picture = imgItemGift.Get(); picture && index >= 0 && index < static_cast<int>(listGift.size())) {
        picture->sprite = listGift[static_cast<size_t>(index)];
        picture->SetNativeSize();
    }
}

void GiftSpinController::Show(int index, const std::string& messs) {
    object()->SetActive(true);
    SetShown(content, true);
    // ShowFailed switches the light off on this same panel, so a win has to switch it back on.
    if (Transform* light = lightTrans.Get()) light->object()->SetActive(true);
    ShowPicture(index);
    SetLabel(txtGift, messs);
    // The light's one full turn is also the panel's timer: after 3 seconds its completion calls
    // End. FastBeyond360 is needed because start and end are the same angle.
    if (Transform* light = lightTrans.Get())
        Tweens::LocalRotate(light, light->localRotation() - 360, 3, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnComplete([this] { End(); });
}

// No tween runs here, so a failure stays on screen until End is called.
void GiftSpinController::ShowFailed(int index, const std::string& messs) {
    object()->SetActive(true);
    SetShown(content, false);
    if (Transform* light = lightTrans.Get()) light->object()->SetActive(false);
    SetLabel(txtGift, messs);
    ShowPicture(index);
}

void GiftSpinController::End() { object()->SetActive(false); }

// ------------------------------------------------------------------------------------- wheel

float SpinNewSpaceShip::ChancePercent(int crystals) {
    // The winning sector only opens from 50 crystals: below, the label says so.
    if (crystals < 50) return 0;
    // This matches the sector in Wins: c crystals open 90 * c / 500 degrees of 360, which is c /
    // 20 percent. 100 crystals give 5, and from 500 on the sector is full at 25.
    return std::min(static_cast<float>(crystals) / 20.0f, 25.0f);
}

bool SpinNewSpaceShip::Wins(int roll, int crystals, int& stopAngle) {
    stopAngle = roll;
    // The winning sector lies within the first 90 degrees. Rolls from 90 up lose whatever the
    // balance, and the disc stops where they fell.
    if (roll >= 90) return false;
    if (crystals < 50) {
        // Too few crystals for a sector: a roll inside the first quarter loses and the disc is put
        // at 0 instead.
        stopAngle = 0;
        return false;
    }
    // The sector grows downwards from 90. With 100 crystals it starts at 90 - 18 = 72, so rolls 72
    // to 89 win and 71 loses; from 500 crystals every roll below 90 wins.
    return 90.0f - 90.0f * static_cast<float>(crystals) / 500.0f <= static_cast<float>(roll);
}

void SpinNewSpaceShip::OnCreate() {
    OnClick(addSpin, this, &SpinNewSpaceShip::AddSpin);
    OnClick(chanceCrystal, this, &SpinNewSpaceShip::ChanceCrystal);
    OnClick(spin, this, &SpinNewSpaceShip::Spin);
    if (Transform* disc = circleSpin.Get()) saveRotation = disc->localRotation();
}

void SpinNewSpaceShip::ShowCounts(int crystals) {
    SetLabel(coutSpin, fmt::format("x{}", numSpin));
    SetLabel(coutCrystal, fmt::format("x{}", crystals));
    SetLabel(chanceGift, "Chance: " + FormatGeneral(ChancePercent(crystals)) + "%");
    // The bar is full at 500 crystals, where the chance stops growing. Below 20 it keeps a sliver
    // of 0.04, the same value 20 / 500 gives, so there is no jump.
    if (Image* bar = percentSpin.Get()) bar->SetFillAmount(crystals >= 20 ? static_cast<float>(crystals) / 500.0f : 0.04f);
}

void SpinNewSpaceShip::OnEnable() {
    int crystals = Prefs::GetInt("TotalCrystal", 0);
    numSpin = Prefs::GetInt("CoutSpinS8", 0);
    ShowCounts(crystals);
    // An idle pulse of the whole wheel, which lasts until Spin or OnDisable kills it.
    if (Transform* wheel = transform()) Tweens::Scale(wheel, Vec3{0.7f, 0.7f, 1}, 1).SetEase(Ease::InOutSine).SetLoops(1000, LoopType::Yoyo);
}

void SpinNewSpaceShip::OnDisable() {
    Tweens::Kill(transform());
    if (Transform* icon = imgCoutSpin.Get()) Tweens::Kill(icon);
}

void SpinNewSpaceShip::SetClickable(bool clickable) {
    if (Button* b = spin.Get()) b->SetInteractable(clickable);
}

void SpinNewSpaceShip::Spin() {
    // Both refusals come before the turn is taken, so neither costs a spin.
    if (numSpin <= 0) {
        DialogConfirm::Instance()->Show(Localized("msg_out_of_turn"), nullptr, nullptr, "");
        return;
    }
    if (Rentmanager::OwnedForGood(WHEEL_SHIP)) {
        DialogConfirm::Instance()->Show("You own Pirate King already!", nullptr, nullptr, "");
        return;
    }
    Tweens::Kill(transform());
    // Killing the pulse leaves the scale wherever it was, between 0.7 and 1, so it is reset by
    // hand.
    transform()->SetLocalScale({1, 1, 1});
    SetShown(obGift, false);
    if (SoundFollow* s = begin.Get()) s->PlaySound();
    --numSpin;
    // The turn is stored as used before the disc moves, so leaving during the animation does not
    // give it back.
    Prefs::SetInt("CoutSpinS8", numSpin);
    int crystals = Prefs::GetInt("TotalCrystal", 0);
    ShowCounts(crystals);
    int roll = Random::Range(0, 360);
    int stop = 0;
    takeGift = Wins(roll, crystals, stop);
    Log::Info("ship wheel: roll {} {}", roll, takeGift ? "wins" : "loses");
    // Blocks a second spin while the disc turns. Close reads the same flag, so EndRotate must
    // switch it on again or the panel could not be closed.
    SetClickable(false);
    int turns = Random::Range(4, 6);
    // Whole turns are subtracted so the disc still ends at the chosen angle: stop 80 with 4 turns
    // goes to 80 - 1440 = -1360, which is 80 again. Without a disc the result follows at once.
    if (Transform* disc = circleSpin.Get())
        Tweens::LocalRotate(disc, static_cast<float>(stop - 360 * turns), 5, RotateMode::FastBeyond360)
            .SetEase(Ease::OutSine)
            .OnComplete([this] { EndRotate(); });
    else
        EndRotate();
}

void SpinNewSpaceShip::EndRotate() {
    if (SoundFollow* s = begin.Get()) s->StopSound();
    if (SoundFollow* s = done.Get()) s->PlaySound();
    SetClickable(true);
    if (takeGift) {
        TakeSpaceship8();
    } else if (GiftSpinController* panel = giftSpinObj.Get()) {
        // Picture 1 of listGift stands for a loss, picture 0 for the ship.
        panel->ShowFailed(1, "Good luck next time!");
    }
}

void SpinNewSpaceShip::TakeSpaceship8() {
    if (GiftSpinController* panel = giftSpinObj.Get()) panel->Show(0, "Pirate King unlocked!");
    // Ownership is stored before the rental bookkeeping and the hangar refresh, so that both run
    // with the ship already owned.
    ShipCatalogue::SetOwned(WHEEL_SHIP, true);
    Rentmanager::ShipAcquired(WHEEL_SHIP);
    // With the hangar open its selected ship is redrawn; elsewhere the combat power is updated
    // directly.
    if (IconPickUpgrade* hangar = IconPickUpgrade::instance()) {
        hangar->RefreshSelected();
    } else if (ItemManager* items = ItemManager::Instance()) {
        items->UpdateCP();
    }
}

void SpinNewSpaceShip::Open() {
    PlayClickSound();
    SetShown(panel, true);
}

void SpinNewSpaceShip::Close() {
    PlayClickSound();
    if (Button* b = spin.Get(); b && !b->IsInteractable()) return; // not while the disc turns
    SetShown(panel, false);
}

void SpinNewSpaceShip::AddSpin() {
    // Ends a bounce still running from the last purchase, so quick presses do not stack tweens on
    // the icon.
    if (Transform* icon = imgCoutSpin.Get()) Tweens::Kill(icon);
    if (!GoldInapp::CheckGold(SPIN_PRICE)) {
        DialogConfirm::Instance()->Show(Localized("msg_not_enough_gold"), [] { DialogInapp::Show(0, true); }, nullptr, "");
        return;
    }
    GoldInapp::UpdateGold(-SPIN_PRICE, SpendGold::Spin);
    ++numSpin;
    Prefs::SetInt("CoutSpinS8", numSpin);
    // Buying a turn with gold leaves the crystals alone, so the chance and the bar need no redraw.
    SetLabel(coutSpin, fmt::format("x{}", numSpin));
    if (Transform* icon = imgCoutSpin.Get()) Tweens::Scale(icon, 1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
}
