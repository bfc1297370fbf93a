/*
 * Reads a card's level from the preferences, with zero for unstored cards.
 */
#include "hangar/ships/CardCatalogue.h"

#include "engine/Prefs.h"

namespace CardCatalogue {

int DefaultLevel(const std::string&) { return 0; }
int Level(const std::string& key) { return engine::Prefs::GetInt(key, DefaultLevel(key)); }

} // namespace CardCatalogue
