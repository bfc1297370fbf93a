#include "core/AttributionService.h"

#include "engine/Log.h"

AttributionService& AttributionService::Instance() {
    static AttributionService service;
    return service;
}

void AttributionService::Init(const std::string& devKey, const std::string& appId) {
    devKey_ = devKey;
    appId_ = appId;
    // The key itself is never written to the log.
    engine::Log::Info("attribution: set up for '{}' {}", appId, devKey.empty() ? "without a developer key (log only)" : "with a developer key");
}

void AttributionService::Start() { started_ = true; }

void AttributionService::SendEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
    std::string text;
    for (auto& [key, value] : parameters) text += (text.empty() ? "" : ", ") + key + "=" + value;
    engine::Log::Info("attribution event {}{}: {}", name, devKey_.empty() ? " (not sent: no developer key)" : "", text);
    events_.push_back({name, std::move(parameters)});
}

void AttributionService::Reset() {
    devKey_.clear();
    appId_.clear();
    started_ = false;
    events_.clear();
}
