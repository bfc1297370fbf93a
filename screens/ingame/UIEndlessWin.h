#pragma once
// The stage win of the endless mode: the reward of the milestone just passed (paid here; the run
// has already credited its own gold), the run's gold, and the claim button back to the map.
#include "battle/EndlessLevelGenerator.h"

#include "engine/Component.h"
#include "engine/Object.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

class UIEndlessWin : public engine::Component {
public:
    engine::Ref<engine::Button> claimBtn;
    // One per reward kind, by EndlessRewardType.
    std::vector<engine::Ref<engine::SceneObject>> groupReward;
    std::vector<engine::Ref<engine::Text>> rewardQualityTexts;
    engine::Ref<engine::Text> goldWave, goldBoss, txtTotalGold;
    EndlessRewardInfo rewardInfo;

    void OnNextClick();
    void ShowGoldTotal();
    void AutoDoubleGold();
    // The reward of the milestone before the stored one (none before the second milestone).
    static std::optional<EndlessRewardInfo> PassedReward();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowReward(bool shown);
    void PayReward();
};

// Shows kind j's group and label only for the reward's kind, every label with its amount.
void ShowRewardKinds(const std::vector<engine::Ref<engine::SceneObject>>& groups,
                     const std::vector<engine::Ref<engine::Text>>& labels, const EndlessRewardInfo& reward,
                     bool timesBelowThousandOnly);
