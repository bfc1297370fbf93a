#pragma once
// The base of every bullet pattern. A pattern sits on a firing object (or a child of it) and is
// fired by that object's shot controller; one Shot fires it once. The base fills the bullet pool
// at creation, takes bullets from it, sets them moving with the pattern's speed, acceleration,
// turning and pause values, returns them after their life time, and reports the end of a firing.
#include "battle/VlyUtil.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <functional>
#include <string>

namespace engine {
class AudioSource;
class ParticleSystem;
class SceneObject;
class Transform;
struct Template;
} // namespace engine

class VlyBullet;
class VlyShotCtrl;

class VlyBaseShot : public engine::Component {
public:
    engine::Ref<engine::AudioSource> shotAudio;
    engine::Ref<engine::Transform> shotOrigin;
    engine::TemplateRef prefabMuzzleFlash;
    engine::Ref<engine::Transform> muzzleContainer;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    engine::TemplateRef _BulletPrefab;
    int _BulletNum = 10;
    float _BulletSpeed = 2;
    float _AccelerationSpeed = 0;
    float _AccelerationTurn = 0;
    bool _UsePauseAndResume = false;
    float _PauseTime = 0;
    float _ResumeTime = 0;
    bool _InitialPooling = true;
    bool _UseAutoRelease = true;
    float _AutoReleaseTime = 10;
    engine::Ref<engine::SceneObject> _CallbackReceiver;
    std::string _CallbackMethod;
    bool hasExplosiveBullet = false;
    float speedMult = 1;
    float oriBulletSpeed = -1;
    engine::Ref<VlyShotCtrl> _ShotCtrl;
    bool _Shooting = false;

    // Scales the bullet speed from the speed it had before the first call.
    virtual void SetSpeedMult(float mult);
    void OnCreate() override;
    void OnDisable() override;
    // Fires the pattern once; the base only plays the muzzle flash.
    virtual void Shot();

    // The controller that fires it: the nearest one on its object or above.
    VlyShotCtrl* ShotCtrl();
    void SetShotCtrl(VlyShotCtrl* shotCtrl);

    // A bullet from the pattern pool (null without a bullet template).
    VlyBullet* GetBullet(engine::Vec3 position, float rotation, bool forceInstantiate);
    void ShotBullet(VlyBullet* bullet, float speed, float angle, bool homing = false,
                    engine::Transform* homingTarget = nullptr, float homingAngleSpeed = 0, bool wave = false,
                    float waveSpeed = 0, float waveRangeSize = 0);
    void AutoReleaseBulletGameObject(engine::SceneObject* goBullet);
    // The end of a firing: the callback, the firing flag, the boss's shot animation track.
    void FinishedShot();
    void InitMuzzle();

    bool WantsUpdate() const override { return false; }
    static constexpr bool HANDLES_NO_CONTACTS = true;

protected:
    // The plane of the controller's bullets (x-y without a controller).
    VlyUtil::AXIS Axis();
    // The pattern's own rotation about z.
    float ZAngle() const;
    // One bullet from the pattern's position and rotation, fired straight (or with the given
    // homing and wave values) and set to return after its life time; false when none was left.
    bool Fire(float speed, float angle, bool homing = false, engine::Transform* homingTarget = nullptr,
              float homingAngleSpeed = 0, bool wave = false, float waveSpeed = 0, float waveRangeSize = 0);
    // Logs the pattern's warning when a value is missing; false then.
    bool Check(bool ok, const char* warning) const;

    // What one bullet of a volley knows of its place: its number, its way in its line, its line.
    using FireOne = std::function<bool(int n, int way, int line)>;
    // The firing most patterns share: `count` bullets in lines of `perLine`, with the pause that
    // pauseBeforeLine gives before each line after the first (none when it is 0 or less), ended
    // early when fireOne finds no bullet. A firing already in progress is not doubled.
    engine::Routine FireVolley(int count, int perLine, std::function<float(int line)> pauseBeforeLine, FireOne fireOne);

private:
    const engine::Template* bulletTemplate_ = nullptr;
    std::string bulletTemplateName_;
};
