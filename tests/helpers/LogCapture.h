#pragma once
// Keeps what the game logs while it is alive, so a test can ask whether a line was written.
#include "engine/Log.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <memory>
#include <string>

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        sink_->set_pattern("[%l] %v");
        engine::Log::Get().sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = engine::Log::Get().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a line holding every one of the parts was logged.
    template <typename... Parts> bool Has(const Parts&... parts) const {
        for (const auto& line : sink_->last_formatted())
            if ((... && (line.find(parts) != std::string::npos))) return true;
        return false;
    }
    size_t Count(const std::string& part) const {
        size_t n = 0;
        for (const auto& line : sink_->last_formatted())
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};
