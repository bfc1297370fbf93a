#pragma once
// The skin view of one ship (1..8) in the hangar: pages through the ship's skins, shows each with
// its name and its extra panel, and buys (crystals), equips or tries the one on view. Skin 0 is
// the ship's own look, always owned.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine
class ImageChange;

class SkinController : public engine::Component {
public:
    int currentIndex = 0;
    engine::Ref<engine::Button> next, back;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> txtBuy;
    std::vector<engine::Ref<engine::SceneObject>> skins;
    engine::Ref<engine::Text> txtNameSkin;
    std::vector<std::string> listNameSkin;
    std::vector<engine::Ref<engine::SceneObject>> dmgSkin;
    int indexShow = 0;
    int inActive = 0;
    std::vector<int> priceSale;
    // 0: the skin on view is in use, 1: buy, 2: equip.
    int typeClick = 0;
    engine::Ref<engine::SceneObject> price;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<ImageChange> currentSpaceship;
    int typeSpaceship = 1;
    engine::Ref<engine::Button> tryNow;

    static std::string SkinKey(int ship, int skin);

    void ShowSkin(int index);
    void Next();
    void Back();
    void Feature();
    void TryNow();
    bool IsEmptySkin(int) const { return false; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    int SkinCount() const { return static_cast<int>(skins.size()); }
    void Buy();
    void Equip();
};
