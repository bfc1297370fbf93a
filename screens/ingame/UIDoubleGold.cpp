/*
 * Registers the panel's methods by name; their bodies in the header are empty, so calling them
 * changes nothing.
 */
#include "screens/ingame/UIDoubleGold.h"

#include "engine/Registry.h"

NR_COMPONENT(UIDoubleGold) {
    type.Method("Show", &UIDoubleGold::Show)
        .Method("ClickDoubleGold", &UIDoubleGold::ClickDoubleGold)
        .Method("ClickBonusGold", &UIDoubleGold::ClickBonusGold)
        .Method("SetTime", &UIDoubleGold::SetTime);
}
