#include "engine/JsonQuick.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine::JsonQuick {
namespace {

// Well within what the loaders allow; deeper text goes to the full parser.
constexpr int MAX_DEPTH = 128;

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

    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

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

    bool Object(Json& out, int depth) {
        if (depth > MAX_DEPTH) return false;
        ++p_;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        SkipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            if (p_ >= end_ || *p_ != '"') return false;
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (p_ >= end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            Json value;
            if (!Value(value, depth)) return false;
            // A key given again keeps its first place and takes the later value.
            bool again = false;
            for (auto& member : members)
                if (member.first == key) {
                    member.second = std::move(value);
                    again = true;
                    break;
                }
            if (!again) members.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            if (p_ >= end_) return false;
            if (*p_ == ',') {
                ++p_;
                SkipSpace();
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            return true;
        }
    }

    bool Array(Json& out, int depth) {
        if (depth > MAX_DEPTH) return false;
        ++p_;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            items.emplace_back();
            if (!Value(items.back(), depth)) return false;
            SkipSpace();
            if (p_ >= end_) return false;
            if (*p_ == ',') {
                ++p_;
                SkipSpace();
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            return true;
        }
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool String(std::string& out) {
        ++p_; // the opening quote
        for (;;) {
            const char* run = p_;
            while (p_ < end_) {
                auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            out.append(run, p_);
            if (p_ >= end_) return false;
            char c = *p_;
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c != '\\') return false; // a control byte, or text past ASCII
            if (end_ - p_ < 2) return false;
            char e = p_[1];
            p_ += 2;
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                if (end_ - p_ < 4) return false;
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    int h = Hex(p_[i]);
                    if (h < 0) return false;
                    code = code * 16 + h;
                }
                p_ += 4;
                if (code >= 0xD800 && code <= 0xDFFF) return false; // surrogates: the full parser pairs them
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
            default: return false;
            }
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // The number grammar of JSON; whole numbers are signed when negative and unsigned otherwise,
    // anything with a point or an exponent a double, as the full parser keeps them.
    bool Number(Json& out) {
        const char* start = p_;
        bool negative = false;
        if (p_ < end_ && *p_ == '-') {
            negative = true;
            ++p_;
        }
        if (p_ >= end_ || !Digit(*p_)) return false;
        if (*p_ == '0') ++p_;
        else
            while (p_ < end_ && Digit(*p_)) ++p_;
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ >= end_ || !Digit(*p_)) return false;
            while (p_ < end_ && Digit(*p_)) ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ >= end_ || !Digit(*p_)) return false;
            while (p_ < end_ && Digit(*p_)) ++p_;
        }
        if (whole) {
            if (negative) {
                int64_t v = 0;
                auto r = std::from_chars(start, p_, v);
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
