#pragma once
// A canvas draws the interface objects under it over the world, in screen pixels of the logical
// view (720x1280, origin lower left). Canvases draw in sorting order; a canvas nested in another
// draws with its parent unless it overrides the sorting. Within a canvas, later siblings draw on
// top of earlier ones, children on top of their parents.
#include "engine/DrawList.h"
#include "engine/Math.h"

#include <functional>
#include <vector>

namespace engine {

class RectTransform;
class Graphic;

class Canvas : public Renderer {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay; // every mode draws as a screen overlay
    bool overrideSorting = false; // for nested canvases: draw with this canvas's own order

    // The logical view every screen canvas covers.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 size);

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The canvas whose order this one draws with: itself when root or overriding, else its parent's.
    Canvas* SortingCanvas() const;
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit (from its CanvasFit, 1 without one).
    float scaleFactor() const;
    int SortingLayerIdEffective() const;
    int SortingOrderEffective() const;

    // Canvases that draw separately (roots and those overriding the sorting), lowest first, in
    // the order they draw.
    static std::vector<Canvas*> DrawingCanvases();
    // Places the root canvas over the view (size, position and scale).
    void UpdateRootRect();
    // The frame's interface step: places every root canvas over the view, and, when the
    // interface was marked changed or a layout's input changed, rebuilds the layouts and brings
    // every rectangle under the drawing canvases in step with its anchored position.
    static void PlaceInterface();
    static void PlaceInterface(const std::vector<Canvas*>& drawing);
    // Follows what decides which canvas and group takes the pointer first (drawing order, canvas
    // groups letting it through), for a pointer that did not move.
    static uint64_t PointerSignature(const std::vector<Canvas*>& drawing);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct CanvasRegistry;
    int enableSerial_ = 0;
};

// Scales a root canvas so a layout made for the reference resolution fits the view.
class CanvasFit : public Component {
public:
    enum class ScaleMode { FixedScale, FitDesign };
    enum class FitRule { Blend, ShowAll, Cover };

    ScaleMode scaleMode = ScaleMode::FitDesign;
    Vec2 designSize{720, 1280};
    FitRule fitRule = FitRule::Blend;
    float matchHeight = 0; // 0 matches width, 1 height, between blends (in log space)
    float fixedScale = 1;         // for a fixed scale
    float spritePixelsPerUnit = 100;

    float ComputeScale(Vec2 screen) const;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

// Fades, disables and lets the pointer through a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool catchesPointer = true;
    bool ignoreParentGroups = false;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

// Clips the drawing and the pointer picking of its subtree to its rectangle.
class RectMask2D : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

// The same clipping; the graphic on the mask's own object can be left undrawn (it still catches
// the pointer).
class Mask : public RectMask2D {
public:
    bool showMaskGraphic = true;
};

// What the objects above a point of the tree do to it: faded, not interactable, not hit, clipped.
struct UiContext {
    float alpha = 1;
    bool interactable = true;
    bool catchesPointer = true;
    bool clipped = false;
    Rect clip;

    // Applies an object's own group and mask (the mask clips its children, not itself).
    void EnterGroup(const CanvasGroup& group);
    void EnterMask(const Rect& screenRect);
    // Applies the enabled groups and masks of one object, in component order.
    void EnterOwn(SceneObject* go, RectTransform* rt);
    // The context at an object, from the groups and masks of its ancestors (and its own group).
    static UiContext At(Transform* t);
};

// Walks the interface under a canvas in drawing order (parents first, then children in sibling
// order), skipping inactive objects and nested canvases that draw on their own.
class CanvasWalker {
public:
    struct Visit {
        Graphic* graphic;
        const UiContext* context;
        bool drawn; // false for a mask's hidden graphic
    };
    static void Walk(Canvas* canvas, const std::function<void(const Visit&)>& visitGraphic);
    // The topmost graphic under a canvas that a screen point hits and that catches the pointer,
    // as the frame's interface step placed them (null when none).
    static Graphic* TopHit(Canvas* canvas, Vec2 screen);
    // The same pick, walking the whole tree under the canvas (TopHit keeps a flat list of it).
    static Graphic* TopHitByWalk(Canvas* canvas, Vec2 screen);
};

} // namespace engine
