/*
 * Fills and opens a popup that shows the player's combat power and marks the league it falls in.
 * Show has Fill write the number and pick the league first, then opens the popup, so the contents
 * are ready before it appears. LeagueOf yields the index that both league lists share.
 */
#include "hangar/ships/PanelCPInfo.h"

#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(PanelCPInfo) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("txtCombatPower", &PanelCPInfo::txtCombatPower)
        .Field("currentLeague", &PanelCPInfo::currentLeague)
        .Field("txtNameLeague", &PanelCPInfo::txtNameLeague)
        .Field("combatList", &PanelCPInfo::combatList)
        .Field("btnClose", &PanelCPInfo::btnClose);
}

int PanelCPInfo::LeagueOf(float cp, const std::vector<float>& thresholds) {
    if (thresholds.empty()) return cp >= 0 ? 0 : -1;
    // n thresholds make n + 1 leagues, and a threshold belongs to the league above it: with {100,
    // 200}, 50 gives 0, 100 and 150 give 1, and 200 gives 2, the size of the list.
    if (cp >= thresholds.back()) return static_cast<int>(thresholds.size());
    for (size_t i = 0; i < thresholds.size(); ++i) {
        float low = i == 0 ? 0.0f : thresholds[i - 1];
        if (cp >= low && cp < thresholds[i]) return static_cast<int>(i);
    }
    return -1;
}

void PanelCPInfo::Show() {
    PanelCPInfo* panel = Instance();
    if (!panel) return;
    panel->Fill();
    panel->BasePopup::Show(nullptr, true, nullptr);
}

void PanelCPInfo::Fill() {
    if (Text* t = txtCombatPower.Get()) t->SetText(FormatNumber(ItemManager::combatPower, 0));
    for (float threshold : combatList) Log::Debug("combat-power league from {}", threshold);
    int league = LeagueOf(static_cast<float>(ItemManager::combatPower), combatList);
    // A negative power is in no league: its number is shown, but no league is marked.
    if (league < 0) return;
    size_t i = static_cast<size_t>(league);
    if (i < currentLeague.size())
        if (SceneObject* marker = currentLeague[i].Get()) marker->SetActive(true);
    if (i < txtNameLeague.size())
        if (Text* name = txtNameLeague[i].Get()) name->color = Color{1, 0.92f, 0.016f, 1};
}

void PanelCPInfo::Start() {
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { Hide(); }, this);
}
