/*
 * Stands in for an ad service: requests are queued with their result, and Tick, run once per frame
 * in the input phase, calls the callbacks. Plain loads and shows, banners and the video placements
 * share the same two queues. Outcome decides how a request ends, and an attached view can take
 * over the display and report the end of a show itself. Access goes through Instance, which also
 * makes sure that Tick is registered.
 */
#include "core/SimulatedAdNetwork.h"

#include "core/GameSettings.h"

#include "engine/Application.h"
#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>

SimulatedAdNetwork::SimulatedAdNetwork() = default;

namespace {
// Made afresh with every engine context, as the phone's service would be for a new start.
engine::EngineState<SimulatedAdNetwork> network;
}

SimulatedAdNetwork& SimulatedAdNetwork::Instance() {
    SimulatedAdNetwork& n = network.get();
    n.EnsureTicking();
    return n;
}

void SimulatedAdNetwork::EnsureTicking() {
    // Instance runs this on every access, also from within Tick, so the flag keeps the system from
    // being added more than once.
    if (ticking_) return;
    ticking_ = true;
    // The lambda asks for Instance on each frame instead of holding this, so it does not keep a
    // pointer to a network that has been replaced.
    engine::World::Instance().AddSystem(engine::FramePhase::Input, "ads", [] { Instance().Tick(); });
}

// Only letters count, in either case, so "Not-Loaded" and "not loaded" both read as notloaded.
// Anything else gives no value and leaves the choice to the caller.
std::optional<AdOutcome> SimulatedAdNetwork::ParseOutcome(std::string_view text) {
    std::string t;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "complete" || t == "completed") return AdOutcome::Complete;
    if (t == "skip" || t == "skipped") return AdOutcome::Skip;
    if (t == "fail" || t == "failed") return AdOutcome::Fail;
    if (t == "notloaded") return AdOutcome::NotLoaded;
    return std::nullopt;
}

// An outcome set on the object comes before the setting, and an empty or unreadable setting counts
// as Complete.
AdOutcome SimulatedAdNetwork::Outcome() const {
    if (outcome_) return *outcome_;
    std::string text = GameSettings::Get(GameSettings::AD_OUTCOME);
    if (text.empty()) return AdOutcome::Complete;
    if (auto parsed = ParseOutcome(text)) return *parsed;
    engine::Log::WarnOnce("adOutcome '" + text + "' is not complete, skip, fail or notloaded; using complete");
    return AdOutcome::Complete;
}

void SimulatedAdNetwork::Load(SimAdKind kind, const std::string& unitId, LoadDone done) {
    ++loadsRequested;
    // Success is fixed when the load is requested; changing the outcome while it waits does not
    // affect it.
    bool succeed = Outcome() != AdOutcome::NotLoaded;
    engine::Log::Debug("ad network: loading {} unit '{}'", static_cast<int>(kind), unitId);
    loads_.push_back({engine::Time::RealTime() + LOAD_SECONDS, succeed, std::move(done), {}});
}

void SimulatedAdNetwork::FinishShow(SimAdKind kind, const std::string& unitId, ShowDone done) {
    AdOutcome outcome = Outcome();
    if (outcome == AdOutcome::Fail || outcome == AdOutcome::NotLoaded) {
        // Never on screen: it fails on the next frame, and the game was never covered.
        shows_.push_back({SimShowResult::Failed, outcome == AdOutcome::Fail ? "the ad could not be shown" : "no ad loaded",
                          std::move(done)});
        return;
    }
    // A full-screen ad covers the game from its show to its end, as another app's window would.
    Cover(true);
    // Every covered show ends through this wrapper, which pairs the Cover(true) above with one
    // Cover(false). It uncovers before calling done, so the callback can already act on the
    // running game.
    ShowDone ended = [this, done = std::move(done)](SimShowResult result, const std::string& error) {
        Cover(false);
        if (done) done(result, error);
    };
    // With a view, the player's action decides the result, so a Skip outcome has no effect here;
    // only Fail and NotLoaded, handled above, still apply.
    if (view_) {
        if (kind == SimAdKind::Rewarded) {
            view_->ShowRewarded(unitId, [ended](bool completed) {
                ended(completed ? SimShowResult::Completed : SimShowResult::Skipped, "");
            });
        } else {
            view_->ShowInterstitial(unitId, [ended] { ended(SimShowResult::Completed, ""); });
        }
        return;
    }
    // Without a view the ad ends when Tick next empties the queue, and the game stays covered
    // until then.
    shows_.push_back({outcome == AdOutcome::Skip ? SimShowResult::Skipped : SimShowResult::Completed, "", std::move(ended)});
}

void SimulatedAdNetwork::Cover(bool covering) {
    covering_ += covering ? 1 : -1;
    // A view may report the end of a show after Reset has set the count to 0; the floor keeps that
    // from cancelling out the next show's cover.
    if (covering_ < 0) covering_ = 0;
    engine::Application::NotifyCovered(covering_ > 0);
}

void SimulatedAdNetwork::Show(SimAdKind kind, const std::string& unitId, ShowDone done) {
    ++showsRequested;
    engine::Log::Info("ad network: showing {} '{}'", kind == SimAdKind::Rewarded ? "rewarded video" : "interstitial", unitId);
    FinishShow(kind, unitId, std::move(done));
}

void SimulatedAdNetwork::ShowBanner(const std::string& unitId, LoadDone done) {
    if (Outcome() == AdOutcome::NotLoaded) {
        // A failed banner leaves bannerShown_ as it was and does not reach the view; the caller
        // hears of it from Tick.
        loads_.push_back({engine::Time::RealTime() + LOAD_SECONDS, false, std::move(done), {}});
        return;
    }
    bannerShown_ = true;
    if (view_) view_->ShowBanner(unitId);
    loads_.push_back({engine::Time::RealTime() + LOAD_SECONDS, true, std::move(done), {}});
}

void SimulatedAdNetwork::HideBanner() {
    if (bannerShown_ && view_) view_->HideBanner();
    bannerShown_ = false;
}

void SimulatedAdNetwork::InitializeVideo(const std::string& gameId, bool testMode) {
    // Later calls are ignored, along with their testMode, until Reset.
    if (videoInitialized_) return;
    videoInitialized_ = true;
    videoTestMode_ = testMode;
    engine::Log::Info("video network: initialised for game '{}'{}", gameId, testMode ? " in test mode" : "");
    LoadPlacement(PLACEMENT_REWARDED);
    LoadPlacement(PLACEMENT_INTERSTITIAL);
}

void SimulatedAdNetwork::LoadPlacement(const std::string& placement) {
    ++loadsRequested;
    bool succeed = Outcome() != AdOutcome::NotLoaded;
    // There is no callback: the non-empty placement tells Tick to mark it ready instead.
    loads_.push_back({engine::Time::RealTime() + LOAD_SECONDS, succeed, nullptr, placement});
}

bool SimulatedAdNetwork::IsPlacementReady(const std::string& placement) const {
    return std::find(readyPlacements_.begin(), readyPlacements_.end(), placement) != readyPlacements_.end();
}

void SimulatedAdNetwork::ShowPlacement(const std::string& placement, ShowDone done) {
    ++showsRequested;
    // A placement is used up by showing it, so it stops being ready before the ad begins. Whether
    // it was ready is not checked here.
    std::erase(readyPlacements_, placement);
    engine::Log::Info("video network: showing '{}'", placement);
    FinishShow(placement == PLACEMENT_REWARDED ? SimAdKind::Rewarded : SimAdKind::Interstitial, placement,
               [this, placement, done](SimShowResult result, const std::string& error) {
                   // The next load starts after every show, failed ones included, and before done
                   // runs. Inside done the placement is therefore still loading.
                   LoadPlacement(placement);
                   if (done) done(result, error);
               });
}

void SimulatedAdNetwork::Tick() {
    double now = engine::Time::RealTime();
    if (!shows_.empty()) {
        // The queue is moved out first because a callback may show another ad; that one lands in
        // shows_ and waits for the next Tick instead of disturbing this loop.
        auto shows = std::move(shows_);
        shows_.clear();
        for (auto& s : shows)
            if (s.done) s.done(s.result, s.error);
    }
    // Due loads are collected before any callback runs, since a callback that loads again would
    // grow loads_ and invalidate the iterator.
    std::vector<PendingLoad> due;
    for (auto it = loads_.begin(); it != loads_.end();) {
        // The small margin lets a load count as due when rounding leaves the clock a hair short.
        if (it->readyAt <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& load : due) {
        if (!load.placement.empty()) {
            // Two loads of one placement finish as a single entry.
            if (load.succeed && !IsPlacementReady(load.placement)) readyPlacements_.push_back(load.placement);
            continue;
        }
        if (load.done) load.done(load.succeed, load.succeed ? "" : "no fill");
    }
}

// Waiting callbacks are dropped without being called. ticking_ is kept because the frame system
// stays registered, and clearing it would add a second one.
void SimulatedAdNetwork::Reset() {
    outcome_.reset();
    view_ = nullptr;
    bannerShown_ = false;
    videoInitialized_ = false;
    videoTestMode_ = false;
    readyPlacements_.clear();
    loads_.clear();
    shows_.clear();
    covering_ = 0;
    loadsRequested = showsRequested = 0;
}
