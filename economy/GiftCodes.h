#pragma once
// Gift codes: the player types a code in the gift-code popup. The codes and what each gives live
// in a settings file (resources/data/GiftCodes.json), not in the program; a code is matched exactly
// (capitals count) and redeemed once per save, and what it gives is shown on the gift screen like a
// server award. A code the file does not know goes to the online check, which here answers that it
// is not valid.
#include "core/SingletonPopup.h"

#include "engine/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
} // namespace engine

// A named gift code (nothing in the game makes one).
struct CodeInfo {
    std::string name;
    std::string code;
};

namespace GiftCodes {
inline constexpr const char* FILE = "GiftCodes";

struct Code {
    std::string code;
    std::string title;
    // Set to 1 once the code is redeemed in this save.
    std::string redeemedKey;
    // The first set of an award, as its JSON text.
    std::string reward;
};

std::vector<Code> Parse(const std::string& text, const std::string& file);
// The code of the shipped file that the text names exactly.
std::optional<Code> Find(const std::string& typed);
bool Redeemed(const Code& code);
} // namespace GiftCodes

class UIDialogGiftCode : public LumoraAPI::SingletonPopup<UIDialogGiftCode> {
public:
    // The online check's answer comes after this many real seconds.
    static constexpr float CHECK_SECONDS = 1.0f;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::SceneObject> TextEr;
    engine::Ref<engine::SceneObject> FillText;
    engine::Ref<engine::InputField> _InputFiled;
    bool IsEr = false;
    bool action = true;

    static void Show();
    void checkcode();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowError(const std::string& key);
    engine::Routine OnlineCheck();
};

class UIFirstOpenGiftCode : public LumoraAPI::SingletonPopup<UIFirstOpenGiftCode> {
public:
    static void Show();
    void ClickClose() {}
    void GiftCode() {}
    void ClickFanpage() {}
    static bool checkPackageAppIsPresent(const std::string&) { return true; }
    bool WantsUpdate() const override { return false; }
};
