#pragma once
// Where the time to the first frame goes: the application marks its phases, the art and the
// display add the time they spend, and a timed run prints it all (`--first-frame`).
#include <string>
#include <vector>

namespace engine::StartupClock {

struct Phase {
    std::string name;
    double ms = 0; // since the start mark
};

// The start of the measurement (main() entered); earlier marks and sums are dropped.
void Start();
// The time since Start() when this phase ended.
void Mark(const std::string& phase);
// Time spent in work that is spread over the phases (drawing art, the graphics driver's loading).
void Add(const std::string& part, double ms);

// A stopwatch for Add(): adds its lifetime to `part` when it goes.
class Timed {
public:
    explicit Timed(const char* part);
    ~Timed();
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

private:
    const char* part_;
    long long startNs_;
};

const std::vector<Phase>& Phases();
// The sums of Add(), in the order first added.
const std::vector<Phase>& Parts();
// The monotonic clock at Start(), in nanoseconds (a parent process that started this one can
// subtract its own reading to see the dynamic loader's share).
long long StartNs();
// One line a phase: "startup <phase> <ms>", then "startup part <name> <ms>" and the start reading.
std::string Report();

} // namespace engine::StartupClock
