/*
 * Passes each call to WarnOnce and counts it in one map under its operation name.
 */
#include "core/MissingOwner.h"

#include "engine/Log.h"
#include "engine/StaticReset.h"

#include <map>

namespace MissingOwner {
namespace {

std::map<std::string, int, std::less<>> counts;
engine::StaticReset resetCounts{counts};

std::map<std::string, int, std::less<>>& Counts() { return counts; }

void Note(std::string_view owner, std::string_view operation) {
    engine::Log::WarnOnce(std::string(operation) + ": " + std::string(owner) + " is not in this version yet; nothing happens");
    ++Counts()[std::string(operation)];
}

} // namespace

void Called(std::string_view owner, std::string_view operation) { Note(owner, operation); }

void Called(std::string_view owner, std::string_view operation, int argument) {
    Note(owner, operation);
    // Show called with 3 adds one to both "DialogInapp::Show" and "DialogInapp::Show(3)", so the
    // plain name holds the total over all arguments.
    ++Counts()[std::string(operation) + "(" + std::to_string(argument) + ")"];
}

int Count(std::string_view call) {
    // std::less<> lets find take the view directly, and an unknown call adds no entry.
    auto it = Counts().find(call);
    return it == Counts().end() ? 0 : it->second;
}

} // namespace MissingOwner
