#pragma once
// The shot controller of a firing object (an enemy's aimed shot, fly-path weapon or death fire, a
// rock's break-up fire, a boss's guns). It holds a list of patterns with a pause after each and
// fires them in order or in random order, once or in a loop, on the pattern clock; a boss's
// controller also rolls pickups while it fires.
#include "battle/VlyUtil.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

class PlayerController;
class VlyBaseShot;

class VlyShotCtrl : public engine::Component {
public:
    struct ShotInfo {
        engine::Ref<VlyBaseShot> _ShotObj;
        float _AfterDelay = 0;
    };

    float shotDelayMult = 1;
    VlyUtil::AXIS _AxisMove = VlyUtil::AXIS::X_AND_Y;
    bool _StartOnAwake = true;
    float _StartOnAwakeDelay = 1;
    bool _Loop = true;
    bool _AtRandom = false;
    std::vector<ShotInfo> _ShotList;
    bool _Shooting = false;
    bool checkMove = false;
    bool isBoss = false;
    engine::Ref<PlayerController> mPlayerController;
    engine::Transform* mTransform = nullptr;

    void StartShotRoutine();
    // Stops every routine of the controller.
    void StopShotRoutine();
    // Takes the loop, start and first pause of another controller.
    void SetShoot(const VlyShotCtrl* shotCrtl);

    void OnCreate() override;
    void Start() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
    static constexpr bool HANDLES_NO_CONTACTS = true;

private:
    engine::Routine StartOnAwake();
    engine::Routine ShotCoroutine();
    // The pickups a boss rolls at every firing, by play mode (a world boss's without the flag).
    void RollBossPickups();
};

namespace engine {
template <> struct FieldCodec<VlyShotCtrl::ShotInfo> {
    static void Read(const Json& j, VlyShotCtrl::ShotInfo& v, BuildContext& ctx);
    static Json Write(const VlyShotCtrl::ShotInfo& v, WriteContext& ctx);
};
} // namespace engine
