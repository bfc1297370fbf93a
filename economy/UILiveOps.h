#pragma once
// The live-ops offer: one item for crystals, to a player who owns the ship it asks for, once. With
// enough crystals it asks for confirmation and pays; without, it offers the shop's crystal tab.
// Buying only sets the offer's key to 1; what the key unlocks belongs to whatever reads it.
#include "core/SingletonPopup.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// The name and picture of an offer number.
struct FullLiveOps {
    std::string _name;
    std::string _avatar;
};

class UILiveOps : public LumoraAPI::SingletonPopup<UILiveOps> {
public:
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Button> btnClose;
    std::vector<FullLiveOps> listLiveOps;
    int _price = 0;
    std::string reference;
    int id = 0;

    static void Show();
    void BuyLiveOps();
    void ShowDialog(const std::string& mes, std::function<void()> YesAction);
    void InApp();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};
