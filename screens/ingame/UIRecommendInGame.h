#pragma once
// The in-level ship recommendation panel: a ship's picture and a button to the hangar.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

class UIRecommendInGame : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panelRecommend;
    engine::Ref<engine::Button> btnRecommend;
    engine::Ref<engine::Image> iconRecommend;
    // Sprites of ships 1 to n, in ship order.
    std::vector<std::string> listIcon;

    // indexShip runs from 1 to the number of icons; others leave the panel as it is.
    void ShowRecommend(int indexShip);
    void ClickRecommend();

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
