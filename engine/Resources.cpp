#include "BuildPaths.h"
#include "engine/Resources.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;
namespace {
struct Loaded {
    std::string dataDir = std::string(NR_SOURCE_DIR) + "/resources";
    std::map<std::string, std::unique_ptr<Json>> jsonCache;
    std::map<std::string, std::unique_ptr<Template>> templateCache;
};
EngineState<Loaded> loaded;

std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void ReportMissing(const std::string& what) { Log::ErrorOnce("missing resource: " + what); }

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

void BuildContext::Error(const std::string& message) const {
    Log::Error("{}: field '{}': {}", file, field, message);
}

void Resources::SetDataDir(const std::string& dir) {
    loaded->dataDir = dir;
    ClearCache();
}

const std::string& Resources::DataDir() { return loaded->dataDir; }

std::string Resources::SafeJoin(const std::string& folder, const std::string& relative) {
    fs::path rel(relative);
    if (relative.empty() || rel.is_absolute()) return {};
    for (const auto& part : rel)
        if (part == ".." || part.string().find('\\') != std::string::npos) return {};
    return (fs::path(folder) / rel).string();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::string base = SafeJoin(loaded->dataDir + "/data", path);
    if (base.empty()) {
        ReportMissing("data/" + path + " (not a valid resource name)");
        return std::nullopt;
    }
    for (const char* ext : {".json", ".txt", ".tsv", ".csv", ""}) {
        std::error_code ec;
        if (fs::is_regular_file(base + ext, ec))
            if (auto text = ReadFile(base + ext)) return text;
    }
    ReportMissing("data/" + path);
    return std::nullopt;
}

std::optional<Json> Resources::ParseJson(const std::string& text, const std::string& file) {
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        size_t offset = std::min<size_t>(e.byte, text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i + 1 < offset; ++i) {
            if (text[i] == '\n') { ++line; column = 1; }
            else ++column;
        }
        std::string reason = e.what();
        Log::Error("{}:{}:{}: malformed JSON: {}", file, line, column, reason);
        return std::nullopt;
    }
}

const Json* Resources::LoadJson(const std::string& path) {
    auto it = loaded->jsonCache.find(path);
    if (it != loaded->jsonCache.end()) return it->second.get();
    auto text = LoadText(path);
    std::unique_ptr<Json> parsed;
    if (text) {
        if (auto j = ParseJson(*text, "data/" + path)) parsed = std::make_unique<Json>(std::move(*j));
    }
    const Json* result = parsed.get();
    loaded->jsonCache[path] = std::move(parsed);
    return result;
}

const Template* Resources::LoadTemplate(const std::string& path) {
    auto it = loaded->templateCache.find(path);
    if (it != loaded->templateCache.end()) return it->second.get();
    std::unique_ptr<Template> tmpl;
    std::string file = SafeJoin(loaded->dataDir + "/templates", path);
    if (!file.empty()) file += ".json";
    if (auto text = file.empty() ? std::nullopt : ReadFile(file)) {
        if (auto j = ParseJson(*text, "templates/" + path + ".json")) {
            tmpl = std::make_unique<Template>();
            tmpl->name = path;
            tmpl->root = std::move(*j);
        }
    } else {
        ReportMissing("templates/" + path);
    }
    const Template* result = tmpl.get();
    loaded->templateCache[path] = std::move(tmpl);
    return result;
}

std::string Resources::FindSceneFile(const std::string& name) {
    std::string wanted = Lower(name);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(loaded->dataDir + "/scenes", ec)) {
        if (entry.path().extension() != ".json") continue;
        if (Lower(entry.path().stem().string()) == wanted) return entry.path().string();
    }
    return {};
}

std::vector<std::string> Resources::SceneNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(loaded->dataDir + "/scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Resources::ClearCache() {
    loaded->jsonCache.clear();
    loaded->templateCache.clear();
}

} // namespace engine
