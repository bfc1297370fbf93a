#pragma once
// Hands every finger and selection event the object receives to the callbacks listed for its
// kind, so code can react to a press or a drag without a component of its own.
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <vector>

namespace engine {

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, InitializePotentialDrag, BeginDrag, Drag, EndDrag, Select, Deselect
};

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public SelectHandler,
                     public DeselectHandler {
public:
    // The event is null for selection changes, which carry none.
    using Callback = std::function<void(PointerEvent*)>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        std::vector<Callback> callback;
    };
    std::vector<Entry> triggers;

    bool WantsUpdate() const override { return false; }

    void OnPointerEnter(PointerEvent& e) override { Fire(EventTriggerType::PointerEnter, &e); }
    void OnPointerExit(PointerEvent& e) override { Fire(EventTriggerType::PointerExit, &e); }
    void OnPointerDown(PointerEvent& e) override { Fire(EventTriggerType::PointerDown, &e); }
    void OnPointerUp(PointerEvent& e) override { Fire(EventTriggerType::PointerUp, &e); }
    void OnPointerClick(PointerEvent& e) override { Fire(EventTriggerType::PointerClick, &e); }
    void OnInitializePotentialDrag(PointerEvent& e) override { Fire(EventTriggerType::InitializePotentialDrag, &e); }
    void OnBeginDrag(PointerEvent& e) override { Fire(EventTriggerType::BeginDrag, &e); }
    void OnDrag(PointerEvent& e) override { Fire(EventTriggerType::Drag, &e); }
    void OnEndDrag(PointerEvent& e) override { Fire(EventTriggerType::EndDrag, &e); }
    void OnSelect() override { Fire(EventTriggerType::Select, nullptr); }
    void OnDeselect() override { Fire(EventTriggerType::Deselect, nullptr); }

private:
    void Fire(EventTriggerType type, PointerEvent* e);
};

} // namespace engine
