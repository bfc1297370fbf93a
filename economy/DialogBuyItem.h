#pragma once
// The older buy-for-gold dialog of the world-space screens: it slides in from above with the
// picture of what is bought and its price, runs the answer's action and goes back out of sight.
// The interface popup (UIDialogBuyItem) took its place; no screen opens this one.
#include "core/Singleton.h"

#include "engine/Math.h"
#include "engine/Object.h"

#include <functional>

namespace engine {
class Text;
class Transform;
} // namespace engine
class ImageChange;

class DialogBuyItem : public Singleton<DialogBuyItem> {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;

    engine::Ref<ImageChange> images;
    std::function<void()> YesAction;
    std::function<void()> NoAction;
    engine::Vec3 savePosition{};
    engine::Ref<engine::Text> goldText;
    bool checkShow = false;
    engine::Ref<engine::Transform> mTransform;

    void Show(int item, int gold, std::function<void()> OnYesAction, std::function<void()> OnNoAction);
    void OnClickYes();
    void OnClickNo();
    void Hide();

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }
};
