#include "core/AttributionService.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"

namespace {
// Made afresh with every engine context, as the phone's service would be for a new start.
engine::EngineState<AttributionService> service;
}

AttributionService& AttributionService::Instance() { return service.get(); }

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

