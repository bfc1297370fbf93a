#pragma once
// A log sink that ends the process, as a kill would, when a line holding `mark` is logged: the
// tests of a game killed at a given moment fork a child that dies there.
#include <spdlog/sinks/base_sink.h>

#include <mutex>
#include <string>
#include <string_view>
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
