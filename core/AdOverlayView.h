#pragma once
// The simulated ad network on screen: a banner strip along the bottom, an interstitial over the
// whole screen whose close button unlocks after a few seconds, and a rewarded video with a
// countdown that pays only when it runs out (closing early skips it). Timing runs on real time,
// so ads play while the game is paused. Windowed runs hand it to SimulatedAdNetwork::SetView;
// headless runs keep answering with the "adOutcome" setting.
#include "core/AdNetworkView.h"

#include "engine/Component.h"
#include "engine/Object.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace engine

class AdOverlayView : public engine::Component, public AdNetworkView {
public:
    static constexpr const char* TEMPLATE = "AdOverlay";

    engine::Ref<engine::SceneObject> banner;
    engine::Ref<engine::Text> bannerLabel;
    engine::Ref<engine::SceneObject> interstitial;
    engine::Ref<engine::Button> interstitialClose;
    engine::Ref<engine::Text> interstitialTimer;
    engine::Ref<engine::SceneObject> rewarded;
    engine::Ref<engine::Button> rewardedClose;
    engine::Ref<engine::Text> rewardedCountdown;
    engine::Ref<engine::Image> rewardedProgress;
    // Real seconds before the interstitial can be closed, and the length of a rewarded video.
    float interstitialCloseDelay = 3;
    float rewardedSeconds = 15;

    // The running overlay, else a persistent one from the "AdOverlay" template (null without it).
    static AdOverlayView* Instance();
    // Sends the network's shows to the overlay (made on first use).
    static void AttachToNetwork();

    void ShowBanner(const std::string& unitId) override;
    void HideBanner() override;
    void ShowInterstitial(const std::string& unitId, std::function<void()> closed) override;
    void ShowRewarded(const std::string& unitId, std::function<void(bool completed)> finished) override;

    // Button actions: the interstitial's close (only once unlocked) and the video's skip/close.
    void OnCloseInterstitial();
    void OnCloseRewarded();

    bool IsBannerShown() const;
    bool IsInterstitialShown() const;
    bool IsRewardedShown() const;
    // Whole seconds left of the video (0 when none plays).
    int RewardedSecondsLeft() const;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EndInterstitial();
    void EndRewarded(bool completed);
    void Refresh();

    std::function<void()> interClosed_;
    std::function<void(bool)> rewardFinished_;
    double interShownAt_ = 0;
    double rewardShownAt_ = 0;
};
