/*
 * Log calls go through Get(), which builds the stderr logger on first use, so logging works even
 * before Init has run. OpenFile later adds a second sink to that same logger, and the once-only
 * calls share one set of texts already seen.
 */
#include "engine/Log.h"

#include "engine/EngineContext.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <filesystem>
#include <mutex>
#include <unordered_set>

namespace engine::Log {
namespace {
struct Memory {
    std::shared_ptr<spdlog::logger> logger;
    std::mutex onceMutex;
    std::unordered_set<std::string> seen;
};
EngineState<Memory> memory;

// insert tells whether the text was new, so test and record are one step under the lock. Errors
// and warnings share the set: a text logged as one stays silent as the other.
bool FirstTime(const std::string& message) {
    std::lock_guard lock(memory->onceMutex);
    return memory->seen.insert(message).second;
}
} // namespace

void Init(const std::string& level) {
    // A second call keeps the logger and its sinks and changes only the level.
    if (!memory->logger) {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        memory->logger = std::make_shared<spdlog::logger>("game", sink);
        memory->logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        memory->logger->flush_on(spdlog::level::warn);
    }
    SetLevel(level);
}

void OpenFile(const std::string& saveDir) {
    namespace fs = std::filesystem;
    Get();
    std::error_code ec;
    fs::create_directories(saveDir, ec);
    fs::path file = fs::path(saveDir) / FILE_NAME;
    // Has to come before the sink is made, because the `true` there empties an existing file.
    if (fs::exists(file, ec)) fs::rename(file, fs::path(saveDir) / PREVIOUS_FILE_NAME, ec);
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        memory->logger->sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& e) {
        memory->logger->error("cannot open the log file {}: {}", file.string(), e.what());
    }
}

void SetLevel(const std::string& level) {
    Get().set_level(spdlog::level::from_str(level));
}

spdlog::logger& Get() {
    if (!memory->logger) Init("info");
    return *memory->logger;
}

void ErrorOnce(const std::string& message) {
    if (FirstTime(message)) Get().error("{}", message);
}

void WarnOnce(const std::string& message) {
    if (FirstTime(message)) Get().warn("{}", message);
}

} // namespace engine::Log
