/*
 * Handles the taps on the one-against-three stake popup, from the chosen stake to the waiting
 * room. Show connects the buttons, and both the gold and crystal handlers end in Check, which asks
 * PvPEntry for a verdict on the player's current state. A refused stake is explained to the
 * player; an accepted one is turned into filters and a room configuration by UIQuickPlay1vs1's
 * static helpers, then handed to RoomManager as the popup hides.
 */
#include "online/UIQuickPlay1vs3.h"

#include "core/AnalysticManager.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "online/PvPEntry.h"
#include "online/RoomManager.h"
#include "online/UIQuickPlay1vs1.h"
#include "state/GAMESTATE.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(UIQuickPlay1vs3) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("groupButton", &UIQuickPlay1vs3::groupButton)
        .Field("groupHelp", &UIQuickPlay1vs3::groupHelp)
        .Field("btnHelpOK", &UIQuickPlay1vs3::btnHelpOK)
        .Field("btnHelp", &UIQuickPlay1vs3::btnHelp)
        .Field("btnClose", &UIQuickPlay1vs3::btnClose)
        .Field("btnGold20000", &UIQuickPlay1vs3::btnGold20000)
        .Field("btnCrystal2", &UIQuickPlay1vs3::btnCrystal2)
        .Field("btnCrystal7", &UIQuickPlay1vs3::btnCrystal7)
        .Field("txtTitle", &UIQuickPlay1vs3::txtTitle);
}

namespace {
using PvPEntry::BindClick;

// Keeps the two panels opposite: showing the help hides the stake buttons and the reverse. Either
// reference may be empty.
void Panels(const Ref<SceneObject>& help, const Ref<SceneObject>& buttons, bool showHelp) {
    if (SceneObject* h = help.Get()) h->SetActive(showHelp);
    if (SceneObject* b = buttons.Get()) b->SetActive(!showHelp);
}
} // namespace

void UIQuickPlay1vs3::OnCreate() {
    SingletonPopup::OnCreate();
    BindClick(btnClose, this, [this] { ClickClose(); });
    if (Text* t = txtTitle.Get()) t->SetText(Localized("btn_quick_play"));
}

void UIQuickPlay1vs3::Show() {
    BindClick(btnGold20000, this, [this] { ClickGoldQuickPlay(PvPEntry::ONE_VS_THREE_GOLD, 0); });
    BindClick(btnCrystal2, this, [this] { ClickOnlineCrystal(2); });
    BindClick(btnCrystal7, this, [this] { ClickOnlineCrystal(PvPEntry::SUPER_LEAGUE_CRYSTAL); });
    BindClick(btnHelp, this, [this] { Panels(groupHelp, groupButton, true); });
    BindClick(btnHelpOK, this, [this] { Panels(groupHelp, groupButton, false); });
    Panels(groupHelp, groupButton, false);
    BasePopup::Show(nullptr, true, nullptr);
}

void UIQuickPlay1vs3::ClickClose() { Hide(); }

void UIQuickPlay1vs3::ClickGoldQuickPlay(int gold, int) { Check(gold, BetType::Gold); }

void UIQuickPlay1vs3::ClickOnlineCrystal(int crystal) { Check(crystal, BetType::Crystal); }

void UIQuickPlay1vs3::Check(int amount, BetType type) {
    PvPEntry::Verdict v = PvPEntry::CheckOneVsThree(PvPEntry::Current(), amount, type);
    if (v.step != PvPEntry::Verdict::Step::Enter) {
        // Explain receives the means to hide the popup together with a follow-up action, so
        // closing is left to it; the return keeps a refused stake from reaching StartMatch.
        PvPEntry::Explain(v, [this](std::function<void()> then) { Hide(std::move(then)); });
        return;
    }
    std::vector<int> filters = UIQuickPlay1vs1::StartMatch(amount, v.fullSkill);
    PvPGameConfig config = UIQuickPlay1vs1::CreateGameConfig(4, amount, type, filters, "");
    if (AnalysticManager* a = AnalysticManager::Existing()) a->PlayMode(ModePlay::PvP4);
    // The configuration is captured by value, so the callback does not depend on this call's
    // locals.
    Hide([config] { RoomManager::Enter(config); });
}
