#pragma once
// What the game asks of the machine it runs on: the system language, the screen, a stable id,
// whether the internet is reachable, opening a web page, the platform and the build kind.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    // Preference that keeps the generated device id.
    static constexpr const char* DEVICE_ID_KEY = "DeviceUniqueIdentifier";

    // The system language as one of the game's language names ("English", "Indonesian",
    // "Portuguese", "Japanese", "Chinese", "Spanish", "Russian", "Korean", "Italian", "German",
    // "French", "Thai", "Turkish"), "ChineseTraditional" (Taiwan, Hong Kong, Macau or the Hant
    // script), or "Unknown". Read from LC_ALL, LC_MESSAGES, then LANG.
    static std::string SystemLanguage();
    // The same for one locale text such as "pt_BR.UTF-8".
    static std::string LanguageFromLocale(std::string_view locale);

    // Pixels of the screen the game draws to (the logical view, see Screen.h).
    static int ScreenWidth();
    static int ScreenHeight();

    // A UUID made on first use and kept in the preferences, so it stays the same across runs.
    static std::string DeviceUniqueIdentifier();

    // The reachability setting when one is given, otherwise the last probe's result (reachable
    // until a probe says otherwise).
    static bool IsInternetReachable();
    static void SetReachabilitySetting(std::optional<bool> reachable);
    static void SetProbeResult(bool reachable);

    // Opens an http or https page with the desktop's handler (xdg-open, no shell). Headless runs
    // only log it. False when the URL is refused or the handler could not start.
    static bool OpenURL(const std::string& url);
    // Replaces the desktop handler (tests); null restores it.
    static void SetOpenUrlHandler(std::function<void(const std::string&)> handler);

    static std::string PlatformName();
    static bool IsMobilePlatform() { return false; }
    // A developer run: built with NR_DEVELOPMENT (cheats, debug tools, test ads) and started as one
    // (the developer start scene). A player's build never is; other runs of the developer build
    // play as a player's would.
    static bool IsDevelopmentBuild();
    // Marks the run as a developer run; does nothing in a player's build.
    static void SetDevelopmentRun(bool on);
};

} // namespace engine
