/*
 * Lets the player edit a string at its end and mirrors it into a label. While the field has focus,
 * Update cuts the typed input into runs and control characters; Append and Backspace build the new
 * text, and Set stores it, redraws the label and fires onValueChanged. Focus begins in
 * ActivateInputField and ends in DeactivateInputField, which fires onEndEdit. The caret and the
 * password stars exist only in the label, never in the text itself.
 */
#include "engine/ui/InputField.h"

#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

template <> struct EnumNames<InputField::ContentType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                                                   "Name", "EmailAddress", "Password", "Pin"};
        return n;
    }
};
template <> struct EnumNames<InputField::LineType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"SingleLine", "MultiLineSubmit", "MultiLineNewline"};
        return n;
    }
};

NR_COMPONENT(InputField) {
    type.Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("lineType", &InputField::lineType)
        .Field("readOnly", &InputField::readOnly)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

InputField::~InputField() = default;

namespace {

// Splits UTF-8 into code points with their byte lengths; a broken byte counts as one character.
struct Utf8Char {
    uint32_t codepoint;
    size_t length;
};

// The index must lie inside the string. The lead byte gives the length; a cut-off or broken
// sequence yields its raw first byte with length 1, so callers always move forward. Example: E2 82
// AC gives 0x20AC with length 3.
Utf8Char DecodeAt(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > s.size()) len = 1;
    for (size_t k = 1; k < len; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return {c, 1};
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
    return {cp, len};
}

std::string TruncateToCharacters(const std::string& s, size_t limit) {
    size_t i = 0, count = 0;
    while (i < s.size() && count < limit) {
        i += DecodeAt(s, i).length;
        ++count;
    }
    return s.substr(0, i);
}

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetter(uint32_t c) { return IsAsciiLetter(c) || c >= 0x80; }

} // namespace

size_t InputField::CharacterCount(const std::string& s) {
    size_t i = 0, count = 0;
    while (i < s.size()) {
        i += DecodeAt(s, i).length;
        ++count;
    }
    return count;
}

bool InputField::Accepts(uint32_t c, const std::string& current) const {
    // Control characters are settled before the content type is looked at, so a MultiLineNewline
    // field takes line breaks with any content type.
    if (c < 0x20 || c == 0x7F) return c == '\n' && lineType == LineType::MultiLineNewline;
    switch (contentType) {
    // Typing only adds at the end, so a minus sign can come first only while the current text is
    // empty.
    case ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
        return IsDigit(c) || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Pin: return IsDigit(c);
    case ContentType::Name: return IsLetter(c) || c == ' ' || c == '-' || c == '\'';
    case ContentType::EmailAddress:
        return IsDigit(c) || IsAsciiLetter(c) || std::string("!#$%&'*+-/=?^_`{|}~.@").find(static_cast<char>(c)) != std::string::npos;
    default: return true;
    }
}

void InputField::SetText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::Set(const std::string& value, bool notify) {
    std::string v = characterLimit > 0 ? TruncateToCharacters(value, static_cast<size_t>(characterLimit)) : value;
    // An unchanged value fires no event, so a listener that sets the same text again does not
    // loop. The label is still redrawn, as the public text field can be written directly.
    if (v == text) {
        UpdateLabel();
        return;
    }
    text = v;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    hasSelection_ = true;
    // The blink is counted from here, so the caret starts out visible.
    focusTime_ = Time::unscaledTimeAsDouble();
    UpdateLabel();
    UpdateLook(false);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event fires: a listener that ends the edit again returns at the check
    // above, and onEndEdit comes once per edit.
    focused_ = false;
    hasSelection_ = false;
    UpdateLabel();
    UpdateLook(false);
    onEndEdit.Invoke(text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // What the player types is shown as typed, never read as tags.
    if (Text* t = textComponent.Get()) t->richText = false;
    // Text that is already too long is cut here without onValueChanged.
    if (characterLimit > 0 && CharacterCount(text) > static_cast<size_t>(characterLimit))
        text = TruncateToCharacters(text, static_cast<size_t>(characterLimit));
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEvent&) { ActivateInputField(); }
void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Append(const std::string& typed) {
    // The run is built in a copy and stored once, so it fires at most one event. Each character is
    // checked against the copy: typing 1.2.3 into an empty DecimalNumber field gives 1.23, the
    // second point being refused.
    std::string next = text;
    size_t count = CharacterCount(text);
    for (size_t i = 0; i < typed.size();) {
        Utf8Char ch = DecodeAt(typed, i);
        std::string piece = typed.substr(i, ch.length);
        i += ch.length;
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(ch.codepoint, next)) continue;
        next += piece;
        ++count;
    }
    Set(next, true);
}

void InputField::Backspace() {
    if (text.empty()) return;
    // Steps back over UTF-8 continuation bytes to remove a whole character: in "aé" the last byte
    // is A9, the loop goes back to C3 at index 1, and "a" is left.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    Set(text.substr(0, i), true);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (!readOnly) {
        const std::string& typed = Input::inputString();
        std::string run;
        for (size_t i = 0; i < typed.size(); ++i) {
            char c = typed[i];
            if (c == '\b') {
                // The pending run is stored first, so that edits keep their order: "ab", a
                // backspace and "c" give "ac".
                if (!run.empty()) Append(run);
                run.clear();
                Backspace();
            } else if (c == '\r' || c == '\n') {
                if (!run.empty()) Append(run);
                run.clear();
                if (lineType == LineType::MultiLineNewline) {
                    Append("\n");
                } else {
                    DeactivateInputField();
                    return;
                }
            } else {
                run += c;
            }
        }
        if (!run.empty()) Append(run);
        if (Input::GetKeyDown(Key::Backspace)) Backspace();
    }
    // Outside the readOnly block, so that Enter can also end the edit of a read-only field.
    if (Input::GetKeyDown(Key::Enter)) {
        if (lineType == LineType::MultiLineNewline && !readOnly) {
            Append("\n");
        } else {
            DeactivateInputField();
            return;
        }
    }
    // Redrawn each frame while focused, since the caret blinks even when nothing is typed.
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty());
    Text* t = textComponent.Get();
    if (!t) return;
    std::string shown;
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
        shown.assign(CharacterCount(text), '*');
    else
        shown = text;
    if (focused_) {
        // The caret shows for the first half of each cycle: a rate of 1 gives half a second on and
        // half a second off. A rate of 0 or less keeps it on.
        bool caretOn = caretBlinkRate <= 0 ||
                       std::fmod((Time::unscaledTimeAsDouble() - focusTime_) * caretBlinkRate * 2, 2.0) < 1.0;
        if (caretOn) shown += "|";
    }
    t->text = shown;
}

} // namespace engine
