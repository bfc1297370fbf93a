#include "hangar/loadout/UICustomItem.h"

#include "core/MissingOwner.h"

void UICustomItem::Show(bool endless) { MissingOwner::Called("the loadout popup", "UICustomItem::Show", endless ? 1 : 0); }
