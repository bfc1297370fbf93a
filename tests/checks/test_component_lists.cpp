// The game names every component class in its folder's list, and that list is what registers it:
// every type a scene or template names is registered, and every class that describes itself
// (NR_COMPONENT) is on the list of its own folder.
#include "BuildPaths.h"

#include "engine/Regex.h"
#include "engine/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string Lines(const std::set<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += "  " + line + "\n";
    return all;
}

const char* const FOLDERS[] = {"engine", "core", "state", "battle", "bosses", "screens", "hangar", "economy", "online", "devtools"};

// The component types of an object of a file and of the objects below it.
void TypesOf(const engine::Json& node, std::set<std::string>& types) {
    if (!node.is_object()) return;
    if (node.contains("components") && node["components"].is_array())
        for (const engine::Json& c : node["components"])
            if (c.is_object() && c.contains("type") && c["type"].is_string()) types.insert(c["type"].get<std::string>());
    for (const char* list : {"children", "objects"})
        if (node.contains(list) && node[list].is_array())
            for (const engine::Json& child : node[list]) TypesOf(child, types);
}

TEST(ComponentLists, EveryTypeAFileNamesIsRegistered) {
    std::set<std::string> unknown;
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(NR_SOURCE_DIR) / "resources" / folder)) {
            if (e.path().extension() != ".json") continue;
            ++files;
            std::set<std::string> types;
            TypesOf(engine::Json::parse(ReadFile(e.path()), nullptr, false, true), types);
            for (const std::string& type : types)
                if (!engine::Registry::Find(type)) unknown.insert(type + " (" + e.path().filename().string() + ")");
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(unknown.empty()) << "component types the data names that no list registers:\n" << Lines(unknown);
}

TEST(ComponentLists, EveryDescribedClassIsOnItsFoldersList) {
    const std::regex described(R"re(^\s*NR_COMPONENT(?:_NAMED)?\((\w+)(?:,\s*"(\w+)")?\))re", std::regex::multiline);
    const std::regex listed(R"re(NR_REGISTER\((\w+)\))re");
    std::set<std::string> missing;
    int classes = 0;
    for (const char* folder : FOLDERS) {
        fs::path dir = fs::path(NR_SOURCE_DIR) / folder;
        std::string list = ReadFile(dir / "Components.cpp");
        std::set<std::string> onList;
        for (std::sregex_iterator m(list.begin(), list.end(), listed), end; m != end; ++m) onList.insert((*m)[1]);
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            std::string text = ReadFile(e.path());
            for (std::sregex_iterator m(text.begin(), text.end(), described), end; m != end; ++m) {
                std::string cls = (*m)[1], name = (*m)[2].matched ? (*m)[2].str() : cls;
                ++classes;
                if (!onList.count(cls)) missing.insert(std::string(folder) + "/Components.cpp lacks " + cls);
                else if (!engine::Registry::Find(name)) missing.insert(name + " is listed but not registered");
            }
        }
    }
    EXPECT_GT(classes, 300);
    EXPECT_TRUE(missing.empty()) << "classes that describe themselves but no list registers:\n" << Lines(missing);
}

} // namespace
