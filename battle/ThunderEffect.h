#pragma once
// A flickering lightning line between two points: its end objects sit on the points, a stretched
// picture lies along it, and its texture changes every 0.05 s. With `isCreateBox` the line also
// carries a trigger collider that stops the ship's bullets (an enemy's lightning wall).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class BoxCollider2D;
class LineRenderer;
class SceneObject;
} // namespace engine

class ThunderEffect : public engine::Component {
public:
    static constexpr float FLICKER_SECONDS = 0.05f;
    // The line picture is 350 pixels long at 100 pixels per unit.
    static constexpr float PICTURE_LENGTH = 3.5f;

    engine::Vec3 m_StartPos, m_EndPos;
    bool isCreateBox = false;
    engine::Ref<engine::SceneObject> m_StartObject;
    engine::Ref<engine::SceneObject> m_EndObject;
    engine::Ref<engine::SceneObject> m_LineObject;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    std::vector<std::string> m_SpriteList; // three textures
    float m_Timer = 0;
    int currentIndex = 0;
    engine::Ref<engine::BoxCollider2D> lineCollider;
    engine::Vec3 rotCollider;
    engine::Vec3 saveRotCollider;

    void Setup(engine::Vec3 start, engine::Vec3 end);
    void SetOrderLayer(const std::string& layerName, int z);
    void ShowStartPoint(bool isActive);
    void ShowEndPoint(bool isActive);
    void AddColliderToLine(engine::LineRenderer* line, engine::Vec3 startPoint, engine::Vec3 endPoint);
    // Rotation about z of a picture lying along +x that points from start to end.
    static float LineRotation(engine::Vec3 start, engine::Vec3 end);

    void Start() override;
    void Update() override;

private:
    void ApplyTexture();
};
