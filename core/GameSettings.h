#pragma once
// Settings supplied with the build or the machine, not by the player: service hosts, keys and the
// simulated ad network's outcome. Each is read, first found wins, from the environment
// (NR_ + the name in upper snake case: eventHost -> NR_EVENT_HOST), the preference
// "Settings." + name, then resources/data/settings.json. All service settings are empty by
// default, which means offline: nothing is sent, events are only logged.
#include <optional>
#include <string>

class GameSettings {
public:
    // Attribution service developer key.
    static constexpr const char* ATTRIBUTION_DEV_KEY = "attributionDevKey";
    // Host of the game's event server (the upload goes to https://<host>/events.php).
    static constexpr const char* EVENT_HOST = "eventHost";
    // HTTPS URL whose response "Date" header the trusted clock and the world-time ticker read.
    static constexpr const char* TIME_SERVER_URL = "timeServerUrl";
    // URL the start-up internet probe fetches; empty: no probe, reachability from INTERNET_REACHABLE.
    static constexpr const char* INTERNET_PROBE_URL = "internetProbeUrl";
    // "true" or "false": whether the internet counts as reachable without a probe (default true).
    static constexpr const char* INTERNET_REACHABLE = "internetReachable";
    // What the simulated ad network does when no overlay answers: complete, skip, fail, notloaded.
    static constexpr const char* AD_OUTCOME = "adOutcome";
    // What the stand-in store answers to a purchase: purchase, cancel, fail, notready.
    static constexpr const char* STORE_OUTCOME = "storeOutcome";
    // A folder holding the offer feeds (AwardFeed, BestSaleFeed, LiveOpsFeed .json); empty: the
    // shipped ones in resources/data, which hold nothing.
    static constexpr const char* OFFER_FEEDS = "offerFeeds";
    // URL of the picture the internet-speed check downloads once.
    static constexpr const char* SPEED_TEST_URL = "speedTestUrl";

    static std::string Get(const std::string& name);
    static bool GetBool(const std::string& name, bool defaultValue);
    // Overrides a setting for this run (tests, command line); wins over every other source.
    static void Set(const std::string& name, const std::string& value);

    static std::string EnvironmentName(const std::string& name);
};
