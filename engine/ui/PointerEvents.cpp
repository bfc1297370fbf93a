/*
 * Turns the state of the mouse button and position into enter, exit, press, click, drag and
 * selection calls on scene objects. Once a frame, in the input phase, FrameStep takes the first
 * active dispatcher and runs Process, which places the interface, finds the target (interface
 * before world) and passes it to the move, press, drag and release steps in that order. Those
 * steps share pointer_, which carries the press and drag targets from one frame to the next.
 * Objects kept between frames are held as Ref and tested again before use, because a handler may
 * have destroyed them.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/ComponentCast.h"
#include "engine/EngineContext.h"
#include "engine/Input.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

#include <algorithm>

namespace engine {

CanvasPicker::~CanvasPicker() = default;

NR_COMPONENT(CanvasPicker) {}
NR_COMPONENT(PointerEvents) { type.Field("pixelDragThreshold", &PointerEvents::pixelDragThreshold); }

namespace {
struct Dispatchers {
    std::vector<PointerEvents*> enabled;
    bool installed = false;
};
EngineState<Dispatchers> dispatchers;

std::vector<PointerEvents*>& Systems() { return dispatchers->enabled; }

constexpr float DOUBLE_CLICK_SECONDS = 0.3f;

// A canvas without a picker takes the pointer; a single disabled picker on its object turns that
// off.
bool CanvasCatchesPointer(Canvas* canvas) {
    for (auto& comp : canvas->object()->Components())
        if (auto* r = ComponentCast<CanvasPicker>(comp.get()); r && !r->enabled()) return false;
    return true;
}

void FrameStep() {
    PointerEvents* es = PointerEvents::Current(false);
    // One is made only when something can take the pointer.
    if (!es) es = PointerEvents::Current(!Canvas::DrawingCanvases().empty() || static_cast<bool>(PointerEvents::worldPicker));
    if (es) es->Process();
}
} // namespace

// Returns the first active one in the order they were enabled, so further dispatchers stay idle
// until those before them are disabled.
PointerEvents* PointerEvents::Current(bool create) {
    for (PointerEvents* es : Systems())
        if (es->isActiveAndEnabled()) return es;
    if (!create) return nullptr;
    SceneObject* go = World::Instance().CreateObject("PointerEvents");
    KeepAcrossScenes(go);
    return go->AddComponent<PointerEvents>();
}

void PointerEvents::Install() {
    // Each dispatcher calls this when enabled, so the flag keeps the frame step from being added
    // twice and run twice a frame.
    if (dispatchers->installed) return;
    dispatchers->installed = true;
    World::Instance().AddSystem(FramePhase::Input, "ui.events", FrameStep);
}

void PointerEvents::OnEnable() {
    Systems().push_back(this);
    Install();
}

void PointerEvents::OnDisable() { std::erase(Systems(), this); }

// Lists everything under the point, topmost first: canvases are walked from last to first, and the
// hits of each are reversed too.
std::vector<Graphic*> PointerEvents::GraphicsAt(Vec2 screen) {
    Canvas::PlaceInterface();
    std::vector<Graphic*> out;
    auto canvases = Canvas::DrawingCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (!CanvasCatchesPointer(canvas)) continue;
        std::vector<Graphic*> hits;
        CanvasWalker::Walk(canvas, [&](const CanvasWalker::Visit& v) {
            const UiContext& c = *v.context;
            if (!c.catchesPointer) return;
            // A graphic cut off by its clip rectangle must not be hit through the part that is not
            // shown.
            if (c.clipped && !c.clip.Contains(screen)) return;
            if (v.graphic->Raycast(screen)) hits.push_back(v.graphic);
        });
        // Drawn later means on top.
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

namespace {
bool Live(const SceneObject* go) { return go && !go->IsDestroyed() && go->activeInHierarchy(); }

// The first live object wins, so the order in which worldPicker returns them decides what is in
// front.
SceneObject* PickWorld(Vec2 screen) {
    if (PointerEvents::worldPicker)
        for (SceneObject* go : PointerEvents::worldPicker(screen))
            if (Live(go)) return go;
    return nullptr;
}
} // namespace

Graphic* PointerEvents::TopGraphicAt(Vec2 screen) { return TopGraphicAt(screen, Canvas::DrawingCanvases()); }

// Does not place the interface itself, so callers have to run Canvas::PlaceInterface first, as
// TopAt and Process do.
Graphic* PointerEvents::TopGraphicAt(Vec2 screen, const std::vector<Canvas*>& canvases) {
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (CanvasCatchesPointer(*it))
            if (Graphic* hit = CanvasWalker::TopHit(*it, screen)) return hit;
    return nullptr;
}

SceneObject* PointerEvents::TopAt(Vec2 screen, bool* overUi) {
    if (overUi) *overUi = false;
    Canvas::PlaceInterface();
    if (Graphic* hit = TopGraphicAt(screen)) {
        if (overUi) *overUi = true;
        return hit->object();
    }
    return PickWorld(screen);
}

void PointerEvents::SetSelectedObject(SceneObject* go) {
    // The flag makes a call from within OnSelect or OnDeselect return without effect, which stops
    // handlers from selecting back and forth endlessly.
    if (selecting_ || selected_.Get() == go) return;
    selecting_ = true;
    Ref<SceneObject> old = selected_;
    // Set before the handlers run, so that OnDeselect already sees the new selection.
    selected_ = Ref<SceneObject>(go);
    if (old) Execute<DeselectHandler>(old.Get(), [](DeselectHandler& h) { h.OnDeselect(); });
    if (go) Execute<SelectHandler>(go, [](SelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void PointerEvents::Process() {
    if (!isActiveAndEnabled()) return;
    // Rectangles as they will be drawn this frame.
    std::vector<Canvas*> canvases = Canvas::DrawingCanvases();
    Canvas::PlaceInterface(canvases);

    Vec2 pos = Input::mousePosition();
    bool down = Input::GetMouseButton(0);
    // A tap that begins and ends within one frame leaves the button up, so comparing down with
    // pressed_ alone would miss it.
    bool quickTap = Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0) && !down;
    bool buttonChanged = Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0) || down != pressed_;
    // The first frame has no earlier position: it counts as a move, but with a delta of zero so
    // that nothing jumps.
    bool moved = !hasLast_ || pos != lastPosition_;
    pointer_.delta = hasLast_ ? pos - lastPosition_ : Vec2{};
    pointer_.position = pos;
    lastPosition_ = pos;
    hasLast_ = true;

    // Picking the world tests every collider: it is done when a press or release needs the target,
    // or for hover when the free pointer moved. A held finger (steering the ship) keeps the world
    // object it went down on, and objects moving under a still pointer give no enter or exit.
    // The interface is picked again when the pointer moved, pressed or let go, or when something
    // changed the interface or the order canvases take the pointer in (a popup opening under a
    // still finger); otherwise what was under the pointer still is.
    bool pointerChanged = moved || buttonChanged || quickTap;
    uint64_t uiSerial = UiChanges::Serial();
    uint64_t signature = Canvas::PointerSignature(canvases);
    if (pointerChanged || !hasPick_ || uiSerial != pickedSerial_ || signature != pickedSignature_) {
        Graphic* hit = TopGraphicAt(pos, canvases);
        uiPick_ = Ref<SceneObject>(hit ? hit->object() : nullptr);
        uiPicked_ = hit != nullptr;
        hasPick_ = true;
        pickedSerial_ = uiSerial;
        pickedSignature_ = signature;
    }
    bool ui = false;
    SceneObject* target = nullptr;
    // The picked object may have been destroyed or deactivated since the pick; the pointer then
    // falls through to the world.
    if (uiPicked_ && Live(uiPick_.Get())) {
        ui = true;
        target = uiPick_.Get();
        // The world target is not kept up to date while the interface covers it, so it must be
        // picked again once the pointer is free, even if it has not moved.
        worldPickStale_ = true;
    } else {
        if (buttonChanged || (moved && !down) || worldPickStale_) {
            worldTarget_ = Ref<SceneObject>(PickWorld(pos));
            worldPickStale_ = false;
        }
        target = Live(worldTarget_.Get()) ? worldTarget_.Get() : nullptr;
    }
    overUi_ = ui;
    pointer_.currentTarget = Ref<SceneObject>(target);
    pointer_.overWorld = target && !ui;

    // For a quick tap both press and release are true in the same frame. A normal press has its
    // release in a later frame.
    bool press = !pressed_ && (down || quickTap);
    bool release = (pressed_ || press) && !down;
    // Taken before the press step changes pressed_, so dragging starts in the frame after the
    // press at the earliest.
    bool wasPressed = pressed_;

    // Enter comes before the press, and the last movement reaches the drag before the release ends
    // it.
    ProcessMove(target);
    if (press) {
        ProcessPress(target);
        pressed_ = true;
    }
    if (wasPressed) ProcessDrag();
    if (release) {
        ProcessRelease(target);
        pressed_ = false;
    }
}

void PointerEvents::ProcessPress(SceneObject* target) {
    PointerEvent& p = pointer_;
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.used = false;

    // Pressing where no select handler is found gives null here, which clears the selection.
    SceneObject* selectable = GetEventHandler<SelectHandler>(target);
    if (selectable != selected_.Get()) SetSelectedObject(selectable);

    SceneObject* newPressed = ExecuteHierarchy<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.OnPointerDown(p); });
    // An object that handles only clicks still has to be remembered as pressed, or the release
    // would have nothing to match its click against.
    if (!newPressed) newPressed = GetEventHandler<PointerClickHandler>(target);
    float now = Time::unscaledTime();
    if (newPressed && newPressed == p.pointerPress.Get() && now - p.clickTime < DOUBLE_CLICK_SECONDS) ++p.clickCount;
    else p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = Ref<SceneObject>(newPressed);
    p.rawPointerPress = Ref<SceneObject>(target);
    // Looked up separately from the pressed object, so a press on a button can still become a drag
    // of the list around it.
    p.pointerDrag = Ref<SceneObject>(GetEventHandler<DragHandler>(target));
    if (p.pointerDrag)
        Execute<InitializePotentialDragHandler>(p.pointerDrag.Get(),
                                                [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void PointerEvents::ProcessRelease(SceneObject* target) {
    PointerEvent& p = pointer_;
    if (p.pointerPress) Execute<PointerUpHandler>(p.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(p); });
    SceneObject* clickHandler = GetEventHandler<PointerClickHandler>(target);
    // A click needs the release to lead to the same handler that was pressed, and no drag of
    // another object to have cancelled it.
    if (p.pointerPress && p.pointerPress.Get() == clickHandler && p.eligibleForClick)
        Execute<PointerClickHandler>(clickHandler, [&](PointerClickHandler& h) { h.OnPointerClick(p); });
    if (p.pointerDrag && p.dragging) Execute<EndDragHandler>(p.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(p); });
    p.eligibleForClick = false;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    p.dragging = false;
    p.pointerDrag.Reset();
}

void PointerEvents::ProcessDrag() {
    PointerEvent& p = pointer_;
    if (!p.pointerDrag) return;
    bool moving = p.delta.SqrLength() > 0;
    if (!moving) return;
    if (!p.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root: with a threshold of 10, a movement of (6, 8) gives 36
        // + 64 = 100 and starts the drag.
        if (!p.useDragThreshold || (p.pressPosition - p.position).SqrLength() >= threshold * threshold) {
            Execute<BeginDragHandler>(p.pointerDrag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(p); });
            p.dragging = true;
        }
    }
    // Tested again because OnBeginDrag may have destroyed the dragged object.
    if (!p.dragging || !p.pointerDrag) return;
    if (p.pointerPress.Get() != p.pointerDrag.Get()) {
        // The drag took over from a press on something else (a button in a scrolling list).
        if (p.pointerPress) Execute<PointerUpHandler>(p.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(p); });
        // The pressed object has had its pointer-up now; clearing these keeps the release from
        // sending a second one or a click.
        p.eligibleForClick = false;
        p.pointerPress.Reset();
        p.rawPointerPress.Reset();
    }
    if (p.pointerDrag) Execute<DragHandler>(p.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(p); });
}

void PointerEvents::ProcessMove(SceneObject* target) { HandleEnterAndExit(target); }

void PointerEvents::HandleEnterAndExit(SceneObject* target) {
    PointerEvent& p = pointer_;
    std::erase_if(hovered_, [](const Ref<SceneObject>& r) { return !r; });
    // A null target with objects still hovered goes on, since those objects are owed their exit;
    // this can happen when the entered object was destroyed.
    if (p.pointerEnter.Get() == target && (target || hovered_.empty())) return;
    // Objects that stay under the finger (the common ancestors) get neither event.
    std::vector<SceneObject*> newChain;
    // The chain runs from the target up to its root. Moving from one button to another in the same
    // panel makes the first leave and the second enter, while the panel is in both chains and
    // hears nothing.
    for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent()) newChain.push_back(t->object());
    auto inNewChain = [&](SceneObject* g) { return std::find(newChain.begin(), newChain.end(), g) != newChain.end(); };

    std::vector<Ref<SceneObject>> leaving;
    for (auto& h : hovered_)
        if (!inNewChain(h.Get())) leaving.push_back(h);
    // The hover state is updated before any exit handler is called, and leaving holds its own
    // copies, so the loop does not depend on hovered_.
    std::erase_if(hovered_, [&](const Ref<SceneObject>& r) { return !inNewChain(r.Get()); });
    p.pointerEnter = Ref<SceneObject>(target);
    for (auto& h : leaving)
        if (h) Execute<PointerExitHandler>(h.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(p); });

    std::vector<Ref<SceneObject>> entering;
    for (SceneObject* g : newChain) {
        bool already = std::any_of(hovered_.begin(), hovered_.end(), [g](const Ref<SceneObject>& r) { return r.Get() == g; });
        if (!already) entering.emplace_back(g);
    }
    // Recorded before the enter calls, which go from the innermost object outwards.
    for (auto& e : entering) hovered_.push_back(e);
    for (auto& e : entering)
        if (e) Execute<PointerEnterHandler>(e.Get(), [&](PointerEnterHandler& x) { x.OnPointerEnter(p); });
}

} // namespace engine
