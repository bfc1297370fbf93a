#pragma once
// Downloads one picture at start and logs how long it took; nothing uses the figure.
#include "engine/Component.h"
#include "engine/Routine.h"

class DetectInternetSpeed : public engine::Component {
public:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Measure(std::string url);
};
