#pragma once
// The level map ("ChoseLevel"): a campaign tab with a tall scrolling map of the 68 campaign nodes
// and the special-mission nodes, an endless tab and a boss tab, the weekly-quest box and its
// countdown, and the tournament and social-login buttons. It scrolls to the level that matters,
// opens the next level by itself after a first clear, and carries the offer to restore a cloud
// save after a reinstall.
//
// The map is a screen canvas; a map unit is 100 canvas pixels, measured from the middle of the
// scroll view, so a node's target height (its local height / -100) puts it in the middle.
#include "state/SaveTransport.h"
#include "state/SyncData.h"

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
} // namespace engine
class LevelItem;
class EventClickButton;

class UIChooseLevel : public engine::Component {
public:
    static UIChooseLevel* instance() { return instance_.Get(); }

    std::string sprSelect;
    std::string sprUnselect;
    engine::Ref<engine::Button> btnCampaign, btnEndless, btnBoss;
    engine::Ref<engine::SceneObject> groupCampaign, groupEndless, groupBoss;
    engine::Ref<engine::Button> btnPlayEndless;
    // The boss names' text keys; the boss list shows entry (boss level / 4 - 1).
    std::vector<std::string> listNameBoss;
    std::vector<engine::Ref<LevelItem>> listLevel;
    std::vector<engine::Ref<engine::SceneObject>> listLevelSpecial;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Transform> level;
    int maxLevel = 0;
    engine::Ref<engine::SceneObject> questObject;
    engine::Ref<engine::SceneObject> questDisable;
    engine::Ref<engine::Text> txtTimeQuest;
    engine::Ref<engine::SceneObject> rewardQuest;
    engine::Ref<engine::Button> btnClaimQuest;
    engine::DateTime timeWaittingQuest;
    engine::TimeSpan countWaitting;
    engine::TimeSpan countTotalTime;

    // The localized name of the boss of a campaign boss level (4, 8, ...); empty when none is listed.
    std::string BossName(int levelBoss) const;
    // The target height of a node and the map's height now, in map units.
    static float TargetHeight(const LevelItem* node);
    float LevelHeight() const;
    void SetLevelHeight(float height);
    // The weekly countdown's text for a span (days shown from one whole day on).
    static std::string CountdownText(const engine::TimeSpan& span);

    void UpdateTime();
    void ClickCampaign();
    void ClickEndless();
    void ClickBoss();
    void ClickPlayEndless();
    void ClickTournament();
    void ClickHelpEndless();
    void ClickLogin();
    void ClaimWeekyQuest() {}
    void ListenerMethod(engine::Vec2 value);
    engine::Routine WaitShowNextLv();
    void OnCheckSyncCallback(SyncDataPtr data, bool success, std::function<void(bool)> callback);
    // Runs the one-time ship key migration (once) and quits: a restore always restarts the game.
    void RestartAfterRestore();

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ShowTab(engine::SceneObject* shown, engine::Button* selected);
    void ScrollToLevel();
    engine::Routine QuitAfterRestore();
    float ViewCentreY() const;
    static inline engine::Ref<UIChooseLevel> instance_;
    static inline engine::StaticReset statics_{instance_};
    bool migrated_ = false;
};

// The world-object form of the map's tabs, with an endless start that can resume a saved run.
class ChoselevelManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> groupCampaign, groupEndless, groupBoss;
    engine::Ref<EventClickButton> btnCampaign, btnEndless, btnBoss, startEndless;
    // The tab that opens first: 0 campaign, 1 endless, anything else boss.
    static inline int indexBeginShow = 0;
    static inline engine::StaticReset statics_{indexBeginShow};

    void HandleEventManagerOnClickCampaign();
    void HandleEventManagerOnClickEndless();
    void HandleEventManagerOnClickBoss();
    void HandleEventManagerOnClickOffline();
    engine::Routine ActiveClick();
    void StartActiveClick();

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowTab(int tab);
};
