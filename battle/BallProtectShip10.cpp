/*
 * Gives a protective ball its damage when it is enabled and takes it out of play when it is spent,
 * keeping the owner's ball count in step.
 */
#include "battle/BallProtectShip10.h"

#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/Ship10Controller.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

NR_COMPONENT(BallProtectShip10) {
    type.Field("ship10Controller", &BallProtectShip10::ship10Controller).Field("dmg", &BallProtectShip10::dmg);
}

void BallProtectShip10::OnEnable() {
    if (!ship10Controller.Get()) ship10Controller = GetComponentInParent<Ship10Controller>();
    Ship10Controller* owner = ship10Controller.Get();
    if (!owner) return;
    // The bullet level is held within the damage table: with 5 entries, level 7 reads entry 4.
    int level = std::clamp(PlayerController::levelBull, 0, static_cast<int>(owner->dmgBall.size()) - 1);
    dmg = owner->dmgBall[level];
}

float BallProtectShip10::Spend(engine::Collider* contact) {
    if (!contact) return 0;
    BallProtectShip10* ball = contact->GetComponentInParent<BallProtectShip10>();
    (ball ? ball->object() : contact->object())->SetActive(false);
    Ship10Controller* ship10 = ball ? ball->ship10Controller.Get() : nullptr;
    // Without an owner from the ball, the count is taken from the player's ship 10 controller,
    // even when the collider is on no ball.
    if (!ship10)
        if (Player* ship = Player::Instance()) ship10 = ship->ship10Controller.Get();
    if (ship10) {
        // The count drops first, so CheckBallState runs with this ball already gone.
        --ship10->countBall;
        ship10->CheckBallState();
    }
    return ball ? ball->dmg : 0;
}
