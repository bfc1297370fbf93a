#pragma once
// The shop popup, as the wallet and the screens open it. The shop is not in this version yet:
// opening it shows nothing (and says so once).
class DialogInapp {
public:
    // Tabs: 0 coins, 1 packs, 2 items, 3 crystals.
    static void Show(int indexShow, bool overlay);
};
