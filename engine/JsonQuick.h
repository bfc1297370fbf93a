#pragma once
// A quick reader for the plain JSON our data files hold. It builds the same value the full parser
// builds (the same kinds of numbers, keys in the order of their first appearance with the last
// value given, comments skipped) in a fraction of its time, and turns down whatever it does not
// vouch for: bytes past ASCII, surrogate escapes, numbers a 64-bit integer or a finite double cannot hold,
// deep nesting and any error. What it turns down goes to the full parser, which reports what is
// really wrong.
#include "engine/DataCheck.h"

#include <optional>
#include <string_view>

namespace engine::JsonQuick {

// Lists and objects nested deeper than this are turned down.
inline constexpr int MAX_DEPTH = 128;

std::optional<Json> Read(std::string_view text);

} // namespace engine::JsonQuick
