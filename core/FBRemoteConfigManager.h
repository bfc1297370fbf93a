#pragma once
// The remote-configuration facade. No service is connected: every value is its empty default, so
// callers run on their local rules (the non-spender group, gold index 0 read as 1 by its caller).
#include "core/AnalyticsEnums.h"
#include "core/Singleton.h"

#include <functional>
#include <string>

class FBRemoteConfigManager : public TSingleton<FBRemoteConfigManager> {
public:
    using FetchCompleted = std::function<void()>;

    // None of these fetch anything; the completion callback is never called.
    void Init(const std::string&, int, FetchCompleted) {}
    void InitDefault() {}
    void InitializeFirebase(const std::string&, int, FetchCompleted) {}
    void InitRemoteConfig(int, FetchCompleted) {}
    void FetchAsync() {}

    std::string GetStringValue(RemoteConfigKey) const { return ""; }
    bool GetBoolValue(RemoteConfigKey) const { return false; }
    int GetIntValue(RemoteConfigKey) const { return 0; }
    float GetFloatValue(RemoteConfigKey) const { return 0.0f; }
    bool IsSpendUserGroup() const { return false; }

    bool WantsUpdate() const override { return false; }
};
