/*
 * Keeps the score and its label in step; points still count when no label is set.
 */
#include "screens/Score.h"

#include "engine/Registry.h"
#include "engine/ui/Text.h"

#include <string>

NR_COMPONENT(Score) { type.Field("point", &Score::point).Field("txtScore", &Score::txtScore); }

void Score::AddPoint(int add) {
    point += add;
    if (engine::Text* t = txtScore.Get()) t->SetText(std::to_string(point));
}
