// The engine's component types, by the names scenes and templates give them. Each class describes
// its fields and methods beside itself (NR_COMPONENT); this list, walked by the install of the
// game, before any folder's own, is what registers it: a new component adds its line here.
#include "engine/Registry.h"

namespace engine {

void RegisterEngineComponents() {
    NR_REGISTER(Animator);
    NR_REGISTER(AudioListener);
    NR_REGISTER(AudioSource);
    NR_REGISTER(BoxCollider2D);
    NR_REGISTER(Button);
    NR_REGISTER(Camera);
    NR_REGISTER(Canvas);
    NR_REGISTER(CanvasFit);
    NR_REGISTER(CanvasGroup);
    NR_REGISTER(CanvasPicker);
    NR_REGISTER(CircleCollider2D);
    NR_REGISTER(Collider);
    NR_REGISTER(ContentSizeFitter);
    NR_REGISTER(Dropdown);
    NR_REGISTER(EventTrigger);
    NR_REGISTER(Graphic);
    NR_REGISTER(GridLayoutGroup);
    NR_REGISTER(HorizontalLayoutGroup);
    NR_REGISTER(HorizontalOrVerticalLayoutGroup);
    NR_REGISTER(Image);
    NR_REGISTER(InputField);
    NR_REGISTER(LayoutElement);
    NR_REGISTER(LayoutGroup);
    NR_REGISTER(LineRenderer);
    NR_REGISTER(Mask);
    NR_REGISTER(Outline);
    NR_REGISTER(ParticleSystem);
    NR_REGISTER(PointerEvents);
    NR_REGISTER(PolygonCollider2D);
    NR_REGISTER(Pool);
    NR_REGISTER(PrefSetter);
    NR_REGISTER(RawImage);
    NR_REGISTER(RectMask2D);
    NR_REGISTER(RectTransform);
    NR_REGISTER(Renderer);
    NR_REGISTER(Rigidbody2D);
    NR_REGISTER(Scrollbar);
    NR_REGISTER(ScrollRect);
    NR_REGISTER(Selectable);
    NR_REGISTER(Shadow);
    NR_REGISTER(SkeletonAnimation);
    NR_REGISTER(SkeletonGraphic);
    NR_REGISTER(Slider);
    NR_REGISTER(SpriteRenderer);
    NR_REGISTER(Text);
    NR_REGISTER(Toggle);
    NR_REGISTER(ToggleGroup);
    NR_REGISTER(TrailRenderer);
    NR_REGISTER(Transform);
    NR_REGISTER(VerticalLayoutGroup);
    NR_REGISTER(WorldText);
}

} // namespace engine
