#pragma once
// The settings popup: sound and music switches, control mode (touch or drag), ship position,
// language and the restore of purchases. The switches are read from and written to the stored
// settings at once.
#include "core/SingletonPopup.h"

#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class UISetting : public LumoraAPI::SingletonPopup<UISetting> {
public:
    engine::Ref<engine::Button> btnSound, btnMusic, btnControl, btnPosition, btnLanguage, btnClose, btnSaveData,
        btnRestorePurchase;
    engine::Ref<engine::SceneObject> restorePurchase;
    engine::Ref<engine::Text> txtControl, txtPosition, txtLanguage, txtSound, txtMusic;
    engine::Ref<engine::Image> imgNotifications;
    // Copies of the stored switches, 1 on, 0 off.
    int soundSetting = 1;
    int musicSetting = 1;

    // Opens the popup over what is shown (a fresh copy each time).
    static void Show();

    void ClickSound();
    void ClickMusic();
    void ClickControl();
    void ClickPosition();
    void ClickLanguage();
    void ClickClose();
    void RestorePurchase();
    // Names the language, switches to it and writes the control texts again.
    void ChangeLanguage(int indexLanguage);
    void ClickNotifications() {}
    void OnClickSaveCloud() {}

    void Start() override;

private:
    void UpdateControlTexts();
};

// The language list that the settings popup opens: one entry per language, the chosen one lit.
class UIChooseLanguage : public LumoraAPI::SingletonPopup<UIChooseLanguage> {
public:
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<engine::Image>> listImgSelect;
    std::vector<engine::Ref<engine::Text>> listName;
    std::string activeSpr;
    std::string deactiveSpr;
    // How many entries of listImgSelect the deselection looks through (at most the list's length).
    int maxLanguage = 14;

    static void Show();
    void ClickClose();
    // The n-th button (1-based) as the template binds it.
    void ClickLanguage(int indexLanguage);
    void DisableSelect();

    void Start() override;
};
