#pragma once
// The developer overlay, kept across scenes once a developer scene makes it: on the home screen a
// boss launcher, in the play scenes time scale, ship, power, hit box, bomb, shield, boss kill, the
// boss tuning overlay, an error line and a death counter. While it exists the boss framework shows
// the errors it catches on it and the ship counts its deaths there.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Dropdown;
class SceneObject;
class Slider;
class Text;
class Toggle;
} // namespace engine

class QXBossEdit_BossInfo;

class QXDebugHotkey : public engine::Component {
public:
    // The overlay of the run; empty in ordinary play.
    static inline engine::Ref<QXDebugHotkey> instance;
    static inline engine::StaticReset statics_{instance};

    static constexpr float FRAME_RATE_DELAY = 0.1f;
    static constexpr float SHIELD_SECONDS = 10;
    static constexpr int BOMB_DAMAGE = 999999;
    static constexpr float OPACITY_SHOWN = 0.7f;
    // The scenes that show the game panel.
    static const std::vector<std::string>& PlayScenes();

    // The level number of each boss the launcher offers: the boss mode's bosses, in their order.
    static std::vector<std::string> BossLevels();
    std::vector<std::string> bossIds = BossLevels();
    float maxTimeScale = 10;
    int maxHeight = 1280;
    int editorFrameRate = 1000;
    engine::Key pauseKey = engine::Key::F1;
    engine::Key dropBombKey = engine::Key::F4;

    engine::Ref<engine::Dropdown> ddBoss;
    engine::Ref<engine::Dropdown> ddBossDif;
    engine::Ref<engine::Slider> sliderTimeScale;
    engine::Ref<engine::Text> txtTimeScale;
    engine::Ref<engine::Slider> sliderGunType;
    engine::Ref<engine::Text> txtGunType;
    engine::Ref<engine::Slider> sliderBulletLevel;
    engine::Ref<engine::Text> txtBulletLevel;
    engine::Ref<engine::Toggle> toggleHitBox;
    engine::Ref<engine::Text> txtError;
    engine::Ref<engine::Text> txtDeaths;
    engine::Ref<engine::SceneObject> fps;
    engine::Ref<engine::SceneObject> menuContainer;
    engine::Ref<engine::SceneObject> gameContainer;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::CanvasGroup> cgSub;
    engine::Ref<QXBossEdit_BossInfo> bossInfo;
    std::string bossInfoTemplate = "QX/QXBossInfo";

    bool isGameScene = false;
    bool isGameSettingSet = false;
    int lvBossToLoad = 0;

    // Adds a death to the counter of the overlay, when there is one (empty text counts as 0).
    static void CountDeath();

    // Time-scale slider <-> time scale, for a slider of maximum `max` and a top speed `top`.
    static float TimeScaleFromSlider(float value, float max, float top);
    static float SliderFromTimeScale(float scale, float max, float top);
    // "100%" for 1: the scale x 100 rounded up.
    static std::string TimeScaleText(float scale);

    void OnSceneLoaded(const std::string& scene);
    void SetGameSetting();
    void OnEditDD(int index);
    void LoadBossLevel();
    void EditBoss();
    void OnSetTimeScale(float val);
    void OnSetGunType(float val);
    void OnSetBulletLevel(float val);
    void SetHitbox(bool isOn);
    void DropBomb();
    void KillBoss();
    void Shield();
    void SetPause();
    void ShowDebug(bool isOn);
    void SetPlayerBonus(int type);
    void UpdateSliderTimeScale();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine EndShield();
    void ShowFrameRate();
    // Game steps counted since the frame-rate text last changed, and when that was (wall seconds).
    int fpsSteps_ = 0;
    double fpsSince_ = -1;
    engine::Event<const std::string&>::Token sceneToken_ = 0;
    engine::Event<bool>::Token pauseToken_ = 0;
    bool listening_ = false;
};
