#include "app/GameApp.h"
#include "app/Version.h"
#include "engine/LargePages.h"
#include "engine/StartupClock.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

int main(int argc, char** argv) {
    engine::StartupClock::Start();
    engine::BackTheHeapWithLargePages();
    app::Options o;
    CLI::App cli{std::string(app::GAME_NAME) + " - a vertical-scrolling space shoot-'em-up"};
    cli.set_version_flag("--version", app::Version());
    cli.add_flag("--headless", o.headless, "No window: run as fast as possible and print what happened");
    cli.add_option("--seconds", o.seconds, "Stop after this much game time");
    cli.add_option("--frames", o.frames, "Stop after this many frames");
    cli.add_option("--scene", o.scene, "Start scene")->capture_default_str();
    cli.add_option("--seed", o.seed, "Random seed");
    cli.add_option("--save-dir", o.saveDir, "Folder for the saved game and the log");
    cli.add_option("--data-dir", o.dataDir, "Folder of the game's resources");
    cli.add_option("--scenario", o.scenario, "Run a scripted session (JSON list of steps)");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame");
    cli.add_flag("--dump-prefs", o.dumpPrefs, "Print the saved preferences as JSON at exit");
    cli.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")->capture_default_str();
    cli.add_option("--level", o.level, "Start this campaign level");
    cli.add_option("--difficulty", o.difficulty, "Difficulty of --level (0, 1 or 2)");
    cli.add_flag("--endless", o.endless, "Start the endless mode (a saved endless run resumes)")->excludes("--level");
    cli.add_option("--ship", o.ship, "Start ship of --level (1..10)");
    cli.add_option("--wingman", o.wingman, "Wingman (1..7) flying beside the ship for the whole of --level");
    cli.add_flag("--first-frame", o.firstFrame, "Stop once the first frame is shown and print how long each step to it took");
    CLI11_PARSE(cli, argc, argv);

    if (!o.headless) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A video driver asked for by name (such as the off-screen one) needs no display.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if ((!display || !*display) && (!wayland || !*wayland) && (!driver || !*driver)) {
            std::fprintf(stderr, "no display found: running headless\n");
            o.headless = true;
        }
    }
    return app::GameApp(o).Run();
}
