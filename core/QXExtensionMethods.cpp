/*
 * Converts, formats and edits plain values, JSON and scene objects through static helpers that
 * keep no state of their own. JSON scalars go through Text first and are parsed from there, so a
 * number and its quoted form read alike. The editing helpers build on the searching ones:
 * RemoveString finds a position with IndexOf and hands it to RemoveAt, and AddUniqueString asks
 * ContainsString. Random helpers draw from the engine's shared source, so the order of calls
 * affects the results for a given seed. Helpers that edit a JSON value, curve, transform or effect
 * do so in place.
 */
#include "core/QXExtensionMethods.h"

#include "core/QXUtils.h"

#include "engine/DrawList.h"
#include "engine/Format.h"
#include "engine/Instantiate.h"
#include "engine/Regex.h"
#include "engine/Tintable.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <sstream>

using engine::Json;

namespace {
// At least two digits, a minus sign in front of negative ones: 5 -> "05", -5 -> "-05", 123 -> "123".
std::string TwoDigits(int v) {
    // The recursion pads the digits before the sign goes on, so the minus does not count towards
    // the width.
    if (v < 0) return fmt::format("-{}", TwoDigits(-v));
    return v < 10 ? fmt::format("0{}", v) : std::to_string(v);
}

// TAG_CLOSE ends the two tags in the reverse of the order in which TAG_OPEN starts them; change
// both together.
const char* const TAG_OPEN = "<size=50><color=#ffd570>";
const char* const TAG_CLOSE = "</color></size>";

// Runs parallel to ROMAN_RUM and must stay in descending order with the subtractive pairs (900,
// 400, 90 and so on) included, because ToRoman takes the first value that fits.
const int ROMAN_NUMS[13] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
const char* const ROMAN_RUM[13] = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};

// One generator per shuffle, seeded from the game's so that a seed still fixes the run.
void ShuffleArray(Json& array) {
    engine::RandomGenerator gen(engine::Random::Shared().NextUInt());
    int n = static_cast<int>(array.size());
    while (n > 1) {
        // Picks from the n elements not yet placed and swaps the pick into the last of those
        // slots. With three elements it draws from 0 to 2 and fills slot 2, then draws from 0 to 1
        // and fills slot 1; slot 0 is then settled.
        int k = gen.Range(0, n);
        --n;
        std::swap(array[static_cast<size_t>(k)], array[static_cast<size_t>(n)]);
    }
}
} // namespace

// ---- texts ----

std::string QXExtensionMethods::ToString_yyyyMMddHHmmss(const engine::DateTime& date) { return date.ToString("yyyyMMddHHmmss"); }

std::string QXExtensionMethods::ToStringHHMMSS(const engine::TimeSpan& span, bool ignoreHour) {
    // Whole days are folded into hours because this format has no day part: 1 day 2 hours shows as
    // 26.
    int hours = span.Days() * 24 + span.Hours();
    std::string hourPart;
    if (!(hours <= 0 && ignoreHour)) hourPart = std::string(TAG_OPEN) + TwoDigits(hours) + TAG_CLOSE + "h   ";
    return hourPart + TAG_OPEN + TwoDigits(span.Minutes()) + TAG_CLOSE + "m   " + TAG_OPEN + TwoDigits(span.Seconds()) +
           TAG_CLOSE + "s";
}

// The hours here are those left after whole days, unlike in ToStringHHMMSS, so the day prefix
// carries the rest.
std::string QXExtensionMethods::ToStringDDHHMMSS(const engine::TimeSpan& span) {
    std::string days = span.Days() > 0 ? std::to_string(span.Days()) + "d " : "";
    return days + TwoDigits(span.Hours()) + ":" + TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

// Changes nothing itself: it returns the whole tag and its value so the caller can substitute.
// "<hp=12> left" with "hp" gives "<hp=12>" and "12"; an empty value, as in "<hp=>", still counts
// as a match.
std::optional<std::pair<std::string, std::string>> QXExtensionMethods::ReplaceRichTextVar(const std::string& text,
                                                                                          const std::string& varName) {
    try {
        // varName is inserted as pattern text, so regular-expression characters in it keep their
        // meaning, and a capture group in it would become group 1 in place of the value. Building
        // the pattern can throw, so it stays inside the try.
        std::regex pattern("<" + varName + "=([^>]*)>");
        std::smatch match;
        if (!std::regex_search(text, match, pattern) || match.size() < 2) return std::nullopt;
        return std::make_pair(match[0].str(), match[1].str());
    } catch (const std::regex_error& e) {
        engine::Log::Error("ReplaceRichTextVar: '{}' does not make a pattern ({})", varName, e.what());
        return std::nullopt;
    }
}

// Greedy: subtracts the largest value that fits and moves on only when it no longer does, which
// allows repeats such as "III". 1994 leaves 994 after M, 94 after CM, 4 after XC and 0 after IV,
// giving "MCMXCIV". Zero and negative numbers give an empty text.
std::string QXExtensionMethods::ToRoman(int number) {
    std::string out;
    int i = 0;
    while (number > 0 && i < 13) {
        if (number >= ROMAN_NUMS[i]) {
            out += ROMAN_RUM[i];
            number -= ROMAN_NUMS[i];
        } else {
            ++i;
        }
    }
    return out;
}

std::string QXExtensionMethods::ReplaceSpecialChars(const std::string& text, const std::string& allowedChars,
                                                    const std::string& replaceTo) {
    try {
        // The + makes a whole run collapse into one replacement: "a--b" with "a-z" and "_" gives
        // "a_b". In replaceTo, $ sequences such as $& are expanded by regex_replace. If the
        // pattern fails to build, the text comes back unchanged.
        return std::regex_replace(text, std::regex("[^" + allowedChars + "]+"), replaceTo);
    } catch (const std::regex_error& e) {
        engine::Log::Error("ReplaceSpecialChars: '{}' does not make a character class ({})", allowedChars, e.what());
        return text;
    }
}

// The colour is put in unchecked: "hi" with "FF0000" becomes "[FF0000]hi[-]".
std::string QXExtensionMethods::ToColorTagged(const std::string& text, const std::string& color) {
    return "[" + color + "]" + text + "[-]";
}

std::string QXExtensionMethods::ToHex(const engine::Color& colour) {
    std::string out;
    for (float channel : {colour.r, colour.g, colour.b}) {
        // NaN is turned into 0 before clamping, because converting NaN to an integer further down
        // would be undefined.
        float v = engine::math::Clamp01(std::isnan(channel) ? 0.0f : channel) * 255.0f;
        int high = static_cast<int>(std::floor(v / 16.0f));
        // The low digit is rounded while the high digit is floored, so the two can disagree at the
        // top of a block of 16. For 0.5, v is 127.5: high is 7 and the remainder 15.5 rounds to
        // 16, which the next step carries.
        int low = static_cast<int>(std::nearbyint(std::fmod(v, 16.0f))); // halves to even
        // A remainder that rounds up to 16 carries into the high digit (127.5 -> "80").
        if (low >= 16) {
            low = 0;
            ++high;
        }
        if (high > 15) high = low = 15;
        out += QXUtils::GetHex(high);
        out += QXUtils::GetHex(low);
    }
    return out;
}

engine::Color QXExtensionMethods::ToColor(const std::string& text) {
    // Six characters are needed because the reads below go up to index 5; longer texts are
    // accepted and the rest is ignored.
    if (text.size() < 6) {
        engine::Log::Error("ToColor: '{}' is not RRGGBB; using black", text);
        return engine::Color(0, 0, 0, 1);
    }
    // Joins two hex digits into 0 to 255 and scales to 0 to 1: "80" is 8 * 16 + 0 = 128, about
    // 0.502. A leading "#" would shift every pair by one.
    auto channel = [&](size_t i) { return (QXUtils::HexToInt(text[i]) * 16 + QXUtils::HexToInt(text[i + 1])) / 255.0f; };
    return engine::Color(channel(0), channel(2), channel(4), 1.0f);
}

std::string QXExtensionMethods::ReplaceIn(const std::string& text, const std::string& chars, const std::string& newValue) {
    std::string result = text;
    // Makes one full pass per character of chars, each over the result of the one before. Text
    // inserted by an early pass is therefore seen by later ones: "a.b" with chars ".x" and
    // newValue "xx" becomes "axxb", then "axxxxb".
    for (char c : chars) {
        std::string next;
        for (char r : result) {
            if (r == c) next += newValue;
            else next += r;
        }
        result = std::move(next);
    }
    return result;
}

std::string QXExtensionMethods::ToUpperFirstLetter(const std::string& text) {
    if (text.empty()) return text;
    std::string out = text;
    // The cast to unsigned char is required: toupper is undefined for negative char values. Only
    // the first byte changes, so a multi-byte first letter is not handled as one character.
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string QXExtensionMethods::ToUpperFirstLetterWithSpaces(const std::string& text) {
    std::string s = ToUpperFirstLetter(text);
    size_t i = 1;
    // Each step consumes one character of the original text, so text.size() steps are enough even
    // though s grows.
    for (size_t step = 0; step < text.size() && i < s.size(); ++step) {
        // Every capital without a space before it gets one, so runs of capitals are split too:
        // "HTTPCode" becomes "H T T P Code". An existing space is not doubled.
        if (std::isupper(static_cast<unsigned char>(s[i])) && s[i - 1] != ' ') {
            s.insert(i, 1, ' ');
            // Steps over both the new space and the capital, which now sits at i + 1.
            i += 2;
        } else {
            ++i;
        }
    }
    return s;
}

std::string QXExtensionMethods::ToLongString(const std::vector<std::string>& texts) {
    std::string out;
    // The comma goes in front of every element but the first, so there is none at the end and an
    // empty list gives "". Commas inside elements are not escaped.
    for (size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + texts[i];
    return out;
}

bool QXExtensionMethods::In(const std::string& text, const std::vector<std::string>& texts) { return Contains(texts, text); }
// Compares floats with exact equality, with no tolerance.
bool QXExtensionMethods::In(float number, const std::vector<float>& numbers) { return Contains(numbers, number); }
bool QXExtensionMethods::In(int number, const std::vector<int>& numbers) { return Contains(numbers, number); }

// ---- numbers ----

float QXExtensionMethods::PlusAbsolute(float value, float increment) {
    // Grows the distance from zero: -3 with 2 gives -5. An increment below -|value| flips the
    // sign: 1 with -3 gives -2.
    return (std::fabs(value) + increment) * (value > 0 ? 1.0f : -1.0f);
}

int QXExtensionMethods::PlusAbsolute(int value, int increment) { return (std::abs(value) + increment) * (value > 0 ? 1 : -1); }

// Expects ascending bounds. Both ends are inclusive, so a shared bound belongs to the lower range:
// with {10, 20, 30}, 10 gives 0, 10.5 gives 1, and both 31 and -1 give -1.
int QXExtensionMethods::GetIndexInRangeArray(float value, const std::vector<float>& bounds) {
    for (size_t i = 0; i < bounds.size(); ++i) {
        float lower = i == 0 ? 0.0f : bounds[i - 1];
        if (lower <= value && value <= bounds[i]) return static_cast<int>(i);
    }
    return -1;
}

int QXExtensionMethods::GetIndexInRangeJson(float value, const Json& jsonArray) {
    if (!jsonArray.is_array()) return -1;
    std::vector<float> bounds;
    for (const auto& e : jsonArray) {
        auto parsed = engine::ParseFloat(Text(e));
        if (!parsed) {
            engine::Log::Error("GetIndexInRangeJson: '{}' is not a number", e.dump());
            // One unreadable bound abandons the whole search. ToArrayFloat would put 0 in its
            // place, which would break the ascending order the search relies on.
            return -1;
        }
        bounds.push_back(*parsed);
    }
    return GetIndexInRangeArray(value, bounds);
}

int QXExtensionMethods::ApplyOffset(float value, float offset) {
    // With offset 0.1 a value of 100 lands between 90 and 110.
    float factor = engine::Random::Range(1.0f - offset, 1.0f + offset);
    return static_cast<int>(std::nearbyint(value * factor));
}

int QXExtensionMethods::GetRandomBetween(const std::vector<int>& pair) {
    if (pair.size() < 2) {
        engine::Log::Error("GetRandomBetween needs two numbers, got {}", pair.size());
        return pair.empty() ? 0 : pair[0];
    }
    // The integer Range excludes its upper end, hence the + 1: {1, 6} draws from 1 to 6. Elements
    // after the second are ignored, whereas GetRandomWithin returns 0 unless there are exactly
    // two.
    return engine::Random::Range(pair[0], pair[1] + 1);
}

float QXExtensionMethods::GetRandomWithin(const std::vector<float>& pair) {
    return pair.size() == 2 ? engine::Random::Range(pair[0], pair[1]) : 0.0f;
}

// ---- JSON values ----

std::string QXExtensionMethods::Text(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer: return std::to_string(value.get<int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
    case Json::value_t::number_float: return engine::FormatGeneral(value.get<double>());
    default: return "";
    }
}

// Going through Text lets 12 and "12" both read as 12. A value that does not parse is logged and
// becomes 0, so callers cannot tell it from a real 0.
int QXExtensionMethods::ToInt(const Json& value) {
    if (auto v = engine::ParseInt32(Text(value))) return *v;
    engine::Log::Error("'{}' is not a whole number; reading 0", value.dump());
    return 0;
}

int64_t QXExtensionMethods::ToLong(const Json& value) {
    if (auto v = engine::ParseInt64(Text(value))) return *v;
    engine::Log::Error("'{}' is not a whole number; reading 0", value.dump());
    return 0;
}

float QXExtensionMethods::ToFloat(const Json& value) {
    if (auto v = engine::ParseFloat(Text(value))) return *v;
    engine::Log::Error("'{}' is not a number; reading 0", value.dump());
    return 0.0f;
}

// Case is ignored, so "True" counts. A numeric 1 has the text "1", which is logged and read as
// false.
bool QXExtensionMethods::ToBool(const Json& value) {
    std::string t = Text(value);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t != "false") engine::Log::Error("'{}' is not true or false; reading false", value.dump());
    return false;
}

// An empty optional means the value was not an array; an empty array gives an empty list. Nested
// arrays, objects and nulls become "", so positions still match the source.
std::optional<std::vector<std::string>> QXExtensionMethods::ToArrayString(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& e : value) out.push_back(Text(e));
    return out;
}

std::optional<std::vector<float>> QXExtensionMethods::ToArrayFloat(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<float> out;
    // An unreadable element is logged and kept as 0, not dropped, so indices stay aligned with the
    // JSON array.
    for (const auto& e : value) out.push_back(ToFloat(e));
    return out;
}

std::optional<std::vector<int>> QXExtensionMethods::ToArrayInt(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<int> out;
    for (const auto& e : value) out.push_back(ToInt(e));
    return out;
}

std::optional<std::vector<Json>> QXExtensionMethods::ToList(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    return std::vector<Json>(value.begin(), value.end());
}

// Anything but an object gives an empty dictionary without a log entry. Entries follow the
// object's iteration order.
OrderedDict<float> QXExtensionMethods::ToDicFloat(const Json& object) {
    OrderedDict<float> out;
    if (object.is_object())
        for (auto it = object.begin(); it != object.end(); ++it) out[it.key()] = ToFloat(it.value());
    return out;
}

OrderedDict<int64_t> QXExtensionMethods::ToDicLong(const Json& object) {
    OrderedDict<int64_t> out;
    if (object.is_object())
        for (auto it = object.begin(); it != object.end(); ++it) out[it.key()] = ToLong(it.value());
    return out;
}

Json QXExtensionMethods::ToJsonData(const OrderedDict<float>& dictionary) {
    Json out = Json::object();
    for (const auto& [key, value] : dictionary) out[key] = static_cast<double>(value);
    return out;
}

// Index is a position in the object's iteration order, the same order GetIndexByKey counts in, so
// the two are inverses until a key is added or removed.
std::optional<std::string> QXExtensionMethods::GetKeyByIndex(const Json& object, int index) {
    if (!object.is_object() || index < 0 || index >= static_cast<int>(object.size())) return std::nullopt;
    auto it = object.begin();
    std::advance(it, index);
    return it.key();
}

int QXExtensionMethods::GetIndexByKey(const Json& object, const std::string& key) {
    if (!object.is_object()) return -1;
    int i = 0;
    for (auto it = object.begin(); it != object.end(); ++it, ++i)
        if (it.key() == key) return i;
    return -1;
}

bool QXExtensionMethods::ContainsKey(const Json& value, const std::string& key) { return value.is_object() && value.contains(key); }

// Compares by text, so a stored number 5 matches "5" and a stored null matches "". Mind the
// argument order: value comes before key.
int QXExtensionMethods::GetObjectIndexWithKeyValue(const Json& array, const std::string& value, const std::string& key) {
    if (!array.is_array()) return -1;
    for (size_t i = 0; i < array.size(); ++i) {
        const Json& e = array[i];
        if (e.is_object() && e.contains(key) && Text(e[key]) == value) return static_cast<int>(i);
    }
    return -1;
}

// Means two things: a substring search when value is a text, but equality with a whole element
// when it is an array. Objects and other types give false.
bool QXExtensionMethods::ContainsString(const Json& value, const std::string& text) {
    if (value.is_string()) return value.get<std::string>().find(text) != std::string::npos;
    if (value.is_array())
        for (const auto& e : value)
            if (Text(e) == text) return true;
    return false;
}

// Compares JSON values with their types, so the text "1" does not equal the number 1. For an
// object it searches the values, not the keys, and returns the position that RemoveAt accepts.
int QXExtensionMethods::IndexOf(const Json& value, const Json& item) {
    if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            if (value[i] == item) return static_cast<int>(i);
    } else if (value.is_object()) {
        int i = 0;
        for (auto it = value.begin(); it != value.end(); ++it, ++i)
            if (it.value() == item) return i;
    }
    return -1;
}

std::optional<Json> QXExtensionMethods::Remove(Json& object, const std::string& key) {
    if (!object.is_object() || !object.contains(key)) return std::nullopt;
    // Copied first, because erase destroys the stored value.
    Json old = object[key];
    object.erase(key);
    return old;
}

void QXExtensionMethods::RemoveAt(Json& value, int index) {
    if (index < 0 || index >= static_cast<int>(value.size())) return;
    if (value.is_array()) value.erase(static_cast<size_t>(index));
    else if (value.is_object()) value.erase(*GetKeyByIndex(value, index));
}

// Removes the first match only. It matches JSON texts alone, so a number 5 that ContainsString
// finds for "5" stays. The returned reference is value itself, which allows chaining.
Json& QXExtensionMethods::RemoveString(Json& value, const std::string& text) {
    int index = IndexOf(value, Json(text));
    if (index >= 0) RemoveAt(value, index);
    return value;
}

void QXExtensionMethods::AddUniqueString(Json& array, const std::string& text) {
    // A null is let through because push_back turns it into an array; other types are left
    // untouched.
    if (!array.is_array() && !array.is_null()) return;
    if (!ContainsString(array, text)) array.push_back(text);
}

float QXExtensionMethods::AddOrSetFloat(Json& object, const std::string& key, float amount, bool removeIfZero) {
    // A null becomes an object on the first write below. Other non-objects are left alone and
    // report 0.
    if (!object.is_object() && !object.is_null()) return 0.0f;
    float sum = object.contains(key) ? ToFloat(object[key]) + amount : amount;
    object[key] = static_cast<double>(sum);
    float result = ToFloat(object[key]);
    // Negative results are removed as well as zero, and the sum is still returned: 3 with amount
    // -5 erases the key and returns -2.
    if (result <= 0 && removeIfZero) object.erase(key);
    return result;
}

int QXExtensionMethods::AddOrSetInt(Json& object, const std::string& key, int amount, bool removeIfZero) {
    if (!object.is_object() && !object.is_null()) return 0;
    // An existing value may be a numeric text; after the write it is a number. An unreadable one
    // counts as 0, so the result is just amount.
    int sum = object.contains(key) ? ToInt(object[key]) + amount : amount;
    object[key] = sum;
    int result = ToInt(object[key]);
    if (result <= 0 && removeIfZero) object.erase(key);
    return result;
}

int QXExtensionMethods::GetRandomIndex(const Json& value) {
    int count = value.is_array() || value.is_object() ? static_cast<int>(value.size()) : 0;
    return engine::Random::Range(0, count);
}

Json QXExtensionMethods::GetRandomElement(const Json& value) {
    int index = GetRandomIndex(value);
    // The index is used only after the emptiness check; an empty container or a scalar yields a
    // JSON null.
    if (value.is_array() && !value.empty()) return value[static_cast<size_t>(index)];
    if (value.is_object() && !value.empty()) {
        auto it = value.begin();
        std::advance(it, index);
        return it.value();
    }
    return Json();
}

// With apply the caller's array is reordered and a copy of it returned; without it only the copy
// is shuffled. A non-array comes back as it is, without drawing a seed.
Json QXExtensionMethods::Shuffle(Json& value, bool apply) {
    if (!value.is_array()) return value;
    if (apply) {
        ShuffleArray(value);
        return value;
    }
    Json copy = value;
    ShuffleArray(copy);
    return copy;
}

Json& QXExtensionMethods::ToListDataFromLabels(Json& array, const std::vector<std::string>& labels) {
    // Appends after whatever the array already holds, one object per label: "A" becomes {"label":
    // "A"}.
    for (const auto& label : labels) array.push_back(Json{{"label", label}});
    return array;
}

std::string QXExtensionMethods::ToFormatedJson(const Json& value) {
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw.
    return value.dump(4, ' ', false, Json::error_handler_t::replace);
}

void QXExtensionMethods::LogLineByLine(const Json& value) {
    std::istringstream lines(ToFormatedJson(value));
    // The line is passed as an argument, not as the format, because JSON braces would otherwise be
    // taken for placeholders.
    for (std::string line; std::getline(lines, line);) engine::Log::Info("{}", line);
}

Json QXExtensionMethods::CloneDataFull(const Json& value) {
    // Copies by writing and reparsing, so the clone can differ from the source: invalid UTF-8 is
    // replaced and non-finite floats become null. With exceptions off, a failed parse gives a
    // discarded value.
    return Json::parse(value.dump(-1, ' ', false, Json::error_handler_t::replace), nullptr, false);
}

// ---- scene objects ----

std::optional<std::string> QXExtensionMethods::GetPathToParent(const engine::Transform* transform,
                                                               const engine::Transform* targetParent, int loopLimit) {
    if (!transform) return std::nullopt;
    std::string path = transform->object()->name();
    int step = 0;
    const engine::Transform* parent = transform->parent();
    // The walk stops below targetParent, so its name is left out: for root/a/b/c, starting at c
    // with target a gives "b/c". If the target is null or not an ancestor, the path runs up to the
    // root. That example takes one step, so loopLimit must be at least 2.
    while (parent && parent != targetParent && step < loopLimit) {
        path = parent->object()->name() + "/" + path;
        parent = parent->parent();
        ++step;
    }
    if (step < loopLimit) return path;
    return std::nullopt;
}

// Sets local values, so the object lines up with its parent, not with the world origin.
void QXExtensionMethods::ZeroToParent(engine::Transform* transform, bool pos, bool rot, bool scale) {
    if (!transform) return;
    if (pos) transform->SetLocalPosition(engine::Vec3::Zero());
    if (rot) transform->SetLocalRotation(0);
    if (scale) transform->SetLocalScale(engine::Vec3::One());
}

void QXExtensionMethods::SetSortingOrder(engine::SceneObject* object, int order) {
    if (!object) return;
    // The true argument takes in inactive renderers too, in contrast to the false in
    // ForEachEffect.
    for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>(true)) r->sortingOrder = order;
}

engine::SceneObject* QXExtensionMethods::InstantiatePrefab(engine::Transform* parent, const engine::Template* prefab,
                                                          bool resetScale, bool resetPos) {
    if (!prefab) {
        engine::Log::Error("InstantiatePrefab without a template");
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(prefab, parent, true);
    if (!copy) return nullptr;
    // Both resets must follow Instantiate: the copy keeps its world placement when put under
    // parent, which sets local values that these lines then override.
    if (resetScale) copy->transform()->SetLocalScale(engine::Vec3::One());
    if (resetPos) copy->transform()->SetLocalPosition(engine::Vec3::Zero());
    return copy;
}

bool QXExtensionMethods::HasComponent(const engine::SceneObject* object, std::type_index type) {
    if (!object) return false;
    // Dereferencing inside typeid gives the component's runtime type, which is what makes the
    // match exact.
    for (const auto& c : object->Components())
        if (std::type_index(typeid(*c)) == type) return true;
    return false;
}

void QXExtensionMethods::SetAlpha(engine::Component* graphic, float alpha) {
    // A null graphic also fails the cast and ends up in the log branch.
    if (auto* t = dynamic_cast<engine::Tintable*>(graphic)) t->SetAlpha(alpha);
    else engine::Log::Error("SetAlpha: the component has no colour");
}

bool QXExtensionMethods::HasParameter(const engine::Animator* animator, const std::string& paramName) {
    return animator && animator->HasParameter(paramName);
}

namespace {
// Runs apply before returning, so the callers' lambdas can capture their arguments by reference. A
// null effect is ignored.
template <typename F> void ForEachEffect(engine::ParticleSystem* effect, bool withChildren, F apply) {
    if (!effect) return;
    if (!withChildren) {
        apply(effect);
        return;
    }
    for (engine::ParticleSystem* p : effect->object()->GetComponentsInChildren<engine::ParticleSystem>(false)) apply(p);
}
} // namespace

void QXExtensionMethods::SetTangents(engine::AnimationCurve& curve, int index, float inTangent, float outTangent) {
    if (index < 0 || index >= static_cast<int>(curve.keys.size())) return;
    engine::CurveKey key = curve.keys[index];
    key.inTangent = inTangent;
    key.outTangent = outTangent;
    curve.keys[index] = key;
    // The interpolation mode belongs to the whole curve, so changing one key affects how the
    // others are followed. An index out of range returns earlier and leaves the mode alone.
    curve.interpolation = engine::CurveInterpolation::Tangent;
}

// Meant for a curve of two keys: slope 2 at the first and level at the second. Further keys keep
// their tangents, and a missing second key is skipped.
void QXExtensionMethods::EaseIn(engine::AnimationCurve& curve) {
    SetTangents(curve, 0, 2, 2);
    SetTangents(curve, 1, 0, 0);
}

// The mirror of EaseIn: level at the first key, slope 2 at the second.
void QXExtensionMethods::EaseOut(engine::AnimationCurve& curve) {
    SetTangents(curve, 0, 0, 0);
    SetTangents(curve, 1, 2, 2);
}

void QXExtensionMethods::SetStartColor(engine::ParticleSystem* particleEffect, const engine::Color& colour, bool withChildren) {
    ForEachEffect(particleEffect, withChildren, [&](engine::ParticleSystem* p) { p->startColor = colour; });
}

void QXExtensionMethods::TintColor(engine::ParticleSystem* particleEffect, const engine::Color& colour, bool withChildren) {
    ForEachEffect(particleEffect, withChildren,
                  [&](engine::ParticleSystem* p) { p->startColor = QXUtils::TintColor(p->startColor, colour); });
}

// ---- insets ----

float QXExtensionMethods::GetLeft(const engine::RectTransform* rect) { return rect->offsetMin().x; }
float QXExtensionMethods::GetBottom(const engine::RectTransform* rect) { return rect->offsetMin().y; }
// Right and top are negated because offsetMax grows outwards to the right and up, while an inset
// counts inwards: an offsetMax.x of -10 is a right inset of 10. The inset helpers need a non-null
// rect.
float QXExtensionMethods::GetRight(const engine::RectTransform* rect) { return -rect->offsetMax().x; }
float QXExtensionMethods::GetTop(const engine::RectTransform* rect) { return -rect->offsetMax().y; }

void QXExtensionMethods::SetLeftRightTopBottom(engine::RectTransform* rect, float left, float right, float top, float bottom) {
    // Left 10, right 20, top 30, bottom 40 become offsetMin (10, 40) and offsetMax (-20, -30).
    rect->SetOffsetMin({left, bottom});
    rect->SetOffsetMax({-right, -top});
}

// The single-side setters write a whole corner, so each reads the other coordinate back to keep it
// unchanged.
void QXExtensionMethods::SetLeft(engine::RectTransform* rect, float value) { rect->SetOffsetMin({value, rect->offsetMin().y}); }
void QXExtensionMethods::SetBottom(engine::RectTransform* rect, float value) { rect->SetOffsetMin({rect->offsetMin().x, value}); }
void QXExtensionMethods::SetRight(engine::RectTransform* rect, float value) { rect->SetOffsetMax({-value, rect->offsetMax().y}); }
void QXExtensionMethods::SetTop(engine::RectTransform* rect, float value) { rect->SetOffsetMax({rect->offsetMax().x, -value}); }
