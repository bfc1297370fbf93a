/*
 * Parses a JSON text in one forward pass of recursive descent, writing each value into the Json
 * that will hold it. Read gives the text to a Reader, whose Whole calls Value; Value picks a
 * branch by the first byte, and Object and Array come back to it through Items. They all share the
 * cursor p_, and a step that succeeds leaves it just past what it took. JsonScan decides where
 * blanks, strings and numbers end, and the code here converts them. A false from any step goes
 * straight up, so Read never returns a half-built value.
 */
#include "engine/JsonQuick.h"

#include "engine/JsonScan.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace engine::JsonQuick {
namespace {

// Holds pointers into the caller's text and no copy, so the text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Whole(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    const char* p_;
    const char* end_;

    // SkipBlanks sees a view that starts at p_, so its result is a distance to add. A comment left
    // open keeps p_ on its slash, which the next check refuses.
    void SkipSpace() { p_ += JsonScan::SkipBlanks(Rest(), 0); }

    bool Literal(std::string_view word) {
        // The length is compared first, so the view over the word's size never reaches past end_.
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    // `depth` counts the objects and lists around this value. Whole starts at 0, so 128 nested
    // lists are read and a 129th is refused.
    bool Value(Json& out, int depth) {
        if (p_ >= end_) return false;
        switch (*p_) {
        case '{': return Object(out, depth + 1);
        case '[': return Array(out, depth + 1);
        case '"': {
            std::string s;
            if (!String(s)) return false;
            out = std::move(s);
            return true;
        }
        case 't':
            out = true;
            return Literal("true");
        case 'f':
            out = false;
            return Literal("false");
        case 'n':
            out = nullptr;
            return Literal("null");
        default: return Number(out);
        }
    }

    // The items of an object or a list, up to its closing mark, with commas between: each item is
    // read by readItem from its first character on.
    template <typename ReadItem> bool Items(char close, ReadItem readItem) {
        ++p_;
        SkipSpace();
        // An empty container is accepted only here. After a comma an item must follow, so "[1,]"
        // fails when the bracket reaches readItem.
        if (p_ < end_ && *p_ == close) {
            ++p_;
            return true;
        }
        for (;;) {
            if (!readItem()) return false;
            SkipSpace();
            if (p_ >= end_) return false;
            if (*p_ == ',') {
                ++p_;
                SkipSpace();
                continue;
            }
            if (*p_ != close) return false;
            ++p_;
            return true;
        }
    }

    bool Object(Json& out, int depth) {
        if (depth > MAX_DEPTH) return false;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        return Items('}', [&] {
            if (p_ >= end_ || *p_ != '"') return false;
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (p_ >= end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            // The value is read in full before its key is looked up, so a repeated key replaces
            // the earlier value whole, with no merging: {"a":1,"b":2,"a":3} gives a 3, then b 2.
            Json value;
            if (!Value(value, depth)) return false;
            // A key given again keeps its first place and takes the later value.
            for (auto& member : members)
                if (member.first == key) {
                    member.second = std::move(value);
                    return true;
                }
            members.emplace_back(std::move(key), std::move(value));
            return true;
        });
    }

    bool Array(Json& out, int depth) {
        if (depth > MAX_DEPTH) return false;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        return Items(']', [&] {
            // The item is added as null and filled in place. Nested lists grow their own storage,
            // so this reference holds while Value runs.
            items.emplace_back();
            return Value(items.back(), depth);
        });
    }

    // Expects a hex digit, which StringEnd has already checked; other characters would give a
    // meaningless number.
    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return c - 'A' + 10;
    }

    std::string_view Rest() const { return {p_, static_cast<size_t>(end_ - p_)}; }

    bool String(std::string& out) {
        bool escaped = false;
        size_t length = JsonScan::StringEnd(Rest(), 0, escaped);
        if (length == std::string_view::npos) return false;
        // `length` includes both quotes: "abc" has length 5, and the inner view is the 3 bytes
        // after the first quote.
        std::string_view inner(p_ + 1, length - 2);
        p_ += length;
        if (!escaped) {
            out.assign(inner);
            return true;
        }
        // The token is checked: every escape is whole and known.
        out.reserve(inner.size());
        for (size_t i = 0; i < inner.size(); ++i) {
            if (inner[i] != '\\') {
                out += inner[i];
                continue;
            }
            // Stepping to the escape's letter needs no bounds check, since StringEnd refuses a
            // text that stops inside an escape.
            switch (inner[++i]) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                int code = 0;
                for (int k = 1; k <= 4; ++k) code = code * 16 + Hex(inner[i + k]);
                // Moves to the last hex digit; the loop's own step then goes past it.
                i += 4;
                if (code < 0x80) {
                    out += static_cast<char>(code);
                } else if (code < 0x800) {
                    out += static_cast<char>(0xC0 | (code >> 6));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    out += static_cast<char>(0xE0 | (code >> 12));
                    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                }
                break;
            }
            default: out += inner[i]; // a quote, a backslash or a slash stands for itself
            }
        }
        return true;
    }

    // Whole numbers are signed when negative and unsigned otherwise, anything with a point or an
    // exponent a double, as the full parser keeps them.
    bool Number(Json& out) {
        JsonScan::NumberToken n = JsonScan::NumberAt(Rest(), 0);
        if (n.end == std::string_view::npos) return false;
        const char* start = p_;
        p_ += n.end;
        if (!n.point && n.exponent == std::string_view::npos) {
            if (*start == '-') {
                int64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                // An integer out of range fails here instead of turning into a double:
                // 9223372036854775808 still fits the unsigned branch, but -9223372036854775809 is
                // turned down.
                if (r.ec != std::errc() || r.ptr != p_) return false;
                out = v;
            } else {
                uint64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                if (r.ec != std::errc() || r.ptr != p_) return false;
                out = v;
            }
            return true;
        }
        double d = 0;
        auto r = std::from_chars(start, p_, d);
        if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(d)) return false;
        out = d;
        return true;
    }
};

} // namespace

std::optional<Json> Read(std::string_view text) {
    Json out;
    Reader reader(text);
    if (!reader.Whole(out)) return std::nullopt;
    return out;
}

} // namespace engine::JsonQuick
