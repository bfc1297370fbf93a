#pragma once
// The lock-on form of a pattern: before firing it aims the pattern's centre at a target (the ship,
// found by its tag), and an aiming form keeps re-aiming every frame while the pattern fires, so
// fans fired line by line follow the ship.
#include "battle/VlyUtil.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

#include <string>

template <typename Base>
class VlyLockOnShot : public Base {
public:
    bool _SetTargetFromTag = true;
    std::string _TargetTagName = "Player";
    engine::Ref<engine::Transform> _TargetTransform;
    // Aiming forms only: keep re-aiming while the pattern fires.
    bool _Aiming = false;

    void Shot() override {
        if (GuardsFiring() && this->_Shooting) return;
        BeforeAim();
        AimTarget();
        if (!_TargetTransform) {
            engine::Log::Warn("Cannot shot because TargetTransform is not set.");
            return;
        }
        Base::Shot();
        if (Aims() && _Aiming) this->StartRoutine(AimingCoroutine());
    }

    void AimTarget() {
        if (!_TargetTransform && _SetTargetFromTag) _TargetTransform = VlyUtil::GetTransformFromTagName(_TargetTagName);
        engine::Transform* target = _TargetTransform.Get();
        if (!target) return;
        float angle = VlyUtil::GetAngleFromTwoPosition(this->transform(), target, this->Axis());
        CenterAngle() = angle;
        OnAimed(angle);
    }

protected:
    // The member's centre field that the aim sets.
    virtual float& CenterAngle() = 0;
    virtual bool Aims() const { return true; }
    // Whether a second Shot during a firing is ignored.
    virtual bool GuardsFiring() const { return true; }
    virtual void BeforeAim() {}
    virtual void OnAimed(float /*angle*/) {}

    engine::Routine AimingCoroutine() {
        while (_Aiming && this->_Shooting) {
            AimTarget();
            co_await engine::NextFrame();
        }
    }
};

// The lock-on fields of a concrete lock-on member, registered once for all of them.
template <typename T> void VlyLockOnFields(engine::TypeBuilder<T>& type) {
    type.template Field<bool>("_SetTargetFromTag", static_cast<bool T::*>(&T::_SetTargetFromTag))
        .template Field<std::string>("_TargetTagName", static_cast<std::string T::*>(&T::_TargetTagName))
        .template Field<engine::Ref<engine::Transform>>(
            "_TargetTransform", static_cast<engine::Ref<engine::Transform> T::*>(&T::_TargetTransform))
        .template Field<bool>("_Aiming", static_cast<bool T::*>(&T::_Aiming));
}
