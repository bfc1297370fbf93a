#pragma once
// A number label that rolls from one value to another in about a second, and can show the stored
// best score of the level or the best endless wave instead.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

class RollNumber : public engine::Component {
public:
    int begin = 0;
    int end = 0;
    float tmp = 0;
    float speed = 0;
    bool hightScore = false;
    bool highWave = false;
    engine::Ref<engine::Text> mesh;
    float sec = 0;
    // True once the roll has finished.
    bool roll = false;
    int fadeCout = 5;
    float timeRoll = 1;

    void Roll(int start, int finish, float time);
    void SetRoll();
    void UpdateHighScore();
    void UpdateHighWave() {}
    // The two halves of a blink of the label.
    void Fade();
    void Fade2();

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowHighScore();
    void ShowValue(int value);
    void SetChildrenShown(bool shown);
    engine::Ref<engine::Transform> mTransform;
};
