#pragma once
// A display of the super wings: while it is shown, the ship picture beside them takes its second
// look.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class SceneObject;
} // namespace engine

class SuperWingController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> FxFrostLeft, FxFrostRight;
    engine::Ref<engine::Image> mainShip;
    std::vector<std::string> mainShipSpr; // plain look, super-wing look

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowLook(size_t index);
};
