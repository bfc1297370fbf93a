#pragma once
// The in-level screen hub: the interface root, the pause button and the result and revive
// dialogs the run shows by switching them on. The full screens behind the dialogs come with the
// battle screens; this hub carries what the run calls.
#include "engine/Component.h"
#include "engine/SceneObject.h"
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

    engine::Ref<engine::SceneObject> uiObj;
    engine::Ref<engine::SceneObject> btnPause;
    engine::Ref<engine::SceneObject> fxWin;
    engine::Ref<engine::SceneObject> fxLose;
    engine::Ref<engine::SceneObject> dialogWin;
    engine::Ref<engine::SceneObject> dialogLose;
    engine::Ref<engine::SceneObject> dialogOutOfTime;
    engine::Ref<engine::SceneObject> dialogEndless;
    engine::Ref<engine::SceneObject> dialogSaveMe;
    engine::Ref<engine::SceneObject> dialogSpecialResult;
    engine::Ref<engine::SceneObject> bgDark;
    engine::Ref<engine::SceneObject> uiQuest;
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
    static bool IsShown(const engine::Ref<engine::SceneObject>& dialog);
    static void Show(const engine::Ref<engine::SceneObject>& dialog);

    void OnCreate() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<UIGameplay> instance_;
    static inline int lastTrack_ = -1;
};
