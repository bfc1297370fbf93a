#pragma once
// A line (or lines) of text the player types: focused by a tap, typed into from the keyboard's
// text, Backspace removes the last character, Enter (or a tap elsewhere) ends the edit.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public PointerClickHandler, public SelectHandler, public DeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder; // shown while the text is empty
    std::string text;
    int characterLimit = 0; // characters (not bytes); 0: no limit
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    ~InputField() override;
    // Sets the text (cut to the limit) and fires onValueChanged when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: fires onEndEdit with the text.
    void DeactivateInputField();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(PointerEvent& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    // Number of characters of a UTF-8 text.
    static size_t CharacterCount(const std::string& s);

private:
    void Set(const std::string& value, bool notify);
    bool Accepts(uint32_t codepoint, const std::string& current) const;
    void Append(const std::string& typed);
    void Backspace();
    void UpdateLabel();
    bool focused_ = false;
    double focusTime_ = 0;
};

} // namespace engine
