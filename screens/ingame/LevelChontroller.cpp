/*
 * Keeps the HUD's level label current without a per-frame update: Start colours and titles it
 * once, then has UpdateText called every second to write what Value picks from the running game.
 */
#include "screens/ingame/LevelChontroller.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "screens/ScreenText.h"
#include "screens/ingame/UIGameplay.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/WorldText.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

NR_COMPONENT(LevelChontroller) {
    type.Field("txtLevel", &LevelChontroller::txtLevel)
        .Field("txtMesh", &LevelChontroller::txtMesh)
        .Field("mesh", &LevelChontroller::mesh)
        .Field("endless", &LevelChontroller::endless)
        .Method("UpdateText", &LevelChontroller::UpdateText);
}

void LevelChontroller::Start() {
    if (ItemManager::isSpecialMode)
        for (engine::Text* t : {txtLevel.Get(), mesh.Get()})
            if (t) t->color = engine::Color::Red();
    CallRepeating(&LevelChontroller::UpdateText, 0, 1);
    UIGameplay* hub = UIGameplay::instance();
    // The title asks the hub's endless while Value asks this label's own flag, so the scene has to
    // set both alike.
    bool waves = (hub && hub->endless) || ItemManager::isSpecialMode;
    if (engine::Text* t = txtLevel.Get()) t->SetText(Localized(waves ? "msg_wave" : "title_level") + ":");
}

std::string LevelChontroller::Value() const {
    if (endless || ItemManager::isSpecialMode) {
        LevelManager* lm = LevelManager::Existing();
        // Without a LevelManager the label shows "00".
        int wave = lm ? lm->coutWave : 0;
        return fmt::format("{}{}", wave < 10 ? "0" : "", wave);
    }
    GameManager* gm = GameManager::Instance();
    // Whole division: boss levels 4 to 7 show 1, level 8 shows 2.
    if (gm && gm->bossCampaign) return std::to_string(GameManager::levelScene / 4);
    return std::to_string(GameManager::levelScene);
}

void LevelChontroller::UpdateText() {
    std::string value = Value();
    if (engine::WorldText* t = txtMesh.Get()) t->text = value;
    if (engine::Text* t = mesh.Get()) t->SetText(value);
}
