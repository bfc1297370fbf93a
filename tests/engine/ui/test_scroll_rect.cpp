#include "UiTestHelpers.h"

#include <gtest/gtest.h>

using namespace engine;

// A list 2000 pixels tall in a 600-pixel window in the middle of the view (y 340..940).
class ScrollRectTest : public UiTest {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int buttonClicks = 0;

    void SetUp() override {
        UiTest::SetUp();
        SceneObject* canvas = MakeCanvas("Canvas");
        RectTransform* view = MakeRect("Scroll View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 600});
        view->object()->AddComponent<Image>();
        view->object()->AddComponent<RectMask2D>();
        content = MakeRect("Content", view->object(), {0, 1}, {1, 1}, {0, 0}, {0, 2000}, {0.5f, 1});
        SceneObject* item = MakeRect("Item", content->object(), {0, 1}, {1, 1}, {0, -100}, {-40, 100})->object();
        item->AddComponent<Image>();
        item->AddComponent<Button>()->onClick.AddListener([this] { ++buttonClicks; });
        scroll = view->object()->AddComponent<ScrollRect>();
        scroll->content = Ref<RectTransform>(content);
        scroll->horizontal = false;
        Frames(1);
    }
    float ContentY() { return content->GetAnchoredPosition().y; }
};

TEST_F(ScrollRectTest, AFlingKeepsGoingThenSettlesInsideTheBounds) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f); // top of the list showing
    std::vector<Vec2> changes;
    scroll->onValueChanged.AddListener([&](Vec2 v) { changes.push_back(v); });
    // A quick upward swipe starting on a button: the list moves, the button does not click.
    Drag({360, 500}, {360, 800}, 5);
    float atRelease = ContentY();
    EXPECT_GT(atRelease, 250);
    EXPECT_GT(scroll->velocity().y, 1000);
    Frames(1);
    EXPECT_GT(ContentY(), atRelease); // inertia
    Seconds(8);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    float settled = ContentY();
    EXPECT_GE(settled, 0);
    EXPECT_LE(settled, 1400);
    float n = scroll->verticalNormalizedPosition();
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 1);
    EXPECT_FALSE(changes.empty());
    EXPECT_EQ(buttonClicks, 0);

    // Back at the top, the button clicks when tapped without moving.
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    Tap({360, 840});
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(ScrollRectTest, PulledPastTheEndItSpringsBackToTheEdge) {
    // Drag far beyond the bottom of the list, slowly enough to leave little speed.
    Drag({360, 360}, {360, 1260}, 30);
    Drag({360, 360}, {360, 1260}, 30);
    Seconds(4);
    EXPECT_NEAR(ContentY(), 1400, 0.5f); // 2000 - 600: the list's bottom at the window's bottom
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);

    // Dragging down past the top comes back to the top.
    Drag({360, 900}, {360, 100}, 20);
    Drag({360, 900}, {360, 100}, 20);
    Seconds(4);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedNeverLeavesTheBoundsAndStopMovementStops) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({360, 900}, {360, 400}, 5); // pulling down at the top: nowhere to go
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    Drag({360, 400}, {360, 900}, 3);
    Frames(2);
    ASSERT_GT(scroll->velocity().y, 0);
    scroll->StopMovement();
    float stopped = ContentY();
    Frames(10);
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), 1400, 1e-2f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 700, 1e-2f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
    // A list shorter than its window counts as at the top.
    content->SetSizeDelta({0, 300});
    scroll->SetVerticalNormalizedPosition(0);
    Frames(30);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}
