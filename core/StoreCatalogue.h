#pragma once
// The local store's catalogue: every product it sells, with the price the player is charged and
// the price text every button shows, read from resources/data/StoreCatalogue.json (written by the
// screen tool from its store design). A damaged entry is left out with a logged error naming it;
// the rest of the catalogue still sells.
#include "core/Store.h"

#include <optional>
#include <string>
#include <vector>

namespace StoreCatalogue {

// Under resources/data.
inline constexpr const char* FILE = "StoreCatalogue";

// The products of a catalogue text; `file` names it in errors. Nothing when the text is not a
// catalogue at all.
std::optional<std::vector<StoreProduct>> Parse(const std::string& text, const std::string& file);
// The shipped catalogue (nothing when it is missing or unreadable).
std::optional<std::vector<StoreProduct>> Load();

} // namespace StoreCatalogue
