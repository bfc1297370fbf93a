#pragma once
// The shield's countdown on the shield picture: from "100%" down to "0%" over the shield's time.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class WorldText;
}

class DownTimeShield : public engine::Component {
public:
    float timeShield = 10;
    float sec = 0;
    bool check = false;
    engine::Ref<engine::WorldText> text;

    void OnEnable() override;
    void Update() override;
};
