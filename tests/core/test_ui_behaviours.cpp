// The small interface behaviours and the screenshot service.
#include "FrameworkTest.h"

#include "core/ControlModeLabels.h"
#include "core/QXExtensionMethods.h"
#include "core/ScrollRectMovement.h"
#include "core/Share.h"
#include "core/UiEffectBehaviours.h"
#include "core/UiLayoutBehaviours.h"

#include "state/ItemManager.h"

#include "engine/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

// The tests build a small scene by hand, put the behaviour under test on it and run frames with
// Step, Seconds or StepSeconds. Screen size and the ItemManager flags are static, so tests that
// change them set their own values first.
class UiBehaviourTest : public FrameworkTest {
protected:
    static SceneObject* MakeCanvas() {
        SceneObject* go = SceneObject::Create("Canvas");
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>();
        return go;
    }
    // A null parent makes a root object. The size goes into sizeDelta.
    static RectTransform* Rect(SceneObject* parent, const std::string& name, Vec2 size) {
        SceneObject* go = World::Instance().CreateObject(name, parent ? parent->transform() : nullptr);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
};

TEST_F(UiBehaviourTest, AutoDisableCountsDownFromEveryEnable) {
    SceneObject* fx = SceneObject::Create("Fx");
    auto* timer = fx->AddComponent<AutoDisable>();
    Step(3);
    EXPECT_TRUE(fx->activeSelf()) << "the default -1 never switches off";

    timer->SetLifeTime(0);
    Step();
    EXPECT_FALSE(fx->activeSelf()) << "0 switches off on the first frame";
    fx->SetActive(true);
    // Enabling loads the counter from lifeTime again, so the 0 is back before a frame has run, and
    // the next Step switches the object off once more.
    EXPECT_EQ(timer->currentLifeTime, 0);
    Step();
    EXPECT_FALSE(fx->activeSelf());

    // Written while the object is off, so the new time counts from the enable on the next line:
    // still on at 0.45 s, off by 0.55 s.
    timer->lifeTime = 0.5f;
    fx->SetActive(true);
    Seconds(0.45);
    EXPECT_TRUE(fx->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(fx->activeSelf());
    // The spent counter rests at -1, so a later countdown depends on the reload from lifeTime at
    // the next enable.
    EXPECT_EQ(timer->currentLifeTime, -1);
}

TEST_F(UiBehaviourTest, FadeTextFadesToWhiteAndLeavesAClearTextAlone) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* label = Rect(canvas, "Label", {200, 50})->object();
    auto* text = label->AddComponent<Text>();
    // Red has a green part of 0 and white has 1, so the green part shows whether the text was
    // turned white.
    text->color = Color{1, 0, 0, 0};
    label->AddComponent<FadeText>();
    Step(3);
    EXPECT_EQ(text->color.r, 1);
    EXPECT_EQ(text->color.g, 0) << "a clear text is not turned white";

    text->color = Color{1, 0, 0, 1};
    Step();
    // One frame takes 0.01 off the alpha and whitens the text in the same step.
    EXPECT_NEAR(text->color.a, 0.99f, 1e-5);
    EXPECT_EQ(text->color.g, 1);
    // A hundred more frames would carry 0.99 down to -0.01; the exact 0 shows that the fade stops
    // at clear.
    Step(100);
    EXPECT_EQ(text->color.a, 0);
}

TEST_F(UiBehaviourTest, TallScreensSwitchCanvasesToWidthAndShiftScrollContent) {
    struct Case {
        float height; // for a width of 720
        bool widthOnly;
        float bottomShift;
        bool notched;
    };
    // The height over the width of 720 decides the case. 1280 gives about 1.78 and changes
    // nothing; 1483 gives about 2.06, so the canvas matches width and the content's bottom drops
    // by 140; 1562 gives about 2.17, which matches width too but raises the notch flag instead of
    // moving the content.
    for (const Case& c : {Case{1280, false, 0, false}, Case{1483, true, -140, false}, Case{1562, true, 0, true}}) {
        SCOPED_TRACE(c.height);
        World::Instance().Reset();
        // The flag must start as false, or the rows that expect no notch could pass or fail on an
        // older value.
        ItemManager::isIphoneX = false;
        Canvas::SetScreenSize({720, c.height});
        SceneObject* canvas = MakeCanvas();
        auto* scaler = canvas->AddComponent<CanvasFit>();
        scaler->matchHeight = 0.5f;
        RectTransform* content = Rect(canvas, "Content", {600, 900});
        // Taken before the first frame, so the check below measures the shift and not the absolute
        // position.
        float bottom = QXExtensionMethods::GetBottom(content);
        SceneObject* fit = SceneObject::Create("Fit");
        fit->AddComponent<FitScreenManager>()->listCanvas.push_back(scaler);
        fit->AddComponent<SetScrollFor189>()->rectContent = content;
        Step();
        EXPECT_EQ(scaler->matchHeight, c.widthOnly ? 0.0f : 0.5f);
        EXPECT_NEAR(QXExtensionMethods::GetBottom(content) - bottom, c.bottomShift, 1e-3);
        EXPECT_EQ(ItemManager::isIphoneX, c.notched);
    }
    // The screen size outlives this test; later tests get the usual one back.
    Canvas::SetScreenSize({720, 1280});
}

TEST_F(UiBehaviourTest, PositionAlignAndContentScalerFollowTheReference) {
    SceneObject* canvas = MakeCanvas();
    RectTransform* bubble = Rect(canvas, "Bubble", {10, 10});
    RectTransform* textRect = Rect(bubble->object(), "Text", {300, 80});
    RectTransform* time = Rect(bubble->object(), "Time", {60, 20});
    auto* align = bubble->object()->AddComponent<PositionAlign>();
    align->parent = bubble;
    align->myTransform = time;
    align->fromLeft = true;
    align->rightPadding = 5;
    align->topPadding = 4;
    auto* scaler = bubble->object()->AddComponent<ContentScaler>();
    scaler->refRectTransform = textRect;
    scaler->myTransform = bubble;
    scaler->positionAlign = align;
    scaler->paddindWidth = 40;
    scaler->paddingHeight = 20;
    Step();
    // The bubble becomes the text plus padding: 300 + 40 wide and 80 + 20 high.
    EXPECT_NEAR(bubble->size().x, 340, 1e-3);
    EXPECT_NEAR(bubble->size().y, 100, 1e-3);
    // The time label is placed from the bubble's new size: 340 + 5 across and -(100 + 4) down.
    // Aligned before the resize, from the old 10 by 10, it would end at 15 and -14, so scaling has
    // to come first.
    EXPECT_NEAR(time->GetAnchoredPosition().x, 345, 1e-3);
    EXPECT_NEAR(time->GetAnchoredPosition().y, -104, 1e-3);
    // With fromLeft off the left padding is taken back from the width: 340 - 30 = 310.
    // AlignPosition applies it at once, without a frame.
    align->fromLeft = false;
    align->leftPadding = 30;
    align->AlignPosition();
    EXPECT_NEAR(time->GetAnchoredPosition().x, 310, 1e-3);
}

TEST_F(UiBehaviourTest, ButtonZoomGrowsOnEnterAndExitAlwaysRestoresOne) {
    SceneObject* canvas = MakeCanvas();
    RectTransform* button = Rect(canvas, "Button", {200, 80});
    auto* zoom = button->object()->AddComponent<UIButtonLayout>();
    // A scale of 2 makes the next check telling: exit writes 1 and does not return to the scale
    // the button had before.
    button->SetLocalScale({2, 2, 1});
    PointerEvent e;
    zoom->OnPointerExit(e);
    EXPECT_EQ(button->localScale().x, 1) << "exit without enter";
    Step();
    zoom->OnPointerEnter(e);
    EXPECT_FLOAT_EQ(button->localScale().x, 1.08f);
    // The zoom leaves z alone.
    EXPECT_FLOAT_EQ(button->localScale().z, 1);
    zoom->OnPointerExit(e);
    EXPECT_EQ(button->localScale().y, 1);
}

TEST_F(UiBehaviourTest, AutoScrollWaitsStopsOnTouchResumesAndStartsOver) {
    SceneObject* canvas = MakeCanvas();
    RectTransform* content = Rect(canvas, "Credits", {600, 3000});
    auto* scroll = content->object()->AddComponent<ScrollRectMovement>();
    scroll->rectTransform = content;
    scroll->topContentMovementHigh = 300;
    Vec3 start = content->position();

    StepSeconds(4.9);
    EXPECT_FLOAT_EQ(content->position().y, start.y) << "it starts after 5 s";
    // 6 s have passed in total, 5 of them waiting, so one second of movement is expected; the
    // tolerance of 5 units is 0.05 s of travel.
    StepSeconds(1.1);
    float moved = content->position().y - start.y;
    EXPECT_NEAR(moved, 100, 5) << "100 units a second";

    PointerEvent e;
    scroll->OnPointerDown(e);
    float held = content->position().y;
    StepSeconds(3);
    EXPECT_FLOAT_EQ(content->position().y, held);
    scroll->OnPointerUp(e);
    // The touch wait is counted from the release: 1.9 s is still inside it, and the 0.5 s after
    // that give about 0.4 s of movement.
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(content->position().y, held) << "resumes 2 s after release";
    StepSeconds(0.5);
    EXPECT_GT(content->position().y, held);

    // Roughly 140 units are done by now. Another 250 would make about 390, beyond the limit of
    // 300, so a position below 300 means the scroll went back to its start.
    StepSeconds(2.5);
    EXPECT_LT(content->GetAnchoredPosition().y, 300) << "past the top it starts over";
    EXPECT_TRUE(Logged("topContentMovementHigh"));
}

TEST_F(UiBehaviourTest, ControlModeLabelsAndTheDragOnlyRowFollowTheSettings) {
    struct Case {
        bool labelIsDrag, isDrag, isBottom;
        const char* text;
    };
    // labelIsDrag picks the setting the label reads. In each row isDrag and isBottom are
    // opposites, so a label that read the wrong one would give the wrong text.
    for (const Case& c : {Case{true, true, false, "Touch"}, Case{true, false, true, "Drag"},
                          Case{false, false, true, "Bottom"}, Case{false, true, false, "Center"}}) {
        ItemManager::isDrag = c.isDrag;
        ItemManager::isBottom = c.isBottom;
        // A plain local object is enough here: LabelText needs no scene object and no frame.
        UpdateTextValue label;
        label.isDrag = c.labelIsDrag;
        EXPECT_EQ(label.LabelText(), c.text);
    }

    ItemManager::isDrag = false;
    SceneObject* row = SceneObject::Create("Row");
    auto* title = row->AddComponent<WorldText>();
    auto* sprite = row->AddComponent<SpriteRenderer>();
    auto* box = row->AddComponent<CircleCollider2D>();
    auto* check = row->AddComponent<CheckingTouch>();
    check->title = title;
    check->clButton = sprite;
    check->boxButton = box;
    Step();
    // With dragging off the row is dimmed, and its collider is disabled so that it takes no
    // touches.
    EXPECT_NEAR(title->color.a, 0.3f, 1e-6);
    EXPECT_NEAR(sprite->color.a, 0.3f, 1e-6);
    EXPECT_FALSE(box->enabled());
    // The row picks up a changed setting by itself in the next frame; nothing tells it.
    ItemManager::isDrag = true;
    Step();
    EXPECT_EQ(title->color.a, 1);
    EXPECT_TRUE(box->enabled());
    // Static state, put back for the tests that follow.
    ItemManager::isDrag = false;
}

TEST_F(UiBehaviourTest, SpinnerAndLayerSetter) {
    SceneObject* spinner = SceneObject::Create("Spinner");
    spinner->AddComponent<RollObject>()->speedRoll = 120;
    Seconds(0.5);
    // 120 degrees a second for half a second make 60; the tolerance equals about 0.02 s of
    // turning.
    EXPECT_NEAR(spinner->transform()->localRotation(), 60, 2.5);

    SceneObject* fx = SceneObject::Create("Fx");
    auto* sprite = fx->AddComponent<SpriteRenderer>();
    auto* layer = fx->AddComponent<SetLayer>();
    layer->layerName = "UI";
    layer->orderLayer = 7;
    layer->timeLife = 0.2f;
    SceneObject* kept = SceneObject::Create("Kept");
    kept->AddComponent<SpriteRenderer>();
    auto* keep = kept->AddComponent<SetLayer>();
    keep->timeLife = 0.2f;
    keep->dontDes = true;
    // The object is destroyed during the test, so it is watched through a Ref, which then reads as
    // false; the raw pointer must not be used after that.
    Ref<SceneObject> fxRef(fx);
    Step();
    EXPECT_EQ(sprite->sortingLayerName, "UI");
    EXPECT_EQ(sprite->sortingOrder, 7);
    Seconds(0.3);
    EXPECT_FALSE(fxRef);
    // The same 0.2 s ran out here, but dontDes keeps the object.
    EXPECT_FALSE(kept->IsDestroyPending());
}

TEST_F(UiBehaviourTest, ScreenshotsAreNamedWithoutColonsAndClearingKeepsOtherPictures) {
    // Day, month and year come first, padded to two digits where needed. Windows allows no colon
    // in a file name, hence the hyphens in the time.
    EXPECT_EQ(Share::TimestampedName(DateTime(2024, 3, 9, 14, 5, 7)), "09-03-2024_14-05-07_screenshot.png");

    // The process id keeps test runs at the same moment out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("nr-share-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Share::SetPersistentDataPath(dir.string());
    // The first three are screenshots, among them a stamped name with colons, and must go. The
    // last three only resemble them: another picture, an extra ending, and a prefix that is no
    // time stamp.
    for (const char* name : {"screenshot.png", "09-03-2024_14-05-07_screenshot.png", "09-03-2024_14:05:07_screenshot.png",
                             "avatar.png", "screenshot.png.bak", "level_screenshot.png"})
        std::ofstream(dir / name) << "x";
    Share::Instance()->Clear_SavedScreenShots();
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    // A directory is listed in no fixed order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"avatar.png", "level_screenshot.png", "screenshot.png.bak"}));

    // A share capture replaces screenshot.png with a picture of the screen.
    std::ofstream(dir / "screenshot.png") << "old";
    Share::Instance()->ShareScreenshotWithText("unused");
    EXPECT_FALSE(fs::exists(dir / "screenshot.png")) << "the old capture goes first";
    // The new picture is written by a later frame, so the file is missing until these steps have
    // run.
    Step(2);
    ASSERT_TRUE(fs::exists(dir / "screenshot.png"));
    // The size tells a real picture from the three bytes of the old file.
    EXPECT_GT(fs::file_size(dir / "screenshot.png"), 100u);
    Share::SetPersistentDataPath("");
    fs::remove_all(dir);
}
