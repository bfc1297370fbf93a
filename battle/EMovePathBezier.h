#pragma once
// A named-path mover kept by some templates; it moves nothing.
#include "engine/Component.h"

#include <string>

class EMovePathBezier : public engine::Component {
public:
    std::string pathName;
    float speed = 0;
    float delayStart = 0;

    void StartRun();

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
