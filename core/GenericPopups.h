#pragma once
// Small ready-made popups: a message with an OK action, a plain message, a yes/no question and a
// loading message. Each fills its texts and shows through the popup base.
#include "core/SingletonPopup.h"

#include "engine/ui/Text.h"

#include <functional>
#include <string>

class ConfirmPopup : public LumoraAPI::SingletonPopup<ConfirmPopup> {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    std::function<void()> OnOKClickCallback;

    using BasePopup::Show;
    void Show(const std::string& titleText, const std::string& messageText, bool overlay,
              std::function<void()> onOKClickCallback);
    // Runs the callback first, then hides.
    void OnOKClick();
};

class InfoPopup : public LumoraAPI::SingletonPopup<InfoPopup> {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;

    using BasePopup::Show;
    void Show(const std::string& titleText, const std::string& messageText, bool overlay);
};

class QuestionPopup : public LumoraAPI::SingletonPopup<QuestionPopup> {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    std::function<void(bool)> OnButtonClickCallback;

    using BasePopup::Show;
    void Show(const std::string& titleText, const std::string& messageText, bool overlay,
              std::function<void(bool)> onButtonClickCallback);
    void OnYesClick();
    void OnNoClick();
};

class Loader : public LumoraAPI::SingletonPopup<Loader> {
public:
    engine::Ref<engine::Text> message;

    using BasePopup::Show;
    void Show(const std::string& messageText, bool overlay);
};
