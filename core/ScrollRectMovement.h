#pragma once
// A view whose content scrolls up by itself (the credits) until touched: it starts startMoveDelay
// seconds after creation, stops while the finger is down, resumes touchReturnMoveDelay seconds
// after release and starts over from the top once it has run topContentMovementHigh up. The delays
// are real time; the movement follows the game's frame time.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectMovement : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    float startMoveDelay = 5;
    float touchReturnMoveDelay = 2;
    float autoMoveSpeed = 100;
    float autoMoveDelay = 0;
    bool isAutoMove = false;
    bool isInTouch = false;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::Transform> groupTransform;
    float startTranslateTimeControl = 0;
    float topContentMovementHigh = 2500;
    engine::Vec3 initContentPos{0, 0, 0};

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnMoveOutScrollView();

    void OnCreate() override;
    void Update() override;
};
