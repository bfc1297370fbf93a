// The folders include one another only as layering.md allows: each folder the folders before it
// in the game's order, and against that order only the crossings the file lists, each with the
// class and call that need it. A crossing that no file makes any more is taken off the list too.
#include "BuildPaths.h"
#include "helpers/ScratchDir.h"

#include "engine/Regex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct Layering {
    std::map<std::string, std::set<std::string>> mayInclude; // folder -> folders
    std::set<std::string> crossings;                         // "file -> header"
    std::vector<std::string> errors;                         // lines of the file it cannot read
};

// "- core: engine" lines under "## Folders", "- `a/B.cpp` -> `c/D.h`: why" lines under "## Crossings".
Layering Read(const fs::path& file) {
    Layering out;
    std::ifstream in(file);
    const std::regex folder(R"re(^- (\w+):((?: \w+)*)\s*$)re");
    const std::regex crossing(R"re(^- `([\w/.]+)` -> `([\w/.]+)`: \S.*$)re");
    std::string line, section;
    while (std::getline(in, line)) {
        std::smatch m;
        if (line.starts_with("## ")) section = line.substr(3);
        else if (!line.starts_with("- ")) continue;
        else if (section == "Folders" && std::regex_match(line, m, folder)) {
            std::istringstream words(m[2].str());
            auto& allowed = out.mayInclude[m[1]];
            for (std::string w; words >> w;) allowed.insert(w);
        } else if (section == "Crossings" && std::regex_match(line, m, crossing)) {
            if (!out.crossings.insert(m[1].str() + " -> " + m[2].str()).second) out.errors.push_back("listed twice: " + line);
        } else {
            out.errors.push_back("not understood: " + line);
        }
    }
    return out;
}

// Every include of a game folder's header from another folder, as "file -> header".
std::vector<std::pair<std::string, std::string>> Includes(const fs::path& root, const std::set<std::string>& folders) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::regex include(R"re(^\s*#\s*include\s+"(\w+)/([^"]+)")re");
    for (const std::string& folder : folders) {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(root / folder, ec)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            std::ifstream in(e.path());
            std::string file = fs::relative(e.path(), root).generic_string();
            for (std::string line; std::getline(in, line);) {
                std::smatch m;
                if (std::regex_search(line, m, include) && m[1] != folder && folders.count(m[1]))
                    out.emplace_back(file, m[1].str() + "/" + m[2].str());
            }
        }
    }
    return out;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += "  " + line + "\n";
    return all;
}

struct Verdict {
    std::vector<std::string> unlisted; // against the order and not listed
    std::vector<std::string> stale;    // listed, but no file includes it
};

Verdict Judge(const fs::path& root, const Layering& layering) {
    std::set<std::string> folders, used;
    for (const auto& [folder, allowed] : layering.mayInclude) folders.insert(folder);
    Verdict v;
    for (const auto& [file, header] : Includes(root, folders)) {
        std::string from = file.substr(0, file.find('/')), to = header.substr(0, header.find('/'));
        std::string pair = file + " -> " + header;
        if (layering.crossings.count(pair)) used.insert(pair);
        else if (!layering.mayInclude.at(from).count(to)) v.unlisted.push_back(pair);
    }
    for (const std::string& c : layering.crossings)
        if (!used.count(c)) v.stale.push_back(c);
    return v;
}

TEST(Layering, EveryIncludeIsAllowedOrListed) {
    Layering layering = Read(fs::path(NR_SOURCE_DIR) / "layering.md");
    EXPECT_TRUE(layering.errors.empty()) << Lines(layering.errors);
    ASSERT_EQ(layering.mayInclude.size(), 11u) << "engine, the nine game folders and app";
    Verdict v = Judge(NR_SOURCE_DIR, layering);
    EXPECT_TRUE(v.unlisted.empty()) << "includes against the order of the folders that layering.md does not list:\n"
                                    << Lines(v.unlisted);
    EXPECT_TRUE(v.stale.empty()) << "crossings layering.md lists that no file makes:\n" << Lines(v.stale);
}

TEST(Layering, TheCheckSeesACrossingNobodyListed) {
    fs::path root = ScratchDir("layering");
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("layering.md", "## Folders\n- engine:\n- core: engine\n- state: engine core\n"
                         "## Crossings\n- `core/Listed.cpp` -> `state/Store.h`: Listed: `Store::Get`\n"
                         "- `core/Gone.cpp` -> `state/Store.h`: Gone: `Store::Get`\n");
    write("core/Listed.cpp", "#include \"state/Store.h\"\n");
    write("core/Crept.cpp", "#include \"engine/Log.h\"\n  #include \"state/Store.h\"\n");
    write("state/Store.h", "#include \"core/Fine.h\"\n");
    Layering layering = Read(root / "layering.md");
    EXPECT_TRUE(layering.errors.empty()) << Lines(layering.errors);
    Verdict v = Judge(root, layering);
    EXPECT_EQ(v.unlisted, std::vector<std::string>{"core/Crept.cpp -> state/Store.h"});
    EXPECT_EQ(v.stale, std::vector<std::string>{"core/Gone.cpp -> state/Store.h"});
}

} // namespace
