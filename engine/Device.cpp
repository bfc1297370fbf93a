/*
 * Answers the game's questions about its machine from environment variables, saved preferences and
 * a little shared state. Locale text is cut into a language code and, for Chinese, the parts after
 * it, which decide between the two Chinese names. Settings, probe result, URL handler and started
 * child processes sit in one DeviceState, which the setters write and the queries read. Opening a
 * page passes through the URL check first, then the handler, the headless case, and last a spawned
 * process.
 */
#include "engine/Device.h"

#include "engine/Backend.h"
#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Web.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

extern char** environ;

namespace engine {

namespace {
struct DeviceState {
    std::optional<bool> reachabilitySetting;
    std::optional<bool> probeResult;
    std::function<void(const std::string&)> openUrlHandler;
    std::vector<pid_t> children;
    bool developmentRun = false;
};

EngineState<DeviceState> deviceState;

DeviceState& State() { return deviceState.get(); }

// Children of xdg-open are reaped whenever another page is opened.
void ReapChildren() {
    auto& kids = State().children;
    // WNOHANG keeps this from blocking. waitpid gives 0 while the child still runs, its pid once
    // it has ended and -1 on an error such as no such child, so only running children stay listed.
    std::erase_if(kids, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

// Checks shape only: hex digits of either case with dashes at four fixed places. The version and
// variant digits are not looked at.
bool LooksLikeUuid(const std::string& id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    }
    return true;
}

std::string MakeUuid() {
    // An identity, not a game draw: its own generator, so the game's random stream is untouched.
    std::random_device device;
    uint32_t seed = device() ^ static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    RandomGenerator gen(seed);
    uint8_t bytes[16];
    for (auto& b : bytes) b = static_cast<uint8_t>(gen.NextUInt() & 0xff);
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4
    // Keeps the low six bits and forces the top two to 10: 0xff becomes 0xbf, so the fourth group
    // begins with 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    static const char* HEX = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Four bytes give eight digits, so the first dash lands at index 8 and the others at 13,
        // 18 and 23, where LooksLikeUuid expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += HEX[bytes[i] >> 4];
        out += HEX[bytes[i] & 0x0f];
    }
    return out;
}
} // namespace

namespace {
std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Traditional Chinese: written in the Hant script, or the region of Taiwan, Hong Kong or Macau
// ("zh_TW.UTF-8", "zh-HK", "zh_Hant_TW").
bool IsTraditionalChinese(std::string_view rest) {
    // An absent mark gives npos, the largest value, so min picks whichever comes first, or keeps
    // the whole text: "_TW.UTF-8" becomes "_TW".
    rest = rest.substr(0, std::min(rest.find('.'), rest.find('@')));
    while (!rest.empty()) {
        size_t start = rest.find_first_not_of("_-");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        size_t end = std::min(rest.find_first_of("_-"), rest.size());
        std::string part = Lower(rest.substr(0, end));
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return true;
        rest.remove_prefix(end);
    }
    return false;
}
} // namespace

std::string Device::LanguageFromLocale(std::string_view locale) {
    // "pt_BR.UTF-8" -> "pt"; "C" and "POSIX" name no language.
    size_t end = 0;
    while (end < locale.size() && std::isalpha(static_cast<unsigned char>(locale[end]))) ++end;
    std::string code = Lower(locale.substr(0, end));
    // Traditional Chinese is a language of its own that the game does not speak; "Chinese" is the
    // simplified writing of the mainland and Singapore.
    if (code == "zh" && IsTraditionalChinese(locale.substr(end))) return "ChineseTraditional";
    static const std::pair<const char*, const char*> TABLE[] = {
        {"en", "English"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"pt", "Portuguese"}, {"ja", "Japanese"},
        {"zh", "Chinese"}, {"es", "Spanish"}, {"ru", "Russian"}, {"ko", "Korean"}, {"it", "Italian"},
        {"de", "German"}, {"fr", "French"}, {"th", "Thai"}, {"tr", "Turkish"},
    };
    // The whole code must match, not just its start: "C" arrives as "c", matches no row and ends
    // as "Unknown".
    for (auto& [prefix, name] : TABLE)
        if (code == prefix) return name;
    return "Unknown";
}

std::string Device::SystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset. The first non-empty one decides, even if it names no
        // language: LC_ALL=C with LANG=pt_BR gives "Unknown".
        if (value && *value) return LanguageFromLocale(value);
    }
    return "Unknown";
}

int Device::ScreenWidth() { return Screen::width(); }
int Device::ScreenHeight() { return Screen::height(); }

std::string Device::DeviceUniqueIdentifier() {
    std::string id = Prefs::GetString(DEVICE_ID_KEY);
    if (LooksLikeUuid(id)) return id;
    // An empty id is the ordinary first run, so only a malformed one is worth a warning.
    if (!id.empty()) Log::Warn("the stored device id was not valid; making a new one");
    id = MakeUuid();
    Prefs::SetString(DEVICE_ID_KEY, id);
    return id;
}

bool Device::IsInternetReachable() {
    auto& s = State();
    if (s.reachabilitySetting) return *s.reachabilitySetting;
    return s.probeResult.value_or(true);
}

void Device::SetReachabilitySetting(std::optional<bool> reachable) { State().reachabilitySetting = reachable; }
void Device::SetProbeResult(bool reachable) { State().probeResult = reachable; }

void Device::SetOpenUrlHandler(std::function<void(const std::string&)> handler) {
    State().openUrlHandler = std::move(handler);
}

bool Device::OpenURL(const std::string& url) {
    // Checked before anything else, so the handler too receives only allowed URLs.
    if (!Web::IsAllowedUrl(url)) {
        Log::Warn("refused to open '{}': only http and https pages open", Web::ForLog(url));
        return false;
    }
    auto& s = State();
    if (s.openUrlHandler) {
        s.openUrlHandler(url);
        return true;
    }
    if (CurrentBackend().IsHeadless()) {
        Log::Info("open URL (headless, not opened): {}", Web::ForLog(url));
        return true;
    }
    ReapChildren();
    std::string program = "xdg-open";
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns the error number itself instead of setting errno.
    // Zero means the process was started, not that a page appeared.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Warn("could not start xdg-open for {} (error {})", Web::ForLog(url), rc);
        return false;
    }
    // Kept only after a successful start, so ReapChildren never passes the initial 0 to waitpid,
    // which would mean any child in the process group.
    s.children.push_back(pid);
    Log::Info("opened {}", Web::ForLog(url));
    return true;
}

std::string Device::PlatformName() { return "Linux"; }

bool Device::IsDevelopmentBuild() {
#ifdef NR_DEVELOPMENT
    return deviceState->developmentRun;
#else
    return false;
#endif
}

void Device::SetDevelopmentRun(bool on) {
#ifdef NR_DEVELOPMENT
    deviceState->developmentRun = on;
#else
    (void)on;
#endif
}

} // namespace engine
