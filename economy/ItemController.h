#pragma once
// The booster shop of the world-space screens: one button per booster and per start ship 2-7, each
// buying one for gold when the wallet holds the price (nothing happens otherwise), and the counts
// of what the player holds.
#include "engine/Component.h"
#include "engine/Object.h"

#include <array>

namespace engine {
class Text;
} // namespace engine
class EventClickButton;

class ItemController : public engine::Component {
public:
    static constexpr int goldPower = 1000;
    static constexpr int goldSuper = 2000;
    static constexpr int goldHeath = 5000;
    static constexpr int goldBoom = 4000;
    static constexpr int goldShied = 3000;
    static constexpr int goldSpaceship2 = 500;
    static constexpr int goldSpaceship3 = 1000;
    static constexpr int goldSpaceship4 = 1500;
    static constexpr int goldSpaceship5 = 2000;
    static constexpr int goldSpaceship6 = 3000;
    static constexpr int goldSpaceship7 = 4000;

    engine::Ref<engine::Text> power, super, heath, boom, shied;
    engine::Ref<engine::Text> spaceShip2, spaceShip3, spaceShip4, spaceShip5, spaceShip6, spaceShip7;
    engine::Ref<EventClickButton> btnPower, btnSuper, btnHeath, btnBoom, btnShied;
    engine::Ref<EventClickButton> btnSpaceship2, btnSpaceship3, btnSpaceship4, btnSpaceship5, btnSpaceship6, btnSpaceship7;

    void HandClickPower();
    void HandClickSuper();
    void HandClickHeath();
    void HandClickBoom();
    void HandClickShied();
    void HandClickSpaceship2();
    void HandClickSpaceship3();
    void HandClickSpaceship4();
    void HandClickSpaceship5();
    void HandClickSpaceship6();
    void HandClickSpaceship7();
    void UpdateTextItem();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void BuyBooster(int booster, int price);
    void BuyShip(int ship, int price);
};
