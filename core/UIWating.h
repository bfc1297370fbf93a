#pragma once
// The waiting popup shown during network and purchase steps. While it is up GAMESTATE::isWaitting
// is set, and the back buttons that check it do nothing.
#include "core/SingletonPopup.h"

#include <functional>
#include <string>

class UIWating : public LumoraAPI::SingletonPopup<UIWating> {
public:
    void Show();
    // Clears the flag however the popup is hidden (the back step, a popup shown without overlay).
    void Hide() override;
    using BasePopup::Hide;
    // Hides and then shows the error in the confirm dialog, with `yes` behind both its buttons.
    // The error is shown even when the waiting popup was not up.
    void Hide(const std::string& error, std::function<void()> yes, const std::string& titile);

    void OnDestroy() override;
};
