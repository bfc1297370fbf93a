/*
 * Holds the level's points and rewrites the number at each AddPoint, so the label follows without
 * a per-frame update. Start sets the count to 0, wiping points added before it ran.
 */
#include "screens/ingame/Score.h"

#include "screens/ScreenText.h"

#include "engine/Registry.h"
#include "engine/ui/Text.h"

#include <string>

NR_COMPONENT(Score) {
    type.Field("score", &Score::score).Field("mesh", &Score::mesh).Field("txtScore", &Score::txtScore).Method("UpdateScore", &Score::UpdateScore);
}

void Score::Start() {
    score = 0;
    if (engine::Text* t = txtScore.Get()) t->SetText(Localized("title_score") + ":");
    if (engine::Text* t = mesh.Get()) t->SetText("0");
}

void Score::AddPoint(int point) {
    score += point;
    UpdateScore();
}

void Score::UpdateScore() {
    if (engine::Text* t = mesh.Get()) t->SetText(std::to_string(score));
}
