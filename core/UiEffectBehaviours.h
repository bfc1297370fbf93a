#pragma once
// Small components that interface and effect objects carry: a self-disabling timer, a fading
// label, a sorting-layer setter with an optional lifetime, a spinner, a hover zoom for buttons and
// a frame-rate limiter. Their fields are set in the scene or template.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

#include <string>

// Switches its object off `lifeTime` seconds after it is enabled; -1 (the default) never does.
class AutoDisable : public engine::Component {
public:
    float lifeTime = -1;
    float currentLifeTime = -1;

    // Restarts the countdown with a new life time.
    void SetLifeTime(float value);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// Fades its label out, 0.01 of alpha a frame, turning it white.
class FadeText : public engine::Component {
public:
    engine::Ref<engine::Text> textRef;
    float alpha = 0;

    void Start() override;
    void Update() override;
};

// Puts the object's renderer (its particle effect's when it has one) on a sorting layer and order;
// with a lifetime, destroys the object after it unless told to stay.
class SetLayer : public engine::Component {
public:
    int orderLayer = 0;
    std::string layerName;
    float timeLife = 0;
    bool dontDes = false;

    void Des();

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// Grows a button to 108 % while the pointer is over it.
class UIButtonLayout : public engine::Component, public engine::PointerEnterHandler, public engine::PointerExitHandler {
public:
    engine::Ref<engine::Transform> mTrans;
    engine::Vec3 scale{1, 1, 1};

    void Start() override;
    void OnPointerEnter(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    bool WantsUpdate() const override { return false; }
};

// Spins its object about z at speedRoll degrees per second from the moment it is enabled.
class RollObject : public engine::Component {
public:
    bool roll = false;
    engine::Vec3 tmp{0, 0, 0};
    engine::Ref<engine::Transform> mTransform;
    float speedRoll = 0;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
};

// Sets the frame rate the game aims at when it is enabled.
class QXFrameRateLimit : public engine::Component {
public:
    int frameRate = 60;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};
