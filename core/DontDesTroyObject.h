#pragma once
// Keeps the object it is on (with its whole tree) across scene changes, from its start.
#include "engine/Component.h"

class DontDesTroyObject : public engine::Component {
public:
    void Start() override;
    bool WantsUpdate() const override { return false; }
};
