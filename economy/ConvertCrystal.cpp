/*
 * Trades crystals for gold when a button is clicked. A click passes through up to two gates, the
 * balance and then ownership of ship 8, before the exchange runs and the count is redrawn. The
 * stored "TotalCrystal" is the shared state, read afresh at each step.
 */
#include "economy/ConvertCrystal.h"

#include "core/DialogConfirm.h"
#include "economy/DialogInapp.h"
#include "hangar/UpgradeWP.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

NR_COMPONENT(ConvertCrystal) {
    type.Field("index", &ConvertCrystal::index)
        .Field("txtCoutCrystal", &ConvertCrystal::txtCoutCrystal)
        .Field("button", &ConvertCrystal::button)
        .Method("Click", &ConvertCrystal::Click);
}

bool ConvertCrystal::Exchange(int crystals) {
    // Tested again although Click has tested it, since the balance may change while the dialog
    // waits. A negative amount would otherwise add crystals.
    if (crystals <= 0 || engine::Prefs::GetInt("TotalCrystal", 0) < crystals) return false;
    // The wallet knows no exchange of its own: the crystals go as spent on the ship's page.
    GoldInapp::UpdateCrystal(-crystals, SpendCrystal::UpdateSpaceShip);
    // The default 50 crystals pay 50 * 200 = 10000 gold.
    GoldInapp::UpdateGold(crystals * GOLD_PER_CRYSTAL, CollectGold::SpecialMode);
    return true;
}

void ConvertCrystal::Start() { OnClick(button, this, &ConvertCrystal::Click); }

void ConvertCrystal::OnEnable() { Redraw(); }

void ConvertCrystal::Redraw() {
    if (engine::Text* t = txtCoutCrystal.Get()) t->SetText(fmt::format("x{}", engine::Prefs::GetInt("TotalCrystal", 0)));
}

void ConvertCrystal::Click() {
    engine::Ref<ConvertCrystal> self = this;
    // The cost is copied at the click, and the button is held by a Ref so an answer given after it
    // is gone skips the redraw.
    auto take = [self, cost = index] {
        Exchange(cost);
        if (ConvertCrystal* c = self.Get()) c->Redraw();
    };
    if (engine::Prefs::GetInt("TotalCrystal", 0) < index) {
        DialogConfirm::Instance()->Show(Localized("msg_not_enough_crystal"), [] { DialogInapp::Show(3, true); }, nullptr, "");
        return;
    }
    if (engine::Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(8), 0) == 1) {
        take();
        return;
    }
    DialogConfirm::Instance()->Show("Warning: Pirate King is not unlocked! Exchange?", take, nullptr, "");
}
