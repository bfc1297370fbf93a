/*
 * Converts between UTF-8 and code points, and sorts code points into the classes that layout needs
 * for choosing runs and line breaks. Malformed input never stops the decoder; it yields U+FFFD
 * instead. The classifiers keep no state and work from fixed ranges and tables, so they can be
 * called in any order. Their classes overlap on purpose: a joiner, for instance, is both combining
 * and invisible, and the caller's order of tests decides which one counts.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <iterator>

namespace engine::text {
namespace {

// Both ends are included, so a single character has lo equal to hi.
struct Range { char32_t lo, hi; };

bool InRanges(char32_t cp, const Range* ranges, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (cp >= ranges[i].lo && cp <= ranges[i].hi) return true;
    return false;
}

// Characters that must stay with the one before them. Besides accents this holds Thai and Lao
// upper and lower signs, Hangul medial vowels and final consonants, joiners and variation
// selectors.
constexpr Range COMBINING[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC},
    {0x0EC8, 0x0ECD}, {0x1160, 0x11FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D},
    {0x20D0, 0x20FF}, {0x302A, 0x302F}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xE0100, 0xE01EF},
};

// Closing punctuation, small kana and repeat or length marks, which should not begin a line.
constexpr char32_t NO_BREAK_BEFORE[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}',
    0x00BB, 0x2019, 0x201D, 0x2026, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011,
    0x3015, 0x3017, 0x3019, 0x301C, 0x301F, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083,
    0x3085, 0x3087, 0x308E, 0x309D, 0x309E, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3,
    0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFF01, 0xFF09, 0xFF0C,
    0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63, 0xFF64,
    // Thai vowels that follow their consonant.
    0x0E30, 0x0E32, 0x0E33, 0x0E45, 0x0E46,
};

constexpr char32_t NO_BREAK_AFTER[] = {
    U'(', U'[', U'{', 0x00AB, 0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014,
    0x3016, 0x3018, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62,
    // Thai vowels written before their consonant.
    0x0E40, 0x0E41, 0x0E42, 0x0E43, 0x0E44,
};

} // namespace

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        // The lead byte gives the length and the top bits. E0 B8 81 starts with 0 and two bytes to
        // come; adding six bits at a time gives 0x38 and then 0x0E01.
        if (c < 0x80) { cp = c; extra = 0; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n) { ok = false; break; }
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Skips only the lead byte, so the byte that broke the sequence is read afresh: C3 41
        // gives U+FFFD and then 'A'.
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        // A longer form than needed, a surrogate or a value above 0x10FFFF is well-formed in its
        // bits but not valid, so the whole sequence becomes one U+FFFD. C0 80, for example, would
        // otherwise decode to zero.
        bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Writes the shortest form, six bits per trailing byte: U+20AC becomes E2 82 AC. It does not check
// for surrogates or values out of range; DecodeUtf8 has already replaced those in text that came
// through it.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// An end past the string is cut to its length, but begin must not exceed end, because the unsigned
// difference is passed to reserve.
std::string EncodeUtf8(const std::u32string& s, size_t begin, size_t end) {
    std::string out;
    out.reserve(end - begin);
    for (size_t i = begin; i < end && i < s.size(); ++i) AppendUtf8(out, s[i]);
    return out;
}

Script ScriptOf(char32_t cp) {
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return Script::Latin;
    // Digits, ASCII punctuation and the other signs below 0xC0 have no script of their own, so
    // they can join any run. The multiplication and division signs sit among the Latin letters and
    // are picked out next.
    if (cp < 0xC0) return Script::Common;
    if (cp <= 0x24F) return (cp == 0xD7 || cp == 0xF7) ? Script::Common : Script::Latin;
    if (cp >= 0x370 && cp <= 0x3FF) return Script::Greek;
    if (cp >= 0x400 && cp <= 0x52F) return Script::Cyrillic;
    if (cp >= 0xE00 && cp <= 0xE7F) return Script::Thai;
    if (cp >= 0x1E00 && cp <= 0x1EFF) return Script::Latin;
    if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xAC00 && cp <= 0xD7AF))
        return Script::Hangul;
    if ((cp >= 0x2E80 && cp <= 0x2FDF) || (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) ||
        (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0xFF66 && cp <= 0xFF9F) || (cp >= 0x20000 && cp <= 0x3FFFF))
        return Script::Cjk;
    return Script::Common;
}

// Four-letter ISO 15924 codes. Kana shares the Cjk class, so it also gets "Hani"; "Zyyy" stands
// for common characters.
const char* ScriptTag(Script script) {
    switch (script) {
    case Script::Latin: return "Latn";
    case Script::Cyrillic: return "Cyrl";
    case Script::Greek: return "Grek";
    case Script::Thai: return "Thai";
    case Script::Cjk: return "Hani";
    case Script::Hangul: return "Hang";
    case Script::Common: break;
    }
    return "Zyyy";
}

bool IsCombining(char32_t cp) { return InRanges(cp, COMBINING, std::size(COMBINING)); }

// The zero-width space is not listed: layout treats it as a break marker with no width.
bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0x00A0 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F;
}

bool IsInvisible(char32_t cp) {
    // Newline and tab fall below 0x20 as well, so layout has to deal with both before it drops
    // what matches here.
    return cp < 0x20 || cp == 0x7F || cp == 0x200B || cp == 0x200C || cp == 0x200D || cp == 0x200E ||
           cp == 0x200F || cp == 0x2060 || cp == 0xFEFF || (cp >= 0xFE00 && cp <= 0xFE0F);
}

// Hangul syllables lie outside these ranges, so Korean wraps at its spaces and not between any two
// syllables.
bool IsCjkBreakable(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool NoBreakBefore(char32_t cp) {
    // Marks are included, so a caller that asks only this question still keeps them with their
    // base.
    return IsCombining(cp) || std::find(std::begin(NO_BREAK_BEFORE), std::end(NO_BREAK_BEFORE), cp) != std::end(NO_BREAK_BEFORE);
}

bool NoBreakAfter(char32_t cp) {
    return std::find(std::begin(NO_BREAK_AFTER), std::end(NO_BREAK_AFTER), cp) != std::end(NO_BREAK_AFTER);
}

// Unlike IsCjkBreakable this takes in Hangul syllables, and it leaves out the half-width forms
// from 0xFF61 to 0xFFDF.
bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) ||
           (cp >= 0x20000 && cp <= 0x3FFFD);
}

} // namespace engine::text
