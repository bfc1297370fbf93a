#include "core/UIWating.h"

#include "core/DialogConfirm.h"

#include "state/GAMESTATE.h"

#include "engine/Registry.h"

NR_COMPONENT(UIWating) { type.Base<LumoraAPI::BasePopup>(); }

void UIWating::Show() {
    GAMESTATE::isWaitting = true;
    BasePopup::Show(nullptr, true, nullptr);
}

void UIWating::Hide() {
    GAMESTATE::isWaitting = false;
    BasePopup::Hide();
}

void UIWating::Hide(const std::string& error, std::function<void()> yes, const std::string& titile) {
    GAMESTATE::isWaitting = false;
    auto showError = [error, yes, titile] { DialogConfirm::Instance()->Show(error, yes, yes, titile); };
    if (!IsShowed()) {
        // Not up (or already closing): the error must not be lost. A copy made only for this call
        // goes again.
        if (!IsHiding() && !Stack().Contains(this)) engine::Destroy(object());
        showError();
        return;
    }
    BasePopup::Hide(showError);
}

void UIWating::OnDestroy() {
    if (isShowed) GAMESTATE::isWaitting = false;
}
