#pragma once
// Writes a preference when told to: lets a scene wire a control straight to a setting (a toggle's
// value, a slider's level, a button that marks something done) through its event's file calls.
#include "engine/Component.h"

#include <string>

namespace engine {

class PrefSetter : public Component {
public:
    std::string key;
    int intValue = 1; // what Apply writes

    ~PrefSetter() override;
    void SetInt(int value);
    void SetFloat(float value);
    void SetString(std::string value);
    void Apply() { SetInt(intValue); }
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
