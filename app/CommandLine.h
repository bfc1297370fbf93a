#pragma once
// The command line: every value checked before the game starts, so a run never begins on a limit
// it cannot reach or a data folder that is not there.
#include "app/Options.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    // What to run; nothing when the line asked only for help or the version, or was refused.
    std::optional<Options> options;
    // The process's exit code when there is nothing to run (0 for help and the version).
    int exitCode = 0;
    // What to print when there is nothing to run: the help, the version or why the line was refused.
    std::string message;
};

// The longest headless run the limits allow: a million seconds of game time, or a hundred million frames.
inline constexpr double MAX_SECONDS = 1e6;
inline constexpr int64_t MAX_FRAMES = 100'000'000;

// args[0] is the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

} // namespace app
