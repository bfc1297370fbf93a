#include "battle/CameraFollow.h"

#include "battle/Player.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

NR_COMPONENT(CameraFollow) {
    type.Field("resetData", &CameraFollow::resetData)
        .Field("succsess", &CameraFollow::succsess)
        .Method("ShakeCamera", &CameraFollow::ShakeCamera)
        .Method("ResetAllData", &CameraFollow::ResetAllData);
}

void CameraFollow::OnCreate() { mTransform = transform(); }

void CameraFollow::Start() {
    engine::Time::SetTimeScale(1);
    if (engine::Prefs::GetInt("NewGame") == 0) {
        engine::Prefs::SetInt("NewGame", 1);
        engine::Log::Info("1");
    }
}

void CameraFollow::ShakeCamera() {
    if (engine::Transform* t = mTransform.Get()) {
        // A shake ends on the spot it started from; one started mid-shake would end off centre
        // for good, so the running one is finished first.
        shake_.Kill(true);
        shake_ = engine::Tweens::ShakePosition(t, SHAKE_DURATION, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS,
                                               false, true);
    }
    if (Player* p = Player::Instance()) p->Invisiable();
}

void CameraFollow::ResetAllData() {
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt("Begin", 1);
}
