#pragma once
// The one-time chest of the boss shown on the boss tab: gold, crystals, normal or epic chests.
// It can be claimed once the boss has its first star, and only once; a claimed chest stays hidden.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
} // namespace engine

enum class TypeRewardBoss { GOLD = 1, CRYSTAL = 2, NORMAL = 3, EPIC = 4 };

class UIRewardBoss : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objReward;
    engine::Ref<engine::SceneObject> chestNormal, chestEpic, gold, crystal;
    engine::Ref<engine::Text> txtNormal, txtEpic, txtGold, txtCrystal;
    engine::Ref<engine::Button> btnClaimReward;
    // The kind last shown; 0 until a reward has been shown.
    TypeRewardBoss typeRewardBoss = static_cast<TypeRewardBoss>(0);

    // Shows the reward of a chest index; the claim is open with a star and while unclaimed.
    void CheckRewardBoss(int indexBoss, int starBoss);
    void ClickClaimReward();

    bool WantsUpdate() const override { return false; }
};
