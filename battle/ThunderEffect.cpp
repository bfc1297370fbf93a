/*
 * Draws lightning between two scene objects and, on request, keeps a trigger box along it. Setup
 * puts the end objects and the stretched picture in place and picks the first texture. From then
 * on Update reads the end objects' positions each frame, so moving them moves the line and its
 * box. Start builds the box once but leaves it switched off until Update has two end points to lay
 * it between.
 */
#include "battle/ThunderEffect.h"

#include "battle/GameLayers.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/LineRenderer.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

using namespace engine;

NR_COMPONENT(ThunderEffect) {
    type.Field("isCreateBox", &ThunderEffect::isCreateBox)
        .Field("m_StartObject", &ThunderEffect::m_StartObject)
        .Field("m_EndObject", &ThunderEffect::m_EndObject)
        .Field("m_LineObject", &ThunderEffect::m_LineObject)
        .Field("m_LineRenderer", &ThunderEffect::m_LineRenderer)
        .Field("m_SpriteList", &ThunderEffect::m_SpriteList);
}

void ThunderEffect::Start() {
    if (!isCreateBox) return;
    LineRenderer* line = m_LineRenderer.Get();
    SceneObject* go = SceneObject::Create("LineCollider");
    go->SetTag("ShieldEnemy");
    go->SetLayer(GameLayers::ENEMY_SHIELD);
    go->transform()->SetParent(line ? line->transform() : transform(), false);
    BoxCollider2D* box = go->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    // Off until AddColliderToLine gives it a size and a place; otherwise a box of default size
    // could already be hit.
    box->SetEnabled(false);
    lineCollider = box;
}

float ThunderEffect::LineRotation(Vec3 start, Vec3 end) {
    // For a line to the left, d = (-1, 0): acos(0) gives 90, the positive cross product turns that
    // into 270, and the result is -180. A line to the right gives 0 and one straight up 90.
    // Coinciding points have no direction and get 90 as well.
    Vec2 d = (end - start).xy();
    if (d.Length() == 0) return 90;
    // Clockwise from up, 0..360.
    float angle = std::acos(std::clamp(d.Normalized().y, -1.0f, 1.0f)) * RAD2DEG;
    if (Vec2::Cross({0, 1}, d) > 0) angle = 360 - angle;
    return 90 - angle;
}

void ThunderEffect::Setup(Vec3 start, Vec3 end) {
    if (SceneObject* s = m_StartObject.Get()) s->transform()->SetPosition(start);
    if (SceneObject* e = m_EndObject.Get()) e->transform()->SetPosition(end);
    if (SceneObject* picture = m_LineObject.Get()) {
        Transform* t = picture->transform();
        t->SetPosition((start + end) * 0.5f);
        t->SetRotation(LineRotation(start, end));
        // Points 7 units apart give an x scale of 2. The picture is laid only here; Update does
        // not move it.
        t->SetLocalScale({Vec3::Distance(start, end) / PICTURE_LENGTH, 1, 1});
    }
    m_Timer = FLICKER_SECONDS;
    currentIndex = Random::Range(0, 3);
    ApplyTexture();
    SetOrderLayer("object", 5);
}

void ThunderEffect::ApplyTexture() {
    LineRenderer* line = m_LineRenderer.Get();
    // An index without an entry in the list leaves the texture unchanged.
    if (line && currentIndex >= 0 && currentIndex < static_cast<int>(m_SpriteList.size()))
        line->texture = m_SpriteList[currentIndex];
}

void ThunderEffect::Update() {
    m_Timer -= Time::deltaTime();
    LineRenderer* line = m_LineRenderer.Get();
    SceneObject* s = m_StartObject.Get();
    SceneObject* e = m_EndObject.Get();
    if (line && s && e && line->positionCount() >= 2) {
        Vec3 a = s->transform()->position(), b = e->transform()->position();
        line->SetPosition(0, a);
        line->SetPosition(1, b);
        if (isCreateBox) AddColliderToLine(line, a, b);
    }
    if (m_Timer <= 0) {
        m_Timer = FLICKER_SECONDS;
        // One or two steps on, so the texture always changes.
        currentIndex = (currentIndex + Random::Range(1, 3)) % 3;
        ApplyTexture();
    }
}

void ThunderEffect::AddColliderToLine(LineRenderer*, Vec3 startPoint, Vec3 endPoint) {
    BoxCollider2D* box = lineCollider.Get();
    if (!box) return;
    if (!box->enabled()) box->SetEnabled(true);
    box->SetSize({Vec3::Distance(startPoint, endPoint), 0.5f});
    Transform* t = box->transform();
    t->SetPosition((startPoint + endPoint) * 0.5f);
    float angle = std::atan2(endPoint.y - startPoint.y, endPoint.x - startPoint.x) * RAD2DEG;
    rotCollider = {0, 0, angle};
    // The rotation is written, and logged, only when the angle differs from the last one stored,
    // so a still line costs neither.
    if (angle != saveRotCollider.z) {
        t->SetRotation(angle);
        Log::Debug("Set angle:{}", angle);
        saveRotCollider = rotCollider;
    }
}

void ThunderEffect::SetOrderLayer(const std::string& layerName, int z) {
    if (LineRenderer* line = m_LineRenderer.Get()) {
        line->sortingLayerName = layerName;
        line->sortingOrder = z;
    }
}

void ThunderEffect::ShowStartPoint(bool isActive) {
    if (SceneObject* s = m_StartObject.Get()) s->SetActive(isActive);
}

void ThunderEffect::ShowEndPoint(bool isActive) {
    if (SceneObject* e = m_EndObject.Get()) e->SetActive(isActive);
}
