/*
 * Carries a wave row's enemy settings as plain values, filled in one call by SetInfo.
 */
#pragma once
// The enemy values of one wave row, as read from "DataEnemy/<name>".

struct EnemyObject {
    int hp = 0;
    bool dropBonus = false;
    int percentBonus = 0;
    int pointForDie = 0;
    bool boss = false;
    float speedBullet = 0;
    float delayStartFire = 0;
    bool isFire = false;
    bool isLoop = false;
    float timeLoop = 0;
    int typeEnemy = 0;
    bool isShield = false;
    float timeDelayShield = 0;
    bool isFrozenAttack = false;

    // The order differs from the fields: delayFireStart comes before speedBullet_, and both are
    // floats, so swapped arguments still compile. dropBonus becomes true even for a percentDrop of
    // 0, and boss is not touched, so it keeps its earlier value.
    void SetInfo(int hp_, int percentDrop, int point, float delayFireStart, float speedBullet_, bool isFire_, bool isLoop_,
                 float timeLoop_, int type, bool isShield_, float timeDelayShield_, bool isFrozenAttack_) {
        hp = hp_;
        percentBonus = percentDrop;
        pointForDie = point;
        delayStartFire = delayFireStart;
        speedBullet = speedBullet_;
        isFire = isFire_;
        isLoop = isLoop_;
        timeLoop = timeLoop_;
        typeEnemy = type;
        isShield = isShield_;
        timeDelayShield = timeDelayShield_;
        isFrozenAttack = isFrozenAttack_;
        dropBonus = true;
    }
};
