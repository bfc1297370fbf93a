#pragma once
// The pre-battle booster panel: shows the booster stocks (or "Unlimit" where the VIP level makes
// one free) and, when the player leaves it without playing, hands back what the picks took: the
// boosters switched on from the stock and a start ship's token when one was picked. A start of
// play sets `check` first, so nothing comes back then.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

namespace engine {
class Text;
} // namespace engine

class DialogItemManager : public engine::Component {
public:
    static inline bool check = false;
    static inline engine::StaticReset statics_{check};

    // The count labels of life, power, super, bomb and shield.
    engine::Ref<engine::Text> life, powerUp, superPower, boom, shied;
    bool checkShow = false;

    // "Unlimit" for a booster the VIP level makes free, else "X" and its stock.
    static std::string StockText(int booster);
    void UpdateValueItem();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};
