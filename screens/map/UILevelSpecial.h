#pragma once
// The special-mission popup, as the mission's result screen reopens it for a replay. The special
// missions are not in this version yet: opening it shows nothing (and says so once).
class UILevelSpecial {
public:
    static void Show(int levelSpecial);
};
