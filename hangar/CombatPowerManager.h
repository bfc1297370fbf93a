#pragma once
// The player's combat power: one number from the owned ships (with their power and limit levels
// and skins), the wingmen, the passive cards and the second super wing. It sorts the player into
// the bracket that sets how hard versus and tournament levels are. A new manager is made for each
// calculation; it keeps nothing between calls.
#include <array>
#include <string>
#include <vector>

class CombatPowerManager {
public:
    static constexpr int MAX_SHIP = 10;
    static constexpr int MAX_MINISHIP = 7;
    static constexpr int MAX_CARD = 10;
    // What a ship that is not owned is worth.
    static constexpr int DEFAULL_CP = 10000;

    std::array<int, MAX_SHIP> unlockedShipCPs;
    std::array<int, MAX_MINISHIP> unlockedMiniCPs;
    std::array<float, MAX_SHIP> skins1, skins2, skins3;
    std::array<std::string, MAX_CARD> cardListPref;
    std::array<float, 5> cardLevelCP;
    float wingCP;
    std::array<float, 4> combatPowerPvPRanges;

    CombatPowerManager();

    int CalculateTotalCP();
    // The bracket 1 .. count + 1 of the total against ascending thresholds (empty: the built-in ones).
    int GetPvPRangeByCombat(const std::vector<float>& CPRanges = {});

    std::array<float, MAX_SHIP> CalculateAllShipCP();
    // An owned ship's worth; a non-zero skin argument counts that skin.
    float CalculateShipCP(int shipIndex, int ownedSkin1Index, int ownedSkin2Index, int ownedSkin3Index);
    int GetMaxUpgrade(int shipIndex);
    std::array<int, MAX_SHIP> GetOwnedSkins(int skin);
    std::array<float, MAX_MINISHIP> CalculateAllMiniShipCP();
    float CalculateMiniShipCP(int miniShipIndex);
    int GetMaxUpgradeMini(int miniShipIndex);
    std::array<float, MAX_CARD> CalculateAllCardCP();
    float TotalAllCardCP();
    template <size_t N> static float GetMaxShipCP(const std::array<float, N>& listShipCP) {
        float best = 0;
        for (float v : listShipCP) best = v > best ? v : best;
        return best;
    }
    template <size_t N> static float SumAverageAllCP(const std::array<float, N>& listShipCPs) {
        float sum = 0;
        for (float v : listShipCPs) sum += v;
        return sum / 10.0f;
    }
    template <size_t N> static float SumAverageAllMiniCP(const std::array<float, N>& listShipCPs) {
        float sum = 0;
        for (float v : listShipCPs) sum += v;
        return sum;
    }
    float GetWingCP();

    // A card's level as combat power counts it: an absent key is the card's own default (card 1
    // starts at level 1), a level outside 0..4 counts as 0, as the battle reads it.
    static int CardLevel(const std::string& cardKey);
};
