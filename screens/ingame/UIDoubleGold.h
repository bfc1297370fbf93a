#pragma once
// The double-gold panel the hub links; the end screens ask it to show, and it shows nothing.
#include "engine/Component.h"

class UIDoubleGold : public engine::Component {
public:
    void Show() {}
    int GetMinGoldCurrentLV() { return 0; }
    int GetGoldDouble() { return 0; }
    int GetGoldBonus() { return 0; }
    void ClickDoubleGold() {}
    void ClickBonusGold() {}
    void SetTime() {}
    bool WantsUpdate() const override { return false; }
};
