#include "engine/ui/Layout.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/ui/RectTransform.h"

#include <limits>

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

namespace {

bool ComponentLive(Component* c) { return c->enabled(); }

template <typename Getter>
float LayoutProperty(RectTransform* rect, Getter get, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    bool any = false;
    for (auto& c : rect->object()->Components()) {
        auto* source = ComponentCast<LayoutSource>(c.get());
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
    for (Transform* c : t->Children()) CalcInputs(c, axis);
    for (auto& c : t->object()->Components())
        if (auto* source = ComponentCast<LayoutSource>(c.get()); source && c->enabled()) source->CalculateLayoutInput(axis);
}

void SetLayouts(Transform* t, int axis) {
    if (!t->object()->activeInHierarchy()) return;
    // The object's own size first (fitters), then the children it places (groups).
    for (auto& c : t->object()->Components())
        if (auto* f = ComponentCast<ContentSizeFitter>(c.get()); f && f->enabled()) f->SetLayout(axis);
    for (auto& c : t->object()->Components())
        if (auto* l = ComponentCast<LayoutController>(c.get()); l && c->enabled() && !ComponentCast<ContentSizeFitter>(c.get()))
            l->SetLayout(axis);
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
    return std::max(GetMinSize(rect, axis), LayoutProperty(rect, [axis](LayoutSource* s) { return s->PreferredSize(axis); }, 0));
}

float GetFlexibleSize(RectTransform* rect, int axis) {
    return LayoutProperty(rect, [axis](LayoutSource* s) { return s->FlexibleSize(axis); }, 0);
}

bool IgnoresLayout(RectTransform* rect) {
    if (!rect) return true;
    for (auto* e : rect->object()->GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

} // namespace LayoutUtility

namespace LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    root->SyncChain();
    for (int axis = 0; axis < 2; ++axis) {
        CalcInputs(root, axis);
        SetLayouts(root, axis);
    }
}

} // namespace LayoutRebuilder

} // namespace engine
