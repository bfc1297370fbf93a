#pragma once
// The play scene's space picture: chosen by campaign level (one picture for every four levels) or
// at random in the other play scenes, stretched over the camera view, and scrolled down with game
// time; the wave sequencer stops the scroll at wave 10 of the levels whose map moves. The picture
// repeats along the scroll, so it is drawn twice, end to end, shifted by the scroll offset.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

class VlyBackground : public engine::Component {
public:
    static inline engine::Ref<VlyBackground> instance;
    static inline engine::StaticReset statics_{instance};
    static constexpr const char* TEX_OFFSET_PROPERTY = "_MainTex";
    // Behind the star strips and everything else of the scene.
    static constexpr int SORTING_ORDER = -120;

    bool isMovingMap = false;
    int currentIndex = 0;
    float _Speed = 0.1f;
    float timeToRepeat = 1;
    engine::Vec2 _Offset{};
    // The pictures in level order (sprite names).
    std::vector<std::string> mater;
    std::vector<std::string> bossMater;
    bool vez = false;
    float x = 0, y = 0;

    // The picture of campaign level L: four levels per picture up to 72, then by L mod 4.
    static int CampaignPictureIndex(int levelScene);
    // The wrap of game time x speed into 0 .. period.
    static float Wrap(float value, float period);

    // The picture shown, or empty.
    const std::string& Picture() const;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Puts the two copies of the picture where the offset says.
    void ApplyOffset();

    std::array<engine::Ref<engine::SpriteRenderer>, 2> copies_;
    engine::Vec2 viewSize_{};
};
