#pragma once
// A scripted session: a JSON list of steps run between frames. A step that fails prints the step
// and why, and the run ends with a non-zero exit code.
#include "engine/FieldCodec.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace app {

using engine::Json;

struct StepResult {
    enum class Kind { Done, Wait, Fail } kind = Kind::Done;
    std::string message;
    static StepResult Ok() { return {}; }
    static StepResult Later() { return {Kind::Wait, {}}; }
    static StepResult Failed(std::string why) { return {Kind::Fail, std::move(why)}; }
};

// Runs once per frame while the step is current; `frames` counts the frames spent on it so far.
struct StepContext {
    const Json& step;
    uint64_t frames;
    double startTime;       // game time when the step began
    double startUnscaled;   // unscaled time when the step began
};
using StepHandler = std::function<StepResult(StepContext&)>;

class Scenario {
public:
    // Each step is an object whose first key known here names its kind: {"wait": 2}.
    static void RegisterStep(const std::string& kind, StepHandler handler);

    bool Load(const std::string& file);
    bool LoadFromJson(const Json& steps, const std::string& name);
    // Before each frame: runs steps until one has to wait. False once finished or failed.
    bool BeforeFrame();
    bool Finished() const { return index_ >= steps_.size(); }
    bool Failed() const { return failed_; }
    const std::string& FailureMessage() const { return failure_; }

private:
    std::string name_;
    std::vector<Json> steps_;
    size_t index_ = 0;
    uint64_t frames_ = 0;
    double startTime_ = -1;
    double startUnscaled_ = -1;
    bool failed_ = false;
    std::string failure_;
};

void RegisterCoreSteps();

} // namespace app
