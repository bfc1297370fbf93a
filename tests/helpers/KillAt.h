#pragma once
// A log sink that ends the process, as a kill would, when a line holding `mark` is logged: the
// tests of a game killed at a given moment fork a child that dies there.
#include <spdlog/sinks/base_sink.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

class KillAt : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit KillAt(std::string mark) : mark_(std::move(mark)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (std::string_view(msg.payload.data(), msg.payload.size()).find(mark_) != std::string_view::npos) _exit(9);
    }
    void flush_() override {}

private:
    std::string mark_;
};

// Runs `child` in a forked process and returns the code it exited with, or -1 when it could not
// start or did not end by exiting. A child that returns exits with 0.
inline int ExitOfChild(const std::function<void()>& child) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        child();
        _exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
