/*
 * Turns the command line into options, settles whether to run headless, and returns what GameApp's
 * Run gives as the exit code.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/LargePages.h"
#include "engine/StartupClock.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    engine::StartupClock::Start();
    engine::BackTheHeapWithLargePages();
    app::CommandLine line = app::ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    // No options means the program ends here: the message goes to stdout when the exit code is 0,
    // otherwise to stderr.
    if (!line.options) {
        std::fputs(line.message.c_str(), line.exitCode == 0 ? stdout : stderr);
        return line.exitCode;
    }
    app::Options o = std::move(*line.options);

    if (!o.headless) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A video driver asked for by name (such as the off-screen one) needs no display.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // A variable set to an empty string counts as unset; any one of the three with a value
        // keeps the window.
        if ((!display || !*display) && (!wayland || !*wayland) && (!driver || !*driver)) {
            std::fprintf(stderr, "no display found: running headless\n");
            o.headless = true;
        }
    }
    return app::GameApp(o).Run();
}
