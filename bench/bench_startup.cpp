// The game's start, measured from outside: each run spawns the real game with --first-frame and
// reads the phases it prints. "to_main" is the dynamic loader and the static set-up before main();
// "driver" is the graphics driver's own loading (the window and renderer), which the aim leaves
// out; the iteration time is the windowed start to the first frame on screen without it.
// The window uses SDL_VIDEODRIVER if set, else the off-screen driver (no display needed).
#include "BuildPaths.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Run {
    bool ok = false;
    long long spawnedNs = 0, endedNs = 0;
    std::map<std::string, double> phases, parts;
    long long mainNs = 0;
};

// Spawns the game with these arguments and reads what it prints.
Run RunGame(const std::vector<std::string>& args, bool windowed) {
    Run run;
    // One save folder for every run of this program, gone when it ends.
    static const struct SaveFolder {
        std::string path;
        SaveFolder() {
            char folder[] = "/tmp/nr-bench-startup-XXXXXX";
            if (mkdtemp(folder)) path = folder;
        }
        ~SaveFolder() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } folder;
    if (folder.path.empty()) return run;
    const std::string& saves = folder.path;
    std::vector<std::string> argv{NR_GAME_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"--log-level", "warn", "--save-dir", saves});
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0 && std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0) env.emplace_back(*e);
    const char* video = std::getenv("SDL_VIDEODRIVER");
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    env.push_back(std::string("SDL_VIDEODRIVER=") + (video && *video && windowed && std::strcmp(video, "dummy") != 0 ? video : windowed ? "offscreen" : "dummy"));
    env.push_back(std::string("SDL_AUDIODRIVER=") + (audio && *audio ? audio : "dummy"));
    // The window's graphics driver keeps modules the leak check cannot trace (sanitizer builds).
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char*> cenv;
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    run.spawnedNs = NowNs();
    int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return run;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.endedNs = NowNs();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string tag, name, part;
        words >> tag >> name;
        if (tag != "startup") continue;
        if (name == "part") {
            double ms = 0;
            words >> part >> ms;
            run.parts[part] = ms;
        } else if (name == "main_at_ns") {
            words >> run.mainNs;
        } else {
            double ms = 0;
            words >> ms;
            run.phases[name] = ms;
        }
    }
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.mainNs != 0;
    return run;
}

// Sums over the iterations, shown as means.
struct Means {
    std::map<std::string, double> sums;
    void Add(const std::string& name, double ms) { sums[name] += ms; }
    void Report(benchmark::State& state) const {
        for (const auto& [name, sum] : sums) state.counters[name] = benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
    }
};

void BM_WindowedStartToFirstFrame(benchmark::State& state) {
    Means means;
    for (auto _ : state) {
        Run run = RunGame({"--first-frame"}, true);
        if (!run.ok || !run.phases.count("first_frame_presented")) {
            state.SkipWithError("the game did not show a first frame");
            return;
        }
        double toMain = static_cast<double>(run.mainNs - run.spawnedNs) / 1e6;
        double driver = run.parts["driver"];
        double total = toMain + run.phases["first_frame_presented"];
        state.SetIterationTime((total - driver) / 1e3);
        means.Add("to_main_ms", toMain);
        means.Add("driver_ms", driver);
        means.Add("with_driver_ms", total);
        means.Add("scene_loaded_ms", toMain + run.phases["scene_loaded"] - driver);
        for (const char* part : {"art_files", "art", "textures", "fonts"}) means.Add(std::string(part) + "_ms", run.parts[part]);
    }
    means.Report(state);
}
BENCHMARK(BM_WindowedStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(std::getenv("NR_BENCH_SMOKE") ? 1 : 20);

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    Means means;
    for (auto _ : state) {
        Run run = RunGame({"--headless", "--first-frame"}, false);
        if (!run.ok || !run.phases.count("first_frame_presented")) {
            state.SkipWithError("the game did not run its first frame");
            return;
        }
        double toMain = static_cast<double>(run.mainNs - run.spawnedNs) / 1e6;
        state.SetIterationTime((toMain + run.phases["first_frame_presented"]) / 1e3);
        means.Add("to_main_ms", toMain);
    }
    means.Report(state);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(std::getenv("NR_BENCH_SMOKE") ? 1 : 20);
} // namespace

BENCHMARK_MAIN();
