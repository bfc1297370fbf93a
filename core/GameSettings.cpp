/*
 * Looks a setting up by name through a fixed chain of sources and stops at the first that has it,
 * with an empty text meaning that none did. GetBool builds on Get and only interprets the text.
 * The overrides and the parsed settings file live together in one engine-held state, so the file
 * is parsed once per data folder and not on each lookup.
 */
#include "core/GameSettings.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/TextFile.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {
struct SettingsState {
    std::map<std::string, std::string> overrides;
    bool fileRead = false;
    std::string fileDir;
    engine::Json file = engine::Json::object();
};

engine::EngineState<SettingsState> state;

SettingsState& State() { return state.get(); }

const engine::Json& File() {
    auto& s = State();
    const std::string& dir = engine::Resources::DataDir();
    // The cache is tied to the folder it was read from, so a changed data folder causes a fresh
    // read. The flag is set before reading, so a missing or broken file is remembered as an empty
    // object and not retried.
    if (s.fileRead && s.fileDir == dir) return s.file;
    s.fileRead = true;
    s.fileDir = dir;
    s.file = engine::Json::object();
    std::filesystem::path path = std::filesystem::path(dir) / "data" / "settings.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return s.file;
    auto text = engine::ReadTextFile(path.string());
    if (!text) {
        engine::Log::Error("{}: cannot be read; using no settings", path.string());
        return s.file;
    }
    auto parsed = engine::Resources::ParseJson(*text, path.string());
    if (parsed && parsed->is_object()) s.file = std::move(*parsed);
    else if (parsed) engine::Log::Error("{}: expected an object of settings; using none", path.string());
    return s.file;
}
} // namespace

std::string GameSettings::EnvironmentName(const std::string& name) {
    std::string out = "NR_";
    for (char c : name) {
        // The size test skips the underscore right after the three-character prefix, so EventHost
        // and eventHost both give NR_EVENT_HOST. Each later capital gets its own: adURL gives
        // NR_AD_U_R_L.
        if (std::isupper(static_cast<unsigned char>(c)) && out.size() > 3) out += '_';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string GameSettings::Get(const std::string& name) {
    auto& s = State();
    if (auto it = s.overrides.find(name); it != s.overrides.end()) return it->second;
    // A variable that is present but empty still ends the search here.
    if (const char* env = std::getenv(EnvironmentName(name).c_str())) return env;
    if (engine::Prefs::HasKey("Settings." + name)) return engine::Prefs::GetString("Settings." + name);
    const engine::Json& file = File();
    if (auto it = file.find(name); it != file.end()) {
        if (it->is_string()) return it->get<std::string>();
        if (it->is_boolean()) return it->get<bool>() ? "true" : "false";
        // A number becomes its JSON text, so 1 in the file reads as "1", which GetBool takes as
        // true.
        if (it->is_number()) return it->dump();
        if (!it->is_null()) engine::Log::WarnOnce("settings.json: '" + name + "' should be a text; ignored");
    }
    return "";
}

bool GameSettings::GetBool(const std::string& name, bool defaultValue) {
    std::string v = Get(name);
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
    if (v == "false" || v == "0" || v == "no" || v == "off") return false;
    // An unset setting falls back silently; only a non-empty, unrecognised text is logged.
    if (!v.empty()) engine::Log::WarnOnce("setting '" + name + "' is not a yes/no value: '" + v + "'");
    return defaultValue;
}

void GameSettings::Set(const std::string& name, const std::string& value) { State().overrides[name] = value; }

