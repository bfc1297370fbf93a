/*
 * Moves a pointer over small interfaces and checks which object is hit and which events arrive.
 * Hit asks directly for the topmost object at a point, while Finger, Tap and Drag send a pointer
 * through the event system and EventLog components write down what reaches them. The logs share
 * one list of lines, so the order between objects can be compared too. Take empties that list,
 * which makes an expectation cover just what happened since the last Take. One test instead
 * compares the picker with a full walk of the tree, point by point.
 */
#include "UiTestHelpers.h"

#include "engine/Registry.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Writes down every pointer event it gets, with the object's name.
class EventLog : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    // One list for all the logs. It lives as long as the process, so it has to be cleared between
    // tests.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    void Note(const char* what) { Lines().push_back(name() + ":" + what); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    // A drag is reported step after step, so repeats are folded: a line is written only if the
    // last one is not this object's drag. Down, begin, drag, drag, drag leaves three lines, while
    // a drag that follows some other event is noted again.
    void OnDrag(PointerEvent&) override {
        if (Lines().empty() || Lines().back() != name() + ":drag") Note("drag");
    }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};

std::vector<std::string> Take() {
    auto lines = EventLog::Lines();
    EventLog::Lines().clear();
    return lines;
}

SceneObject* Hit(Vec2 p) { return PointerEvents::TopAt(p); }

} // namespace

class UiEventsTest : public UiTest {
protected:
    // Clearing comes last, so nothing written by an earlier test or during the base set-up reaches
    // the first Take.
    void SetUp() override {
        UiTest::SetUp();
        EventLog::Lines().clear();
    }
    static SceneObject* ImageBox(const std::string& name, SceneObject* parent, Vec2 centre, Vec2 size) {
        SceneObject* go = MakeBox(name, parent, centre, size);
        go->AddComponent<Image>();
        return go;
    }
};

TEST_F(UiEventsTest, TheTopmostTargetAcrossCanvasesIsHit) {
    SceneObject* low = MakeCanvas("Low", 0);
    SceneObject* high = MakeCanvas("High", 5);
    SceneObject* a = ImageBox("A", low, {360, 640}, {200, 200});
    SceneObject* b = ImageBox("B", high, {360, 640}, {100, 100});
    EXPECT_EQ(Hit({360, 640}), b);
    EXPECT_EQ(Hit({300, 640}), a); // outside B, inside A
    EXPECT_EQ(Hit({10, 10}), nullptr);

    // Sorting order decides, not creation order.
    low->GetComponent<Canvas>()->sortingOrder = 10;
    EXPECT_EQ(Hit({360, 640}), a);

    // Within a canvas, later siblings and children cover earlier ones.
    SceneObject* c = ImageBox("C", low, {360, 640}, {50, 50});
    EXPECT_EQ(Hit({360, 640}), c);
    SceneObject* child = ImageBox("Child", a, {100, 100}, {20, 20}); // centre of A, in A's space
    // The child covers A, but C is a later sibling of A and so covers A's whole subtree.
    EXPECT_EQ(Hit({360, 640}), c);
    // With C first, A and everything under it comes later and lies on top.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(Hit({360, 640}), child);

    // A nested canvas overriding the sorting goes above a higher root canvas.
    low->GetComponent<Canvas>()->sortingOrder = 0;
    EXPECT_EQ(Hit({360, 640}), b);
    SceneObject* nested = MakeRect("Nested", low, {0, 0}, {1, 1}, {0, 0}, {0, 0})->object();
    Canvas* nestedCanvas = nested->AddComponent<Canvas>();
    // Nested has the same origin as Low, so this is the same screen point as before.
    SceneObject* d = ImageBox("D", nested, {360, 640}, {30, 30});
    EXPECT_EQ(Hit({360, 640}), b); // drawn with its parent canvas, below High
    nestedCanvas->overrideSorting = true;
    // 6 beats High's 5. The flag above is needed as well: without it the nested canvas ranks with
    // Low at 0.
    nestedCanvas->sortingOrder = 6;
    EXPECT_EQ(Hit({360, 640}), d);
}

TEST_F(UiEventsTest, CanvasGroupsMasksAndNonTargetsLetThePointerThrough) {
    SceneObject* low = MakeCanvas("Low", 0);
    SceneObject* high = MakeCanvas("High", 5);
    SceneObject* a = ImageBox("A", low, {360, 640}, {200, 200});
    SceneObject* panel = MakeRect("Panel", high, {0, 0}, {1, 1}, {0, 0}, {0, 0})->object();
    SceneObject* b = ImageBox("B", panel, {360, 640}, {100, 100});
    EXPECT_EQ(Hit({360, 640}), b);

    // The group sits on B's parent, so it governs B while B's own image still catches the pointer.
    auto* group = panel->AddComponent<CanvasGroup>();
    group->catchesPointer = false;
    EXPECT_EQ(Hit({360, 640}), a);
    // A group lower down cannot make the pointer caught again...
    b->AddComponent<CanvasGroup>()->catchesPointer = true;
    EXPECT_EQ(Hit({360, 640}), a);
    // ...unless it ignores its parents.
    b->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(Hit({360, 640}), b);
    group->catchesPointer = true;

    b->GetComponent<Image>()->catchesPointer = false;
    EXPECT_EQ(Hit({360, 640}), a);
    b->GetComponent<Image>()->catchesPointer = true;

    // A mask keeps the parts of its children outside it from catching the pointer.
    SceneObject* window = ImageBox("Window", high, {600, 200}, {100, 100});
    // With the window's own image out of the way, a hit inside it can only be Wide, and a point
    // the mask cuts off finds nothing.
    window->GetComponent<Image>()->catchesPointer = false;
    window->AddComponent<RectMask2D>();
    // The window spans x 550 to 650 and Wide 450 to 750. The point at 680 tried below is inside
    // Wide but 30 past the mask's edge.
    SceneObject* wide = ImageBox("Wide", window, {50, 50}, {300, 40});
    EXPECT_EQ(Hit({600, 200}), wide);
    EXPECT_EQ(Hit({680, 200}), nullptr);

    // Inactive objects and disabled canvases are not there.
    b->SetActive(false);
    EXPECT_EQ(Hit({360, 640}), a);
    low->GetComponent<Canvas>()->SetEnabled(false);
    // A was the last target under this point. It goes with its canvas, although A itself is still
    // active.
    EXPECT_EQ(Hit({360, 640}), nullptr);
}

TEST_F(UiEventsTest, EventsBubbleToTheNearestHandlerAndHoverEntersAndExits) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* panel = ImageBox("Panel", canvas, {360, 640}, {300, 300});
    panel->AddComponent<EventLog>();
    // Its centre is at (360, 640) on the screen, so the finger lands on the icon and the events
    // have to climb to Panel.
    ImageBox("Icon", panel, {150, 150}, {50, 50}); // no handler of its own
    SceneObject* other = ImageBox("Other", canvas, {100, 100}, {50, 50});
    other->AddComponent<EventLog>();

    Finger({360, 640}, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Panel:enter"}));
    // The finger is already over the panel, so the tap brings no second enter.
    Tap({360, 640});
    EXPECT_EQ(Take(), (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
    Finger({100, 100}, false);
    // The object left behind hears its exit before the new one hears its enter.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Panel:exit", "Other:enter"}));
    Finger({5, 5}, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Other:exit"}));
}

TEST_F(UiEventsTest, DownAndUpOnDifferentObjectsIsNoClick) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* a = ImageBox("A", canvas, {200, 640}, {100, 100});
    a->AddComponent<EventLog>();
    SceneObject* b = ImageBox("B", canvas, {520, 640}, {100, 100});
    b->AddComponent<EventLog>();
    Finger({200, 640}, true);
    Finger({520, 640}, false);
    // Enter and exit lines are in here as well, so the checks look for single lines and do not
    // compare the whole list.
    auto lines = Take();
    // A gets its up wherever the finger comes up; nobody gets a click.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A:down"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A:up"), lines.end());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with(":click"); }), 0);
}

TEST_F(UiEventsTest, DraggingGoesToTheDragHandlerAndEndsOnRelease) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* a = ImageBox("A", canvas, {360, 640}, {400, 400});
    a->AddComponent<EventLog>();
    // Both ends lie within A, which spans x 160 to 560, so the release comes over the object that
    // was pressed.
    Drag({300, 640}, {420, 640}, 6);
    auto lines = Take();
    std::vector<std::string> core;
    // Hover lines are dropped, which leaves the order of the press and drag events alone to
    // compare.
    for (auto& l : lines)
        if (l != "A:enter" && l != "A:exit") core.push_back(l);
    // An object that takes both the press and the drag still gets its click (it can tell from
    // e.dragging); a press taken over by another object's drag does not (see the button tests).
    EXPECT_EQ(core, (std::vector<std::string>{"A:down", "A:begin", "A:drag", "A:up", "A:click", "A:end"}));
}

// The interface is picked again under a finger that does not move only when something changed
// it: each of these puts a panel over the button the finger went down on.
TEST_F(UiEventsTest, APanelComingOverAStillFingerTakesItFromTheButton) {
    struct Case {
        const char* name;
        // The first runs once the scene is built and must leave Button on top at the finger's
        // point. The second runs with the finger held still and must put Panel over it. The panel
        // pointer is dead after the case that destroys it, so that case's change works from top
        // alone.
        std::function<void(SceneObject* panel, SceneObject* top)> before, change;
    };
    const Case cases[] = {
        {"the panel is shown", [](SceneObject* panel, SceneObject*) { panel->SetActive(false); },
         [](SceneObject* panel, SceneObject*) { panel->SetActive(true); }},
        {"the panel's group starts catching the pointer",
         [](SceneObject*, SceneObject* top) { top->AddComponent<CanvasGroup>()->catchesPointer = false; },
         [](SceneObject*, SceneObject* top) { top->GetComponent<CanvasGroup>()->catchesPointer = true; }},
        {"the panel's canvas is brought to the front",
         [](SceneObject*, SceneObject* top) { top->GetComponent<Canvas>()->sortingOrder = -5; },
         [](SceneObject*, SceneObject* top) { top->GetComponent<Canvas>()->sortingOrder = 10; }},
        {"the panel is made under the finger",
         [](SceneObject* panel, SceneObject*) { World::Instance().DestroyImmediate(panel); },
         [](SceneObject*, SceneObject* top) { ImageBox("Panel", top, {360, 640}, {300, 300})->AddComponent<EventLog>(); }},
    };
    for (const Case& c : cases) {
        SceneObject* low = MakeCanvas("Low", 0);
        SceneObject* top = MakeCanvas("Top", 5);
        ImageBox("Button", low, {360, 640}, {200, 200})->AddComponent<EventLog>();
        SceneObject* panel = ImageBox("Panel", top, {360, 640}, {300, 300});
        panel->AddComponent<EventLog>();
        c.before(panel, top);
        Finger({360, 640}, true, 2);
        EXPECT_EQ(Take(), (std::vector<std::string>{"Button:enter", "Button:down"})) << c.name;
        c.change(panel, top);
        // Same point and still pressed, so any event now comes from the change and not from
        // movement.
        Finger({360, 640}, true, 2);
        EXPECT_EQ(Take(), (std::vector<std::string>{"Button:exit", "Panel:enter"})) << c.name;
        // The button pressed still hears the finger lift, but the click is nobody's.
        Finger({360, 640}, false);
        EXPECT_EQ(Take(), (std::vector<std::string>{"Button:up"})) << c.name;
        // A new press goes wholly to the panel: nothing of the old press on Button is left over.
        Tap({360, 640});
        EXPECT_EQ(Take(), (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"})) << c.name;
        // Gives the next case an empty world. SetUp has to follow, because the test framework
        // calls TearDown once more when the test ends.
        TearDown();
        SetUp();
    }
}

// The pick keeps a flat list of what it walks; after every kind of change, marked or not, it must
// find what a walk of the whole tree finds, everywhere on the screen.
TEST_F(UiEventsTest, ThePickFindsWhatAWalkOfTheTreeFinds) {
    SceneObject* low = MakeCanvas("Low", 0);
    SceneObject* high = MakeCanvas("High", 5);
    ImageBox("Back", low, {360, 640}, {600, 1000});
    SceneObject* panel = MakeRect("Panel", low, {0, 0}, {1, 1}, {0, 0}, {0, 0})->object();
    auto* group = panel->AddComponent<CanvasGroup>();
    SceneObject* a = ImageBox("A", panel, {300, 600}, {200, 200});
    SceneObject* b = ImageBox("B", panel, {360, 640}, {200, 200});
    ImageBox("BChild", b, {180, 20}, {120, 60}); // sticks out of B to the right
    SceneObject* hidden = ImageBox("Hidden", panel, {360, 640}, {400, 400});
    hidden->SetActive(false);
    SceneObject* window = ImageBox("Window", low, {500, 300}, {200, 200});
    window->AddComponent<RectMask2D>();
    // Wide reaches from x 250 to 750 but the mask lets through 400 to 600, so its ends must not be
    // found while the mask is on.
    SceneObject* wide = ImageBox("Wide", window, {100, 100}, {500, 50});
    ImageBox("Inner", wide, {250, 25}, {40, 40});
    MakeBox("Label", low, {200, 1000}, {300, 80})->AddComponent<Text>()->text = "Play";
    SceneObject* nested = MakeRect("Nested", low, {0, 0}, {1, 1}, {0, 0}, {0, 0})->object();
    Canvas* nestedCanvas = nested->AddComponent<Canvas>();
    ImageBox("InNested", nested, {360, 200}, {300, 100});
    // A later case destroys this object, so no case after that one may use the pointer.
    SceneObject* over = ImageBox("Over", high, {360, 700}, {100, 500});
    SceneObject* stray = SceneObject::Create("Stray"); // no rectangle, outside any canvas
    // With no canvas above it, this button is out of reach until a case moves Stray under Panel.
    ImageBox("StrayButton", stray, {360, 900}, {200, 100});

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases build on each other: a change stays in force for those after it, and some undo an
    // earlier one, such as the object shown and then hidden again. Moving a case therefore alters
    // what the later ones test. Fields written directly are mixed with changes made through
    // methods, since the pick has to notice both.
    const Case cases[] = {
        {"nothing changed", [] {}},
        {"an object shown", [&] { hidden->SetActive(true); }},
        {"an object hidden again", [&] { hidden->SetActive(false); }},
        {"a group stops catching, written directly", [&] { group->catchesPointer = false; }},
        {"a group below ignores its parents", [&] { b->AddComponent<CanvasGroup>()->ignoreParentGroups = true; }},
        {"the group catches again", [&] { group->catchesPointer = true; }},
        {"a graphic stops catching", [&] { a->GetComponent<Image>()->catchesPointer = false; }},
        {"a graphic switched off", [&] { b->GetComponent<Image>()->SetEnabled(false); }},
        {"a sibling moved first", [&] { b->transform()->SetAsFirstSibling(); }},
        {"the masked window slid through its plain transform",
         [&] { window->transform()->SetLocalPosition(window->transform()->localPosition() + Vec3{-150, 80, 0}); }},
        {"an object moved into the window", [&] { a->transform()->SetParent(window->transform(), false); }},
        {"the nested canvas starts drawing on its own, written directly", [&] { nestedCanvas->overrideSorting = true; }},
        {"and stops again", [&] { nestedCanvas->overrideSorting = false; }},
        {"an object without a rectangle brought in with a button",
         [&] { stray->transform()->SetParent(panel->transform(), false); }},
        {"the object without a rectangle sent away", [&] { stray->transform()->SetParent(nullptr, false); }},
        {"a picture made", [&] { ImageBox("New", panel, {360, 640}, {80, 80}); }},
        {"a picture destroyed", [&] { World::Instance().DestroyImmediate(over); }},
        {"the mask switched off", [&] { window->GetComponent<RectMask2D>()->SetEnabled(false); }},
        {"a canvas switched off", [&] { low->GetComponent<Canvas>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        c.change();
        Finger({1, 1}, false); // the frame places the interface; its own pick takes the lists
        // The canvases are asked for again after each change, since a case can alter which of them
        // draw. The points sit in the middle of 10 by 10 cells, 72 across and 128 down, which
        // makes 9216 for each canvas.
        for (Canvas* canvas : Canvas::DrawingCanvases())
            for (float y = 5; y < 1280; y += 10)
                for (float x = 5; x < 720; x += 10) {
                    // The plain walk is the reference. Both calls return the graphic itself, so
                    // equal means the very same object, or nothing in both.
                    Graphic* walked = CanvasWalker::TopHitByWalk(canvas, {x, y});
                    Graphic* picked = CanvasWalker::TopHit(canvas, {x, y});
                    ASSERT_EQ(picked, walked) << c.name << " at " << x << "," << y << " under " << canvas->name()
                                              << ": picked " << (picked ? picked->name() : "nothing")
                                              << ", the walk finds " << (walked ? walked->name() : "nothing");
                }
    }
}

TEST_F(UiEventsTest, WorldObjectsGetTheEventsWhereNoInterfaceIsHit) {
    SceneObject* ship = SceneObject::Create("Ship");
    ship->AddComponent<EventLog>();
    // The ship fills the left half of the screen, x below 360. Cover lies in that half too, so
    // only the interface can keep the second tap from reaching the ship.
    PointerEvents::worldPicker = [ship](Vec2 p) {
        return p.x < 360 ? std::vector<SceneObject*>{ship} : std::vector<SceneObject*>{};
    };
    SceneObject* canvas = MakeCanvas("Canvas");
    ImageBox("Cover", canvas, {100, 640}, {100, 100});
    // Cover spans 50 to 150 by 590 to 690, so this point misses it and the world is asked instead.
    Tap({100, 100});
    auto lines = Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ship:click"), lines.end());
    EXPECT_FALSE(PointerEvents::Current()->IsPointerOverInterface());
    // The interface covers the world.
    Tap({100, 640});
    lines = Take();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Ship:down"), lines.end());
    EXPECT_TRUE(PointerEvents::Current()->IsPointerOverInterface());
}
