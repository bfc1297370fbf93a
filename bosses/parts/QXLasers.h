#pragma once
// Boss lasers. A laser matrix plays its steps in order; each step fires a group of beams at once,
// and each beam shows its charge, then its ray with the muzzle flash, then goes dark. A line beam
// keeps a line stretched between two points or along a chain of nodes, with its width, texture
// scale and scroll; a line collider keeps a box stretched from its object to a target so that a
// line beam can hit the ship.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace engine {
class AudioSource;
class BoxCollider2D;
class LineRenderer;
class SceneObject;
class Transform;
} // namespace engine

class QXLaserMatrixBeam : public engine::Component {
public:
    engine::Ref<engine::AudioSource> asCharge, asBeam;
    engine::Ref<engine::SceneObject> muzzle, ray, laser;
    float chargeTime = 0.5f;
    float lifeTime = 1;

    bool WantsUpdate() const override { return false; }
    void Play();
    void Stop();
    bool IsFiring() const;

private:
    engine::Routine Cycle();
    engine::RoutineHandle cycle_;
};

struct QXLaserMatrixSeq {
    std::vector<engine::Ref<QXLaserMatrixBeam>> beams;
    float delayAfter = 0;
};

template <> struct engine::FieldCodec<QXLaserMatrixSeq> {
    // {"beams": [{"ref": path}, ...], "delayAfter": seconds}
    static void Read(const Json& j, QXLaserMatrixSeq& v, BuildContext& ctx);
    static Json Write(const QXLaserMatrixSeq& v, WriteContext& ctx);
};

class QXLaserMatrix : public engine::Component {
public:
    engine::Ref<engine::AudioSource> asCharge, asBeam;
    std::vector<QXLaserMatrixSeq> sequences;
    float chargeTime = 0.5f;
    float lifeTime = 1;
    bool playOnAwake = true;

    void OnCreate() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
    void Play();
    void Stop();

private:
    engine::Routine Steps();
    engine::RoutineHandle steps_;
};

class LineBeamAnimator : public engine::Component {
public:
    // Each line draws with its own texture settings here, so a copy of a shared material is never
    // needed; the switch stays for the templates.
    bool useMatInstance = false;
    bool updateStartPos = true, updateEndPos = true, updateSize = true;
    std::vector<engine::Ref<engine::Transform>> chainNodes;
    bool autoArc = false;
    engine::Ref<engine::Transform> impact;
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;
    engine::Vec3 startPos, endPos;
    engine::Ref<engine::Transform> startObj, endObj;
    float widthMult = 1, maxMult = 3, minWidth = 1.5f, maxWidth = 3;
    engine::Ref<engine::LineRenderer> line;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateBeam();
    // The width the line is drawn with at the current widthMult.
    float Width() const;
};

class QXBoxCol2DLine : public engine::Component {
public:
    engine::Ref<engine::BoxCollider2D> box;
    engine::Ref<engine::Transform> target;
    float width = 0.5f;

    void Start() override;
    void Update() override;
    void UpdateLine();
};
