/*
 * Decides when a snapshot of the progress goes to the cloud and when a stored copy is fetched and
 * offered back. A fetch waits in pending_ and ends either in the transport's answer or in Update
 * at its deadline; OnReinstallAnswer or OnLoginAnswer then offers the copy or settles the check.
 * The state of both checks is kept partly in member flags, for this run, and partly in Prefs
 * marks, which outlast it. SendSyncData reads the two together and holds an upload back until the
 * matching check is done.
 */
#include "state/SavedGameManager.h"

#include "state/SyncDataUtil.h"

#include "core/DataTimeUtils.h"

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/StaticReset.h"
#include "engine/Time.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

using namespace engine;

NR_COMPONENT(SavedGameManager) { type.Field("enable", &SavedGameManager::enable); }

namespace {

// A stable identifier of this machine that does not reveal the machine id itself.
std::string HashedMachineId() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(file);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) {
            // Two 64-bit mixes over the same bytes, printed as 16 hex digits each, give 32
            // characters. The prefix, start values and multipliers must stay as they are: another
            // result is another identifier, and the copy stored under the old one would not be
            // found.
            uint64_t a = 1469598103934665603ull, b = 1099511628211ull ^ 0x6e72u;
            for (unsigned char c : "nebula-raider/" + id) {
                a = (a ^ c) * 1099511628211ull;
                b = (b ^ c) * 1469598103934665603ull + 0x9e3779b97f4a7c15ull;
            }
            char text[40];
            std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(a),
                          static_cast<unsigned long long>(b));
            return text;
        }
    }
    return {};
}

// Without a machine id: one made up once and kept beside (not inside) the preferences store, so a
// wiped store (a reinstall) still finds the same device and its cloud copy. The engine's own
// device id lives in the store and would be lost with it.
std::string SavedDeviceId() {
    const std::string& prefsPath = Prefs::Store().Path();
    if (prefsPath.empty()) return {};
    std::filesystem::path file = std::filesystem::path(prefsPath).parent_path() / "device-id";
    std::string id;
    // Only a first line of exactly 32 characters is accepted, the length of the four 8-digit
    // groups printed below; a cut-off file is replaced by a new identifier.
    if (std::ifstream in(file); in && std::getline(in, id) && id.size() == 32) return id;
    std::random_device device; // not game randomness: never touches the seeded generator
    char text[40];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", device(), device(), device(), device());
    id = text;
    std::ofstream out(file);
    if (!(out << id << '\n')) Log::Warn("the device identifier could not be kept in {}", file.string());
    return id;
}

// Worked out once per start of the game.
std::optional<std::string> deviceId;
engine::StaticReset resetDeviceId{deviceId};

std::string DefaultDeviceId() {
    // An optional rather than a test for an empty string: an empty result counts as worked out too
    // and is not looked up again.
    if (!deviceId) {
        std::string machine = HashedMachineId();
        deviceId = machine.empty() ? SavedDeviceId() : machine;
    }
    return *deviceId;
}

} // namespace

// These names are also the tail of the stored lastSyncTime keys, so changing one loses the time
// saved under it.
const char* SyncTypeName(SyncType type) {
    switch (type) {
    case SyncType::WindowDeviceId: return "WindowDeviceId";
    case SyncType::AndroidDeviceId: return "AndroidDeviceId";
    case SyncType::IoSDeviceId: return "IoSDeviceId";
    case SyncType::FacebookId: return "FacebookId";
    }
    return "WindowDeviceId";
}

namespace {

std::shared_ptr<SaveTransport> currentTransport = std::make_shared<CloudDatabaseFacade>();
engine::StaticReset resetTransport{currentTransport};

std::shared_ptr<SaveTransport>& CurrentTransport() { return currentTransport; }

} // namespace

void SavedGameManager::SetTransport(std::shared_ptr<SaveTransport> transport) {
    CurrentTransport() = transport ? std::move(transport) : std::make_shared<CloudDatabaseFacade>();
}

SaveTransport& SavedGameManager::Transport() { return *CurrentTransport(); }

// ---------------------------------------------------------------- remembered state

bool SavedGameManager::IsFirstOpen() { return Prefs::GetInt("firstOpen", 1) == 1; }
// A missing key reads as 1 for the two first-time marks and as 0 for the others, so a fresh
// install starts with both checks still to run and nothing settled.
bool SavedGameManager::IsFirstFBLogin() { return Prefs::GetInt("firstFBLogin", 1) == 1; }
bool SavedGameManager::IsSyncedFromFBSuccess() { return Prefs::GetInt("syscedFB", 0) == 1; }
bool SavedGameManager::IsDidSyncFromFB() { return Prefs::GetInt("didSyscFB", 0) == 1; }
bool SavedGameManager::IsDataSyncOnReinstallSuccess() { return Prefs::GetInt("sysnSuccess", 0) == 1; }
void SavedGameManager::MarkPassFirstOpen() { Prefs::SetInt("firstOpen", 0); }
void SavedGameManager::MarkFirstFBLoginSuccess() { Prefs::SetInt("firstFBLogin", 0); }
void SavedGameManager::MarkSyncedFBSuccess() { Prefs::SetInt("syscedFB", 1); }
void SavedGameManager::MarkDidSyncFromFirebaseFinish() { Prefs::SetInt("didSyscFB", 1); }
void SavedGameManager::MarkSysnedOnNewOrReInstallSuccess() { Prefs::SetInt("sysnSuccess", 1); }
// Clearing this mark stops device uploads through DeviceCheckDone; it does not reopen the
// reinstall check, which looks at firstOpen.
void SavedGameManager::ForceResetSyncState() { Prefs::SetInt("sysnSuccess", 0); }

std::string SavedGameManager::GetLastSyncPrefKey(SyncType type) { return std::string("lastSyncTime") + SyncTypeName(type); }
void SavedGameManager::SetLastSyncTime(SyncType type) { DataTimeUtils::SetDate(GetLastSyncPrefKey(type), DateTime::UtcNow()); }

// ---------------------------------------------------------------- device

std::string SavedGameManager::GetDeviceId() { return DefaultDeviceId(); }

SyncType SavedGameManager::GetDeviceSysnType() {
#ifdef __ANDROID__
    return SyncType::AndroidDeviceId;
#else
    return SyncType::IoSDeviceId;
#endif
}

bool SavedGameManager::IsNetworkAvailable() { return Device::IsInternetReachable(); }

bool SavedGameManager::IsValideData(const SyncDataPtr& data) {
    // With the limit at 3, counters 0 to 2 pass and 3 is refused; a missing copy is refused too.
    return data && data->syncCounter < SGConst::MAX_DEVICE_PER_FB_ACCOUNT;
}

bool SavedGameManager::IsExitOtherDeviceData(const SyncDataPtr& data) {
    return data && !data->deviceId.empty() && data->deviceId != GetDeviceId();
}

// ---------------------------------------------------------------- transport

void SavedGameManager::SendData(const SyncData& data, SyncType type, std::function<void(bool)> callback) {
    // The account node uses the facebookId member as it stands now, so it has to be set before the
    // call; SendSyncData and SysnOnFacebookLogin do that first.
    std::string id = type == SyncType::FacebookId ? facebookId : GetDeviceId();
    Transport().Send(data, type, id, std::move(callback));
}

void SavedGameManager::LoadRemoteData(SyncType type, SysnDataResult sysnDataResult, float waitRequestTimeout) {
    std::string id = type == SyncType::FacebookId ? facebookId : GetDeviceId();
    Fetch(type, id, waitRequestTimeout, std::move(sysnDataResult));
}

void SavedGameManager::Fetch(SyncType type, const std::string& id, float timeoutSeconds, SysnDataResult onAnswer) {
    auto fetch = std::make_shared<PendingFetch>();
    fetch->ticket = ++nextTicket_;
    fetch->deadline = Time::RealTime() + std::max(timeoutSeconds, 0.0f);
    fetch->onAnswer = std::move(onAnswer);
    // Queued before Load, since the transport may answer inside that call: the callback removes
    // the entry, and queuing it afterwards would leave an answered fetch behind.
    pending_.push_back(fetch);

    Ref<SavedGameManager> self(this);
    // The transport may hold its callback for long. The weak pointer finds nothing once the fetch
    // has left pending_ and its last holder has gone, which is how a late answer is dropped.
    std::weak_ptr<PendingFetch> weak = fetch;
    Transport().Load(type, id,
                     [self, weak](SyncDataPtr data, bool haveError) {
                         auto f = weak.lock();
                         SavedGameManager* manager = self.Get();
                         if (!f || !manager || !f->onAnswer) return; // late, or answered already
                         // Emptied and removed before the call, because the answer may start
                         // another fetch; a moved-from function is not sure to be empty, hence the
                         // nullptr.
                         SysnDataResult answer = std::move(f->onAnswer);
                         f->onAnswer = nullptr;
                         std::erase(manager->pending_, f);
                         answer(std::move(data), haveError);
                     },
                     timeoutSeconds);
}

void SavedGameManager::Update() {
    if (pending_.empty()) return;
    double now = Time::RealTime();
    // Works on a copy, since an answer may start a fetch and change pending_ during the loop. An
    // entry answered meanwhile is still in the copy, and its empty onAnswer skips it.
    auto expired = pending_;
    for (auto& f : expired) {
        if (now < f->deadline || !f->onAnswer) continue;
        Log::Warn("the cloud save did not answer within {} s", SGConst::WAIT_RESPONSE_TIMEOUT);
        SysnDataResult answer = std::move(f->onAnswer);
        f->onAnswer = nullptr;
        std::erase(pending_, f);
        // Running out of time is reported as no copy plus an error, so either check stays open for
        // another try. With the do-nothing facade each fetch ends here.
        answer(nullptr, true);
    }
}

// ---------------------------------------------------------------- sending

bool SavedGameManager::DeviceCheckDone() const {
    // The two flags cover this run, the two marks what is remembered between runs. A failed fetch,
    // for one, clears isSyncing_ but puts firstOpen back to 1, so the result stays false.
    return !isSyncing_ && !awaitingReinstallAnswer_ && !IsFirstOpen() && IsDataSyncOnReinstallSuccess();
}

bool SavedGameManager::LoginCheckDone() const {
    return !isSyncingFB_ && !awaitingLoginAnswer_ && !IsFirstFBLogin() && IsDidSyncFromFB();
}

void SavedGameManager::SendSyncData(const std::string& id, bool forceSend) {
    // Switched off or offline, the request is dropped, not queued; the caller has to send again
    // later.
    if (!enable || !IsNetworkAvailable()) return;
    if (!id.empty()) facebookId = id;

    // Forcing skips the "settled" marks, never the restore checks: until a check has run, the
    // copy in the cloud may be the only record of the player's progress.
    if (!facebookId.empty() && (IsSyncedFromFBSuccess() || forceSend) && LoginCheckDone()) {
        SendData(SyncDataUtil::GetAllPlayerPrefData(), SyncType::FacebookId, [](bool success) {
            if (success) SetLastSyncTime(SyncType::FacebookId);
        });
    }
    // DeviceCheckDone asks for the sysnSuccess mark itself, so forcing changes nothing for the
    // device node; for the account it stands in for the syscedFB mark.
    if ((IsDataSyncOnReinstallSuccess() || forceSend) && DeviceCheckDone()) {
        SyncType type = GetDeviceSysnType();
        SendData(SyncDataUtil::GetAllPlayerPrefData(), type, [type](bool success) {
            if (success) SetLastSyncTime(type);
        });
    }
}

// ---------------------------------------------------------------- reinstall check

void SavedGameManager::SyncOnReinstall(SysnFacebookDataEvent event) {
    if (enable && IsNetworkAvailable() && IsFirstOpen() && !isSyncing_ && !awaitingReinstallAnswer_) {
        // Mark and flag are set before the fetch because the transport may answer at once:
        // OnReinstallAnswer clears isSyncing_ and may put firstOpen back to 1, and setting them
        // afterwards would undo that.
        MarkPassFirstOpen();
        isSyncing_ = true;
        Ref<SavedGameManager> self(this);
        LoadRemoteData(GetDeviceSysnType(),
                       [self, event](SyncDataPtr data, bool haveError) {
                           if (SavedGameManager* m = self.Get()) m->OnReinstallAnswer(event, std::move(data), haveError);
                       },
                       static_cast<float>(SGConst::WAIT_RESPONSE_TIMEOUT));
        return;
    }
    if (event) event(nullptr, false, nullptr);
}

void SavedGameManager::OnReinstallAnswer(SysnFacebookDataEvent event, SyncDataPtr data, bool haveError) {
    isSyncing_ = false;
    // haveError is not looked at when a usable copy came with it. A reinstall counter of 999 is
    // still offered, and the copy restored from it carries 1000; a fetched copy with 1000 is no
    // longer offered.
    if (data && !data->deviceId.empty() && data->reinstallSyncCounter < SGConst::MAX_REINSTALL_PERMISS) {
        // Until the player answers, the check counts as not run: a game closed meanwhile asks
        // again at its next start, and nothing is uploaded over the copy on offer.
        awaitingReinstallAnswer_ = true;
        Prefs::SetInt("firstOpen", 1);
        Ref<SavedGameManager> self(this);
        // Shared by the copies of answer, since a function object may be copied on its way through
        // the interface: the first call through any of them wins.
        auto answered = std::make_shared<bool>(false);
        auto answer = [self, data, answered](bool restore) {
            if (*answered) return;
            *answered = true;
            if (SavedGameManager* m = self.Get()) m->awaitingReinstallAnswer_ = false;
            MarkPassFirstOpen();
            MarkSysnedOnNewOrReInstallSuccess();
            if (!restore) return;
            SyncData copy = *data;
            copy.reinstallSyncCounter += 1;
            SyncDataUtil::SetAllPlayerPrefData(copy);
        };
        if (event) event(data, true, answer);
        return;
    }
    if (haveError) {
        // The check runs again at the next start; until then this install sends no device copy.
        Prefs::SetInt("firstOpen", 1);
    } else {
        // An answer without a usable copy settles the check: nothing is on offer, so this device
        // may send its own progress.
        MarkSysnedOnNewOrReInstallSuccess();
    }
    if (event) event(nullptr, false, nullptr);
}

// ---------------------------------------------------------------- login check

void SavedGameManager::SysnOnFacebookLogin(const std::string& id, SysnFacebookDataEvent event) {
    if (!enable || !IsNetworkAvailable() || id.empty()) {
        if (event) event(nullptr, false, nullptr);
        return;
    }
    facebookId = id;
    if (!IsFirstFBLogin() || isSyncingFB_ || awaitingLoginAnswer_) {
        // This install's login check has run or is running: nothing more to offer here.
        if (event) event(nullptr, false, nullptr);
        return;
    }
    // Marked before the fetch, as in SyncOnReinstall: OnLoginAnswer may run inside LoadRemoteData
    // and set the mark back.
    MarkFirstFBLoginSuccess();
    isSyncingFB_ = true;
    Ref<SavedGameManager> self(this);
    LoadRemoteData(SyncType::FacebookId,
                   [self, event](SyncDataPtr data, bool haveError) {
                       if (SavedGameManager* m = self.Get()) m->OnLoginAnswer(event, std::move(data), haveError);
                   },
                   static_cast<float>(SGConst::WAIT_RESPONSE_TIMEOUT));
}

void SavedGameManager::OnLoginAnswer(SysnFacebookDataEvent event, SyncDataPtr data, bool haveError) {
    isSyncingFB_ = false;
    if (IsValideData(data)) {
        if (IsExitOtherDeviceData(data)) {
            awaitingLoginAnswer_ = true;
            Prefs::SetInt("firstFBLogin", 1); // asked again after a restart until answered
            Ref<SavedGameManager> self(this);
            auto answered = std::make_shared<bool>(false);
            auto answer = [self, data, answered](bool restore) {
                if (*answered) return;
                *answered = true;
                if (SavedGameManager* m = self.Get()) m->awaitingLoginAnswer_ = false;
                MarkFirstFBLoginSuccess();
                if (!restore) return;
                SyncData copy = *data;
                copy.syncCounter += 1;
                // Only a restore that went through settles the account here. After a keep,
                // syscedFB stays as it was, and while it is 0 only a forced SendSyncData writes
                // the account node.
                if (SyncDataUtil::SetAllPlayerPrefData(copy)) MarkSyncedFBSuccess();
            };
            // Set before the event, which may answer at once; until it does, firstFBLogin at 1 and
            // awaitingLoginAnswer_ keep LoginCheckDone false.
            MarkDidSyncFromFirebaseFinish();
            if (event) event(data, true, answer);
            return;
        }
        // This device's own copy: settled, and nothing to offer.
        MarkSyncedFBSuccess();
        if (event) event(nullptr, false, nullptr);
    } else {
        // After an error the next login asks again, and LoginCheckDone stays false although
        // didSyscFB is set below.
        if (haveError) Prefs::SetInt("firstFBLogin", 1);
        // No copy to offer: the interface hears so rather than waiting for a question.
        if (event) event(nullptr, false, nullptr);
    }
    MarkDidSyncFromFirebaseFinish();
}
