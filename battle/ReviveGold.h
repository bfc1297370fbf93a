#pragma once
// The gold price of a revive. Stateless.

class ReviveGold {
public:
    int CampainReviveGold(int level, int difficultLevelCampaign) const;
    // stage: the stored endless milestone.
    int EndlessReviveGold(int stage) const;
};
