#pragma once
// A quick look into JSON text without building it: whether it is plainly well formed, and where
// an object's members and their values lie. Strict on purpose: whatever it turns down (comments,
// bytes past ASCII, surrogate escapes, numbers near a double's limits, very deep nesting) still
// goes through the full parser, which reports what is really wrong; whatever it accepts, the full
// parser reads to the same values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::JsonScan {

struct Span {
    size_t begin = 0, end = 0; // the value's bytes in the text, [begin, end)
};

struct Member {
    std::string key;
    Span value;
    char kind = 0; // the value's first byte: '{', '[', '"', 't', 'f', 'n' or a number's
};

// Whether the whole text is one value this scan accepts, with nothing but white space around it.
bool Accepts(std::string_view text);
// The span of the whole text's value; nothing when the text is not accepted.
std::optional<Span> Whole(std::string_view text);
// The members of the object at `value` (which must lie in accepted text), in the order of each
// key's first appearance, each with the last value given for it, as a parser that lets a later
// key replace an earlier one keeps them. Nothing when `value` is no object or a key holds an
// escape (the full parser decides those).
std::optional<std::vector<Member>> Members(std::string_view text, Span value);

} // namespace engine::JsonScan
