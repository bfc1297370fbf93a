#pragma once
// The world-boss lobby ("BossWorldLoopy"): the boss with its health, the players taking part, the
// player's total damage and next damage milestone, the turns in hand and the time to the next free
// turn. Turns refill on the trusted clock up to a cap, one can be bought at once for gold, and one
// free extra turn exists per install. A turn is a run of "BossWorldPlay".
#include "state/SharedRecords.h"

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

enum class BossWorldStatus { OutOfTurn = 0, ReadyPlay = 1, BossDie = 2, Nothing = 3 };

class GameManagerBossWord : public engine::Component {
public:
    static GameManagerBossWord* instance() { return instance_.Get(); }
    static constexpr int PLAY_NOW_GOLD_PER_MINUTE = 1000;

    std::vector<std::string> listAvatarReward;
    std::vector<engine::Ref<engine::Image>> listTargetAward;
    std::string openImage, closeImage;
    engine::Ref<engine::SceneObject> listReward, effectBoss;
    WorldBossConfig dataBossWorld;
    engine::Ref<engine::Text> txtNameBoss;
    engine::Ref<engine::SceneObject> boss1, boss2;
    engine::Ref<engine::Text> txtHpBoss;
    engine::Ref<engine::Image> frameHpBoss;
    engine::Ref<engine::Text> txtUserActive, txtTotalScore, txtTotalScore1;
    engine::Ref<engine::SceneObject> txtDefeat, comingSoon;
    engine::Ref<engine::Button> claim;
    engine::Ref<engine::Image> reward;
    engine::Ref<engine::Text> txtValueAward, txtCurentTarget, txtNextTarget;
    engine::Ref<engine::Image> frameReward;
    engine::Ref<engine::SceneObject> play;
    engine::Ref<engine::Button> playNow;
    engine::Ref<engine::Text> txtPricePlayNow;
    engine::Ref<engine::SceneObject> btnFreeTurn, countTime;
    engine::Ref<engine::Text> Time, totalTurn;
    engine::TimeSpan timeRemaning;
    engine::DateTime intervalTime;
    int freeTurnBoss = 3;
    bool showLeaderBoard = true;

    void PlayBossWorld();
    void PlayNow();
    void FreeTurnByVideo();
    void ClaimReward();
    void OpenListReward();
    void CloseListReward();
    void ShowLeadBoard();
    void CheckOneTime();
    void CheckCountTime();
    void CheckReward();
    void HandleBossDie();
    void HandeleUserActive();
    void HandleFrameHpBoss();
    engine::Routine DoneVideo();

    // Shows the event as GAMESTATE has it: live or defeated.
    void ShowEvent();
    // The display state the lobby is in.
    BossWorldStatus Status() const;
    // The gold play-now asks for now.
    int PlayNowPrice() const;

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    int WaitMinutes() const;
    void SetTotals();
    void StartTurn();
    bool freeTurnPending_ = false;
    static inline engine::Ref<GameManagerBossWord> instance_;
    static inline engine::StaticReset statics_{instance_};
};

// The home screen's world-boss entry; it has no behaviour of its own.
class BossWorldHomeController : public engine::Component {
public:
    static BossWorldHomeController* instance() { return instance_.Get(); }
    void OnCreate() override { instance_ = this; }
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<BossWorldHomeController> instance_;
    static inline engine::StaticReset statics_{instance_};
};

// The players taking part, drifting a little every second.
class UserActiveBossWorld : public engine::Component {
public:
    engine::Ref<engine::Text> txtUserActive;
    float totalUserActive = 0;

    void Start() override;
    void Drift();
    bool WantsUpdate() const override { return false; }
};
