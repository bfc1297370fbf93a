#pragma once
// Our stand-in for both ad networks the adapters talk to. Loads answer after a short real-time
// delay; shows go to the on-screen view when one is set, otherwise they end one frame later with
// the outcome setting (GameSettings "adOutcome": complete, skip, fail or notloaded), so tests can
// drive every callback path. The video network's placements load after initialisation and again
// after every show.
#include "core/AdNetworkView.h"

#include "engine/EngineContext.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class AdOutcome { Complete, Skip, Fail, NotLoaded };
enum class SimAdKind { Banner, Interstitial, Rewarded };
enum class SimShowResult { Completed, Skipped, Failed };

class SimulatedAdNetwork {
public:
    // Real seconds a load takes.
    static constexpr double LOAD_SECONDS = 0.5;
    static constexpr const char* PLACEMENT_REWARDED = "Rewarded_Android";
    static constexpr const char* PLACEMENT_INTERSTITIAL = "Interstitial_Android";

    using LoadDone = std::function<void(bool loaded, const std::string& error)>;
    using ShowDone = std::function<void(SimShowResult result, const std::string& error)>;

    static SimulatedAdNetwork& Instance();
    static std::optional<AdOutcome> ParseOutcome(std::string_view text);

    // The outcome set here (tests), else the setting (default complete).
    AdOutcome Outcome() const;
    void SetOutcome(std::optional<AdOutcome> outcome) { outcome_ = outcome; }
    void SetView(AdNetworkView* view) { view_ = view; }
    AdNetworkView* View() const { return view_; }

    // Display network: ad objects per unit identifier.
    void Load(SimAdKind kind, const std::string& unitId, LoadDone done);
    void Show(SimAdKind kind, const std::string& unitId, ShowDone done);
    void ShowBanner(const std::string& unitId, LoadDone done);
    void HideBanner();
    bool IsBannerShown() const { return bannerShown_; }
    // An interstitial or a rewarded video is on screen (the game is covered meanwhile).
    bool IsShowingFullScreen() const { return covering_ > 0; }

    // Video network: placements by name.
    void InitializeVideo(const std::string& gameId, bool testMode);
    bool IsVideoInitialized() const { return videoInitialized_; }
    bool IsVideoTestMode() const { return videoTestMode_; }
    bool IsPlacementReady(const std::string& placement) const;
    void ShowPlacement(const std::string& placement, ShowDone done);

    // Advances loads and headless shows; runs once per frame.
    void Tick();
    void Reset();

    // What was asked of the network (tests and the log).
    int loadsRequested = 0;
    int showsRequested = 0;

private:
    struct PendingLoad {
        double readyAt;
        bool succeed;
        LoadDone done;
        std::string placement; // video network
    };
    struct PendingShow {
        SimShowResult result;
        std::string error;
        ShowDone done;
    };
    template <typename T> friend class engine::EngineState;
    SimulatedAdNetwork();
    void EnsureTicking();
    void LoadPlacement(const std::string& placement);
    void FinishShow(SimAdKind kind, const std::string& unitId, ShowDone done);
    void Cover(bool covering);

    std::optional<AdOutcome> outcome_;
    AdNetworkView* view_ = nullptr;
    bool ticking_ = false;
    int covering_ = 0;
    bool bannerShown_ = false;
    bool videoInitialized_ = false;
    bool videoTestMode_ = false;
    std::vector<std::string> readyPlacements_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingShow> shows_;
};
