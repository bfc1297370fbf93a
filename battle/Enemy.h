#pragma once
// The enemy component of the pooled enemy template "EnemyNew". So far: the set-up from a wave row
// and its removal, which keeps the wave's count of living enemies right. Fire, shield cycle,
// special attacks, damage, drops and effects come with the enemy itself.
#include "engine/Component.h"

class EnemyFly;

class Enemy : public engine::Component {
public:
    float hp = 0;
    float maxHp = 0;
    bool dropBonus = false;
    int percentBonus = 0;
    bool checkTake = false;
    int pointForDie = 0;
    bool boss = false;
    float speedBullet = 0;
    float delayStartFire = 0;
    bool isFire = false;
    bool isLoop = false;
    float timeLoop = 0;
    bool isShield = false;
    float delayTimeShield = 0;
    bool isFrozenAttack = false;
    int typeEnemy = 0;
    float randomTimeShot = 0;
    int waveIndex = 0;
    // The delay of the first straight shot handed over at the spawn.
    float timeFlyEnd = 0;

    float health() const { return hp; }
    void SetHealth(float value) { hp = OnHpChanged(value - hp); }
    virtual float OnHpChanged(float delta) { return hp + delta; }

    void SetInfo(int hp, int percentDrop, int point, float delayFireStart, float speedBullet, bool isFire, bool isLoop,
                 float timeLoop, bool isShield, float timeDelayShield, bool isFrozenAttack, int typeEnemy,
                 float randomTimeShot);
    void StartNew(float timeFlyEnd, int color);
    // Takes an ordinary enemy out of play: counted once per spawn however often it is called.
    virtual void Des();
    bool Removed() const { return removed_; }

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    bool removed_ = false;
};
