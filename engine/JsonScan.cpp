#include "engine/JsonScan.h"

#include <unordered_map>

namespace engine::JsonScan {
namespace {

// Well inside the full parser's own limit on nesting.
constexpr int MAX_DEPTH = 150;
// A number whose digits before the point plus its exponent stay under this is a finite double.
constexpr int MAX_MAGNITUDE = 300;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Recursive descent over the grammar, building nothing.
class Checker {
public:
    explicit Checker(std::string_view text) : t_(text) {}

    bool Document(Span& span) {
        SkipSpace();
        span.begin = p_;
        if (!Value(0)) return false;
        span.end = p_;
        SkipSpace();
        return p_ == t_.size();
    }

private:
    std::string_view t_;
    size_t p_ = 0;

    bool At(char c) const { return p_ < t_.size() && t_[p_] == c; }
    void SkipSpace() {
        while (p_ < t_.size() && IsSpace(t_[p_])) ++p_;
    }

    bool Value(int depth) {
        if (p_ >= t_.size()) return false;
        switch (t_[p_]) {
        case '{': return Object(depth + 1);
        case '[': return Array(depth + 1);
        case '"': return String();
        case 't': return Word("true");
        case 'f': return Word("false");
        case 'n': return Word("null");
        default: return Number();
        }
    }

    bool Word(std::string_view w) {
        if (t_.substr(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    bool Object(int depth) {
        if (depth > MAX_DEPTH) return false;
        ++p_;
        SkipSpace();
        if (At('}')) return ++p_, true;
        while (true) {
            SkipSpace();
            if (!At('"') || !String()) return false;
            SkipSpace();
            if (!At(':')) return false;
            ++p_;
            SkipSpace();
            if (!Value(depth)) return false;
            SkipSpace();
            if (At('}')) return ++p_, true;
            if (!At(',')) return false;
            ++p_;
        }
    }

    bool Array(int depth) {
        if (depth > MAX_DEPTH) return false;
        ++p_;
        SkipSpace();
        if (At(']')) return ++p_, true;
        while (true) {
            SkipSpace();
            if (!Value(depth)) return false;
            SkipSpace();
            if (At(']')) return ++p_, true;
            if (!At(',')) return false;
            ++p_;
        }
    }

    bool String() {
        ++p_;
        while (p_ < t_.size()) {
            auto c = static_cast<unsigned char>(t_[p_]);
            if (c == '"') return ++p_, true;
            // Control characters are refused by every parser; bytes past ASCII are left to the
            // full parser's check of their encoding.
            if (c < 0x20 || c >= 0x80) return false;
            if (c == '\\') {
                if (++p_ >= t_.size()) return false;
                char e = t_[p_];
                if (e == 'u') {
                    if (p_ + 4 >= t_.size()) return false;
                    for (size_t i = 1; i <= 4; ++i)
                        if (!IsHex(t_[p_ + i])) return false;
                    // Halves of a pair must come as a pair: the full parser checks them.
                    char lead = t_[p_ + 1], second = t_[p_ + 2];
                    if ((lead == 'd' || lead == 'D') && (second == '8' || second == '9' || !IsDigit(second))) return false;
                    p_ += 4;
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            }
            ++p_;
        }
        return false;
    }

    bool Number() {
        if (At('-')) ++p_;
        size_t intStart = p_;
        if (At('0')) {
            ++p_;
        } else {
            if (!(p_ < t_.size() && IsDigit(t_[p_]))) return false;
            while (p_ < t_.size() && IsDigit(t_[p_])) ++p_;
        }
        int magnitude = static_cast<int>(p_ - intStart);
        if (At('.')) {
            ++p_;
            if (!(p_ < t_.size() && IsDigit(t_[p_]))) return false;
            while (p_ < t_.size() && IsDigit(t_[p_])) ++p_;
        }
        if (At('e') || At('E')) {
            ++p_;
            bool negative = At('-');
            if (At('+') || At('-')) ++p_;
            if (!(p_ < t_.size() && IsDigit(t_[p_]))) return false;
            int exponent = 0;
            while (p_ < t_.size() && IsDigit(t_[p_])) {
                exponent = exponent * 10 + (t_[p_] - '0');
                if (exponent > MAX_MAGNITUDE) return false;
                ++p_;
            }
            if (!negative) magnitude += exponent;
        }
        return magnitude < MAX_MAGNITUDE;
    }
};

// Past the value at `p` in text already accepted.
size_t SkipValue(std::string_view t, size_t p) {
    int depth = 0;
    while (p < t.size()) {
        char c = t[p];
        if (c == '"') {
            for (++p; t[p] != '"'; ++p)
                if (t[p] == '\\') ++p;
            ++p;
            if (depth == 0) return p;
            continue;
        }
        if (depth == 0 && (c == ',' || c == '}' || c == ']' || IsSpace(c))) return p; // a number's or a word's end
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return p + 1;
        }
        ++p;
    }
    return p;
}

size_t SkipSpace(std::string_view t, size_t p) {
    while (p < t.size() && IsSpace(t[p])) ++p;
    return p;
}

} // namespace

std::optional<Span> Whole(std::string_view text) {
    Span span;
    if (!Checker(text).Document(span)) return std::nullopt;
    return span;
}

bool Accepts(std::string_view text) { return Whole(text).has_value(); }

std::optional<std::vector<Member>> Members(std::string_view text, Span value) {
    if (value.end <= value.begin || text[value.begin] != '{') return std::nullopt;
    std::vector<Member> out;
    std::unordered_map<std::string_view, size_t> at;
    size_t p = SkipSpace(text, value.begin + 1);
    while (p < value.end && text[p] == '"') {
        size_t keyEnd = text.find('"', p + 1);
        std::string_view key = text.substr(p + 1, keyEnd - p - 1);
        if (key.find('\\') != std::string_view::npos) return std::nullopt;
        p = SkipSpace(text, keyEnd + 1) + 1; // past the colon
        p = SkipSpace(text, p);
        Span v{p, SkipValue(text, p)};
        if (auto [it, added] = at.emplace(key, out.size()); added) out.push_back({std::string(key), v, text[p]});
        else out[it->second].value = v, out[it->second].kind = text[p];
        p = SkipSpace(text, v.end);
        if (p < value.end && text[p] == ',') p = SkipSpace(text, p + 1);
    }
    return out;
}

} // namespace engine::JsonScan
