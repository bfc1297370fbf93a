// The quick JSON reader builds what the full parser builds, or turns the text down.
#include "BuildPaths.h"

#include "engine/JsonQuick.h"
#include "engine/Resources.h"
#include "engine/TextFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace engine;

namespace {

// The same value of the same kinds, keys in the same order, doubles bit for bit.
bool Same(const Json& a, const Json& b, std::string& where) {
    // The kinds must match before any value is compared: the library's own == calls an integer 1
    // and a double 1.0 equal. Its type_name() says "number" for signed, unsigned and floating
    // values alike, so a mismatch among those reads "number against number".
    if (a.type() != b.type()) {
        where += ": " + std::string(a.type_name()) + " against " + b.type_name();
        return false;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) {
            where += ": sizes differ";
            return false;
        }
        // Both objects are walked in step, so the same keys in another order count as a
        // difference. The size check above keeps ib from running past its end.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) {
                where += ": key " + ia.key() + " against " + ib.key();
                return false;
            }
            // The path grows on a copy, and where takes it over only on failure. A wrong 1 in
            // {"children": [{"a": 1}]} is thus reported under /children/0/a, with no trace of the
            // siblings that matched.
            std::string inner = where + "/" + ia.key();
            if (!Same(ia.value(), ib.value(), inner)) {
                where = inner;
                return false;
            }
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) {
            where += ": sizes differ";
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            std::string inner = where + "/" + std::to_string(i);
            if (!Same(a[i], b[i], inner)) {
                where = inner;
                return false;
            }
        }
        return true;
    }
    if (a.is_number_float()) {
        // Comparing bytes tells -0.0 from 0.0, which == would call equal; the number row of the
        // table below holds both.
        double x = a.get<double>(), y = b.get<double>();
        if (std::memcmp(&x, &y, sizeof x) == 0) return true;
        where += ": " + a.dump() + " against " + b.dump();
        return false;
    }
    // What is left is texts, booleans, null and integers. Their kinds are already known to agree,
    // so == converts nothing here.
    if (a == b) return true;
    where += ": " + a.dump() + " against " + b.dump();
    return false;
}

std::optional<Json> FullParse(const std::string& text) {
    try {
        // The arguments after the text are no callback, exceptions on, and comments skipped.
        // Without the last one, the rows with comments would be refused here.
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace

TEST(JsonQuickTest, ReadsWhatTheFullParserReadsOrTurnsItDown) {
    struct Case {
        const char* text;
        bool quick; // whether the quick reader takes it
    };
    const Case cases[] = {
        {R"({"name": "Ship", "children": [{"a": 1}, [], {}], "on": true, "off": false, "none": null})", true},
        {" \t\r\n[1, -2, 3.5, -0, -0.0, 0, 1e3, 1E-3, 2.5e+10, 0.1, 123456789.123456789]\n", true},
        {"[18446744073709551615, -9223372036854775808, 9223372036854775807, 1.7976931348623157e308, 4.9e-324]", true},
        {R"({"a": 1, "b": 2, "a": {"x": [3]}, "c": 4, "b": "again"})", true}, // later values, first places
        {R"(["tab\there", "quote \" and \\ and \/", "\b\f\n\r", "\u0041\u00e9\u4e2d\u0000end"])", true},
        {R"("just a text")", true},
        {"42", true},
        // Comments wherever blanks may stand, as the full parser skips them.
        {"// a comment\n{\"a\": 1}", true},
        {"{\"a\" /* k */ : /**/ [1 // one\r, 2]} /* end */ // last line", true},
        {"/* a // b */ {\"a\": \"/* not a comment */\"}", true},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]", true},
        // Turned down: the full parser decides.
        {R"(["\ud83d\ude00"])", false},           // a surrogate pair
        {"[\"caf\xc3\xa9\"]", false},             // text past ASCII
        {"[18446744073709551616]", false},        // past a 64-bit integer
        {"[-9223372036854775809]", false},
        {"[1e400]", false},                       // past a double
        {"[1e-400]", false},
        {"\xef\xbb\xbf{\"a\": 1}", false},        // a byte-order mark
        // Broken: both refuse.
        {"", false},
        {"{\"a\": 1,}", false},
        {"[1, 2", false},
        {"{\"a\" 1}", false},
        {"[01]", false},
        {"[1.]", false},
        {"[.5]", false},
        {"[+1]", false},
        {"[\"unended]", false},
        {"[\"a\tb\"]", false},                    // a raw tab inside a text
        {"[\"\\x\"]", false},
        {"[\"\\u12G4\"]", false},
        {"[tru]", false},
        {"{} {}", false},
        {"{\"a\": nul}", false},
        {"{\"a\": 1 /* never closed }", false},
        {"{\"a\": 1 /*/}", false},
        {"{\"a\": 1 / 2}", false},
        {"[1] /", false},
    };
    for (const Case& c : cases) {
        std::optional<Json> quick = JsonQuick::Read(c.text);
        EXPECT_EQ(quick.has_value(), c.quick) << c.text;
        // A refusal leaves nothing to compare; if it was not expected, the line above has already
        // failed the row and the loop goes on to the next.
        if (!quick) continue;
        std::optional<Json> full = FullParse(c.text);
        // This one ends the test instead of going on, because full is dereferenced below.
        ASSERT_TRUE(full.has_value()) << c.text;
        std::string where = c.text;
        EXPECT_TRUE(Same(*quick, *full, where)) << where;
    }
    // 200 arrays, each opened and closed, are well-formed JSON, so it is the depth that gets this
    // text refused; the nested row in the table is shallower and must be taken.
    std::string deep(200, '[');
    deep += std::string(200, ']');
    EXPECT_FALSE(JsonQuick::Read(deep).has_value()) << "deep nesting goes to the full parser";
}

TEST(JsonQuickTest, EveryShippedFileReadsAsTheFullParserReadsIt) {
    namespace fs = std::filesystem;
    for (const char* folder : {"scenes", "templates", "data", "art", "anim"}) {
        std::error_code ec;
        // With ec passed, a folder that cannot be opened gives an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(NR_SOURCE_DIR "/resources") / folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            std::optional<std::string> text = ReadTextFile(entry.path().string());
            ASSERT_TRUE(text.has_value()) << entry.path();
            std::optional<Json> full = FullParse(*text);
            // The full parser has to take every file found; the quick reader may decline one, and
            // then nothing is compared.
            ASSERT_TRUE(full.has_value()) << entry.path();
            std::optional<Json> read = JsonQuick::Read(*text);
            if (!read) continue; // text past ASCII and the like
            std::string where = entry.path().string();
            EXPECT_TRUE(Same(*read, *full, where)) << where;
        }
    }
    // The loop above lets any refusal pass, so it would not notice the quick reader declining
    // everything. This file is the one it is required to take.
    std::optional<std::string> level = ReadTextFile(NR_SOURCE_DIR "/resources/scenes/Level.json");
    ASSERT_TRUE(level.has_value());
    EXPECT_TRUE(JsonQuick::Read(*level).has_value()) << "the play scene is read by the quick reader";
}
