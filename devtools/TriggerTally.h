#pragma once
// A developer probe for physics scenes: counts the trigger contacts its object takes into the
// preferences store, so a scripted run can check that bodies met, and kicks the object's scale at
// every enter so the contact shows in the window.
#include "engine/Component.h"

#include <string>

namespace devtools {

class TriggerTally : public engine::Component {
public:
    std::string countKey = "TriggerTally"; // raised by one at every enter (starting from 0)
    std::string lastKey;                   // when set: the name of the object that entered last
    float punch = 0.25f;                   // scale kick on an enter; 0 for none

    void OnContactEnter(engine::Collider* other) override;
    bool WantsUpdate() const override { return false; }
};

} // namespace devtools
