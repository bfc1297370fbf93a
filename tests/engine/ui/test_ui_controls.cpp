/*
 * Drives buttons, toggles, a slider, a scrollbar, dropdowns and a text field by finger, keyboard
 * or direct calls, and checks their values, looks and events. Each test places controls on the
 * fixture's canvas, sends input and reads the result, mostly through listeners that count or
 * record. Box centres are measured from the parent's lower-left corner and taps from the view's,
 * so a box placed directly on the canvas is hit by tapping at its own centre.
 */
#include "UiTestHelpers.h"

#include "engine/Instantiate.h"

#include <gtest/gtest.h>

using namespace engine;

class UiControlsTest : public UiTest {
protected:
    SceneObject* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    // Pass null for clicks when no counter is wanted. The listener keeps the raw pointer, so the
    // counter has to live as long as the button can be pressed.
    SceneObject* ButtonAt(const std::string& name, Vec2 centre, Vec2 size, int* clicks) {
        SceneObject* go = MakeBox(name, canvas, centre, size);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return go;
    }
};

TEST_F(UiControlsTest, AButtonClicksOnceOnDownAndUpInsideOnly) {
    int clicks = 0;
    ButtonAt("Play", {360, 640}, {200, 100}, &clicks);
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    Frames(5);
    EXPECT_EQ(clicks, 1);

    // Released outside: no click; pressed outside and released inside: none either.
    Finger({360, 640}, true);
    // Finger with true at a new point moves the held finger; false lifts it. The button covers x
    // 260..460 and y 590..690, so (600, 1000) is off it.
    Finger({600, 1000}, true);
    Finger({600, 1000}, false);
    Finger({600, 1000}, true);
    Finger({360, 640}, true);
    Finger({360, 640}, false);
    EXPECT_EQ(clicks, 1);

    // Sliding off and back on before release still clicks.
    Finger({360, 640}, true);
    // A move of 5 by 2 pixels while held stays on the button and does not cancel the click.
    Finger({365, 642}, true);
    Finger({360, 640}, false);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiControlsTest, ButtonsThatCannotBeUsedDoNotClick) {
    int clicks = 0;
    SceneObject* go = ButtonAt("Play", {360, 640}, {200, 100}, &clicks);
    auto* button = go->GetComponent<Button>();
    button->SetInteractable(false);
    Tap({360, 640});
    EXPECT_EQ(clicks, 0);
    // Switched back on first, so that only the group on the canvas above can block the next tap.
    button->SetInteractable(true);
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, ListenersComeAndGoButFileCallsStay) {
    int a = 0, b = 0;
    SceneObject* go = ButtonAt("Play", {360, 640}, {200, 100}, nullptr);
    auto* button = go->GetComponent<Button>();
    auto tokenA = button->onClick.AddListener([&] { ++a; });
    button->onClick.AddListener([&] { ++b; });
    button->Press();
    // The token removes just its own listener: a stops at 1 while b goes on to 2.
    button->onClick.RemoveListener(tokenA);
    button->Press();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    auto* setter = go->AddComponent<PrefSetter>();
    setter->key = "Clicked";
    FileCall call;
    // The call names the object, not a component; SetInt reaches the PrefSetter on it, which
    // stores 7 under its key.
    call.target = Ref<SceneObject>(go);
    call.method = "SetInt";
    call.arg = 7;
    button->onClick.fileCalls.push_back(call);
    // Clears the listeners added from code but leaves fileCalls, so the next press stores 7 while
    // b stays at 2.
    button->onClick.RemoveAllListeners();
    button->Press();
    EXPECT_EQ(b, 2);
    EXPECT_EQ(Prefs::GetInt("Clicked", 0), 7);
}

TEST_F(UiControlsTest, PressedLookTintsAndScalesWhileHeld) {
    SceneObject* go = ButtonAt("Play", {360, 640}, {200, 100}, nullptr);
    auto* button = go->GetComponent<Button>();
    // With no fade the tint is final as soon as the state changes; otherwise the checks below
    // could read a colour partway.
    button->fadeDuration = 0;
    button->pressedScale = 1.1f;
    auto* image = go->GetComponent<Image>();
    Finger({360, 640}, true);
    EXPECT_EQ(image->tint(), button->pressedColor);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.1f);
    Finger({360, 640}, false);
    // Highlighted, not normal, because the finger was lifted while still over the button.
    EXPECT_EQ(image->tint(), button->highlightedColor);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    button->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(image->tint(), button->disabledColor);
}

// Sets up four kinds of control with counting listeners, then runs the silent setters, the
// notifying setters and the taps in turn. Each stage starts from the values the last one left, so
// their order matters.
TEST_F(UiControlsTest, SetWithoutNotifyChangesTheValueButFiresNothing) {
    // Toggle
    SceneObject* tg = MakeBox("Toggle", canvas, {100, 100}, {50, 50});
    tg->AddComponent<Image>();
    SceneObject* check = MakeBox("Check", tg, {25, 25}, {30, 30});
    auto* checkImage = check->AddComponent<Image>();
    auto* toggle = tg->AddComponent<Toggle>();
    toggle->graphic = Ref<Graphic>(checkImage);
    int toggleEvents = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++toggleEvents; });

    // Slider with a fill and a handle
    RectTransform* track = MakeRect("Slider", canvas, {0, 0}, {0, 0}, {360, 300}, {400, 40});
    RectTransform* fill = MakeRect("Fill", track->object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform* handle = MakeRect("Handle", track->object(), {0, 0}, {0, 1}, {0, 0}, {20, 0});
    track->object()->AddComponent<Image>();
    auto* slider = track->object()->AddComponent<Slider>();
    slider->fillRect = Ref<RectTransform>(fill);
    slider->handleRect = Ref<RectTransform>(handle);
    // The anchors take the value as a share of the range: 2.5 out of 10 puts the fill's right edge
    // and the handle at 0.25.
    slider->maxValue = 10;
    int sliderEvents = 0;
    slider->onValueChanged.AddListener([&](float) { ++sliderEvents; });

    // Scrollbar
    RectTransform* bar = MakeRect("Scrollbar", canvas, {0, 0}, {0, 0}, {700, 640}, {20, 600});
    RectTransform* barHandle = MakeRect("Handle", bar->object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* scrollbar = bar->object()->AddComponent<Scrollbar>();
    scrollbar->direction = Scrollbar::Direction::BottomToTop;
    scrollbar->handleRect = Ref<RectTransform>(barHandle);
    // The handle takes a quarter of the track, leaving 0.75 to travel. At value 1 its anchors run
    // from 1 * (1 - 0.25) = 0.75 up to 1.
    scrollbar->SetSize(0.25f);
    int scrollbarEvents = 0;
    scrollbar->onValueChanged.AddListener([&](float) { ++scrollbarEvents; });

    // Dropdown
    SceneObject* dd = MakeBox("Dropdown", canvas, {360, 900}, {300, 60});
    dd->AddComponent<Image>();
    SceneObject* caption = MakeBox("Label", dd, {150, 30}, {280, 50});
    auto* captionText = caption->AddComponent<Text>();
    auto* dropdown = dd->AddComponent<Dropdown>();
    dropdown->captionText = Ref<Text>(captionText);
    dropdown->AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
    int dropdownEvents = 0;
    dropdown->onValueChanged.AddListener([&](int) { ++dropdownEvents; });
    Frames(1);

    toggle->SetIsOnWithoutNotify(false);
    slider->SetValueWithoutNotify(2.5f);
    scrollbar->SetValueWithoutNotify(1);
    dropdown->SetValueWithoutNotify(2);
    // Long enough for the check mark's fade to end, since its alpha is compared with zero below.
    Frames(10);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FLOAT_EQ(checkImage->canvasAlpha(), 0.0f); // the check mark faded out
    EXPECT_FLOAT_EQ(slider->value, 2.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(scrollbar->value, 1);
    EXPECT_FLOAT_EQ(barHandle->anchorMin.y, 0.75f);
    EXPECT_FLOAT_EQ(barHandle->anchorMax.y, 1.0f);
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_EQ(captionText->text, "Hard");
    EXPECT_EQ(toggleEvents + sliderEvents + scrollbarEvents + dropdownEvents, 0);

    // The notifying setters fire once per real change.
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    slider->SetValue(20); // clamped to the maximum
    // The 20 was stored as 10, so this sets the same value again and fires nothing.
    slider->SetValue(10);
    scrollbar->SetValue(0.5f);
    dropdown->SetValue(0);
    dropdown->SetValue(0);
    EXPECT_EQ(toggleEvents, 1);
    EXPECT_EQ(sliderEvents, 1);
    EXPECT_FLOAT_EQ(slider->value, 10);
    EXPECT_EQ(scrollbarEvents, 1);
    EXPECT_EQ(dropdownEvents, 1);
    EXPECT_EQ(captionText->text, "Easy");

    // And the finger drives them the same way.
    slider->wholeNumbers = true;
    // The track covers x 160..560, so this tap is at x = 456. The slider stood at 10 and drops to
    // 7.
    Tap({360 - 200 + 0.74f * 400, 300}); // three quarters along the track: 7.4 rounds to 7
    EXPECT_FLOAT_EQ(slider->value, 7);
    Tap({100, 100});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(toggleEvents, 2);
}

TEST_F(UiControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The centres are at x 100, 300 and 500, so the taps at 300 below hit the second toggle.
        SceneObject* go = MakeBox("T" + std::to_string(i), canvas, {100.0f + 200 * i, 640}, {100, 100});
        go->AddComponent<Image>();
        auto* t = go->AddComponent<Toggle>();
        t->isOn = i == 0;
        t->SetGroup(group);
        toggles.push_back(t);
    }
    Frames(1);
    Tap({300, 640});
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    Tap({300, 640}); // the one that is on cannot be switched off
    EXPECT_TRUE(toggles[1]->isOn);
    // Lifts the rule that one must stay on, so the same tap now leaves the group with none.
    group->allowSwitchOff = true;
    Tap({300, 640});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiControlsTest, InputFieldKeepsItsLimitAndEndsTheEditOnce) {
    SceneObject* go = MakeBox("Name", canvas, {360, 640}, {400, 80});
    go->AddComponent<Image>();
    SceneObject* label = MakeBox("Text", go, {200, 40}, {380, 70});
    auto* text = label->AddComponent<Text>();
    // The label lies over the field's box, so it has to let taps through for the field to get the
    // focus.
    text->catchesPointer = false;
    auto* field = go->AddComponent<InputField>();
    field->textComponent = Ref<Text>(text);
    field->characterLimit = 5;
    // Keeps the caret from blinking, so the shown text can be compared exactly with the caret in
    // it.
    field->caretBlinkRate = 0;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    // Plays one frame of typing. The text goes in after BeginFrame and before Step, so that the
    // step sees it as this frame's input.
    auto type = [](const std::string& s) {
        Input::BeginFrame();
        Input::AddText(s);
        World::Instance().Step();
    };
    type("ignored"); // not focused yet
    EXPECT_EQ(field->text, "");
    Tap({360, 640});
    ASSERT_TRUE(field->isFocused());
    type("Zoë Ace");
    // The ë takes two bytes in UTF-8, so this text is six bytes long; a limit counted in bytes
    // would have cut off the A.
    EXPECT_EQ(field->text, "Zoë A"); // five characters, the ë counting as one
    // The caret is part of the label's text only; field->text does not contain it.
    EXPECT_EQ(text->text, "Zoë A|");
    Input::BeginFrame();
    Input::SetKey(Key::Backspace, true);
    World::Instance().Step();
    // Released by hand, so that the key does not still count as held in later frames.
    Input::SetKey(Key::Backspace, false);
    EXPECT_EQ(field->text, "Zoë ");
    type("Bob");
    EXPECT_EQ(field->text, "Zoë B");
    Input::BeginFrame();
    Input::SetKey(Key::Enter, true);
    World::Instance().Step();
    Input::SetKey(Key::Enter, false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Zoë B"}));
    EXPECT_EQ(changes.back(), "Zoë B");
    EXPECT_EQ(text->text, "Zoë B");

    // Focus again; a tap elsewhere ends the edit too, and text set from code is cut to the limit.
    Tap({360, 640});
    EXPECT_TRUE(field->isFocused());
    Tap({50, 50});
    EXPECT_FALSE(field->isFocused());
    // One entry for each edit: the first ended by Enter, the second by the tap outside.
    EXPECT_EQ(ends.size(), 2u);
    field->SetTextWithoutNotify("Longer than five");
    EXPECT_EQ(field->text, "Longe");
}

TEST_F(UiControlsTest, DropdownOpensAListAndPicksAnOption) {
    SceneObject* dd = MakeBox("Dropdown", canvas, {360, 900}, {300, 60});
    dd->AddComponent<Image>();
    SceneObject* caption = MakeBox("Label", dd, {150, 30}, {280, 50});
    auto* captionText = caption->AddComponent<Text>();
    auto* dropdown = dd->AddComponent<Dropdown>();
    dropdown->captionText = Ref<Text>(captionText);
    // The control covers y 870..930. With rows of 60 the third runs from 750 down to 690, and the
    // tap at 720 hits its middle.
    dropdown->itemHeight = 60;
    dropdown->AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
    std::vector<int> picked;
    dropdown->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
    Frames(1);

    Tap({360, 900});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Items hang below the control, 60 pixels each: "Hard" is the third.
    Tap({360, 870 - 60 * 2 - 30});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(captionText->text, "Hard");

    // A tap outside the open list closes it and changes nothing.
    Tap({360, 900});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({50, 1200});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(picked.size(), 1u);
    // IsExpanded is false right after the tap, but the list object itself is only looked for a
    // frame later.
    Frames(1);
    EXPECT_EQ(SceneObject::Find("Canvas/Dropdown/Dropdown List"), nullptr);
}

TEST_F(UiControlsTest, DropdownTemplateIsCopiedOncePerOption) {
    // The template is inactive and holds one sample Item; the refs are paths from the dropdown's
    // own object. Options can be plain strings or objects with a text and an image, and value 1
    // selects Medium.
    Json node = Json::parse(R"({"name": "Quality", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [360, 900], "sizeDelta": [300, 60]},
        {"type": "Image"},
        {"type": "Dropdown", "template": {"ref": "Template"}, "captionText": {"ref": "Label"},
         "itemText": {"ref": "Template/Item/Item Label"}, "options": ["Low", "Medium", {"text": "High", "image": "star"}],
         "value": 1}],
      "children": [
        {"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                         {"type": "Text", "catchesPointer": false}]},
        {"name": "Template", "active": false, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 150]},
            {"type": "Image"}],
         "children": [{"name": "Item", "components": [
             {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 50]},
             {"type": "Image"}, {"type": "Toggle"}],
           "children": [{"name": "Item Label", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"type": "Text", "catchesPointer": false}]}]}]}]})");
    SceneObject* go = Builder::BuildObject(node, canvas->transform(), "test");
    go->SetActive(true);
    auto* dropdown = go->GetComponent<Dropdown>();
    ASSERT_TRUE(dropdown);
    EXPECT_EQ(go->transform()->Find("Label")->object()->GetComponent<Text>()->text, "Medium");
    std::vector<int> picked;
    dropdown->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
    Frames(1);

    Tap({360, 900});
    ASSERT_TRUE(dropdown->IsExpanded());
    Transform* content = dropdown->listObject()->transform();
    std::vector<std::string> labels;
    std::vector<bool> on;
    for (Transform* t : content->Children()) {
        // Inactive children of the list object are not rows on show, so they are left out of the
        // comparison.
        if (!t->object()->activeSelf()) continue;
        labels.push_back(t->Find("Item Label")->object()->GetComponent<Text>()->text);
        on.push_back(t->object()->GetComponent<Toggle>()->isOn);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(on, (std::vector<bool>{false, true, false}));
    // The list hangs below the control: items of 50 from its bottom edge (y 870).
    Tap({360, 870 - 2 * 50 - 25});
    // Three rows of 50 hang from y 870 down to 720; the tap at 745 hits the middle of the third,
    // index 2.
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown->IsExpanded());
    // The open list was a separate object, so the template itself stays hidden throughout.
    EXPECT_FALSE(dropdown->templateRect->object()->activeSelf());
}
