#pragma once
// A falling rock of a rock wave (and the chicken rock, a variant that bounces when hit and counts
// as a killed chicken). It falls along its own down direction while the run is in play, takes the
// ship's bullets, lasers and bombs, may drop a pickup, a quest item or a wingman pickup, may burst
// into a bullet pattern when it goes, and explodes.
#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Collider;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

class PlayerController;
class VlyShotCtrl;

class Stone : public engine::Component {
public:
    static constexpr int SIZES = 3;
    // Below this local height a rock is gone; at or above the other it may still burst.
    static constexpr float FLOOR_Y = -8;
    static constexpr float BURST_FLOOR_Y = -4;

    float hp = 0;
    float speed = 0;
    engine::Ref<engine::SceneObject> bonus, effect;
    bool dropBonus = false;
    int percentBonus = 0;
    bool chicken = false;
    int pointForDie = 0;
    bool checkTake = false;
    // Two pictures per size: size s uses entries 2s - 2 and 2s - 1.
    std::vector<std::string> sprites;
    // One collider per size: the rock's own colliders, in the order its template lists them.
    std::vector<engine::Ref<engine::Collider>> bCol2D;
    // One trail per size.
    std::vector<engine::Ref<engine::SceneObject>> effectSub;
    engine::Ref<PlayerController> mPlayerController;
    engine::Transform* mTransform = nullptr;
    engine::Ref<VlyShotCtrl> fireSpecial;
    float randomFireSpecial = -1;
    float maxFireSpecial = 0;
    float randomSpawnQuest = 0;
    int randomMini = 0;
    int bonusMini = 0;
    std::array<float, 6> percentSpecialPVP{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    std::array<float, 5> percentSpecialTour{0.2f, 0.25f, 0.3f, 0.35f, 0.4f};
    int waveIndex = 0;
    float dropQuestRate = 0;
    engine::Ref<engine::Collider> mCollider2D;
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;

    // A freshly spawned rock of size 1 .. 3 from its wave row.
    void SetInfo(int type, float hp, float speed, bool isDrop, int percentDrop, int point);
    // Direct damage (wingmen, the debug bomb); the health left, 0 when the rock died.
    float TakeDame(int dame);
    // The lasers' and the bomb booster's damage.
    void TakeDamageByLaser(float dmg);
    void UpHp(int hpUp) { hp += static_cast<float>(hpUp); }
    // Takes the rock out of play: it may burst into its pattern, then goes back to the pool.
    virtual void Destroy();
    void StartAnim();
    void EndTake();

    // The chance of the burst pattern in this run, at this wave.
    float BurstChance(int wave) const;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other) override;

private:
    void Init();
    void CheckStoneSpecial();
    void FireSpecial();
    void TakeDmg();
    void SpawnQuest();
    void SpawnMiniship();
    // Score, the pending booster or the rock's own pickup; a laser kill takes the enemies' chooser.
    void ScoreAndDrop(bool byLaser);
    // Explosion, the chicken count, the sound and the removal.
    void Explode(bool countChicken);
    void ReturnToPool();
};

// A rock with a spark picture and nothing else of its own.
class StoneElectric : public Stone {
public:
    engine::Ref<engine::SceneObject> electronic;
};
