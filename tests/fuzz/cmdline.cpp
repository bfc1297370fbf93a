// The command line: one word a line, parsed and checked the way the game's start does.
#include "FuzzSetup.h"

#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    std::vector<std::string> args{"nebula-raider"};
    std::string text = fuzz::Text(data, size);
    for (size_t at = 0; at <= text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        args.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    app::CommandLine line = app::ParseCommandLine(args);
    if (!line.options) {
        if (line.exitCode == 0 && line.message.empty()) std::abort(); // refused without a word
        return 0;
    }
    // What a run is let to start with ends.
    const app::Options& o = *line.options;
    if (o.seconds && !(std::isfinite(*o.seconds) && *o.seconds > 0 && *o.seconds <= app::MAX_SECONDS)) std::abort();
    if (o.frames && (*o.frames < 1 || *o.frames > static_cast<uint64_t>(app::MAX_FRAMES))) std::abort();
    return 0;
}
