/*
 * Decides whether an ad may be shown and keeps what its caller wants done afterwards. Banner and
 * interstitial requests pass the internet flag, the remove-ads preference and the show rules; a
 * rewarded video needs an active rule, a connection and a loaded video. Granted requests go to the
 * mediation, whose events come back to the handlers added in Start, and these run the stored
 * callbacks. When an interstitial or video cannot be shown, the closing callback runs at once, so
 * the caller's flow goes on. The connection probe sets the internet flag and, on success, asks the
 * mediation to load ads.
 */
#include "core/BaseCode.h"

#include "core/AdvertisementController.h"
#include "core/AdvertisementData.h"
#include "core/AttributionService.h"
#include "core/CustomEventInfo.h"
#include "core/GameSettings.h"
#include "core/Singleton.h"

#include "engine/Device.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Web.h"

#include <cctype>

using engine::DateTime;

NR_COMPONENT(BaseCode) { type.Field("isHaveInternet", &BaseCode::isHaveInternet); }

namespace {
// Can be null, so callers test it before use and treat null as no ad available.
AdvertisementController* Mediation() { return AdvertisementController::instance.Get(); }

// The slot is emptied before the call. A callback that starts another show can therefore fill the
// same slot without losing its new entry, and a repeated event finds nothing to run.
template <typename F> void RunOnce(F& callback) {
    if (!callback) return;
    auto run = std::move(callback);
    callback = nullptr;
    run();
}

// Letters, digits, dots, hyphens and a colon (for a port) pass. A slash, blank or at sign fails,
// so the setting cannot carry a path or user part into the upload address.
bool ValidHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':')) return false;
    return true;
}
} // namespace

BaseCode* BaseCode::Instance() {
    // A facade already marked for destruction is passed over, so callers do not store callbacks on
    // an object about to go.
    if (BaseCode* existing = instance.Get(); existing && !existing->object()->IsDestroyPending()) return existing;
    if (BaseCode* found = singleton_detail::FindFirst<BaseCode>()) return found;
    if (const engine::Template* t = engine::Resources::LoadTemplate(TEMPLATE)) {
        if (engine::SceneObject* go = engine::Instantiate(t))
            if (BaseCode* made = go->GetComponentInChildren<BaseCode>(true)) return made;
    }
    engine::SceneObject* go = engine::SceneObject::Create("[BaseCode]");
    return go->AddComponent<BaseCode>();
}

// Only flags the extra copy. Start and ProbeAgainIfOffline read the flag, so a second facade
// neither subscribes to the ad events nor starts probes.
void BaseCode::OnCreate() {
    if (!ClaimPersistentInstance(this, instance)) duplicate = true;
}

void BaseCode::Start() {
    if (duplicate) return;
    InitAppsflyer();
    StartRoutine(CheckInternetConnection());
    AdvertisementController::OnInterstitial_Closed.Add([this] { HandleInterClosed(); }, this);
    AdvertisementController::OnRewarded_Loaded.Add([this] { HandleRewardedLoaded(); }, this);
    AdvertisementController::OnRewarded_Closed.Add([this] { HandleRewardedClosed(); }, this);
    AdvertisementController::OnRewarded_Rewarded.Add([this] { HandleRewardedRewarded(); }, this);
}

void BaseCode::OnDestroy() {
    // A duplicate being destroyed must leave the reference to the running facade alone.
    if (instance.Get() == this) instance.Reset();
}

void BaseCode::HandleInterClosed() { RunOnce(onInterClose); }
void BaseCode::HandleRewardedLoaded() { RunOnce(onRewardedLoaded); }
void BaseCode::HandleRewardedClosed() {
    // The show is over: a reward event after this belongs to no show and pays nothing.
    onRewardedReward = nullptr;
    // Runs after the reward slot is cleared, because the close callback may call ShowRewardedVideo
    // again and the reward callback stored by that call has to survive.
    RunOnce(onRewardedClose);
}
void BaseCode::HandleRewardedRewarded() { RunOnce(onRewardedReward); }

// ---- ads ----

bool BaseCode::isHaveAds() const {
    // Older saves kept a bought remove-ads under the shop's own key.
    return !engine::Prefs::HasKey(PREF_REMOVE_ADS) && engine::Prefs::GetInt(PREF_REMOVE_ADS_OLD, 0) != 1;
}

// One-way: true is ignored, so ads cannot be switched back on here. What counts for the new key is
// that it exists, not its value.
void BaseCode::SetIsHaveAds(bool value) {
    if (value) return;
    engine::Prefs::SetInt(PREF_REMOVE_ADS, 1);
    HideBanner();
}

// Asking changes state: a granted time rule restarts the clock and a count rule moves the counter.
// Call it once per real chance to show an ad, and after the other conditions.
bool BaseCode::isShouldShowAds(AdsNameSpace position) {
    const ShowAdvertisementDataInfo* rule = AdvertisementData::Instance().FindRule(position);
    if (!rule) {
        engine::Log::ErrorOnce(std::string("AdsData has no show rule for ") + AdsEnumName(position) + "; no ad there");
        return false;
    }
    if (!rule->isActive) return false;
    if (position == AdsNameSpace::Banner) return true;
    if (rule->type == ShowAdsType::Time) {
        DateTime now = DateTime::Now();
        // The comparison is strict: with a time of 30, a request exactly 30 seconds after the last
        // grant is still refused. The clock starts at the grant, not when the ad closes.
        if ((now - lastTimeShow).TotalSeconds() > rule->time) {
            lastTimeShow = now;
            return true;
        }
        return false;
    }
    // With a count of 2, the first two requests raise the counter to 1 and 2 and are refused; the
    // third is granted and resets it to 0. A count of 0 grants every request. Positions with count
    // rules share this counter, so a refusal at one brings the next ad closer at another.
    if (currentCount >= rule->count) {
        currentCount = 0;
        return true;
    }
    currentCount += 1;
    return false;
}

void BaseCode::ShowBanner() {
    // An offline request is dropped, not queued; the banner needs another call once the connection
    // is back.
    if (!isHaveInternet) {
        ProbeAgainIfOffline();
        return;
    }
    if (isHaveAds() && isShouldShowAds(AdsNameSpace::Banner))
        if (auto* m = Mediation()) m->ShowBanner();
}

void BaseCode::HideBanner() {
    if (auto* m = Mediation()) m->HideBanner();
}

void BaseCode::ShowInterstitial(AdsNameSpace _namespace, InterstitalCallback myCallback) {
    // Drops a callback left from an earlier show, so a late close event cannot run it during this
    // one.
    onInterClose = nullptr;
    if (!isHaveInternet) ProbeAgainIfOffline();
    AdvertisementController* m = Mediation();
    // The rule is asked last on purpose: without mediation, internet or ads, the shared counter
    // and time stay as they are.
    if (m && isHaveInternet && isHaveAds() && isShouldShowAds(_namespace)) {
        // Stored before the show, so a close event raised inside the call finds it.
        onInterClose = std::move(myCallback);
        m->ShowInter();
        return;
    }
    if (myCallback) myCallback();
}

// Same gate as ShowInterstitial, but a callback still waiting from an earlier show is replaced
// only when this request is granted.
void BaseCode::ShowInterstitialAsync(AdsNameSpace _namespace, bool isWait, InterstitalCallback myCallback) {
    if (!isHaveInternet) ProbeAgainIfOffline();
    AdvertisementController* m = Mediation();
    if (m && isHaveInternet && isHaveAds() && isShouldShowAds(_namespace)) {
        onInterClose = std::move(myCallback);
        m->ShowInterAsync(isWait);
        return;
    }
    if (myCallback) myCallback();
}

// Neither the remove-ads preference nor the counter and time rules are consulted here, so players
// who removed ads can still watch a video for a reward.
void BaseCode::ShowRewardedVideo(AdsNameSpace _namespace, RewardedCallback _callbackReward, RewardedCallback _callbackClose) {
    const ShowAdvertisementDataInfo* rule = AdvertisementData::Instance().FindRule(_namespace);
    if (!rule || !rule->isActive) {
        // The caller waits for one of its callbacks: a position that is off ends in the close path.
        if (!rule) engine::Log::ErrorOnce(std::string("AdsData has no show rule for ") + AdsEnumName(_namespace) + "; no video there");
        if (_callbackClose) _callbackClose();
        return;
    }
    onRewardedReward = nullptr;
    onRewardedClose = nullptr;
    if (!isHaveInternet) ProbeAgainIfOffline();
    AdvertisementController* m = Mediation();
    // Either source is enough: the mediation's own loaded flag or its separate Zelvo check.
    if (m && isHaveInternet && (m->isLoadedReward || m->CheckRewardedZelvo())) {
        engine::Log::Info("Ads: Show rewarded");
        // Kept before the show, so even an answer that comes at once finds them.
        onRewardedReward = std::move(_callbackReward);
        onRewardedClose = std::move(_callbackClose);
        m->ShowRewarded();
        return;
    }
    if (_callbackClose) _callbackClose();
}

bool BaseCode::CheckRewarded() {
    if (!isHaveInternet) {
        ProbeAgainIfOffline();
        return false;
    }
    AdvertisementController* m = Mediation();
    return m && (m->isLoadedReward || m->CheckRewardedZelvo());
}

// The callback is kept only when the device is online and no video is ready. On true, or offline,
// it is dropped and will not run, so the caller has to act on the return value. A new call
// replaces the callback of the last one.
bool BaseCode::CheckRewarded(RewardedCallback callback) {
    onRewardedLoaded = nullptr;
    bool ready = CheckRewarded();
    if (!ready && isHaveInternet) onRewardedLoaded = std::move(callback);
    return ready;
}

// ---- attribution and event upload ----

void BaseCode::InitAppsflyer() {
    auto& service = AttributionService::Instance();
    service.Init(GameSettings::Get(GameSettings::ATTRIBUTION_DEV_KEY), APP_ID);
    service.Start();
}

void BaseCode::LogPurchaseEvent(const std::string& revenue, const std::string& currency, const std::string& quantity,
                                const std::string& packageID) {
    AttributionService::Instance().SendEvent("af_purchase", {{"af_revenue", revenue},
                                                             {"af_currency", currency},
                                                             {"af_quantity", quantity},
                                                             {"af_content_id", packageID}});
    // The server copy puts the package id in the name field, the quantity in the value and the
    // revenue in the price; the currency goes to attribution only.
    LogEventToServer(packageID, quantity, revenue);
}

void BaseCode::LogTutorialCompletion() {
    AttributionService::Instance().SendEvent("af_tutorial_completion", {{"af_success", "true"},
                                                                        {"af_tutorial_id", "LevelTutorialBoss"},
                                                                        {"af_tutorial_content", "Xong Tutorial"}});
}

void BaseCode::LogLevelAchieved(const std::string& levelName) {
    AttributionService::Instance().SendEvent("af_level_achieved", {{"af_level", levelName}});
}

std::string BaseCode::EventServerUrl() {
    std::string host = GameSettings::Get(GameSettings::EVENT_HOST);
    if (host.empty()) return "";
    // Cuts the eight characters of the https scheme. A host given with plain http keeps its
    // slashes, fails ValidHost and turns the upload off.
    if (host.starts_with("https://")) host = host.substr(8);
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (!ValidHost(host)) {
        engine::Log::ErrorOnce("eventHost must be a host name (the upload always uses https); events are only logged");
        return "";
    }
    return "https://" + host + EVENTS_PATH;
}

void BaseCode::LogEventToServer(const std::string& eName, const std::string& eValue, const std::string& ePrice) {
    CustomEventInfo info{eName, eValue, ePrice};
    std::string json = info.ToJson();
    engine::Log::Info("event: {}", json);
    StartRoutine(UploadEvent(json));
}

// Takes the text by value because the routine outlives the call that started it; a reference to
// the caller's local string would dangle after the first wait. A failed upload is logged and not
// tried again.
engine::Routine BaseCode::UploadEvent(std::string aJSON) {
    std::string url = EventServerUrl();
    if (url.empty()) {
        engine::Log::Info("event upload: no event server set; not sent");
        co_return;
    }
    auto op = engine::Web::Post(url, aJSON, "application/json");
    while (!op->isDone()) co_await engine::NextFrame(); // no capturing lambda in a co_await (GCC 12 destroys it twice)
    const engine::WebResponse& r = op->response();
    if (r.networkError) engine::Log::Warn("event upload failed: {}", r.error);
    else if (r.status >= 400) engine::Log::Warn("event upload failed: HTTP {}", r.status);
    else engine::Log::Info("Form upload complete!");
}

engine::Routine BaseCode::CheckInternetConnection() {
    // Blocks a second probe while this one waits for its answer.
    probing = true;
    std::string url = GameSettings::Get(GameSettings::INTERNET_PROBE_URL);
    if (url.empty()) {
        // No probe server: the reachability setting decides (reachable by default, the ad network
        // being local).
        engine::Device::SetReachabilitySetting(GameSettings::GetBool(GameSettings::INTERNET_REACHABLE, true));
        isHaveInternet = engine::Device::IsInternetReachable();
    } else {
        auto op = engine::Web::Get(url, PROBE_TIMEOUT);
        while (!op->isDone()) co_await engine::NextFrame(); // no capturing lambda in a co_await (GCC 12 destroys it twice)
        // A redirect such as 302 counts as online; 404 or 500 counts as offline even though a
        // server answered.
        isHaveInternet = !op->response().networkError && op->response().status < 400;
        engine::Device::SetProbeResult(isHaveInternet);
    }
    probing = false;
    // Taken when the probe ends, so the pause before the next one does not include the time spent
    // waiting.
    lastProbeAt = engine::Time::RealTime();
    engine::Log::Info("Connection {}", isHaveInternet ? "True" : "False");
    if (isHaveInternet)
        if (auto* m = Mediation()) {
            // Loading again here is what brings ads back after a later probe succeeds.
            m->LoadInter();
            m->LoadRewarded();
        }
}

// Cheap enough to call on each ad request. After a probe that ended at 100 seconds, a request at
// 120 does nothing and one at 130 starts a new probe. Without a probe address the flag came from a
// setting, so there is nothing to ask again.
void BaseCode::ProbeAgainIfOffline() {
    if (isHaveInternet || probing || duplicate) return;
    if (GameSettings::Get(GameSettings::INTERNET_PROBE_URL).empty()) return;
    if (engine::Time::RealTime() - lastProbeAt < REPROBE_SECONDS) return;
    StartRoutine(CheckInternetConnection());
}
