#pragma once
// Which ship a ship pickup carries: weights per ship, the highest owned ship raised by the lucky
// card, the share of the ships not owned spread over the owned ones, the ship in use left out,
// and no ship dropped a third time in a run.
#include "core/AnalyticsEnums.h"

#include <array>
#include <vector>

struct BonusShipInfo {
    int id = 0; // ship number 1..10
    float percentBonus = 0;
    bool isOwned = false;
};

class RandomBonusManager {
public:
    // Base weight of ships 1..10.
    static constexpr std::array<float, 10> randomShipPercentages{100, 100, 100, 110, 120, 130, 140, 150, 160, 170};

    // One owned flag (1 or 0) per ship 1..10, in ship order.
    explicit RandomBonusManager(std::vector<int> unlockedShips);

    // The ship (1..10) of the next ship pickup, or NoThing; currentShip is the ship number in use.
    ShipType GetRandomShip(int currentShip);

    // The steps, in the order GetRandomShip runs them.
    void GetSortedOwnedShipList();
    float GetTotalNotOwnedShipPercent();
    void RecalculateOwnedShipsPercentage(float notOwnedPercent);
    void RemoveCurrentShipPercent(int currentShip);
    int RandomShip();
    // The ship whose stretch of the running weights holds r (both ends count, the later ship wins
    // at a shared end), or -1.
    int ShipAt(float r) const;
    static int CheckTwoTimeDropSpaceShip(int ship);
    float GetShipPercentConfig(int ship) const;
    float GetTotalPercentFromStartToIndex(int index) const;

    float mTotalPercent = 0;
    std::vector<int> mUnlockedShips;
    std::vector<BonusShipInfo> mSortedShipList;
    std::vector<BonusShipInfo> mOwnedShipList;
};
