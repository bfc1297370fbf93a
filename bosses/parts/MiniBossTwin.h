#pragma once
// The twin mini boss: a pair of enemies linked by lightning that close in and strike at a random
// point; when one twin falls the other stops attacking, and the pair goes when both are gone.
#include "bosses/parts/MiniBosses.h"

class MiniBossTwin : public engine::Component {
public:
    static constexpr float EDGE_X = 3;
    static constexpr float PAIR_GAP = 0.65f;

    engine::Ref<engine::SceneObject> lineThunder;
    engine::Ref<engine::LineRenderer> lineAttack1, lineAttack2;
    engine::Ref<ThunderEffect> thunderAttack1, thunderAttack2;
    engine::Ref<engine::Transform> groupTrans, enemy1, enemy2;
    engine::Ref<Enemy> enemyObj1, enemyObj2;
    float delaySpawn = 0, timeDelayAttack = 2;
    float posStart = 3;
    float waitAttack = 0, waitHideAttack = 2;
    float randomX = 0;
    bool isCheck = false;

    void Start() override;
    void Update() override;
    // Where the second twin strikes for the first twin's x.
    static float PartnerX(float x) { return x >= 0 ? x - PAIR_GAP : x + PAIR_GAP; }

private:
    engine::Routine Enter();
    engine::Routine AttackCycle();
    void Strike(const engine::Ref<ThunderEffect>& thunder, const engine::Ref<engine::LineRenderer>& line);
    void EndStrikes();
};
