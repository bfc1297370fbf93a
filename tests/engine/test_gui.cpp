// Immediate-mode labels: they show in the frame that asked for them and in no other.
#include "helpers/EngineTest.h"

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/SceneObject.h"
#include "engine/Gui.h"
#include "engine/RenderSystem.h"

#include <vector>

using namespace engine;

namespace {
// Asks for its label anew in each LateUpdate while asking is true, as immediate mode requires.
class LabelAsker : public Component {
public:
    bool asking = true;
    void LateUpdate() override {
        if (asking) Gui::Label({20, 30, 200, 60}, "score", 24, Color::Red());
    }
};

// Returns pointers to the list's own items, not copies, so read them before the list is cleared or
// refilled.
std::vector<const DrawItem*> Texts(DrawList& list) {
    std::vector<const DrawItem*> out;
    for (const DrawItem& item : list.Items())
        if (item.text) out.push_back(&item);
    return out;
}
} // namespace

class GuiTest : public EngineTest {};

TEST_F(GuiTest, QueuedLabelDrawsInItsFrameOnly) {
    LabelAsker* asker = SceneObject::Create("Asker")->AddComponent<LabelAsker>();
    Frames(1);
    ASSERT_NE(RenderSystem::RenderOffscreen(), nullptr);
    auto texts = Texts(DrawList::Current());
    ASSERT_EQ(texts.size(), 1u);
    const DrawItem& item = *texts[0];
    EXPECT_TRUE(item.screenSpace);
    EXPECT_EQ(item.sortingLayer, Gui::SORTING_LAYER);
    EXPECT_EQ(item.text->text, "score");
    EXPECT_EQ(item.text->style.fontSize, 24);
    EXPECT_EQ(item.text->style.color, Color::Red());
    EXPECT_EQ(item.text->style.align, TextAlign::UpperLeft);
    // Labels are given from the top left, while the drawn rectangle measures y from the bottom of
    // a view 1280 high: 1280 - 30 - 60 = 1190.
    EXPECT_EQ(item.text->rect, (Rect{20, 1280 - 30 - 60, 200, 60}));
    // Rendering has emptied the queue.
    EXPECT_EQ(Gui::Pending(), 0);

    asker->asking = false;
    Frames(1);
    ASSERT_NE(RenderSystem::RenderOffscreen(), nullptr);
    EXPECT_TRUE(Texts(DrawList::Current()).empty());
}

TEST_F(GuiTest, UndrawnLabelsDoNotPileUpAcrossFrames) {
    // Headless frames draw nothing unless asked: a label must not wait for a later picture.
    SceneObject::Create("Asker")->AddComponent<LabelAsker>();
    // Five frames ask for a label each, yet one is pending: the earlier ones were dropped with
    // their frames.
    Frames(5);
    EXPECT_EQ(Gui::Pending(), 1);
    ASSERT_NE(RenderSystem::RenderOffscreen(), nullptr);
    EXPECT_EQ(Texts(DrawList::Current()).size(), 1u);
}

TEST_F(GuiTest, DirectLabelConvertsTopLeftRectAndSkipsEmptyText) {
    struct Case {
        Rect topLeft;
        Rect view;
    };
    // The new y is 1280 - y - height, for example 1280 - 0 - 50 = 1230; x and the size stay.
    const Case cases[] = {
        {{10, 10, 710, 1270}, {10, 0, 710, 1270}},
        {{0, 0, 100, 50}, {0, 1230, 100, 50}},
        {{5, 1200, 50, 80}, {5, 0, 50, 80}},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, as this overload writes straight into the list given instead
        // of queueing.
        DrawList list;
        Gui::Label(list, c.topLeft, "x", 40);
        ASSERT_EQ(list.Items().size(), 1u);
        EXPECT_EQ(list.Items()[0].text->rect, c.view);
    }
    DrawList list;
    Gui::Label(list, {0, 0, 100, 100}, "", 40);
    // Empty text is skipped on both ways in, so neither the list nor the queue grows.
    Gui::Label({0, 0, 100, 100}, "", 40);
    EXPECT_TRUE(list.Items().empty());
    EXPECT_EQ(Gui::Pending(), 0);
}
