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

// 0 for every card: a card never stored is not owned, for combat power and the battle alike. The
// card screen hands out the super-time card's first level when it first opens.
int DefaultLevel(const std::string& key);
// The stored level of a card, or its default when it was never stored.
int Level(const std::string& key);

} // namespace CardCatalogue
