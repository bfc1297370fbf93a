#pragma once
// The level-start loadout popup, as the result screens open it for a replay. The loadout is not in
// this version yet: opening it shows nothing (and says so once).
class UICustomItem {
public:
    // The campaign loadout, or the endless one.
    static void Show(bool endless);
};
