#pragma once
// The resume popup that every revive ends in: its one button brings the ship back. While it is up
// the hub's back key does not pause.
#include "core/SingletonPopup.h"

#include "engine/Object.h"

namespace engine {
class Button;
}

class DialogPauseAds : public LumoraAPI::SingletonPopup<DialogPauseAds> {
public:
    engine::Ref<engine::Button> btnResume;
    bool isClickResume = false;

    // Shows the popup over the level.
    void Show();
    void ClickResume();

    void Start() override;
    void OnEnable() override;
};
