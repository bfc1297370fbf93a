/*
 * Plays simulated ads on a persistent overlay and reports to the network how each one ended. The
 * network's calls arrive at OverlayLink, which finds or builds the overlay through Instance and
 * forwards them. A full-screen ad stores its callback and start time, Update and Refresh advance
 * it on real time, and EndInterstitial or EndRewarded hides it and calls back. Whether a panel is
 * active is the only record that its ad is running, so panels must be switched through these
 * methods.
 */
#include "core/AdOverlayView.h"

#include "core/SimulatedAdNetwork.h"

#include "engine/SceneObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/StaticReset.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

NR_COMPONENT(AdOverlayView) {
    type.Field("banner", &AdOverlayView::banner)
        .Field("bannerLabel", &AdOverlayView::bannerLabel)
        .Field("interstitial", &AdOverlayView::interstitial)
        .Field("interstitialClose", &AdOverlayView::interstitialClose)
        .Field("interstitialTimer", &AdOverlayView::interstitialTimer)
        .Field("rewarded", &AdOverlayView::rewarded)
        .Field("rewardedClose", &AdOverlayView::rewardedClose)
        .Field("rewardedCountdown", &AdOverlayView::rewardedCountdown)
        .Field("rewardedProgress", &AdOverlayView::rewardedProgress)
        .Field("interstitialCloseDelay", &AdOverlayView::interstitialCloseDelay)
        .Field("rewardedSeconds", &AdOverlayView::rewardedSeconds)
        .Method("OnCloseInterstitial", &AdOverlayView::OnCloseInterstitial)
        .Method("OnCloseRewarded", &AdOverlayView::OnCloseRewarded);
}

namespace {

engine::Ref<AdOverlayView> current;
engine::StaticReset resetCurrent{current};

// The network keeps a plain pointer; this stays valid across scenes and finds (or makes) the
// overlay when an ad is actually shown.
class OverlayLink : public AdNetworkView {
public:
    // Each call resolves the overlay afresh, so one destroyed since the last ad is replaced here.
    // Without a template the banner calls do nothing, while the full-screen calls answer at once.
    void ShowBanner(const std::string& unitId) override {
        if (AdOverlayView* v = AdOverlayView::Instance()) v->ShowBanner(unitId);
    }
    void HideBanner() override {
        if (AdOverlayView* v = AdOverlayView::Instance()) v->HideBanner();
    }
    void ShowInterstitial(const std::string& unitId, std::function<void()> closed) override {
        if (AdOverlayView* v = AdOverlayView::Instance()) return v->ShowInterstitial(unitId, std::move(closed));
        if (closed) closed(); // no overlay: the game must not wait for a close that never comes
    }
    void ShowRewarded(const std::string& unitId, std::function<void(bool)> finished) override {
        if (AdOverlayView* v = AdOverlayView::Instance()) return v->ShowRewarded(unitId, std::move(finished));
        // No overlay means no video was watched, so the caller is released without a reward.
        if (finished) finished(false);
    }
};

void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

} // namespace

// An overlay already marked for destruction counts as gone, since an ad started on it would vanish
// with it. The new one is recorded in current by its own OnCreate, not here.
AdOverlayView* AdOverlayView::Instance() {
    AdOverlayView* live = current.Get();
    if (live && !live->object()->IsDestroyPending()) return live;
    engine::SceneObject* go = engine::InstantiateTemplate(TEMPLATE);
    if (!go) {
        engine::Log::ErrorOnce("the ad overlay template is missing; ads end at once");
        return nullptr;
    }
    engine::KeepAcrossScenes(go);
    AdOverlayView* made = go->GetComponent<AdOverlayView>();
    if (!made) engine::Log::ErrorOnce("the ad overlay template has no AdOverlayView");
    return made;
}

void AdOverlayView::AttachToNetwork() {
    // The static lifetime matters: the network keeps the bare pointer, so the link must outlive
    // every scene. Repeated calls hand over the same object.
    static OverlayLink link;
    SimulatedAdNetwork::Instance().SetView(&link);
}

void AdOverlayView::OnCreate() {
    current = engine::Ref<AdOverlayView>(this);
    if (interstitialClose) interstitialClose->onClick.AddListener([this] { OnCloseInterstitial(); }, this);
    if (rewardedClose) rewardedClose->onClick.AddListener([this] { OnCloseRewarded(); }, this);
    // All panels start hidden, however the template was saved. One left active would count as a
    // running ad with a start time of 0.
    SetActive(banner, false);
    SetActive(interstitial, false);
    SetActive(rewarded, false);
}

void AdOverlayView::OnDestroy() {
    // The check keeps an old overlay, destroyed after its replacement was made, from clearing the
    // reference to the new one.
    if (current.Get() == this) current = {};
}

void AdOverlayView::ShowBanner(const std::string& unitId) {
    if (bannerLabel) bannerLabel->SetText("AD  " + unitId);
    SetActive(banner, true);
}

void AdOverlayView::HideBanner() { SetActive(banner, false); }

void AdOverlayView::ShowInterstitial(const std::string&, std::function<void()> closed) {
    // One full-screen ad at a time: a new one ends the one still up.
    if (IsInterstitialShown()) EndInterstitial();
    if (IsRewardedShown()) EndRewarded(false);
    interClosed_ = std::move(closed);
    interShownAt_ = engine::Time::RealTime();
    SetActive(interstitial, true);
    // Sets the button and timer now, so the first frame doesn't show what the previous ad left
    // behind.
    Refresh();
}

void AdOverlayView::ShowRewarded(const std::string&, std::function<void(bool)> finished) {
    if (IsInterstitialShown()) EndInterstitial();
    if (IsRewardedShown()) EndRewarded(false);
    rewardFinished_ = std::move(finished);
    rewardShownAt_ = engine::Time::RealTime();
    SetActive(rewarded, true);
    Refresh();
}

// Checks the delay itself instead of relying on the button being locked, because the method is
// also registered by name. With the default of 3 seconds, a call at 2.5 is ignored and one at 3
// closes the ad; the 1e-9 absorbs rounding at the limit.
void AdOverlayView::OnCloseInterstitial() {
    if (!IsInterstitialShown()) return;
    if (engine::Time::RealTime() - interShownAt_ + 1e-9 < interstitialCloseDelay) return;
    EndInterstitial();
}

void AdOverlayView::OnCloseRewarded() {
    if (IsRewardedShown()) EndRewarded(false);
}

bool AdOverlayView::IsBannerShown() const { return banner && banner->activeSelf(); }
bool AdOverlayView::IsInterstitialShown() const { return interstitial && interstitial->activeSelf(); }
bool AdOverlayView::IsRewardedShown() const { return rewarded && rewarded->activeSelf(); }

int AdOverlayView::RewardedSecondsLeft() const {
    if (!IsRewardedShown()) return 0;
    double left = rewardedSeconds - (engine::Time::RealTime() - rewardShownAt_);
    return left <= 0 ? 0 : static_cast<int>(std::ceil(left - 1e-9));
}

// Hides the panel and empties the slot before calling back, because the callback may ask for
// another ad at once. That call then finds no ad running, and its own callback isn't overwritten
// afterwards. Clearing the slot also ensures that each callback runs once.
void AdOverlayView::EndInterstitial() {
    SetActive(interstitial, false);
    auto closed = std::move(interClosed_);
    interClosed_ = nullptr;
    if (closed) closed();
}

void AdOverlayView::EndRewarded(bool completed) {
    SetActive(rewarded, false);
    auto finished = std::move(rewardFinished_);
    rewardFinished_ = nullptr;
    if (finished) finished(completed);
}

// The one place that reports a completed video; skipping it or replacing it with another ad passes
// false. The end is tested before Refresh, so a finished video isn't drawn again.
void AdOverlayView::Update() {
    if (IsRewardedShown() && engine::Time::RealTime() - rewardShownAt_ + 1e-9 >= rewardedSeconds) {
        EndRewarded(true);
        return;
    }
    Refresh();
}

void AdOverlayView::Refresh() {
    if (IsInterstitialShown()) {
        // After 1.2 of 3 seconds, 1.8 remain and the timer shows 2. Once unlocked, the close
        // button takes the timer's place.
        double left = interstitialCloseDelay - (engine::Time::RealTime() - interShownAt_);
        bool unlocked = left <= 1e-9;
        if (interstitialClose) {
            interstitialClose->SetInteractable(unlocked);
            interstitialClose->object()->SetActive(unlocked);
        }
        if (interstitialTimer) {
            interstitialTimer->object()->SetActive(!unlocked);
            interstitialTimer->SetText(std::to_string(static_cast<int>(std::ceil(left - 1e-9))));
        }
    }
    if (IsRewardedShown() && rewardedCountdown) {
        int left = RewardedSecondsLeft();
        rewardedCountdown->SetText("Reward in " + std::to_string(left) + "s");
    }
    // The bar fills as the countdown falls: 6 of 15 seconds gives 0.4. The length test avoids
    // dividing by zero.
    if (IsRewardedShown() && rewardedProgress && rewardedSeconds > 0)
        rewardedProgress->SetFillAmount(static_cast<float>((engine::Time::RealTime() - rewardShownAt_) / rewardedSeconds));
}
