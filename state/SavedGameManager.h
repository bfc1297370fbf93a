#pragma once
// Keeps a copy of the player's progress in the cloud and brings it back after a reinstall or on a
// first social login: when a snapshot is sent and under which node, when a stored copy is fetched,
// whether a fetched copy may be offered, and what the game remembers about past synchronisations.
#include "state/SaveTransport.h"
#include "core/Singleton.h"

#include "engine/StaticReset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Constants of the cloud save.
struct SGConst {
    static constexpr int32_t WAIT_RESPONSE_TIMEOUT = 10;
    static constexpr const char* NODE_SAVE_GAME = "SavedGame_V8";
    static constexpr const char* NODE_ANDROID_DEVICE = "AndroidDeviceId";
    static constexpr const char* NODE_IOS_DEVICE = "IosDeviceId";
    static constexpr const char* NODE_WINDOW_DEVICE = "WindowDeviceId";
    static constexpr const char* NODE_FACEBOOK_ID = "FacebookId";
    static inline int32_t ONLINE_SYNC_DURATION_IN_SECONDS = 180;
    static inline int32_t MIN_SYNC_DURATION_IN_SECONDS = 0;
    static inline int32_t MAX_DEVICE_PER_FB_ACCOUNT = 3;
    static inline int32_t MAX_REINSTALL_PERMISS = 1000;
    static inline engine::StaticReset statics_{ONLINE_SYNC_DURATION_IN_SECONDS, MIN_SYNC_DURATION_IN_SECONDS,
            MAX_DEVICE_PER_FB_ACCOUNT, MAX_REINSTALL_PERMISS};
};

// The question to the interface: with success and a copy, whether to restore it (answered through
// userActionCallback(true = restore)); success false and no copy: nothing to offer.
using SysnFacebookDataEvent =
    std::function<void(SyncDataPtr data, bool success, std::function<void(bool)> userActionCallback)>;

class SavedGameManager : public TSingleton<SavedGameManager> {
public:
    bool enable = true;
    bool responseSuccess = false;
    bool timeoutCallbacked = false;
    float minDuration = 0;
    std::string facebookId;
    float delaySendDataOnStart = 0;

    bool isSyncing() const { return isSyncing_; }
    bool isSyncingFB() const { return isSyncingFB_; }
    // A copy was offered and the player has not answered yet.
    bool isAwaitingRestoreAnswer() const { return awaitingReinstallAnswer_; }
    bool isAwaitingLoginAnswer() const { return awaitingLoginAnswer_; }

    void Update() override;

    void SendSyncData(const std::string& facebookId, bool forceSend);
    void SysnOnFacebookLogin(const std::string& facebookId, SysnFacebookDataEvent sysnDataEvent);
    void SyncOnReinstall(SysnFacebookDataEvent sysnDataEvent);

    // The transport: meant to store a copy and to fetch one.
    void SendData(const SyncData& data, SyncType type, std::function<void(bool)> callback);
    void LoadRemoteData(SyncType type, SysnDataResult sysnDataResult, float waitRequestTimeout);

    static bool IsValideData(const SyncDataPtr& data);
    static bool IsExitOtherDeviceData(const SyncDataPtr& data);
    static std::string GetDeviceId();
    static SyncType GetDeviceSysnType();
    static bool IsNetworkAvailable();
    static bool IsSendDurationPassed(SyncType type) { (void)type; return true; }
    static void SetLastSyncTime(SyncType type);
    static std::string GetLastSyncPrefKey(SyncType type);
    std::string GetFacebookId() const { return facebookId; }

    static bool IsFirstOpen();
    static bool IsFirstFBLogin();
    static bool IsSyncedFromFBSuccess();
    static bool IsDidSyncFromFB();
    static bool IsDataSyncOnReinstallSuccess();
    static void MarkPassFirstOpen();
    static void MarkFirstFBLoginSuccess();
    static void MarkSyncedFBSuccess();
    static void MarkDidSyncFromFirebaseFinish();
    static void MarkSysnedOnNewOrReInstallSuccess();
    static void ForceResetSyncState();

    // The transport every manager uses (the do-nothing facade unless replaced).
    static void SetTransport(std::shared_ptr<SaveTransport> transport);
    static SaveTransport& Transport();

private:
    struct PendingFetch {
        uint64_t ticket = 0;
        double deadline = 0;
        SysnDataResult onAnswer;
    };

    // Whether this install's restore checks have run, so that its own copy may replace the
    // cloud's.
    bool DeviceCheckDone() const;
    bool LoginCheckDone() const;
    void OnReinstallAnswer(SysnFacebookDataEvent event, SyncDataPtr data, bool haveError);
    void OnLoginAnswer(SysnFacebookDataEvent event, SyncDataPtr data, bool haveError);
    // Starts a fetch that ends in onAnswer exactly once: with the transport's answer, or as a
    // failure once the wait has run out.
    void Fetch(SyncType type, const std::string& id, float timeoutSeconds, SysnDataResult onAnswer);

    bool isSyncing_ = false;
    bool isSyncingFB_ = false;
    bool awaitingReinstallAnswer_ = false;
    bool awaitingLoginAnswer_ = false;
    uint64_t nextTicket_ = 0;
    std::vector<std::shared_ptr<PendingFetch>> pending_;
};
