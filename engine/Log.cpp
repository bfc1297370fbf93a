#include "engine/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <filesystem>
#include <mutex>
#include <unordered_set>

namespace engine::Log {
namespace {
std::shared_ptr<spdlog::logger> logger;
std::mutex onceMutex;
std::unordered_set<std::string> seen;

bool FirstTime(const std::string& message) {
    std::lock_guard lock(onceMutex);
    return seen.insert(message).second;
}
} // namespace

void Init(const std::string& level) {
    if (!logger) {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        logger = std::make_shared<spdlog::logger>("game", sink);
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        logger->flush_on(spdlog::level::warn);
    }
    SetLevel(level);
}

void OpenFile(const std::string& saveDir) {
    namespace fs = std::filesystem;
    Get();
    std::error_code ec;
    fs::create_directories(saveDir, ec);
    fs::path file = fs::path(saveDir) / "nebula-raider.log";
    if (fs::exists(file, ec)) fs::rename(file, fs::path(saveDir) / "nebula-raider.log.1", ec);
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        logger->sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& e) {
        logger->error("cannot open the log file {}: {}", file.string(), e.what());
    }
}

void SetLevel(const std::string& level) {
    Get().set_level(spdlog::level::from_str(level));
}

spdlog::logger& Get() {
    if (!logger) Init("info");
    return *logger;
}

void ErrorOnce(const std::string& message) {
    if (FirstTime(message)) Get().error("{}", message);
}

void WarnOnce(const std::string& message) {
    if (FirstTime(message)) Get().warn("{}", message);
}

} // namespace engine::Log
