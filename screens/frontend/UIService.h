#pragma once
// The services popup of the home screen (daily gift, settings and a row of service buttons), the
// about popup with the version and the device id, and the holder of tablet button positions.
#include "core/SingletonPopup.h"

#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>

namespace engine {
class Button;
class InputField;
class Text;
class Transform;
} // namespace engine

class UIService : public LumoraAPI::SingletonPopup<UIService> {
public:
    engine::Ref<engine::Button> btnDailyGift, btnInvite, btnFanpage, btnRate, btnGift, btnMore, btnShareGame, btnAbout,
        btnYoutube, btnSetting;

    static void Show();
    void ClickSetting();
    void ClickDailyGift();
    // The gift-code popup.
    void ClickGiftCode();
    bool checkPackageAppIsPresent(const std::string&) { return true; }
    engine::Routine ShareScreenshot();
    void OnDestroy() override;
};

class AboutUs : public LumoraAPI::SingletonPopup<AboutUs> {
public:
    engine::Ref<engine::Text> deviceId;
    engine::Ref<engine::Text> gameVersion;
    engine::Ref<engine::InputField> deviceIdInput;

    static void Show();
    void Start() override;
};

class UIMenuIpad : public engine::Component {
public:
    engine::Ref<engine::Transform> btnEvent, btnVip, btnSetting, btnAchieve, btnFirstTime, btnRank, btnSpin, btnCard;
    bool WantsUpdate() const override { return false; }
};
