#pragma once
// A quick look into JSON text without building it: whether it is plainly well formed, and where
// the members of its outer objects and their values lie (comments count as blanks, as the full
// parser reads our files). Strict on purpose: whatever it turns
// down (bytes past ASCII, surrogate escapes, numbers near a double's limits, very deep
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

// The tokens both quick readers take, by the same rules: inline, as they run for every text and
// number of a file.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Where the blanks and comments from `at` on end, as the full parser skips them (it reads our
// files with comments allowed). A comment left open stays in place, for the next token to fail on.
inline size_t SkipBlanks(std::string_view t, size_t at) {
    for (;;) {
        while (at < t.size() && (t[at] == ' ' || t[at] == '\t' || t[at] == '\n' || t[at] == '\r')) ++at;
        if (at + 1 >= t.size() || t[at] != '/') return at;
        if (t[at + 1] == '/') {
            at += 2;
            while (at < t.size() && t[at] != '\n' && t[at] != '\r') ++at;
        } else if (t[at + 1] == '*') {
            size_t close = t.find("*/", at + 2);
            if (close == std::string_view::npos) return at;
            at = close + 2;
        } else {
            return at;
        }
    }
}

// Where the text token whose opening quote is at `at` ends (one past its closing quote), or npos
// when it breaks the rules both quick readers keep: no control bytes, nothing past ASCII, JSON's
// escapes but no surrogate halves. `escaped` tells whether it holds an escape.
inline size_t StringEnd(std::string_view t, size_t at, bool& escaped) {
    escaped = false;
    for (size_t p = at + 1; p < t.size(); ++p) {
        auto c = static_cast<unsigned char>(t[p]);
        if (c == '"') return p + 1;
        // Control characters are refused by every parser; bytes past ASCII are left to the full
        // parser's check of their encoding.
        if (c < 0x20 || c >= 0x80) return std::string_view::npos;
        if (c != '\\') continue;
        escaped = true;
        if (++p >= t.size()) return std::string_view::npos;
        char e = t[p];
        if (e == 'u') {
            if (p + 4 >= t.size()) return std::string_view::npos;
            for (size_t i = 1; i <= 4; ++i)
                if (!IsHex(t[p + i])) return std::string_view::npos;
            // Halves of a pair must come as a pair: the full parser checks them.
            char lead = t[p + 1], second = t[p + 2];
            if ((lead == 'd' || lead == 'D') && (second == '8' || second == '9' || !IsDigit(second))) return std::string_view::npos;
            p += 4;
        } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

// The number token at `at` by JSON's grammar.
struct NumberToken {
    size_t end = std::string_view::npos; // one past its last byte; npos when it is no number
    size_t wholeDigits = 0;              // the digits before its point
    bool point = false;
    size_t exponent = std::string_view::npos; // where its 'e' or 'E' is, if it has one
};
inline NumberToken NumberAt(std::string_view t, size_t at) {
    NumberToken n;
    size_t p = at;
    auto digits = [&] {
        size_t from = p;
        while (p < t.size() && IsDigit(t[p])) ++p;
        return p - from;
    };
    if (p < t.size() && t[p] == '-') ++p;
    if (p < t.size() && t[p] == '0') {
        ++p;
        n.wholeDigits = 1;
    } else if ((n.wholeDigits = digits()) == 0) {
        return n;
    }
    if (p < t.size() && t[p] == '.') {
        ++p;
        n.point = true;
        if (digits() == 0) return n;
    }
    if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
        n.exponent = p++;
        if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
        if (digits() == 0) return n;
    }
    n.end = p;
    return n;
}

// The text's value with its objects outlined down to `depth` levels of objects held by objects
// (the value itself is the first; objects in lists are not outlined). Nothing when the text is not
// accepted, or a key of an outlined object holds an escape (the full parser decides those).
std::optional<Outline> OutlineOf(std::string_view text, int depth);

} // namespace engine::JsonScan
