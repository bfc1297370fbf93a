#pragma once
// The announcement popup: shows the server message GAMESTATE::Mes, with a button that opens its
// page when the message has one (type not 0).
#include "core/SingletonPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

class UIDialogMessage : public LumoraAPI::SingletonPopup<UIDialogMessage> {
public:
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnGoPage;
    engine::Ref<engine::Text> txtContent;

    using BasePopup::Show;
    void Show(const std::string& content);
    void ClickOK();
    // Opens the message's page (http and https only); the popup stays open.
    void ClickGoPage();

    void Start() override;
};
