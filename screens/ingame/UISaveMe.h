#pragma once
// The revive offer: when the ship is lost and the run still allows a revive, a 5 s countdown with
// up to four ways back (free, gold, crystals, a rewarded video) and a skip button. Its buttons call
// the hub's revive handlers; skipping or running out shows the loss or the endless result.
//
// The countdown reads the real clock: neither the slow motion that a lifted finger starts nor a
// window whose frames come late may stretch it.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class CountDownNumber;

class UISaveMe : public engine::Component {
public:
    static constexpr float COUNTDOWN_SECONDS = 5;
    // The skip button shows once fewer seconds than this remain.
    static constexpr float SKIP_SHOWS_BELOW = 2;

    static UISaveMe* instance() { return instance_.Get(); }

    engine::Ref<CountDownNumber> countDownNumber;
    engine::Ref<engine::Button> btnRelifeFree, btnRelifeGold, btnRelifeCrystal, btnRelifeVideo, btnSkip;
    engine::Ref<engine::SceneObject> obCountSave;
    engine::Ref<engine::Text> txtCountdown, txtCrystal, txtGold;
    float timeRun = COUNTDOWN_SECONDS;
    bool isActiveAround = false;
    // The gold price of the level's first offer; later offers in the level ask the same.
    int GoldCost = 0;

    void ClickSkip();
    void StopCountDown();
    void ResumeCountDown();
    // Waits 1 s and freezes the game's time; nothing starts it.
    engine::Routine WaitPause();

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowCountdown();
    // The real time the countdown last counted to.
    double countedTo_ = 0;
    static inline engine::Ref<UISaveMe> instance_;
    static inline engine::StaticReset statics_{instance_};
};
