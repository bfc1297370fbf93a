/*
 * Moves a number label towards a target in Update, which works while roll is false. Roll loads a
 * new run; OnEnable starts from begin and end as set, or writes a stored record. Blinking is a
 * separate path: UpdateHighScore calls Fade, and Fade and Fade2 then schedule each other until
 * fadeCout is used up.
 */
#include "screens/ingame/RollNumber.h"

#include "battle/EndlessLevelGenerator.h"
#include "battle/GameManager.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

NR_COMPONENT(RollNumber) {
    type.Field("begin", &RollNumber::begin)
        .Field("end", &RollNumber::end)
        .Field("hightScore", &RollNumber::hightScore)
        .Field("highWave", &RollNumber::highWave)
        .Field("mesh", &RollNumber::mesh)
        .Field("fadeCout", &RollNumber::fadeCout)
        .Field("timeRoll", &RollNumber::timeRoll)
        .Method("Fade", &RollNumber::Fade)
        .Method("Fade2", &RollNumber::Fade2)
        .Method("SetRoll", &RollNumber::SetRoll)
        .Method("UpdateHighScore", &RollNumber::UpdateHighScore)
        .Method("UpdateHighWave", &RollNumber::UpdateHighWave);
}

void RollNumber::OnCreate() { mTransform = transform(); }

void RollNumber::ShowValue(int value) {
    if (engine::Text* t = mesh.Get()) t->SetText(std::to_string(value));
}

void RollNumber::ShowHighScore() {
    ShowValue(engine::Prefs::GetInt("HighScore" + std::to_string(GameManager::levelScene), 0));
}

void RollNumber::OnEnable() {
    speed = static_cast<float>(end - begin);
    tmp = static_cast<float>(begin);
    // roll stays false here, so the record stands only while begin and end are equal: Update then
    // returns before it writes. With both flags set the wave is written last and wins.
    if (hightScore) {
        roll = false;
        ShowHighScore();
    }
    if (highWave) {
        roll = false;
        ShowValue(EndlessLevelGenerator::GetHighestWave());
    }
}

void RollNumber::Roll(int start, int finish, float time) {
    sec = 0;
    roll = false;
    begin = start;
    tmp = static_cast<float>(start);
    end = finish;
    // The speed is the whole distance per second whatever time says: from 0 to 100 with time 0.5
    // the label reaches about 50, then jumps to 100.
    speed = static_cast<float>(finish - start);
    timeRoll = time;
}

void RollNumber::SetRoll() {
    roll = false;
    begin = 0;
    tmp = 0;
}

void RollNumber::Update() {
    if (roll) return;
    float dt = engine::Time::deltaTime();
    sec += dt;
    if (static_cast<int>(tmp) == end) return;
    tmp += dt * speed;
    // A roll down to 0 must not show a negative number, so reaching 0 ends it early.
    if (tmp <= 0 || sec >= timeRoll) {
        roll = true;
        begin = end;
        tmp = static_cast<float>(end);
    }
    ShowValue(static_cast<int>(tmp));
}

void RollNumber::UpdateHighScore() {
    ShowHighScore();
    Fade();
}

void RollNumber::SetChildrenShown(bool shown) {
    engine::Transform* label = mesh ? mesh->transform() : transform();
    std::vector<engine::Transform*> children = label->Children();
    for (engine::Transform* child : children) child->object()->SetActive(shown);
}

void RollNumber::Fade() {
    SetChildrenShown(false);
    CallLater(&RollNumber::Fade2, 0.15f);
}

void RollNumber::Fade2() {
    // Each blink takes one off, so 5 gives five blinks; the chain ends on exactly 0, so fadeCout
    // has to be at least 1 at the start.
    --fadeCout;
    SetChildrenShown(true);
    if (fadeCout != 0) CallLater(&RollNumber::Fade, 0.15f);
}
