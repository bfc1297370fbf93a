#pragma once
// A control showing one of a list of options; a tap opens the list over everything, a tap on an
// option picks it, a tap elsewhere closes the list.
//
// With a template (an inactive child laid out as a list, holding one item with a Toggle and the
// itemText label), the list is a copy of it with one item per option; without one a plain list is
// built below the control.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class RectTransform;
class Text;

struct DropdownOption {
    std::string text;
    std::string image; // art name, may be empty
    bool operator==(const DropdownOption&) const = default;
};

template <> struct FieldCodec<DropdownOption> {
    // "text" or {"text": ..., "image": ...}
    static void Read(const Json& j, DropdownOption& v, BuildContext& ctx);
    static Json Write(const DropdownOption& v, WriteContext&);
};

class Dropdown : public Selectable, public PointerClickHandler {
public:
    Ref<RectTransform> templateRect;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Text> itemText;
    Ref<Image> itemImage;
    std::vector<DropdownOption> options;
    int value = 0;
    float itemHeight = 60;  // for the plain list
    float itemFontSize = 28;
    UiEvent<int> onValueChanged;

    ~Dropdown() override;
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    // Shows the chosen option's text and image on the caption.
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& more);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list (null when closed), for tests and tools.
    SceneObject* listObject() const { return list_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEvent& e) override;

private:
    void Set(int v, bool notify);
    void OnItemChosen(int index);
    SceneObject* BuildFromTemplate(Transform* parent);
    SceneObject* BuildPlainList(Transform* parent);
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

} // namespace engine
