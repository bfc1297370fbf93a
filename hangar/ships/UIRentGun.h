#pragma once
// The rent popup: the offered ship's picture and name, and its one-hour and one-day prices.
#include "core/SingletonPopup.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// What the popup shows of a rentable ship.
struct Full_RentPack {
    std::string _name;
    std::string _reference;
    std::string _avatar;
};

class UIRentGun : public LumoraAPI::SingletonPopup<UIRentGun> {
public:
    std::vector<Full_RentPack> _full_rentpack;
    engine::Ref<engine::Button> _btnClose, _btnRent1h, _btnRent1d;
    engine::Ref<engine::Image> _avatar;
    engine::Ref<engine::Text> _price1, _price2, _name;
    int _crystal_rent_1h = 0;
    int _crystal_rent_1d = 0;
    int _current_crystal_rent = 0;
    int id = 0;

    static void Show();
    void Rent1h();
    void Rent1d();
    void InApp();
    void ShowDialog(const std::string& mes, std::function<void()> YesAction);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Button_Rent(int seconds);
};
