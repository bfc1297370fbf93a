#pragma once
// A label that shows a key's text (with up to two values put in) on the object's interface text
// or world text, and follows language changes while it is enabled (and catches up with one made
// while it was switched off).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/WorldText.h"
#include "engine/ui/Text.h"

#include <string>

namespace Localization {

class LocalizedText : public engine::Component {
public:
    std::string key;
    std::string replaceValue;
    std::string replaceValue2;
    // Taken from the same object at start; either may be absent.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::WorldText> textMesh;

    // Writes the key's text to the labels; an empty text leaves them as they were.
    void ChangeText(const std::string& k, const std::string& r1, const std::string& r2);
    void OnLanguageChange();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine FillWhenReady();
    void TakeLabels();
    bool labelsTaken_ = false;
    bool filled_ = false;
    // The language of the last fill: a label switched off across a language change catches up
    // when it is switched on again.
    std::string shownLanguage_;
};

} // namespace Localization
