/*
 * Turns the argument list into either a filled Options or an exit code with a text to show, and
 * prints nothing itself. CLI11 writes the values through references into local variables, which
 * reach the result only after the whole line has parsed, so a refused line never hands back
 * half-filled options. Help, the version and a refused line all leave the parser as exceptions,
 * and one catch block covers them.
 */
#include "app/CommandLine.h"

#include "app/Version.h"
#include "state/SyncDataUtil.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app {
namespace {

// Game time to stop at: a NaN or an infinity would never be reached.
std::string CheckSeconds(std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use: "5s" leaves end on the 's' and is
    // refused. Empty text needs its own test, because end then rests on the terminator just as it
    // does after a complete number.
    bool number = !text.empty() && end && *end == '\0';
    if (number && std::isfinite(v) && v > 0 && v <= MAX_SECONDS) return {};
    // The cast drops the decimals std::to_string gives a double, so the limit reads 1000000 and
    // not 1000000.000000.
    return "expected a number of seconds above 0 and at most " + std::to_string(static_cast<int64_t>(MAX_SECONDS)) +
           ", not '" + text + "'";
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    // Read signed, so that a negative count is refused and not wrapped round to a huge one.
    std::optional<int64_t> frames;
    CLI::App cli{std::string(GAME_NAME) + " - a vertical-scrolling space shoot-'em-up"};
    cli.set_version_flag("--version", Version());
    cli.add_flag("--headless", o.headless, "No window: run as fast as possible and print what happened");
    cli.add_option("--seconds", o.seconds, "Stop after this much game time")->check(CLI::Validator(CheckSeconds, "SECONDS"));
    cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::Range(int64_t{1}, MAX_FRAMES));
    cli.add_option("--scene", o.scene, "Start scene")->capture_default_str();
    cli.add_option("--seed", o.seed, "Random seed");
    cli.add_option("--save-dir", o.saveDir, "Folder for the saved game and the log");
    cli.add_option("--data-dir", o.dataDir, "Folder of the game's resources")->check(CLI::ExistingDirectory);
    cli.add_option("--scenario", o.scenario, "Run a scripted session (JSON list of steps)");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame");
    cli.add_flag("--dump-prefs", o.dumpPrefs, "Print the saved preferences as JSON at exit");
    cli.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
        ->capture_default_str()
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    cli.add_option("--level", o.level, "Start this campaign level")->check(CLI::Range(1, static_cast<int>(SyncDataUtil::MAX_LEVEL)));
    cli.add_option("--difficulty", o.difficulty, "Difficulty of --level (0, 1 or 2)")->check(CLI::Range(0, 2));
    // CLI11 looks the excluded name up at this call and throws when it is unknown, so --level has
    // to be added before this flag.
    cli.add_flag("--endless", o.endless, "Start the endless mode (a saved endless run resumes)")->excludes("--level");
    cli.add_option("--ship", o.ship, "Start ship of --level (1..10)")->check(CLI::Range(1, 10));
    cli.add_option("--wingman", o.wingman, "Wingman (1..7) flying beside the ship for the whole of --level")->check(CLI::Range(0, 7));
    cli.add_flag("--first-frame", o.firstFrame, "Stop once the first frame is shown and print how long each step to it took");
#ifdef NR_DEVELOPMENT
    cli.add_flag("--developer", o.developer, "Developer run: the setup panel, then the game with the debug overlay");
    cli.add_option("--editor-tools", o.editorTools,
                   "Apply the wing mirrors, layer setters and boss health tools of a scene or template file and write it back")
        ->check(CLI::ExistingFile);
#endif

    std::vector<const char*> argv;
    // These pointers borrow from args, which must stay unchanged until parse returns.
    for (const std::string& a : args) argv.push_back(a.c_str());
    // CLI11 takes the first entry as the program's name and reads options from the second on, so
    // an empty list becomes a line with no options.
    if (argv.empty()) argv.push_back("nebula-raider");
    CommandLine result;
    try {
        cli.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        // exit gives 0 for help and the version and a nonzero code for an error, and writes its
        // text to the two streams instead of the console.
        result.exitCode = cli.exit(e, out, err);
        result.message = out.str() + err.str();
        return result;
    }
    if (frames) o.frames = static_cast<uint64_t>(*frames);
    result.options = std::move(o);
    return result;
}

} // namespace app
