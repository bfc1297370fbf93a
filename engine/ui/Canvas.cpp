#include "engine/ui/Canvas.h"

#include "engine/EngineContext.h"
#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <> struct EnumNames<Canvas::RenderMode> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
        return n;
    }
};
template <> struct EnumNames<CanvasFit::ScaleMode> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"FixedScale", "FitDesign"};
        return n;
    }
};
template <> struct EnumNames<CanvasFit::FitRule> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Blend", "ShowAll", "Cover"};
        return n;
    }
};

NR_COMPONENT(Canvas) {
    type.Field("renderMode", &Canvas::renderMode)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field<int>("sortingOrder", &Canvas::sortingOrder)
        .Field<std::string>("sortingLayerName", &Canvas::sortingLayerName);
}

NR_COMPONENT(CanvasFit) {
    type.Field("scaleMode", &CanvasFit::scaleMode)
        .Field("designSize", &CanvasFit::designSize)
        .Field("fitRule", &CanvasFit::fitRule)
        .Field("matchHeight", &CanvasFit::matchHeight)
        .Field("fixedScale", &CanvasFit::fixedScale)
        .Field("spritePixelsPerUnit", &CanvasFit::spritePixelsPerUnit);
}

NR_COMPONENT(CanvasGroup) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("catchesPointer", &CanvasGroup::catchesPointer)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

NR_COMPONENT(RectMask2D) {}
NR_COMPONENT(Mask) { type.Base<RectMask2D>().Field("showMaskGraphic", &Mask::showMaskGraphic); }

namespace {
// What a pick under one canvas looks at, as a flat list taken from its tree: the shown rectangles
// that hold a graphic or lead to one, with the groups, masks and graphics of each in component
// order. It holds while the interface is not marked changed, since showing, hiding, making,
// destroying, reparenting or reordering a rectangle and switching any of these components marks
// it. What is read live at each pick: the groups' settings, the masks' places, each graphic's own
// test and the nested canvases' sorting switch, which popups write directly; and each rectangle's
// number of children, which tells when an object without a rectangle (which marks nothing) came
// in. Under a canvas that holds such an object, the pick walks the tree instead.
struct PickList {
    struct Node {
        RectTransform* rt;
        uint32_t own, ownEnd;         // into `own`: its groups and masks
        uint32_t graphics, graphicsEnd; // into `graphics`
        uint32_t children, childrenEnd; // into `children`: the nodes of its kept children
    };
    struct Own {
        Component* component;
        bool isGroup; // else a mask
    };
    Canvas* canvas = nullptr;
    bool walk = false;
    int root = -1; // the canvas's own node, -1 when nothing under it can be hit
    std::vector<Node> nodes;
    std::vector<Own> own;
    std::vector<Graphic*> graphics;
    std::vector<uint32_t> children;
    std::vector<std::pair<Transform*, size_t>> childCounts; // every shown rectangle met
    std::vector<std::pair<Canvas*, bool>> nested;           // nested canvases and their switch
};

struct Canvases {
    std::vector<Canvas*> enabled;
    std::vector<CanvasGroup*> groups; // enabled ones
    int serial = 0;
    Vec2 screenSize{720, 1280};
    uint64_t placedSerial = 0; // the mark the last placement took in
    uint64_t pickSerial = 0;   // the mark the pick lists were taken in
    std::vector<PickList> picks;
};
EngineState<Canvases> canvases;
} // namespace

struct CanvasRegistry {
    static std::vector<Canvas*>& Enabled() { return canvases->enabled; }
    static int NextSerial() { return ++canvases->serial; }
};

namespace {

Canvas* EnabledCanvasOn(SceneObject* go) {
    for (auto& comp : go->Components())
        if (auto* c = ComponentCast<Canvas>(comp.get()); c && c->enabled() && !c->IsDestroyed()) return c;
    return nullptr;
}

// Brings every rectangle of the subtree in step, parents first (their size places the children),
// as the drawing walk does.
void SyncTree(Transform* t, bool isCanvasRoot) {
    SceneObject* go = t->object();
    if (!go->activeInHierarchy()) return;
    if (!isCanvasRoot)
        if (Canvas* c = EnabledCanvasOn(go); c && c->overrideSorting) return; // placed as a canvas of its own
    if (auto* rt = ComponentCast<RectTransform>(t)) rt->Sync();
    for (Transform* child : t->Children()) SyncTree(child, false);
}

// The topmost hit under a node: later siblings and children are over earlier ones and their
// parents, later graphics of an object over earlier ones.
Graphic* TopHitIn(Transform* t, UiContext context, bool isCanvasRoot, Vec2 screen) {
    SceneObject* go = t->object();
    if (!go->activeInHierarchy()) return nullptr;
    if (!isCanvasRoot)
        if (Canvas* c = EnabledCanvasOn(go); c && c->overrideSorting) return nullptr;
    context.EnterOwn(go, ComponentCast<RectTransform>(t));
    // A mask only narrows: nothing below it is hit outside it.
    if (context.clipped && !context.clip.Contains(screen)) return nullptr;
    const std::vector<Transform*>& children = t->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = TopHitIn(*it, context, false, screen)) return hit;
    if (!context.catchesPointer) return nullptr;
    const auto& comps = go->Components();
    for (auto it = comps.rbegin(); it != comps.rend(); ++it)
        if (auto* g = ComponentCast<Graphic>(it->get()); g && g->enabled() && g->Raycast(screen)) return g;
    return nullptr;
}

// Takes the subtree into the list; the node's index, or -1 when nothing in it can be hit.
int TakeNode(PickList& list, Transform* t, bool isCanvasRoot) {
    SceneObject* go = t->object();
    if (!go->activeInHierarchy()) return -1;
    Canvas* nested = isCanvasRoot ? nullptr : EnabledCanvasOn(go);
    if (nested) {
        list.nested.emplace_back(nested, nested->overrideSorting);
        if (nested->overrideSorting) return -1;
    }
    auto* rt = ComponentCast<RectTransform>(t);
    if (!rt) {
        list.walk = true;
        return -1;
    }
    list.childCounts.emplace_back(t, t->Children().size());
    std::vector<uint32_t> kept;
    for (Transform* child : t->Children()) {
        int index = TakeNode(list, child, false);
        if (list.walk) return -1;
        if (index >= 0) kept.push_back(static_cast<uint32_t>(index));
    }
    PickList::Node node{rt, 0, 0, 0, 0, 0, 0};
    node.graphics = static_cast<uint32_t>(list.graphics.size());
    for (auto& comp : go->Components())
        if (auto* g = ComponentCast<Graphic>(comp.get()); g && g->enabled()) list.graphics.push_back(g);
    node.graphicsEnd = static_cast<uint32_t>(list.graphics.size());
    if (kept.empty() && node.graphics == node.graphicsEnd) return -1;
    node.own = static_cast<uint32_t>(list.own.size());
    for (auto& comp : go->Components()) {
        Component* c = comp.get();
        if (!c->enabled()) continue;
        if (ComponentCast<CanvasGroup>(c)) list.own.push_back({c, true});
        else if (ComponentCast<RectMask2D>(c)) list.own.push_back({c, false});
    }
    node.ownEnd = static_cast<uint32_t>(list.own.size());
    node.children = static_cast<uint32_t>(list.children.size());
    list.children.insert(list.children.end(), kept.begin(), kept.end());
    node.childrenEnd = static_cast<uint32_t>(list.children.size());
    list.nodes.push_back(node);
    return static_cast<int>(list.nodes.size()) - 1;
}

PickList TakePickList(Canvas* canvas) {
    PickList list;
    list.canvas = canvas;
    list.root = TakeNode(list, canvas->transform(), true);
    if (list.walk) {
        list.nodes.clear();
        list.root = -1;
    }
    return list;
}

// Whether nothing the list took in changed without marking the interface.
bool StillHolds(const PickList& list) {
    for (const auto& [t, count] : list.childCounts)
        if (t->Children().size() != count) return false;
    for (const auto& [c, overrides] : list.nested)
        if (c->overrideSorting != overrides) return false;
    return true;
}

// As TopHitIn, over the list.
Graphic* TopHitInList(const PickList& list, uint32_t index, UiContext context, Vec2 screen) {
    const PickList::Node& node = list.nodes[index];
    for (uint32_t i = node.own; i < node.ownEnd; ++i) {
        const PickList::Own& o = list.own[i];
        if (o.isGroup) context.EnterGroup(*static_cast<CanvasGroup*>(o.component));
        else context.EnterMask(node.rt->WorldRect());
    }
    if (context.clipped && !context.clip.Contains(screen)) return nullptr;
    for (uint32_t i = node.childrenEnd; i > node.children; --i)
        if (Graphic* hit = TopHitInList(list, list.children[i - 1], context, screen)) return hit;
    if (!context.catchesPointer) return nullptr;
    for (uint32_t i = node.graphicsEnd; i > node.graphics; --i) {
        Graphic* g = list.graphics[i - 1];
        if (g->enabled() && g->Raycast(screen)) return g;
    }
    return nullptr;
}

// The canvas's list, taken again when the interface was marked or the list no longer holds;
// null when the pick must walk.
const PickList* PickListOf(Canvas* canvas) {
    Canvases& state = *canvases;
    if (state.pickSerial != UiChanges::Serial()) {
        state.picks.clear();
        state.pickSerial = UiChanges::Serial();
    }
    auto it = std::find_if(state.picks.begin(), state.picks.end(), [&](const PickList& l) { return l.canvas == canvas; });
    if (it != state.picks.end() && !it->walk && !StillHolds(*it)) {
        *it = TakePickList(canvas);
    } else if (it == state.picks.end()) {
        state.picks.push_back(TakePickList(canvas));
        it = state.picks.end() - 1;
    }
    return it->walk ? nullptr : &*it;
}

void WalkNode(Transform* t, UiContext context, bool isCanvasRoot, const std::function<void(const CanvasWalker::Visit&)>& visit) {
    SceneObject* go = t->object();
    if (!go->activeInHierarchy()) return;
    if (!isCanvasRoot)
        if (Canvas* c = EnabledCanvasOn(go); c && c->overrideSorting) return; // draws on its own
    auto* rt = ComponentCast<RectTransform>(t);
    if (rt) rt->Sync();
    context.EnterOwn(go, rt);
    bool drawn = true;
    for (auto* m : go->GetComponents<Mask>())
        if (m->enabled() && !m->showMaskGraphic) drawn = false;
    for (auto& comp : go->Components())
        if (auto* g = ComponentCast<Graphic>(comp.get()); g && g->enabled()) visit({g, &context, drawn});
    // Children may be reordered or destroyed by what a visit does: walk a copy.
    std::vector<Transform*> children = t->Children();
    for (Transform* child : children) WalkNode(child, context, false, visit);
}
} // namespace

Vec2 Canvas::ScreenSize() { return canvases->screenSize; }
void Canvas::SetScreenSize(Vec2 size) {
    if (canvases->screenSize == size) return;
    canvases->screenSize = size;
    UiChanges::Mark();
}

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (EnabledCanvasOn(t->object())) return false;
    return true;
}

Canvas* Canvas::SortingCanvas() const {
    if (overrideSorting || isRootCanvas()) return const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = EnabledCanvasOn(t->object())) return c->SortingCanvas();
    return const_cast<Canvas*>(this);
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = EnabledCanvasOn(t->object())) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    if (auto* scaler = root->GetComponent<CanvasFit>(); scaler && scaler->enabled()) return scaler->ComputeScale(canvases->screenSize);
    return 1;
}

int Canvas::SortingLayerIdEffective() const { return SortingCanvas()->SortingLayerId(); }
int Canvas::SortingOrderEffective() const { return SortingCanvas()->sortingOrder; }

std::vector<Canvas*> Canvas::DrawingCanvases() {
    std::vector<Canvas*> out;
    out.reserve(CanvasRegistry::Enabled().size());
    for (Canvas* c : CanvasRegistry::Enabled())
        if (c->isActiveAndEnabled() && c->SortingCanvas() == c) out.push_back(c);
    auto before = [](const Canvas* a, const Canvas* b) {
        int la = a->SortingLayerId(), lb = b->SortingLayerId();
        if (la != lb) return la < lb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial_ < b->enableSerial_;
    };
    // A handful of canvases, asked for every frame: sorted in place, without the buffer a stable
    // sort takes (the serials leave no two equal).
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    return out;
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    float scale = scaleFactor();
    if (scale <= 0) scale = 1;
    Vec2 size = canvases->screenSize / scale;
    if (!(rt->anchorMin == Vec2{0.5f, 0.5f}) || !(rt->anchorMax == Vec2{0.5f, 0.5f})) rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (!(rt->pivot == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    if (!(rt->sizeDelta == size)) rt->SetSizeDelta(size);
    Transform* parent = rt->parent();
    Vec3 centre{canvases->screenSize.x / 2, canvases->screenSize.y / 2, rt->position().z};
    if (!parent) {
        // Read back first: the rectangle may have been moved through its transform.
        if (!(rt->GetAnchoredPosition() == centre.xy())) rt->SetAnchoredPosition(centre.xy());
        rt->SetLocalScale({scale, scale, 1});
    } else {
        rt->SetPosition(centre);
        Vec3 ps = parent->lossyScale();
        rt->SetLocalScale({ps.x != 0 ? scale / ps.x : scale, ps.y != 0 ? scale / ps.y : scale, 1});
        rt->Sync();
    }
    if (rt->rotation() != 0) rt->SetRotation(0);
}

void Canvas::PlaceInterface() { PlaceInterface(DrawingCanvases()); }

void Canvas::PlaceInterface(const std::vector<Canvas*>& drawing) {
    for (Canvas* c : drawing)
        if (c->isRootCanvas()) c->UpdateRootRect();
    Canvases& state = *canvases;
    if (state.placedSerial == UiChanges::Serial() && !LayoutRebuilder::InputsChanged()) return;
    LayoutRebuilder::BeginWatch();
    for (Canvas* c : drawing)
        if (c->isRootCanvas()) LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    LayoutRebuilder::EndWatch();
    for (Canvas* c : drawing)
        if (c->isActiveAndEnabled())
            if (auto* rt = c->rectTransform()) {
                rt->SyncChain();
                SyncTree(rt, true);
            }
    // What the layouts and placing changed is in place now.
    state.placedSerial = UiChanges::Serial();
}

uint64_t Canvas::PointerSignature(const std::vector<Canvas*>& drawing) {
    // Read every frame the pointer stands still: a word at a time, not byte by byte.
    uint64_t h = 0x84222325cbf29ce4ull;
    auto add = [&h](uint64_t v) {
        h = (h ^ v) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    };
    for (Canvas* c : drawing) {
        add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(c)));
        add(static_cast<uint64_t>(static_cast<uint32_t>(c->SortingLayerId())) << 32 | static_cast<uint32_t>(c->sortingOrder));
        for (auto& comp : c->object()->Components())
            if (auto* p = ComponentCast<CanvasPicker>(comp.get())) add(p->enabled() ? 3 : 2);
    }
    for (CanvasGroup* g : canvases->groups) add((g->catchesPointer ? 1u : 0u) | (g->ignoreParentGroups ? 2u : 0u) | 4u);
    return h;
}

void Canvas::OnCreate() { EnsureRectTransform(object()); }

void Canvas::OnEnable() {
    enableSerial_ = CanvasRegistry::NextSerial();
    CanvasRegistry::Enabled().push_back(this);
    PointerEvents::Install();
    UpdateRootRect();
    UiChanges::Mark();
}

void Canvas::OnDisable() {
    std::erase(CanvasRegistry::Enabled(), this);
    UiChanges::Mark();
}

void CanvasFit::OnEnable() { UiChanges::Mark(); }
void CanvasFit::OnDisable() { UiChanges::Mark(); }

void CanvasGroup::OnEnable() {
    canvases->groups.push_back(this);
    UiChanges::Mark();
}
void CanvasGroup::OnDisable() {
    std::erase(canvases->groups, this);
    UiChanges::Mark();
}

void RectMask2D::OnEnable() { UiChanges::Mark(); }
void RectMask2D::OnDisable() { UiChanges::Mark(); }

void Canvas::Draw(DrawList& list) {
    if (SortingCanvas() != this) return; // drawn by the canvas it sorts with
    if (isRootCanvas()) {
        UpdateRootRect();
        LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
    }
    int layer = SortingLayerId(), order = sortingOrder;
    CanvasWalker::Walk(this, [&](const CanvasWalker::Visit& v) { 
        if (v.drawn) v.graphic->DrawInto(list, *v.context, layer, order);
    });
}

float CanvasFit::ComputeScale(Vec2 screen) const {
    if (scaleMode == ScaleMode::FixedScale) return fixedScale > 0 ? fixedScale : 1;
    if (designSize.x <= 0 || designSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float rx = screen.x / designSize.x, ry = screen.y / designSize.y;
    switch (fitRule) {
    case FitRule::ShowAll: return std::min(rx, ry);
    case FitRule::Cover: return std::max(rx, ry);
    default: break;
    }
    float m = math::Clamp01(matchHeight);
    return std::pow(2.0f, math::LerpUnclamped(std::log2(rx), std::log2(ry), m));
}

void UiContext::EnterGroup(const CanvasGroup& group) {
    if (group.ignoreParentGroups) {
        alpha = group.alpha;
        interactable = group.interactable;
        catchesPointer = group.catchesPointer;
        return;
    }
    alpha *= group.alpha;
    interactable = interactable && group.interactable;
    catchesPointer = catchesPointer && group.catchesPointer;
}

void UiContext::EnterMask(const Rect& r) {
    if (!clipped) {
        clip = r;
        clipped = true;
        return;
    }
    float x0 = std::max(clip.xMin(), r.xMin()), y0 = std::max(clip.yMin(), r.yMin());
    float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void UiContext::EnterOwn(SceneObject* go, RectTransform* rt) {
    for (auto& comp : go->Components()) {
        Component* c = comp.get();
        if (!c->enabled()) continue;
        if (auto* g = ComponentCast<CanvasGroup>(c)) EnterGroup(*g);
        else if (rt && ComponentCast<RectMask2D>(c)) EnterMask(rt->WorldRect());
    }
}

UiContext UiContext::At(Transform* t) {
    std::vector<Transform*> chain;
    for (Transform* n = t; n; n = n->parent()) chain.push_back(n);
    UiContext context;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) context.EnterOwn((*it)->object(), ComponentCast<RectTransform>(*it));
    return context;
}

Graphic* CanvasWalker::TopHit(Canvas* canvas, Vec2 screen) {
    if (!canvas || !canvas->isActiveAndEnabled()) return nullptr;
    const PickList* list = PickListOf(canvas);
    if (!list) return TopHitByWalk(canvas, screen);
    if (list->root < 0) return nullptr;
    Transform* t = canvas->transform();
    UiContext above = t->parent() ? UiContext::At(t->parent()) : UiContext{};
    return TopHitInList(*list, static_cast<uint32_t>(list->root), above, screen);
}

Graphic* CanvasWalker::TopHitByWalk(Canvas* canvas, Vec2 screen) {
    if (!canvas || !canvas->isActiveAndEnabled()) return nullptr;
    Transform* t = canvas->transform();
    UiContext above = t->parent() ? UiContext::At(t->parent()) : UiContext{};
    return TopHitIn(t, above, true, screen);
}

void CanvasWalker::Walk(Canvas* canvas, const std::function<void(const Visit&)>& visit) {
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Transform* t = canvas->transform();
    if (auto* rt = ComponentCast<RectTransform>(t)) rt->SyncChain();
    UiContext above = t->parent() ? UiContext::At(t->parent()) : UiContext{};
    WalkNode(t, above, true, visit);
}

} // namespace engine
