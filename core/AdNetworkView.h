#pragma once
// The on-screen face of the simulated ad network: a banner strip, an interstitial that covers the
// screen and can be closed after a few seconds, a rewarded video with a countdown that pays only
// when it runs to the end. The interface layer implements it and hands it to
// SimulatedAdNetwork::SetView; without a view (headless) the network answers with its outcome
// setting instead.
#include <functional>
#include <string>

class AdNetworkView {
public:
    virtual ~AdNetworkView() = default;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner() = 0;
    // closed() once, when the player closes the ad.
    virtual void ShowInterstitial(const std::string& unitId, std::function<void()> closed) = 0;
    // finished(true) when the video ran to the end, finished(false) when the player skipped it.
    virtual void ShowRewarded(const std::string& unitId, std::function<void(bool completed)> finished) = 0;
};
