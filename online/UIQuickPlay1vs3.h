#pragma once
// The one-against-three popup of the versus hub: 20,000 gold, 2 crystals or the 7-crystal super
// league, each for a quick four-player room.
#include "core/SingletonPopup.h"
#include "online/PvPRecords.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class UIQuickPlay1vs3 : public LumoraAPI::SingletonPopup<UIQuickPlay1vs3> {
public:
    engine::Ref<engine::SceneObject> groupButton;
    engine::Ref<engine::SceneObject> groupHelp;
    engine::Ref<engine::Button> btnHelpOK, btnHelp, btnClose, btnGold20000, btnCrystal2, btnCrystal7;
    engine::Ref<engine::Text> txtTitle;

    void Show();
    void ClickClose();
    void ClickGoldQuickPlay(int gold, int index);
    void ClickOnlineCrystal(int crystal);

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    void Check(int amount, BetType type);
    bool bound_ = false;
};
