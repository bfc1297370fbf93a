/*
 * Checks where layout groups, a grid and a size fitter put rectangles. One group of tests builds a
 * single group and compares child rectangles with numbers worked out by hand, mostly after a
 * forced rebuild. Another builds a small interface, changes one thing between frames and lets the
 * frame's step alone place the result. The expected positions come from a view of 720x1280 whose
 * centre is (360, 640), with y growing upwards.
 */
#include "UiTestHelpers.h"
#include "helpers/LogCapture.h"

#include "engine/tween/Tweens.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Sizes given to a child's LayoutElement. A flexibleWidth of -1 asks for no share of the spare
// width; force expand on the group still gives one.
struct Child {
    float preferredWidth, preferredHeight, flexibleWidth;
};

struct GroupCase {
    const char* name;
    bool vertical;
    // The horizontal insets come before the vertical ones: {5, 5, 10, 0} puts a stretched column
    // child at x 5, y 10 and makes it 300 - 5 - 5 = 290 wide.
    Padding padding;
    float spacing;
    // Places the children as one block. Two uncontrolled 50-wide children with a spacing of 10
    // take 110, so centred they start at (300 - 110) / 2 = 95.
    TextAnchor alignment;
    // Control gives a child its preferred size, expand also hands out what is left. In the
    // expanding row 300 - 60 - 80 = 160 is spare, 80 for each child, which gives widths of 140 and
    // 160. With expand off, a flexible child takes all of the spare width.
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    std::vector<Child> children;
    // Expected child rectangles in the group's space from its upper-left corner: x, y down, w, h.
    std::vector<Rect> expected;
};

// The group is 300 wide and 200 tall; children start 50x40 (their size when not controlled).
const GroupCase GROUP_CASES[] = {
    {"row, controlled, no expand", false, {10, 10, 5, 5}, 4, TextAnchor::UpperLeft, true, true, false, false,
     {{60, 30, -1}, {80, 20, -1}},
     {{10, 5, 60, 30}, {74, 5, 80, 20}}},
    {"row, expand shares the spare width", false, {0, 0, 0, 0}, 0, TextAnchor::UpperLeft, true, true, true, false,
     {{60, 30, -1}, {80, 20, -1}},
     {{0, 0, 140, 30}, {140, 0, 160, 20}}},
    {"row, flexible only where asked", false, {0, 0, 0, 0}, 10, TextAnchor::UpperLeft, true, false, false, false,
     {{60, 30, 1}, {80, 20, -1}},
     {{0, 0, 210, 40}, {220, 0, 80, 40}}},
    {"row, centred, uncontrolled", false, {0, 0, 0, 0}, 10, TextAnchor::MiddleCenter, false, false, false, false,
     {{60, 30, -1}, {80, 20, -1}},
     {{95, 80, 50, 40}, {155, 80, 50, 40}}},
    {"column, stretched across", true, {5, 5, 10, 0}, 5, TextAnchor::UpperLeft, true, true, true, false,
     {{60, 30, -1}, {80, 20, -1}},
     {{5, 10, 290, 30}, {5, 45, 290, 20}}},
    {"column, lower right", true, {0, 0, 0, 0}, 0, TextAnchor::LowerRight, true, true, false, false,
     {{60, 30, -1}, {80, 20, -1}},
     {{240, 150, 60, 30}, {220, 180, 80, 20}}},
};

void ExpectNear(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// A child's rectangle relative to the group's upper-left corner, y measured downwards.
Rect FromTopLeft(RectTransform* group, RectTransform* child) {
    // World y grows upwards, so the distance down from the top is the difference of the upper
    // edges: a group whose top is at 740 and a child whose top is at 735 give 5.
    Rect g = group->WorldRect(), c = child->WorldRect();
    return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
}

} // namespace

namespace {

// One small interface that every change below works on. Positions are read through the plain
// transform, which nothing syncs on the way: only the frame's own step can have placed them.
struct Interface {
    RectTransform* frame;  // 200x100 in the middle of the view: x 260..460, y 590..690
    // Its centre sits on the frame's corner, (460, 690), so it shows whether a change to the frame
    // reaches its children.
    RectTransform* corner; // pinned to the frame's upper right corner
    RectTransform* row;    // 300x100 at x 210..510, y 290..390: children 50x40 from its upper left
    RectTransform* first;
    // Starts with its centre at (285, 370): 210 + 50 + 25 across, and 390 - 20 up.
    RectTransform* second;
    RectTransform* loose;  // 50x40 elsewhere on the canvas
    RectTransform* bar;    // pinned to the top of the view
    RectTransform* line;   // 600x100 at x 60..660, y 890..990: a text, then a 50x40 box
    Text* label;
    // Its centre is at 60 plus the label's width plus 25, so it shows the label's measured width.
    RectTransform* afterLabel;
};

// Returns the same rectangle so that the call can wrap MakeRect.
RectTransform* Element(RectTransform* rt, float width, float height) {
    auto* e = rt->object()->AddComponent<LayoutElement>();
    e->preferredWidth = width;
    e->preferredHeight = height;
    return rt;
}

// Force expand is switched off so that the children keep their preferred sizes and the next
// child's position is a plain sum of widths.
HorizontalLayoutGroup* Row(RectTransform* rt) {
    auto* row = rt->object()->AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    return row;
}

} // namespace

class LayoutTest : public UiTest {
protected:
    static Interface Build();
};

Interface LayoutTest::Build() {
    Interface ui;
    SceneObject* canvas = MakeCanvas("Canvas");
    ui.frame = MakeRect("Frame", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    ui.corner = MakeRect("Corner", ui.frame->object(), {1, 1}, {1, 1}, {0, 0}, {10, 10});
    ui.row = MakeRect("Row", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {300, 100});
    Row(ui.row);
    // Made 10x10 on purpose: the row has to give it 50x40, so the expected positions hold only if
    // a layout pass has run.
    ui.first = Element(MakeRect("First", ui.row->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}), 50, 40);
    ui.second = Element(MakeRect("Second", ui.row->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}), 50, 40);
    ui.loose = Element(MakeRect("Loose", canvas, {0, 0}, {0, 0}, {100, 100}, {50, 40}), 50, 40);
    // Anchors and pivot are both at the top centre, so the rectangle's position is the top edge of
    // the view itself, 1280.
    ui.bar = MakeRect("Bar", canvas, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 50}, {0.5f, 1});
    ui.line = MakeRect("Line", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {600, 100});
    Row(ui.line);
    RectTransform* labelRect = MakeRect("Label", ui.line->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    ui.label = labelRect->object()->AddComponent<Text>();
    ui.label->fontSize = 20;
    ui.label->text = "ab";
    ui.afterLabel = Element(MakeRect("AfterLabel", ui.line->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}), 50, 40);
    return ui;
}

namespace {

struct ChangeCase {
    const char* name;
    // The change, made between frames the way game code makes it; returns the rectangle to look
    // at and where its pivot must be once the frames after it ran.
    std::function<std::pair<RectTransform*, Vec2>(Interface&)> change;
};

const ChangeCase CHANGE_CASES[] = {
    {"a tween grows a rectangle and the child pinned to its corner follows",
     [](Interface& ui) {
         // The tween's lambdas run in later frames, after this function has returned, so they
         // capture a copy of the pointer and not the local Interface reference.
         RectTransform* frame = ui.frame;
         Tweens::To([frame] { return frame->sizeDelta.x; }, [frame](float w) { frame->SetSizeDelta({w, frame->sizeDelta.y}); },
                    400.0f, 0.05f);
         // The frame grows from 200 to 400 around its centre at 360, so its right edge goes to 360
         // + 200 = 560.
         return std::pair{ui.corner, Vec2{560, 690}};
     }},
    {"a tween moves a child of a row and the row puts it back",
     [](Interface& ui) {
         // Nothing about the row or its settings changes here, just the position of a child, which
         // the row must take as a reason to lay out again.
         Tweens::LocalMove(ui.second, {0, -300, 0}, 0.05f);
         return std::pair{ui.second, Vec2{285, 370}};
     }},
    {"a width written into a layout element moves the next child along",
     [](Interface& ui) {
         // The row starts at 210, so the second child's centre is at 210 + 120 + 25 = 355.
         ui.first->object()->GetComponent<LayoutElement>()->preferredWidth = 120;
         return std::pair{ui.second, Vec2{355, 370}};
     }},
    {"a spacing written into a row moves its second child",
     [](Interface& ui) {
         // 210 + 50 + 30 + 25 = 315.
         ui.row->object()->GetComponent<HorizontalLayoutGroup>()->spacing = 30;
         return std::pair{ui.second, Vec2{315, 370}};
     }},
    {"a child switched off leaves its place to the next",
     [](Interface& ui) {
         // An inactive child takes no room, so the second one moves to the row's start: 210 + 25 =
         // 235.
         ui.first->object()->SetActive(false);
         return std::pair{ui.second, Vec2{235, 370}};
     }},
    {"a rectangle moved into a row takes the next place",
     [](Interface& ui) {
         // Third place after two children of 50: 210 + 100 + 25 = 335.
         ui.loose->SetParent(ui.row, false);
         return std::pair{ui.loose, Vec2{335, 370}};
     }},
    {"a rectangle moved first in a row pushes the others along",
     [](Interface& ui) {
         ui.second->SetAsFirstSibling();
         return std::pair{ui.first, Vec2{285, 370}};
     }},
    {"a taller screen moves the bar pinned to its top",
     [](Interface& ui) {
         // The width stays at 720, so the bar keeps x = 360 and just its height follows the new
         // top.
         Canvas::SetScreenSize({720, 1560});
         return std::pair{ui.bar, Vec2{360, 1560}};
     }},
    {"a longer text written into a label pushes the next child along",
     [](Interface& ui) {
         ui.label->text = "a much longer line of text";
         return std::pair{ui.afterLabel, Vec2{60 + ui.label->preferredWidth() + 25, 970}};
     }},
};

} // namespace

// The frame's step places rectangles and rebuilds layouts only after a change it can see: each
// of these is made between frames, most without any operation of the interface being called.
TEST_F(LayoutTest, ChangesBetweenFramesArePlacedByTheNextFrames) {
    for (const ChangeCase& c : CHANGE_CASES) {
        Interface ui = Build();
        // Lets the new interface settle, so that what follows measures the effect of the change
        // and not of the first layout.
        Frames(2);
        // As built, before the change.
        EXPECT_NEAR(ui.corner->position().x, 460, 1e-3f) << c.name;
        EXPECT_NEAR(ui.second->position().x, 285, 1e-3f) << c.name;
        EXPECT_NEAR(ui.bar->position().y, 1280, 1e-3f) << c.name;
        float shortLabel = ui.label->preferredWidth();
        EXPECT_NEAR(ui.afterLabel->position().x, 60 + shortLabel + 25, 1e-3f) << c.name;

        auto [probe, expected] = c.change(ui);
        // Ten frames are about 0.17 s, enough for the 0.05 s tweens to end and for the layout to
        // answer their last write.
        Frames(10);
        EXPECT_NEAR(probe->position().x, expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(probe->position().y, expected.y, 1e-3f) << c.name;
        // Each case gets a fresh engine: a running tween or the taller screen of one case would
        // spoil the starting positions checked for the next. Ending on SetUp leaves the fixture
        // ready for the TearDown that gtest itself calls after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildren) {
    for (const GroupCase& gc : GROUP_CASES) {
        SceneObject* canvas = MakeCanvas("Canvas");
        RectTransform* group = MakeRect("Group", canvas, {0, 0}, {0, 0}, {360, 640}, {300, 200});
        // The branches give pointers to two different classes, so one is cast to the shared base
        // to give the conditional a common type.
        HorizontalOrVerticalLayoutGroup* layout = gc.vertical
            ? static_cast<HorizontalOrVerticalLayoutGroup*>(group->object()->AddComponent<VerticalLayoutGroup>())
            : group->object()->AddComponent<HorizontalLayoutGroup>();
        layout->padding = gc.padding;
        layout->spacing = gc.spacing;
        layout->childAlignment = gc.alignment;
        layout->childControlWidth = gc.controlWidth;
        layout->childControlHeight = gc.controlHeight;
        layout->childForceExpandWidth = gc.expandWidth;
        layout->childForceExpandHeight = gc.expandHeight;
        std::vector<RectTransform*> kids;
        for (size_t i = 0; i < gc.children.size(); ++i) {
            // 50x40 is the size a child must keep along an axis that its group does not control.
            RectTransform* k = MakeRect("Child" + std::to_string(i), group->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 40});
            auto* e = k->object()->AddComponent<LayoutElement>();
            e->preferredWidth = gc.children[i].preferredWidth;
            e->preferredHeight = gc.children[i].preferredHeight;
            e->flexibleWidth = gc.children[i].flexibleWidth;
            kids.push_back(k);
        }
        // A child that ignores the layout keeps its place.
        RectTransform* free = MakeRect("Free", group->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        // Centred in the group at (360, 640) and 10 wide, it must stay at x 355, y 635 whatever
        // the group does with the others.
        free->object()->AddComponent<LayoutElement>()->ignoreLayout = true;
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        for (size_t i = 0; i < kids.size(); ++i)
            ExpectNear(FromTopLeft(group, kids[i]), gc.expected[i], std::string(gc.name) + " child " + std::to_string(i));
        ExpectNear(free->WorldRect(), {355, 635, 10, 10}, gc.name);
        // Removes the whole tree at once, so the next case starts without this canvas.
        World::Instance().DestroyImmediate(canvas);
    }
}

TEST_F(LayoutTest, GridFillsRowsByTheConstraint) {
    SceneObject* canvas = MakeCanvas("Canvas");
    RectTransform* group = MakeRect("Grid", canvas, {0, 0}, {0, 0}, {360, 640}, {400, 400});
    auto* grid = group->object()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = {5, 5, 5, 5};
    // The group is 400 wide, so the constraint of three columns, not the available width, is what
    // sends the fourth cell to a new row.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), group->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Columns are 100 + 10 apart from the padding of 5, giving 5, 115 and 225. The second row
    // starts at 5 + 50 + 20 = 75, and its third place stays empty.
    const Rect want[5] = {{5, 5, 100, 50}, {115, 5, 100, 50}, {225, 5, 100, 50}, {5, 75, 100, 50}, {115, 75, 100, 50}};
    for (int i = 0; i < 5; ++i) ExpectNear(FromTopLeft(group, cells[i]), want[i], "cell " + std::to_string(i));
    // Axis 0 is the width and 1 the height. The size counts whole columns and rows, so the gap in
    // the last row makes no difference.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(group, 0), 5 + 3 * 100 + 2 * 10 + 5);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(group, 1), 5 + 2 * 50 + 20 + 5);

    // From the lower right, filling columns first.
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    // The corner and axis change the order in which places are filled, not where the block of
    // cells lies: it stays at the padding in the upper left, so the lower right place is at (225,
    // 75) and not at the corner of the 400x400 group.
    grid->startAxis = GridLayoutGroup::StartAxis::Vertical;
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Three columns of two rows; the first cell at the bottom right, the second above it.
    ExpectNear(FromTopLeft(group, cells[0]), {225, 75, 100, 50}, "lower right first");
    ExpectNear(FromTopLeft(group, cells[1]), {225, 5, 100, 50}, "above it");
    ExpectNear(FromTopLeft(group, cells[2]), {115, 75, 100, 50}, "next column");
}

TEST_F(LayoutTest, AFitterSizesAListToItsContentEveryFrame) {
    SceneObject* canvas = MakeCanvas("Canvas");
    // Anchored across the whole top edge with a size delta of 0, so its width is the canvas's 720
    // and its height starts at 0 until the fitter sets it.
    RectTransform* list = MakeRect("List", canvas, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto* column = list->object()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {0, 0, 20, 20};
    column->childForceExpandHeight = false;
    auto* fitter = list->object()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) {
        RectTransform* row = MakeRect("Row", list->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        row->object()->AddComponent<LayoutElement>()->preferredHeight = 100;
    }
    // No rebuild is forced here: a single step must lay out the column and fit the list to it.
    Frames(1);
    EXPECT_FLOAT_EQ(list->rect().height, 20 + 4 * 100 + 3 * 10 + 20);
    EXPECT_FLOAT_EQ(list->rect().width, 720);
    list->transform()->GetChild(3)->object()->SetActive(false);
    Frames(1);
    // The inactive row takes one gap away with it: 360 instead of 470.
    EXPECT_FLOAT_EQ(list->rect().height, 20 + 3 * 100 + 2 * 10 + 20);
}

// A damaged scene may put a layout group on an object with a plain transform: the canvas's
// layout pass then meets a group with no rectangle of its own.
TEST_F(LayoutTest, AGroupOnAPlainObjectIsReportedAndPlacesNothing) {
    // Each lambda states Component* as its result and captures nothing, so all three convert to
    // the same function pointer type.
    const std::pair<const char*, Component* (*)(SceneObject*)> KINDS[] = {
        {"Row", [](SceneObject* o) -> Component* { return o->AddComponent<HorizontalLayoutGroup>(); }},
        {"Column", [](SceneObject* o) -> Component* { return o->AddComponent<VerticalLayoutGroup>(); }},
        {"Grid", [](SceneObject* o) -> Component* { return o->AddComponent<GridLayoutGroup>(); }},
    };
    for (const auto& [name, add] : KINDS) {
        // Made anew for each kind, so that a message from the kind before cannot satisfy the
        // check.
        LogCapture log;
        SceneObject* canvas = MakeCanvas("Canvas");
        SceneObject* plain = World::Instance().CreateObject(std::string("Plain") + name, canvas->transform());
        add(plain);
        // The children do have rectangles, so the group has something to place and its own missing
        // one is what stands out.
        MakeRect("Child", plain, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 40});
        MakeRect("Other", plain, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 40});
        // The rebuild starts at the canvas, which has a rectangle, so the pass reaches the plain
        // object on its way down.
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->GetComponent<RectTransform>());
        EXPECT_TRUE(log.Has("layout group on 'Plain" + std::string(name) + "'", "no rect transform")) << name;
        World::Instance().DestroyImmediate(canvas);
    }
}
