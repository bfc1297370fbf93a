#include "BuildPaths.h"
#include "engine/Resources.h"

#include "engine/ContentCache.h"
#include "engine/ContentFolders.h"

#include "engine/EngineContext.h"
#include "engine/JsonQuick.h"
#include "engine/Log.h"
#include "engine/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

namespace engine {
namespace fs = std::filesystem;
namespace {
// Counted across restarts of the engine, so that a stamp is never met twice.
uint64_t NextDataDirStamp() {
    static uint64_t stamps = 0;
    return ++stamps;
}

// A template and the slot of its compiled form live and go together.
struct KnownTemplate {
    std::shared_ptr<const Template> tmpl;
    std::shared_ptr<TemplatePlanSlot> slot;
};

struct Loaded {
    std::string dataDir = std::string(NR_SOURCE_DIR) + "/resources";
    uint64_t dataDirStamp = NextDataDirStamp();
    std::map<std::string, std::shared_ptr<const Json>> jsonCache;
    std::map<std::string, KnownTemplate> templateCache; // an empty one for a template that could not be read
    std::vector<std::string> extraDirs;
};
EngineState<Loaded> loaded;

// What was made from files' texts, by file, for the whole process (see ContentCache.h). A value
// is handed out again only for the text it was made from.
template <typename Made> class KnownTexts {
public:
    struct Entry {
        std::string text;
        Made made;
        uint64_t lastUse = 0;
    };

    Entry* Find(const std::string& key, const std::string& text) {
        auto it = entries_.find(key);
        if (it == entries_.end() || it->second.text != text) return nullptr;
        it->second.lastUse = ++uses_;
        return &it->second;
    }
    Entry& Keep(const std::string& key, std::string text, Made made) {
        Forget(key);
        bytes_ += text.size();
        Entry& e = entries_[key];
        e = Entry{std::move(text), std::move(made), ++uses_};
        while (bytes_ > ContentCache::TEXT_BUDGET && entries_.size() > 1) ForgetLeastRecent(key);
        return e;
    }
    void Forget(const std::string& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return;
        bytes_ -= it->second.text.size();
        entries_.erase(it);
    }
private:
    void ForgetLeastRecent(const std::string& keep) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first != keep && (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
        if (oldest != entries_.end()) Forget(oldest->first);
    }
    std::unordered_map<std::string, Entry> entries_;
    size_t bytes_ = 0;
    uint64_t uses_ = 0;
};

// Kept across restarts of the engine on purpose: what they hold is checked against the text each time.
KnownTexts<std::shared_ptr<const Json>>& KnownDocuments() {
    static KnownTexts<std::shared_ptr<const Json>> known;
    return known;
}
KnownTexts<KnownTemplate>& KnownTemplates() {
    static KnownTexts<KnownTemplate> known;
    return known;
}
std::unordered_map<const Template*, std::weak_ptr<TemplatePlanSlot>>& PlanSlots() {
    static std::unordered_map<const Template*, std::weak_ptr<TemplatePlanSlot>> slots;
    return slots;
}

void ReportMissing(const std::string& what) { Log::ErrorOnce("missing resource: " + what); }

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

void BuildContext::Error(const std::string& message) const { ReportDataError(file, field, message); }

// The data folder, then the extra content folders.
static std::vector<std::string> ContentRoots() {
    std::vector<std::string> roots{loaded->dataDir};
    roots.insert(roots.end(), loaded->extraDirs.begin(), loaded->extraDirs.end());
    return roots;
}

void ContentFolders::Add(const std::string& dir) {
    auto& dirs = loaded->extraDirs;
    if (std::find(dirs.begin(), dirs.end(), dir) == dirs.end()) dirs.push_back(dir);
    Resources::ClearCache();
}

const std::vector<std::string>& ContentFolders::All() { return loaded->extraDirs; }

void Resources::SetDataDir(const std::string& dir) {
    if (dir != loaded->dataDir) loaded->dataDirStamp = NextDataDirStamp();
    loaded->dataDir = dir;
    ClearCache();
}

const std::string& Resources::DataDir() { return loaded->dataDir; }

uint64_t ContentCache::DataDirStamp() { return loaded->dataDirStamp; }

TemplatePlanSlot* ContentCache::PlanSlotOf(const Template* tmpl) {
    auto it = PlanSlots().find(tmpl);
    if (it == PlanSlots().end()) return nullptr;
    // Whoever holds a template read here holds its slot beside it, so a live one finds its slot.
    return it->second.lock().get();
}

std::shared_ptr<const Json> ContentCache::Parsed(const std::string& file, std::string text, const std::string& fileForErrors) {
    auto& known = KnownDocuments();
    if (auto* e = known.Find(file, text)) return e->made;
    auto parsed = Resources::ParseJson(text, fileForErrors);
    if (!parsed) {
        known.Forget(file);
        return nullptr;
    }
    auto doc = std::make_shared<const Json>(std::move(*parsed));
    known.Keep(file, std::move(text), doc);
    return doc;
}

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
            if (auto text = ReadTextFile(base + ext)) return text;
    }
    ReportMissing("data/" + path);
    return std::nullopt;
}

namespace {
// How deep lists and objects may nest: far past any file of the game, and shallow enough that
// whatever walks a document by recursion stays well inside the stack.
constexpr int MAX_JSON_DEPTH = 200;
static_assert(JsonQuick::MAX_DEPTH <= MAX_JSON_DEPTH, "what the quick reader takes needs no depth check");

// The byte where the nesting first goes past the limit, or npos.
size_t TooDeepAt(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_JSON_DEPTH) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

void LineAndColumn(const std::string& text, size_t offset, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    offset = std::min(offset, text.size());
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') { ++line; column = 1; }
        else ++column;
    }
}
} // namespace

std::optional<Json> Resources::ParseJson(const std::string& text, const std::string& file) {
    // The quick reader nests far less deep than the limit, so only what it turns down is measured.
    if (auto quick = JsonQuick::Read(text)) return quick;
    size_t line, column;
    if (size_t deep = TooDeepAt(text); deep != std::string::npos) {
        LineAndColumn(text, deep, line, column);
        Log::Error("{}:{}:{}: malformed JSON: lists and objects nest deeper than {}", file, line, column, MAX_JSON_DEPTH);
        return std::nullopt;
    }
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        // The byte the parser stopped at is one past the offending character.
        LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0, line, column);
        Log::Error("{}:{}:{}: malformed JSON: {}", file, line, column, e.what());
        return std::nullopt;
    } catch (const Json::exception& e) {
        // A number too large for a double (1e400), and anything else the parser refuses.
        Log::Error("{}: malformed JSON: {}", file, e.what());
        return std::nullopt;
    }
}

const Json* Resources::LoadJson(const std::string& path) {
    auto it = loaded->jsonCache.find(path);
    if (it != loaded->jsonCache.end()) return it->second.get();
    std::shared_ptr<const Json> parsed;
    if (auto text = LoadText(path)) parsed = ContentCache::Parsed("data/" + path, std::move(*text), "data/" + path);
    const Json* result = parsed.get();
    loaded->jsonCache[path] = std::move(parsed);
    return result;
}

const Template* Resources::LoadTemplate(const std::string& path) {
    auto it = loaded->templateCache.find(path);
    if (it != loaded->templateCache.end()) return it->second.tmpl.get();
    KnownTemplate made;
    std::string file;
    for (const std::string& root : ContentRoots()) {
        file = SafeJoin(root + "/templates", path);
        if (file.empty()) break;
        file += ".json";
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) break;
    }
    if (auto text = file.empty() ? std::nullopt : ReadTextFile(file)) {
        // The name asked for is part of the template, so it is part of the key.
        std::string key = file + '\n' + path;
        auto& known = KnownTemplates();
        if (auto* e = known.Find(key, *text)) {
            made = e->made;
        } else if (auto j = ParseJson(*text, "templates/" + path + ".json")) {
            auto tmpl = std::make_shared<Template>();
            tmpl->name = path;
            tmpl->root = std::move(*j);
            made.tmpl = tmpl;
            made.slot = std::make_shared<TemplatePlanSlot>();
            made.slot->source = made.tmpl;
            std::erase_if(PlanSlots(), [](const auto& s) { return s.second.expired(); });
            PlanSlots()[tmpl.get()] = made.slot;
            known.Keep(key, std::move(*text), made);
        } else {
            known.Forget(key);
        }
    } else {
        ReportMissing("templates/" + path);
    }
    const Template* result = made.tmpl.get();
    loaded->templateCache[path] = std::move(made);
    return result;
}

std::string Resources::FindSceneFile(const std::string& name) {
    std::string wanted = Lower(name);
    for (const std::string& root : ContentRoots()) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root + "/scenes", ec)) {
            if (entry.path().extension() != ".json") continue;
            if (Lower(entry.path().stem().string()) == wanted) return entry.path().string();
        }
    }
    return {};
}

std::vector<std::string> Resources::SceneNames() {
    std::vector<std::string> names;
    for (const std::string& root : ContentRoots()) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root + "/scenes", ec))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void Resources::ClearCache() {
    loaded->jsonCache.clear();
    loaded->templateCache.clear();
}

} // namespace engine
