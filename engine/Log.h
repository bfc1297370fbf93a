#pragma once
// The game's log: spdlog to stderr and, once the save folder is known, to a log file there.
#include <spdlog/spdlog.h>
#include <string>

namespace engine::Log {

// Sets up the stderr sink; call once at start. Level names: trace, debug, info, warn, error, off.
void Init(const std::string& level = "info");
// The log file of a run in the save folder, and the previous run's.
inline constexpr const char* FILE_NAME = "nebula-raider.log";
inline constexpr const char* PREVIOUS_FILE_NAME = "nebula-raider.log.1";
// Adds the log file in the save folder (FILE_NAME), keeping the last run's as PREVIOUS_FILE_NAME.
void OpenFile(const std::string& saveDir);
void SetLevel(const std::string& level);
spdlog::logger& Get();

template <typename... Args> void Debug(fmt::format_string<Args...> f, Args&&... a) { Get().debug(f, std::forward<Args>(a)...); }
template <typename... Args> void Info(fmt::format_string<Args...> f, Args&&... a) { Get().info(f, std::forward<Args>(a)...); }
template <typename... Args> void Warn(fmt::format_string<Args...> f, Args&&... a) { Get().warn(f, std::forward<Args>(a)...); }
template <typename... Args> void Error(fmt::format_string<Args...> f, Args&&... a) { Get().error(f, std::forward<Args>(a)...); }

// Logs the message only the first time this exact text is seen (missing resources, repeated faults).
void ErrorOnce(const std::string& message);
void WarnOnce(const std::string& message);

} // namespace engine::Log
