#pragma once
// A world-boss turn's own pieces: the weapon phases of the two bosses (by play time), the boss
// whose three escorts dive at the ship in turn, the random flag picture and the turn's damage label.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class SpriteRenderer;
class Text;
class Transform;
} // namespace engine
class TimeController;

// The first boss: phase 1 up to 60 s of play, phase 3 past 150 s, phase 2 between.
class BossWorldGunController : public engine::Component {
public:
    enum class GunBossWorld { Noting = 0, State1 = 1, State2 = 2, State3 = 3 };
    static constexpr int PHASE2_FROM = 60;
    static constexpr int PHASE3_FROM = 150;

    GunBossWorld GunState = GunBossWorld::Noting;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> Gun1;
    std::vector<engine::Ref<engine::SceneObject>> Gun2, Gun3;
    engine::Ref<TimeController> timeController;

    // The phase a play time asks for.
    static GunBossWorld PhaseAt(int seconds);
    void TranferStateAnim();
    void SetActiveGun2(bool status);
    void SetActiveGun3(bool status);
    void Update() override;
};

// The second boss: from 60 s its second guns fire and its laser charges and fires every 9.78 s.
class BossWorldGunController1 : public engine::Component {
public:
    enum class GunBossWorld { Noting = 0, State1 = 1, State2 = 2, State3 = 3 };
    static constexpr float SECOND_STAGE_AFTER = 60;
    static constexpr float LASER_CHARGE = 6;
    static constexpr float LASER_FIRE = 3.78f;

    GunBossWorld GunState = GunBossWorld::Noting;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> Gun1;
    std::vector<engine::Ref<engine::SceneObject>> Gun2;
    engine::Ref<engine::SceneObject> shotGun2;
    engine::Ref<engine::SceneObject> Lazer;

    void NextSate2();
    void SetActiveGun2(bool status);
    engine::Routine Firelazer();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// A boss with three escorts that dive to the bottom of the field one at a time and fly back.
class BossWorldCup : public engine::Component {
public:
    static constexpr float DIVE_TO = -4.5f;
    static constexpr float HOME_Y = 9.8f;
    static constexpr float DIVE_SECONDS = 1.4f;

    float timeDelayAtt = 1, timeDurationAtt = 2, timeNextAtt = 2;
    std::vector<engine::Ref<engine::Transform>> miniBoss;
    // The escort diving now (read by tests), -1 before the first.
    int lastAttacker = -1;

    engine::Routine WaitAttack();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

class WorldCupFlag : public engine::Component {
public:
    static constexpr int FLAGS = 31;
    std::vector<std::string> flag;
    engine::Ref<engine::SpriteRenderer> spriteFlag;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// The turn's damage as a whole number, every frame.
class DameInTurn : public engine::Component {
public:
    engine::Ref<engine::Text> txtTotalDame;
    void Update() override;
};
