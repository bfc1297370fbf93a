#pragma once
// The start-ship chooser over the loadout: ships 2..10, each taken from its token stock, free above
// a VIP level, or bought for gold for the coming run. Opening it hands back the current choice.
#include "core/SingletonPopup.h"

#include "engine/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class UIChooseSpaceship : public LumoraAPI::SingletonPopup<UIChooseSpaceship> {
public:
    // Entry i serves ship i + 2.
    std::vector<engine::Ref<engine::Button>> btnSpaceship;
    std::vector<engine::Ref<engine::Text>> txtCountSpaceship;
    engine::Ref<engine::Button> btnOk;

    static void Show();
    // The button of ship n (2..10).
    void HandlerClickSpaceship(int ship);
    void HandlerClickSpaceship2() { HandlerClickSpaceship(2); }
    void HandlerClickSpaceship3() { HandlerClickSpaceship(3); }
    void HandlerClickSpaceship4() { HandlerClickSpaceship(4); }
    void HandlerClickSpaceship5() { HandlerClickSpaceship(5); }
    void HandlerClickSpaceship6() { HandlerClickSpaceship(6); }
    void HandlerClickSpaceship7() { HandlerClickSpaceship(7); }
    void HandlerClickSpaceship8() { HandlerClickSpaceship(8); }
    void HandlerClickSpaceship9() { HandlerClickSpaceship(9); }
    void HandlerClickSpaceship10() { HandlerClickSpaceship(10); }
    void SetStartSpaceShip(int index);
    void UpdateValue(int index);
    void UpdateItem();
    void ClickClose();
    void ShowDialog(const std::string& mes, std::function<void()> YesAction, std::function<void()> NoAction);

    void Start() override;
};

// A ship tile with a selected and an unselected picture.
class UIItemSpaceship : public engine::Component {
public:
    int indexItem = 0;
    engine::Ref<engine::Image> imgItem;
    std::vector<std::string> sprSelect;
    std::vector<std::string> sprUnSelect;
    engine::Ref<engine::Button> btnSelect;

    void Init();
    void ClickSelect();
    void SetData(int index);
    bool WantsUpdate() const override { return false; }
};
