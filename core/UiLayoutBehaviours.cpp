/*
 * Places and sizes interface elements from the rectangles of others, and adapts canvases and
 * scroll content to tall screens. ContentScaler follows its reference every frame and then
 * triggers its PositionAlign, while the screen fitting happens once at Start. Both screen
 * components share the ratio from ScreenRatio and the two limits in FitScreenManager.
 */
#include "core/UiLayoutBehaviours.h"

#include "core/QXExtensionMethods.h"

#include "state/ItemManager.h"

#include "engine/Registry.h"

using namespace engine;

NR_COMPONENT(PositionAlign) {
    type.Field("fromLeft", &PositionAlign::fromLeft)
        .Field("topPadding", &PositionAlign::topPadding)
        .Field("rightPadding", &PositionAlign::rightPadding)
        .Field("leftPadding", &PositionAlign::leftPadding)
        .Field("parent", &PositionAlign::parent)
        .Field("myTransform", &PositionAlign::myTransform)
        .Method("AlignPosition", &PositionAlign::AlignPosition);
}
NR_COMPONENT(ContentScaler) {
    type.Field("paddingHeight", &ContentScaler::paddingHeight)
        .Field("paddindWidth", &ContentScaler::paddindWidth)
        .Field("refRectTransform", &ContentScaler::refRectTransform)
        .Field("positionAlign", &ContentScaler::positionAlign)
        .Field("myTransform", &ContentScaler::myTransform);
}
NR_COMPONENT(FitScreenManager) { type.Field("listCanvas", &FitScreenManager::listCanvas); }
NR_COMPONENT(SetScrollFor189) { type.Field("rectContent", &SetScrollFor189::rectContent); }

void PositionAlign::AlignPosition() {
    if (!parent || !myTransform) return;
    Rect r = parent->rect();
    // For a parent 200 wide and 50 high with all paddings 10, x is 210 with fromLeft and 190
    // without, and y is -60.
    float x = fromLeft ? r.width + rightPadding : r.width - leftPadding;
    float y = -r.height - topPadding;
    myTransform->SetAnchoredPosition({x, y});
}

void ContentScaler::LateUpdate() {
    if (!myTransform || !refRectTransform) return;
    Rect r = refRectTransform->rect();
    myTransform->SetSizeDelta({r.width + paddindWidth, r.height + paddingHeight});
    // Runs after the resize, so an aligner that measures this element sees its new size.
    if (positionAlign) positionAlign->AlignPosition();
}

float FitScreenManager::ScreenRatio() {
    Vec2 screen = Canvas::ScreenSize();
    // Height over width: 1080 x 2400 gives about 2.22. A width of 0 gives 0, which stays below
    // both limits.
    return screen.x > 0 ? screen.y / screen.x : 0.0f;
}

void FitScreenManager::Start() {
    float ratio = ScreenRatio();
    if (ratio > TALL_RATIO)
        for (auto& scaler : listCanvas)
            if (scaler) {
                scaler->fitRule = CanvasFit::FitRule::Blend;
                scaler->matchHeight = 0;
            }
    // Only ever raises the flag here; a smaller ratio leaves it as it was.
    if (ratio >= NOTCHED_RATIO) ItemManager::isIphoneX = true;
}

void SetScrollFor189::Start() {
    float ratio = FitScreenManager::ScreenRatio();
    // Both limits are excluded: a ratio of 2.0 is shifted, while 1.8 and 2.16 are not.
    if (!rectContent || ratio <= FitScreenManager::TALL_RATIO || ratio >= FitScreenManager::NOTCHED_RATIO) return;
    QXExtensionMethods::SetBottom(rectContent.Get(), QXExtensionMethods::GetBottom(rectContent.Get()) - BOTTOM_SHIFT);
}
