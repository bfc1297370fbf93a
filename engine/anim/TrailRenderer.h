#pragma once
// A fading strip behind a moving object: it records the object's world positions (one at least
// minVertexDistance from the last) and lets each fall away after `time` seconds of game time.
// Width and colour run from the head (start) to the oldest point (end).
#include "engine/DrawList.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/LineRenderer.h"

#include <string>
#include <vector>

namespace engine {

class TrailRenderer : public Renderer, public AnimationTicker {
public:
    // Fields.
    float time = 5;
    float startWidth = 1;
    float endWidth = 0;
    float widthMultiplier = 1;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false; // destroys the object once the trail is gone and it stopped moving
    std::string texture;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    bool additive = false;

    // Drops every recorded point (a pooled object moved to a new place).
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vec3 GetPosition(int index) const; // oldest first
    std::vector<Vertex> BuildGeometry() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AnimationTick() override;
    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };
    std::vector<Point> points_; // oldest first
    bool hadPoints_ = false;
};

} // namespace engine
