#pragma once
// Where the home screen's buttons sit, in one table so that each new one finds room of its own:
// a column at each edge, one beside the ship on each side, and the corners beside the versus
// button. A round button's captions (its name, then a countdown) hang under it, as wide as its
// column leaves them.
#include "tools/screengen/UiJson.h"

#include <string_view>

namespace screengen {

// A round home button at its place.
Rect HomeButtonRect(std::string_view button);
// Caption line 0 (the name) or 1 (a countdown) under a round home button.
Rect HomeCaption(std::string_view button, int line);

} // namespace screengen
