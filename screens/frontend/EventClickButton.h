#pragma once
// A button made of a world object (a sprite with a 2D collider, not an interface control): it grows
// by a tenth while the finger is over it and raises its click event when the finger is lifted over
// it. Screens subscribe to the click while they are switched on.
#include "core/SoundFollow.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"
#include "engine/ui/EventHandlers.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class EventClickButton : public engine::Component,
                         public engine::PointerEnterHandler,
                         public engine::PointerExitHandler,
                         public engine::PointerClickHandler {
public:
    using ClickButton = engine::Event<>;

    engine::Vec3 saveScale{1, 1, 1};
    engine::Ref<SoundFollow> sound;
    std::string methodName;
    bool dontScale = false;
    engine::Ref<engine::Transform> mTransform;
    // Subscribers run in the order they subscribed, once per release over the button.
    ClickButton OnClickButton;

    void OnCreate() override;
    void Start() override;
    void OnPointerEnter(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;
    // The release over the button, as the finger makes it.
    void Release();
    bool WantsUpdate() const override { return false; }
};

// Keeps a reference to the last one made; the event screen's buttons are not in this version.
class EventController : public engine::Component {
public:
    static inline engine::Ref<EventController> instance;
    static inline engine::StaticReset statics_{instance};

    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::Text> txtMinute;
    engine::Ref<engine::Button> btnEvent;
    engine::Ref<engine::Button> btnRentOrLiveOps;
    int Totalsecond = 0;
    int minutes = 0;
    int housr = 0;
    int day = 0;
    bool IsClickEvent = false;
    engine::Ref<engine::Image> imgEvent;

    void Updateboss_V2() {}
    void ClickRentOrLiveOps() {}
    void OnCreate() override { instance = this; }
    bool WantsUpdate() const override { return false; }
};
