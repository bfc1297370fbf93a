#pragma once
// Ship 10's protective balls and second life. Only what the fire patterns and bullets read.
#include "engine/Component.h"

class Ship10Controller : public engine::Component {
public:
    // False during the first moments of the ship's transformation: the ship holds its fire.
    static inline bool isAllowAttack = true;
    // The second life has been used; the ship's bullets take their second look.
    static inline bool isRelife = false;

    static Ship10Controller* Instance();
    // Protective balls still circling the ship; CheckBallState reacts to a lost one.
    int countBall = 0;
    void CheckBallState() {}
    // Stops the skill in use.
    void DisableSkill() {}
    // Spends the second life: the ship takes its second look.
    void ChangeLife() { isRelife = true; }

    bool WantsUpdate() const override { return false; }
};
