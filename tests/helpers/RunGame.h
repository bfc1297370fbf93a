#pragma once
#include "BuildPaths.h"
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

inline std::string TempDir(const std::string& name) {
    std::string dir = std::string(::testing::TempDir()) + "nr-" + name + "-" + std::to_string(::getpid());
    std::string cmd = "rm -rf '" + dir + "'";
    [[maybe_unused]] int rc = std::system(cmd.c_str());
    return dir;
}
