#pragma once
// The level's points: enemies, rocks and eggs add theirs as they are destroyed in endless, event
// and tournament runs.
#include "core/Singleton.h"

#include "engine/Object.h"

namespace engine {
class Text;
}

class Score : public Singleton<Score> {
public:
    int score = 0;
    // The number and the title; either may be absent.
    engine::Ref<engine::Text> mesh;
    engine::Ref<engine::Text> txtScore;

    void AddPoint(int point);
    void UpdateScore();

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
