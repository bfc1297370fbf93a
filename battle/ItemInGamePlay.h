#pragma once
// The in-play boosters: while the game is slowed down (the finger lifted), an armed bomb or shield
// shows its button above the ship, and a tap uses it. The bomb shakes the screen, bursts all over
// it and hurts every enemy and rock; the shield keeps the ship unhurt for a while.
#include "core/Singleton.h"

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class SceneObject;
}

class Enemy;
class Stone;

// The buttons are world objects under it: a tap on one reaches it here.
class ItemInGamePlay : public Singleton<ItemInGamePlay>, public engine::PointerClickHandler {
public:
    static constexpr float SHIELD_SECONDS = 10;
    static constexpr float BOMB_SECONDS = 2;
    static constexpr int BOMB_EXPLOSIONS = 30;
    static constexpr float BOMB_DAMAGE = 1000;
    // Past these the ship's x moves a button over the ship so that it stays on the screen.
    static constexpr float EDGE_X = 2.1f;

    engine::Ref<engine::SceneObject> objBoom;
    engine::Ref<engine::SceneObject> objInvisiable;
    engine::Ref<engine::SceneObject> objShied;
    bool checkClick = false;
    bool checkShow = false;

    void ShowItem();
    void HiddenItem();
    void BoomClick();
    void InviClick();
    // Per cent of a boss's full health the bomb takes: 5, or the shield card's level + 6.
    static float BombBossPercent();
    // The shield's duration: 10 s, 2 s more per shield card level.
    static float ShieldSeconds();
    // The scene's booster buttons, when it has them.
    static ItemInGamePlay* InScene();

    void OnPointerClick(engine::PointerEvent& e) override;
    void OnCreate() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Explode(float delay);
    engine::Routine HurtEnemy(engine::Ref<Enemy> enemy, float delay, float bossPercent);
    engine::Routine HurtRock(engine::Ref<Stone> rock, float delay);
    engine::Routine EndBomb();
    engine::Routine EndShield(float duration);
    static void ReportUse();
};
