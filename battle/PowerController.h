#pragma once
// The in-level power label. It comes with the in-play boosters; the endless resume refreshes it.
class PowerController {
public:
    static void UpdateText() {}
};
