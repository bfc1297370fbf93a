#pragma once
// The daily-quest panel of the quest screen: the quests of the first five slots with their text,
// a progress bar and one button each (go, claim, done), five completion markers and the three
// milestones paid for 1, 3 and 5 claimed quests. A claimed quest pays 500 gold.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

// One row of the panel.
class QuestItem : public engine::Component {
public:
    engine::Ref<engine::Text> txtNameQuest;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtClaim;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Animator> animClaim;
    bool WantsUpdate() const override { return false; }
};

class UIDailyQuest : public engine::Component {
public:
    static constexpr int ROWS = 5;
    static constexpr int QUEST_GOLD = 500;

    static UIDailyQuest* instance() { return instance_.Get(); }

    std::vector<engine::Ref<QuestItem>> listQuest;
    std::string sprBtnGo, sprBtnClaim, sprBtnDone;
    engine::Ref<engine::Button> btnClaimStep1, btnClaimStep3, btnClaimStep5;
    engine::Ref<engine::Text> txtClaimStep1, txtClaimStep3, txtClaimStep5;
    engine::Ref<engine::Text> txtQuestComplete;
    std::vector<engine::Ref<engine::Image>> questCompleted;

    std::vector<int> indexQuest;
    std::vector<int> goScene;

    void LoadDataToUI();
    float GetProgressByQuest(int indexTypeQuest) const;
    void CheckComplete();
    static int CountQuestDone();
    void ClickClaimItemQuest(int index);
    void ClickClaimDailyQuest(int step);
    void GoToScene(int scene);
    static bool checkPackageAppIsPresent(const std::string&) { return true; }

    void OnCreate() override { instance_ = this; }
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Button* StepButton(int step) const;
    engine::Text* StepCaption(int step) const;
    void MarkDone(engine::Button* button, engine::Text* caption);

    static inline engine::Ref<UIDailyQuest> instance_;
    static inline engine::StaticReset statics_{instance_};
};
