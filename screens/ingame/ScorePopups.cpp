/*
 * Both popups put the score into their label, if there is one, and then open through the base
 * class.
 */
#include "screens/ingame/ScorePopups.h"

#include "engine/Registry.h"
#include "engine/ui/Text.h"

#include <string>

NR_COMPONENT(WinPopup) { type.Base<LumoraAPI::BasePopup>().Field("yourScore", &WinPopup::yourScore); }
NR_COMPONENT(LosePopup) { type.Base<LumoraAPI::BasePopup>().Field("yourScore", &LosePopup::yourScore); }

void WinPopup::Show(int score, bool overlay) {
    if (engine::Text* t = yourScore.Get()) t->SetText(std::to_string(score));
    // The class name is needed: Show(int, bool) hides the base's Show.
    BasePopup::Show(nullptr, overlay, nullptr);
}

void LosePopup::Show(int score, bool overlay) {
    if (engine::Text* t = yourScore.Get()) t->SetText(std::to_string(score));
    BasePopup::Show(nullptr, overlay, nullptr);
}
