#pragma once
// The join-by-code popup: the player types a friend's room code; the note under it says what the
// room stakes (yellow) or why the code does not do (red), and the join button enters the room the
// code names.
#include "core/SingletonPopup.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

class UIDialogJoin : public LumoraAPI::SingletonPopup<UIDialogJoin> {
public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnJoin;
    engine::Ref<engine::InputField> inputCode;
    engine::Ref<engine::Text> txtNoteCode;
    // The last code that was valid and affordable; 0 otherwise.
    int codeRoomJoin = 0;

    void Show();
    void ClickClose();
    void ClickJoin();
    void OnValueChange();
    // A code as typed: only digits, no sign, no spaces; none when it is anything else.
    static std::optional<int> ReadCode(const std::string& text);

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    bool bound_ = false;
};
