#pragma once
// Our stand-in for the install-attribution service: it keeps the events it was sent (for the log
// and for tests). Without a developer key it only logs them.
#include <string>
#include <utility>
#include <vector>

struct AttributionEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class AttributionService {
public:
    static AttributionService& Instance();

    void Init(const std::string& devKey, const std::string& appId);
    void Start();
    void SendEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters);

    bool IsStarted() const { return started_; }
    bool HasDeveloperKey() const { return !devKey_.empty(); }
    const std::string& AppId() const { return appId_; }
    const std::vector<AttributionEvent>& SentEvents() const { return events_; }

private:
    std::string devKey_;
    std::string appId_;
    bool started_ = false;
    std::vector<AttributionEvent> events_;
};
