#pragma once
// The lucky spin and chest popup, as the home screen and its back key open and close it. The spin
// is not in this version yet: each call shows nothing (and says so once).
class SpinController {
public:
    static void Show();
    // Hides the spin's info panel (and clears the home screen's mark of it).
    static void CloseAbout();
};
