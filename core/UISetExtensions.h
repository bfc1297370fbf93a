#pragma once
// Setting an interface control's value with or without its change event.
namespace engine {
class Toggle;
class Slider;
class Scrollbar;
class Dropdown;
} // namespace engine

class UISetExtensions {
public:
    static void Set(engine::Toggle* toggle, bool value, bool sendCallback);
    static void Set(engine::Slider* slider, float value, bool sendCallback);
    static void Set(engine::Scrollbar* scrollbar, float value, bool sendCallback);
    // Selects without the change event and refreshes the shown caption.
    static void Set(engine::Dropdown* dropdown, int value);
};
