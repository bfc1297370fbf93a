#pragma once
// The play scene's background picture and its scroll. The sequencer stops the scroll at wave 10
// of the levels whose map moves (isMovingMap). The picture itself is drawn by the scene's strips;
// this keeps the choice of picture by level and the scroll offset they follow.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>
#include <vector>

class VlyBackground : public engine::Component {
public:
    static inline engine::Ref<VlyBackground> instance;

    bool isMovingMap = false;
    int currentIndex = 0;
    float _Speed = 0.1f;
    float timeToRepeat = 1;
    engine::Vec2 _Offset{};
    // The background pictures in level order (sprite names).
    std::vector<std::string> mater;
    bool vez = false;
    float x = 0, y = 0;

    // The picture of campaign level L: four levels per picture up to 72, then by L mod 4.
    static int CampaignPictureIndex(int levelScene);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
