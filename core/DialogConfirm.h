#pragma once
// The shared message dialog: a text, a title and either Yes and No or a single Ok. Each button
// plays the click, hides the dialog and, once the dialog is gone, runs its action (Ok runs the yes
// action and then the no action), so an action that opens another dialog gets a fresh copy.
#include "core/SingletonPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

class DialogConfirm : public LumoraAPI::SingletonPopup<DialogConfirm> {
public:
    std::function<void()> YesAction;
    std::function<void()> NoAction;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Text> txtTit;
    engine::Ref<engine::Button> YesButton;
    engine::Ref<engine::Button> NoButton;
    engine::Ref<engine::Button> OkButton;

    using BasePopup::Show;
    // Shown over the popups already open; with a yes action as Yes and No, else as Ok alone.
    void Show(const std::string& content, std::function<void()> OnYesAction, std::function<void()> OnNoAction,
              const std::string& tit);
    // Ok alone; the title and the no action keep what they were.
    void ShowInapp(const std::string& content, std::function<void()> OnYesAction);

    void OnClickYes();
    void OnClickNo();
    void OnClickOk();

private:
    void SetButtons(bool yesNo);
    void CloseThen(std::function<void()> first, std::function<void()> second);
};
