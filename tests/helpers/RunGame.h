#pragma once
#include "BuildPaths.h"
#include "helpers/ScratchDir.h"
// Runs the game binary as a child process and captures what it printed.
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <string>

struct GameRun {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

inline GameRun RunGame(const std::string& args) {
    GameRun run;
    std::string cmd = std::string(NR_GAME_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.output.append(buf, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A save folder for one run of the game; it goes when the test process ends.
inline std::string TempDir(const std::string& name) { return ScratchDir(name).string(); }
