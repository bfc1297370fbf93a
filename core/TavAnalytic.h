#pragma once
// A second event logger that nothing calls; kept for the places that may.
#include "core/AnalyticsEnums.h"

#include "engine/Component.h"
#include "engine/StaticReset.h"

#include <string>

class TavAnalytic : public engine::Component {
public:
    std::string mAnalyticUserId;
    bool enableLog = false;

    // The existing logger, else one found in the scene, else a new persistent "[TavAnalytic]".
    static TavAnalytic* Instance();
    static bool IsMobilePlatform();

    void Init(bool enable) { enableLog = enable; }
    void InitializeFirebase() {}
    static void LogEvent(GameEvent name);
    static void LogEvent(GameEvent name, const std::string& value);
    static void LogEvent(GameEvent name, float value);

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<TavAnalytic> mInstance;
    static inline engine::StaticReset statics_{mInstance};
};
