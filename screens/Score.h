#pragma once
// The level's running score and its label.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

class Score : public engine::Component {
public:
    int point = 0;
    engine::Ref<engine::Text> txtScore;

    // Adds to the score and rewrites the label as a plain integer.
    void AddPoint(int add);
    bool WantsUpdate() const override { return false; }
};
