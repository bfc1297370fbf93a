#pragma once
// The ten passive cards: their keys in the preferences, in the card screen's order, and the level
// a card has before it was ever stored. The battle, the card screen and combat power read the
// levels through here, so an absent card reads the same everywhere.
#include <array>
#include <string>

namespace CardCatalogue {

inline constexpr int CARDS = 10;
inline constexpr int MAX_LEVEL = 4;

inline constexpr std::array<const char*, CARDS> KEYS = {"CardSheildTime", "CardTimeSuper", "CardDamage", "CardPower",
                                                        "CardSnowBullet", "CardSnowEnemy", "CardBombDamage",
                                                        "CardDroneTime", "CardQuestDrop", "CardLuckyShip"};

// 1 for "CardTimeSuper" (every player starts with its first level), 0 for the others.
int DefaultLevel(const std::string& key);
// The stored level of a card, or its default when it was never stored.
int Level(const std::string& key);

} // namespace CardCatalogue
