#pragma once
// The one pointer dispatcher: every frame it reads the finger (mouse button 0), finds the topmost
// interface object that catches the pointer (canvases by sorting order, then later siblings and
// children over earlier ones; canvas groups can let the pointer through), and sends it the pointer
// events. The interface is picked again only when the finger moved, went down or up, or the
// interface changed under it. Where no interface object is hit, the world picker (set by the physics side) names the
// world objects under the finger, and they get the same events; the world is picked again only when
// the finger goes down or up, or moves while up (hover), not while it is held.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/StaticReset.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

// Marks a canvas whose graphics catch the pointer. A canvas without one catches it too, so this
// only matters when disabled: the canvas then lets the pointer through.
class CanvasPicker : public Component {
public:
    ~CanvasPicker() override;
    bool WantsUpdate() const override { return false; }
};

class PointerEvents : public Component {
public:
    // Pixels the finger has to move before a press becomes a drag.
    int pixelDragThreshold = 10;

    // The active dispatcher, made (and kept across scenes) when there is none and create is set.
    static PointerEvents* Current(bool create = true);
    // Adds the event step to the frame (once); canvases call it when they appear.
    static void Install();

    // World objects under a screen point, topmost first (set by the physics module or the game).
    static inline std::function<std::vector<SceneObject*>(Vec2 screen)> worldPicker;
    static inline StaticReset statics_{worldPicker};

    // Interface graphics under a screen point, topmost first.
    static std::vector<Graphic*> GraphicsAt(Vec2 screen);
    // The topmost interface graphic under the point that catches the pointer (null if none).
    static Graphic* TopGraphicAt(Vec2 screen);
    static Graphic* TopGraphicAt(Vec2 screen, const std::vector<Canvas*>& drawing);
    // The topmost interface object under the point, or else the first world object; null if none.
    static SceneObject* TopAt(Vec2 screen, bool* overUi = nullptr);

    // Whether the finger is over an interface object that catches it.
    bool IsPointerOverInterface() const { return overUi_; }
    SceneObject* selectedObject() const { return selected_.Get(); }
    void SetSelectedObject(SceneObject* go);
    const PointerEvent& pointer() const { return pointer_; }
    bool alreadySelecting() const { return selecting_; }

    // One frame of input (the frame's input step calls it).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

    // Calls the handler on every live component of the object that has it; false when none had it.
    template <typename H, typename F> static bool Execute(SceneObject* go, F&& call);
    // The object, or its nearest parent, with a component that has the handler.
    template <typename H> static SceneObject* GetEventHandler(SceneObject* go);
    // Execute on the object found by GetEventHandler; returns that object.
    template <typename H, typename F> static SceneObject* ExecuteHierarchy(SceneObject* go, F&& call);

private:
    void ProcessPress(SceneObject* target);
    void ProcessRelease(SceneObject* target);
    void ProcessMove(SceneObject* target);
    void ProcessDrag();
    void HandleEnterAndExit(SceneObject* target);

    PointerEvent pointer_;
    std::vector<Ref<SceneObject>> hovered_;
    Ref<SceneObject> selected_;
    bool pressed_ = false;
    bool overUi_ = false;
    bool selecting_ = false;
    bool hasLast_ = false;
    Vec2 lastPosition_;
    Ref<SceneObject> uiPick_;       // the last interface pick
    bool uiPicked_ = false;
    bool hasPick_ = false;
    uint64_t pickedSerial_ = 0;    // the interface's change mark at that pick
    uint64_t pickedSignature_ = 0; // and its canvas order
    Ref<SceneObject> worldTarget_;  // the last world pick
    bool worldPickStale_ = true;   // the interface covered the pointer since (or no pick yet)
};

} // namespace engine

#include "engine/SceneObject.h"

namespace engine {

template <typename H, typename F> bool PointerEvents::Execute(SceneObject* go, F&& call) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components())
        if (ComponentCast<H>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) call(*ComponentCast<H>(c));
    return !targets.empty();
}

template <typename H> SceneObject* PointerEvents::GetEventHandler(SceneObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        SceneObject* g = t->object();
        if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
        for (auto& c : g->Components())
            if (ComponentCast<H>(c.get()) && c->isActiveAndEnabled()) return g;
    }
    return nullptr;
}

template <typename H, typename F> SceneObject* PointerEvents::ExecuteHierarchy(SceneObject* go, F&& call) {
    SceneObject* handler = GetEventHandler<H>(go);
    if (handler) Execute<H>(handler, call);
    return handler;
}

} // namespace engine
