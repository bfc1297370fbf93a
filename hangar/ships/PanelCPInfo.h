#pragma once
// The combat-power popup: the player's last computed combat power and the league it falls in.
#include "core/SingletonPopup.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

class PanelCPInfo : public LumoraAPI::SingletonPopup<PanelCPInfo> {
public:
    engine::Ref<engine::Text> txtCombatPower;
    std::vector<engine::Ref<engine::SceneObject>> currentLeague;
    std::vector<engine::Ref<engine::Text>> txtNameLeague;
    // League thresholds, ascending.
    std::vector<float> combatList;
    engine::Ref<engine::Button> btnClose;

    static void Show();
    // The league 0..4 of a combat power, or -1 below the first league.
    static int LeagueOf(float cp, const std::vector<float>& thresholds);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Fill();
};
