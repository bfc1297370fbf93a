/*
 * Runs the announcement popup from the message in GAMESTATE::Mes. Start wires both buttons and
 * decides once whether the page button is visible, so the message has to be in place before Start
 * runs. Show fills in the text and opens the popup, and the click handlers then close it or open
 * the page.
 */
#include "core/UIDialogMessage.h"

#include "core/Message.h"
#include "core/SoundManager.h"

#include "state/GAMESTATE.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Registry.h"

NR_COMPONENT(UIDialogMessage) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnOk", &UIDialogMessage::btnOk)
        .Field("btnGoPage", &UIDialogMessage::btnGoPage)
        .Field("txtContent", &UIDialogMessage::txtContent)
        .Method("ClickOK", &UIDialogMessage::ClickOK)
        .Method("ClickGoPage", &UIDialogMessage::ClickGoPage);
}

void UIDialogMessage::Start() {
    if (btnGoPage) btnGoPage->object()->SetActive(GAMESTATE::Mes && GAMESTATE::Mes->type != 0);
    if (btnOk) btnOk->onClick.AddListener([this] { ClickOK(); }, this);
    if (btnGoPage) btnGoPage->onClick.AddListener([this] { ClickGoPage(); }, this);
}

void UIDialogMessage::Show(const std::string& content) {
    if (txtContent) txtContent->SetText(content);
    BasePopup::Show(nullptr, true, nullptr);
}

void UIDialogMessage::ClickOK() {
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    Hide();
}

void UIDialogMessage::ClickGoPage() {
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    // Checked at the click as well, since a message whose type is not 0 can still carry an empty
    // Url.
    if (!GAMESTATE::Mes || GAMESTATE::Mes->Url.empty()) {
        engine::Log::Warn("the announcement has no page to open");
        return;
    }
    engine::Device::OpenURL(GAMESTATE::Mes->Url);
}
