#pragma once
// A developer probe for motion scenes: methods that animation events, delayed calls or messages
// can reach by name, each leaving a mark in the preferences store so a scripted run can check
// that the call arrived.
#include "engine/Component.h"

#include <string>

namespace devtools {

class MotionProbe : public engine::Component {
public:
    std::string key = "MotionProbe";           // preference written by Mark and MarkInt
    std::string countKey = "MotionProbeCount"; // preference that Count raises

    // key := text
    void Mark(std::string text);
    // key := number
    void MarkInt(int number);
    // countKey := countKey + 1 (starting from 0)
    void Count();

    bool WantsUpdate() const override { return false; }
};

} // namespace devtools
