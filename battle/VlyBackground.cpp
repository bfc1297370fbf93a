/*
 * Scrolls a picture endlessly behind the scene by moving copies of it laid end to end. OnCreate
 * makes the copies, Start chooses the picture and stretches each copy to the camera's view, and
 * Update turns the game time into an offset that ApplyOffset applies to the copies. All placing
 * depends on the view size, which Start takes from the main camera.
 */
#include "battle/VlyBackground.h"

#include "battle/GameManager.h"

#include "engine/Art.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <cmath>

using namespace engine;

NR_COMPONENT(VlyBackground) {
    type.Field("isMovingMap", &VlyBackground::isMovingMap)
        .Field("_Speed", &VlyBackground::_Speed)
        .Field("timeToRepeat", &VlyBackground::timeToRepeat)
        .Field("mater", &VlyBackground::mater)
        .Field("bossMater", &VlyBackground::bossMater)
        .Field("vez", &VlyBackground::vez);
}

int VlyBackground::CampaignPictureIndex(int L) {
    // Levels 1 to 4 share picture 0, 5 to 8 picture 1, and 69 to 72 picture 17. After that the
    // first four pictures alternate level by level: 73 gives 0, 76 gives 3 and 77 gives 0 again.
    if (L <= 0) return 0;
    if (L <= 72) return (L - 1) / 4;
    return (L - 1) % 4;
}

float VlyBackground::Wrap(float v, float period) {
    if (period <= 0) return 0;
    // fmod keeps the sign of v, so -0.25 with a period of 1 comes back as -0.25 and is lifted to
    // 0.75.
    float r = std::fmod(v, period);
    return r < 0 ? r + period : r;
}

const std::string& VlyBackground::Picture() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return currentIndex >= 0 && currentIndex < static_cast<int>(mater.size()) ? mater[static_cast<size_t>(currentIndex)]
                                                                               : none;
}

void VlyBackground::OnCreate() {
    instance = this;
    for (size_t i = 0; i < copies_.size(); ++i) {
        SceneObject* go = World::Instance().CreateObject("Picture" + std::to_string(i), transform());
        SpriteRenderer* r = go->AddComponent<SpriteRenderer>();
        r->sortingOrder = SORTING_ORDER;
        copies_[i] = r;
    }
}

void VlyBackground::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void VlyBackground::Start() {
    // The picture covers the view: its size is twice the view's upper right corner.
    if (Camera* cam = Camera::main()) {
        Vec3 corner = cam->ViewportToWorldPoint({1, 1, 0}) - cam->transform()->position();
        viewSize_ = {2 * corner.x, 2 * corner.y};
        Vec3 at = cam->transform()->position();
        transform()->SetPosition({at.x, at.y, 0});
    }
    int index = 0;
    if (SceneLoader::Instance().ActiveScene().name() == "Level") index = CampaignPictureIndex(GameManager::levelScene);
    else if (!mater.empty()) index = Random::Range(0, static_cast<int>(mater.size()));
    currentIndex = index;
    const std::string& picture = Picture();
    const SpriteInfo* info = picture.empty() ? nullptr : Art::Find(picture);
    // A picture that is not found has size zero, and the scaling below is then skipped to avoid
    // dividing by it.
    Vec2 native = info ? info->WorldSize() : Vec2{};
    for (const Ref<SpriteRenderer>& copy : copies_) {
        SpriteRenderer* r = copy.Get();
        if (!r) continue;
        r->sprite = picture;
        if (native.x > 0 && native.y > 0 && viewSize_.x > 0)
            r->transform()->SetLocalScale({viewSize_.x / native.x, viewSize_.y / native.y, 1});
    }
    ApplyOffset();
}

void VlyBackground::Update() {
    // Taken from the clock rather than summed up per frame, so the scroll speed does not depend on
    // the frame rate.
    float t = static_cast<float>(Time::time());
    if (vez) {
        x = Wrap(t * _Speed, 1);
        _Offset = {x, 0};
    } else {
        // While isMovingMap is set, y keeps its last value and the picture stands still. A
        // whole-number timeToRepeat wraps at a picture edge, so no jump shows.
        if (!isMovingMap) y = Wrap(t * _Speed, timeToRepeat);
        _Offset = {0, y};
    }
    ApplyOffset();
}

void VlyBackground::ApplyOffset() {
    // A texture offset of f moves the picture back by f of its length; the copy behind it follows.
    float fx = _Offset.x - std::floor(_Offset.x), fy = _Offset.y - std::floor(_Offset.y);
    for (size_t i = 0; i < copies_.size(); ++i) {
        SpriteRenderer* r = copies_[i].Get();
        if (!r) continue;
        // With a view 10 high and an offset of 0.25, copy 0 sits at -2.5 and copy 1 at 7.5, edge
        // to edge.
        float k = static_cast<float>(i);
        if (vez) r->transform()->SetLocalPosition({(k - fx) * viewSize_.x, 0, 0});
        else r->transform()->SetLocalPosition({0, (k - fy) * viewSize_.y, 0});
    }
}
