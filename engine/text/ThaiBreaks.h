#pragma once
// Where a line may break inside Thai text, which writes its words without spaces: libthai's
// dictionary break finder names the word boundaries.
#include <string_view>
#include <vector>

namespace engine::text {

// The positions (1..size-1, counted in characters) before which a Thai run may break.
std::vector<size_t> ThaiWordBreaks(std::u32string_view thai);

} // namespace engine::text
