#pragma once
// Push notifications: none on this platform.
#include "engine/Component.h"

class Notification : public engine::Component {
public:
    void Start() override {}
    void InitializeFirebase() {}
    bool WantsUpdate() const override { return false; }
};
