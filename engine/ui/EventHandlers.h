#pragma once
// What PointerEvents tells interface and world objects about the finger. A component receives
// an event by implementing the interface; the event goes to the object hit or, when it has no
// such component, to the nearest parent that has one.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class SceneObject;

struct PointerEvent {
    Vec2 position;       // screen pixels of the logical view
    Vec2 delta;          // since the last frame
    Vec2 pressPosition;  // where the finger went down
    int button = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true; // a handler clears it on InitializePotentialDrag to drag at once
    int clickCount = 0;
    float clickTime = 0;
    bool overWorld = false; // the current target is a world object, not a part of the interface

    Ref<SceneObject> pointerEnter;     // what the finger is over (hover)
    Ref<SceneObject> pointerPress;     // the object that took the press
    Ref<SceneObject> rawPointerPress;  // the object hit by the press
    Ref<SceneObject> pointerDrag;      // the object being dragged
    Ref<SceneObject> currentTarget;    // the object hit this frame

    bool used = false;
    void Use() { used = true; }
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
// Down and up on the same object, with no drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
// When the finger goes down on something that could be dragged.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};
// Selection (the object last pressed that can be selected: an input field takes the keyboard).
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

} // namespace engine
