#include "screens/map/UILevelSpecial.h"

#include "core/MissingOwner.h"

void UILevelSpecial::Show(int levelSpecial) {
    MissingOwner::Called("the special missions", "UILevelSpecial::Show", levelSpecial);
}
