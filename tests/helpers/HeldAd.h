#pragma once
// The ad network's screen as a player watching: the ad it is shown stays up until the test closes
// it (a rewarded video as watched to its end).
#include "core/AdNetworkView.h"

#include <functional>
#include <string>
#include <utility>

class HeldAd : public AdNetworkView {
public:
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void ShowInterstitial(const std::string&, std::function<void()> closed) override { close_ = std::move(closed); }
    void ShowRewarded(const std::string&, std::function<void(bool)> finished) override {
        close_ = [finished = std::move(finished)] { finished(true); };
    }
    bool Showing() const { return static_cast<bool>(close_); }
    void Close() {
        auto close = std::move(close_);
        close_ = nullptr;
        if (close) close();
    }

private:
    std::function<void()> close_;
};
