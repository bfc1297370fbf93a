/*
 * Draws a ship by weight in one pass of steps that share the member lists. GetRandomShip must run
 * them in order, because each step reads what the one before left in mSortedShipList,
 * mOwnedShipList or mTotalPercent. The lists are rebuilt on each call, while the drop counts come
 * from GAMESTATE and are only read here.
 */
#include "battle/RandomBonusManager.h"

#include "state/GAMESTATE.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>

RandomBonusManager::RandomBonusManager(std::vector<int> unlockedShips) : mUnlockedShips(std::move(unlockedShips)) {
    // Pads missing flags as not owned and drops extras, so indexing by ship - 1 stays in range.
    mUnlockedShips.resize(randomShipPercentages.size(), 0);
}

ShipType RandomBonusManager::GetRandomShip(int currentShip) {
    GetSortedOwnedShipList();
    RecalculateOwnedShipsPercentage(GetTotalNotOwnedShipPercent());
    RemoveCurrentShipPercent(currentShip);
    // A ship that has used up its drops is not drawn again; the pickup ends as NoThing.
    int ship = CheckTwoTimeDropSpaceShip(RandomShip());
    return ship < 1 ? ShipType::NoThing : static_cast<ShipType>(ship);
}

float RandomBonusManager::GetShipPercentConfig(int ship) const {
    if (ship < 1 || ship > static_cast<int>(randomShipPercentages.size())) return 0;
    return randomShipPercentages[ship - 1];
}

void RandomBonusManager::GetSortedOwnedShipList() {
    mSortedShipList.clear();
    bool highestFound = false;
    // Runs from the highest number down, so the first owned ship found lands at the front, which
    // later steps rely on.
    for (int ship = static_cast<int>(randomShipPercentages.size()); ship >= 1; --ship) {
        bool owned = mUnlockedShips[ship - 1] == 1;
        if (!highestFound) {
            if (!owned) continue; // above the highest owned ship
            highestFound = true;
            float lucky = std::trunc(GetShipPercentConfig(ship) * GAMESTATE::percentLuckyShip);
            mSortedShipList.push_back({ship, lucky, true});
            continue;
        }
        mSortedShipList.push_back({ship, GetShipPercentConfig(ship), owned});
    }
}

float RandomBonusManager::GetTotalNotOwnedShipPercent() {
    float sum = 0;
    mOwnedShipList.clear();
    for (size_t i = 0; i < mSortedShipList.size(); ++i) {
        const BonusShipInfo& info = mSortedShipList[i];
        // The front entry is left out here so that it gets no share.
        if (!info.isOwned) sum += info.percentBonus;
        else if (i > 0) mOwnedShipList.push_back(info);
    }
    return sum;
}

void RandomBonusManager::RecalculateOwnedShipsPercentage(float notOwnedPercent) {
    if (!mOwnedShipList.empty()) {
        // With ships 1, 2 and 4 owned, ship 3's 100 is split in two, so ships 2 and 1 weigh 150
        // each.
        float share = notOwnedPercent / static_cast<float>(mOwnedShipList.size());
        for (BonusShipInfo& info : mOwnedShipList) info.percentBonus += share;
    }
    // The highest ship joins last, after the sharing, with only its lucky weight.
    if (!mSortedShipList.empty()) mOwnedShipList.push_back(mSortedShipList.front());
}

void RandomBonusManager::RemoveCurrentShipPercent(int currentShip) {
    mTotalPercent = 0;
    for (const BonusShipInfo& info : mOwnedShipList)
        if (info.id != currentShip) mTotalPercent += info.percentBonus;
    std::erase_if(mOwnedShipList, [currentShip](const BonusShipInfo& info) { return info.id == currentShip; });
}

float RandomBonusManager::GetTotalPercentFromStartToIndex(int index) const {
    float sum = 0;
    for (int i = 0; i <= index && i < static_cast<int>(mOwnedShipList.size()); ++i) sum += mOwnedShipList[i].percentBonus;
    return sum;
}

int RandomBonusManager::RandomShip() {
    // Happens when the ship in use is the only one owned.
    if (mOwnedShipList.empty()) return -1;
    return ShipAt(engine::Random::Range(1.0f, mTotalPercent - 1));
}

int RandomBonusManager::ShipAt(float r) const {
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(mOwnedShipList.size()); ++i) {
        float upper = GetTotalPercentFromStartToIndex(i);
        float lower = upper - mOwnedShipList[i].percentBonus;
        // No break, so a later match overwrites: with stretches 0 to 150 and 150 to 300, r = 150
        // gives the second ship.
        if (r >= lower && r <= upper) chosen = mOwnedShipList[i].id;
    }
    return chosen;
}

int RandomBonusManager::CheckTwoTimeDropSpaceShip(int ship) {
    if (ship < 1 || ship > static_cast<int>(GAMESTATE::turnDropSpaceShip.size())) return -1;
    return GAMESTATE::turnDropSpaceShip[ship - 1] < 2 ? ship : -1;
}
