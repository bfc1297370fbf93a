#pragma once
// Layout helpers of the interface: an element placed at a corner of another's rectangle, an
// element that takes a reference element's size plus padding every frame (the chat bubble), and
// the tall-screen fitting of canvases and scroll content.
#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <vector>

class PositionAlign : public engine::Component {
public:
    bool fromLeft = false;
    float topPadding = 0;
    float rightPadding = 0;
    float leftPadding = 0;
    engine::Ref<engine::RectTransform> parent;
    engine::Ref<engine::RectTransform> myTransform;

    // x: parent's width + rightPadding from the left, else the width - leftPadding; y: below the
    // parent's height by topPadding.
    void AlignPosition();
    bool WantsUpdate() const override { return false; }
};

class ContentScaler : public engine::Component {
public:
    float paddingHeight = 0;
    float paddindWidth = 0;
    engine::Ref<engine::RectTransform> refRectTransform;
    engine::Ref<PositionAlign> positionAlign;
    engine::Ref<engine::RectTransform> myTransform;

    void LateUpdate() override;
};

class FitScreenManager : public engine::Component {
public:
    // Taller than this (height / width) the canvases scale by the width alone.
    static constexpr float TALL_RATIO = 1.8f;
    // From this ratio on the screen counts as a notched tall phone.
    static constexpr float NOTCHED_RATIO = 2.16f;

    std::vector<engine::Ref<engine::CanvasFit>> listCanvas;

    static float ScreenRatio();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// On screens between 9:16.2 and 9:19.4 the content's bottom inset is lowered by 140.
class SetScrollFor189 : public engine::Component {
public:
    static constexpr float BOTTOM_SHIFT = 140;
    engine::Ref<engine::RectTransform> rectContent;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
