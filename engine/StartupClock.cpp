/*
 * Collects startup timings in one shared state, measured against a steady clock reading taken by
 * Start. Mark records running totals, while Add sums spans under a name and is fed by the
 * destructor of Timed. Until Start has run the reading is 0, and both return without recording.
 */
#include "engine/StartupClock.h"

#include <fmt/format.h>

#include <chrono>

namespace engine::StartupClock {
namespace {
// Plain statics: a timed run is one process, and the numbers mean nothing after a restart anyway.
struct State {
    long long startNs = 0;
    std::vector<Phase> phases, parts;
};

State& state() {
    static State s;
    return s;
}

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

void Start() {
    state() = {};
    state().startNs = NowNs();
}

void Mark(const std::string& phase) {
    if (state().startNs == 0) return;
    // Measured from Start, not from the mark before: marks at 120 and 200 ms mean the second phase
    // took 80 ms.
    state().phases.push_back({phase, static_cast<double>(NowNs() - state().startNs) / 1e6});
}

void Add(const std::string& part, double ms) {
    if (state().startNs == 0) return;
    for (Phase& p : state().parts)
        if (p.name == part) {
            p.ms += ms;
            return;
        }
    state().parts.push_back({part, ms});
}

Timed::Timed(const char* part) : part_(part), startNs_(NowNs()) {}
// Runs on an early return too, so a part's time is added however its scope ends.
Timed::~Timed() { Add(part_, static_cast<double>(NowNs() - startNs_) / 1e6); }

const std::vector<Phase>& Phases() { return state().phases; }
const std::vector<Phase>& Parts() { return state().parts; }
long long StartNs() { return state().startNs; }

std::string Report() {
    std::string out;
    for (const Phase& p : state().phases) out += fmt::format("startup {} {:.2f}\n", p.name, p.ms);
    for (const Phase& p : state().parts) out += fmt::format("startup part {} {:.2f}\n", p.name, p.ms);
    out += fmt::format("startup main_at_ns {}\n", state().startNs);
    return out;
}

} // namespace engine::StartupClock
