/*
 * Registers four popups with the engine's component system and implements their typed Show calls
 * and button handlers. A Show stores the callback if the popup has one, fills the labels, then
 * hands over to BasePopup::Show, so the texts are in place before the popup is displayed. The
 * click handlers later run the stored callback and hide the popup.
 */
#include "core/GenericPopups.h"

#include "engine/Registry.h"

// The quoted names are separate from the C++ identifiers, so renaming a member does not rename
// what is registered.
NR_COMPONENT(ConfirmPopup) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("title", &ConfirmPopup::title)
        .Field("message", &ConfirmPopup::message)
        .Method("OnOKClick", &ConfirmPopup::OnOKClick);
}
NR_COMPONENT(InfoPopup) {
    type.Base<LumoraAPI::BasePopup>().Field("title", &InfoPopup::title).Field("message", &InfoPopup::message);
}
NR_COMPONENT(QuestionPopup) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("title", &QuestionPopup::title)
        .Field("message", &QuestionPopup::message)
        .Method("OnYesClick", &QuestionPopup::OnYesClick)
        .Method("OnNoClick", &QuestionPopup::OnNoClick);
}
NR_COMPONENT(Loader) { type.Base<LumoraAPI::BasePopup>().Field("message", &Loader::message); }

namespace {
// A label that is not assigned arrives as null and is skipped, so a popup may lack either one.
void SetTexts(engine::Text* title, const std::string& titleText, engine::Text* message, const std::string& messageText) {
    if (title) title->SetText(titleText);
    if (message) message->SetText(messageText);
}
} // namespace

void ConfirmPopup::Show(const std::string& titleText, const std::string& messageText, bool overlayValue,
                        std::function<void()> onOKClickCallback) {
    // Each Show replaces the previous callback, and an empty one is allowed because the click
    // handler tests it.
    OnOKClickCallback = std::move(onOKClickCallback);
    SetTexts(title.Get(), titleText, message.Get(), messageText);
    BasePopup::Show(nullptr, overlayValue, nullptr);
}

void ConfirmPopup::OnOKClick() {
    // Calls a local copy, so a callback that calls Show again and replaces the member does not
    // destroy the function still running.
    if (auto callback = OnOKClickCallback) callback();
    Hide();
}

void InfoPopup::Show(const std::string& titleText, const std::string& messageText, bool overlayValue) {
    SetTexts(title.Get(), titleText, message.Get(), messageText);
    BasePopup::Show(nullptr, overlayValue, nullptr);
}

void QuestionPopup::Show(const std::string& titleText, const std::string& messageText, bool overlayValue,
                         std::function<void(bool)> onButtonClickCallback) {
    OnButtonClickCallback = std::move(onButtonClickCallback);
    SetTexts(title.Get(), titleText, message.Get(), messageText);
    BasePopup::Show(nullptr, overlayValue, nullptr);
}

void QuestionPopup::OnYesClick() {
    if (auto callback = OnButtonClickCallback) callback(true);
    Hide();
}

void QuestionPopup::OnNoClick() {
    if (auto callback = OnButtonClickCallback) callback(false);
    Hide();
}

void Loader::Show(const std::string& messageText, bool overlayValue) {
    if (message) message->SetText(messageText);
    BasePopup::Show(nullptr, overlayValue, nullptr);
}
