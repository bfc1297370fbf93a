#pragma once
// The pause menu: freezes the level's time and mutes all audio, and offers resume, leaving the
// level, and switches for sound effects and music. A popup: made from its template when it opens
// and gone once hidden, so its settings are read afresh each time.
#include "core/SingletonPopup.h"

#include "engine/Object.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class UIPause : public LumoraAPI::SingletonPopup<UIPause> {
public:
    // Both set: leaving the level also asks for the tournament detail.
    bool endless = false;
    bool bossLevel = false;
    engine::Ref<engine::Button> btnResume, btnMenu, btnSound, btnMusic;
    engine::Ref<engine::Text> soundText, musicText;
    // 1 on, 0 off.
    int soundSetting = 1;
    int musicSetting = 1;

    // Pauses a level in play and shows the menu; in any other run state nothing happens.
    static void PauseActive();
    // Shows the menu as an overlay without pausing anything.
    void Show();
    void ClickResume();
    void ClickMenu();
    void ClickSound();
    void ClickMusic();
    void ClickQuit();

    void Start() override;
    void OnDestroy() override;

private:
    void ShowSettings();
};
