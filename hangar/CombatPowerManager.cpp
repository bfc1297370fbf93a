/*
 * Adds up one strength number from stored progress and places it in a bracket. CalculateTotalCP
 * gathers the ship, wingman, card and wing values, and GetPvPRangeByCombat compares the sum with
 * ascending thresholds. The tables filled in the constructor are indexed from 0, while storage
 * keys and catalogue calls count from 1, so the methods convert between the two.
 */
#include "hangar/CombatPowerManager.h"

#include "hangar/ships/CardCatalogue.h"
#include "hangar/ships/ShipCatalogue.h"
#include "state/ItemManager.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

#include <algorithm>
#include <cmath>

using engine::Prefs;

// Entry i of the ship and skin tables belongs to ship i + 1. The skin entries are percentages of
// that ship's base value.
CombatPowerManager::CombatPowerManager()
    : unlockedShipCPs{10000, 10000, 10000, 20000, 30000, 40000, 50000, 70000, 100000, 130000},
      unlockedMiniCPs{2000, 4000, 6000, 8000, 10000, 12000, 14000},
      skins1{100, 60, 50, 50, 40, 30, 25, 20, 15, 0},
      skins2{170, 110, 100, 100, 70, 60, 50, 40, 30, 0},
      skins3{350, 110, 100, 100, 70, 60, 50, 40, 30, 0},
      cardListPref{"CardSheildTime", "CardTimeSuper", "CardDamage", "CardPower", "CardSnowBullet",
                   "CardSnowEnemy", "CardBombDamage", "CardDroneTime", "CardQuestDrop", "CardLuckyShip"},
      cardLevelCP{0, 2000, 4000, 6000, 8000},
      wingCP(2000),
      combatPowerPvPRanges{90000, 127000, 147000, 161000} {}

// Negative stored levels count as 0, and the caps of 10 and 3 limit the result to 0..13 whatever
// the store holds.
int CombatPowerManager::GetMaxUpgrade(int shipIndex) {
    int n = shipIndex + 1;
    int power = std::max(Prefs::GetInt(ShipCatalogue::PowerKey(n), 0), 0);
    int limit = std::max(Prefs::GetInt(ShipCatalogue::LimitKey(n), 0), 0);
    return std::min(power, 10) + std::min(limit, 3);
}

// Each upgrade level adds a tenth of the base and each owned skin its percentage. For index 3
// (base 20000) with 5 levels and the first skin at 50 percent: 20000 + 10000 + 10000 = 40000. The
// index is not checked, so it must be 0..9.
float CombatPowerManager::CalculateShipCP(int shipIndex, int ownedSkin1Index, int ownedSkin2Index, int ownedSkin3Index) {
    size_t i = static_cast<size_t>(shipIndex);
    int base = unlockedShipCPs[i];
    float value = static_cast<float>(base * GetMaxUpgrade(shipIndex)) * 0.1f + static_cast<float>(base);
    if (ownedSkin1Index != 0) value += skins1[i] * static_cast<float>(base) / 100.0f;
    if (ownedSkin2Index != 0) value += skins2[i] * static_cast<float>(base) / 100.0f;
    if (ownedSkin3Index != 0) value += skins3[i] * static_cast<float>(base) / 100.0f;
    return value;
}

// The key joins ship and skin number without a separator: ship 3, skin 2 reads "Skin32".
std::array<int, CombatPowerManager::MAX_SHIP> CombatPowerManager::GetOwnedSkins(int skin) {
    std::array<int, MAX_SHIP> owned{};
    for (int n = 1; n <= MAX_SHIP; ++n)
        owned[static_cast<size_t>(n - 1)] = Prefs::GetInt("Skin" + std::to_string(n) + std::to_string(skin), 0);
    return owned;
}

std::array<float, CombatPowerManager::MAX_SHIP> CombatPowerManager::CalculateAllShipCP() {
    std::array<int, MAX_SHIP> skin1 = GetOwnedSkins(1), skin2 = GetOwnedSkins(2), skin3 = GetOwnedSkins(3);
    std::array<float, MAX_SHIP> values{};
    for (int i = 0; i < MAX_SHIP; ++i) {
        size_t k = static_cast<size_t>(i);
        // A ship that is not owned gets the flat value, whatever levels or skins are stored for
        // it.
        values[k] = ShipCatalogue::Owned(i + 1) ? CalculateShipCP(i, skin1[k], skin2[k], skin3[k]) : static_cast<float>(DEFAULL_CP);
    }
    return values;
}

int CombatPowerManager::GetMaxUpgradeMini(int miniShipIndex) {
    return std::clamp(ItemManager::GetPowerMiniShip(miniShipIndex + 1), 0, 10);
}

// Same tenth per level as for ships: index 1 (base 4000) at level 5 gives 4000 + 2000 = 6000.
float CombatPowerManager::CalculateMiniShipCP(int miniShipIndex) {
    int base = unlockedMiniCPs[static_cast<size_t>(miniShipIndex)];
    return static_cast<float>(base * GetMaxUpgradeMini(miniShipIndex)) * 0.1f + static_cast<float>(base);
}

std::array<float, CombatPowerManager::MAX_MINISHIP> CombatPowerManager::CalculateAllMiniShipCP() {
    std::array<float, MAX_MINISHIP> values{};
    // Unlike ships, wingmen that are not owned stay at 0.
    for (int j = 0; j < MAX_MINISHIP; ++j)
        if (Prefs::GetInt("MiniShip" + std::to_string(j + 1), 0) == 1) values[static_cast<size_t>(j)] = CalculateMiniShipCP(j);
    return values;
}

int CombatPowerManager::CardLevel(const std::string& cardKey) {
    int level = Prefs::GetInt(cardKey, CardCatalogue::DefaultLevel(cardKey));
    // The level is used as an index into the five entries of cardLevelCP, so an out-of-range
    // stored value must not get through.
    if (level < 0 || level > CardCatalogue::MAX_LEVEL) {
        engine::Log::WarnOnce("card " + cardKey + " is stored at level " + std::to_string(level) + "; counted as 0");
        return 0;
    }
    return level;
}

std::array<float, CombatPowerManager::MAX_CARD> CombatPowerManager::CalculateAllCardCP() {
    std::array<float, MAX_CARD> values{};
    for (size_t c = 0; c < cardListPref.size(); ++c) values[c] = cardLevelCP[static_cast<size_t>(CardLevel(cardListPref[c]))];
    return values;
}

float CombatPowerManager::TotalAllCardCP() {
    float sum = 0;
    for (float v : CalculateAllCardCP()) sum += v;
    return sum;
}

// Gives 0 when there is no item manager.
float CombatPowerManager::GetWingCP() {
    ItemManager* items = ItemManager::Instance();
    return items && items->GetSuperWing(2) == 1 ? wingCP : 0.0f;
}

int CombatPowerManager::CalculateTotalCP() {
    std::array<float, MAX_SHIP> ships = CalculateAllShipCP();
    std::array<float, MAX_MINISHIP> minis = CalculateAllMiniShipCP();
    // The first ship counts on its own, again within the average, and a third time if it is the
    // strongest. With all ten ships at 10000 the ship part is 10000 + 10000 + 10000 = 30000.
    float total = ships[0];
    total += GetMaxShipCP(ships);
    total += SumAverageAllCP(ships);
    total += TotalAllCardCP();
    // Wingmen enter as a plain sum; only the ships' sum is divided by ten.
    total += SumAverageAllMiniCP(minis);
    total += GetWingCP();
    // The developers' override: a key in the player's own store must not decide a released game's
    // strength, so only a development build reads it.
    if (engine::Device::IsDevelopmentBuild() && Prefs::HasKey("CheatCP")) return Prefs::GetInt("CheatCP", 0);
    return static_cast<int>(std::trunc(total));
}

// The first threshold above the total decides, so a total equal to a threshold falls into the next
// bracket: with the built-in ones 127000 gives 3, and 161000 or more gives 5. Thresholds out of
// order would give a wrong bracket.
int CombatPowerManager::GetPvPRangeByCombat(const std::vector<float>& CPRanges) {
    float total = static_cast<float>(CalculateTotalCP());
    std::vector<float> ranges = CPRanges;
    if (ranges.empty()) ranges.assign(combatPowerPvPRanges.begin(), combatPowerPvPRanges.end());
    for (size_t i = 0; i < ranges.size(); ++i)
        if (total < ranges[i]) return static_cast<int>(i) + 1;
    return static_cast<int>(ranges.size()) + 1;
}
