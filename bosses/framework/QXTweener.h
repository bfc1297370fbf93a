#pragma once
// Tweens a boss part plays when it is switched on (its module's awake tweens) or at a launch of a
// spawner: a slide of the local position, optionally there and back.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

class QXTweener : public engine::Component {
public:
    float duration = 1;

    bool WantsUpdate() const override { return false; }
    virtual void PlayForward(bool /*reset*/) {}
};

class QXTweenPosition : public QXTweener {
public:
    bool isPingPong = false;
    engine::Vec3 to;
    engine::Vec3 from;
    float delay = 0;
    engine::Tween twn;
    bool isFromSet = false;

    void PlayForward(bool reset) override;
};
