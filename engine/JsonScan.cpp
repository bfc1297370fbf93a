/*
 * Walks a JSON text once by recursive descent, building no values but noting where the members of
 * its outer objects lie. OutlineOf runs a Checker, whose Document calls Value; Value passes each
 * token to the method for its kind, and all of them advance the shared index p_. Two numbers
 * travel down the calls: `depth` bounds the nesting, and `level` tells whether an object is
 * recorded. String reports escapes through escaped_, which the next string overwrites. One refusal
 * anywhere means no outline at all.
 */
#include "engine/JsonScan.h"

namespace engine::JsonScan {
namespace {

// Well inside the full parser's own limit on nesting.
constexpr int MAX_DEPTH = 150;
// A number whose digits before the point plus its exponent stay under this is a finite double.
constexpr int MAX_MAGNITUDE = 300;
// Objects with more members than this find a repeated key through a table.
constexpr size_t FEW_MEMBERS = 16;

// Recursive descent over the grammar, building nothing but the outline.
class Checker {
public:
    Checker(std::string_view text, int depth, Outline& outline) : t_(text), outlineDepth_(depth), out_(outline) {}

    bool Document() {
        SkipSpace();
        out_.whole.begin = p_;
        if (!Value(0, 1)) return false;
        out_.whole.end = p_;
        SkipSpace();
        return p_ == t_.size() && !escapedKey_;
    }

private:
    std::string_view t_;
    size_t p_ = 0;
    int outlineDepth_;
    Outline& out_;
    bool escaped_ = false;    // the last string held an escape
    bool escapedKey_ = false; // a key of an outlined object did

    bool At(char c) const { return p_ < t_.size() && t_[p_] == c; }
    void SkipSpace() { p_ = SkipBlanks(t_, p_); }

    // `level`: the object level this value would be outlined at, or 0.
    bool Value(int depth, int level) {
        if (p_ >= t_.size()) return false;
        switch (t_[p_]) {
        case '{': return Object(depth + 1, level);
        case '[': return Array(depth + 1);
        case '"': return String();
        case 't': return Word("true");
        case 'f': return Word("false");
        case 'n': return Word("null");
        default: return Number();
        }
    }

    bool Word(std::string_view w) {
        // substr shortens itself at the text's end, so a cut-off "tru" simply compares unequal.
        if (t_.substr(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    bool Object(int depth, int level) {
        if (depth > MAX_DEPTH) return false;
        // With an outline depth of 2, the outer object has level 1 and hands 2 to its members.
        // Objects at level 2 are recorded but hand on 0, so deeper ones are checked only.
        bool outlined = level > 0 && level <= outlineDepth_;
        int inner = outlined && level < outlineDepth_ ? level + 1 : 0;
        std::vector<Member> members;
        std::vector<std::string_view> keys;
        std::unordered_map<std::string_view, size_t> at;
        // The opening brace's offset is the object's key in the outline. It equals the begin of
        // the span its parent notes, which is how MembersOf finds it.
        size_t begin = p_++;
        SkipSpace();
        if (!At('}')) {
            while (true) {
                SkipSpace();
                size_t keyBegin = p_;
                if (!At('"') || !String()) return false;
                std::string_view key = t_.substr(keyBegin + 1, p_ - keyBegin - 2);
                // This must come before the member's value is read, since a string there would
                // reset escaped_.
                if (outlined && escaped_) escapedKey_ = true;
                SkipSpace();
                if (!At(':')) return false;
                ++p_;
                SkipSpace();
                size_t valueBegin = p_;
                if (!Value(depth, inner)) return false;
                if (outlined) Note(members, keys, at, key, {valueBegin, p_}, t_[valueBegin]);
                SkipSpace();
                if (At('}')) break;
                if (!At(',')) return false;
                ++p_;
            }
        }
        ++p_;
        // An empty object is recorded with an empty list, so MembersOf can tell it from one that
        // was not outlined.
        if (outlined) out_.objects[begin] = std::move(members);
        return true;
    }

    // `keys` are the members' keys as they stand in the text (which outlives the table of them).
    static void Note(std::vector<Member>& members, std::vector<std::string_view>& keys,
                     std::unordered_map<std::string_view, size_t>& at, std::string_view key, Span value, char kind) {
        // An index equal to the member count means the key is new.
        size_t found = members.size();
        if (members.size() <= FEW_MEMBERS) {
            for (size_t i = 0; i < members.size(); ++i)
                if (keys[i] == key) found = i;
        } else {
            // The table is filled from the earlier keys once, at the first key noted with 17
            // members present. From then on each emplace either adds the new member's index or
            // returns the place of the earlier one.
            if (at.empty())
                for (size_t i = 0; i < keys.size(); ++i) at.emplace(keys[i], i);
            if (auto [it, added] = at.emplace(key, members.size()); !added) found = it->second;
        }
        if (found < members.size()) {
            members[found].value = value;
            members[found].kind = kind;
        } else {
            members.push_back({std::string(key), value, kind});
            keys.push_back(key);
        }
    }

    bool Array(int depth) {
        if (depth > MAX_DEPTH) return false;
        ++p_;
        SkipSpace();
        if (At(']')) return ++p_, true;
        while (true) {
            SkipSpace();
            if (!Value(depth, 0)) return false;
            SkipSpace();
            if (At(']')) return ++p_, true;
            if (!At(',')) return false;
            ++p_;
        }
    }

    bool String() {
        size_t end = StringEnd(t_, p_, escaped_);
        if (end == std::string_view::npos) return false;
        p_ = end;
        return true;
    }

    bool Number() {
        NumberToken n = NumberAt(t_, p_);
        if (n.end == std::string_view::npos) return false;
        p_ = n.end;
        size_t magnitude = n.wholeDigits;
        if (n.exponent != std::string_view::npos) {
            size_t i = n.exponent + 1;
            bool negative = t_[i] == '-';
            // Skips a sign if there is one; NumberAt has made sure that a digit follows.
            if (!IsDigit(t_[i])) ++i;
            int exponent = 0;
            for (; i < n.end; ++i) {
                exponent = exponent * 10 + (t_[i] - '0');
                // Stopping inside the loop keeps a long exponent from overflowing the int. It
                // applies to negative exponents too, so 1e-301 is turned down.
                if (exponent > MAX_MAGNITUDE) return false;
            }
            if (!negative) magnitude += static_cast<size_t>(exponent);
        }
        // 1e298 counts as 1 + 298 = 299 and passes, while 1e299 reaches 300 and is refused. A
        // negative exponent takes nothing off the count of whole digits.
        return magnitude < static_cast<size_t>(MAX_MAGNITUDE);
    }
};

} // namespace

std::optional<Outline> OutlineOf(std::string_view text, int depth) {
    Outline outline;
    if (!Checker(text, depth, outline).Document()) return std::nullopt;
    return outline;
}

} // namespace engine::JsonScan
