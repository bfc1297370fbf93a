/*
 * Writes the difficulty on the HUD through ModeText, which localizes the difficulty's name and
 * then puts it into the mode phrase. ModeCampaign does so once in Start, ModeTxt at each enabling
 * or call of UpdateText.
 */
#include "screens/ingame/ModeLabels.h"

#include "battle/GameManager.h"
#include "screens/ScreenText.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/ui/Text.h"

#include <string>

NR_COMPONENT(ModeCampaign) { type.Field("txtMode", &ModeCampaign::txtMode); }
NR_COMPONENT(ModeTxt) { type.Field("txtMode", &ModeTxt::txtMode).Method("UpdateText", &ModeTxt::UpdateText); }

std::string ModeText(const char* difficultyKey) {
    Localization::LocalizationManager* loc = Localization::LocalizationManager::Instance();
    // Without a localization manager the bare key appears, such as btn_hard.
    if (!loc) return difficultyKey;
    return loc->GetLocalizedValue("title_mode", loc->GetLocalizedValue(difficultyKey), nullptr);
}

void ModeCampaign::Start() {
    engine::Text* t = txtMode.Get();
    if (!t) return;
    // Special missions come first and ignore the difficulty: levelSpecial 3 reads "Mission S3", or
    // "Mission SS3" with isSpecialSkin.
    if (ItemManager::isSpecialMode) {
        t->SetText((ItemManager::isSpecialSkin ? "Mission SS" : "Mission S") + std::to_string(ItemManager::levelSpecial));
        t->color = engine::Color::Red();
        return;
    }
    switch (GameManager::difficultLevelCampaign) {
    case 0: t->SetText(ModeText("btn_medium")); break;
    case 1:
        t->SetText(ModeText("btn_hard"));
        t->color = engine::Color::Yellow();
        break;
    case 2:
        t->SetText(ModeText("title_crazy_mode"));
        t->color = engine::Color::Red();
        break;
    default: break;
    }
}

void ModeTxt::OnEnable() { UpdateText(); }

void ModeTxt::UpdateText() {
    engine::Text* t = txtMode.Get();
    if (!t) return;
    // Boss difficulties count from 1 with easy, campaign ones from 0 with medium, so hard is 3
    // here and 1 there.
    switch (GameManager::difficultLevelBoss) {
    case 1: t->SetText(ModeText("btn_easy")); break;
    case 2: t->SetText(ModeText("btn_medium")); break;
    case 3: t->SetText(ModeText("btn_hard")); break;
    default: break;
    }
}
