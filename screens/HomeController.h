#pragma once
// The home screen, so far with what the wallet and the popup framework use of it: the object
// shown while a popup covers the screen, and the marks of a running spin or chest opening. The
// screen itself (ship, music, buttons, login days) comes with the front end.
#include "core/Singleton.h"
#include "engine/Object.h"

class HomeController : public Singleton<HomeController> {
public:
    engine::Ref<engine::SceneObject> backObj;
    // Written by the lucky-spin and chest popups.
    bool isSpinning = false;
    bool isStaySpin = false;
    bool isOpenChest = false;

    // Hides the back object for true, shows it for false (when it is set).
    void CheckShowAvatar(bool isShow);

    bool WantsUpdate() const override { return false; }
};
