#pragma once
// Animations of boss parts written in code rather than in clips: a recoil movement that fires a
// shot (a gun that kicks back as it fires), and a timed sequence of such animations. The boss's
// animation-event bridge owns them; they keep its fire gate (the run in play, the boss not
// jumping) and follow the boss's animation speed through their delay multipliers.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

class QXAnimEvent;
class VlyBaseShot;

class QXAnimBase : public engine::Component {
public:
    engine::Ref<QXAnimEvent> owner;
    bool loop = false;
    engine::Ref<engine::Transform> target;

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
    virtual void Play() {}
    virtual void Stop(bool /*kill*/) {}
};

class QXAnimFire : public QXAnimBase {
public:
    engine::Vec3 from, to;
    float duration = 1;
    engine::Ref<engine::Transform> targetSub;
    engine::Vec3 fromSub, toSub;
    float shotDelayMult = 1;
    engine::Ref<VlyBaseShot> shot;
    std::string shotPath;
    engine::Tween twn;
    engine::Tween twnSub;
    bool isPlaying = false;

    void Play() override;
    void Stop(bool kill) override;
    void OnCompleteTween();

private:
    bool CanPlay() const;
};

struct QXAnimInfo {
    engine::Ref<QXAnimBase> anim;
    float afterDelay = 0;
};

template <> struct engine::FieldCodec<QXAnimInfo> {
    // {"anim": {"ref": path}, "afterDelay": seconds}
    static void Read(const Json& j, QXAnimInfo& v, BuildContext& ctx);
    static Json Write(const QXAnimInfo& v, WriteContext& ctx);
};

class QXAnimGroup : public engine::Component {
public:
    engine::Ref<QXAnimEvent> owner;
    float shotDelayMult = 1;
    bool loop = false;
    bool stopOnPlay = false;
    std::vector<QXAnimInfo> anims;

    bool WantsUpdate() const override { return false; }
    virtual void Play();
    virtual void Stop();
    engine::Routine StartPlaying();
    bool IsPlaying() const { return sequence_.IsRunning(); }

private:
    engine::RoutineHandle sequence_;
};
