#pragma once
// The persistent facade screens call for ads and attribution. It applies the show rules of the ad
// settings ("AdsData"), the "RemoveAds" flag and the internet flag, keeps the caller's callbacks
// for the mediation's events, sends attribution events, copies purchases to the game's event
// server and probes the internet at start.
#include "core/AdsTypes.h"

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <functional>
#include <string>

class BaseCode : public engine::Component {
public:
    using InterstitalCallback = std::function<void()>;
    using RewardedCallback = std::function<void()>;

    // The application id handed to the attribution service, leading blank included.
    static constexpr const char* APP_ID = " com.cobaltvortex.starskirmish.nebularaider";
    static constexpr const char* EVENTS_PATH = "/events.php";
    static constexpr const char* PREF_REMOVE_ADS = "RemoveAds";
    static constexpr const char* PREF_REMOVE_ADS_OLD = "RemoveAdsNew";
    // Template of the facade with its mediation and adapters.
    static constexpr const char* TEMPLATE = "BaseCode";
    // After a failed probe, an ad request probes again at most this often (real seconds).
    static constexpr double REPROBE_SECONDS = 30.0;
    static constexpr double PROBE_TIMEOUT = 3.0;

    static inline engine::Ref<BaseCode> instance;
    static inline engine::StaticReset statics_{instance};

    bool isHaveInternet = true;
    InterstitalCallback onInterClose;
    RewardedCallback onRewardedLoaded, onRewardedReward, onRewardedClose;
    // The one counter of all count rules and the one time of all time rules.
    float currentCount = 0;
    engine::DateTime lastTimeShow = engine::DateTime::MinValue();

    // The running facade, else a new one from the "BaseCode" template (a bare facade without it).
    static BaseCode* Instance();

    // True while the preference "RemoveAds" does not exist (nor "RemoveAdsNew" = 1, where older saves
    // kept it). Setting false removes ads for good.
    bool isHaveAds() const;
    void SetIsHaveAds(bool value);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(AdsNameSpace _namespace, InterstitalCallback myCallback);
    void ShowInterstitialAsync(AdsNameSpace _namespace, bool isWait, InterstitalCallback myCallback);
    // With internet and a video ready: shows it; _callbackReward runs when it was watched to the end
    // and _callbackClose when it closes, each at most once for this show. Otherwise (position off,
    // no internet, nothing ready) _callbackClose runs at once.
    void ShowRewardedVideo(AdsNameSpace _namespace, RewardedCallback _callbackReward, RewardedCallback _callbackClose);
    bool CheckRewarded();
    bool CheckRewarded(RewardedCallback callback);
    // The position's show rule (see AdsData); advances the shared counter or time.
    bool isShouldShowAds(AdsNameSpace position);

    // Attribution and the event upload.
    void InitAppsflyer();
    void LogPurchaseEvent(const std::string& revenue, const std::string& currency, const std::string& quantity,
                          const std::string& packageID);
    void LogTutorialCompletion();
    void LogLevelAchieved(const std::string& levelName);
    void LogEventToServer(const std::string& eName, const std::string& eValue, const std::string& ePrice);
    engine::Routine UploadEvent(std::string aJSON);
    engine::Routine CheckInternetConnection();
    // https://<event host>/events.php, or empty when no host is set (events are only logged).
    static std::string EventServerUrl();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void HandleInterClosed();
    void HandleRewardedLoaded();
    void HandleRewardedClosed();
    void HandleRewardedRewarded();
    // After a failed probe, looks again (rate-limited) so one bad start does not end ads for the run.
    void ProbeAgainIfOffline();

    bool duplicate = false;
    bool probing = false;
    double lastProbeAt = -1e9;
};
