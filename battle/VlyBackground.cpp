#include "battle/VlyBackground.h"

#include "battle/GameManager.h"

#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"

#include <cmath>

using namespace engine;

NR_COMPONENT(VlyBackground) {
    type.Field("isMovingMap", &VlyBackground::isMovingMap)
        .Field("_Speed", &VlyBackground::_Speed)
        .Field("timeToRepeat", &VlyBackground::timeToRepeat)
        .Field("mater", &VlyBackground::mater)
        .Field("vez", &VlyBackground::vez);
}

int VlyBackground::CampaignPictureIndex(int L) {
    if (L <= 0) return 0;
    if (L <= 72) return (L - 1) / 4;
    return (L - 1) % 4;
}

void VlyBackground::OnCreate() { instance = this; }

void VlyBackground::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void VlyBackground::Start() {
    int index = 0;
    if (SceneLoader::Instance().ActiveScene().name() == "Level") index = CampaignPictureIndex(GameManager::levelScene);
    else if (!mater.empty()) index = Random::Range(0, static_cast<int>(mater.size()));
    currentIndex = index;
}

namespace {
float Wrap(float v, float period) {
    if (period <= 0) return 0;
    float r = std::fmod(v, period);
    return r < 0 ? r + period : r;
}
} // namespace

void VlyBackground::Update() {
    float t = static_cast<float>(Time::time());
    if (vez) {
        x = Wrap(t * _Speed, 1);
        _Offset = {x, 0};
        return;
    }
    if (!isMovingMap) y = Wrap(t * _Speed, timeToRepeat);
    _Offset = {0, y};
}
