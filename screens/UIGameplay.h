#pragma once
// The in-level screen hub: the interface root, the pause button and the result and revive
// dialogs the run shows by switching them on. The full screens behind the dialogs come with the
// battle screens; this hub carries what the run calls.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Text;
}
class Score;
class CameraFollow;

class UIGameplay : public engine::Component {
public:
    // The scene's hub, or null.
    static UIGameplay* instance() { return instance_.Get(); }

    engine::Ref<engine::GameObject> uiObj;
    engine::Ref<engine::GameObject> btnPause;
    engine::Ref<engine::GameObject> fxWin;
    engine::Ref<engine::GameObject> fxLose;
    engine::Ref<engine::GameObject> dialogWin;
    engine::Ref<engine::GameObject> dialogLose;
    engine::Ref<engine::GameObject> dialogOutOfTime;
    engine::Ref<engine::GameObject> dialogEndless;
    engine::Ref<engine::GameObject> dialogSaveMe;
    engine::Ref<engine::GameObject> dialogSpecialResult;
    engine::Ref<engine::GameObject> bgDark;
    engine::Ref<engine::GameObject> uiQuest;
    // The revive dialog's crystal price.
    engine::Ref<engine::Text> txtCrystalRevive;
    bool isShowReviveBoss = false;
    engine::Ref<Score> scoreController;
    engine::Ref<CameraFollow> mCamera;

    // Times the revive dialog was opened in this process (read by tests).
    static inline int saveMeShown = 0;

    void HideUiObj();
    void ShowUiObj();
    void ShowSaveMe();
    void HideSaveMe();
    void PlayMusicBackground();

    // A dialog counts as shown while its object is switched on.
    static bool IsShown(const engine::Ref<engine::GameObject>& dialog);
    static void Show(const engine::Ref<engine::GameObject>& dialog);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<UIGameplay> instance_;
    static inline int lastTrack_ = -1;
};
