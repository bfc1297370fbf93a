// A fresh game is one call: after a restart of the engine context, a level plays exactly as it does
// in a new process, and every static field of the game is listed for that restart.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "state/GoldInapp.h"

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Regex.h"
#include "engine/SceneLoader.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a played level leaves behind: the saved game, the run's state and every object's place.
struct Outcome {
    // The whole saved game as one string, so a difference in any stored key makes the two runs
    // unequal.
    std::string prefs;
    int gold = 0, crystal = 0, goldMake = 0, state = 0, wave = 0;
    // Kept so that a difference in random draws still shows when it left no trace in the wallet,
    // the wave or the objects.
    engine::RandomState random;
    uint64_t frames = 0;
    std::vector<std::string> objects;
    bool operator==(const Outcome&) const = default;
};

// Plays level 1 from its start to its end and copies the result into plain values. The copies are
// needed because the run is a local that ends with this function, while the caller still has to
// compare two outcomes.
Outcome PlayLevelOne() {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    run.Start(1, 0);
    EXPECT_TRUE(run.RunUntil([] { return engine::SceneLoader::Instance().ActiveScene().name() == "Level" &&
                                         LevelManager::Existing(); },
                             10));
    run.fingerDown = true;
    // The result of the wait is not checked here: the loop also stops at the limit of 400 without
    // a win. The caller finds out from the stored state.
    run.RunUntil([] { return GameManager::state == GameManager::State::Win; }, 400);
    Outcome o;
    o.prefs = engine::Prefs::Dump().dump();
    o.gold = GoldInapp::gold;
    o.crystal = GoldInapp::crystal;
    o.goldMake = GameManager::goldMake;
    o.state = static_cast<int>(GameManager::state);
    // -1 stands for no level manager, which keeps that case apart from wave 0.
    o.wave = LevelManager::Existing() ? LevelManager::Existing()->coutWave : -1;
    o.random = engine::Random::GetState();
    o.frames = engine::Time::frameCount();
    for (const auto& go : engine::World::Instance().Objects()) {
        // Destroyed objects can still be in the world's list, and inactive ones are not in play,
        // so neither counts towards the outcome.
        if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
        engine::Vec3 p = go->transform()->position();
        char at[64];
        // Three decimals are compared, so x = 1.23456 is recorded as 1.235. The depth is left out.
        // snprintf cuts an oversized number to the buffer instead of writing past it.
        std::snprintf(at, sizeof at, " %.3f %.3f", p.x, p.y);
        // Objects are recorded in the order of the world's list, and vectors compare in order, so
        // a changed creation order counts as a difference too.
        o.objects.push_back(go->name() + at);
    }
    return o;
}

// Nothing is cleared between the two calls here. The second run meets whatever the first left in
// the process, and only the setup inside PlayLevelOne can remove it.
TEST(FreshGame, ALevelPlaysTheSameAfterARestartAsInANewProcess) {
    Outcome first = PlayLevelOne();
    // Checked first and fatally: two runs that both stalled in the same way would compare equal
    // and prove nothing.
    ASSERT_EQ(first.state, static_cast<int>(GameManager::State::Win));
    Outcome second = PlayLevelOne();
    EXPECT_EQ(second.prefs, first.prefs);
    EXPECT_EQ(second.gold, first.gold) << "the wallet of the first run leaked into the second";
    EXPECT_EQ(second.goldMake, first.goldMake);
    EXPECT_EQ(second.wave, first.wave);
    // Equal only if the frame counter starts both runs from the same value; a counter that carried
    // on would make the second number larger.
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.random, first.random);
    EXPECT_EQ(second.objects, first.objects);
}

// ---- every static field of a game class is listed in its class's StaticReset ----

// The source without comments and literals, so braces and words in them do not count.
std::string CodeOnly(const std::string& src) {
    // Blanking overwrites characters in place instead of removing them. The length stays the same,
    // and newlines survive, which the test for a directive at the start of a line depends on.
    std::string out = src;
    for (size_t i = 0; i < out.size(); ++i) {
        auto blank = [&](size_t from, size_t to) {
            for (size_t k = from; k < to && k < out.size(); ++k)
                if (out[k] != '\n') out[k] = ' ';
        };
        if (out.compare(i, 2, "//") == 0) {
            size_t end = out.find('\n', i);
            end = end == std::string::npos ? out.size() : end;
            blank(i, end);
            // Left on the newline, so the loop's own step moves to the first character of the next
            // line, where a directive is recognised.
            i = end;
        } else if (out.compare(i, 2, "/*") == 0) {
            size_t end = out.find("*/", i + 2);
            // An unclosed comment runs to the end of the text; otherwise the two closing
            // characters are blanked as well. One is taken off the index afterwards because the
            // loop adds it back.
            end = end == std::string::npos ? out.size() : end + 2;
            blank(i, end);
            i = end - 1;
        } else if (out[i] == '#' && (i == 0 || out[i - 1] == '\n')) {
            // A directive goes on over lines that end in a backslash, so the step of 2 jumps over
            // the backslash and its newline together. Braces inside a macro body would otherwise
            // upset the count of open scopes.
            size_t end = i;
            while (end < out.size() && out[end] != '\n')
                end += out[end] == '\\' && end + 1 < out.size() && out[end + 1] == '\n' ? 2 : 1;
            blank(i, end);
            i = end;
        } else if (out[i] == '"' || out[i] == '\'') {
            char quote = out[i];
            size_t j = i + 1;
            while (j < out.size() && out[j] != quote) j += out[j] == '\\' ? 2 : 1;
            // Only the text between the quotes is blanked. The quotes stay, and the index moves to
            // the closing one so that it is not taken for a new opening.
            blank(i + 1, j);
            i = j;
        }
    }
    return out;
}

// Removes the innermost pair of angle brackets until a pass changes nothing: map<int, vector<int>>
// becomes map<int, vector>, then map. Without this, commas, parentheses and const inside template
// arguments would be read as part of the declaration itself.
std::string WithoutTemplateArguments(std::string s) {
    static const std::regex innermost("<[^<>]*>");
    for (std::string t; (t = std::regex_replace(s, innermost, "")) != s;) s = t;
    return s;
}

// The names of the static data members the statement declares, when they can change (one
// statement may declare several: `static inline int a = 1, b;`). Initialisers in braces reach
// here as a bare '='.
std::vector<std::string> StaticFieldsOf(std::string stmt) {
    // An access label ends in a colon, not a semicolon, so it is still at the front of the
    // statement that follows it and must go before the test for static.
    static const std::regex access(R"(^\s*((public|private|protected)\s*:\s*)+)");
    static const std::regex head(R"(^\s*(inline\s+)?static\s)");
    stmt = std::regex_replace(stmt, access, "");
    if (!std::regex_search(stmt, head)) return {};
    std::vector<std::string> declarators{""};
    int depth = 0;
    for (char c : WithoutTemplateArguments(stmt)) {
        // Only a comma outside brackets separates declarators. In Adopt(void* holder, void
        // (*tearDown)(void*)) the comma is at depth 1, so the function stays in one piece.
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        if (c == ',' && depth == 0)
            declarators.emplace_back();
        else
            declarators.back() += c;
    }
    // Cuts off the initialiser, so the name is the last word left. A declarator without '=' is
    // kept whole, as find then returns npos.
    for (auto& d : declarators) d = d.substr(0, d.find('='));
    static const std::regex pointerToFunction(R"(^[^(]*\(\s*\*\s*(\w+)\s*\)\s*\([^)]*\))");
    std::smatch m;
    // Must come before the next test, which takes a word followed by a parenthesis for a function
    // and would reject void (*hook)().
    if (std::regex_search(declarators[0], m, pointerToFunction)) return {m[1].str()};
    // Looks at the first declarator alone, because that one carries the type and the qualifiers.
    // Constants, functions and references are dropped, as is the reset list itself.
    static const std::regex notAField(R"(\b(constexpr|const|StaticReset|EngineState|mutex|operator)\b|\w\s*\(|&\s*\w+\s*$)");
    if (std::regex_search(declarators[0], notAField)) return {};
    // Takes the last word, stepping over an array size: int marks[3] gives marks.
    static const std::regex name(R"((\w+)\s*(\[[^\]]*\])?\s*$)");
    std::vector<std::string> names;
    for (const auto& d : declarators)
        if (std::regex_search(d, m, name)) names.push_back(m[1].str());
    return names;
}

// One class whose braces are still open. These are kept on a stack, so a nested class collects its
// own fields and its own list, apart from the class around it.
struct ClassScope {
    std::string name;
    std::vector<std::string> fields;
    std::set<std::string> listed;
};

// Walks the classes of one header and reports each static field that no StaticReset of its class lists.
std::vector<std::string> UnlistedFields(const std::string& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string code = CodeOnly(ss.str());
    static const std::regex namespaceHead(R"(\bnamespace\b[^;()]*$)");
    static const std::regex classHead(R"(\b(class|struct|union)\s+(\w+)[^;()]*$)");
    static const std::regex listHead(R"(StaticReset\s+\w+\s*$)");
    static const std::regex word(R"(\w+)");
    // Braces of namespaces and classes are walked; function bodies and the like are skipped;
    // initialisers and reset lists belong to the statement they are in.
    enum Kind { Namespace, Class, Initializer, List, Other };
    std::vector<Kind> kinds;
    std::vector<ClassScope> classes;
    std::vector<std::string> unlisted;
    std::string stmt, list;
    // With no brace open the walk is at file scope, which is treated as a namespace.
    auto here = [&] { return kinds.empty() ? Namespace : kinds.back(); };
    for (char c : code) {
        Kind k = here();
        if (c == '{') {
            std::smatch m;
            if (k == Other || k == Initializer || k == List) {
                // Inner braces repeat the kind around them, so each closing brace pops exactly one
                // entry. In table{{1, 2}, {3, 4}} the statement resumes only after the outermost
                // brace closes.
                kinds.push_back(k);
            } else if (std::regex_search(stmt, namespaceHead)) {
                kinds.push_back(Namespace);
            } else if (std::regex_search(stmt, m, classHead) && stmt.find("enum") == std::string::npos) {
                kinds.push_back(Class);
                classes.push_back({m[2].str(), {}, {}});
            } else if (k == Class && std::regex_search(stmt, listHead)) {
                kinds.push_back(List);
                list.clear();
            } else if (k == Class && !StaticFieldsOf(stmt).empty()) {
                kinds.push_back(Initializer);
                // The '=' marks where the initialiser was, so second{} is later cut to second and
                // the declarators after it are still read from the same statement.
                stmt += '=';
            } else {
                // Function bodies and enums end up here. Their contents are skipped, so a static
                // local such as calls in Level() is not taken for a field.
                kinds.push_back(Other);
            }
            if (kinds.back() == Namespace || kinds.back() == Class) stmt.clear();
            continue;
        }
        if (c == '}') {
            if (kinds.empty()) continue;
            kinds.pop_back();
            if (k == Class) {
                // Compared only when the class closes, so the reset list may stand before or after
                // the fields it names.
                for (const auto& f : classes.back().fields)
                    if (!classes.back().listed.count(f)) unlisted.push_back(file + ": " + classes.back().name + "::" + f);
                classes.pop_back();
            } else if (k == List && here() == Class) {
                for (auto it = std::sregex_iterator(list.begin(), list.end(), word); it != std::sregex_iterator(); ++it)
                    classes.back().listed.insert(it->str());
            }
            if (here() == Namespace || here() == Class) {
                // A function body ends without a semicolon, so its heading is dropped here. After
                // an initialiser or a list the statement goes on to its semicolon and must be
                // kept.
                if (k != Initializer && k != List) stmt.clear();
            }
            continue;
        }
        if (k == Other || k == Initializer) continue;
        if (c == ';' && (k == Namespace || k == Class)) {
            // Only statements directly inside a class are collected; a static variable at
            // namespace scope is not reported.
            if (k == Class)
                for (auto& f : StaticFieldsOf(stmt)) classes.back().fields.push_back(f);
            stmt.clear();
            continue;
        }
        stmt += c;
        if (k == List) list += c;
    }
    return unlisted;
}

TEST(FreshGame, EveryStaticFieldOfAGameClassIsListedForTheRestart) {
    namespace fs = std::filesystem;
    std::vector<std::string> unlisted;
    int headers = 0;
    // The engine and the application too: their class statics restart with the game.
    for (const char* folder : {"engine", "app", "core", "state", "battle", "bosses", "screens", "hangar", "economy", "online",
                               "devtools"}) {
        fs::path dir = fs::path(NR_SOURCE_DIR) / folder;
        // A missing folder is passed over silently, which is why the number of headers is checked
        // after the loop.
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".h") continue;
            ++headers;
            for (auto& u : UnlistedFields(entry.path().string())) unlisted.push_back(u);
        }
    }
    // Guards against an empty pass: with a wrong source folder no header would be read and the
    // list of unlisted fields would be empty as well.
    EXPECT_GT(headers, 50);
    EXPECT_TRUE(unlisted.empty()) << "static fields no StaticReset lists (add them to their class's statics_):\n"
                                  << [&] {
                                         std::string all;
                                         for (auto& u : unlisted) all += "  " + u + "\n";
                                         return all;
                                     }();
}

TEST(FreshGame, TheCheckOfStaticFieldsSeesAFieldLeftOut) {
    std::string file = std::string(::testing::TempDir()) + "nr-static-fields.h";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    std::ofstream(file) << "class Run {\n"
                           "public:\n"
                           "    static inline int level = 1; // {not a list}\n"
                           "    static inline std::array<int, 3> marks = {1, 2, 3};\n"
                           "    static inline int forgotten = 0;\n"
                           "    static inline Ref<Ship> first, second{}, third = {};\n"
                           "    static inline std::map<int, int> table{{1, 2}, {3, 4}}, alsoForgotten;\n"
                           "    static constexpr int MAX = 4;\n"
                           "    static int Level() { static int calls = 0; return level + calls; }\n"
                           "    static inline void (*hook)() = nullptr;\n"
                           "    static void Adopt(void* holder, void (*tearDown)(void*));\n"
                           "private:\n"
                           "    static inline engine::StaticReset statics_{level, marks, hook, first, third, table};\n"
                           "};\n";
    // The names come in order of declaration. second and alsoForgotten show that later declarators
    // are seen, even after braces, while MAX, Level, calls and Adopt must not appear.
    EXPECT_EQ(UnlistedFields(file), (std::vector<std::string>{file + ": Run::forgotten", file + ": Run::second",
                                                               file + ": Run::alsoForgotten"}));
}

} // namespace
