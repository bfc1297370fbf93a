#pragma once
// A quick look into JSON text without building it: whether it is plainly well formed, and where
// the members of its outer objects and their values lie. Strict on purpose: whatever it turns
// down (comments, bytes past ASCII, surrogate escapes, numbers near a double's limits, very deep
// nesting) still goes through the full parser, which reports what is really wrong; whatever it
// accepts, the full parser reads to the same values.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

struct Outline {
    Span whole; // the text's one value
    // The members of each outlined object, by the object's first byte: in the order of each key's
    // first appearance, each with the last value given for it, as a parser that lets a later key
    // replace an earlier one keeps them.
    std::unordered_map<size_t, std::vector<Member>> objects;
    const std::vector<Member>* MembersOf(Span object) const {
        auto it = objects.find(object.begin);
        return it != objects.end() ? &it->second : nullptr;
    }
};

// The text's value with its objects outlined down to `depth` levels of objects held by objects
// (the value itself is the first; objects in lists are not outlined). Nothing when the text is not
// accepted, or a key of an outlined object holds an escape (the full parser decides those).
std::optional<Outline> OutlineOf(std::string_view text, int depth);

} // namespace engine::JsonScan
