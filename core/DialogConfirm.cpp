/*
 * Fills one dialog with a text and a choice of buttons, then runs the caller's actions after it
 * closes. The Show methods set the texts, buttons and actions before handing over to
 * BasePopup::Show; the click handlers all go through CloseThen, which passes the actions on to
 * Hide as its completion callback.
 */
#include "core/DialogConfirm.h"

#include "core/SoundManager.h"

#include "state/GAMESTATE.h"

#include "engine/Registry.h"

NR_COMPONENT(DialogConfirm) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("textContent", &DialogConfirm::textContent)
        .Field("txtTit", &DialogConfirm::txtTit)
        .Field("YesButton", &DialogConfirm::YesButton)
        .Field("NoButton", &DialogConfirm::NoButton)
        .Field("OkButton", &DialogConfirm::OkButton)
        .Method("OnClickYes", &DialogConfirm::OnClickYes)
        .Method("OnClickNo", &DialogConfirm::OnClickNo)
        .Method("OnClickOk", &DialogConfirm::OnClickOk);
}

// The two layouts exclude each other, and a button that was not assigned is skipped.
void DialogConfirm::SetButtons(bool yesNo) {
    if (YesButton) YesButton->object()->SetActive(yesNo);
    if (NoButton) NoButton->object()->SetActive(yesNo);
    if (OkButton) OkButton->object()->SetActive(!yesNo);
}

void DialogConfirm::Show(const std::string& content, std::function<void()> OnYesAction, std::function<void()> OnNoAction,
                         const std::string& tit) {
    if (textContent) textContent->SetText(content);
    if (txtTit) txtTit->SetText(tit);
    // Must be read before the move below, which may leave OnYesAction empty.
    SetButtons(static_cast<bool>(OnYesAction));
    YesAction = std::move(OnYesAction);
    NoAction = std::move(OnNoAction);
    BasePopup::Show(nullptr, true, nullptr);
}

void DialogConfirm::ShowInapp(const std::string& content, std::function<void()> OnYesAction) {
    if (textContent) textContent->SetText(content);
    SetButtons(false);
    YesAction = std::move(OnYesAction);
    BasePopup::Show(nullptr, true, nullptr);
}

void DialogConfirm::CloseThen(std::function<void()> first, std::function<void()> second) {
    // A dialog on its way out ignores further presses: the first button pressed decides.
    if (!IsShowed()) return;
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    // The actions are copied now: the dialog that runs them is gone by then.
    Hide([first = std::move(first), second = std::move(second)] {
        // Either action may be empty, and calling an empty std::function would throw.
        if (first) first();
        if (second) second();
    });
}

// Passing the member by value copies it, so the stored action itself is left untouched.
void DialogConfirm::OnClickYes() { CloseThen(YesAction, nullptr); }
void DialogConfirm::OnClickNo() { CloseThen(NoAction, nullptr); }
// With Ok alone after Show there is no yes action, so the no action is the one that runs.
void DialogConfirm::OnClickOk() { CloseThen(YesAction, NoAction); }
