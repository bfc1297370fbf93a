/*
 * Installs the pointer event step, keeps the component types linked in, and finds where an
 * interface object lies on the screen. ScreenPointOf brings the root canvas and its layout up to
 * date before it reads corners, so it can be asked before the frame's own layout has run.
 */
#include "engine/ui/Ui.h"

#include "engine/Registry.h"

#include <typeinfo>

namespace engine::Ui {

void Init() {
    PointerEvents::Install();
    // Naming each type keeps its file (and its registration) in the program.
    static const std::type_info* types[] = {
        &typeid(RectTransform), &typeid(Canvas), &typeid(CanvasFit), &typeid(CanvasGroup), &typeid(RectMask2D),
        &typeid(Mask), &typeid(Graphic), &typeid(Image), &typeid(RawImage), &typeid(Text), &typeid(Shadow),
        &typeid(Outline), &typeid(Selectable), &typeid(Button), &typeid(Toggle), &typeid(ToggleGroup),
        &typeid(Slider), &typeid(Scrollbar), &typeid(Dropdown), &typeid(InputField), &typeid(ScrollRect),
        &typeid(LayoutElement), &typeid(ContentSizeFitter), &typeid(HorizontalLayoutGroup),
        &typeid(VerticalLayoutGroup), &typeid(GridLayoutGroup), &typeid(PointerEvents), &typeid(CanvasPicker),
        &typeid(PrefSetter)};
    (void)types;
}

std::optional<Vec2> ScreenPointOf(SceneObject* go) {
    if (!go) return std::nullopt;
    auto* rt = ComponentCast<RectTransform>(go->transform());
    if (!rt) return std::nullopt;
    Canvas* canvas = nullptr;
    // The search starts at the object itself and skips disabled canvases, taking the nearest
    // enabled one.
    for (Transform* t = rt; t && !canvas; t = t->parent())
        if (auto* c = t->object()->GetComponent<Canvas>(); c && c->enabled()) canvas = c;
    if (!canvas) return std::nullopt;
    Canvas* root = canvas->rootCanvas();
    // The root rectangle comes first because the layout is rebuilt within it, and the corners
    // depend on both.
    root->UpdateRootRect();
    LayoutRebuilder::ForceRebuildLayoutImmediate(root->rectTransform());
    auto corners = rt->GetWorldCorners();
    // Opposite corners (100, 50) and (300, 90) give (200, 70).
    return Vec2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

} // namespace engine::Ui
