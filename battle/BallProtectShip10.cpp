#include "battle/BallProtectShip10.h"

#include "battle/PlayerController.h"
#include "battle/Ship10Controller.h"

#include "engine/Registry.h"

#include <algorithm>

NR_COMPONENT(BallProtectShip10) {
    type.Field("ship10Controller", &BallProtectShip10::ship10Controller).Field("dmg", &BallProtectShip10::dmg);
}

void BallProtectShip10::OnEnable() {
    if (!ship10Controller.Get()) ship10Controller = GetComponentInParent<Ship10Controller>();
    Ship10Controller* owner = ship10Controller.Get();
    if (!owner) return;
    int level = std::clamp(PlayerController::levelBull, 0, static_cast<int>(owner->dmgBall.size()) - 1);
    dmg = owner->dmgBall[level];
}
