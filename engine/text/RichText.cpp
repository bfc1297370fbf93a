/*
 * Turns tagged UTF-8 text into a flat string of code points with one style index per character.
 * The parser walks the text once: a '<' is tried as a tag, an accepted tag changes the bold,
 * italic, size and colour state, and the rest is appended under the style which that state gives
 * at that moment. Size and colour values are checked before the state changes, so a bad value
 * leaves its tag visible as text. Stripping tags runs the same parser and encodes its characters
 * again, so both agree on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include "engine/text/Unicode.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine::text {
namespace {

struct NamedColor { const char* name; uint32_t rgb; };
// Names must be lower case here, because the lookup lowers the input and then compares exactly.
// Values are 0xRRGGBB.
constexpr NamedColor NAMED_COLORS[] = {
    {"aqua", 0x00FFFF}, {"black", 0x000000}, {"blue", 0x0000FF}, {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF}, {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080}, {"gray", 0x808080}, {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000}, {"silver", 0xC0C0C0},
    {"teal", 0x008080}, {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Removes one pair of matching quotes. A lone quote or a mismatched pair such as "red' stays and
// makes the value fail later.
std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<float> ParseSize(const std::string& raw) {
    std::string v = Unquote(raw);
    if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") v.resize(v.size() - 2);
    if (v.empty()) return std::nullopt;
    char* end = nullptr;
    float f = std::strtof(v.c_str(), &end);
    // The whole value must be a number, so "12abc" is refused. Writing !(f > 0) also refuses NaN,
    // which f <= 0 would let through. A size such as 900 is accepted but capped to 500.
    if (end != v.c_str() + v.size() || !(f > 0)) return std::nullopt;
    return std::min(f, 500.0f);
}

class Parser {
public:
    // The base style goes in first, so index 0 exists even when the text is empty.
    Parser(const SpanStyle& base) { out_.styles.push_back(base); base_ = base; }

    StyledText Run(const std::string& text, bool rich) {
        size_t i = 0;
        while (i < text.size()) {
            if (rich && text[i] == '<') {
                size_t close = text.find('>', i + 1);
                size_t reopen = text.find('<', i + 1);
                // Another '<' before the '>' means this one opens no tag: in "a < b <b>c" the
                // first '<' stays text and the second is still tried.
                if (close != std::string::npos && (reopen == std::string::npos || reopen > close) &&
                    ApplyTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Plain text up to the next possible tag.
            size_t next = rich ? text.find('<', i + 1) : std::string::npos;
            // The search began one past i, so a refused '<' goes out as text and the loop moves on
            // by at least one byte.
            if (next == std::string::npos) next = text.size();
            Append(text.substr(i, next - i));
            i = next;
        }
        return std::move(out_);
    }

private:
    bool ApplyTag(const std::string& body) {
        if (body.empty() || body.find('\n') != std::string::npos) return false;
        bool closing = body[0] == '/';
        std::string rest = closing ? body.substr(1) : body;
        size_t eq = rest.find('=');
        std::string name = Lower(rest.substr(0, eq));
        std::string value = eq == std::string::npos ? "" : rest.substr(eq + 1);
        if (closing) {
            // Each kind keeps its own depth, so tags of different kinds may overlap: in
            // "<b><i>x</b>y</i>" the y is italic only. Returning false at depth zero is what shows
            // a stray closing tag as text.
            if (eq != std::string::npos) return false;
            if (name == "b" && bold_ > 0) { --bold_; return true; }
            if (name == "i" && italic_ > 0) { --italic_; return true; }
            if (name == "size" && !sizes_.empty()) { sizes_.pop_back(); return true; }
            if (name == "color" && !colors_.empty()) { colors_.pop_back(); return true; }
            return false;
        }
        if ((name == "b" || name == "i") && eq == std::string::npos) {
            ++(name == "b" ? bold_ : italic_);
            return true;
        }
        if (name == "size" && eq != std::string::npos) {
            auto size = ParseSize(value);
            if (!size) return false;
            // A stack, so closing an inner size brings back the one around it.
            sizes_.push_back(*size);
            return true;
        }
        if (name == "color" && eq != std::string::npos) {
            auto color = ParseColorValue(value);
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        return false;
    }

    // Builds the style from the open tags and reuses an equal entry, so text that returns to an
    // earlier style gets its old index. Indices are 16 bits wide: once the table holds 65535
    // styles, a new one takes the index of the last.
    uint16_t CurrentStyle() {
        SpanStyle s = base_;
        if (bold_ > 0) s.bold = true;
        if (italic_ > 0) s.italic = true;
        if (!sizes_.empty()) s.size = sizes_.back();
        if (!colors_.empty()) { s.hasColor = true; s.color = colors_.back(); }
        auto& styles = out_.styles;
        for (size_t k = 0; k < styles.size(); ++k)
            if (styles[k] == s) return static_cast<uint16_t>(k);
        if (styles.size() >= 0xFFFF) return static_cast<uint16_t>(styles.size() - 1);
        styles.push_back(s);
        return static_cast<uint16_t>(styles.size() - 1);
    }

    // Adds one style index per decoded code point, not per byte, which keeps chars and styleOf the
    // same length. Splitting at '<' never cuts a character, since the bytes of a multi-byte
    // sequence are all 0x80 or above.
    void Append(const std::string& utf8) {
        if (utf8.empty()) return;
        uint16_t style = CurrentStyle();
        std::u32string chars = DecodeUtf8(utf8);
        out_.chars += chars;
        out_.styleOf.insert(out_.styleOf.end(), chars.size(), style);
    }

    StyledText out_;
    SpanStyle base_;
    int bold_ = 0, italic_ = 0;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
};

} // namespace

std::optional<Color> ParseColorValue(const std::string& raw) {
    std::string v = Unquote(raw);
    if (v.empty()) return std::nullopt;
    if (v[0] == '#') {
        std::string hex = v.substr(1);
        if (hex.size() == 3 || hex.size() == 4) {
            std::string wide;
            // Short forms double each digit: "f80" becomes "ff8800", and a fourth digit gives the
            // alpha.
            for (char c : hex) wide += std::string(2, c);
            hex = wide;
        }
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour and eight overwrite it.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t k = 0; k < hex.size() / 2; ++k) {
            int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[k] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    std::string name = Lower(v);
    for (const auto& c : NAMED_COLORS)
        if (name == c.name)
            return Color::FromBytes(static_cast<uint8_t>(c.rgb >> 16), static_cast<uint8_t>(c.rgb >> 8), static_cast<uint8_t>(c.rgb));
    return std::nullopt;
}

StyledText ParseRichText(const std::string& text, const SpanStyle& base, bool rich) {
    return Parser(base).Run(text, rich);
}

std::string StripRichTags(const std::string& text) {
    StyledText styled = ParseRichText(text, SpanStyle{}, true);
    return EncodeUtf8(styled.chars, 0, styled.chars.size());
}

} // namespace engine::text
