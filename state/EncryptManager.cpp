/*
 * Turns save texts into a scrambled Base64 form and back by XOR with a repeating pass phrase.
 * encode goes from UTF-8 to UTF-16, trims, scrambles, returns to UTF-8 and ends in Base64; decode
 * takes the same steps backwards. Both sides need the same phrase, which Key loads on first use
 * and keeps per data folder. Failures come back as nullopt with a log line.
 */
#include "state/EncryptManager.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/text/Unicode.h"

#include <cstdlib>

using namespace engine;

namespace {

// Decodes by the lead byte's high bits, which give the length and first payload bits. For C3 A9
// the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9.
std::u16string ToUtf16(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 0x6) { cp = c & 0x1F; len = 2; }
        else if ((c >> 4) == 0xE) { cp = c & 0x0F; len = 3; }
        else if ((c >> 3) == 0x1E) { cp = c & 0x07; len = 4; }
        else len = 0;
        // A bad lead byte or a sequence cut off by the end costs one byte only, so decoding picks
        // up again at the very next byte.
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        i += len;
        // Code points above U+FFFF need two units: U+1F600 less 0x10000 is 0xF600, whose upper
        // bits give D83D and lower ten bits DE00.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(cp > 0x10FFFF ? u'\uFFFD' : static_cast<char16_t>(cp));
        }
    }
    return out;
}

// A lone surrogate cannot be written as UTF-8 and becomes U+FFFD.
std::string ToUtf8(const std::u16string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Joins the two halves again; the extra step of i keeps the low half from being read a
            // second time.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        engine::text::AppendUtf8(out, c);
    }
    return out;
}

bool IsBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// A text of blanks only ends with b equal to e and gives an empty string.
std::u16string Trim(const std::u16string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

constexpr char BASE64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const std::string& bytes) {
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for texts shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6) out.push_back(BASE64[(n >> k) & 63]);
    }
    if (size_t rest = bytes.size() - i) {
        // One or two bytes are left and are padded to four characters: "M" becomes "TQ==" and "Ma"
        // becomes "TWE=".
        uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out.push_back(BASE64[(n >> 18) & 63]);
        out.push_back(BASE64[(n >> 12) & 63]);
        out.push_back(rest == 2 ? BASE64[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// White space is dropped first, then the length must be a multiple of 4, so text without its
// padding is refused. Empty input gives an empty string, not nullopt.
std::optional<std::string> FromBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string clean;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean.push_back(c);
    if (clean.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < clean.size(); i += 4) {
        int pad = 0;
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            char c = clean[i + k];
            int v;
            // Padding counts only in the last two places of the last group; anywhere else "=" has
            // no value and the text is refused.
            if (c == '=' && i + 4 == clean.size() && k >= 2) {
                v = 0;
                ++pad;
            } else {
                if (pad) return std::nullopt; // data after padding
                v = value(c);
                if (v < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<char>((n >> 16) & 0xFF));
        // Each "=" takes one byte off the group: "TQ==" has pad 2 and gives just the first byte.
        if (pad < 2) out.push_back(static_cast<char>((n >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<char>(n & 0xFF));
    }
    return out;
}

// A non-empty environment variable wins over the settings file. With neither, the key is empty,
// which xorMessage reports as a failure.
std::u16string LoadKey() {
    if (const char* env = std::getenv("NR_CLOUD_PASS_PHRASE"); env && *env) return ToUtf16(env);
    if (const Json* settings = Resources::LoadJson("CloudSave")) {
        auto it = settings->find("passPhrase");
        if (it != settings->end() && it->is_string() && !it->get<std::string>().empty())
            return ToUtf16(it->get<std::string>());
    }
    Log::Error("no pass phrase is set for the save texts (passPhrase in data/CloudSave.json)");
    return {};
}

} // namespace

const std::u16string& EncryptManager::Key() {
    // Read again for another data folder, as the other settings are.
    if (!key || keyDir != Resources::DataDir()) {
        // An empty result is kept too, so a missing phrase is not looked up again until the data
        // folder changes or SetKey is called.
        key = LoadKey();
        keyDir = Resources::DataDir();
    }
    return *key;
}

void EncryptManager::SetKey(const std::string& phrase) {
    key = ToUtf16(phrase);
    // Recording the folder keeps Key from replacing this phrase at once; a change of folder still
    // drops it.
    keyDir = Resources::DataDir();
}

// Its own inverse, since XOR with the same unit twice restores the first value, so encode and
// decode share it.
std::optional<std::u16string> EncryptManager::xorMessage(const std::u16string& message) {
    const std::u16string& phrase = Key();
    // Must come before the loop, where an empty phrase would mean a remainder by zero.
    if (phrase.empty()) {
        Log::Error("a save text could not be scrambled: no pass phrase");
        return std::nullopt;
    }
    std::u16string out(message.size(), u'\0');
    // The phrase repeats over the message: with 3 units, message unit 4 meets phrase unit 1.
    for (size_t i = 0; i < message.size(); ++i)
        out[i] = static_cast<char16_t>(message[i] ^ phrase[i % phrase.size()]);
    return out;
}

std::optional<std::string> EncryptManager::encode(const std::string& text) {
    // The text is trimmed before it is scrambled: trimming the scrambled form could cut
    // characters that only look like blanks and break the way back.
    auto scrambled = xorMessage(Trim(ToUtf16(text)));
    if (!scrambled) return std::nullopt;
    return ToBase64(ToUtf8(*scrambled));
}

// Trimming comes last, on the plain text. Only bad Base64 or a missing phrase gives nullopt; the
// content is not checked.
std::optional<std::string> EncryptManager::decode(const std::string& text) {
    auto bytes = FromBase64(text);
    if (!bytes) {
        Log::Warn("a save text is not Base64");
        return std::nullopt;
    }
    auto plain = xorMessage(ToUtf16(*bytes));
    if (!plain) return std::nullopt;
    return ToUtf8(Trim(*plain));
}
