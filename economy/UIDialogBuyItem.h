#pragma once
// The buy-for-gold popup: the picture of what is bought (boosters 0..4: power, super, life, bomb,
// shield; start ships 5..13: ships 2..10) and its price. Yes and No click, hide the popup and then
// run their action; the popup spends nothing itself.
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

class UIDialogBuyItem : public LumoraAPI::SingletonPopup<UIDialogBuyItem> {
public:
    engine::Ref<engine::Image> imgItem;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;
    // The pictures by item number.
    std::vector<std::string> listSprItem;
    std::function<void()> YesAction;
    std::function<void()> NoAction;
    int item = 0;
    int gold = 0;

    // Opens the popup (a fresh copy each time) over what is shown.
    static void Show(int item, int gold, std::function<void()> OnYesAction, std::function<void()> OnNoAction);

    void OnClickYes();
    void OnClickNo();
    void Start() override;

private:
    void Close(std::function<void()> action);
};
