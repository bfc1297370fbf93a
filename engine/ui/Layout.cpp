/*
 * Sizes and places a tree of interface objects, and tells later whether anything the layout read
 * has changed. For each axis, ForceRebuildLayoutImmediate first gathers inputs from the children
 * up, then sets sizes and positions from the parent down. Between BeginWatch and EndWatch, the
 * components these passes look at are recorded with a signature of their values in one shared
 * list. InputsChanged compares that list with the present state, so it says something only about
 * what was recorded.
 */
#include "engine/ui/Layout.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/EngineContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

#include <bit>
#include <limits>
#include <unordered_set>
#include <vector>

namespace engine {

NR_COMPONENT(LayoutElement) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority);
}

template <> struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Unconstrained", "MinSize", "PreferredSize"};
        return n;
    }
};

NR_COMPONENT(ContentSizeFitter) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

LayoutElement::~LayoutElement() = default;
ContentSizeFitter::~ContentSizeFitter() = default;

// Mixes in eight bytes, lowest first. The result depends on the order of the calls, so signatures
// compare only when built in the same order.
LayoutSignature& LayoutSignature::Add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (v >> (i * 8)) & 0xff;
        hash_ *= 1099511628211ull;
    }
    return *this;
}

// Hashes the exact bits, so 0 and -0 count as different while an unchanged NaN counts as equal.
LayoutSignature& LayoutSignature::Add(float v) { return Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }

LayoutSignature& LayoutSignature::Add(const std::string& v) {
    // The length goes first, so "ab" then "c" does not hash the same bytes as "a" then "bc".
    Add(static_cast<uint64_t>(v.size()));
    for (unsigned char c : v) {
        hash_ ^= c;
        hash_ *= 1099511628211ull;
    }
    return *this;
}

uint64_t LayoutElement::LayoutInputs() const {
    return LayoutSignature()
        .Add(ignoreLayout)
        .Add(minWidth)
        .Add(minHeight)
        .Add(preferredWidth)
        .Add(preferredHeight)
        .Add(flexibleWidth)
        .Add(flexibleHeight)
        .Add(layoutPriority)
        .value();
}

// InputsChanged knows only recorded components; one that no pass has met must report its switching
// on or off itself.
void LayoutElement::OnEnable() { UiChanges::Mark(); }
void LayoutElement::OnDisable() { UiChanges::Mark(); }
void ContentSizeFitter::OnEnable() { UiChanges::Mark(); }
void ContentSizeFitter::OnDisable() { UiChanges::Mark(); }

uint64_t ContentSizeFitter::LayoutSettings() const {
    return LayoutSignature().Add(static_cast<int>(horizontalFit)).Add(static_cast<int>(verticalFit)).value();
}

namespace {

// What the watched passes read, to be compared each frame.
struct Watched {
    enum class Kind { Source, Controller, Placed };
    Kind kind;
    Ref<Component> component;
    // Now casts this back by kind, so it must be stored as exactly that type: with several base
    // classes, a pointer to the component itself can be a different address.
    const void* what; // the LayoutSource, LayoutController or RectTransform of the component
    bool enabled;
    uint64_t signature;

    uint64_t Now() const {
        switch (kind) {
        case Kind::Source: return static_cast<const LayoutSource*>(what)->LayoutInputs();
        case Kind::Controller: return static_cast<const LayoutController*>(what)->LayoutSettings();
        case Kind::Placed: {
            Vec3 p = static_cast<const RectTransform*>(what)->localPosition();
            return LayoutSignature().Add(p.x).Add(p.y).value();
        }
        }
        return 0;
    }
};
struct Watch {
    bool recording = false;
    std::vector<Watched> list;
    std::unordered_set<const void*> seen;
};
EngineState<Watch> watch;

void Record(Watched::Kind kind, Component* c, const void* what) {
    Watch& w = *watch;
    // Does nothing outside a watch. The first record of a pointer wins, so later passes over the
    // same component add no second entry.
    if (!w.recording || !w.seen.insert(what).second) return;
    Watched entry{kind, Ref<Component>(c), what, c->enabled(), 0};
    entry.signature = entry.Now();
    w.list.push_back(std::move(entry));
}

bool ComponentLive(Component* c) { return c->enabled(); }

template <typename Getter>
float LayoutProperty(RectTransform* rect, Getter get, float fallback) {
    if (!rect) return fallback;
    // The highest priority wins, the larger value wins a tie, and a negative value means no
    // opinion. Example: 40 and 60 at priority 0 with -1 at priority 1 give 60; were the last one
    // 20, the result would be 20.
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    bool any = false;
    for (auto& c : rect->object()->Components()) {
        auto* source = ComponentCast<LayoutSource>(c.get());
        // Recorded before the enabled check, so that enabling a source that was off is noticed as
        // well.
        if (source) Record(Watched::Kind::Source, c.get(), source);
        if (!source || !ComponentLive(c.get())) continue;
        int priority = source->LayoutPriority();
        if (any && priority < best) continue;
        float v = get(source);
        if (v < 0) continue;
        if (!any || priority > best) {
            value = v;
            best = priority;
            any = true;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

void CalcInputs(Transform* t, int axis) {
    if (!t->object()->activeInHierarchy()) return;
    // Children come first, so a parent can work from inputs already calculated for them.
    for (Transform* c : t->Children()) CalcInputs(c, axis);
    for (auto& c : t->object()->Components())
        if (auto* source = ComponentCast<LayoutSource>(c.get()); source && c->enabled()) source->CalculateLayoutInput(axis);
}

void SetLayouts(Transform* t, int axis) {
    if (!t->object()->activeInHierarchy()) return;
    // The object's own size first (fitters), then the children it places (groups).
    for (auto& c : t->object()->Components())
        if (auto* f = ComponentCast<ContentSizeFitter>(c.get())) {
            Record(Watched::Kind::Controller, c.get(), static_cast<LayoutController*>(f));
            if (f->enabled()) f->SetLayout(axis);
        }
    // Placed children are recorded on the second axis only, when the groups here have run for both
    // axes and x and y are both set.
    bool places = false;
    for (auto& c : t->object()->Components())
        if (auto* l = ComponentCast<LayoutController>(c.get()); l && !ComponentCast<ContentSizeFitter>(c.get())) {
            Record(Watched::Kind::Controller, c.get(), l);
            if (!c->enabled()) continue;
            l->SetLayout(axis);
            places = true;
        }
    // A child the group placed and something then moved (a tween) is put back by the next pass.
    if (places && axis == 1)
        for (Transform* c : t->Children())
            if (auto* r = ComponentCast<RectTransform>(c)) Record(Watched::Kind::Placed, r, r);
    for (Transform* c : t->Children()) SetLayouts(c, axis);
}

} // namespace

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = ComponentCast<RectTransform>(transform());
    if (!rect || fit == FitMode::Unconstrained) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

namespace LayoutUtility {

float GetMinSize(RectTransform* rect, int axis) {
    return LayoutProperty(rect, [axis](LayoutSource* s) { return s->MinSize(axis); }, 0);
}

float GetPreferredSize(RectTransform* rect, int axis) {
    // The preferred size is never below the minimum: 50 preferred with a minimum of 80 gives 80.
    return std::max(GetMinSize(rect, axis), LayoutProperty(rect, [axis](LayoutSource* s) { return s->PreferredSize(axis); }, 0));
}

float GetFlexibleSize(RectTransform* rect, int axis) {
    return LayoutProperty(rect, [axis](LayoutSource* s) { return s->FlexibleSize(axis); }, 0);
}

bool IgnoresLayout(RectTransform* rect) {
    if (!rect) return true;
    // One enabled element with ignoreLayout is enough, but the loop runs on so that each element
    // gets recorded.
    bool ignores = false;
    for (auto* e : rect->object()->GetComponents<LayoutElement>()) {
        Record(Watched::Kind::Source, e, static_cast<LayoutSource*>(e));
        if (e->enabled() && e->ignoreLayout) ignores = true;
    }
    return ignores;
}

} // namespace LayoutUtility

namespace LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    root->SyncChain();
    // Widths are set throughout the tree before any height input is calculated, so a height that
    // depends on the width, as with wrapped text, can use the new one.
    for (int axis = 0; axis < 2; ++axis) {
        CalcInputs(root, axis);
        SetLayouts(root, axis);
    }
}

void BeginWatch() {
    Watch& w = *watch;
    w.list.clear();
    w.seen.clear();
    w.recording = true;
}

void EndWatch() { watch->recording = false; }

bool InputsChanged() {
    for (const Watched& entry : watch->list) {
        // The component is checked before Now runs, because the entry's other pointer is a plain
        // one and must not be followed once the component is gone.
        Component* c = entry.component.Get();
        if (!c || c->enabled() != entry.enabled || entry.Now() != entry.signature) return true;
    }
    return false;
}

} // namespace LayoutRebuilder

} // namespace engine
