#pragma once
// The falling pickup "Bonus": a ship's weapon (kinds 0..9 for ships 1..10), a power level (10) or
// super mode (11). Its static choosers decide what an enemy's or a rock's pickup carries: 20 for
// a power pickup, a ship kind, or -1 for nothing.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class SpriteRenderer;
class Transform;
} // namespace engine

class Player;
class PlayerController;

class BonusController : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Bonus";
    static constexpr int SHIP_1_INDEX = 0, SHIP_2_INDEX = 1, SHIP_3_INDEX = 2, SHIP_4_INDEX = 3, SHIP_5_INDEX = 4,
                         SHIP_6_INDEX = 5, SHIP_7_INDEX = 6, SHIP_8_INDEX = 7, SHIP_9_INDEX = 8, SHIP_10_INDEX = 9;
    static constexpr int BULLET_ITEM_INDEX = 10;
    static constexpr int SUPER_ITEM_INDEX = 11;
    // What a chooser answers for a power pickup, and for no drop.
    static constexpr int POWER_CHOICE = 20;
    static constexpr int NO_DROP = -1;
    // A pickup falls back into the play field from beyond these.
    static constexpr float BORDER_X = 3.7f;
    static constexpr float INSIDE_BORDER_X = 3.6f;
    static constexpr float BOTTOM_Y = -10;

    float minDropDuration = 4;
    int type = 0;
    // One picture per kind: ships 1..10, power, super.
    std::vector<std::string> sprites;
    engine::Ref<engine::SpriteRenderer> render;
    float speed = 2;
    bool super = false;
    int totalShip = 10;
    engine::Transform* mTransform = nullptr;
    engine::Ref<PlayerController> mPlayerController;
    engine::Ref<Player> mPlayer;
    engine::Vec3 posLeftBorder;
    engine::Vec3 posRightBorder;

    void SetType(int typeBonus);
    // A power or super pickup, even odds.
    void SuperPower();

    static int GetRandomType(int typeBullet, int levelBullet, float duration);
    static int GetRandomTypeForStone(int typeBullet, int levelBullet, float duration);
    static std::vector<int> GetUnlockedShips();
    static bool IsDropBonusTimePass(float duration);
    void CheckRentGun(int /*index*/) {}

    // A pooled pickup at the point, its kind not set yet; null (logged) without one.
    static BonusController* Spawn(engine::Vec3 at);
    // The pickup that counts for the least time between two ship drops is out now.
    static void MarkShipDropTime();

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other) override;

private:
    void ShowPicture();
    void Collect();
    bool collected_ = false;
};
