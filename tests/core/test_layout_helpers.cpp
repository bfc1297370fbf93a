/*
 * Checks the helpers that set a rectangle's edge insets and those that change a control with or
 * without raising its event.
 */
#include "core/QXExtensionMethods.h"
#include "core/UISetExtensions.h"

#include "helpers/EngineTest.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using engine::SceneObject;
using engine::RectTransform;
using Q = QXExtensionMethods;

class LayoutHelperTest : public EngineTest {};

TEST_F(LayoutHelperTest, InsetsReadAndWriteTheCornerOffsets) {
    SceneObject* parent = SceneObject::Create("Panel");
    parent->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
    SceneObject* go = engine::World::Instance().CreateObject("Box", parent->transform());
    auto* rect = go->AddComponent<RectTransform>();
    // Anchors on opposite corners stretch the box over its parent, so each offset is a distance
    // from a parent edge.
    rect->SetAnchors({0, 0}, {1, 1});
    Q::SetLeftRightTopBottom(rect, 10, 20, 30, 40);
    EXPECT_FLOAT_EQ(Q::GetLeft(rect), 10);
    EXPECT_FLOAT_EQ(Q::GetRight(rect), 20);
    EXPECT_FLOAT_EQ(Q::GetTop(rect), 30);
    EXPECT_FLOAT_EQ(Q::GetBottom(rect), 40);

    rect->SetOffsetMax({5, -7});
    Q::SetRight(rect, 10);
    // Right and top insets are stored negated in offsetMax: a right inset of 10 gives x = -10. The
    // y value of -7 stays, because each setter changes one side only.
    EXPECT_EQ(rect->offsetMax(), (engine::Vec2{-10, -7}));
    Q::SetBottom(rect, 3);
    EXPECT_EQ(rect->offsetMin(), (engine::Vec2{10, 3})); // the left inset is kept
    Q::SetTop(rect, 1);
    Q::SetLeft(rect, 2);
    EXPECT_EQ(rect->offsetMax(), (engine::Vec2{-10, -1}));
    EXPECT_EQ(rect->offsetMin(), (engine::Vec2{2, 3}));
}

TEST_F(LayoutHelperTest, ControlsAreSetWithOrWithoutTheirEvent) {
    auto* toggle = SceneObject::Create("Toggle")->AddComponent<engine::Toggle>();
    auto* slider = SceneObject::Create("Slider")->AddComponent<engine::Slider>();
    int toggleEvents = 0, sliderEvents = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++toggleEvents; });
    slider->onValueChanged.AddListener([&](float) { ++sliderEvents; });
    UISetExtensions::Set(toggle, false, false);
    UISetExtensions::Set(slider, 0.5f, false);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    // Counts cannot be negative, so a sum of 0 proves that neither control raised its event.
    EXPECT_EQ(toggleEvents + sliderEvents, 0);
    // Both new values differ from the current ones, so each call makes a real change and raises
    // one event.
    UISetExtensions::Set(toggle, true, true);
    UISetExtensions::Set(slider, 0.75f, true);
    EXPECT_EQ(toggleEvents, 1);
    EXPECT_EQ(sliderEvents, 1);
}
