#pragma once
// The world-space buttons of the screens (a sprite with a 2D collider): each names its handler,
// grows while the finger is on it and, released over it, calls the handler of that name on every
// component of its object. One class serves the in-level pause, resume, win, lose and revive
// buttons, the five booster toggles before a level, the sound and music switches, the control
// buttons, links and plain scene changes.
#include "core/SoundFollow.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <string>

enum class Booster;

class ButtonController : public engine::Component,
                         public engine::PointerEnterHandler,
                         public engine::PointerExitHandler,
                         public engine::PointerClickHandler {
public:
    // The handler a release runs; dispatched by its name, which must match the handler's spelling.
    enum class Method {
        Home, HomeNotAds, Play, Replay, NextLevel, Relife, ExitGame, Resume, Pause, ChoseLevel, Setting, Invite,
        LeadBoard, Sound, Music, ClosePopup, CrossAds, StartGame, ActiveLife, ActivePower, ActiveSuper, InApp,
        YesPopup, NoPopup, Control, PositionDrag, EndLess, ShopUpgrade, ResumeAds, HomeVictory, NextVictory,
        ReplayVictory, RelifeGold, DoubleGold, DailyTask, Achiverment, FreeGold, ActiveShied, ActiveBoom, HomeLose,
        ShowProfile, RelileCrystal, Home4PvP, LeaveRoom4PvP, LeaderBoard, Vip, Event, Tournament, Fanpage, Rate,
        GiftCode, More, Tutorial, GameTournament, RankingPvP,
    };
    static constexpr int METHOD_COUNT = 55;
    static const std::string& MethodName(Method method);

    static constexpr int GOLD_REVIVE_PRICE = 2000;

    int level = 0;
    Method methodName = Method::Home;
    engine::Vec3 saveScale{0, 0, 0};
    engine::Ref<engine::SceneObject> gob;
    engine::Ref<SoundFollow> sound;
    int indexShow = 0;
    bool endless = false;
    bool bossLevel = false;
    engine::Ref<engine::SceneObject> gob2;
    engine::Ref<engine::SceneObject> gob3;
    bool checkRLC = false;

    // True unless the device reports no internet reachability.
    static bool IsNetworkAvailable();

    // The release over the button, as the finger makes it.
    void Release();

    // Handlers (the names of Method).
    void Home();
    void HomeNotAds();
    void Replay();
    void NextLevel();
    void ExitGame();
    void Resume();
    void Pause();
    void ChoseLevel();
    void Setting();
    void Sound();
    void Music();
    void ClosePopup();
    void CrossAds();
    void StartGame();
    void ActiveLife();
    void ActivePower();
    void ActiveSuper();
    void ActiveShied();
    void ActiveBoom();
    void InApp();
    void YesPopup();
    void NoPopup();
    void Control();
    void PositionDrag();
    void EndLess();
    void ShopUpgrade();
    void ResumeAds();
    void HomeVictory();
    void NextVictory();
    void ReplayVictory();
    void RelifeGold();
    void RelileCrystal();
    void DailyTask();
    void Achiverment();
    void HomeLose();
    void Rate();
    void Tutorial();
    // The handlers that do nothing (LeadBoard, DoubleGold, FreeGold, Vip, Event...).
    void Idle() {}
    // Not a Method value: bindable to a control or an animation event.
    void EndReplay();
    void ShowDialog(const std::string& mes, std::function<void()> YesAction, std::function<void()> NoAction);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerEnter(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

private:
    void ToggleBooster(Booster booster);
    void ShowBoosterLabel(Booster booster);
    void AfterRevive();
    // Asks for a rating when the rule holds; true when it asked.
    bool RateRule();
    void ResetScale();
};

template <> struct engine::EnumNames<ButtonController::Method> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names();
};
