#include "battle/Enemy.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/SpawnEnemy.h"
#include "core/PoolUtils.h"
#include "engine/Pool.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "state/ItemManager.h"

NR_COMPONENT(Enemy) {
    type.Field("boss", &Enemy::boss).Method("Des", &Enemy::Des);
}

void Enemy::OnEnable() { removed_ = false; }

void Enemy::SetInfo(int hp_, int percentDrop, int point, float delayFireStart, float speedBullet_, bool isFire_,
                    bool isLoop_, float timeLoop_, bool isShield_, float timeDelayShield, bool isFrozenAttack_,
                    int typeEnemy_, float randomTimeShot_) {
    SetHealth(static_cast<float>(hp_));
    percentBonus = percentDrop;
    pointForDie = point;
    delayTimeShield = timeDelayShield;
    timeLoop = timeLoop_;
    speedBullet = speedBullet_;
    delayStartFire = delayFireStart;
    typeEnemy = typeEnemy_;
    isFire = isFire_;
    isLoop = isLoop_;
    isShield = isShield_;
    isFrozenAttack = isFrozenAttack_;
    dropBonus = true;
    checkTake = false;
    if (randomTimeShot_ != 0) randomTimeShot = engine::Random::Range(-randomTimeShot_, randomTimeShot_);
}

void Enemy::StartNew(float timeFlyEnd_, int /*color*/) {
    timeFlyEnd = timeFlyEnd_;
    // The aiming kind never fires straight bullets.
    if (typeEnemy == 12) isFire = false;
    waveIndex = LevelManager::Existing() ? LevelManager::Existing()->coutWave : 0;
    maxHp = hp * (1 + 0.4f * GameManager::difficultLevelCampaign);
    if (isFrozenAttack) maxHp *= 2;
    if (ItemManager::isSpecialSkin) maxHp *= 1.15f;
}

void Enemy::Des() {
    if (removed_) return;
    removed_ = true;
    --SpawnEnemy::count;
    engine::GameObject* go = gameObject();
    if (engine::Pool::Owner(go)) PoolUtils::Despawn(transform());
    else engine::Destroy(go);
}
