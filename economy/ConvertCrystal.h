#pragma once
// The crystal exchange button of ship 8's page: turns `index` crystals into gold through the
// wallet, asking first when ship 8 is not owned yet, and offering the shop's crystals when the
// balance falls short.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
} // namespace engine
class EventClickButton;

class ConvertCrystal : public engine::Component {
public:
    // Gold the exchange pays for each crystal: the cheapest gold and crystal packs' worth.
    static constexpr int GOLD_PER_CRYSTAL = 200;

    // The crystals one exchange costs.
    int index = 50;
    engine::Ref<engine::Text> txtCoutCrystal;
    engine::Ref<EventClickButton> button;

    // Charges the stored balance and pays the gold in one step; false, with nothing changed, when
    // the balance falls short.
    static bool Exchange(int crystals);
    void Click();
    void Redraw();

    void OnEnable() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }
};
